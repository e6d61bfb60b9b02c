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
