/*
 * Tests the helpers that copy files, move them to the trash, make folders and look up short paths.
 * Each test works in its own temporary folder and checks both the returned value and what is left
 * on disk.
 */
#include "platform/file_services.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

using test::readFile;
using test::writeFile;

TEST(FileServicesTest, CopyReplacesTargetAndKeepsItWhenSourceIsMissing) {
    QTemporaryDir dir;
    const QString source = dir.filePath("a.bgl");
    const QString target = dir.filePath("out/a.bgl");
    writeFile(source, "new");
    writeFile(target, "old");
    EXPECT_TRUE(copyFileReplacing(source, target));
    EXPECT_EQ(readFile(target), "new");

    QString error;
    EXPECT_FALSE(copyFileReplacing(dir.filePath("missing.bgl"), target, &error));
    EXPECT_FALSE(error.isEmpty());
    // A missing source must be noticed before the old target is given up, so the earlier copy
    // survives the failure.
    EXPECT_EQ(readFile(target), "new");
}

TEST(FileServicesTest, ShellCopyMakesFoldersAndRenamesOnCollision) {
    QTemporaryDir dir;
    const QString source = dir.filePath("map.vmk");
    writeFile(source, "one");
    const QString target = dir.filePath("deep/er/BACKUP_map.vmk");
    // The returned path is where the copy really went. On a collision it differs from the
    // requested target, so callers must use the result; an empty string means failure.
    EXPECT_EQ(shellCopyFile(source, target), target);
    writeFile(source, "two");
    EXPECT_EQ(shellCopyFile(source, target), dir.filePath("deep/er/BACKUP_map - Copy.vmk"));
    writeFile(source, "three");
    EXPECT_EQ(shellCopyFile(source, target), dir.filePath("deep/er/BACKUP_map - Copy (2).vmk"));
    // The first copy keeps its content, since later ones take " - Copy" and then " - Copy (2)".
    EXPECT_EQ(readFile(target), "one");
    EXPECT_EQ(readFile(dir.filePath("deep/er/BACKUP_map - Copy (2).vmk")), "three");
    EXPECT_TRUE(shellCopyFile(dir.filePath("none"), target).isEmpty());
}

TEST(FileServicesTest, DeleteToTrashKeepsTheFileRestorable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("AutoSafe000 x.vmk");
    writeFile(path, "content");
    QString inTrash;
    ASSERT_TRUE(deleteToTrash(path, &inTrash));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo(inTrash).isAbsolute()) << inTrash.toStdString();
    EXPECT_EQ(readFile(inTrash), "content");
    // The trash may lie outside the temporary folder, so its cleanup cannot be relied on to remove
    // this file.
    QFile::remove(inTrash);
    EXPECT_FALSE(deleteToTrash(path));
}

TEST(FileServicesTest, ShortPathIsThePathWhenItExists) {
    QTemporaryDir dir;
    EXPECT_EQ(shortPathName(dir.path()), dir.path());
    EXPECT_TRUE(shortPathName(dir.filePath("not yet")).isEmpty());
    EXPECT_TRUE(createFolder(dir.filePath("a/b/c")));
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
    // Making a folder that already exists counts as success.
    EXPECT_TRUE(createFolder(dir.filePath("a/b/c")));
}

} // namespace vmk
