// The MDL library dialogs and the MDL file header dialog, driven headless.
#include "airport/editor_test_support.h"
#include "objects/mdl_header_dialog.h"
#include "objects/mdl_object.h"
#include "objects/mdl_object_dialog.h"
#include "objects/mdl_select_dialog.h"
#include "support/file_helpers.h"
#include "support/mdl_fixtures.h"
#include "tables/mdl_object_list.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace vmk::test {

namespace {

// Walks the top-level rows from top to bottom, so comparing the result checks the display order as
// well as the words.
QStringList rowTexts(const QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

// Types the three boxes of the entry editor and clicks its OK.
ModalDriver::Action typeEntry(QString description, QString name, QString source) {
    // The three strings are captured by value because the action runs later, when the dialog
    // opens, and by then typeEntry's parameters are gone.
    return [=](QDialog& dialog) {
        TypeInto(Child<QLineEdit>(dialog, "txtMDLDescription"), description);
        TypeInto(Child<QLineEdit>(dialog, "txtMDLName"), name);
        TypeInto(Child<QLineEdit>(dialog, "txtMDLSourcefile"), source);
        Click(Child<QPushButton>(dialog, "OKButton"));
    };
}

// The folder setting, the entry list and the prompt record are globals shared with other tests.
// The fixture therefore starts each test with an empty list, no recorded prompts and a temporary
// MDL folder, and clears up again afterwards.
class MDLDialogsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        mSavedFolder = gDesktop.MDLDirectory;
        gDesktop.MDLDirectory = mDir.path();
        gMDLObjects.Clear();
        testPrompts().clear();
        // This puts a real hangar.mdl in the folder. There is no tower.mdl unless a test writes
        // one, which matters to the file warning and the header dialog.
        writeFile(mDir.filePath("hangar.mdl"), MDLBytes().bytes());
    }
    void TearDown() override {
        gMDLObjects.Clear();
        // mDir is deleted along with the fixture, so leaving the global pointing at it would give
        // later tests a folder that no longer exists.
        gDesktop.MDLDirectory = mSavedFolder;
        testPrompts().clear();
        EditorTest::TearDown();
    }
    QByteArray listFile() const { return readFile(mDir.filePath("MDLObjectList.csv")); }
    // Tower goes in before Hangar on purpose: a list sorted by description shows Hangar as row 0
    // and Tower as row 1, the reverse of the order of adding. The row numbers used in the tests
    // rest on this.
    void addEntries() {
        gMDLObjects.Add(mdlEntry("Tower", "tower", "tower.mdl"));
        gMDLObjects.Add(mdlEntry("Hangar", "hangar", "hangar.mdl"));
    }

    QTemporaryDir mDir;
    QString mSavedFolder;
};

} // namespace

TEST_F(MDLDialogsTest, ListShowsTheEntriesAndSelectsTheCurrentModel) {
    addEntries();
    // Description and source are left empty, so the row can be found by the name alone.
    MDLObjectClass current = mdlEntry("", "tower", "");
    dlgSelectMDL dialog(*model, current);
    ShowDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), boxTitle(" MDL Object Selection Dialog"));
    const auto* list = Child<QTreeWidget>(dialog, "lvLibrary");
    // Sorted by description at first.
    EXPECT_EQ(rowTexts(list, 0), (QStringList{"Hangar", "Tower"}));
    EXPECT_EQ(rowTexts(list, 2), (QStringList{"hangar.mdl", "tower.mdl"}));
    // A failed ASSERT leaves the test here, before the next lines go through a null item.
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(1), "tower");
    EXPECT_EQ(list->currentItem()->checkState(0), Qt::Checked);

    // A model not in the list leaves the first row selected.
    MDLObjectClass other = mdlEntry("", "elsewhere", "");
    dlgSelectMDL second(*model, other);
    ShowDialog(second);
    EXPECT_EQ(Child<QTreeWidget>(second, "lvLibrary")->currentItem()->text(1), "hangar");
}

TEST_F(MDLDialogsTest, OKPicksTheSelectedRowAndCancelPicksNothing) {
    addEntries();
    // Each pass builds its own model and dialog, so the OK pass does not inherit anything from the
    // Cancel pass.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        MDLObjectClass current = mdlEntry("old", "tower", "old.mdl");
        dlgSelectMDL dialog(*model, current);
        ShowDialog(dialog);
        auto* list = Child<QTreeWidget>(dialog, "lvLibrary");
        // The dialog opens on tower, the current model, so clicking the other row makes a taken
        // pick differ from an untouched model.
        ClickRow(list, list->topLevelItem(0)); // Hangar
        Click(Child<QPushButton>(dialog, ok ? "OKButton" : "CancelButton"));
        // The outcome is reported through a global: -1 for accepted, 0 for not accepted.
        EXPECT_EQ(gOKFlag, ok ? -1 : 0);
        if (ok) {
            // OK replaces the whole entry, not just the name: "old" and "old.mdl" must give way to
            // the values of the Hangar row.
            EXPECT_EQ(current.description, "Hangar");
            EXPECT_EQ(current.name, "hangar");
            EXPECT_EQ(current.sourcefile, "hangar.mdl");
        } else {
            EXPECT_EQ(current.name, "tower");
            EXPECT_EQ(current.sourcefile, "old.mdl");
        }
    }
    // Checking a row's box makes it the one picked.
    MDLObjectClass current;
    dlgSelectMDL dialog(*model, current);
    ShowDialog(dialog);
    auto* list = Child<QTreeWidget>(dialog, "lvLibrary");
    // The row itself is not clicked, only its box is set from code, so the pick has to follow the
    // check state.
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
    Click(Child<QPushButton>(dialog, "OKButton"));
    EXPECT_EQ(current.name, "tower");
}

TEST_F(MDLDialogsTest, OKOnAnEmptyListPicksNothing) {
    MDLObjectClass current = mdlEntry("d", "kept", "k.mdl");
    // Starting from -1 proves that the 0 expected below was written by the dialog and is not left
    // over.
    gOKFlag = -1;
    dlgSelectMDL dialog(*model, current);
    ShowDialog(dialog);
    Click(Child<QPushButton>(dialog, "OKButton"));
    // OK still closes the dialog when there is nothing to pick, but the result is the same as for
    // Cancel.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(gOKFlag, 0);
    EXPECT_EQ(current.name, "kept");
}

TEST_F(MDLDialogsTest, AddingTheFirstEntryWritesTheFile) {
    MDLObjectClass current;
    dlgSelectMDL dialog(*model, current);
    ShowDialog(dialog);
    ModalDriver driver;
    // The action has to be registered before the click on cmdAdd, because that click does not
    // return until the editor it opens has been closed.
    driver.on("dlgMDLObject", typeEntry("Big hangar", "hangar", "hangar.mdl"));
    Click(Child<QPushButton>(dialog, "cmdAdd"));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(rowTexts(Child<QTreeWidget>(dialog, "lvLibrary"), 1), QStringList{"hangar"});
    // The file is read while the list dialog is still open, so accepting the entry must have saved
    // it at once. The format is a heading line, quoted fields and CRLF line ends.
    EXPECT_EQ(listFile(), "\"Description\",\"Name\",\"SourceFile\"\r\n"
                          "\"Big hangar\",\"hangar\",\"hangar.mdl\"\r\n");
    // Saved already: Cancel does not take it back.
    Click(Child<QPushButton>(dialog, "CancelButton"));
    EXPECT_EQ(gMDLObjects.Count(), 1);
}

TEST_F(MDLDialogsTest, EmptyAndTakenNamesAreRefused) {
    addEntries();
    // Two spaces count as no name at all, and "TOWER" clashes with the stored "tower", so names
    // are compared without regard to case.
    for (const QString& name : {QString(), QStringLiteral("  "), QStringLiteral("TOWER")}) {
        SCOPED_TRACE(name.toStdString());
        // Cleared on each pass, so that the count of one box below belongs to this name and not to
        // the one before.
        testPrompts().clear();
        MDLObjectClass fresh;
        dlgMDLObject editor(fresh, &gMDLObjects);
        ShowDialog(editor);
        TypeInto(Child<QLineEdit>(editor, "txtMDLName"), name);
        Click(Child<QPushButton>(editor, "OKButton"));
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(testPrompts().boxCount(), 1);
        // The check comes before anything is copied into the entry, so a refused OK leaves the
        // caller's object as it was.
        EXPECT_TRUE(fresh.name.isEmpty());
        // The refusal left the editor open, so the test has to close it itself.
        editor.reject();
    }
    // Through the list dialog: the refusal keeps the editor open, and its
    // Cancel adds nothing and writes nothing.
    testPrompts().clear();
    MDLObjectClass current;
    dlgSelectMDL dialog(*model, current);
    ShowDialog(dialog);
    ModalDriver driver;
    // Both clicks sit in one action because the refused OK does not end the dialog; without the
    // Cancel the click on cmdAdd below would never return.
    driver.on("dlgMDLObject", [](QDialog& editor) {
        TypeInto(Child<QLineEdit>(editor, "txtMDLName"), "hangar");
        Click(Child<QPushButton>(editor, "OKButton"));
        EXPECT_TRUE(editor.isVisible());
        Click(Child<QPushButton>(editor, "CancelButton"));
    });
    Click(Child<QPushButton>(dialog, "cmdAdd"));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(gMDLObjects.Count(), 2);
    // addEntries changes the list in memory without saving it, so a file here could only have come
    // from the dialog.
    EXPECT_EQ(listFile(), "<missing>");
    EXPECT_EQ(testPrompts().boxCount(), 1);
}

TEST_F(MDLDialogsTest, EditingRenamesTheEntryInPlaceAndFreesTheOldName) {
    addEntries();
    MDLObjectClass current;
    dlgSelectMDL dialog(*model, current);
    ShowDialog(dialog);
    auto* list = Child<QTreeWidget>(dialog, "lvLibrary");
    {
        // The block ends this driver before the second one is set up, so one driver at a time
        // answers the editor.
        ModalDriver driver;
        driver.on("dlgMDLObject", [](QDialog& editor) {
            // Read before typing, to show that the editor opened on the Tower entry and not on a
            // blank one.
            EXPECT_EQ(Child<QLineEdit>(editor, "txtMDLName")->text(), "tower");
            // typeEntry only returns an action; the second pair of parentheses runs it on this
            // editor.
            typeEntry("Control tower", "tower2", "tower.mdl")(editor);
        });
        // With the extra true, ClickRow opens the row for editing; without it, as in the OK and
        // Cancel test, the row is just selected.
        ClickRow(list, list->topLevelItem(1), true);
        EXPECT_TRUE(driver.done());
    }
    QStringList names = rowTexts(list, 1);
    // The new description "Control tower" sorts ahead of "Hangar", so the row may have moved.
    // Sorting the names keeps the check independent of the row order.
    names.sort();
    EXPECT_EQ(names, (QStringList{"hangar", "tower2"}));
    ASSERT_NE(gMDLObjects.Item("tower2"), nullptr);
    EXPECT_EQ(gMDLObjects.Item("tower2")->description, "Control tower");
    // The entry must not stay reachable under its former name, or that name would still count as
    // taken when it is added again below.
    EXPECT_EQ(gMDLObjects.Item("tower"), nullptr);
    EXPECT_TRUE(listFile().contains("\"Control tower\",\"tower2\",\"tower.mdl\""));

    // The renamed row opens the same entry again; the old name is free.
    ModalDriver again;
    again.on("dlgMDLObject", [](QDialog& editor) {
        EXPECT_EQ(Child<QLineEdit>(editor, "txtMDLName")->text(), "tower2");
        Click(Child<QPushButton>(editor, "CancelButton"));
    });
    // Two actions wait for the same dialog name and are used in the order they were added: the
    // first for the reopened row, the second for cmdAdd.
    again.on("dlgMDLObject", typeEntry("Old tower", "tower", "old.mdl"));
    // The row is looked up by its name in column 1, since its position may have changed. value(0)
    // gives a null pointer, not a crash, when no row matches.
    ClickRow(list, list->findItems("tower2", Qt::MatchExactly, 1).value(0), true);
    Click(Child<QPushButton>(dialog, "cmdAdd"));
    EXPECT_TRUE(again.done());
    // Hangar and tower2 plus the new tower make three, and the absence of a box shows that the old
    // name was accepted.
    EXPECT_EQ(gMDLObjects.Count(), 3);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(MDLDialogsTest, EntryEditorWarnsOfAMissingFileAndTakesItAllTheSame) {
    struct Case {
        const char* source;
        bool warned;
    };
    // "HANGAR.MDL" must find the hangar.mdl written by SetUp, so the lookup ignores case. An empty
    // source names the folder at most, not a file, and is warned about too.
    for (const Case& c : {Case{"hangar.mdl", false}, Case{"HANGAR.MDL", false},
                          Case{"gone.mdl", true}, Case{"", true}}) {
        SCOPED_TRACE(c.source);
        MDLObjectClass e = mdlEntry("d", "n", c.source);
        // With no list given there is nothing to compare the name with, and the editor works on
        // the entry alone.
        dlgMDLObject editor(e, nullptr);
        ShowDialog(editor);
        const auto* warning = Child<QLabel>(editor, "Label13");
        EXPECT_EQ(warning->isVisible(), c.warned);
        // The wording is fixed and also present while the label is hidden; only its visibility
        // tells whether the file was found.
        EXPECT_EQ(warning->text(), "Warning - File not found in specified location");
        Click(Child<QPushButton>(editor, "OKButton"));
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(gOKFlag, -1);
        // The source is stored as typed: an upper-case spelling is not changed to the one on disk,
        // and an empty one stays empty.
        EXPECT_EQ(e.sourcefile, c.source);
    }
}

TEST_F(MDLDialogsTest, EntryPointPicksThroughTheListDialog) {
    addEntries();
    MDLObjectClass current;
    ModalDriver driver;
    // Set up first, because runMdlSelectDialog returns only after the dialog has been closed.
    driver.on("dlgSelectMDL", [](QDialog& dialog) {
        auto* list = Child<QTreeWidget>(dialog, "lvLibrary");
        ClickRow(list, list->topLevelItem(1));
        Click(Child<QPushButton>(dialog, "OKButton"));
    });
    EXPECT_TRUE(runMdlSelectDialog(*model, current));
    EXPECT_EQ(current.name, "tower");
    EXPECT_EQ(current.description, "Tower");
    EXPECT_EQ(current.sourcefile, "tower.mdl");
}

// ---- the header dialog

namespace {

QString headerText(const QDialog& dialog, const char* box) {
    return Child<QLineEdit>(dialog, box)->text();
}

} // namespace

TEST_F(MDLDialogsTest, HeaderDialogShowsWhatTheModelHolds) {
    // 64 characters fill a name slot completely and leave no room for a closing NUL, so this name
    // tests that the reader stops at the slot's end.
    const QByteArray name64(64, 'n');
    writeFile(mDir.filePath("tower.mdl"), MDLBytes(37)
                                              .exte(0)
                                              .isft("Modeller 2.1")
                                              .bbox({-5, 0, -10, 5, 12, 10})
                                              .text(3, {"WALL_10CH.BMP", "roof.bmp", name64})
                                              .bytes());
    dlgMDLHeader dialog("tower.mdl");
    ShowDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), "MDL File Header Information");
    EXPECT_EQ(headerText(dialog, "txtCompiler"), "Modeller 2.1");
    // Numbers appear with a blank in front, so 37 is shown as " 37" and a radius of zero as " 0".
    EXPECT_EQ(headerText(dialog, "txtSizeRadius"), " 37");
    EXPECT_EQ(headerText(dialog, "txtX"), "-5.00 to 5.00");
    // The file stores its box as three minima, then three maxima, with height second. The dialog
    // swaps the last two axes: Y takes the third and sixth values, -10 and 10, and Z the second
    // and fifth, 0 and 12.
    EXPECT_EQ(headerText(dialog, "txtY"), "-10.00 to 10.00");
    EXPECT_EQ(headerText(dialog, "txtZ"), "0.00 to 12.00");
    const auto* textures = Child<QTreeWidget>(dialog, "lvwTextures");
    EXPECT_EQ(textures->headerItem()->text(0), "Texture Files");
    EXPECT_EQ(rowTexts(textures, 0),
              (QStringList{"WALL_10CH.BMP", "roof.bmp", QString::fromLatin1(name64)}));
    EXPECT_FALSE(Child<QLabel>(dialog, "lblProblem")->isVisible());
    Click(Child<QPushButton>(dialog, "OKButton"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MDLDialogsTest, HeaderDialogOfAMissingOrCutFile) {
    dlgMDLHeader missing("nowhere.mdl");
    ShowDialog(missing);
    EXPECT_EQ(headerText(missing, "txtCompiler"), "");
    EXPECT_EQ(headerText(missing, "txtSizeRadius"), " 0");
    for (const char* box : {"txtX", "txtY", "txtZ"})
        EXPECT_EQ(headerText(missing, box), "0.00 to 0.00");
    // A file that is not there shows as empty and zero values, not as a problem; the label is kept
    // for files that break off while being read.
    EXPECT_FALSE(Child<QLabel>(missing, "lblProblem")->isVisible());

    // Cut inside its texture list: what was read is shown, and why it stopped.
    QByteArray bytes = MDLBytes(9).isft("Cut").text(2, {"A.BMP", "B.BMP"}).bytes();
    // A name slot takes 64 bytes and the texture list comes last, so dropping 50 bytes leaves 14
    // of the slot for B.BMP while A.BMP stays whole.
    bytes.chop(50);
    writeFile(mDir.filePath("cut.mdl"), bytes);
    dlgMDLHeader cut("cut.mdl");
    ShowDialog(cut);
    EXPECT_EQ(headerText(cut, "txtCompiler"), "Cut");
    EXPECT_EQ(rowTexts(Child<QTreeWidget>(cut, "lvwTextures"), 0), QStringList{"A.BMP"});
    const auto* problem = Child<QLabel>(cut, "lblProblem");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains("cut.mdl")) << problem->text().toStdString();
    // Textures are counted from 1 in the message, so the second of two is "2 of 2".
    EXPECT_TRUE(problem->text().contains("texture 2 of 2")) << problem->text().toStdString();
    // The trouble is told in the label inside the dialog, without a message box to click away.
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

} // namespace vmk::test
