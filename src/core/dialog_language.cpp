#include "core/dialog_language.h"

#include "core/desktop.h"

namespace vmk {

bool DialogsUseFrench() {
    return gDesktop.language == kLanguageFrench;
}

} // namespace vmk
