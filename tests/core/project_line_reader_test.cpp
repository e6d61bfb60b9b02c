/*
 * Checks how project and macro files are cut into lines and tokens. TextLineFile delivers the
 * lines, from a list in memory or from a file on disk, and the line readers take lines from it
 * until they have tokens to return or the file ends. LectureLigneKrv numbers its tokens from 1 in
 * a padded list and also drives the progress globals, which the tests must set before a read and
 * whose callback they must clear afterwards. ReadMacroLine and ReadTokenLine number from 0 and
 * report the end through a flag. The last test writes tokens back with krvLineOfTokens and reads
 * them again.
 */
#include "core/project_line_reader.h"
#include "platform/text_codec.h"
#include "support/file_helpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace vmk {

namespace {
QStringList linesOf(const std::vector<const char*>& lines) {
    QStringList out;
    for (const char* line : lines)
        out.append(QString::fromUtf8(line));
    return out;
}
} // namespace

struct KrvCase {
    const char* what;
    std::vector<const char*> lines;
    std::vector<const char*> tokens; // tokens 1..n
    // Lines taken from the file, skipped ones included, not lines that gave tokens.
    int32_t linesRead;
};

class LectureLigneKrvTest : public ::testing::TestWithParam<KrvCase> {};

TEST_P(LectureLigneKrvTest, SplitsLikeTheProjectReader) {
    const KrvCase& c = GetParam();
    TextLineFile file(linesOf(c.lines));
    QStringList tokens;
    int32_t lineCount = 0;
    // The call must write the count even when it finds nothing: the rows without tokens expect 0,
    // which this start value would not match.
    int count = -1;
    LectureLigneKrv(tokens, lineCount, count, file);
    EXPECT_EQ(count, static_cast<int>(c.tokens.size())) << c.what;
    EXPECT_EQ(lineCount, c.linesRead) << c.what;
    // The list has slots 0 to 10 at least and grows when a line needs more. This stops the test
    // early because the checks below index into the list.
    ASSERT_GE(tokens.size(), qMax<qsizetype>(11, count + 1)) << c.what;
    EXPECT_EQ(tokens[0], "") << c.what;
    // Runs to the end of the list instead of to count, because the slots after the last token must
    // be empty. For "runway 7" these are slots 3 to 10.
    for (int i = 1; i < tokens.size(); ++i) {
        const QString expected =
            i <= count ? QString::fromUtf8(c.tokens[static_cast<size_t>(i - 1)]) : QString();
        EXPECT_EQ(tokens[i], expected) << c.what << " token " << i;
    }
}

// A quote protects a semicolon from starting a comment, but a blank inside quotes still separates
// tokens, and the quotes themselves disappear, so "" alone gives no token. The -POINTS row has 14
// tokens and so needs 15 slots. In the row of skipped lines, four lines without tokens and GENERAL
// itself make 5 lines read.
INSTANTIATE_TEST_SUITE_P(
    Lines, LectureLigneKrvTest,
    ::testing::Values(
        KrvCase{
            "comment after a blank", {"-COMMENT = first ; second"}, {"-COMMENT", "=", "first"}, 1},
        KrvCase{"comment right after a word",
                {"-COMMENT = first; second"},
                {"-COMMENT", "=", "first"},
                1},
        KrvCase{"quotes keep a semicolon, the blank still splits",
                {"-NAME = \"A; B\""},
                {"-NAME", "=", "A;", "B"},
                1},
        KrvCase{"a tab is an ordinary character", {"-ACTIVE\t= True"}, {"-ACTIVE\t=", "True"}, 1},
        KrvCase{"only the key is upper-cased",
                {"-key = Mixed Case"},
                {"-KEY", "=", "Mixed", "Case"},
                1},
        KrvCase{"header with a number", {"runway 7"}, {"RUNWAY", "7"}, 1},
        KrvCase{"runs of blanks give no empty tokens",
                {"   -LENGTH   =    1000   M  "},
                {"-LENGTH", "=", "1000", "M"},
                1},
        KrvCase{"blank and comment lines are skipped and counted",
                {"", " ", "; a comment", "   ;", "GENERAL"},
                {"GENERAL"},
                5},
        KrvCase{"the first line of a file is a comment",
                {"; map.vmk   01/02/2024", "GENERAL"},
                {"GENERAL"},
                2},
        KrvCase{"quotes vanish inside a word", {"-X = a\"b\"c \"\" d"}, {"-X", "=", "abc", "d"}, 1},
        KrvCase{"an unclosed quote protects to the end",
                {"-X = \"a;b ;c"},
                {"-X", "=", "a;b", ";c"},
                1},
        KrvCase{"a semicolon after a closed quote ends the line",
                {"-X = \"a;b\";c"},
                {"-X", "=", "a;b"},
                1},
        KrvCase{"more than ten tokens grow the list",
                {"-POINTS = 1 2 3 4 5 6 7 8 9 10 11 12"},
                {"-POINTS", "=", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
                1},
        KrvCase{"accented values keep their case", {"-city = Québec"}, {"-CITY", "=", "Québec"}, 1},
        KrvCase{"end of the file after blank lines", {"", "  ", ";"}, {}, 3},
        KrvCase{"an empty file", {}, {}, 0}));

TEST(LectureLigneKrvTest, ReadsOneTokenLinePerCallAndCountsEveryLine) {
    TextLineFile file(linesOf({"GENERAL", "-NAME = A", "", "FIN"}));
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    QStringList firstTokens;
    // Blank and comment lines are passed over inside the call, so a count of 0 can serve as the
    // sign for the end of the file.
    while (true) {
        LectureLigneKrv(tokens, lineCount, count, file);
        if (count == 0)
            break;
        firstTokens.append(tokens[1]);
    }
    EXPECT_EQ(firstTokens, QStringList({"GENERAL", "-NAME", "FIN"}));
    EXPECT_EQ(lineCount, 4);
    // The list does not grow from call to call; short lines leave it at its smallest size.
    EXPECT_EQ(tokens.size(), 11);
}

TEST(LectureLigneKrvTest, ProgressCountsBytesAndShowsOnlyChanges) {
    // Four lines of 8 characters: 10 bytes each with CR LF, 40 in all.
    TextLineFile file(linesOf({"-A = 123", "-B = 456", "-C = 789", "-D = 000"}));
    // The percentage is worked out from these globals, and opening a file in this test does not
    // set them, so they are put in place by hand. After each line the bytes read grow by 10 of 40,
    // which gives steps of 25.
    gLoadFileLength = file.Length();
    gLoadBytesRead = 0;
    gLoadPercent = 0;
    gLoadPercentShown = 0;
    QList<int32_t> shown;
    gLoadProgressDisplay = [&](int32_t percent) { shown.append(percent); };
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    for (int i = 0; i < 4; ++i)
        LectureLigneKrv(tokens, lineCount, count, file);
    EXPECT_EQ(gLoadFileLength, 40);
    EXPECT_EQ(gLoadBytesRead, 40);
    EXPECT_EQ(shown, QList<int32_t>({25, 50, 75, 100}));
    EXPECT_EQ(gLoadPercentShown, 100);
    // The callback refers to the local list, so it has to go before the list does.
    gLoadProgressDisplay = nullptr;
}

// A file with LF line ends counts two bytes per line end although it holds
// one: the bar must still stay within 0..100.
TEST(LectureLigneKrvTest, LfOnlyFileKeepsThePercentageOnTheBar) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lf.vmk"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("GENERAL\n-NAME = x\nFIN\n");
    out.close();
    TextLineFile file;
    ASSERT_TRUE(file.Open(path));
    // The lines hold 8, 10 and 4 bytes with their LF, 22 in all. Counted with two bytes per line
    // end they come to 25, which would be 113 percent without a limit.
    EXPECT_EQ(file.Length(), 22);
    gLoadFileLength = file.Length();
    gLoadBytesRead = 0;
    gLoadPercentShown = 0;
    int32_t highest = 0;
    gLoadProgressDisplay = [&](int32_t percent) { highest = qMax(highest, percent); };
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    QStringList keys;
    // The call that finds the end returns no tokens, so the key is taken after a check of the
    // count.
    do {
        LectureLigneKrv(tokens, lineCount, count, file);
        if (count)
            keys.append(tokens[1]);
    } while (count);
    EXPECT_EQ(keys, QStringList({"GENERAL", "-NAME", "FIN"}));
    EXPECT_EQ(highest, 100);
    EXPECT_EQ(gLoadPercent, 100);
    gLoadProgressDisplay = nullptr;
}

TEST(TextLineFileTest, ReadsWindows1252AndReportsAMissingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.vmk"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The byte E9 is é in Windows-1252. The literal is split because b, e and c are hex digits and
    // would otherwise be read as part of the escape.
    out.write("-CITY = Qu\xe9"
              "bec\r\nFIN\r\n");
    out.close();
    TextLineFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.ReadLine(), QString::fromUtf8("-CITY = Québec"));
    EXPECT_EQ(file.ReadLine(), "FIN");
    // The CR LF at the end of the file closes the last line and does not open another, empty one.
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.ReadLine(), "");

    TextLineFile missing;
    QString error;
    EXPECT_FALSE(missing.Open(dir.filePath(QStringLiteral("none.vmk")), &error));
    EXPECT_FALSE(error.isEmpty());
    // A file that failed to open counts as being at its end, so a loop over its lines stops at
    // once.
    EXPECT_TRUE(missing.AtEnd());
}

// A file read a block at a time gives the lines of the whole file read at
// once, wherever a block ends: inside a CR LF, after a lone CR, inside a
// line longer than a block.
TEST(TextLineFileTest, ReadsInBlocksTheLinesOfTheWholeFile) {
    const std::vector<QByteArray> contents = {
        "",
        "\r\n",
        "one line",
        "GENERAL\r\n-NAME = A\r\n\r\nFIN\r\n",
        "lf\nonly\n\nlines",
        "lone\rcr\r\rthen\r\ncr lf\r",
        "\r\r\n\n\r\n\r",
        "-CITY = Qu\xe9"
        "bec \x80\x81\x9f\xff\r\nend",
        QByteArray(300, 'x') + "\r\n" + QByteArray(7, 'y') + "\r" + QByteArray(129, 'z'),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blocks.vmk"));
    for (const QByteArray& bytes : contents) {
        test::writeFile(path, bytes);
        // The reference result: the same bytes decoded and split in one go, without blocks.
        const QStringList whole = splitLines(decodeWindows1252(bytes));
        // A block of 1 puts a boundary inside each CR LF pair, while 1000 holds even the longest
        // content, 439 bytes, in one block.
        for (const qsizetype block : {1, 2, 3, 5, 8, 64, 1000}) {
            TextLineFile file;
            ASSERT_TRUE(file.Open(path, nullptr, block));
            EXPECT_EQ(file.Length(), bytes.size());
            QStringList lines;
            while (!file.AtEnd())
                lines.append(file.ReadLineView().toString());
            EXPECT_EQ(lines, whole) << bytes.toHex().constData() << " in blocks of " << block;
            EXPECT_EQ(file.ReadLine(), QString());
            EXPECT_TRUE(file.ReadError().isEmpty());
        }
    }
}

struct MacroCase {
    const char* what;
    bool macroReader; // ReadMacroLine, else ReadTokenLine
    std::vector<const char*> lines;
    std::vector<const char*> tokens;
    int32_t linesRead;
    // -1 when the call took the last line of the file, 0 when lines remain.
    int16_t endOfFile;
};

class MacroLineTest : public ::testing::TestWithParam<MacroCase> {};

TEST_P(MacroLineTest, SplitsLikeTheMacroReaders) {
    const MacroCase& c = GetParam();
    TextLineFile file(linesOf(c.lines));
    // Old contents must be replaced, not added to. The start values of count and endOfFile below
    // are likewise ones that no row expects.
    QStringList tokens{QStringLiteral("stale")};
    int32_t lineCount = 0;
    int count = -1;
    int16_t endOfFile = 5;
    if (c.macroReader)
        ReadMacroLine(tokens, lineCount, count, endOfFile, file);
    else
        ReadTokenLine(tokens, lineCount, count, endOfFile, file);
    QStringList expected;
    for (const char* token : c.tokens)
        expected.append(QString::fromUtf8(token));
    // The whole list is compared, since these two readers leave no empty slot in front and add
    // none behind.
    EXPECT_EQ(tokens, expected) << c.what;
    EXPECT_EQ(count, expected.size()) << c.what;
    EXPECT_EQ(lineCount, c.linesRead) << c.what;
    EXPECT_EQ(endOfFile, c.endOfFile) << c.what;
}

// The flag comes together with the last line, not one call later: "EndA" is returned as a token
// with the flag at -1. ReadMacroLine passes over lines without tokens, while ReadTokenLine returns
// after one line even if it is empty, and treats a semicolon as part of a word.
INSTANTIATE_TEST_SUITE_P(
    Lines, MacroLineTest,
    ::testing::Values(
        MacroCase{"macro: tabs separate, all upper case",
                  true,
                  {"LoadBitmap(\t0 LWH 0 0 0 0 tex.bmp )", "next"},
                  {"LOADBITMAP(", "0", "LWH", "0", "0", "0", "0", "TEX.BMP", ")"},
                  1,
                  0},
        MacroCase{"macro: comment lines and blank lines are skipped",
                  true,
                  {"; header line", "", "\t", "Bitmap( wall.bmp ) ; trailing", "x"},
                  {"BITMAP(", "WALL.BMP", ")"},
                  4,
                  0},
        MacroCase{"macro: a semicolon inside a word ends the line",
                  true,
                  {"abc;def ghi", "x"},
                  {"ABC"},
                  1,
                  0},
        MacroCase{"macro: quotes are ordinary characters",
                  true,
                  {"\"a b\" c", "x"},
                  {"\"A", "B\"", "C"},
                  1,
                  0},
        MacroCase{"macro: the last line raises the flag", true, {"", "EndA"}, {"ENDA"}, 2, -1},
        MacroCase{"macro: blank lines to the end", true, {"", " ;x"}, {}, 2, -1},
        MacroCase{"macro: an empty file", true, {}, {}, 0, -1},
        MacroCase{"token: one line per call even when empty", false, {"", "abc"}, {}, 1, 0},
        MacroCase{"token: semicolons and quotes are ordinary",
                  false,
                  {"Bitmap( tex.bmp ;x \"q\"\tend"},
                  {"BITMAP(", "TEX.BMP", ";X", "\"Q\"", "END"},
                  1,
                  -1}));

TEST(MacroLineTest, WalksAFileToItsEnd) {
    TextLineFile file(linesOf({"a b", "", "; c", "d"}));
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    int16_t endOfFile = 0;
    QStringList firsts;
    // The last line brings its tokens and the end flag in the same call, so the count is looked at
    // inside the loop. The second call here passes over two lines and returns "d".
    while (endOfFile == 0) {
        ReadMacroLine(tokens, lineCount, count, endOfFile, file);
        if (count)
            firsts.append(tokens[0]);
    }
    EXPECT_EQ(firsts, QStringList({"A", "D"}));
    EXPECT_EQ(lineCount, 4);
}

// A value holding ";" is written between double quotes, so reading it back
// gives the same tokens.
TEST(KrvLineOfTokensTest, WrittenLineReadsBackAsTheSameTokens) {
    const std::vector<const char*> lines = {"-NAME = \"A; B\"",       "-COMMENT = Runway; closed",
                                            "-ACTIVE\t= True",        "-X = \";\" a;b\"c\" ;rest",
                                            "-key   =   lower  Case", "RUNWAY 3"};
    for (const char* text : lines) {
        TextLineFile first(linesOf({text}));
        QStringList tokens;
        int32_t lineCount = 0;
        int count = 0;
        LectureLigneKrv(tokens, lineCount, count, first);
        // Spacing, quoting and the case of the key may differ from the source line; the tokens may
        // not. The quotes go around the single token that needs them, so "A; B" is written as "A;"
        // B and still reads as two tokens.
        const QString written = krvLineOfTokens(tokens);
        TextLineFile again(QStringList{written});
        QStringList reread;
        LectureLigneKrv(reread, lineCount, count, again);
        EXPECT_EQ(reread, tokens) << text << " written as " << written.toStdString();
    }
    // The empty slot in front and the empty ones behind leave no blanks in the line.
    EXPECT_EQ(krvLineOfTokens({"", "-NAME", "=", "A;", "B", "", ""}), "-NAME = \"A;\" B");
    EXPECT_EQ(krvLineOfTokens({"", "-LENGTH", "=", "1000", "M"}), "-LENGTH = 1000 M");
}

} // namespace vmk
