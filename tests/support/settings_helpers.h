#pragma once

#include <QSettings>
#include <QStringList>

namespace vmk::test {

// The store the program uses, opened directly, for checks of its exact layout.
inline QStringList storedKeys(const QString& section) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vellumark"),
                    QStringLiteral("Vellumark"));
    QString group = section;
    group.replace('\\', '/');
    store.beginGroup(group);
    QStringList keys = store.childKeys();
    keys.sort();
    return keys;
}

inline QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace vmk::test
