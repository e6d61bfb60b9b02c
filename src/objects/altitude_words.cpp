/*
 * Sorts the altitude words by length alone: three characters are a reference, four a one-letter
 * unit and its reference, so "FMSL" gives "F" and "MSL".
 */
#include "objects/altitude_words.h"

namespace vmk {

void readAltitudeWords(const QString& unitText, const QString& refText, AltitudeClass& altitude) {
    QString unit = unitText.toUpper().trimmed();
    QString ref = refText.toUpper();
    if (unit.size() == 3) {
        ref = unit;
        unit = QStringLiteral("M");
    }
    if (unit.isEmpty()) {
        unit = QStringLiteral("M");
        ref = QStringLiteral("AGL");
    } else if (unit.size() == 4) {
        ref = unit.right(3);
        unit = unit.left(1);
    } else if (unit.size() > 4) {
        unit = QStringLiteral("M");
        ref = QStringLiteral("AGL");
    }
    // Reached with a blank reference when a short unit such as "FT" stands alone.
    if (ref == QLatin1String("MMM") || ref.trimmed().isEmpty())
        ref = QStringLiteral("AGL");
    altitude.unit = unit;
    altitude.ref = ref;
}

} // namespace vmk
