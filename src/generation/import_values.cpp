#include "generation/import_values.h"

#include "core/coordinate_types.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "generation/import_tokenizer.h"

#include <QStringList>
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

// A whole number rounded halves to even within [low, high]; nothing for a
// text that is no number or a value out of range.
std::optional<double> wholeIn(const QString& text, double low, double high) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    if (rounded < low || rounded > high)
        return std::nullopt;
    return rounded;
}

// The number has an "F" for feet anywhere in its text.
QString unitLetter(const QString& text) {
    return text.contains(QLatin1Char('F'), Qt::CaseInsensitive) ? QStringLiteral("f")
                                                                : QStringLiteral("m");
}

} // namespace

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
    return decodeXmlText(valueToken(tokens));
}

double GetNumberValue(ImportTokenizer& tokens) {
    return ParseDecimal(decodeXmlText(valueToken(tokens)));
}

int16_t GetIntegerValue(ImportTokenizer& tokens) {
    return wholeOrZero(decodeXmlText(valueToken(tokens)));
}

int32_t GetIndexValue(ImportTokenizer& tokens) {
    return static_cast<int32_t>(
        wholeIn(decodeXmlText(valueToken(tokens)), INT32_MIN, INT32_MAX).value_or(0));
}

int16_t GetBooleanValue(ImportTokenizer& tokens) {
    return valueToken(tokens) == QByteArrayView("TRUE") ? 1 : 0;
}

void GetLatLonValue(ImportTokenizer& tokens, LatLonClass& target, const QString& word) {
    const QString value = decodeXmlText(valueToken(tokens));
    ClearLatLon(target);
    if (value.isEmpty())
        throw ImportValueError(5, QStringLiteral("Invalid procedure call or argument"));
    const QStringList parts = value.split(QLatin1Char(' '));
    if (parts.size() == 1) {
        target.DecimalDegrees = ParseDecimal(parts[0]);
    } else {
        const QString& first = parts[0];
        target.Char = first.left(1);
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
    if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return -1;
    if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        failTypeMismatch();
    return value != 0 ? -1 : 0;
}

int32_t longWhole(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        failTypeMismatch();
    const auto whole = wholeIn(text, INT32_MIN, INT32_MAX);
    if (!whole)
        failOverflow();
    return static_cast<int32_t>(*whole);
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
    const QString text = GetTextValue(tokens);
    target.Number = static_cast<float>(ParseDecimal(text));
    target.unit = unitLetter(text);
    target.ref = QStringLiteral("MSL");
}

void readMetres(ImportTokenizer& tokens, AirportDistanceClass& target) {
    target.Number = GetNumberValue(tokens);
    target.unit = QStringLiteral("m");
}

void readLengthWithUnit(ImportTokenizer& tokens, AirportDistanceClass& target) {
    const QString text = GetTextValue(tokens);
    target.Number = ParseDecimal(text);
    target.unit = unitLetter(text);
}

} // namespace vmk
