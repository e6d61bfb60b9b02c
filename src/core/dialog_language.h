#pragma once

#include <cstdint>

namespace vmk {

// The language codes stored in DesktopClass::language: the frame's menus and
// toolbar know all six; every other window has English and French captions only.
constexpr int16_t kLanguageEnglish = 0;
constexpr int16_t kLanguageFrench = 1;
constexpr int16_t kLanguageSpanish = 2;
constexpr int16_t kLanguageGerman = 3;
constexpr int16_t kLanguageItalian = 4;
constexpr int16_t kLanguagePortuguese = 5;

// Whether the dialogs show their French captions (language 1); every other
// language gives the English ones.
bool dialogsUseFrench();

} // namespace vmk
