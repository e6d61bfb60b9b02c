#include "core/numbers.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vmk {

namespace {

// Decimal digits of a value with its decimal exponent: value = 0.d1d2d3... x 10^exp10.
struct Digits {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int exp10 = 0;      // position of the decimal point after this many digits
};

Digits toDigits(double value, int significant) {
    Digits d;
    if (!std::isfinite(value) || value == 0.0)
        return d;
    // The shortest correctly rounded scientific form, as "%.*e" writes it;
    // to_chars does it without the locale and the formatting machinery, which
    // matters for the many numbers a large project file holds.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    const char* p = buffer;
    const char* const end = result.ptr;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    d.digits.reserve(static_cast<size_t>(significant));
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    int exponent = 0;
    if (p < end && *p == 'e')
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    d.exp10 = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false;
    return d;
}

// Rounds the digits half away from zero so that at most `decimals` digits follow the point.
void roundDigits(Digits& d, int decimals) {
    const int keep = d.exp10 + decimals;
    if (static_cast<int>(d.digits.size()) <= keep)
        return;
    if (keep < 0) {
        d.digits.clear();
        d.negative = false;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp10 += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false;
}

std::string integerPart(const Digits& d) {
    std::string out;
    for (int i = 0; i < d.exp10; ++i)
        out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    return out;
}

std::string fractionPart(const Digits& d) {
    std::string out;
    for (int i = 0; i < -d.exp10; ++i)
        out.push_back('0');
    for (int i = std::max(d.exp10, 0); i < static_cast<int>(d.digits.size()); ++i)
        out.push_back(d.digits[i]);
    return out;
}

// A picture pattern taken apart: the text before and after the number
// picture, where its point is, and how many digits it asks for.
struct Picture {
    bool hasNumber = false;
    QString prefix;
    QString suffix;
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

// The program formats with a handful of patterns, many times over: each is
// taken apart once.
Picture pictureOf(const QString& pattern) {
    // A short list of the patterns seen first is searched before the table:
    // comparing a few short texts costs less than hashing one.
    struct Seen {
        QString pattern;
        Picture picture;
    };
    static thread_local std::vector<Seen> seen;
    for (const Seen& s : seen)
        if (s.pattern == pattern)
            return s.picture;
    static thread_local QHash<QString, Picture> pictures;
    auto found = pictures.constFind(pattern);
    if (found == pictures.constEnd()) {
        if (pictures.size() >= 256)
            return parsePicture(pattern);
        found = pictures.insert(pattern, parsePicture(pattern));
    }
    if (seen.size() < 16)
        seen.push_back({pattern, found.value()});
    return found.value();
}

QString formatDigits(Digits d, const QString& pattern) {
    const Picture pic = pictureOf(pattern);
    if (!pic.hasNumber)
        return pattern;
    const QString& prefix = pic.prefix;
    const QString& suffix = pic.suffix;
    const int point = pic.point;
    const bool grouping = pic.grouping;
    const int minInt = pic.minInt;
    const int minFrac = pic.minFrac;
    const int maxFrac = pic.maxFrac;

    roundDigits(d, maxFrac);
    std::string intDigits = integerPart(d);
    std::string fracDigits = fractionPart(d);
    while (static_cast<int>(fracDigits.size()) < minFrac)
        fracDigits.push_back('0');
    // trailing zeros beyond the minimum are not shown
    while (static_cast<int>(fracDigits.size()) > minFrac && !fracDigits.empty() &&
           fracDigits.back() == '0')
        fracDigits.pop_back();
    // leading zeros of the whole part are not digits
    size_t nz = intDigits.find_first_not_of('0');
    intDigits = nz == std::string::npos ? std::string() : intDigits.substr(nz);
    while (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(intDigits.begin(), '0');
    if (grouping && intDigits.size() > 3) {
        std::string grouped;
        const int n = static_cast<int>(intDigits.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped.push_back(',');
            grouped.push_back(intDigits[i]);
        }
        intDigits = grouped;
    }
    // The number is built as plain characters and becomes text once.
    std::string number;
    number.reserve(intDigits.size() + fracDigits.size() + 2);
    if (d.negative)
        number.push_back('-');
    number += intDigits;
    if (point >= 0) {
        number.push_back('.');
        number += fracDigits;
    }
    const QString text = QString::fromLatin1(number.data(), static_cast<qsizetype>(number.size()));
    if (prefix.isEmpty() && suffix.isEmpty())
        return text;
    return prefix + text + suffix;
}

QString plainText(const Digits& d) {
    if (d.digits.empty())
        return QStringLiteral("0");
    std::string out;
    if (d.negative)
        out.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    if (d.exp10 > 15 || d.exp10 < -14) {
        // Out of the range a plain form can hold: mantissa and exponent, as the platform does.
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back('.');
            out += d.digits.substr(1);
        }
        const int e = d.exp10 - 1;
        out += e < 0 ? "E-" : "E+";
        std::string ee = std::to_string(std::abs(e));
        if (ee.size() < 2)
            ee.insert(ee.begin(), '0');
        out += ee;
        return QString::fromStdString(out);
    }
    std::string ip = integerPart(d);
    std::string fp = fractionPart(d);
    out += ip.empty() ? "0" : ip;
    if (!fp.empty()) {
        out.push_back('.');
        out += fp;
    }
    return QString::fromStdString(out);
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
    return formatDigits(toDigits(value, 15), pattern);
}

QString FormatSingle(float value, const QString& pattern) {
    return formatDigits(toDigits(static_cast<double>(value), 7), pattern);
}

QString FormatDecimal(double value, const QString& pattern) {
    return CommaToPoint(FormatNumber(value, pattern));
}

QString NumText(double value) {
    QString text = plainText(toDigits(value, 15));
    return text;
}

QString SingleText(float value) {
    return plainText(toDigits(static_cast<double>(value), 7));
}

QString Str(double value) {
    QString text = NumText(value);
    // The platform's Str leaves out the zero before the point and puts a blank
    // where the sign of a positive number would stand.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    if (!text.startsWith('-'))
        text.prepend(' ');
    return text;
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
    return plainText(d).toDouble();
}

} // namespace vmk
