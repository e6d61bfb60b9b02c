/*
 * Checks how stored paths, Windows or Unix in form, are split, normalized for comparison and
 * tested for existence. The splitting and normalizing functions work on text alone and run over
 * tables of cases. The other tests create real files where the file system matters, above all to
 * show that a normalized path is for comparing and not for opening.
 */
#include "core/path_parts.h"
#include "platform/path_resolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vmk {

struct TextCase {
    const char* in;
    const char* out;
};

// An empty class of its own for each function under test, because gtest ties a table of cases to a
// suite by the class name.
class GetFileNameTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(GetFileNameTest, SplitsAtEitherSeparator) {
    EXPECT_EQ(GetFileName(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
INSTANTIATE_TEST_SUITE_P(Cases, GetFileNameTest,
                         ::testing::Values(TextCase{"C:\\A\\B\\ file.vmk ", "file.vmk"},
                                           TextCase{" file.vmk ", "file.vmk"},
                                           TextCase{"/home/u/scenery/map.vmk", "map.vmk"},
                                           TextCase{"C:\\A/B\\c.api", "c.api"},
                                           TextCase{"C:\\A\\", ""}));

class GetDirectoryTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(GetDirectoryTest, SplitsAtEitherSeparator) {
    EXPECT_EQ(GetDirectory(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
// All separators before the name are dropped, so a doubled one leaves "C:\A", and a bare name
// gives an empty directory.
INSTANTIATE_TEST_SUITE_P(Cases, GetDirectoryTest,
                         ::testing::Values(TextCase{"C:\\A\\B\\file.vmk", "C:\\A\\B"},
                                           TextCase{"file.vmk", ""},
                                           TextCase{"C:\\A\\\\file.vmk", "C:\\A"},
                                           TextCase{"/home/u/map.vmk", "/home/u"},
                                           TextCase{" C:\\A \\x", "C:\\A"}));

class NormalizePathTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(NormalizePathTest, GivesTheComparisonForm) {
    EXPECT_EQ(NormalizePath(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
// Only the first doubled backslash is reduced to one; the later one stays. Outer blanks and quotes
// go, while the blank inside the name is kept.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizePathTest,
                         ::testing::Values(TextCase{"C:\\\\Macros\\\\x.api", "C:\\MACROS\\\\X.API"},
                                           TextCase{" \"C:\\Macros\\My Macro.api\" ",
                                                    "C:\\MACROS\\MY MACRO.API"},
                                           TextCase{"&abc", "&ABC"}));

TEST(NormalizePathUseTest, ComparisonFormIsNotForOpening) {
    // On this machine the upper-cased form names no file; the stored text,
    // resolved, does.
    QTemporaryDir dir;
    const QString real = dir.filePath("Macros/My Macro.api");
    QDir().mkpath(dir.filePath("Macros"));
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Differs from the real path only in letter case, so both share one comparison form.
    const QString stored = dir.filePath("macros/my macro.API");
    const QString compared = NormalizePath(stored);
    EXPECT_EQ(compared, NormalizePath(real));
    EXPECT_FALSE(QFileInfo::exists(compared));
    EXPECT_EQ(resolveStoredPath(stored), real);
}

TEST(FileTitleTest, DropsTheLastFourCharacters) {
    EXPECT_EQ(FileTitle("C:\\x\\map.vmk"), "map");
    // A name without a dot stays whole, while "a.b", shorter than the four characters to drop,
    // leaves nothing.
    EXPECT_EQ(FileTitle("C:\\x\\readme"), "readme");
    EXPECT_EQ(FileTitle("a.b"), "");
}

TEST(FileExistsTest, OnlyPlainVisibleFiles) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.txt");
    const QString hidden = dir.filePath(".hidden");
    for (const QString& path : {plain, hidden}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile readOnly(dir.filePath("readonly.txt"));
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    // Being read-only must not hide a file: it is still expected to exist below.
    readOnly.setPermissions(QFile::ReadOwner);
    // A named pipe is an entry on disk but not a regular file, so FileExists must refuse it, as it
    // does the folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);

    EXPECT_TRUE(FileExists(plain));
    EXPECT_TRUE(FileExists(readOnly.fileName()));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(hidden));
    EXPECT_FALSE(FileExists(dir.filePath("pipe")));
    EXPECT_FALSE(FileExists(dir.filePath("missing")));
    EXPECT_FALSE(FileExists(""));
}

} // namespace vmk
