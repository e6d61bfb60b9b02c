#include "platform/file_replacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Over an old file and where there is none, the new file takes the name and
// nothing else is left in the folder.
TEST(FileReplacementTest, TheNewFileTakesTheNameAndNothingIsLeft) {
    for (const bool oldFile : {true, false}) {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("doc.XML"));
        const QString replacement = target + QStringLiteral(".tmp");
        if (oldFile)
            put(target, "old");
        put(replacement, "new");
        ASSERT_TRUE(replaceFile(replacement, target)) << oldFile;
        EXPECT_EQ(bytesOf(target), "new") << oldFile;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"doc.XML"})) << oldFile;
    }
}

TEST(FileReplacementTest, ATargetThatCannotBeReachedLeavesTheReplacement) {
    QTemporaryDir dir;
    const QString replacement = dir.filePath(QStringLiteral("doc.tmp"));
    put(replacement, "new");
    EXPECT_FALSE(replaceFile(replacement, dir.filePath(QStringLiteral("missing/doc.XML"))));
    EXPECT_EQ(bytesOf(replacement), "new");
}

} // namespace vmk
