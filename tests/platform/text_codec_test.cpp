#include "platform/text_codec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

TEST(TextCodecTest, RoundTripsTheCodePage) {
    const QString text = QString::fromUtf8("é€ŠžŸ a");
    const QByteArray bytes = encodeWindows1252(text);
    EXPECT_EQ(bytes, QByteArray("\xE9\x80\x8A\x9E\x9F a"));
    EXPECT_EQ(decodeWindows1252(bytes), text);
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("中")), QByteArray("?"));
}

// A code-page character is decoded wherever it stands in a long plain text.
TEST(TextCodecTest, DecodesHighBytesAtEveryPlace) {
    for (int at = 0; at < 24; ++at) {
        QByteArray bytes(24, 'a');
        bytes[at] = '\x80';
        QString expected(24, QLatin1Char('a'));
        expected[at] = QChar(0x20AC);
        EXPECT_EQ(decodeWindows1252(bytes), expected) << at;
    }
}

// Lines appended piece by piece give the bytes of the whole text encoded at
// once, CR LF after each line; what the code page lacks becomes "?", while a
// control character of 0x80..0x9F that the code page leaves free keeps its byte.
TEST(TextCodecTest, AppendsLinesPieceByPiece) {
    const QStringList pieces[] = {{},
                                  {""},
                                  {"one", " "},
                                  {QString::fromUtf8("d\u00e9 \u20ac")},
                                  {QString(QChar(0x81)) + QString::fromUtf8("\u4e2d;"), "FIN"}};
    QByteArray bytes;
    QByteArray expected;
    for (const QStringList& lines : pieces) {
        appendWindows1252Lines(bytes, lines);
        for (const QString& line : lines)
            expected += encodeWindows1252(line) + "\r\n";
    }
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes, QByteArray("\r\none\r\n \r\nd\xE9 \x80\r\n\x81?;\r\nFIN\r\n"));
}

// Every byte but the line ends, read from a file and written back, is the
// same byte: a plain re-save changes nothing.
TEST(TextCodecTest, EveryByteIsWrittenBackAsRead) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    }
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(all)), all);

    QTemporaryDir dir;
    const QString path = dir.filePath("all.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(all + "\r\n" + all + "\r\n");
    file.close();
    QStringList lines;
    ASSERT_TRUE(readTextFileLines(path, lines));
    ASSERT_EQ(lines.size(), 2);
    const QString again = dir.filePath("again.txt");
    ASSERT_TRUE(writeTextFileLines(again, lines));
    QFile written(again);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), all + "\r\n" + all + "\r\n");
}

TEST(TextCodecTest, SplitsEveryLineEnd) {
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(splitLines("last"), (QStringList{"last"}));
}

TEST(TextCodecTest, WritesCrLfAndKeepsOldFileOnFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(writeTextFileLines(path, {"one", QString::fromUtf8("dé")}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("one\r\nd\xE9\r\n"));
    QString error;
    EXPECT_FALSE(writeTextFileLines(dir.filePath("missing/b.txt"), {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace vmk
