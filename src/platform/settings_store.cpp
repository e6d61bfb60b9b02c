/*
 * Keeps named text values in one per-user INI file. Each access turns its section into a "/" path
 * and goes through one shared QSettings object, opened on first use and kept until
 * reopenSettingsStore drops it. Because that object is shared, a group opened on it must be closed
 * before returning, or later calls would resolve their paths inside it.
 */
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

// One store object for the whole run: writing goes to memory and reaches the
// file on syncSettings, at the end of the run or when Qt's own timer flushes it,
// so a dialog that stores a hundred keys writes the file once, not a hundred times.
std::unique_ptr<QSettings>& storeObject() {
    static std::unique_ptr<QSettings> settings;
    return settings;
}

QSettings& store() {
    auto& settings = storeObject();
    if (!settings)
        settings =
            std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    return *settings;
}

// Section "Files\a.vmk" with key "Zoom" gives "Files/a.vmk/Zoom". Only the section's separators
// are converted; the key goes in as it stands.
QString keyPath(const QString& section, const QString& key) {
    return groupOf(section) + '/' + key;
}

} // namespace

void reopenSettingsStore() {
    auto& settings = storeObject();
    if (settings)
        settings->sync();
    // Nothing is opened here: the next store() call does that, at the path set by then.
    settings.reset();
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) {
    const QVariant v = store().value(keyPath(section, key));
    // An invalid value means the key is absent; a stored empty text is valid and comes back empty,
    // not as the default.
    if (!v.isValid())
        return defaultValue;
    return v.toString();
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
    store().setValue(keyPath(section, key), value);
}

bool settingExists(const QString& section, const QString& key) {
    return store().contains(keyPath(section, key));
}

bool settingsSectionExists(const QString& section) {
    QSettings& s = store();
    const QString g = groupOf(section);
    if (!g.isEmpty())
        s.beginGroup(g);
    // allKeys also looks into nested groups, so a section whose values all lie deeper still counts
    // as existing.
    const bool exists = !s.allKeys().isEmpty() || !s.childGroups().isEmpty();
    if (!g.isEmpty())
        s.endGroup();
    return exists;
}

bool removeSettingsSection(const QString& section) {
    // QSettings::remove takes an empty name as everything in the current group, so an empty
    // section is refused here instead of emptying the store.
    if (groupOf(section).isEmpty() || !settingsSectionExists(section))
        return false;
    store().remove(groupOf(section));
    return true;
}

bool removeSetting(const QString& section, const QString& key) {
    const QString path = keyPath(section, key);
    if (!store().contains(path))
        return false;
    store().remove(path);
    return true;
}

QStringList settingsSections(const QString& section) {
    QSettings& s = store();
    const QString g = groupOf(section);
    if (g.isEmpty())
        return s.childGroups();
    s.beginGroup(g);
    const QStringList groups = s.childGroups();
    s.endGroup();
    return groups;
}

void clearAllSettings() {
    store().clear();
}

bool syncSettings(int* errorNumber, QString* errorDescription) {
    QSettings& s = store();
    s.sync();
    const QSettings::Status status = s.status();
    // Both outputs are set on success too, to 0 and an empty text, so nothing from an earlier call
    // lingers.
    if (errorNumber)
        *errorNumber = static_cast<int>(status);
    if (errorDescription) {
        switch (status) {
        case QSettings::NoError:
            errorDescription->clear();
            break;
        case QSettings::AccessError:
            *errorDescription =
                QStringLiteral("Access denied to the settings file ") + s.fileName();
            break;
        case QSettings::FormatError:
            *errorDescription = QStringLiteral("The settings file is damaged: ") + s.fileName();
            break;
        }
    }
    return status == QSettings::NoError;
}

} // namespace vmk
