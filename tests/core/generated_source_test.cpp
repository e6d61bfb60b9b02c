#include "core/generated_source.h"

#include <gtest/gtest.h>

namespace vmk {

// ASCII goes into the bytes one for one, everything else as UTF-8, whatever
// its place in the text; each text ends in CR LF.
TEST(GeneratedSourceTest, WritesEveryTextAsUtf8) {
    const QString texts[] = {
        QString(),
        QStringLiteral("<Airport name=\"Zurich\">"),
        QStringLiteral("Zürich"),
        QStringLiteral("abcdefgh\u00e9"),                          // after a block of eight
        QStringLiteral("\u00e9abcdefghijklmnop"),                  // first
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ-\u65e5\u672c"), // late, wide
        QString::fromUtf16(u"pad \U0001F6EC pad"),                 // a surrogate pair
        QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" surrogate"),
    };
    GeneratedSource source;
    QString whole;
    for (const QString& text : texts) {
        source.Write(text);
        whole += text + QStringLiteral("\r\n");
    }
    EXPECT_EQ(source.bytes(), whole.toUtf8());
    EXPECT_EQ(source.text(), QString::fromUtf8(whole.toUtf8()));
    EXPECT_EQ(source.size(), whole.toUtf8().size());
}

// Pieces added one by one make the same bytes as a whole text written; a
// failed piece is taken back; white space is judged as QString::trimmed does.
TEST(GeneratedSourceTest, PiecesTruncateAndBlankCheck) {
    GeneratedSource source;
    source.AppendBytes("<a x=");
    source.AppendText(QStringLiteral("\"Z\u00fcrich\""));
    source.AppendByte('/');
    source.AppendBytes(QLatin1String(">"));
    source.EndText();
    EXPECT_EQ(source.text(), QStringLiteral("<a x=\"Z\u00fcrich\"/>\r\n"));
    const qsizetype mark = source.size();
    const struct {
        QString piece;
        bool blank;
    } cases[] = {
        {QString(), true},
        {QStringLiteral(" \t\r\n\v\f"), true},
        {QStringLiteral("\u00a0\u2003 "), true}, // white space beyond ASCII
        {QStringLiteral(" x "), false},
        {QStringLiteral("\u00e9"), false},
    };
    for (const auto& c : cases) {
        source.AppendText(c.piece);
        EXPECT_EQ(source.BlankFrom(mark), c.blank) << c.piece.toStdString();
        source.Truncate(mark);
        EXPECT_EQ(source.size(), mark);
    }
    source.Write(QStringLiteral("end"));
    EXPECT_EQ(source.text(), QStringLiteral("<a x=\"Z\u00fcrich\"/>\r\nend\r\n"));
}

} // namespace vmk
