/*
 * Reads gDesktop at each call, so a changed language counts from the next call.
 */
#include "core/dialog_language.h"

#include "core/desktop.h"

namespace vmk {

bool dialogsUseFrench() {
    return gDesktop.language == kLanguageFrench;
}

} // namespace vmk
