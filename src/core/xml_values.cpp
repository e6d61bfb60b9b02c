#include "core/xml_values.h"

#include "core/generated_source.h"
#include "core/numbers.h"
#include "core/xml_decimal_chars.h"

#include <cctype>
#include <charconv>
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
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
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

} // namespace

XMLValueOverflow::XMLValueOverflow() : std::overflow_error("Overflow") {}

namespace {

// Whether the text goes between the quotes as it stands: no blank at either
// end, nothing to escape, nothing XML cannot hold.
bool quotesAsItStands(const QString& text) {
    const qsizetype n = text.size();
    if (n > 0 && (text.at(0) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char(' ')))
        return false;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20 || unit == u'&' || unit == u'<' || unit == u'>' || unit == u'"' ||
            unit >= 0xD800)
            return false;
    }
    return true;
}

QString quotedAsItStands(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    out += text;
    out += QLatin1Char('"');
    return out;
}

} // namespace

QString QuoteText(const QString& text) {
    // Names and codes are nearly always plain: one copy between the quotes.
    if (quotesAsItStands(text))
        return quotedAsItStands(text);
    const QString clean = xmlCharactersOnly(trimBlanks(text));
    QString out;
    out.reserve(clean.size() + 10);
    out += QLatin1Char('"');
    for (const QChar c : clean) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        // A reader turns white space inside an attribute into blanks unless it
        // comes as a reference.
        case u'\t':
            out += QLatin1String("&#9;");
            break;
        case u'\n':
            out += QLatin1String("&#10;");
            break;
        case u'\r':
            out += QLatin1String("&#13;");
            break;
        default:
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString QuoteDecimal(double value) {
    QString out;
    out.reserve(24);
    appendQuotedDecimal(out, value);
    return out;
}

void appendQuotedDecimal(QString& out, double value) {
    out += QLatin1Char('"');
    appendDecimal(out, value, kDecimalPattern);
    out += QLatin1Char('"');
}

namespace {

// The quoted whole number into `text`; returns its length. Throws
// XMLValueOverflow outside the 32-bit range.
qsizetype quotedIntegerChars(double value, char (&text)[16]) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int32_t>::min() &&
          rounded <= std::numeric_limits<int32_t>::max()))
        throw XMLValueOverflow();
    text[0] = '"';
    char* end = std::to_chars(text + 1, text + sizeof text - 1, static_cast<int32_t>(rounded)).ptr;
    *end++ = '"';
    return end - text;
}

} // namespace

QString QuoteInteger(double value) {
    char text[16];
    const qsizetype n = quotedIntegerChars(value, text);
    return QString::fromLatin1(text, n);
}

void appendQuotedInteger(GeneratedSource& out, double value) {
    char text[16];
    const qsizetype n = quotedIntegerChars(value, text);
    out.AppendBytes(QByteArrayView(text, n));
}

namespace {

// The quoted text of a short text that is plain ASCII inside its blanks at
// either end (which go, as QuoteText drops them), put together in `quoted`
// (room for 128) in the one pass that checks it; its length, or 0 for a text
// that needs more.
qsizetype plainQuotedChars(const QString& text, char* quoted) {
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && units[start] == u' ')
        ++start;
    while (end > start && units[end - 1] == u' ')
        --end;
    const qsizetype n = end - start;
    if (n > 126)
        return 0;
    quoted[0] = '"';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = units[start + i];
        if (unit < 0x20 || unit >= 0x80 || unit == u'&' || unit == u'<' || unit == u'>' ||
            unit == u'"')
            return 0;
        quoted[i + 1] = static_cast<char>(unit);
    }
    quoted[n + 1] = '"';
    return n + 2;
}

} // namespace

void appendQuotedText(GeneratedSource& out, const QString& text) {
    // Names, codes and GUIDs are nearly always short plain ASCII, now and then
    // with blanks around: checked and copied in one pass.
    char quoted[128];
    if (const qsizetype n = plainQuotedChars(text, quoted); n > 0) {
        out.AppendBytes(QByteArrayView(quoted, n));
        return;
    }
    if (!quotesAsItStands(text)) {
        out.AppendText(QuoteText(text));
        return;
    }
    out.AppendByte('"');
    out.AppendText(text);
    out.AppendByte('"');
}

void appendQuotedDecimal(GeneratedSource& out, double value) {
    // Written in place: a large document holds some hundred thousand of these.
    char* quoted = out.appendRoom(50);
    if (const int n = xmlDecimalChars(value, quoted + 1); n > 0) {
        quoted[0] = '"';
        quoted[n + 1] = '"';
        out.appended(n + 2);
        return;
    }
    // Huge magnitudes and the tiniest: the general formatter.
    out.AppendByte('"');
    out.AppendBytes(decimalBytes(value, kDecimalPattern));
    out.AppendByte('"');
}

void appendQuotedBoolean(GeneratedSource& out, int flag) {
    out.AppendBytes(flag != 0 ? QLatin1String("\"TRUE\"") : QLatin1String("\"FALSE\""));
}

QString QuoteBoolean(int flag) {
    return flag != 0 ? QStringLiteral("\"TRUE\"") : QStringLiteral("\"FALSE\"");
}

namespace {

QLatin1String quotedDensity(int code) {
    switch (code) {
    case 0:
        return QLatin1String("\"VERY_SPARSE\"");
    case 1:
        return QLatin1String("\"SPARSE\"");
    case 3:
        return QLatin1String("\"DENSE\"");
    case 4:
        return QLatin1String("\"VERY_DENSE\"");
    case 5:
        return QLatin1String("\"EXTREMELY_DENSE\"");
    default:
        return QLatin1String("\"NORMAL\"");
    }
}

} // namespace

QString QuoteDensity(int code) {
    return quotedDensity(code);
}

void appendQuotedDensity(GeneratedSource& out, int code) {
    out.AppendBytes(quotedDensity(code));
}

QString xmlElementText(const QString& text) {
    QString out = xmlCharactersOnly(text);
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

QString xmlCommentText(const QString& text) {
    QString out = xmlCharactersOnly(text);
    // "---" needs two passes: the first leaves "- --".
    while (out.contains(QStringLiteral("--")))
        out.replace(QStringLiteral("--"), QStringLiteral("- -"));
    return out;
}

namespace {

// Whether text[at] ("&") opens a reference: a predefined entity or a decimal
// or hexadecimal character reference, closed by ";".
bool opensReference(const QString& text, qsizetype at) {
    static const QLatin1String names[] = {QLatin1String("lt;"), QLatin1String("gt;"),
                                          QLatin1String("amp;"), QLatin1String("apos;"),
                                          QLatin1String("quot;")};
    const QStringView rest = QStringView(text).mid(at + 1);
    for (const QLatin1String& name : names)
        if (rest.startsWith(name))
            return true;
    if (!rest.startsWith(QLatin1Char('#')))
        return false;
    qsizetype i = 1;
    const bool hex = i < rest.size() && (rest.at(i) == QLatin1Char('x'));
    if (hex)
        ++i;
    const qsizetype firstDigit = i;
    while (i < rest.size() && (hex ? isxdigit(rest.at(i).unicode()) && rest.at(i).unicode() < 128
                                   : rest.at(i).isDigit() && rest.at(i).unicode() < 128))
        ++i;
    return i > firstDigit && i < rest.size() && rest.at(i) == QLatin1Char(';');
}

} // namespace

void appendQuotedMarkup(GeneratedSource& out, const QString& text) {
    const QString clean = xmlCharactersOnly(trimBlanks(text));
    QString value;
    value.reserve(clean.size() + 2);
    value += QLatin1Char('"');
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const QChar c = clean.at(i);
        switch (c.unicode()) {
        case u'&':
            value += opensReference(clean, i) ? QStringLiteral("&") : QStringLiteral("&amp;");
            break;
        case u'<':
            value += QLatin1String("&lt;");
            break;
        case u'"':
            value += QLatin1String("&quot;");
            break;
        case u'\t':
            value += QLatin1String("&#9;");
            break;
        case u'\n':
            value += QLatin1String("&#10;");
            break;
        case u'\r':
            value += QLatin1String("&#13;");
            break;
        default:
            value += c;
        }
    }
    value += QLatin1Char('"');
    out.AppendText(value);
}

} // namespace vmk
