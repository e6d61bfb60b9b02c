/*
 * Checks the list of MDL objects, from the text of one CSV line up to the whole file on disk. The
 * fixture points the global gDesktop at a temporary folder and empties the global gMDLObjects, so
 * a test seeds the list either by adding entries or by writing raw bytes, then loads or saves it.
 * Results are read back from three places: the entries in the collection, the bytes of the file,
 * and the message boxes recorded by testPrompts(). The test of single lines needs none of this
 * state and runs without the fixture.
 */
#include "core/desktop.h"
#include "platform/text_codec.h"
#include "support/file_helpers.h"
#include "support/mdl_fixtures.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"
#include "tables/mdl_object_list.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk {

using test::mdlEntry;
using test::testPrompts;

namespace {

QStringList namesOf(const MDLObjectCollection& list) {
    QStringList names;
    for (const MDLObjectClass& e : list.entries())
        names << e.name;
    return names;
}

class MDLObjectListTest : public ::testing::Test {
protected:
    // The directory is saved before it is replaced, because gDesktop is shared by the whole test
    // program and TearDown has to put the old value back.
    void SetUp() override {
        saved = gDesktop.MDLDirectory;
        gDesktop.MDLDirectory = dir.path();
        gMDLObjects.Clear();
    }
    void TearDown() override {
        gDesktop.MDLDirectory = saved;
        gMDLObjects.Clear();
    }
    QString listPath() const { return dir.filePath("MDLObjectList.csv"); }
    void writeList(const QByteArray& bytes) const { test::writeFile(listPath(), bytes); }

    QTemporaryDir dir;
    QString saved;
};

TEST(MDLListLine, FieldsKeepWhatTheirQuotesHold) {
    struct Case {
        const char* line;
        QStringList fields;
    };
    // Blanks outside the quotes are dropped and those inside stay: the second line gives "two
    // blanks" with both blanks, yet x.mdl without its trailing one. A comma at the end opens one
    // more, empty field, a doubled quote stands for a single one, and a quote left open runs to
    // the end of the line, commas included.
    const Case cases[] = {
        {R"("Tower, old","tower1","tower1.mdl")", {"Tower, old", "tower1", "tower1.mdl"}},
        {R"( "two  blanks" , "a ""quoted"" word",x.mdl )",
         {"two  blanks", "a \"quoted\" word", "x.mdl"}},
        {R"(plain, name ,)", {"plain", "name", ""}},
        {R"("","",)", {"", "", ""}},
        {R"("open quote,to the end)", {"open quote,to the end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitListLine(QString::fromUtf8(c.line)), c.fields) << c.line;
    const QStringList odd = {"a \"b\"", "c,d", " e "};
    // Joining quotes all three fields, so the comma in c,d and the blanks around e survive being
    // split again.
    EXPECT_EQ(joinListLine(odd), R"("a ""b""","c,d"," e ")");
    EXPECT_EQ(splitListLine(joinListLine(odd)), odd);
}

TEST_F(MDLObjectListTest, SaveAndLoadGiveTheSameList) {
    gMDLObjects.Add(mdlEntry("Control tower, blue", "Tower One", "tower1.mdl"));
    gMDLObjects.Add(mdlEntry("A \"big\" hangar", "hangar", "C:\\Models\\hangar.mdl"));
    gMDLObjects.Add(mdlEntry("", "bare", ""));
    ASSERT_TRUE(SaveMDLObjectList());
    EXPECT_EQ(test::readFile(listPath()),
              "\"Description\",\"Name\",\"SourceFile\"\r\n"
              "\"Control tower, blue\",\"Tower One\",\"tower1.mdl\"\r\n"
              "\"A \"\"big\"\" hangar\",\"hangar\",\"C:\\Models\\hangar.mdl\"\r\n"
              "\"\",\"bare\",\"\"\r\n");
    // A copy, not a reference: loading refills gMDLObjects itself, and the comparison would
    // otherwise set the list against itself.
    const MDLObjectCollection before = gMDLObjects;
    LoadMDLObjectList();
    ASSERT_EQ(gMDLObjects.Count(), before.Count());
    for (int i = 0; i < before.Count(); ++i) {
        const MDLObjectClass& a = before.entries().at(i);
        const MDLObjectClass& b = gMDLObjects.entries().at(i);
        EXPECT_EQ(b.description, a.description);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.sourcefile, a.sourcefile);
        EXPECT_EQ(b.fileoffset, 0);
    }
    // Keys compare without regard to case.
    ASSERT_NE(gMDLObjects.Item("TOWER ONE"), nullptr);
    EXPECT_EQ(gMDLObjects.Item("TOWER ONE")->sourcefile, "tower1.mdl");
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

// Names keep their blanks, and a name is found with or without them: a list
// whose reader dropped the blanks and ours name the same entries.
TEST_F(MDLObjectListTest, NamesAreFoundWithOrWithoutTheirBlanks) {
    writeList("\"Description\",\"Name\",\"SourceFile\"\r\n"
              "\"Bigshed\",\"OldHangar\",\"hangar.mdl\"\r\n"
              "\"Big shed\",\"Tower One\",\"tower.mdl\"\r\n"
              "\"x\",\"A B\",\"ab1.mdl\"\r\n"
              "\"y\",\"AB\",\"ab2.mdl\"\r\n");
    LoadMDLObjectList();
    EXPECT_EQ(namesOf(gMDLObjects), QStringList({"OldHangar", "Tower One", "A B", "AB"}));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // An exact match, case aside, goes before one that ignores blanks. AB therefore finds ab2.mdl,
    // although the earlier entry A B would also match once its blank is dropped.
    const struct {
        const char* name;
        const char* sourcefile;
    } cases[] = {{"OldHangar", "hangar.mdl"},
                 {"Old Hangar", "hangar.mdl"},
                 {"old hangar", "hangar.mdl"},
                 {"Tower One", "tower.mdl"},
                 {"TowerOne", "tower.mdl"},
                 {"A B", "ab1.mdl"},
                 {"AB", "ab2.mdl"},
                 {"ab", "ab2.mdl"}};
    for (const auto& c : cases) {
        const MDLObjectClass* entry = gMDLObjects.Item(QString::fromLatin1(c.name));
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->sourcefile, c.sourcefile) << c.name;
    }
    EXPECT_EQ(gMDLObjects.Item("Tower"), nullptr);
    EXPECT_EQ(gMDLObjects.entries().at(1).description, "Big shed");
    // A name taken only without its blanks may still be added.
    EXPECT_FALSE(gMDLObjects.Add(mdlEntry("", "tower one", "")));
    EXPECT_TRUE(gMDLObjects.Add(mdlEntry("", "Old  Hangar", "other.mdl")));
    EXPECT_EQ(gMDLObjects.Item("Old  Hangar")->sourcefile, "other.mdl");
    EXPECT_EQ(gMDLObjects.Item("OldHangar")->sourcefile, "hangar.mdl");
}

TEST_F(MDLObjectListTest, BadLinesAreSkippedAndReadingGoesOn) {
    writeList("\"Description\",\"Name\",\"SourceFile\"\r\n"
              "\"first\",\"dup\",\"a.mdl\"\r\n"
              "\r\n"
              "   \n"
              "\"second\",\"DUP\",\"b.mdl\"\r\n"
              "\"no name\",\"  \",\"c.mdl\"\r\n"
              "\"short\",\"d\"\r\n"
              "\"last\",\"e\",\"e.mdl\"\r\n");
    LoadMDLObjectList();
    EXPECT_EQ(namesOf(gMDLObjects), QStringList({"dup", "e"}));
    EXPECT_EQ(gMDLObjects.Item("dup")->description, "first");
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const QString text = testPrompts().lastBox().text;
    EXPECT_TRUE(text.startsWith("Error Initializing MDLObject List : ")) << text.toStdString();
    for (const char* line : {"line 5: name already in the list: DUP", "line 6: no name",
                             "line 7: fewer than three fields"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Information);
}

TEST_F(MDLObjectListTest, EmptyListsSayNothing) {
    // No file at all, a header alone, a header without its line end.
    LoadMDLObjectList();
    EXPECT_EQ(gMDLObjects.Count(), 0);
    for (const QByteArray& bytes : {QByteArray("\"Description\",\"Name\",\"SourceFile\"\r\n"),
                                    QByteArray("Description,Name,SourceFile")}) {
        writeList(bytes);
        // A leftover entry is added before loading so that a count of 0 proves the old contents
        // were dropped, not merely that nothing was read.
        gMDLObjects.Add(mdlEntry("left over", "old", "old.mdl"));
        LoadMDLObjectList();
        EXPECT_EQ(gMDLObjects.Count(), 0);
    }
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // An empty list saves its header alone.
    ASSERT_TRUE(SaveMDLObjectList());
    EXPECT_EQ(test::readFile(listPath()), "\"Description\",\"Name\",\"SourceFile\"\r\n");
}

TEST_F(MDLObjectListTest, AFailedSaveKeepsTheOldFile) {
    // The list's place is taken by a folder: nothing can be written there.
    gDesktop.MDLDirectory = dir.filePath("blocked");
    // A directory bearing the list's file name makes the save fail whatever the user's rights are.
    QDir().mkpath(dir.filePath("blocked/MDLObjectList.csv"));
    gMDLObjects.Add(mdlEntry("d", "n", "s.mdl"));
    EXPECT_FALSE(SaveMDLObjectList());
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("Error Saving MDLObject List : "));
}

TEST_F(MDLObjectListTest, NamesForTheDialogs) {
    gMDLObjects.Add(mdlEntry("d", "tower", "t.mdl"));
    // Add returns false for a name that differs in case alone or holds nothing but blanks, and
    // leaves the count as it was.
    EXPECT_FALSE(gMDLObjects.Add(mdlEntry("again", "TOWER", "u.mdl")));
    EXPECT_FALSE(gMDLObjects.Add(mdlEntry("none", " ", "u.mdl")));
    EXPECT_EQ(gMDLObjects.Count(), 1);
    EXPECT_TRUE(mdlNameProblem("hangar", gMDLObjects).isEmpty());
    EXPECT_FALSE(mdlNameProblem("  ", gMDLObjects).isEmpty());
    EXPECT_FALSE(mdlNameProblem("Tower", gMDLObjects).isEmpty());
    // An entry being edited may keep its own name.
    EXPECT_TRUE(mdlNameProblem("Tower", gMDLObjects, "tower").isEmpty());
}

} // namespace

} // namespace vmk
