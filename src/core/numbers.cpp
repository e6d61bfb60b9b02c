#include "core/numbers.h"
#include "core/xml_decimal_chars.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace vmk {

namespace {

// Decimal digits of a value with its decimal exponent: value = 0.d1d2d3... x 10^exp10.
// Held in place: the formatters run for every number of a large document, and
// a heap allocation per number would cost more than the digits themselves.
struct Digits {
    bool negative = false;
    int count = 0;   // no leading zeros, no trailing zeros; 0 for zero
    int exp10 = 0;   // position of the decimal point after this many digits
    char digits[24]; // at most 17 significant digits, plus one from rounding up

    void dropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0')
            --count;
        if (count == 0)
            negative = false;
    }
};

// Whole numbers of up to `significant` digits are exact as they stand; the
// scientific form below would give the same digits, only slower.
bool wholeDigits(double magnitude, int significant, Digits& d) {
    const double limit = significant >= 15 ? 1e15 : significant >= 7 ? 1e7 : 0;
    if (!(magnitude < limit) || magnitude != std::trunc(magnitude))
        return false;
    const auto result =
        std::to_chars(d.digits, d.digits + sizeof d.digits, static_cast<uint64_t>(magnitude));
    d.count = static_cast<int>(result.ptr - d.digits);
    d.exp10 = d.count;
    return true;
}

constexpr auto kPowersOfTen128 = [] {
    std::array<unsigned __int128, 23> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

unsigned __int128 powerOfTen(int n) {
    return kPowersOfTen128[static_cast<size_t>(n)];
}

// Powers of ten as doubles from 10^-8 on, to settle which decade a magnitude
// lies in. Those below one are not exact: a magnitude within a unit of the
// last place of one of them may be put a decade off, which the digit loop
// below corrects.
constexpr int kLowestDecade = -8;
constexpr double kDecades[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
                               1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The 15 significant digits of a magnitude in [1e-8, 1e15), rounded to nearest
// (ties to even) from its exact binary value, as the scientific form rounds
// it: magnitude ~ whole / 10^scale with whole in [10^14, 10^15). Integer
// arithmetic in 128 bits, and no logarithm: this runs for every coordinate of
// a large document (and is kept inline in its two callers: a call would cost
// a tenth of it). False when out of that range.
[[gnu::always_inline]] inline bool fifteenDigitsOf(double magnitude, uint64_t& whole, int& scale) {
    if (!(magnitude >= kDecades[0] && magnitude < 1e15))
        return false;
    const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const int shift = 1075 - biased; // magnitude = mantissa / 2^shift, shift in [3, 80]
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    // The decade from the binary exponent is the true one or one below it.
    int decade = ((biased - 1023) * 78913) >> 18; // floor((biased - 1023) * log10(2))
    if (magnitude >= kDecades[decade + 1 - kLowestDecade])
        ++decade;
    scale = 14 - decade;
    constexpr uint64_t kLow = 100000000000000;   // 10^14
    constexpr uint64_t kHigh = 1000000000000000; // 10^15
    for (int attempt = 0; attempt < 3; ++attempt) {
        // 10^22 * 2^53 still fits 128 bits.
        if (scale < 0 || scale > 22)
            return false;
        // magnitude * 10^scale = exact / 2^shift, below 10^16.
        const unsigned __int128 exact = powerOfTen(scale) * mantissa;
        uint64_t truncated = 0;
        bool above = false; // the part cut off is more than a half
        bool tie = false;   // it is exactly a half
        if (shift <= 64) {
            // The point moved to the middle: whole part in the high word,
            // the part cut off in the low one.
            const unsigned __int128 point = exact << (64 - shift);
            truncated = static_cast<uint64_t>(point >> 64);
            const auto rest = static_cast<uint64_t>(point);
            above = rest > (uint64_t{1} << 63);
            tie = rest == (uint64_t{1} << 63);
        } else {
            const unsigned __int128 whole128 = exact >> shift;
            const unsigned __int128 rest = exact - (whole128 << shift);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            truncated = static_cast<uint64_t>(whole128);
            above = rest > half;
            tie = rest == half;
        }
        // The decade is judged on the exact value, before rounding: one that
        // rounds up to 10^14 at a decade too high has lost its 15th digit.
        if (truncated >= kHigh) {
            --scale;
            continue;
        }
        if (truncated < kLow) {
            ++scale;
            continue;
        }
        // Without a branch: which way a number rounds cannot be foretold.
        whole = truncated +
                (static_cast<uint64_t>(above) | (static_cast<uint64_t>(tie) & (truncated & 1)));
        if (whole == kHigh) {
            // Rounding carried into a 16th digit: 10^15 / 10^scale.
            whole = kLow;
            --scale;
        }
        return scale >= 0;
    }
    return false;
}

// The same as Digits, for the general formatter. Whole numbers are left to
// wholeDigits.
bool fifteenDigits(double magnitude, Digits& d) {
    uint64_t whole = 0;
    int scale = 0;
    if (!fifteenDigitsOf(magnitude, whole, scale))
        return false;
    const auto result = std::to_chars(d.digits, d.digits + sizeof d.digits, whole);
    d.count = static_cast<int>(result.ptr - d.digits);
    d.exp10 = 15 - scale;
    return true;
}

Digits toDigits(double value, int significant) {
    Digits d;
    if (!std::isfinite(value) || value == 0.0)
        return d;
    d.negative = value < 0;
    if (!wholeDigits(std::fabs(value), significant, d) &&
        !(significant == 15 && fifteenDigits(std::fabs(value), d))) {
        // The correctly rounded scientific form, as "%.*e" writes it, without
        // the locale and the formatting machinery.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, significant - 1);
        const char* p = buffer;
        const char* const end = result.ptr;
        for (; p < end && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9' && d.count < static_cast<int>(sizeof d.digits) - 1)
                d.digits[d.count++] = *p;
        int exponent = 0;
        if (p < end && *p == 'e')
            std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
        d.exp10 = exponent + 1;
    }
    d.dropTrailingZeros();
    return d;
}

// Rounds the digits half away from zero so that at most `decimals` digits follow the point.
void roundDigits(Digits& d, int decimals) {
    const int keep = d.exp10 + decimals;
    if (d.count <= keep)
        return;
    if (keep < 0) {
        d.count = 0;
        d.negative = false;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            // All nines: one more digit in front (the kept ones are all zeros now).
            d.digits[0] = '1';
            d.count = 1;
            d.exp10 += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    d.dropTrailingZeros();
}

// The characters of a number, written into a reused buffer that each use
// first makes large enough for the longest text it can write.
class NumberBuffer {
public:
    void start(size_t bound) {
        if (mText.size() < bound)
            mText.resize(bound);
        mLength = 0;
    }
    void push(char c) { mText[mLength++] = c; }
    void repeat(char c, int n) {
        for (int i = 0; i < n; ++i)
            mText[mLength++] = c;
    }
    void append(const char* text, int n) {
        for (int i = 0; i < n; ++i)
            mText[mLength++] = text[i];
    }
    const char* data() const { return mText.data(); }
    qsizetype size() const { return static_cast<qsizetype>(mLength); }
    QString toQString() const { return QString::fromLatin1(data(), size()); }

private:
    std::string mText;
    size_t mLength = 0;
};

// Enough room for the digits, the zeros a picture or an exponent adds, the
// separators, the sign and the point.
size_t roomFor(const Digits& d, int minInt, int maxFrac) {
    const int whole = std::max(std::abs(d.exp10) + d.count, minInt);
    return static_cast<size_t>(16 + whole + whole / 3 + maxFrac);
}

NumberBuffer& scratch() {
    static thread_local NumberBuffer buffer;
    return buffer;
}

// A picture pattern taken apart: the text before and after the number
// picture, where its point is, and how many digits it asks for.
struct Picture {
    bool hasNumber = false;
    QString prefix;
    QString suffix;
    // The same with every "," as "." (for FormatDecimal).
    QString prefixPoint;
    QString suffixPoint;
    int point = -1;
    bool grouping = false;
    int minInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
};

Picture parsePicture(const QString& pattern) {
    Picture p;
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == '0' || c == '#' || c == '.' || c == ',') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return p;
    p.hasNumber = true;
    p.prefix = pattern.left(first);
    p.suffix = pattern.mid(last + 1);
    p.prefixPoint = CommaToPoint(p.prefix);
    p.suffixPoint = CommaToPoint(p.suffix);
    const QString picture = pattern.mid(first, last - first + 1);
    p.point = picture.indexOf('.');
    const QString intPic = p.point < 0 ? picture : picture.left(p.point);
    const QString fracPic = p.point < 0 ? QString() : picture.mid(p.point + 1);
    p.grouping = intPic.contains(',');
    p.minInt = intPic.count('0');
    p.minFrac = fracPic.count('0');
    p.maxFrac = fracPic.count('0') + fracPic.count('#');
    return p;
}

// The program formats with a few dozen patterns, many times over: each is
// taken apart once and kept (at a stable place, so callers hold a reference).
const Picture& pictureOf(const QString& pattern) {
    struct Entry {
        QString pattern;
        Picture picture;
    };
    static thread_local std::deque<Entry> known;
    static thread_local Picture uncached;
    constexpr size_t kMostKept = 256;
    for (const Entry& entry : known)
        if (entry.pattern.size() == pattern.size() &&
            (entry.pattern.constData() == pattern.constData() || entry.pattern == pattern))
            return entry.picture;
    if (known.size() >= kMostKept) {
        uncached = parsePicture(pattern);
        return uncached;
    }
    known.push_back({pattern, parsePicture(pattern)});
    return known.back().picture;
}

// The number by the picture into the buffer; `groupMark` separates thousands.
void formatDigits(Digits d, const Picture& pic, char groupMark, NumberBuffer& out) {
    out.start(roomFor(d, pic.minInt, std::max(pic.maxFrac, pic.minFrac)));
    roundDigits(d, pic.maxFrac);
    if (d.negative)
        out.push('-');
    // The whole part: the digits before the point (zeros past the last one),
    // without leading zeros, padded to the picture's minimum.
    const int intCount = std::max(d.exp10, 0);
    int firstNonZero = 0;
    while (firstNonZero < intCount && firstNonZero < d.count && d.digits[firstNonZero] == '0')
        ++firstNonZero;
    const bool allZero = firstNonZero >= std::min(intCount, d.count);
    const int shown = allZero ? 0 : intCount - firstNonZero;
    const int padded = std::max(shown, pic.minInt);
    for (int i = 0; i < padded; ++i) {
        if (pic.grouping && i > 0 && (padded - i) % 3 == 0)
            out.push(groupMark);
        const int at = i - (padded - shown) + firstNonZero; // index into the digits
        out.push(at >= 0 && at < d.count ? d.digits[at] : '0');
    }
    if (pic.point < 0)
        return;
    out.push('.');
    // The fraction: zeros up to the first digit, then the digits after the
    // point, padded to the minimum; zeros beyond the minimum are not shown.
    const int fracDigits = std::max(d.count - intCount, 0);
    if (fracDigits == 0) {
        out.repeat('0', pic.minFrac);
        return;
    }
    const int leadingZeros = d.exp10 < 0 ? -d.exp10 : 0;
    out.repeat('0', leadingZeros);
    out.append(d.digits + intCount, fracDigits);
    out.repeat('0', pic.minFrac - leadingZeros - fracDigits);
}

QString withAffixes(const QString& prefix, const NumberBuffer& number, const QString& suffix) {
    if (prefix.isEmpty() && suffix.isEmpty())
        return number.toQString();
    QString text;
    text.reserve(prefix.size() + number.size() + suffix.size());
    text += prefix;
    text += QLatin1String(number.data(), number.size());
    text += suffix;
    return text;
}

void appendByPattern(QString& out, const Digits& d, const QString& pattern) {
    const Picture& pic = pictureOf(pattern);
    if (!pic.hasNumber) {
        out += CommaToPoint(pattern);
        return;
    }
    NumberBuffer& number = scratch();
    formatDigits(d, pic, '.', number);
    out += pic.prefixPoint;
    out += QLatin1String(number.data(), number.size());
    out += pic.suffixPoint;
}

QString formatByPattern(const Digits& d, const QString& pattern, bool pointsOnly) {
    const Picture& pic = pictureOf(pattern);
    if (!pic.hasNumber)
        return pointsOnly ? CommaToPoint(pattern) : pattern;
    NumberBuffer& number = scratch();
    formatDigits(d, pic, pointsOnly ? '.' : ',', number);
    return pointsOnly ? withAffixes(pic.prefixPoint, number, pic.suffixPoint)
                      : withAffixes(pic.prefix, number, pic.suffix);
}

void plainText(const Digits& d, NumberBuffer& out) {
    out.start(roomFor(d, 0, 0));
    if (d.count == 0) {
        out.push('0');
        return;
    }
    if (d.negative)
        out.push('-');
    if (d.exp10 > 15 || d.exp10 < -14) {
        // Out of the range a plain form can hold: mantissa and exponent, as the platform does.
        out.push(d.digits[0]);
        if (d.count > 1) {
            out.push('.');
            out.append(d.digits + 1, d.count - 1);
        }
        const int e = d.exp10 - 1;
        out.append(e < 0 ? "E-" : "E+", 2);
        char exponent[8];
        const auto result = std::to_chars(exponent, exponent + sizeof exponent, std::abs(e));
        const int n = static_cast<int>(result.ptr - exponent);
        out.repeat('0', 2 - n);
        out.append(exponent, n);
        return;
    }
    if (d.exp10 <= 0) {
        out.append("0.", 2);
        out.repeat('0', -d.exp10);
        out.append(d.digits, d.count);
        return;
    }
    out.append(d.digits, std::min(d.count, d.exp10));
    out.repeat('0', d.exp10 - d.count);
    if (d.count > d.exp10) {
        out.push('.');
        out.append(d.digits + d.exp10, d.count - d.exp10);
    }
}

// The picture of every decimal in the generated XML document. Its text is
// written straight from the 15 digits by the routines below: a large document
// holds more than a hundred thousand of these numbers.
constexpr char16_t kXMLPicture[] = u"###0.0##############";
constexpr qsizetype kXMLPictureLength = std::size(kXMLPicture) - 1;

bool isXMLPicture(const QString& pattern) {
    return pattern.size() == kXMLPictureLength &&
           std::memcmp(pattern.constData(), kXMLPicture, sizeof kXMLPicture - sizeof(char16_t)) ==
               0;
}

// The eight decimal digits of n < 10^8, one to a byte (values 0 to 9, not
// yet characters), the first digit in the lowest byte: all eight split at once
// in the lanes of one 64-bit word, without a division.
uint64_t eightDigitValues(uint32_t n) {
    const uint64_t halves = (n / 10000) | (static_cast<uint64_t>(n % 10000) << 32);
    // Each 32-bit lane below 10^4: by 100 (exact below 10^4), then the rest.
    const uint64_t hundreds = ((halves * 10486) >> 20) & ((uint64_t{0x7F} << 32) | 0x7F);
    const uint64_t pairs = ((halves - 100 * hundreds) << 16) + hundreds;
    // Each 16-bit lane below 100: by 10 (exact below 100), then the rest.
    uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
    tens += (pairs - 10 * tens) << 8;
    return tens;
}

constexpr uint64_t kZeroChars = 0x3030303030303030;

// Down to 10^-8, up to seven of the 15 digits lie past the 15th decimal.
constexpr uint64_t kPowersOfTen64[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

} // namespace

int xmlDecimalChars(double value, char* out) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const uint64_t magnitudeBits = bits & ~(uint64_t{1} << 63);
    const double magnitude = std::bit_cast<double>(magnitudeBits);
    if (magnitudeBits == 0 || !std::isfinite(magnitude)) {
        std::memcpy(out, "0.0", 3);
        return 3;
    }
    // Whole numbers (a third of a document's decimals: widths, lengths,
    // altitudes) below 10^15 have at most 15 digits, all exact: the digits
    // and ".0".
    if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        char* p = out;
        *p = '-';
        p += bits >> 63;
        p = std::to_chars(p, out + 24, static_cast<uint64_t>(magnitude)).ptr;
        std::memcpy(p, ".0", 2);
        return static_cast<int>(p + 2 - out);
    }
    uint64_t whole = 0;
    int scale = 0;
    if (!fifteenDigitsOf(magnitude, whole, scale))
        return 0;
    // whole / 10^scale. Past the 15th decimal, halves go away from zero on
    // the digits just found.
    int intDigits = 15 - scale;
    if (intDigits < 0) {
        const uint64_t unit = kPowersOfTen64[-intDigits];
        const uint64_t rest = whole % unit;
        whole = whole / unit + (rest >= unit / 2 ? 1 : 0);
        intDigits = 0;
        if (whole == 0) {
            std::memcpy(out, "0.0", 3);
            return 3;
        }
    }
    // Sixteen digits, a zero and the 15, then zeros: the text is put
    // together from blocks of sixteen copied whole, without a branch (never
    // past the room of `out`).
    static_assert(std::endian::native == std::endian::little);
    const uint64_t high = eightDigitValues(static_cast<uint32_t>(whole / 100000000));
    const uint64_t low = eightDigitValues(static_cast<uint32_t>(whole % 100000000));
    char digits[40];
    const uint64_t highChars = high + kZeroChars;
    const uint64_t lowChars = low + kZeroChars;
    std::memcpy(digits, &highChars, 8);
    std::memcpy(digits + 8, &lowChars, 8);
    std::memset(digits + 16, '0', sizeof digits - 16);
    // Past the last digit that is not zero (a zero digit is a zero byte, the
    // last digit the highest byte; `high` is not zero when `low` is).
    const int lowEnd = 16 - std::countl_zero(low | 1) / 8;
    const int highEnd = 8 - std::countl_zero(high | 1) / 8;
    const int lowMask = -static_cast<int>(low != 0); // a select the compiler would branch on
    const int end = (lowEnd & lowMask) | (highEnd & ~lowMask);
    char* p = out;
    *p = '-';
    p += bits >> 63;
    // The whole part, "0" when there is none (the zero in front).
    std::memcpy(p, digits + (intDigits > 0 ? 1 : 0), 16);
    p += std::max(intDigits, 1);
    *p++ = '.';
    // The fraction, at least one digit: where there is none, the digit after
    // the whole part is a zero.
    std::memcpy(p, digits + 1 + intDigits, 16);
    p += std::max(end - 1 - intDigits, 1);
    return static_cast<int>(p - out);
}

double ParseDecimal(const QString& value) {
    QString text = value.trimmed();
    text.replace('"', ' ');
    text = text.trimmed();
    if (text.isEmpty())
        text = QStringLiteral("0");
    int sep = -1;
    for (int i = text.size() - 1; i >= 0; --i) {
        if (text[i] == ',' || text[i] == '.') {
            sep = i;
            break;
        }
    }
    if (sep >= 0) {
        text[sep] = '.';
        for (int i = 0; i < sep; ++i)
            if (text[i] == '.' || text[i] == ' ')
                text[i] = ',';
    }
    if (text == QLatin1String("."))
        text = QStringLiteral("0.0");
    return val(text);
}

QString CommaToPoint(QString text) {
    return text.replace(',', '.');
}

double val(const QString& text) {
    std::string s;
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        // The conversion below takes a minus only.
        if (text[i] == '-')
            s.push_back('-');
        ++i;
    }
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == ' ' || c == '\t')
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            s.push_back(static_cast<char>(c.toLatin1()));
            digits = true;
        } else if (c == '.' && !point) {
            s.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // optional exponent
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        int j = i + 1;
        std::string e = "e";
        if (j < n && (text[j] == '-' || text[j] == '+'))
            e.push_back(static_cast<char>(text[j++].toLatin1()));
        bool expDigits = false;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            e.push_back(static_cast<char>(text[j++].toLatin1()));
            expDigits = true;
        }
        if (expDigits)
            s += e;
    }
    // from_chars reads "." whatever the C locale says (Qt sets it from the
    // environment at start-up, and a comma locale would cut every fraction).
    double value = 0.0;
    const auto [stop, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc())
        return 0.0;
    return value;
}

double round15(double value) {
    if (!std::isfinite(value) || value == 0.0)
        return value;
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

QString formatNumber(double value, const QString& pattern) {
    return formatByPattern(toDigits(value, 15), pattern, false);
}

QString formatSingle(float value, const QString& pattern) {
    return formatByPattern(toDigits(static_cast<double>(value), 7), pattern, false);
}

QString FormatDecimal(double value, const QString& pattern) {
    return formatByPattern(toDigits(value, 15), pattern, true);
}

void appendDecimal(QString& out, double value, const QString& pattern) {
    if (isXMLPicture(pattern)) {
        char text[48];
        const int length = xmlDecimalChars(value, text);
        if (length > 0) {
            out += QLatin1String(text, length);
            return;
        }
    }
    appendByPattern(out, toDigits(value, 15), pattern);
}

QByteArrayView decimalBytes(double value, const QString& pattern) {
    if (isXMLPicture(pattern)) {
        static thread_local char text[48];
        const int length = xmlDecimalChars(value, text);
        if (length > 0)
            return QByteArrayView(text, length);
    }
    const Picture& pic = pictureOf(pattern);
    NumberBuffer& number = scratch();
    if (pic.hasNumber) {
        formatDigits(toDigits(value, 15), pic, '.', number);
        if (pic.prefixPoint.isEmpty() && pic.suffixPoint.isEmpty())
            return QByteArrayView(number.data(), number.size());
    }
    // Text around the number (rare): put together once more, in a buffer of its own.
    static thread_local QByteArray withText;
    QString text;
    appendByPattern(text, toDigits(value, 15), pattern);
    withText = text.toUtf8();
    return QByteArrayView(withText);
}

QString numText(double value) {
    NumberBuffer& text = scratch();
    plainText(toDigits(value, 15), text);
    return text.toQString();
}

QString singleText(float value) {
    NumberBuffer& text = scratch();
    plainText(toDigits(static_cast<double>(value), 7), text);
    return text.toQString();
}

QString Str(double value) {
    NumberBuffer& text = scratch();
    plainText(toDigits(value, 15), text);
    // The platform's Str leaves out the zero before the point and puts a blank
    // where the sign of a positive number would stand.
    const char* p = text.data();
    qsizetype n = text.size();
    const bool negative = p[0] == '-';
    QString out;
    out.reserve(n + 1);
    out += QLatin1Char(negative ? '-' : ' ');
    if (negative) {
        ++p;
        --n;
    }
    if (n > 1 && p[0] == '0' && p[1] == '.') {
        ++p;
        --n;
    }
    out += QLatin1String(p, n);
    return out;
}

double roundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    return std::nearbyint(value); // default rounding mode is to nearest, ties to even
}

int16_t cInt(double value) {
    const double r = roundHalfEven(value);
    if (r > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

int32_t cLng(double value) {
    const double r = roundHalfEven(value);
    if (!(r <= std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (!(r >= std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

double fix(double value) {
    return std::trunc(value);
}
double intFloor(double value) {
    return std::floor(value);
}

double roundTo(double value, int decimals) {
    Digits d = toDigits(value, 15);
    roundDigits(d, decimals);
    NumberBuffer& text = scratch();
    plainText(d, text);
    double rounded = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), rounded);
    if (result.ec == std::errc::result_out_of_range) {
        // Rounding the largest values up leaves the range: infinity, as a
        // text-to-number conversion gives; the tiniest go to zero.
        const bool huge =
            std::string_view(text.data(), text.size()).find("E+") != std::string_view::npos;
        return std::copysign(huge ? std::numeric_limits<double>::infinity() : 0.0, value);
    }
    return rounded;
}

} // namespace vmk
