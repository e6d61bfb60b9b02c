#include "core/numbers.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <deque>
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

unsigned __int128 powerOfTen(int n) {
    static const auto table = [] {
        std::array<unsigned __int128, 22> powers{};
        powers[0] = 1;
        for (size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    return table[static_cast<size_t>(n)];
}

// The 15 significant digits of a magnitude in [1e-5, 1e15) that is not a
// whole number, rounded to nearest (ties to even) from its exact binary value,
// as the scientific form rounds it, in 128-bit integer arithmetic: this runs
// for every coordinate of a large document. False when out of that range.
bool fifteenDigits(double magnitude, Digits& d) {
    if (!(magnitude >= 1e-5 && magnitude < 1e15))
        return false;
    const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const int shift = 1075 - biased; // magnitude = mantissa / 2^shift
    if (shift <= 0 || shift >= 120)
        return false;
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    // A first guess of the power of ten that brings 15 digits before the
    // point; the loop below corrects it where the logarithm is a little off.
    int scale = 14 - static_cast<int>(std::floor(std::log10(magnitude)));
    constexpr uint64_t kLow = 100000000000000;   // 10^14
    constexpr uint64_t kHigh = 1000000000000000; // 10^15
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (scale < 0 || scale > 21)
            return false;
        const unsigned __int128 exact = powerOfTen(scale) * mantissa;
        unsigned __int128 whole = exact >> shift;
        const unsigned __int128 rest = exact - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1) != 0))
            ++whole;
        if (whole >= kHigh) {
            --scale;
        } else if (whole < kLow) {
            ++scale;
        } else {
            const auto result =
                std::to_chars(d.digits, d.digits + sizeof d.digits, static_cast<uint64_t>(whole));
            d.count = static_cast<int>(result.ptr - d.digits);
            d.exp10 = 15 - scale;
            return true;
        }
    }
    return false;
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

} // namespace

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
    return Val(text);
}

QString CommaToPoint(QString text) {
    return text.replace(',', '.');
}

double Val(const QString& text) {
    std::string s;
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == '-' || text[i] == '+'))
        s.push_back(static_cast<char>(text[i++].toLatin1()));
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
    try {
        return std::stod(s);
    } catch (...) {
        return 0.0;
    }
}

double Round15(double value) {
    if (!std::isfinite(value) || value == 0.0)
        return value;
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

QString FormatNumber(double value, const QString& pattern) {
    return formatByPattern(toDigits(value, 15), pattern, false);
}

QString FormatSingle(float value, const QString& pattern) {
    return formatByPattern(toDigits(static_cast<double>(value), 7), pattern, false);
}

QString FormatDecimal(double value, const QString& pattern) {
    return formatByPattern(toDigits(value, 15), pattern, true);
}

void AppendDecimal(QString& out, double value, const QString& pattern) {
    appendByPattern(out, toDigits(value, 15), pattern);
}

QByteArrayView DecimalBytes(double value, const QString& pattern) {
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

QString NumText(double value) {
    NumberBuffer& text = scratch();
    plainText(toDigits(value, 15), text);
    return text.toQString();
}

QString SingleText(float value) {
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

double RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    return std::nearbyint(value); // default rounding mode is to nearest, ties to even
}

int16_t CInt(double value) {
    const double r = RoundHalfEven(value);
    if (r > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
    const double r = RoundHalfEven(value);
    if (!(r <= std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (!(r >= std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

double Fix(double value) {
    return std::trunc(value);
}
double IntFloor(double value) {
    return std::floor(value);
}

double RoundTo(double value, int decimals) {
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
