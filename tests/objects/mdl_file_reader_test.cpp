/*
 * Builds model files byte by byte with MDLBytes, reads them back from memory or from disk, and
 * checks the header that results. The reader walks the leading records and then one chunk after
 * another, and a damaged file still gives a header: it keeps what was read before the damage and
 * says in its problem text where reading stopped. The last test covers the step before reading, in
 * which a source name becomes a path under the global MDL folder; it changes that folder and puts
 * it back at the end.
 */
#include "core/desktop.h"
#include "objects/mdl_file_reader.h"
#include "objects/mdl_model_file.h"
#include "support/file_helpers.h"
#include "support/mdl_fixtures.h"
#include "support/qstring_print.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace vmk {

namespace {

using test::MDLBytes;

TEST(MDLFileReader, ReadsTheChunksItKnowsAndPassesOverTheOthers) {
    const QByteArray name64(64, 'n');
    // The unknown chunk comes first, so a wrong skip would spoil each chunk after it. The two
    // texture lists must be joined in order, and the empty chunk at the end must not look like a
    // cut file.
    const MDLBytes file = MDLBytes(42)
                              .chunk("RIFF", QByteArray(20, '\x7f')) // unknown: skipped by size
                              .exte(0)
                              .isft("Modeller 2.1")
                              .bbox({-5, 0, -10, 5, 12, 10})
                              .text(3, {"WALL.BMP", "roof_tile1.bmp", name64})
                              .text(1, {"..\\..\\Windows\\evil.bmp"})
                              .chunk("ZZZZ", QByteArray());
    const MDLFileHeader h = readMDLBytes(file.bytes());
    EXPECT_TRUE(h.found);
    EXPECT_TRUE(h.problem.isEmpty()) << h.problem.toStdString();
    EXPECT_EQ(h.sizeRadius, 42);
    EXPECT_EQ(h.leadRecord3.size(), 32);
    EXPECT_EQ(h.compilerText(), "Modeller 2.1");
    // The raw field keeps its full 32 bytes, while compilerText gives just the 12 characters of
    // "Modeller 2.1".
    EXPECT_EQ(h.compiler.size(), 32);
    ASSERT_TRUE(h.hasBounds);
    // The floats can be compared exactly because small whole numbers have an exact float form.
    EXPECT_EQ(h.bounds, (std::array<float, 6>{-5, 0, -10, 5, 12, 10}));
    // Names end at their first NUL; a 64-character name is whole; a path is
    // cut down to its file name.
    EXPECT_EQ(h.textures,
              QStringList({"WALL.BMP", "roof_tile1.bmp", QString::fromLatin1(name64), "evil.bmp"}));
}

TEST(MDLFileReader, StopsAfterTheBoundingBoxWhenAskedTo) {
    // The texture list follows the box, so LATE.BMP would turn up if reading went on too far.
    const MDLBytes file = MDLBytes().bbox({1, 2, 3, 4, 5, 6}).text(1, {"LATE.BMP"});
    const MDLFileHeader h = readMDLBytes(file.bytes(), MDLReading::UpToBoundingBox);
    EXPECT_TRUE(h.hasBounds);
    EXPECT_TRUE(h.textures.isEmpty());
    EXPECT_TRUE(h.problem.isEmpty());
}

TEST(MDLFileReader, LeadRecordsAloneGiveTheRadius) {
    const MDLFileHeader h = readMDLBytes(MDLBytes(-7).bytes());
    // The radius is read as a signed number, and a negative one is passed on unchanged.
    EXPECT_EQ(h.sizeRadius, -7);
    EXPECT_FALSE(h.hasBounds);
    EXPECT_TRUE(h.compiler.isEmpty());
    EXPECT_TRUE(h.problem.isEmpty());
}

TEST(MDLFileReader, CutOrHostileFilesEndWithAProblem) {
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* problem;
        int texturesRead;
    };
    const QByteArray whole =
        MDLBytes().isft("c").bbox({0, 0, 0, 1, 1, 1}).text(2, {"A.BMP", "B.BMP"}).bytes();
    // Each case ends short of what the reader needs next. Three letters do not fill a chunk tag,
    // "abc" is less than the 32-byte compiler field, and 12 bytes hold three of the six floats of
    // a box. 0xFFFFFFF0 is 4294967280 when unsigned but -16 when signed, so the size must be kept
    // unsigned to be seen as too large.
    const Case cases[] = {
        {"short lead", MDLBytes().bytes().left(40), "inside its leading records", 0},
        {"half a header", MDLBytes().raw("TEX").bytes(), "inside a chunk header", 0},
        {"cut compiler", MDLBytes().chunk("ISFT", "abc").bytes(), "inside the compiler text", 0},
        {"cut box", MDLBytes().chunk("BBOX", QByteArray(12, '\0')).bytes(),
         "inside the bounding box", 0},
        {"cut texture list", whole.left(whole.size() - 50), "inside texture 2 of 2", 1},
        {"count past the end", MDLBytes().text(32767, {"ONLY.BMP"}).bytes(),
         "inside texture 2 of 32767", 1},
        {"huge unknown chunk", MDLBytes().chunk("JUNK", "xy", 0xFFFFFFF0u).bytes(),
         "\"JUNK\" at offset 56 claims 4294967280 bytes", 0},
    };
    for (const Case& c : cases) {
        const MDLFileHeader h = readMDLBytes(c.bytes);
        EXPECT_TRUE(h.problem.contains(QString::fromLatin1(c.problem)))
            << c.what << ": " << h.problem.toStdString();
        // Names read in full before the break are kept, so the two cases that break at the second
        // texture still give one.
        EXPECT_EQ(h.textures.size(), c.texturesRead) << c.what;
    }
}

TEST(MDLFileReader, ANegativeTextureCountReadsNone) {
    const MDLFileHeader h = readMDLBytes(MDLBytes().text(-3, {}).isft("after").bytes());
    EXPECT_TRUE(h.textures.isEmpty());
    // Finding this chunk shows that the reader passed over the odd list and went on at the right
    // place.
    EXPECT_EQ(h.compilerText(), "after");
    EXPECT_TRUE(h.problem.isEmpty());
}

TEST(MDLFileReader, FilesOnDisk) {
    QTemporaryDir dir;
    EXPECT_FALSE(readMDLFile(dir.filePath("missing.mdl")).found);
    test::writeFile(dir.filePath("m.mdl"), MDLBytes(9).isft("disk").bytes());
    const MDLFileHeader h = readMDLFile(dir.filePath("m.mdl"));
    EXPECT_TRUE(h.found);
    EXPECT_EQ(h.sizeRadius, 9);
    EXPECT_EQ(h.compilerText(), "disk");
}

// A source name is read under the MDL folder, a folder part included; only a
// whole path stands on its own.
TEST(MDLFileReader, SourceNamesResolveUnderTheMDLFolder) {
    QTemporaryDir dir;
    const QString saved = gDesktop.MDLDirectory;
    gDesktop.MDLDirectory = dir.filePath("mdl");
    // The fourth value of each box is its maxX. It differs between the three files, 4, 7 and 10,
    // so it tells which file was really opened.
    test::writeFile(dir.filePath("mdl/top.mdl"), MDLBytes(1).bbox({1, 2, 3, 4, 5, 6}).bytes());
    test::writeFile(dir.filePath("mdl/sub/model.mdl"),
                    MDLBytes(1).bbox({-1, -2, -3, 7, 8, 9}).bytes());
    test::writeFile(dir.filePath("elsewhere/whole.mdl"),
                    MDLBytes(1).bbox({0, 0, 0, 10, 10, 10}).bytes());
    // Both kinds of slash lead to the same file, and a name in another case gives the path as
    // spelled on disk. The whole path lies outside the MDL folder and must come back unchanged.
    const struct {
        QString source;
        QString path;
        float maxX;
    } cases[] = {
        {"top.mdl", dir.filePath("mdl/top.mdl"), 4},
        {"sub\\model.mdl", dir.filePath("mdl/sub/model.mdl"), 7},
        {"sub/model.mdl", dir.filePath("mdl/sub/model.mdl"), 7},
        {"SUB\\Model.MDL", dir.filePath("mdl/sub/model.mdl"), 7},
        {dir.filePath("elsewhere/whole.mdl"), dir.filePath("elsewhere/whole.mdl"), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        EXPECT_EQ(mdlModelPath(c.source), c.path);
        const std::optional<MDLBounds> box = readModelBounds(c.source);
        // Reading through an empty optional is undefined, so the test has to stop here if no box
        // was found.
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->maxX, c.maxX);
    }
    gDesktop.MDLDirectory = saved;
}

} // namespace

} // namespace vmk
