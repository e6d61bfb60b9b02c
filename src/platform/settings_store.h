#pragma once

#include <QString>

namespace vmk {

// The per-user settings store: sections (a "\" in a section name nests it,
// "Files\a.vmk", "Forms\RunwayForm") of named text values, kept by QSettings
// under the application key "Vellumark". Tests point QSettings at a temporary folder.

// Writes what is pending and opens the store afresh at the place QSettings
// now points to (after QSettings::setPath).
void reopenSettingsStore();

QString ReadSetting(const QString& section, const QString& key,
                    const QString& defaultValue = QString());
void WriteSetting(const QString& section, const QString& key, const QString& value);
bool settingExists(const QString& section, const QString& key);
// Removes one section with everything below it; false when it did not exist.
bool removeSettingsSection(const QString& section);
// Removes one value; false when it did not exist.
bool removeSetting(const QString& section, const QString& key);
// The immediate sections below the given section (the empty text: the top of the store).
QStringList settingsSections(const QString& section = QString());
// True when the section holds any value or section (the empty text: the whole store).
bool settingsSectionExists(const QString& section);
// Removes every section and value of the program's store.
void clearAllSettings();
// Writes pending changes to disk; false when the store could not be written, with
// the failure's number (QSettings::Status) and description when asked for.
bool syncSettings(int* errorNumber = nullptr, QString* errorDescription = nullptr);

} // namespace vmk
