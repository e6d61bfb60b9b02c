#pragma once

#include <QString>

namespace vmk {

// The per-user settings store: sections (a "\" in a section name nests it,
// "Files\a.vmk", "Forms\RunwayForm") of named text values, kept by QSettings
// under the application key "Vellumark". Tests point QSettings at a temporary folder.

// Writes what is pending and opens the store afresh at the place QSettings
// now points to (after QSettings::setPath).
void ReopenSettingsStore();

QString ReadSetting(const QString& section, const QString& key,
                    const QString& defaultValue = QString());
void WriteSetting(const QString& section, const QString& key, const QString& value);
bool SettingExists(const QString& section, const QString& key);
// Removes one section with everything below it; false when it did not exist.
bool RemoveSettingsSection(const QString& section);
// Removes one value; false when it did not exist.
bool RemoveSetting(const QString& section, const QString& key);
// The immediate sections below the given section (the empty text: the top of the store).
QStringList SettingsSections(const QString& section = QString());
// True when the section holds any value or section (the empty text: the whole store).
bool SettingsSectionExists(const QString& section);
// Removes every section and value of the program's store.
void ClearAllSettings();
// Writes pending changes to disk; false when the store could not be written, with
// the failure's number (QSettings::Status) and description when asked for.
bool SyncSettings(int* errorNumber = nullptr, QString* errorDescription = nullptr);

} // namespace vmk
