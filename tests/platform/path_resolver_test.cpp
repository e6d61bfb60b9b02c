/*
 * Checks how stored paths in Windows form become paths on this file system, and how paths are
 * turned back for programs under Wine. The fixture builds a small Wine prefix in a temporary
 * folder and points WINEPREFIX at it, so the drive letters do not depend on the machine. Tests
 * that need no prefix, or a missing one, stand outside the fixture.
 */
#include "platform/path_resolver.h"
#include "support/fake_tool_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// Leaves an empty file, with the folders above it. A failed assertion returns from this function
// only; the calling test goes on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A Wine prefix of our own: drive_c, and D: pointing at another folder.
class PathResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefix = dir.filePath("prefix");
        other = dir.filePath("other");
        QDir().mkpath(prefix + "/drive_c");
        QDir().mkpath(prefix + "/dosdevices");
        QDir().mkpath(other);
        QFile::link(other, prefix + "/dosdevices/d:");
        // The guard is made here because its value is known only now; as the last member it goes
        // first, before the folder is removed.
        env = std::make_unique<test::ScopedEnv>("WINEPREFIX", prefix);
    }
    QTemporaryDir dir;
    QString prefix;
    QString other;
    std::unique_ptr<test::ScopedEnv> env;
};

} // namespace

TEST_F(PathResolverTest, DriveLettersMapIntoThePrefix) {
    touch(prefix + "/drive_c/Scenery/Map.BMP");
    touch(other + "/Data/x.txt");
    EXPECT_EQ(resolveStoredPath("C:\\Scenery\\Map.BMP"), prefix + "/drive_c/Scenery/Map.BMP");
    // The exact case is missing: the file is found without regard to case.
    EXPECT_EQ(resolveStoredPath("c:\\SCENERY\\map.bmp"), prefix + "/drive_c/Scenery/Map.BMP");
    // Both sides are made canonical, since a path through the d: link and one through its target
    // name the same file.
    EXPECT_EQ(QFileInfo(resolveStoredPath("D:\\data\\X.TXT")).canonicalFilePath(),
              QFileInfo(other + "/Data/x.txt").canonicalFilePath());
    // Z: is the root of the file system when the prefix has no link for it.
    EXPECT_EQ(resolveStoredPath("Z:" + QDir::toNativeSeparators(prefix).replace('/', '\\') +
                                "\\drive_c\\Scenery\\Map.BMP"),
              prefix + "/drive_c/Scenery/Map.BMP");
}

TEST_F(PathResolverTest, ExactNameWinsOverOtherCase) {
    touch(dir.filePath("case/a.txt"));
    // This needs a file system that tells case apart; on another, both calls would open one file.
    touch(dir.filePath("case/A.TXT"));
    EXPECT_EQ(resolveStoredPath(dir.filePath("case/A.TXT")), dir.filePath("case/A.TXT"));
    EXPECT_EQ(resolveStoredPath(dir.filePath("case/a.txt")), dir.filePath("case/a.txt"));
}

TEST_F(PathResolverTest, RelativePathsStartAtTheBaseFolder) {
    touch(dir.filePath("project/Texture/Grass.bmp"));
    QDir().mkpath(dir.filePath("project/files"));
    // The ".." climbs from project/files to project, where texture finds Texture and grass.bmp
    // finds Grass.bmp.
    EXPECT_EQ(resolveStoredPath("..\\texture\\grass.bmp", dir.filePath("project/files")),
              dir.filePath("project/Texture/Grass.bmp"));
}

TEST_F(PathResolverTest, MissingNamesKeepTheirText) {
    touch(dir.filePath("f/real.txt"));
    // F finds the folder f; from "none" on nothing exists, so the rest stays as written.
    EXPECT_EQ(resolveStoredPath(dir.filePath("F/none/x.txt")), dir.filePath("f/none/x.txt"));
    EXPECT_TRUE(resolveStoredPath("").isEmpty());
}

TEST(PathResolverNoPrefixTest, DriveLetterWithoutPrefixDoesNotExist) {
    QTemporaryDir dir;
    test::ScopedEnv env("WINEPREFIX", dir.filePath("no-such-prefix"));
    EXPECT_TRUE(winePrefix().isEmpty());
    // The letter stays and only the backslashes turn.
    EXPECT_EQ(resolveStoredPath("C:\\Scenery\\map.bmp"), "C:/Scenery/map.bmp");
    EXPECT_EQ(wineDriveFolder('z'), "/");
}

TEST(PathResolverFormTest, WindowsFormForWinePrograms) {
    EXPECT_EQ(windowsFormOfPath("/tmp/a b/x.xml"), "Z:\\tmp\\a b\\x.xml");
    EXPECT_EQ(windowsFormOfPath("C:/Scenery/x.xml"), "C:\\Scenery\\x.xml");
    EXPECT_EQ(windowsFormOfPath("x.xml"), "x.xml");
    EXPECT_TRUE(isWindowsFormPath("C:\\x"));
    EXPECT_TRUE(isWindowsFormPath("c:"));
    EXPECT_TRUE(isWindowsFormPath("..\\x"));
    EXPECT_FALSE(isWindowsFormPath("/tmp/x"));
}

struct PlainNameCase {
    const char* stored;
    const char* plain;
};

class PlainFileNameTest : public ::testing::TestWithParam<PlainNameCase> {};

TEST_P(PlainFileNameTest, NeverLeavesItsFolder) {
    EXPECT_EQ(plainFileName(GetParam().stored), QString(GetParam().plain)) << GetParam().stored;
}

// What counts is the last part: "x/.." ends in dots and "dir/" in nothing, so both give an empty
// name, while the dots inside "tex..bmp" stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainFileNameTest,
    ::testing::Values(PlainNameCase{"C:\\tex\\a.bmp", "a.bmp"},
                      PlainNameCase{"../../etc/passwd", "passwd"},
                      PlainNameCase{"..\\..\\x.bmp", "x.bmp"}, PlainNameCase{"..", ""},
                      PlainNameCase{"x/..", ""}, PlainNameCase{"...", ""},
                      PlainNameCase{"C:a.bmp", "a.bmp"}, PlainNameCase{" name.bmp ", "name.bmp"},
                      PlainNameCase{"tex..bmp", "tex..bmp"}, PlainNameCase{"dir/", ""}));

} // namespace vmk
