#include "platform/gathered_write.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

// More runs than one call of the system takes, of every size from none up,
// go down whole and in order after what the device held back.
TEST(GatheredWriteTest, WritesEveryRunInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("runs.txt"));
    std::vector<QByteArray> texts;
    QByteArray expected("held back;");
    for (int i = 0; i < 3000; ++i) {
        texts.emplace_back(i % 97, static_cast<char>('a' + i % 26));
        expected += texts.back();
    }
    std::vector<QByteArrayView> runs(texts.begin(), texts.end());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("held back;");
        ASSERT_TRUE(writeGathered(file, runs));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
}

TEST(GatheredWriteTest, AFileThatIsNotOpenTakesNothing) {
    QFile file;
    const QByteArray text("text");
    EXPECT_FALSE(writeGathered(file, {QByteArrayView(text)}));
}

} // namespace vmk
