// The coastline tool's ".dat" project file: 22 lines of Windows-1252 text.
#include "areas/coastliner_project_file.h"
#include "support/file_helpers.h"
#include "support/qstring_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// Gives line n the text "text n", then replaces four of them with harder cases: a letter outside
// ASCII, a blank line in the middle, quotes with inner spaces, and a blank last line.
QStringList sampleTexts() {
    QStringList texts;
    for (int i = 1; i <= kCoastlinerProjectLines; ++i)
        texts.append(QStringLiteral("text %1").arg(i));
    texts[0] = QStringLiteral("Lac Léman");
    texts[2] = QString();
    texts[18] = QStringLiteral("\"1026\"   ;white sand");
    // With the last text empty, a reader that dropped trailing blank lines would return 21 texts
    // and fail the comparison.
    texts[21] = QString();
    return texts;
}

} // namespace

TEST(CoastlinerProjectFile, WritesTwentyTwoLinesAndReadsThemBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lake.dat"));
    QString error;
    ASSERT_TRUE(writeCoastlinerProject(path, sampleTexts(), &error)) << error.toStdString();
    const QByteArray bytes = readFile(path);
    // The é must be the single byte E9; UTF-8 would write two bytes. The escape ends at the "m"
    // because that is no hex digit.
    EXPECT_TRUE(bytes.startsWith("Lac L\xE9man\r\ntext 2\r\n\r\ntext 4\r\n"));
    EXPECT_TRUE(bytes.endsWith("text 21\r\n\r\n"));
    // The last line is ended too, so there are as many line breaks as lines, not one fewer.
    EXPECT_EQ(bytes.count("\r\n"), kCoastlinerProjectLines);
    const auto texts = readCoastlinerProject(path, &error);
    ASSERT_TRUE(texts);
    // The blank texts were null strings when written; QString counts null and empty as equal, so
    // they pass whichever of the two is read back.
    EXPECT_EQ(*texts, sampleTexts());
}

TEST(CoastlinerProjectFile, ALineBreakInsideATextKeepsTheFileWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lake.dat"));
    QStringList texts = sampleTexts();
    // Lines are told apart by position alone, so a break written as it stands would push each
    // later text down by one. The whole "\r\n" becomes one space, and "text 4" stays at index 3.
    texts[2] = QStringLiteral("two\r\nlines");
    ASSERT_TRUE(writeCoastlinerProject(path, texts, nullptr));
    const auto read = readCoastlinerProject(path, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at(2), "two lines");
    EXPECT_EQ(read->at(3), "text 4");
}

TEST(CoastlinerProjectFile, ShortOrMissingFilesAreRefused) {
    QTemporaryDir folder;
    const QString shortFile = folder.filePath(QStringLiteral("short.dat"));
    // Two ended lines count as two: the empty rest after the last break is not a third, as the
    // message shows.
    writeFile(shortFile, "name\r\nauthor\r\n");
    QString error;
    EXPECT_FALSE(readCoastlinerProject(shortFile, &error));
    EXPECT_EQ(error, "The file holds 2 of the 22 lines of a Coastliner project.");
    // Cleared so that the check below proves the missing file sets a message of its own.
    error.clear();
    EXPECT_FALSE(readCoastlinerProject(folder.filePath(QStringLiteral("none.dat")), &error));
    EXPECT_FALSE(error.isEmpty());
    // A longer file gives its first 22 lines.
    const QString longFile = folder.filePath(QStringLiteral("long.dat"));
    writeFile(longFile, QByteArray("x\r\n").repeated(30));
    const auto texts = readCoastlinerProject(longFile, nullptr);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->size(), kCoastlinerProjectLines);
}

} // namespace vmk::test
