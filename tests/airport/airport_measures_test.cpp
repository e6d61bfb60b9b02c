#include "airport/airport_measures.h"
#include "core/coordinate_types.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace vmk {
namespace {

// An altitude is the value its seven-digit text reads back as; the reading
// from the digits alone must give exactly that double for every single.
TEST(AirportMeasuresTest, AltitudeReadsAsItsText) {
    std::vector<float> values{0.0f,      -0.0f,     1.0f,         433.0f,      -12.5f,
                              0.1f,      1e-7f,     3.4e38f,      16777217.0f, 123456789.0f,
                              9999999.f, 0.333333f, 1.17549e-38f, 2.5e-45f};
    std::mt19937 random(20261217);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const float value = std::bit_cast<float>(bits(random));
        if (std::isfinite(value))
            values.push_back(value);
    }
    std::uniform_real_distribution<float> usual(-2000.0f, 30000.0f);
    for (int i = 0; i < 50000; ++i)
        values.push_back(usual(random));
    for (const float value : values) {
        AltitudeClass altitude;
        altitude.Number = value;
        altitude.unit = QStringLiteral("FT");
        const double expected = ConvertToMeters(singleText(value).toDouble(), altitude.unit);
        const double got = altitudeMeters(altitude);
        ASSERT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected)) << value;
    }
}

} // namespace
} // namespace vmk
