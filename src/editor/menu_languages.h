#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace vmk {

// The six languages of the frame's menus and toolbar. Codes as stored in
// DesktopClass::language: 0 English, 1 French, 2 Spanish, 3 German, 4 Italian,
// 5 Portuguese. Every other window has English and French captions only.

constexpr int16_t kLanguageEnglish = 0;
constexpr int16_t kLanguageFrench = 1;
constexpr int16_t kLanguageSpanish = 2;
constexpr int16_t kLanguageGerman = 3;
constexpr int16_t kLanguageItalian = 4;
constexpr int16_t kLanguagePortuguese = 5;

// One caption a language sets: on a toolbar button (addressed by its key) or on
// a menu item (addressed by its object name, "mnu_SectionsChoice(4)" for an
// item of an array). An empty caption blanks the control.
struct LanguageCaption {
    bool toolbarKey = false;
    QString control;
    QString caption;
};

// Whether the language is one of the six.
bool IsMenuLanguage(int16_t language);

// The captions the language's column holds, toolbar buttons first, then menu
// items. Controls the language has no caption for are not listed: they keep
// whatever caption they show. Empty for a code outside 0..5.
QList<LanguageCaption> LanguageCaptions(int16_t language);

// The Options > Language item of the language; empty outside 0..5.
QString LanguageMenuItem(int16_t language);

// The help file's name: the French one for French, the English one for the
// other five; empty outside 0..5.
QString HelpFileName(int16_t language);

// The help file of the current language (the program's folder and the name of
// HelpFileName); every help command and Help button opens it. Set by the
// frame's language switch.
extern QString gHelpFile;

// Whether the dialogs show their French captions (language 1); every other
// language gives the English ones.
bool DialogsUseFrench();

} // namespace vmk
