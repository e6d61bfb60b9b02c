/*
 * Turns values into text for an XML file: the Quote functions return an attribute value with its
 * double quotes on, the other two return text for the inside of an element or a comment. Free text
 * passes through xmlCharactersOnly before it is escaped, so escaping sees just characters XML can
 * hold. QuoteInteger throws XMLValueOverflow for a number outside the 32-bit range. Nothing is
 * kept between calls.
 */
#include "generation/xml_values.h"

#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace vmk {

namespace {

const QString kDecimalPattern = QStringLiteral("###0.0##############");

// Whether XML 1.0 can hold the code unit at all (surrogates are checked in pairs).
bool isXMLChar(char16_t unit) {
    if (unit < 0x20)
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return unit != 0xFFFE && unit != 0xFFFF;
}

// Every character XML cannot hold, a lone surrogate among them, becomes a blank.
QString xmlCharactersOnly(const QString& text) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // falls through and becomes a blank.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            // Steps over the low half too; the next turn would otherwise take it for a lone
            // surrogate.
            out += text.at(++i);
        } else if (c.isSurrogate() || !isXMLChar(c.unicode())) {
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

// Blanks only: other white space at the ends stays part of the value.
QString trimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QString quoted(const QString& value) {
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace

XMLValueOverflow::XMLValueOverflow() : std::overflow_error("Overflow") {}

QString QuoteText(const QString& text) {
    // Trimming comes first, so a blank that replaces a forbidden character at either end stays in
    // the value.
    const QString clean = xmlCharactersOnly(trimBlanks(text));
    QString out;
    out.reserve(clean.size() + 8);
    for (const QChar c : clean) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        // A reader turns white space inside an attribute into blanks unless it
        // comes as a reference.
        case u'\t':
            out += QStringLiteral("&#9;");
            break;
        case u'\n':
            out += QStringLiteral("&#10;");
            break;
        case u'\r':
            out += QStringLiteral("&#13;");
            break;
        default:
            out += c;
        }
    }
    return quoted(out);
}

QString QuoteDecimal(double value) {
    return quoted(FormatDecimal(value, kDecimalPattern));
}

// The range is tested after rounding: 2147483647.6 rounds to 2147483648 and throws, though its
// whole part would fit.
QString QuoteInteger(double value) {
    const double rounded = RoundHalfEven(value);
    // Written as a negated "in range" because NaN fails each comparison and so throws too; the
    // cast below then has a value int32_t can hold.
    if (!(rounded >= std::numeric_limits<int32_t>::min() &&
          rounded <= std::numeric_limits<int32_t>::max()))
        throw XMLValueOverflow();
    return quoted(QString::number(static_cast<int32_t>(rounded)));
}

// Any flag but 0 counts as true, -1 included.
QString QuoteBoolean(int flag) {
    return quoted(flag != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

QString QuoteDensity(int code) {
    switch (code) {
    case 0:
        return quoted(QStringLiteral("VERY_SPARSE"));
    case 1:
        return quoted(QStringLiteral("SPARSE"));
    case 3:
        return quoted(QStringLiteral("DENSE"));
    case 4:
        return quoted(QStringLiteral("VERY_DENSE"));
    case 5:
        return quoted(QStringLiteral("EXTREMELY_DENSE"));
    // Code 2 has no case of its own and lands here with every unknown code.
    default:
        return quoted(QStringLiteral("NORMAL"));
    }
}

QString XMLElementText(const QString& text) {
    QString out = xmlCharactersOnly(text);
    // The ampersand must go first: done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;". Quotes and line breaks stay as they are, unlike in QuoteText.
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

QString XMLCommentText(const QString& text) {
    QString out = xmlCharactersOnly(text);
    // "---" needs two passes: the first leaves "- --".
    while (out.contains(QStringLiteral("--")))
        out.replace(QStringLiteral("--"), QStringLiteral("- -"));
    return out;
}

} // namespace vmk
