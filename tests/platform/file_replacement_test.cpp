#include "platform/file_replacement.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

// Over an old file and where there is none, the new file takes the name and
// nothing else is left in the folder.
TEST(FileReplacementTest, TheNewFileTakesTheNameAndNothingIsLeft) {
    for (const bool oldFile : {true, false}) {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("doc.XML"));
        const QString replacement = target + QStringLiteral(".tmp");
        if (oldFile)
            test::writeFile(target, "old");
        test::writeFile(replacement, "new");
        ASSERT_TRUE(replaceFile(replacement, target)) << oldFile;
        EXPECT_EQ(test::readFile(target), "new") << oldFile;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"doc.XML"})) << oldFile;
    }
}

TEST(FileReplacementTest, ATargetThatCannotBeReachedLeavesTheReplacement) {
    QTemporaryDir dir;
    const QString replacement = dir.filePath(QStringLiteral("doc.tmp"));
    test::writeFile(replacement, "new");
    EXPECT_FALSE(replaceFile(replacement, dir.filePath(QStringLiteral("missing/doc.XML"))));
    EXPECT_EQ(test::readFile(replacement), "new");
}

} // namespace vmk
