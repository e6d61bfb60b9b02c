// The list of the nine recent projects and its File menu items.
#include "editor/frame_fixture.h"
#include "editor/menu_languages.h"
#include "editor/recent_files.h"

namespace vmk::test {

namespace {

// Reads all nine places, empty ones included, so a comparison also catches an entry in the wrong
// place or left over at the end. Places count from 1.
QStringList listOf(const DesktopClass& d) {
    QStringList out;
    for (int i = 1; i <= 9; ++i)
        out << d.RecentFile(i);
    return out;
}

// Puts entries[0] in place 1 and so on; places beyond the given entries stay empty.
DesktopClass withList(const QStringList& entries) {
    DesktopClass d;
    for (int i = 0; i < entries.size(); ++i)
        d.setRecentFile(i + 1, entries[i]);
    return d;
}

const QStringList kFull = {"/p/1.VMK", "/p/2.VMK", "/p/3.VMK", "/p/4.VMK", "/p/5.VMK",
                           "/p/6.VMK", "/p/7.VMK", "/p/8.VMK", "/p/9.VMK"};

// One call of AddRecentFile: the list before, the path added, the list after, and whether the call
// should report a change.
struct AddCase {
    const char* what;
    QStringList before;
    QString path;
    QStringList after;
    bool changed;
};

// Fills a short list with empty strings up to nine, the length listOf returns, so the cases need
// to name only the entries in use.
QStringList padded(QStringList list) {
    while (list.size() < 9)
        list << QString();
    return list;
}

} // namespace

TEST(RecentFileListTest, AddMoveAndDrop) {
    const AddCase cases[] = {
        {"first entry", {}, "/home/u/Maps/Field.VMK", {"/home/u/Maps/Field.VMK"}, true},
        {"keeps the path's case", {"/p/A.VMK"}, "/p/b.vmk", {"/p/b.vmk", "/p/A.VMK"}, true},
        {"already entry 1", {"/p/A.VMK", "/p/B.VMK"}, "/p/A.VMK", {"/p/A.VMK", "/p/B.VMK"}, false},
        {"entry 5 moves to the top",
         kFull,
         "/p/5.VMK",
         {"/p/5.VMK", "/p/1.VMK", "/p/2.VMK", "/p/3.VMK", "/p/4.VMK", "/p/6.VMK", "/p/7.VMK",
          "/p/8.VMK", "/p/9.VMK"},
         true},
        {"entry 9 moves to the top",
         kFull,
         "/p/9.VMK",
         {"/p/9.VMK", "/p/1.VMK", "/p/2.VMK", "/p/3.VMK", "/p/4.VMK", "/p/5.VMK", "/p/6.VMK",
          "/p/7.VMK", "/p/8.VMK"},
         true},
        {"a tenth path pushes entry 9 out",
         kFull,
         "/p/new.VMK",
         {"/p/new.VMK", "/p/1.VMK", "/p/2.VMK", "/p/3.VMK", "/p/4.VMK", "/p/5.VMK", "/p/6.VMK",
          "/p/7.VMK", "/p/8.VMK"},
         true},
        {"another case of entry 3 is entry 3, now in the case given",
         {"/p/A.VMK", "/p/B.VMK", "/P/C.VMK", "/p/D.VMK"},
         "/p/c.vmk",
         {"/p/c.vmk", "/p/A.VMK", "/p/B.VMK", "/p/D.VMK"},
         true},
        {"another case of entry 1 takes its place",
         {"/P/A.VMK", "/p/B.VMK"},
         "/p/a.vmk",
         {"/p/a.vmk", "/p/B.VMK"},
         true},
        {"an empty path changes nothing", {"/p/A.VMK"}, "", {"/p/A.VMK"}, false},
    };
    // Every case starts from a list of its own. A path already in the list moves up rather than
    // appearing twice: adding "/p/c.vmk" removes "/P/C.VMK" from place 3, shifts A and B down by
    // one and leaves D in place 4.
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopClass d = withList(c.before);
        EXPECT_EQ(AddRecentFile(d, c.path), c.changed);
        EXPECT_EQ(listOf(d), padded(c.after));
    }
}

TEST(RecentFileListTest, StoredUpperCaseEntriesMatchTheRealPath) {
    // Lists written before kept every path in upper case.
    DesktopClass d = withList({"/HOME/U/A.VMK", "/HOME/U/FIELD.VMK"});
    // Matching ignores case, so the entry in place 2 is recognised, moved to place 1 and rewritten
    // with the spelling just given. The other entry keeps its stored upper case.
    EXPECT_TRUE(AddRecentFile(d, "/home/u/Field.vmk"));
    EXPECT_EQ(listOf(d), padded({"/home/u/Field.vmk", "/HOME/U/A.VMK"}));
}

// ---- The File menu items ----

using RecentFileMenuTest = FrameTest;

TEST_F(RecentFileMenuTest, ItemsShowTheListAsStored) {
    EXPECT_FALSE(item("mnuFileSep5")->isVisible());
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(frame->MenuItem("mnuFileLast", i)->isVisible()) << i;

    // The separator and the nine items start hidden, and each added path brings one more into
    // view. The newest is on top, so the second path added is item 1 and the first becomes item 2.
    frame->AddRecentFile("/home/u/Maps/Field.VMK");
    frame->AddRecentFile("/home/u/R&D/Test.vmk");
    EXPECT_TRUE(item("mnuFileSep5")->isVisible());
    QAction* first = frame->MenuItem("mnuFileLast", 1);
    EXPECT_TRUE(first->isVisible());
    // Shown exactly as stored: the "&" is not a mnemonic.
    EXPECT_EQ(first->iconText(), "/home/u/R&D/Test.vmk");
    EXPECT_EQ(frame->MenuItem("mnuFileLast", 2)->iconText(), "/home/u/Maps/Field.VMK");
    EXPECT_FALSE(frame->MenuItem("mnuFileLast", 3)->isVisible());
    EXPECT_EQ(gDesktop.RecentFile(1), "/home/u/R&D/Test.vmk");
}

TEST_F(RecentFileMenuTest, TheSamePathTwiceDoesNotRebuildTheMenu) {
    frame->AddRecentFile("/p/A.VMK");
    // The marker is a text that no list entry holds. It survives only if the second, identical
    // call leaves the items alone; the new path B then does refresh them, and A moves to item 2.
    frame->MenuItem("mnuFileLast", 1)->setText("marker");
    frame->AddRecentFile("/p/A.VMK");
    EXPECT_EQ(frame->MenuItem("mnuFileLast", 1)->text(), "marker");
    frame->AddRecentFile("/p/B.VMK");
    EXPECT_EQ(frame->MenuItem("mnuFileLast", 2)->text(), "/p/A.VMK");
}

TEST_F(RecentFileMenuTest, ListReadAtLoadAndSavedWithTheLanguage) {
    // The frame reads the list when it is constructed, so the entries are set while no frame
    // exists and a new one is built afterwards.
    frame.reset();
    gDesktop.setRecentFile(1, "/p/One.VMK");
    // Place 2 is left empty on purpose: items keep the number of their place, so item 2 stays
    // hidden and the list doesn't close up.
    gDesktop.setRecentFile(3, "/p/Three.VMK");
    frame = std::make_unique<frmMain>();
    EXPECT_EQ(item("mnuFileLast(1)")->text(), "/p/One.VMK");
    EXPECT_FALSE(item("mnuFileLast(2)")->isVisible());
    EXPECT_EQ(item("mnuFileLast(3)")->text(), "/p/Three.VMK");
    EXPECT_TRUE(item("mnuFileSep5")->isVisible());

    frame->AddRecentFile("/home/u/Mixed Case.VMK");
    // Setting the language also writes the list to the settings. The stored path keeps its mixed
    // case, and the entry that was first is now second.
    frame->SetLanguage(kLanguageEnglish);
    EXPECT_EQ(ReadSetting("Desktop", "RecentFile1"), "/home/u/Mixed Case.VMK");
    EXPECT_EQ(ReadSetting("Desktop", "RecentFile2"), "/p/One.VMK");
}

TEST_F(RecentFileMenuTest, AnEmptyOrUnknownItemDoesNothing) {
    // Item 1 has no entry yet, while 0 and 10 lie outside the places 1 to 9. Item 2 is then given
    // a text of spaces only, which counts as empty too. None of the four calls may open a map
    // window.
    frame->mnuFileLast_Click(1);
    frame->mnuFileLast_Click(0);
    frame->mnuFileLast_Click(10);
    frame->MenuItem("mnuFileLast", 2)->setText("   ");
    frame->mnuFileLast_Click(2);
    EXPECT_EQ(frame->HasChildren(), 0);
}

} // namespace vmk::test
