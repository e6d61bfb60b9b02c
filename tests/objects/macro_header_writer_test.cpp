/*
 * Checks that WriteAPIHeader puts a header block on top of a macro file and that ReadAPIHeader
 * gets the same values back. The fixture writes the old macro into a new temporary folder before
 * each of its tests, so they may rewrite it freely. Results are looked at in two ways: readBack
 * parses the file into a fresh record, and fileLines gives the raw lines for exact text and order.
 * Where a write must fail, the bytes and the folder listing are compared with those from before.
 * APIFileName is checked on its own, without a file.
 */
#include "core/globals.h"
#include "core/scenery_model.h"
#include "objects/macro_binding.h"
#include "objects/macro_header_writer.h"
#include "objects/user_api.h"
#include "platform/text_codec.h"
#include "support/comma_locale.h"
#include "support/file_helpers.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// A macro body below an older header of the old style: its keys scattered,
// a DESIGNSHAPE line, an APISIZE-free body.
const QStringList kOldMacro = {
    ";MACRODESC Old title",
    "; a comment of the author",
    "Header( 1 N47:00:00 N46:00:00 E8:00:00 E7:00:00 )",
    ";DESIGNSHAPE 0,0, 10,0, 10,10",
    "Points( 1",
    "  -10 0 -10",
    ")",
    ";TEXTURES OLD.BMP",
    "EndA",
};

// The values are picked to strain the text format: an accented letter needs the Windows-1252
// encoding, "x y" has a space inside a value, and the gap between parameters 1 and 9 shows whether
// empty ones keep their places.
APIHeaderStruct sampleHeader() {
    APIHeaderStruct h;
    InitAPIHeader(h);
    h.Description = QString::fromUtf8("Tour de contrôle");
    h.DefaultScale = 1.25;
    h.DefaultParams[0] = "12";
    h.DefaultParams[1] = "x y";
    h.DefaultParams[9] = "0.5";
    h.ParamDescr[0] = "Height";
    h.ParamDescr[1] = "Two words";
    h.DefaultRange = {5000, "FT"};
    h.DefaultDensity = kDensityDense;
    // The empty last entry has to survive the round trip as an entry of its own.
    h.Textures = {"TOWER.BMP", "ROOF.BMP", ""};
    h.DesignLines = {{-10, -10, -10, 10}, {-10, 10, 10, 10}};
    // The count is kept beside the list and has to match its size, here two lines of four numbers.
    h.DesignLineCount = 2;
    h.HasDesignShape = -1;
    return h;
}

// Reading into a new record means that nothing of the written header can slip into the comparison.
APIHeaderStruct readBack(const QString& path) {
    SceneryModelClass scenery;
    APIHeaderStruct header;
    InitAPIHeader(header);
    ReadAPIHeader(path, header, scenery);
    return header;
}

class MacroHeaderWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath("tower.api");
        // The bytes written here, with CRLF after each line including the last, are what the
        // backup must later equal.
        test::writeFile(path, encodeWindows1252(kOldMacro.join("\r\n") + "\r\n"));
    }
    QStringList fileLines() const {
        QStringList lines;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is
        // recorded and the test goes on.
        EXPECT_TRUE(readTextFileLines(path, lines));
        return lines;
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(MacroHeaderWriterTest, WrittenHeaderReadsBackWhole) {
    const APIHeaderStruct h = sampleHeader();
    QString error;
    ASSERT_TRUE(WriteAPIHeader(path, h, &error)) << error.toStdString();

    const APIHeaderStruct back = readBack(path);
    EXPECT_EQ(back.Description, h.Description);
    EXPECT_DOUBLE_EQ(back.DefaultScale, 1.25);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(back.DefaultParams[i], h.DefaultParams[i]) << i;
        EXPECT_EQ(back.ParamDescr[i], h.ParamDescr[i]) << i;
    }
    EXPECT_EQ(back.DefaultRange.Number, 5000);
    EXPECT_EQ(back.DefaultRange.unit, "FT");
    EXPECT_EQ(back.DefaultDensity, kDensityDense);
    EXPECT_EQ(back.Textures, (QStringList{"TOWER.BMP", "ROOF.BMP", ""}));
    ASSERT_EQ(back.DesignLineCount, 2);
    EXPECT_EQ(back.DesignLines[1].X2, 10);
    EXPECT_EQ(back.HasDesignShape, -1);

    // The block on top, the body kept, the old header lines gone.
    const QStringList lines = fileLines();
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], ";=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=");
    EXPECT_EQ(lines[1], ";   API Header Lines added by Vellumark " + gAppVersion.VersionText);
    // Ten values, each followed by a comma and a space: seven empty ones stand between "x y"
    // (index 1) and "0.5" (index 9).
    EXPECT_EQ(lines[5], ";DEFAULTPARAMS 12, x y, , , , , , , , 0.5, ");
    EXPECT_EQ(lines[7], ";DEFAULTRANGE 5000,FT");
    EXPECT_EQ(lines[8], ";DEFAULTDENSITY DENSE");
    // The two lines are run together as X1, Y1, X2, Y2, which makes eight numbers.
    EXPECT_EQ(lines[10], ";DESIGNSHAPELINES -10, -10, -10, 10, -10, 10, 10, 10, ");
    // The old title, DESIGNSHAPE and TEXTURES lines are dropped even from the middle of the body,
    // while the author's comment stays in its order.
    EXPECT_EQ(lines.mid(12), (QStringList{"; a comment of the author",
                                          "Header( 1 N47:00:00 N46:00:00 E8:00:00 E7:00:00 )",
                                          "Points( 1", "  -10 0 -10", ")", "EndA"}));
    // The old file is kept beside it.
    EXPECT_EQ(test::readFile(dir.filePath("BACKUP_tower.api")),
              encodeWindows1252(kOldMacro.join("\r\n") + "\r\n"));
}

TEST_F(MacroHeaderWriterTest, RewritingLeavesOneBlockAndTheSameSize) {
    APIHeaderStruct h = sampleHeader();
    ASSERT_TRUE(WriteAPIHeader(path, h));
    const QByteArray once = test::readFile(path);
    // From the second write on, the file already starts with a block. It must be replaced, or the
    // file would grow with each save.
    ASSERT_TRUE(WriteAPIHeader(path, h));
    ASSERT_TRUE(WriteAPIHeader(path, h));
    EXPECT_EQ(test::readFile(path), once);
    // An empty outline and texture list are written as empty lines of their keys.
    h.DesignLines.clear();
    h.DesignLineCount = 0;
    h.Textures = {QString()};
    ASSERT_TRUE(WriteAPIHeader(path, h));
    const QStringList lines = fileLines();
    // One block holds its ruler line three times, so six would mean that an earlier block was left
    // in place.
    EXPECT_EQ(lines.count(lines[0]), 3);
    EXPECT_EQ(lines.filter("API Header Lines added by").size(), 1);
    EXPECT_EQ(lines[9], ";TEXTURES ");
    EXPECT_EQ(lines[10], ";DESIGNSHAPELINES ");
}

TEST_F(MacroHeaderWriterTest, NumbersTakeAPointInACommaLocale) {
    // Declared outside the inner block so that the result is asserted after the comma locale guard
    // has ended.
    bool written = false;
    {
        const test::CommaLocale comma;
        ASSERT_COMMA_LOCALE(comma);
        APIHeaderStruct h = sampleHeader();
        h.DefaultScale = 2.5;
        h.DefaultParams[2] = "1,5"; // typed with the comma of the locale
        written = WriteAPIHeader(path, h);
    }

    ASSERT_TRUE(written);
    const QStringList lines = fileLines();
    EXPECT_EQ(lines[4], ";DEFAULTSCALE 2.50");
    // A comma separates the values in this line, so "1,5" kept as typed would read back as two
    // parameters. The empty parameter 3 checked below shows that it did not split.
    EXPECT_TRUE(lines[5].startsWith(";DEFAULTPARAMS 12, x y, 1.5, , "));
    const APIHeaderStruct back = readBack(path);
    EXPECT_DOUBLE_EQ(back.DefaultScale, 2.5);
    EXPECT_EQ(back.DefaultParams[2], "1.5");
    EXPECT_EQ(back.DefaultParams[3], "");
}

TEST_F(MacroHeaderWriterTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    const QByteArray old = test::readFile(path);
    struct Case {
        const char* why;
        std::function<bool()> block; // false: this machine cannot block it
    };
    const Case cases[] = {
        {"read-only folder",
         [&] {
             // Without write permission on the folder, no new file can be made in it, so neither a
             // backup nor a replacement is possible.
             QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
             // A user who may write anyway (the administrator) is not blocked.
             QFile probe(dir.filePath("probe"));
             if (probe.open(QIODevice::WriteOnly)) {
                 probe.remove();
                 return false;
             }
             return true;
         }},
        {"backup name taken by a folder",
         [&] { return QDir(dir.path()).mkdir("BACKUP_tower.api"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (!c.block()) {
            // The rights are given back on the skipped path too, since the next case has to make a
            // folder here.
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            continue;
        }
        QString error;
        EXPECT_FALSE(WriteAPIHeader(path, sampleHeader(), &error));
        EXPECT_FALSE(error.isEmpty());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(test::readFile(path), old);
        // Only files are listed, so the folder that blocks the backup name does not count, but a
        // leftover temporary file would.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tower.api"});
    }
    // A missing file is a failure too, and makes no file.
    QString error;
    EXPECT_FALSE(WriteAPIHeader(dir.filePath("gone.api"), sampleHeader(), &error));
    EXPECT_TRUE(error.contains("gone.api"));
    EXPECT_FALSE(QFile::exists(dir.filePath("gone.api")));
}

TEST(MacroFileNameTest, ReferenceBecomesItsUpperCasePath) {
    // The leading @ goes, the doubled backslash becomes one, and the whole path is put in upper
    // case.
    EXPECT_EQ(APIFileName("@c:\\\\Scenery\\tower.api"), "C:\\SCENERY\\TOWER.API");
}

} // namespace vmk
