/*
 * Small text conversions; those taking a non-const reference change the caller's text and also
 * return a copy of it.
 */
#include "core/text_escapes.h"

#include <QRegularExpression>

namespace vmk {

QString EscapeText(QString& text) {
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    text.replace(QLatin1Char('\r'), QLatin1Char('~'));
    return text;
}

// Not a full inverse of EscapeText: "~" stays, and an underscore that was in the original text
// becomes a blank too.
QString UnescapeText(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('_'), QLatin1Char(' '));
    result.replace(QLatin1Char('('), QLatin1Char('{'));
    result.replace(QLatin1Char(')'), QLatin1Char('}'));
    return result;
}

QString StripAccents(QString& text) {
    static const struct {
        const char16_t* accented;
        char16_t plain;
    } kTable[] = {{u"éèêë", u'e'}, {u"àâä", u'a'}, {u"ôö", u'o'}, {u"îï", u'i'}, {u"ûüù", u'u'}};
    for (QChar& c : text)
        for (const auto& row : kTable)
            if (QStringView(row.accented).contains(c))
                c = QChar(row.plain);
    return text;
}

QString CollapseBlanks(QString& text) {
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    // Tabs must become blanks before runs are collapsed, so that a tab next to a blank leaves one
    // blank.
    text = text.trimmed();
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(blanks, QStringLiteral(" "));
    return text;
}

} // namespace vmk
