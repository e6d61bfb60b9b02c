/*
 * Declares the application settings and the three simulator installation records as globals shared
 * by the whole program. DesktopClass holds only an index to the installation in use, and
 * ActiveConfig turns it into a reference to the shared record, so edits made through it are seen
 * everywhere.
 */
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

// One simulator installation.
class ConfigurationClass {
public:
    int16_t fsVersion = 0; // 1 FS95 .. 7 FS2004
    int16_t CheckFSRunning = 0;
    QString FSDirectory;
    QString BGLDirectory;
    QString AFDBGLDirectory;
    QString ExcludeBGLDirectory;
    QString UserMacroDirectory;
    QString TEXTUREDirectory;
};

// The application settings object (one instance, gDesktop). Flags are -1/0.
class DesktopClass {
public:
    int16_t AutoSaveFlag = 0;
    int16_t AutoReloadFlag = 0;
    int16_t AutoBackupFlag = 0;
    int16_t AutoEditScenery = 0;
    int16_t XMLWindowFlag = 0;
    QString PgmDirectory;
    QString CompilerDirectory;
    QString DisassemblerDirectory;
    QString BMP2KDirectory;
    QString ZIPFileDirectory;
    QString MDLDirectory;
    QString MDLTextureDirectory;
    QString TextEditor;
    QString LastKRVDirectory;
    QString LastImportDirectory;
    QString LastBGLImportDirectory;
    QString DefaultVMKDirectory;
    int16_t ToolBar = 0;
    int16_t ShowFSUIPC = 0;
    int16_t language = 0;
    int32_t shiftincr = 0;
    int32_t ctrlincr = 0;
    int32_t altincr = 0;
    // Valid from 0 to 2; ActiveConfig uses record 0 for any other value without correcting the
    // field.
    int16_t ConfigIndex = 0;
    int16_t EnglishUnitsFlag = 0;
    int16_t PanArrowFlag = 0;
    int32_t PanStep = 0;
    int16_t SelectPixels = 200;
    int16_t DragPixels = 8;
    int16_t ZoomGridFlag = 0;
    // The coordinate conversions test only for 1, so any other value acts as the flat model.
    int16_t CoordinateSystem = 0; // 0 flat local model, 1 UTM
    // Ten slots let the 1-based index be used directly; the accessors below never reach slot 0.
    std::array<QString, 10> RecentFileList; // entries 1..9 used

    QString RecentFile(int index) const;
    void setRecentFile(int index, const QString& path);
    // The simulator installation in use: gConfigurations[ConfigIndex] (clamped).
    ConfigurationClass& ActiveConfig() const;
};

extern DesktopClass gDesktop;
extern std::array<ConfigurationClass, 3> gConfigurations;

} // namespace vmk
