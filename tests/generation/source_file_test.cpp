#include "generation/source_file.h"
#include "support/file_helpers.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

// The runs go into the file in order and replace what it held, or make it
// when there was none.
TEST(SourceFileTest, WritesTheRunsInOrderOverTheOldFile) {
    for (const bool oldFile : {true, false}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.XML"));
        if (oldFile)
            test::writeFile(path, QByteArray(1000, 'o'));
        const QByteArray first("<FSData>\r\n");
        const QByteArray second("</FSData>\r\n");
        QString error;
        ASSERT_TRUE(writeSourceFile(path, {first, QByteArrayView(), second}, &error))
            << error.toStdString();
        EXPECT_EQ(test::readFile(path), first + second) << oldFile;
        // Nothing is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"doc.XML"})) << oldFile;
    }
}

// A source that cannot replace its file says why, once, and the old file
// stays as it was.
TEST(SourceFileTest, AFileThatCannotBeReplacedStaysWhole) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/doc.XML");
    test::writeFile(path, "the old document");
    // No temporary file can be made beside it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    const bool written = writeSourceFile(path, {QByteArrayView("new")}, &error);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (written)
        GTEST_SKIP() << "running with rights that ignore the folder's permissions";
    EXPECT_TRUE(error.startsWith(path + QStringLiteral(": "))) << error.toStdString();
    EXPECT_EQ(test::readFile(path), "the old document");
}

// A write the system refuses part-way (a file-size limit here, a full disk
// alike) gives the system's reason, and the old document stays.
TEST(SourceFileTest, AWriteTheSystemRefusesGivesTheSystemsReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.XML"));
    test::writeFile(path, "the old document");
    QString error;
    bool written = true;
    {
        test::FileSizeLimit limit(1024);
        written =
            writeSourceFile(path, {QByteArrayView("<FSData>"), QByteArray(5000, 'x')}, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, path + QStringLiteral(": File too large"));
    EXPECT_EQ(test::readFile(path), "the old document");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"doc.XML"}));
}

TEST(SourceFileTest, AFolderInThePlaceOfTheFileIsNotWritten) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(writeSourceFile(dir.path(), {QByteArrayView("text")}, &error));
    EXPECT_TRUE(error.startsWith(dir.path() + QStringLiteral(": "))) << error.toStdString();
}

} // namespace vmk
