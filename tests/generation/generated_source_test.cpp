#include "generation/generated_source.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

namespace {

QByteArray savedUtf8(const GeneratedSource& source) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.XML"));
    QString error;
    EXPECT_TRUE(source.SaveUtf8(path, &error)) << error.toStdString();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// ASCII goes into the file byte for byte, everything else as UTF-8, whatever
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
    EXPECT_EQ(savedUtf8(source), whole.toUtf8());
    EXPECT_EQ(source.text(), QString::fromUtf8(whole.toUtf8()));
    EXPECT_EQ(source.size(), whole.toUtf8().size());
}

// A buffer handed from one source to the next brings its room, not its text.
TEST(GeneratedSourceTest, ReusedBufferStartsEmpty) {
    QByteArray kept;
    {
        GeneratedSource first;
        first.TakeBuffer(kept);
        for (int i = 0; i < 1000; ++i)
            first.Write(QStringLiteral("a long line of the first document %1").arg(i));
        first.GiveBuffer(kept);
    }
    GeneratedSource second;
    second.TakeBuffer(kept);
    second.Write(QStringLiteral("short"));
    EXPECT_EQ(savedUtf8(second), QByteArray("short\r\n"));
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
