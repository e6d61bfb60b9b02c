/*
 * Matches the trimmed, upper-cased text against a word table whose order is the code: "dense" and
 * "3" both give 3.
 */
#include "core/density_code.h"

namespace vmk {

int16_t DensityCode(const QString& text) {
    const QString word = text.trimmed().toUpper();
    static const char* const kWords[] = {"VERYSPARSE", "SPARSE", "NORMAL", "DENSE", "VERYDENSE"};
    for (int16_t i = 0; i < 5; ++i)
        if (word == QLatin1String(kWords[i]) || word == QString::number(i))
            return i;
    return 0;
}

} // namespace vmk
