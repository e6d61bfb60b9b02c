/*
 * Gives access to macro parameter texts by index, which must lie from 0 to 20, and compares all 21
 * entries.
 */
#include "objects/macro_parameters.h"

namespace vmk {

const QString& MacroParameters::operator[](int n) const {
    return (*mTexts)[n];
}

QString& MacroParameters::operator[](int n) {
    return mTexts.edit()[n];
}

bool MacroParameters::operator==(const MacroParameters& other) const {
    for (int n = 0; n < kCount; ++n)
        if ((*this)[n] != other[n])
            return false;
    return true;
}

} // namespace vmk
