#pragma once

#include "core/desktop.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The program's preferences, its three simulator installations and its three
// colour schemes in the settings store: sections "Desktop", "Configuration0"..
// "Configuration2" and "Color0".."Color2".

// The folder of the running program, without a trailing separator.
QString programFolder();
// The per-user folder under which the program's own writable folders live by
// default (the user MDL, MDL texture and macro folders): the program folder may
// be read-only.
QString userDataFolder();
// Where new and imported projects go by default: the user's documents folder
// (the program's own folder may be read-only).
QString defaultProjectFolder();

// Loads the three configurations into gConfigurations, the "Desktop" section
// into the desktop, and the three colour schemes into gColorSchemes. Returns the
// stored "FirstUseFlag" (-1 when nothing was stored yet). A stored text that does
// not convert leaves that one field as it was.
int16_t LoadDesktopSettings(DesktopClass& desktop);
// Writes the "Desktop" section (with "FirstUseFlag" False) and the three colour
// schemes; writes no configuration section.
void SaveDesktopSettings(const DesktopClass& desktop);

// One simulator installation, section "Configuration" + n.
void LoadConfiguration(ConfigurationClass& configuration, const QString& section);
void SaveConfiguration(const ConfigurationClass& configuration, const QString& section);

// Resets of the store. `key` is a section path of the store; the empty text is
// the program's whole application key. A reset that finds nothing stored has
// nothing to do and succeeds. A store that cannot be written is reported in an
// error box ("Error in <routine>: <number> <description>").
bool ClearVellumarkRegistry(const QString& key = QString());
// Removes every section below the key whose name holds "FORM" or ".KRV" (any
// case): the saved dialog placements. Then blanks the recent-file list of
// "Desktop". The per-file view sections below "Files" stay.
void ClearVellumarkWindowSettings(const QString& key = QString());
// Removes one value of a section.
bool RemoveVellumarkKey(const QString& key, const QString& valueName);

// There is no system registry on this platform: always false, with the empty text.
bool ReadRegistryValue(const QString& keyRoot, const QString& keyName, const QString& subKeyRef,
                       QString& keyVal);

} // namespace vmk
