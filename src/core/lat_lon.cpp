#include "core/lat_lon.h"

#include "core/numbers.h"

#include <QStringBuilder>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace vmk {

namespace {

bool isLetter(QChar value, char letter) {
    return value == QLatin1Char(letter);
}

bool isNegativeLetter(QChar letter) {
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
        const double decimalMinutes = value.Minutes;
        value.Minutes = std::trunc(decimalMinutes);
        value.Seconds = (decimalMinutes - value.Minutes) * 60;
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

// A value given the sign its letter asks for; unchanged under another letter.
double signedByLetter(QChar letter, double value) {
    if (isNegativeLetter(letter))
        return -std::fabs(value);
    if (isLetter(letter, 'N') || isLetter(letter, 'E'))
        return std::fabs(value);
    return value;
}

} // namespace

double LatLonClass::decimalMinutesSeconds() const {
    return Minutes + Seconds / 60;
}

double LatLonClass::decimalSeconds() const {
    return signedByLetter(Char, Degrees * 3600 + Minutes * 60 + Seconds);
}

QChar hemisphereLetter(const QString& text) {
    return text.isEmpty() ? QChar() : text.front();
}

QStringView hemisphereText(const LatLonClass& value) {
    return {&value.Char, value.Char.isNull() ? 0 : 1};
}

void ClearLatLon(LatLonClass& value) {
    value.Char = u' ';
    value.Degrees = 0;
    value.Minutes = 0;
    value.Seconds = 0;
    value.DecimalDegrees = 0;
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
    return hemisphereText(value) % degrees % QStringLiteral("d ") % twoDigitText(value.Minutes) %
           QStringLiteral("m ") % FormatDecimal(value.Seconds, QStringLiteral("00.0000")) %
           QStringLiteral("s");
}

QString dmText(const LatLonClass& value) {
    const QString degrees = twoDigitText(value.Degrees);
    return hemisphereText(value) % degrees % QLatin1Char(' ') %
           FormatDecimal(value.decimalMinutesSeconds(), QStringLiteral("0.00######"));
}

QString fileFormatText(const LatLonClass& value) {
    const QString degrees = twoDigitText(value.Degrees);
    return hemisphereText(value) % QLatin1Char(' ') % degrees % QStringLiteral(" d ") %
           FormatDecimal(value.Minutes, QStringLiteral("00.#####")) % QStringLiteral(" m ") %
           FormatDecimal(value.Seconds, QStringLiteral("00.0000#")) % QStringLiteral(" s");
}

} // namespace

QString latLonEquivalentText(const LatLonClass& value) {
    if (!value.Normalized)
        return {};
    // Seconds split from decimal degrees carry noise past their ninth decimal
    // (29.9999999999983 for 30): shown to nine decimals (a few micrometres),
    // a minute carried where they round to 60.
    double degrees = value.Degrees;
    double minutes = value.Minutes;
    double seconds = roundTo(value.Seconds, 9);
    if (seconds >= 60 && minutes == std::trunc(minutes)) {
        seconds = 0;
        minutes += 1;
        if (minutes >= 60 && degrees == std::trunc(degrees)) {
            minutes = 0;
            degrees += 1;
        }
    }
    return hemisphereText(value) % generalText(degrees) % QLatin1Char(':') % generalText(minutes) %
           QLatin1Char(':') % numText(seconds);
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

void normalizeFields(LatLonClass& value, LatLonKind kind) {
    if (value.DecimalDegrees != 0) {
        if (kind == LatLonKind::Latitude)
            value.Char = value.DecimalDegrees < 0 ? u'S' : u'N';
        else if (kind == LatLonKind::Longitude)
            value.Char = value.DecimalDegrees < 0 ? u'W' : u'E';
        splitDecimalDegrees(value, std::fabs(value.DecimalDegrees));
    } else {
        value.DecimalDegrees = value.Degrees + value.Minutes / 60 + value.Seconds / 3600;
        if (isNegativeLetter(value.Char))
            value.DecimalDegrees = -value.DecimalDegrees;
    }
    value.Char = value.Char.toUpper();
    value.Normalized = true;
    value.DecimalDegrees = signedByLetter(value.Char, value.DecimalDegrees);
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
        value.Char = latitude ? u'N' : u'E';
    } else {
        if (first == QLatin1Char('+'))
            value.Char = latitude ? u'N' : u'E';
        else if (first == QLatin1Char('-'))
            value.Char = latitude ? u'S' : u'W';
        else
            // A hemisphere letter counts in either case ("s47.5" is south).
            value.Char = first.toUpper();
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
