/*
 * Checks the table of library objects: the order of its rows, their types and places, the lookup
 * by GUID, and the filling of gaps from a GUID file. The tests read the global gLibraryObjects,
 * which InitializeLibraryObjects builds, and count rows from 1. The expected counts, rows and
 * names are written out, so a change to the table has to be made here as well.
 */
#include "support/qstring_print.h"
#include "support/test_prompts.h"
#include "tables/library_objects.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

namespace {

class LibraryObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { InitializeLibraryObjects(); }
    // The GUID file test changes the global table, so it is rebuilt afterwards too; otherwise
    // tests of other fixtures could meet the added GUIDs.
    void TearDown() override { InitializeLibraryObjects(); }

    QTemporaryDir dir;
};

TEST_F(LibraryObjectsTest, RowsAreUniqueAndInTheirOrder) {
    ASSERT_EQ(gLibraryObjectCount, 251);
    // The list is one longer than the count because row 0 is not an object; the last object is at
    // 251.
    ASSERT_EQ(gLibraryObjects.size(), 252);
    EXPECT_EQ(gLibraryObjects.at(1).Name, "ag_barn");
    EXPECT_EQ(gLibraryObjects.at(248).Name, "small_tower2");
    // The last three rows stand outside the sorted run: "locan" follows "small_tower2".
    EXPECT_EQ(gLibraryObjects.at(249).Name, "locan");
    EXPECT_EQ(gLibraryObjects.at(251).Name, "ndbhigh");

    QSet<QString> names;
    QSet<QString> guids;
    for (int row = 1; row <= gLibraryObjectCount; ++row) {
        const LibraryObjectEntry& entry = gLibraryObjects.at(row);
        // Names that differ only in case count as duplicates, since the GUID file finds its row
        // whatever the case.
        EXPECT_FALSE(names.contains(entry.Name.toLower())) << row;
        names << entry.Name.toLower();
        // Most rows have no GUID, and those would all collide as duplicates.
        if (!entry.GUID.isEmpty()) {
            EXPECT_FALSE(guids.contains(entry.GUID)) << row;
            guids << entry.GUID;
        }
        // Rows 1 to 248 ascend by the lower-cased name, character code by
        // character code ("_" before letters).
        if (row > 1 && row <= 248) {
            // Lower-casing matters here: compared as they stand, "SCO_blimp" would come before
            // "ag_barn", as capitals have the smaller codes.
            EXPECT_LT(gLibraryObjects.at(row - 1).Name.toLower().toLatin1(),
                      entry.Name.toLower().toLatin1())
                << row;
        }
    }
}

TEST_F(LibraryObjectsTest, TypesAndLocationsFollowTheRows) {
    struct Case {
        int row;
        const char* name;
        const char* type;
    };
    // Types are compared with their case, so "industry" in row 19 and "Industry" in row 13 are
    // both meant as written. Row 126 stands for the rows without a type, counted below.
    const Case cases[] = {{1, "ag_barn", "Farm"},
                          {19, "ag_factory", "industry"},
                          {13, "ag_chemtank", "Industry"},
                          {78, "boeingfield_air_tower", "Control Tower"},
                          {126, "gen_Daredevil", ""},
                          {189, "SCO_blimp", "Aircraft"},
                          {229, "SCO_genbldg_tantall", "Airport"},
                          {250, "ndb", "Navaid"}};
    for (const Case& c : cases) {
        EXPECT_EQ(gLibraryObjects.at(c.row).Name, c.name) << c.row;
        EXPECT_EQ(gLibraryObjects.at(c.row).TypeOfObject, c.type) << c.row;
    }
    int untyped = 0;
    QStringList located;
    for (int row = 1; row <= gLibraryObjectCount; ++row) {
        untyped += gLibraryObjects.at(row).TypeOfObject.isEmpty() ? 1 : 0;
        if (!gLibraryObjects.at(row).Location.isEmpty())
            located << gLibraryObjects.at(row).Location;
    }
    EXPECT_EQ(untyped, 11);
    // Exactly two rows have a location, and the list is gathered in row order, so Seattle's row
    // must come before Boston's.
    EXPECT_EQ(located, QStringList({"Seattle", "Boston"}));
}

TEST_F(LibraryObjectsTest, GuidsHaveTheirShapeOrAreUnknown) {
    // Stored GUIDs are 32 small hexadecimal digits without dashes or braces; the anchors make the
    // whole text count.
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{32}$"));
    int known = 0;
    for (int row = 1; row <= gLibraryObjectCount; ++row) {
        const QString& guid = gLibraryObjects.at(row).GUID;
        if (guid.isEmpty())
            continue;
        ++known;
        EXPECT_TRUE(shape.match(guid).hasMatch()) << row;
    }
    // Only the identifiers the program carries, without a GUID file.
    EXPECT_EQ(known, 6);
    // A row with a GUID at each end of the table, then one without, which the file test below
    // relies on being empty.
    EXPECT_EQ(gLibraryObjects.at(1).GUID, "6dc7e21e4f0c4d7395488dac102499a1");
    EXPECT_EQ(gLibraryObjects.at(251).GUID, "4808a0b04d43fc5620867d91fc8c6eb3");
    EXPECT_TRUE(gLibraryObjects.at(2).GUID.isEmpty());
}

TEST_F(LibraryObjectsTest, LookupByGuidIsExact) {
    EXPECT_EQ(libraryObjectName("2fb72c664727290c20da70b983ee4c98"), "ndb");
    // The lookup does not convert its argument: capitals, braces and dashes each make it miss. The
    // null text must find nothing either, although most rows have an empty GUID.
    for (const QString& other : {QStringLiteral("2FB72C664727290C20DA70B983EE4C98"),
                                 QStringLiteral("{2fb72c664727290c20da70b983ee4c98}"),
                                 QStringLiteral("2fb72c66-4727-290c-20da-70b983ee4c98"), QString()})
        EXPECT_TRUE(libraryObjectName(other).isEmpty()) << other.toStdString();
}

TEST_F(LibraryObjectsTest, TheGuidFileFillsOnlyUnknownRows) {
    const QString path = dir.filePath("LibraryObjectGUIDs.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Of the six lines below the heading only those for ag_barn_2 and ag_barn_4 count, hence the 2
    // expected. A row that has its GUID, a malformed GUID, an unknown name and a blank line are
    // passed over.
    file.write("Name,GUID\r\n"
               "AG_BARN_2,{0123ABCD-0123-4567-89AB-0123456789AB}\r\n" // any case and form
               "ag_barn,ffffffffffffffffffffffffffffffff\r\n"         // known: kept
               "ag_barn_3,not-a-guid\r\n"
               "no_such_object,00000000000000000000000000000001\r\n"
               "\r\n"
               "ag_barn_4 , 00112233445566778899aabbccddeeff\n");
    // Closing writes out the buffered text before the reader opens the file by its path.
    file.close();
    EXPECT_EQ(readLibraryObjectGuids(path), 2);
    // Braces and dashes are dropped and capitals made small, which gives the form the exact lookup
    // needs.
    EXPECT_EQ(gLibraryObjects.at(2).GUID, "0123abcd0123456789ab0123456789ab");
    EXPECT_EQ(gLibraryObjects.at(1).GUID, "6dc7e21e4f0c4d7395488dac102499a1");
    EXPECT_TRUE(gLibraryObjects.at(3).GUID.isEmpty());
    // Blanks around the comma are trimmed, and a line ending in a bare line feed is read like the
    // others.
    EXPECT_EQ(gLibraryObjects.at(4).GUID, "00112233445566778899aabbccddeeff");
    // A missing file fills nothing and is no error. The box count covers both reads, as the
    // responder is cleared before each test.
    EXPECT_EQ(readLibraryObjectGuids(dir.filePath("missing.csv")), 0);
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

} // namespace

} // namespace vmk
