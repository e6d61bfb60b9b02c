#include "objects/macro_parameters.h"

namespace vmk {

namespace {

const QString& unwritten() {
    static const QString none;
    return none;
}

} // namespace

const QString& MacroParameters::operator[](int n) const {
    return mTexts.empty() ? unwritten() : mTexts[n];
}

QString& MacroParameters::operator[](int n) {
    if (mTexts.empty())
        mTexts.resize(kCount);
    return mTexts[n];
}

bool MacroParameters::operator==(const MacroParameters& other) const {
    for (int n = 0; n < kCount; ++n)
        if ((*this)[n] != other[n])
            return false;
    return true;
}

} // namespace vmk
