#pragma once

#include "core/dialog_language.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace vmk {

// The captions of the six languages (core/dialog_language.h) in the frame's
// menus and toolbar.

// One caption a language sets: on a toolbar button (addressed by its key) or on
// a menu item (addressed by its object name, "mnu_SectionsChoice(4)" for an
// item of an array). An empty caption blanks the control.
struct LanguageCaption {
    bool toolbarKey = false;
    QString control;
    QString caption;
};

// Whether the language is one of the six.
bool isMenuLanguage(int16_t language);

// The captions the language's column holds, toolbar buttons first, then menu
// items. Controls the language has no caption for are not listed: they keep
// whatever caption they show. Empty for a code outside 0..5.
QList<LanguageCaption> LanguageCaptions(int16_t language);

// The Options > Language item of the language; empty outside 0..5.
QString languageMenuItem(int16_t language);

// The help file's name: the French one for French, the English one for the
// other five; empty outside 0..5.
QString helpFileName(int16_t language);

// The help file of the current language (the program's folder and the name of
// helpFileName); every help command and Help button opens it. Set by the
// frame's language switch.
extern QString gHelpFile;

} // namespace vmk
