#include "core/units.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace vmk {

namespace {

struct UnitWord {
    std::u16string_view word;
    double metres; // metres per unit
    double feet;   // feet per unit (the program's own 3.2808 feet per metre)
};

// One table for both conversions, so that every word the one knows the other
// knows too (altitude words such as "MAGL" and "FTAGL" included).
constexpr double kFeetPerMetre = 3.2808;
// The words the program itself writes come first: every length and altitude
// of a large generated document looks its word up.
constexpr std::array<UnitWord, 30> kUnitWords{{
    {u"M", 1, kFeetPerMetre},
    {u"FT", 0.3048, 1},
    {u"NM", 1852, 1852 * kFeetPerMetre},
    {u"m", 1, kFeetPerMetre},
    {u"mA", 1, kFeetPerMetre},
    {u"MM", 1, kFeetPerMetre},
    {u"MA", 1, kFeetPerMetre},
    {u"Mètres", 1, kFeetPerMetre},
    {u"Meters", 1, kFeetPerMetre},
    {u"MAGL", 1, kFeetPerMetre},
    {u"ft", 0.3048, 1},
    {u"fT", 0.3048, 1},
    {u"Ft", 0.3048, 1},
    {u"Pieds", 0.3048, 1},
    {u"Feet", 0.3048, 1},
    {u"FAGL", 0.3048, 1},
    {u"FTAGL", 0.3048, 1},
    {u"f", 0.3048, 1},
    {u"F", 0.3048, 1},
    {u"km", 1000, 1000 * kFeetPerMetre},
    {u"KM", 1000, 1000 * kFeetPerMetre},
    {u"kM", 1000, 1000 * kFeetPerMetre},
    {u"Km", 1000, 1000 * kFeetPerMetre},
    {u"Kilomètres", 1000, 1000 * kFeetPerMetre},
    {u"Kilometers", 1000, 1000 * kFeetPerMetre},
    {u"nm", 1852, 1852 * kFeetPerMetre},
    {u"nM", 1852, 1852 * kFeetPerMetre},
    {u"Nm", 1852, 1852 * kFeetPerMetre},
    {u"Miles nautiques", 1852, 1852 * kFeetPerMetre},
    {u"Nautical miles", 1852, 1852 * kFeetPerMetre},
}};

const UnitWord* findUnit(const QString& unit) {
    // The standard view's comparison is put inline: most words differ from
    // the unit in their length or first letter.
    const std::u16string_view text(reinterpret_cast<const char16_t*>(unit.constData()),
                                   static_cast<size_t>(unit.size()));
    for (const UnitWord& u : kUnitWords)
        if (u.word == text)
            return &u;
    return nullptr;
}

} // namespace

double ConvertToMeters(double value, const QString& unit) {
    if (unit.isEmpty() || value == 0 || !std::isfinite(value))
        return 0;
    const UnitWord* u = findUnit(unit);
    return u ? value * u->metres : 0;
}

double ConvertToFeet(double value, const QString& unit) {
    if (!std::isfinite(value))
        return 0;
    const UnitWord* u = findUnit(unit);
    return u ? value * u->feet : 0;
}

int32_t RoundToLong(double value) {
    if (std::isnan(value))
        return 0;
    const double magnitude = std::fabs(value);
    double whole = std::trunc(magnitude);
    if (magnitude - whole >= 0.5)
        whole += 1;
    const double rounded = value < 0 ? -whole : whole;
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

void ClampInteger(int16_t& value, int16_t low, int16_t high) {
    if (value < low)
        value = low;
    if (value > high)
        value = high;
}

} // namespace vmk
