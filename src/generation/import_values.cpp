#include "generation/import_values.h"

#include "core/coordinate_types.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/units.h"
#include "generation/import_tokenizer.h"

#include <QHash>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <optional>

namespace vmk {

ImportValueError::ImportValueError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), mNumber(number), mDescription(description) {}

void failTypeMismatch() {
    throw ImportValueError(13, QStringLiteral("Type mismatch"));
}

void failOverflow() {
    throw ImportValueError(6, QStringLiteral("Overflow"));
}

namespace {

// The character an entity or character reference stands for; empty when the
// reference is not one.
QString referencedText(QStringView name) {
    if (name == u"amp")
        return QStringLiteral("&");
    if (name == u"lt")
        return QStringLiteral("<");
    if (name == u"gt")
        return QStringLiteral(">");
    if (name == u"quot")
        return QStringLiteral("\"");
    if (name == u"apos")
        return QStringLiteral("'");
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(u"#x") || name.startsWith(u"#X")
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
    }
    return {};
}

// The value token after the attribute's "=".
QByteArrayView valueToken(ImportTokenizer& tokens) {
    tokens.nextTokenView();
    return tokens.nextTokenView();
}

// The number of a value written plainly, as generators write them ("-122.3",
// "15", "0.5"): ASCII digits, one point at most, a leading minus. Nothing for
// any other text (blanks, a comma, a unit, an entity, an exponent), which the
// readers take through its decoded text; for a plain number both ways give
// the same value.
std::optional<double> plainDecimal(QByteArrayView raw) {
    bool digits = false;
    bool point = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else if (!(c == '-' && i == 0))
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    const char* end = raw.data() + raw.size();
    const auto [stop, error] = std::from_chars(raw.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The number a text converts to whole, blanks around it allowed; nothing for
// a text that is no number or no finite one.
std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> numberOf(QByteArrayView raw) {
    if (const auto plain = plainDecimal(raw))
        return plain;
    return numberOf(decodeXmlText(raw));
}

// A number rounded halves to even within [low, high]; nothing for no number
// or a value out of range.
std::optional<double> wholeIn(std::optional<double> value, double low, double high) {
    if (!value)
        return std::nullopt;
    const double rounded = roundHalfEven(*value);
    if (rounded < low || rounded > high)
        return std::nullopt;
    return rounded;
}

std::optional<double> wholeIn(const QString& text, double low, double high) {
    return wholeIn(numberOf(text), low, high);
}

// The 32-bit whole number of a text that converts to a number; fails for
// none or one out of range.
int32_t longWholeOf(std::optional<double> value) {
    if (!value)
        failTypeMismatch();
    const auto whole = wholeIn(value, INT32_MIN, INT32_MAX);
    if (!whole)
        failOverflow();
    return static_cast<int32_t>(*whole);
}

// A document repeats a few words (types, surfaces, edge styles) on every
// object: each is made once in a run and shared, so that thousands of records
// hold one copy of it. Only short texts are kept, and only so many.
QString sharedText(ImportTokenizer& tokens, QByteArrayView raw) {
    constexpr qsizetype kLongest = 24;
    constexpr qsizetype kMost = 1024;
    if (raw.size() > kLongest)
        return decodeXmlText(raw);
    QHash<QByteArray, QString>& known = tokens.sharedWords();
    const auto found = known.constFind(QByteArray::fromRawData(raw.data(), raw.size()));
    if (found != known.constEnd())
        return *found;
    QString text = decodeXmlText(raw);
    if (known.size() < kMost)
        known.insert(raw.toByteArray(), text);
    return text;
}

// The format's unit words of a distance after the number, in any case; what
// is none of them counts as metres.
double metresPerUnit(QStringView unit) {
    if (unit.compare(u"F", Qt::CaseInsensitive) == 0 ||
        unit.compare(u"FT", Qt::CaseInsensitive) == 0)
        return ConvertToMeters(1, QStringLiteral("FT"));
    if (unit.compare(u"N", Qt::CaseInsensitive) == 0 ||
        unit.compare(u"NM", Qt::CaseInsensitive) == 0)
        return ConvertToMeters(1, QStringLiteral("NM"));
    return 1;
}

bool isWord(const QString& text, const char* word) {
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace

bool readPosition(ImportTokenizer& tokens, QByteArrayView name, LatLonClass& latitude,
                  LatLonClass& longitude) {
    static const QString lat = QStringLiteral("LAT");
    static const QString lon = QStringLiteral("LON");
    if (name == "lat")
        GetLatLonValue(tokens, latitude, lat);
    else if (name == "lon")
        GetLatLonValue(tokens, longitude, lon);
    else
        return false;
    return true;
}

QString decodeXmlText(QByteArrayView raw) {
    QString text = QString::fromUtf8(raw);
    qsizetype amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (amp >= 0) {
        out += QStringView(text).mid(from, amp - from);
        const qsizetype semi = text.indexOf(QLatin1Char(';'), amp + 1);
        const QString ch =
            semi > amp ? referencedText(QStringView(text).mid(amp + 1, semi - amp - 1)) : QString();
        if (ch.isEmpty()) {
            out += QLatin1Char('&');
            from = amp + 1;
        } else {
            out += ch;
            from = semi + 1;
        }
        amp = text.indexOf(QLatin1Char('&'), from);
    }
    out += QStringView(text).mid(from);
    return out;
}

QString GetTextValue(ImportTokenizer& tokens) {
    return sharedText(tokens, valueToken(tokens));
}

double GetNumberValue(ImportTokenizer& tokens) {
    const QByteArrayView raw = valueToken(tokens);
    if (const auto plain = plainDecimal(raw))
        return *plain;
    return ParseDecimal(decodeXmlText(raw));
}

int16_t GetIntegerValue(ImportTokenizer& tokens) {
    return static_cast<int16_t>(wholeIn(numberOf(valueToken(tokens)), -32768, 32767).value_or(0));
}

int32_t GetIndexValue(ImportTokenizer& tokens) {
    return static_cast<int32_t>(
        wholeIn(numberOf(valueToken(tokens)), INT32_MIN, INT32_MAX).value_or(0));
}

int32_t GetLongValue(ImportTokenizer& tokens) {
    return longWholeOf(numberOf(valueToken(tokens)));
}

int16_t GetBooleanValue(ImportTokenizer& tokens) {
    const QByteArrayView value = valueToken(tokens);
    return value == QByteArrayView("TRUE") || value == QByteArrayView("YES") ? 1 : 0;
}

namespace {

// A distance as written: its number and how many metres one of its unit is.
struct WrittenDistance {
    double number = 0;
    double metresPerUnit = 1;
};

WrittenDistance writtenDistance(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype unitStart = trimmed.size();
    while (unitStart > 0 && trimmed[unitStart - 1].isLetter())
        --unitStart;
    return {ParseDecimal(trimmed.left(unitStart)),
            metresPerUnit(QStringView(trimmed).mid(unitStart).trimmed())};
}

WrittenDistance writtenDistance(ImportTokenizer& tokens) {
    const QByteArrayView raw = valueToken(tokens);
    if (const auto plain = plainDecimal(raw))
        return {*plain, 1};
    return writtenDistance(decodeXmlText(raw));
}

} // namespace

double distanceMetres(const QString& text) {
    const WrittenDistance d = writtenDistance(text);
    return d.number * d.metresPerUnit;
}

double GetDistanceValue(ImportTokenizer& tokens) {
    const WrittenDistance d = writtenDistance(tokens);
    return d.number * d.metresPerUnit;
}

void GetLatLonValue(ImportTokenizer& tokens, LatLonClass& target, const QString& word) {
    const QByteArrayView raw = valueToken(tokens);
    ClearLatLon(target);
    if (const auto plain = plainDecimal(raw)) {
        target.DecimalDegrees = *plain;
        NormalizeLatLon(target, word.toUpper());
        return;
    }
    const QString value = decodeXmlText(raw);
    if (value.isEmpty())
        throw ImportValueError(5, QStringLiteral("Invalid procedure call or argument"));
    const QStringList parts = value.split(QLatin1Char(' '));
    if (parts.size() == 1) {
        target.DecimalDegrees = ParseDecimal(parts[0]);
    } else {
        const QString& first = parts[0];
        target.Char = hemisphereLetter(first);
        target.Degrees = ParseDecimal(first.mid(1));
        target.Minutes = ParseDecimal(parts[1]);
    }
    NormalizeLatLon(target, word.toUpper());
}

int16_t GetDensityCode(const QString& word) {
    if (word == QLatin1String("VERY_SPARSE"))
        return 0;
    if (word == QLatin1String("SPARSE"))
        return 1;
    if (word == QLatin1String("DENSE"))
        return 3;
    if (word == QLatin1String("VERY_DENSE"))
        return 4;
    if (word == QLatin1String("EXTREMELY_DENSE"))
        return 5;
    return 2;
}

int16_t truthWord(const QString& text) {
    if (isWord(text, "TRUE") || isWord(text, "YES"))
        return -1;
    if (isWord(text, "FALSE") || isWord(text, "NO"))
        return 0;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        failTypeMismatch();
    return value != 0 ? -1 : 0;
}

int32_t longWhole(const QString& text) {
    return longWholeOf(numberOf(text));
}

uint8_t byteValue(const QString& text) {
    const int16_t value = wholeOrZero(text);
    if (value < 0 || value > 255)
        failOverflow();
    return static_cast<uint8_t>(value);
}

int16_t leadingNumber(const QString& text) {
    const double rounded = roundHalfEven(val(text));
    if (!(rounded >= -32768 && rounded <= 32767))
        failOverflow();
    return static_cast<int16_t>(rounded);
}

int16_t strictWhole(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    if (!ok)
        failTypeMismatch();
    const auto whole = wholeIn(text, -32768, 32767);
    if (!whole)
        failOverflow();
    return static_cast<int16_t>(*whole);
}

int16_t wholeOrZero(const QString& text) {
    return static_cast<int16_t>(wholeIn(text, -32768, 32767).value_or(0));
}

void readAltitude(ImportTokenizer& tokens, AltitudeClass& target) {
    readAltitudeKeepingReference(tokens, target);
    target.ref = QStringLiteral("MSL");
}

void readAltitudeKeepingReference(ImportTokenizer& tokens, AltitudeClass& target) {
    target.Number = static_cast<float>(GetDistanceValue(tokens));
    target.unit = QStringLiteral("m");
}

void readWholeLength(ImportTokenizer& tokens, AirportDistanceClass& target) {
    const WrittenDistance d = writtenDistance(tokens);
    const double footMetres = ConvertToMeters(1, QStringLiteral("FT"));
    if (d.metresPerUnit == footMetres) {
        target.Number = d.number;
        target.unit = QStringLiteral("FT");
    } else {
        target.Number = d.number * d.metresPerUnit;
        target.unit = QStringLiteral("m");
    }
}

void readMetres(ImportTokenizer& tokens, AirportDistanceClass& target, const QString& unit) {
    target.Number = GetDistanceValue(tokens);
    target.unit = unit;
}

} // namespace vmk
