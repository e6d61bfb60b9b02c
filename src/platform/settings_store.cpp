#include "platform/settings_store.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace vmk {

namespace {

// QSettings uses "/" for nesting; the program's section names use "\".
QString groupOf(const QString& section) {
    QString g = section;
    g.replace('\\', '/');
    return g;
}

// QSettings objects are cheap and share one cache per file, so each call opens
// its own; that also follows a path change made by the tests.
QSettings& store() {
    static thread_local std::unique_ptr<QSettings> settings;
    settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    return *settings;
}

QString keyPath(const QString& section, const QString& key) {
    return groupOf(section) + '/' + key;
}

} // namespace

QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) {
    const QVariant v = store().value(keyPath(section, key));
    if (!v.isValid())
        return defaultValue;
    return v.toString();
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
    store().setValue(keyPath(section, key), value);
}

bool SettingExists(const QString& section, const QString& key) {
    return store().contains(keyPath(section, key));
}

bool RemoveSettingsSection(const QString& section) {
    QSettings& s = store();
    const QString g = groupOf(section);
    s.beginGroup(g);
    const bool exists = !s.allKeys().isEmpty() || !s.childGroups().isEmpty();
    s.endGroup();
    if (!exists)
        return false;
    s.remove(g);
    return true;
}

bool RemoveSetting(const QString& section, const QString& key) {
    const QString path = keyPath(section, key);
    if (!store().contains(path))
        return false;
    store().remove(path);
    return true;
}

QStringList SettingsSections() { return store().childGroups(); }

void ClearAllSettings() { store().clear(); }

void SyncSettings() { store().sync(); }

} // namespace vmk
