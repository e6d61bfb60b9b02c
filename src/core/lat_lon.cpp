#include "core/lat_lon.h"

#include "core/numbers.h"

#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vmk {

namespace {

// Whether the text is the one letter; asked of every position read, so
// without a general comparison.
bool isLetter(const QString& text, char letter) {
    return text.size() == 1 && text.front() == QLatin1Char(letter);
}

bool isNegativeLetter(const QString& letter) {
    return isLetter(letter, 'S') || isLetter(letter, 'W');
}

// Degrees, minutes and seconds of a decimal value by truncation; signed like the value.
void splitDecimalDegrees(LatLonClass& value, double decimal) {
    const double magnitude = std::fabs(decimal);
    const double degrees = std::trunc(magnitude);
    const double minutes = std::trunc((magnitude - degrees) * 60);
    const double seconds = (magnitude - degrees - minutes / 60) * 3600;
    const double sign = decimal < 0 ? -1 : 1;
    value.Degrees = sign * degrees;
    value.Minutes = sign * minutes;
    value.Seconds = sign * seconds;
}

// The degrees/minutes/seconds of the blank-separated form: "47 30 12.5" or,
// with two parts, degrees and decimal minutes ("33 52.5").
void readBlankSeparated(LatLonClass& value, const QString& text) {
    // Runs of blanks count as one separator, so "N 47 30" and "47  30" are 47° 30'.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    value.Degrees = parts.isEmpty() ? 0 : val(parts[0]);
    value.Minutes = parts.size() > 1 ? ParseDecimal(parts[1]) : 0;
    if (parts.size() > 2) {
        value.Seconds = ParseDecimal(parts[2]);
    } else if (parts.size() == 2) {
        value.decimalMinutesSeconds = value.Minutes;
        value.Minutes = std::trunc(value.decimalMinutesSeconds);
        value.Seconds = (value.decimalMinutesSeconds - value.Minutes) * 60;
    }
}

// "47:30:12.5" or, with one colon, degrees and decimal minutes ("47:30.25").
void readColonSeparated(LatLonClass& value, const QString& text) {
    const int first = text.indexOf(QLatin1Char(':'));
    value.Degrees = ParseDecimal(text.left(first));
    const QString rest = text.mid(first + 1);
    const int second = rest.indexOf(QLatin1Char(':'));
    if (second < 0) {
        value.Minutes = std::trunc(val(rest));
        value.Seconds = (ParseDecimal(rest) - value.Minutes) * 60;
    } else {
        value.Minutes = ParseDecimal(rest.left(second));
        value.Seconds = ParseDecimal(rest.mid(second + 1));
    }
}

} // namespace

void ClearLatLon(LatLonClass& value) {
    value.Char = QStringLiteral(" ");
    value.Degrees = 0;
    value.Minutes = 0;
    value.decimalMinutesSeconds = 0;
    value.Seconds = 0;
    value.DecimalDegrees = 0;
    value.decimalSeconds = 0;
    value.Normalized = false;
}

void CopyLatLon(const LatLonClass& source, LatLonClass& destination) {
    destination = source;
}

namespace {

// Degrees and minutes are whole numbers nearly always; those need no rounding
// and are written directly (the same text the picture patterns give).
bool isSmallWhole(double value) {
    return value >= 0 && value < 1e9 && value == std::trunc(value);
}

QString generalText(double value) {
    return isSmallWhole(value) ? QString::number(static_cast<qint64>(value)) : numText(value);
}

QString twoDigitText(double value) {
    return isSmallWhole(value)
               ? QString::number(static_cast<qint64>(value)).rightJustified(2, QLatin1Char('0'))
               : FormatDecimal(value, QStringLiteral("00"));
}

QString dmsText(const LatLonClass& value) {
    const QString degrees = twoDigitText(value.Degrees);
    return value.Char % degrees % QStringLiteral("d ") % twoDigitText(value.Minutes) %
           QStringLiteral("m ") % FormatDecimal(value.Seconds, QStringLiteral("00.0000")) %
           QStringLiteral("s");
}

QString dmText(const LatLonClass& value) {
    const QString degrees = twoDigitText(value.Degrees);
    return value.Char % degrees % QLatin1Char(' ') %
           FormatDecimal(value.decimalMinutesSeconds, QStringLiteral("0.00######"));
}

QString fileFormatText(const LatLonClass& value) {
    const QString degrees = twoDigitText(value.Degrees);
    return value.Char % QLatin1Char(' ') % degrees % QStringLiteral(" d ") %
           FormatDecimal(value.Minutes, QStringLiteral("00.#####")) % QStringLiteral(" m ") %
           FormatDecimal(value.Seconds, QStringLiteral("00.0000#")) % QStringLiteral(" s");
}

} // namespace

QString latLonEquivalentText(const LatLonClass& value) {
    if (!value.Normalized)
        return {};
    return value.Char % generalText(value.Degrees) % QLatin1Char(':') % generalText(value.Minutes) %
           QLatin1Char(':') % numText(value.Seconds);
}

QString latLonDMSText(const LatLonClass& value) {
    return value.Normalized ? dmsText(value) : QString();
}

QString latLonDMText(const LatLonClass& value) {
    return value.Normalized ? dmText(value) : QString();
}

QString latLonFileFormatText(const LatLonClass& value) {
    return value.Normalized ? fileFormatText(value) : QString();
}

namespace {

// The kinds NormalizeLatLon tells apart.
enum class LatLonKind { Latitude, Longitude, Other };

LatLonKind latLonKindOf(const QString& kind) {
    // The callers nearly always give the word in capitals.
    if (kind == QLatin1String("LAT"))
        return LatLonKind::Latitude;
    if (kind == QLatin1String("LON"))
        return LatLonKind::Longitude;
    if (kind.compare(QLatin1String("LAT"), Qt::CaseInsensitive) == 0)
        return LatLonKind::Latitude;
    if (kind.compare(QLatin1String("LON"), Qt::CaseInsensitive) == 0)
        return LatLonKind::Longitude;
    return LatLonKind::Other;
}

// True when the text has nothing to change in upper case.
bool isUpperAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 128 && !(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
}

void normalizeFields(LatLonClass& value, LatLonKind kind) {
    if (value.DecimalDegrees != 0) {
        if (kind == LatLonKind::Latitude)
            value.Char = value.DecimalDegrees < 0 ? QStringLiteral("S") : QStringLiteral("N");
        else if (kind == LatLonKind::Longitude)
            value.Char = value.DecimalDegrees < 0 ? QStringLiteral("W") : QStringLiteral("E");
        splitDecimalDegrees(value, std::fabs(value.DecimalDegrees));
    } else {
        value.DecimalDegrees = value.Degrees + value.Minutes / 60 + value.Seconds / 3600;
        if (isNegativeLetter(value.Char))
            value.DecimalDegrees = -value.DecimalDegrees;
    }
    if (!isUpperAscii(value.Char))
        value.Char = value.Char.toUpper();
    value.decimalMinutesSeconds = value.Minutes + value.Seconds / 60;
    value.Normalized = true;
    value.decimalSeconds = value.Degrees * 3600 + value.Minutes * 60 + value.Seconds;
    if (isNegativeLetter(value.Char)) {
        value.DecimalDegrees = -std::fabs(value.DecimalDegrees);
        value.decimalSeconds = -std::fabs(value.decimalSeconds);
    } else if (isLetter(value.Char, 'N') || isLetter(value.Char, 'E')) {
        value.DecimalDegrees = std::fabs(value.DecimalDegrees);
        value.decimalSeconds = std::fabs(value.decimalSeconds);
    }
}

} // namespace

void NormalizeLatLon(LatLonClass& value, const QString& kind) {
    normalizeFields(value, latLonKindOf(kind));
}

void ResolveLatLon(const QString& text, LatLonClass& value, const QString& kind) {
    ClearLatLon(value);
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return;
    const bool latitude = kind == QLatin1String("LAT");
    const QChar first = rest.at(0);
    // A decimal point opens a number too: ".5" is half a degree, not 5° under a letter ".".
    if (first.isDigit() || first == QLatin1Char('.')) {
        value.Char = latitude ? QStringLiteral("N") : QStringLiteral("E");
    } else {
        if (first == QLatin1Char('+'))
            value.Char = latitude ? QStringLiteral("N") : QStringLiteral("E");
        else if (first == QLatin1Char('-'))
            value.Char = latitude ? QStringLiteral("S") : QStringLiteral("W");
        else
            // A hemisphere letter counts in either case ("s47.5" is south).
            value.Char = QString(first).toUpper();
        // A blank between the letter and the number is not a missing degree
        // field: "N 47 30" is 47° 30'.
        rest = rest.mid(1).trimmed();
    }

    if (rest.contains(QLatin1Char(':'))) {
        readColonSeparated(value, rest);
    } else if (rest.contains(QLatin1Char(' '))) {
        readBlankSeparated(value, rest);
    } else {
        value.DecimalDegrees = val(rest);
        if (isNegativeLetter(value.Char))
            value.DecimalDegrees = -value.DecimalDegrees;
        splitDecimalDegrees(value, value.DecimalDegrees);
    }
    NormalizeLatLon(value, kind);
}

} // namespace vmk
