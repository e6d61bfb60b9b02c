// The decimals of the generated XML document have a writer of their own,
// beside the general picture formatter; both must give the same text, byte
// for byte, for every double.
#include "core/generated_source.h"
#include "core/numbers.h"
#include "core/xml_values.h"

#include <QByteArray>
#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vmk {
namespace {

const QString kXMLPattern = QStringLiteral("###0.0##############");

// Every way the program formats with the XML picture.
void expectXMLText(double value, const QString& expected) {
    const QByteArray bytes = expected.toLatin1();
    EXPECT_EQ(decimalBytes(value, kXMLPattern), bytes) << std::bit_cast<uint64_t>(value);
    QString appended = QStringLiteral("=");
    appendDecimal(appended, value, kXMLPattern);
    EXPECT_EQ(appended, QLatin1Char('=') + expected) << std::bit_cast<uint64_t>(value);
    EXPECT_EQ(FormatDecimal(value, kXMLPattern), expected) << std::bit_cast<uint64_t>(value);
    GeneratedSource quoted;
    appendQuotedDecimal(quoted, value);
    EXPECT_EQ(quoted.bytes(), '"' + bytes + '"') << std::bit_cast<uint64_t>(value);
}

struct XMLCase {
    double value;
    const char* text;
};

// clang-format off
const XMLCase kXMLCases[] = {
    {0.0, "0.0"}, {-0.0, "0.0"}, {45, "45.0"}, {-2, "-2.0"}, {110.3, "110.3"},
    {40.123456789012, "40.123456789012"}, {-100.98765432101, "-100.98765432101"},
    {1234567.8912345678, "1234567.89123457"}, {0.1 + 0.2, "0.3"}, {7.0000000000000005, "7.0"},
    {0.5, "0.5"}, {2.5, "2.5"}, {1.005, "1.005"}, {0.045, "0.045"},
    // Tiny values: halves away from zero at the 15th decimal, no "-0".
    {1e-5, "0.00001"}, {1e-7, "0.0000001"}, {-1e-7, "-0.0000001"}, {1e-8, "0.00000001"},
    {9.99999999999999e-9, "0.00000001"}, {1.23456789012345e-7, "0.000000123456789"},
    {1.5e-15, "0.000000000000002"}, {2.5e-15, "0.000000000000003"},
    {5e-16, "0.000000000000001"}, {4.999999999999999e-16, "0.000000000000001"},
    {4.99999999999999e-16, "0.0"}, {-4e-16, "0.0"}, {1e-20, "0.0"}, {-1e-20, "0.0"},
    {5e-324, "0.0"},
    // Rounding to 15 digits carries into one more.
    {9.99999999999999999, "10.0"}, {9.9999999999999982, "10.0"}, {0.99999999999999989, "1.0"},
    {0.09999999999999999, "0.1"}, {0.0999999999999999, "0.1"},
    {123456789012345.6, "123456789012346.0"}, {999999999999999.9, "1000000000000000.0"},
    // Just below a power of ten all 15 digits stay.
    {-99999.99999999994, "-99999.9999999999"}, {9999999999999.992, "9999999999999.99"},
    // Large values: whole digits, never an exponent.
    {1e15, "1000000000000000.0"}, {1e16, "10000000000000000.0"},
    {-1e16, "-10000000000000000.0"}, {1234567890123456789.0, "1234567890123460000.0"},
    // Not a number, infinite.
    {std::numeric_limits<double>::quiet_NaN(), "0.0"},
    {std::numeric_limits<double>::infinity(), "0.0"},
    {-std::numeric_limits<double>::infinity(), "0.0"},
};
// clang-format on

TEST(XMLDecimalTextTest, KeepsTheTextOfEveryEdgeValue) {
    for (const XMLCase& c : kXMLCases)
        expectXMLText(c.value, QString::fromLatin1(c.text));
    expectXMLText(1e300, QLatin1Char('1') + QString(300, QLatin1Char('0')) + QStringLiteral(".0"));
}

TEST(XMLDecimalTextTest, EveryFormatterKeepsFifteenDigitsJustBelowAPowerOfTen) {
    EXPECT_EQ(numText(99999.99999999994), "99999.9999999999");
    EXPECT_EQ(Str(-9999999999999.992), "-9999999999999.99");
    EXPECT_EQ(formatNumber(999999.999999999, QStringLiteral("0.##########")), "999999.999999999");
}

// Values the document holds and values at every edge of the writer, from a
// fixed seed: all magnitudes from 1e-20 to 1e20 of both signs, short decimals
// (halves and the like at many positions), neighbours of powers of ten and of
// halves of the 15th digit.
std::vector<double> comparedValues() {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> exponent(-20, 20);
    std::uniform_int_distribution<int64_t> shortDigits(0, 99999999);
    std::uniform_int_distribution<int> place(0, 30);
    std::vector<double> values;
    for (int i = 0; i < 300000; ++i) {
        const double sign = (i & 1) ? -1.0 : 1.0;
        switch (i % 6) {
        case 0:
        case 1:
            values.push_back(sign * std::pow(10.0, exponent(random)));
            break;
        case 2:
            // A few digits at some decimal position (0.045, 2.675, 1.5e-15...).
            values.push_back(sign * static_cast<double>(shortDigits(random)) *
                             std::pow(10.0, -place(random)));
            break;
        case 3: {
            // The doubles around a power of ten.
            const double power = std::pow(10.0, place(random) - 15);
            const int steps = static_cast<int>(random() % 9) - 4;
            double v = power;
            for (int s = 0; s < std::abs(steps); ++s)
                v = std::nextafter(v, steps < 0 ? 0.0 : 1e300);
            values.push_back(sign * v);
            break;
        }
        case 4: {
            // The doubles around a half of the last of 15 digits.
            const double digits = static_cast<double>(random() % 900000000000000 + 100000000000000);
            const double v = (digits + 0.5) * std::pow(10.0, place(random) - 25);
            values.push_back(sign * std::nextafter(v, (random() & 1) ? 0.0 : 1e300));
            values.push_back(sign * v);
            break;
        }
        default:
            // Any bit pattern at all.
            values.push_back(std::bit_cast<double>(random()));
            break;
        }
    }
    // Whole numbers of every length, up to and past 10^15, and their neighbours.
    std::uniform_int_distribution<int> digits(1, 17);
    for (int i = 0; i < 30000; ++i) {
        const double sign = (i & 1) ? -1.0 : 1.0;
        const double whole = std::floor(std::pow(10.0, digits(random) * 0.999) *
                                        std::uniform_real_distribution<double>(0.1, 1)(random));
        values.push_back(sign * whole);
        values.push_back(sign * std::nextafter(whole, 1e300));
    }
    for (const double edge : {999999999999999.0, 1e15, 1e15 + 2, 9007199254740992.0})
        values.push_back(edge);
    return values;
}

TEST(XMLDecimalTextTest, WritesWhatTheGeneralFormatterWrites) {
    // The same picture with a "#" less takes the general way through the formatter.
    const QString general = QStringLiteral("##0.0##############");
    int mismatches = 0;
    for (double value : comparedValues()) {
        const QString expected = FormatDecimal(value, general);
        const QByteArrayView bytes = decimalBytes(value, kXMLPattern);
        if (bytes != expected.toLatin1() && ++mismatches <= 10)
            ADD_FAILURE() << std::bit_cast<uint64_t>(value) << ": " << expected.toStdString()
                          << " against " << std::string(bytes.data(), bytes.size());
        // The quoted form the document's writers put down in place.
        GeneratedSource quoted;
        appendQuotedDecimal(quoted, value);
        if (quoted.bytes() != '"' + expected.toLatin1() + '"' && ++mismatches <= 10)
            ADD_FAILURE() << std::bit_cast<uint64_t>(value) << ": quoted "
                          << std::string(quoted.data(), quoted.size());
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace vmk
