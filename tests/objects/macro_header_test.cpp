/*
 * Checks how the header lines of a macro file are parsed into an APIHeaderStruct, with no window
 * involved. A case writes its lines to a temporary folder with writeMacro, readHeader resets a
 * header and reads the file into it, and the expect helpers compare the fields. The reset matters
 * because reading changes just the fields whose keys it finds. Tests of that rule call
 * ReadAPIHeader directly on a header they have filled beforehand.
 */
#include "core/scenery_model.h"
#include "objects/macro_binding.h"
#include "objects/user_api.h"
#include "platform/text_codec.h"
#include "support/qstring_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace vmk {

namespace {

const QString kTowerFixture = QStringLiteral(VMK_FIXTURES_DIR "/macro/tower.api");

// Writes a macro file as Windows-1252 bytes with the given line end.
QString writeMacro(const QTemporaryDir& dir, const QStringList& lines,
                   const QString& eol = QStringLiteral("\r\n"), bool finalEol = true) {
    // The name is the same on each call, so a second call in the same folder replaces the first
    // file. Read one case before writing the next.
    const QString path = dir.filePath(QStringLiteral("case.api"));
    QFile file(path);
    // EXPECT and not ASSERT, because the fatal form needs a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The line end goes between the lines, and after the last one just when finalEol is set. The
    // file is closed as the function returns, so the caller can read it at once.
    file.write(encodeWindows1252(lines.join(eol) + (finalEol ? eol : QString())));
    return path;
}

void expectLine(const DesignLineStruct& line, int x1, int y1, int x2, int y2) {
    EXPECT_EQ(line.X1, x1);
    EXPECT_EQ(line.Y1, y1);
    EXPECT_EQ(line.X2, x2);
    EXPECT_EQ(line.Y2, y2);
}

// The values a macro has when its file says nothing: scale 1, range 3000 M, density 2 and no
// outline. Tests of the reset and of files without header lines share it.
void expectResetHeader(const APIHeaderStruct& h) {
    EXPECT_EQ(h.HasDesignShape, 0);
    EXPECT_TRUE(h.Description.isEmpty());
    EXPECT_EQ(h.DefaultScale, 1);
    // The arrays have eleven entries, although reading a file fills at most the first ten.
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(h.DefaultParams[i].isEmpty());
        EXPECT_TRUE(h.ParamDescr[i].isEmpty());
    }
    EXPECT_EQ(h.DefaultRange.Number, 3000);
    EXPECT_EQ(h.DefaultRange.unit, "M");
    EXPECT_EQ(h.DefaultDensity, 2);
    EXPECT_EQ(h.DesignLineCount, 0);
    // No textures means a list with one empty name, not an empty list.
    EXPECT_EQ(h.Textures, QStringList{QString()});
}

// The scale goes into the scenery model, which ReadAPIHeader consults when it turns an object size
// into an outline. At 1 the size is used as written.
APIHeaderStruct readHeader(const QString& path, double scale = 1) {
    SceneryModelClass scenery;
    scenery.ScaleCMper100m = scale;
    APIHeaderStruct header;
    InitAPIHeader(header);
    ReadAPIHeader(path, header, scenery);
    return header;
}

// What the fixture must give whatever its line ends are, so the original file and its line feed
// copy go through the same checks.
void expectTowerHeader(const APIHeaderStruct& h) {
    // Windows-1252 text: the accent survives, the description ends at the comma.
    EXPECT_EQ(h.Description, QString::fromUtf8("Tour de contrôle"));
    EXPECT_DOUBLE_EQ(h.DefaultScale, 1.5);
    const QStringList params{"12", "0.5", "3", "", "", "", "", "", "", ""};
    const QStringList descr{"Height", "Roof slope", "Colour", "", "", "", "", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.DefaultParams[i], params[i]) << i;
        EXPECT_EQ(h.ParamDescr[i], descr[i]) << i;
    }
    EXPECT_EQ(h.DefaultRange.Number, 5000);
    EXPECT_EQ(h.DefaultRange.unit, "FT");
    EXPECT_EQ(h.DefaultDensity, 3);
    EXPECT_EQ(h.Textures, (QStringList{"TOWER.BMP", "ROOF.BMP", ""}));
    // The flag is -1 when an outline was read from the header and 0 otherwise.
    EXPECT_EQ(h.HasDesignShape, -1);
    // A fatal check leaves this helper but not the test that called it. Here it keeps the lines
    // below from indexing past the end.
    ASSERT_EQ(h.DesignLineCount, 4);
    // The count and the vector are separate fields, so the vector's own size has to be checked
    // before it is indexed.
    ASSERT_GE(h.DesignLines.size(), 4u);
    // The four lines form a closed square: each starts where the one before it ends, and the last
    // returns to (-10, -10).
    expectLine(h.DesignLines[0], -10, -10, -10, 10);
    expectLine(h.DesignLines[1], -10, 10, 10, 10);
    expectLine(h.DesignLines[2], 10, 10, 10, -10);
    expectLine(h.DesignLines[3], 10, -10, -10, -10);
}

} // namespace

// Sets fields to values other than the defaults first, so that a field the reset forgets shows up.
TEST(MacroHeaderTest, ResetGivesTheValuesOfAMacroWithoutHeader) {
    APIHeaderStruct header;
    header.Description = "x";
    header.DesignLines.resize(3);
    header.DesignLineCount = 3;
    header.HasDesignShape = -1;
    header.Textures = {"A.BMP"};
    header.DefaultParams[4] = "7";
    InitAPIHeader(header);
    expectResetHeader(header);
}

TEST(MacroHeaderTest, WrittenHeaderBlockReadsEveryKey) {
    expectTowerHeader(readHeader(kTowerFixture));
}

TEST(MacroHeaderTest, LineFeedOnlyFileReadsTheSame) {
    QFile fixture(kTowerFixture);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    // Without this check a fixture with bare line feeds would make the replacement below do
    // nothing, and the test would repeat the previous one.
    ASSERT_TRUE(bytes.contains("\r\n"));
    bytes.replace("\r\n", "\n");
    QTemporaryDir dir;
    QFile copy(dir.filePath("lf.api"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    // Writes out the buffered bytes before readHeader opens the same file by its name.
    copy.close();
    expectTowerHeader(readHeader(copy.fileName()));
}

// There is no reset here on purpose: a file that cannot be opened must not touch the fields, not
// even to set them to defaults.
TEST(MacroHeaderTest, MissingFileLeavesTheHeaderAsItWas) {
    SceneryModelClass scenery;
    APIHeaderStruct header;
    header.Description = "kept";
    header.DefaultScale = 4;
    ReadAPIHeader(QStringLiteral("/nonexistent/folder/none.api"), header, scenery);
    EXPECT_EQ(header.Description, "kept");
    EXPECT_EQ(header.DefaultScale, 4);
}

TEST(MacroHeaderTest, FileWithoutHeaderLinesKeepsTheResetValues) {
    QTemporaryDir dir;
    expectResetHeader(readHeader(writeMacro(dir, {"Area( 5 %1 %2 %3 )", "EndA"})));
}

// Each line fails in its own way: no key, no value, no leading semicolon, a control character in
// front of it, too few numbers, or an unknown key. All fields must keep their reset values, and no
// line may stop the reading with an error.
TEST(MacroHeaderTest, BrokenLinesArePassedOver) {
    QTemporaryDir dir;
    const QString path = writeMacro(dir, {
                                             ";",
                                             ";DEFAULTSCALE",
                                             ";DEFAULTSCALE ",
                                             "DEFAULTSCALE 3",
                                             ";;;",
                                             ";,,,",
                                             "; ,",
                                             QString::fromLatin1("\x01;MACRODESC control"),
                                             ";DESIGNSHAPE x",
                                             ";DESIGNSHAPELINES 1, 2, 3",
                                             ";TEXTURES ",
                                             ";APISIZE 20",
                                             ";DEFAULTDENSITY ,",
                                             ";UNKNOWNKEY 1, 2",
                                         });
    const APIHeaderStruct h = readHeader(path);
    EXPECT_EQ(h.DefaultScale, 1);
    EXPECT_TRUE(h.Description.isEmpty());
    EXPECT_EQ(h.DefaultDensity, 2);
    EXPECT_EQ(h.Textures, QStringList{QString()});
    // An outline line without one whole point or line gives an empty outline.
    EXPECT_EQ(h.DesignLineCount, 0);
    // Three numbers are one short of a line and a single size is no rectangle, so nothing sets the
    // flag either.
    EXPECT_EQ(h.HasDesignShape, 0);
}

// The file ends right after the text with no line end, and the search for header lines goes on
// past the body to that point.
TEST(MacroHeaderTest, HeaderOnTheVeryLastLineCounts) {
    QTemporaryDir dir;
    const QString path =
        writeMacro(dir, {"Area( 5 %1 %2 %3 )", "EndA", ";MACRODESC Last line"}, "\r\n", false);
    EXPECT_EQ(readHeader(path).Description, "Last line");
}

TEST(MacroHeaderTest, MissingKeysLeaveTheirFields) {
    QTemporaryDir dir;
    SceneryModelClass scenery;
    APIHeaderStruct header;
    InitAPIHeader(header);
    // All eleven entries are filled, so a parameter that the file does not mention can be told
    // from one that was cleared.
    header.DefaultParams = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    header.ParamDescr[5] = "fifth";
    header.DefaultRange = {250, "NM"};
    // Fewer parameters than ten: the others stay; more than ten: only 0..9 are taken.
    ReadAPIHeader(writeMacro(dir, {";DEFAULTPARAMS x, y", ";PARAMDESCR 0,1,2,3,4,5,6,7,8,9,10,11",
                                   ";DEFAULTRANGE 300"}),
                  header, scenery);
    EXPECT_EQ(header.DefaultParams[0], "x");
    EXPECT_EQ(header.DefaultParams[1], "y");
    EXPECT_EQ(header.DefaultParams[2], "c");
    // Entry 10 is out of reach of the file: it keeps its k here, and in the descriptions below it
    // stays empty although twelve values were given.
    EXPECT_EQ(header.DefaultParams[10], "k");
    EXPECT_EQ(header.ParamDescr[5], "5");
    EXPECT_EQ(header.ParamDescr[9], "9");
    EXPECT_TRUE(header.ParamDescr[10].isEmpty());
    EXPECT_EQ(header.DefaultRange.Number, 300);
    // The line has a number but no unit, so the number changes and the earlier unit stays.
    EXPECT_EQ(header.DefaultRange.unit, "NM");
}

// One header line (or a few) and what it gives.
struct HeaderCase {
    const char* name;
    QStringList lines;
    // Goes to the scenery model through readHeader; it matters for the object size cases.
    double scale;
    // Gets the header after the reset and the read, so fields that the lines do not mention hold
    // their defaults.
    std::function<void(const APIHeaderStruct&)> check;
};

TEST(MacroHeaderTest, KeyRules) {
    // Each entry is independent of the others, since the loop below writes a new file and reads it
    // into a new header.
    const std::vector<HeaderCase> cases = {
        {"description ends at the first comma",
         {";MACRODESC Terminal, large"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.Description, "Terminal"); }},
        {"keys in any case, lines indented",
         {"   ;macrodesc Hangar"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.Description, "Hangar"); }},
        {"a later line of a key wins",
         {";MACRODESC First", ";MACRODESC Second"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.Description, "Second"); }},
        {"scale below 0.01 gives 1",
         {";DEFAULTSCALE 0.005"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.DefaultScale, 1); }},
        {"unreadable scale gives 1",
         {";DEFAULTSCALE large"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.DefaultScale, 1); }},
        {"a comma ends the scale's value",
         {";DEFAULTSCALE 2,5"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.DefaultScale, 2); }},
        {"range below 1 gives 1",
         {";DEFAULTRANGE 0.4"},
         1,
         [](const APIHeaderStruct& h) {
             // 0.4 is raised to the lower limit of 1. As no unit follows, the M of the reset
             // stays.
             EXPECT_EQ(h.DefaultRange.Number, 1);
             EXPECT_EQ(h.DefaultRange.unit, "M");
         }},
        {"range rounds halves to even, unit after the comma",
         {";DEFAULTRANGE 2.5,KM"},
         1,
         [](const APIHeaderStruct& h) {
             // 2.5 lies halfway between 2 and 3 and goes to the even 2.
             EXPECT_EQ(h.DefaultRange.Number, 2);
             EXPECT_EQ(h.DefaultRange.unit, "KM");
         }},
        {"a unit after a blank is not read",
         {";DEFAULTRANGE 3000 FT"},
         1,
         [](const APIHeaderStruct& h) {
             // A comma separates number and unit. With a blank the 3000 is still read, but FT is
             // ignored and the unit of the reset stays.
             EXPECT_EQ(h.DefaultRange.Number, 3000);
             EXPECT_EQ(h.DefaultRange.unit, "M");
         }},
        {"a unit word keeps no blanks",
         {";DEFAULTRANGE 12, NM "},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.DefaultRange.unit, "NM"); }},
        {"density word in any case",
         {";DEFAULTDENSITY dense"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.DefaultDensity, 3); }},
        {"density of two words",
         {";DEFAULTDENSITY Very Sparse"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.DefaultDensity, 0); }},
        {"unknown density word keeps the density",
         {";DEFAULTDENSITY crowded"},
         1,
         [](const APIHeaderStruct& h) { EXPECT_EQ(h.DefaultDensity, 2); }},
        {"design shape is a closed polygon",
         {";DESIGNSHAPE 0,0,10,0,10,10"},
         1,
         [](const APIHeaderStruct& h) {
             EXPECT_EQ(h.HasDesignShape, -1);
             // Three points give three lines, the last one leading from (10, 10) back to the first
             // point.
             ASSERT_EQ(h.DesignLineCount, 3);
             expectLine(h.DesignLines[0], 0, 0, 10, 0);
             expectLine(h.DesignLines[1], 10, 0, 10, 10);
             expectLine(h.DesignLines[2], 10, 10, 0, 0);
         }},
        {"design shape: an x without its y ends the points",
         {";DESIGNSHAPE 0,0,10,0,10"},
         1,
         [](const APIHeaderStruct& h) {
             // The fifth number has no partner and is dropped. The two points left give a line out
             // and a line back.
             ASSERT_EQ(h.DesignLineCount, 2);
             expectLine(h.DesignLines[1], 10, 0, 0, 0);
         }},
        {"design numbers: point decimal, blanks ignored, halves to even",
         {";DESIGNSHAPELINES 2.5, -3.5, 1 0, 4"},
         1,
         [](const APIHeaderStruct& h) {
             ASSERT_EQ(h.DesignLineCount, 1);
             // The comma separates values, so a fraction needs a point. 2.5 goes to 2 and -3.5 to
             // -4, both to the even neighbour, and 1 0 is read as 10.
             expectLine(h.DesignLines[0], 2, -4, 10, 4);
         }},
        {"design lines: an incomplete group is dropped",
         {";DESIGNSHAPELINES 1,2,3,4,5,6,7"},
         1,
         [](const APIHeaderStruct& h) {
             // A line takes four numbers, so of the seven given the last three are left over.
             ASSERT_EQ(h.DesignLineCount, 1);
             expectLine(h.DesignLines[0], 1, 2, 3, 4);
         }},
        {"object size gives a rectangle and leaves the shape flag",
         {";APISIZE 20,10"},
         1,
         [](const APIHeaderStruct& h) {
             // An object size fills the outline but does not count as a design shape, so the flag
             // keeps its reset value.
             EXPECT_EQ(h.HasDesignShape, 0);
             ASSERT_EQ(h.DesignLineCount, 4);
             // The rectangle is centred on the origin: a size of 20 by 10 reaches 10 to each side
             // in x and 5 in y.
             expectLine(h.DesignLines[0], -10, -5, -10, 5);
             expectLine(h.DesignLines[1], -10, 5, 10, 5);
             expectLine(h.DesignLines[2], 10, 5, 10, -5);
             expectLine(h.DesignLines[3], 10, -5, -10, -5);
         }},
        {"object size is scaled as the document",
         {";API_SIZE 20,10"},
         2.5,
         [](const APIHeaderStruct& h) {
             ASSERT_EQ(h.DesignLineCount, 4);
             // Half the size times the scale: 20 * 2.5 / 2 is 25, and 10 * 2.5 / 2 is 12.5.
             expectLine(h.DesignLines[0], -25, -12, -25, 12); // 12.5 rounds to even
         }},
        {"an object size below the header wins over its lines",
         {";DESIGNSHAPELINES 1,1,2,2, 3,3,4,4, 5,5,6,6, 7,7,8,8, 9,9,0,0", ";APISIZE 4,2"},
         1,
         [](const APIHeaderStruct& h) {
             // The flag set by the first line stays, while the five lines it gave are replaced by
             // the four of the rectangle and not added to them.
             EXPECT_EQ(h.HasDesignShape, -1);
             ASSERT_EQ(h.DesignLineCount, 4);
             expectLine(h.DesignLines[0], -2, -1, -2, 1);
         }},
        {"texture names are reduced to plain names up to the first empty one",
         {";TEXTURES ..\\tex\\a.bmp, C:\\X\\b.bmp, .., c.bmp, , d.bmp"},
         1,
         [](const APIHeaderStruct& h) {
             // Folders are cut off and the names put in capitals. The two dots leave no name and
             // are skipped, but the blank entry ends the list, so d.bmp is not read.
             EXPECT_EQ(h.Textures, (QStringList{"A.BMP", "B.BMP", "C.BMP", ""}));
         }},
    };
    QTemporaryDir dir;
    for (const HeaderCase& c : cases) {
        // The checks sit in lambdas far from this loop; the trace adds the case's name to a
        // failure message.
        SCOPED_TRACE(c.name);
        c.check(readHeader(writeMacro(dir, c.lines), c.scale));
    }
}

TEST(MacroHeaderTest, OverlongOutlineStopsAtTheLargestCount) {
    QTemporaryDir dir;
    QStringList numbers;
    // Makes 40000 points, more than the outline can hold. The two remainders differ, so a point
    // taken from the wrong place would show.
    for (int i = 0; i < 40000; ++i)
        numbers << QString::number(i % 50) << QString::number(i % 7);
    const APIHeaderStruct h = readHeader(writeMacro(dir, {";DESIGNSHAPE " + numbers.join(',')}));
    // The largest signed 16-bit number. Points after that many are dropped, and the vector must
    // not grow past the count.
    EXPECT_EQ(h.DesignLineCount, 32767);
    EXPECT_EQ(h.DesignLines.size(), 32767u);
    // The outline still closes on its first point.
    expectLine(h.DesignLines.back(), 32766 % 50, 32766 % 7, 0, 0);
}

} // namespace vmk
