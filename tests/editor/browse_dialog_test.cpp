/*
 * Checks the choice of folders and files in BrowseDialog on a small tree in a temporary folder.
 * Two globals carry data both ways: before the dialog is constructed gBrowsePath names the start
 * folder and gBrowseFilter the file patterns or one full path; after OK the first holds the folder
 * with a separator and the second the chosen file, or the folder again if none is selected.
 * Cancelling empties both. The tests therefore set the globals first, work the lists and buttons,
 * and compare the globals at the end.
 */
#include "core/globals.h"
#include "editor/browse_dialog.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// A small folder tree of our own:
//   Data/  a.exe  b.COM  c.txt  .hidden.exe  Sub/ (d.api)  .wine/
//   Empty/
class BrowseDialogTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so no test works on an incomplete
    // tree.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir top(root.path());
        // mkpath also creates the missing parent, so Data needs no call of its own.
        top.mkpath("Data/Sub");
        top.mkpath("Data/.wine");
        top.mkpath("Empty");
        // The names cover an upper-case extension, one that the program patterns leave out, a
        // hidden file and a file one level down. Opening for writing is enough to create each of
        // them empty.
        for (const char* name :
             {"Data/a.exe", "Data/b.COM", "Data/c.txt", "Data/.hidden.exe", "Data/Sub/d.api"}) {
            QFile file(top.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Cleaned so that the text can be compared directly with currentFolder().
        data = QDir::cleanPath(top.filePath("Data"));
        gBrowsePath.clear();
        gBrowseFilter.clear();
        // Removes a stored window placement; the last test relies on finding only what its own run
        // has saved.
        removeSettingsSection("Forms\\BrowseForm");
    }
    // The globals outlive the fixture, and a leftover folder would become the start of the next
    // dialog.
    void TearDown() override {
        gBrowsePath.clear();
        gBrowseFilter.clear();
    }

    // Names come in the order shown, so comparing the lists checks the sorting too.
    static QStringList files(const BrowseDialog& dialog) {
        QStringList names;
        for (int i = 0; i < dialog.File1->count(); ++i)
            names.append(dialog.File1->item(i)->text());
        return names;
    }
    // Lists only the direct children of the current folder, and nothing when no folder is current.
    static QStringList childFolders(const BrowseDialog& dialog) {
        QStringList names;
        const QTreeWidgetItem* current = dialog.Dir1->currentItem();
        for (int i = 0; current && i < current->childCount(); ++i)
            names.append(current->child(i)->text(0));
        return names;
    }
    static void selectFile(BrowseDialog& dialog, const QString& name) {
        const auto found = dialog.File1->findItems(name, Qt::MatchExactly);
        // A failure here leaves only this helper; the calling test goes on without the selection.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        dialog.File1->setCurrentItem(found.first());
    }
    // Double-clicks a folder of the tree, as the user does to change folder.
    static void doubleClickFolder(BrowseDialog& dialog, QTreeWidgetItem* item) {
        // The click goes to a position in the viewport, so the row has to be scrolled into view
        // before its rectangle is taken.
        dialog.Dir1->scrollToItem(item);
        const QPoint at = dialog.Dir1->visualItemRect(item).center();
        QTest::mouseClick(dialog.Dir1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dialog.Dir1->viewport(), Qt::LeftButton, {}, at);
    }

    QTemporaryDir root;
    QString data;
};

} // namespace

TEST_F(BrowseDialogTest, DesignTexts) {
    // The filter has to be set before the constructor, which already puts it into the label.
    gBrowseFilter = "*.exe;*.com";
    BrowseDialog dialog;
    EXPECT_EQ(dialog.objectName(), "dlgBrowse");
    EXPECT_EQ(dialog.windowTitle(), "Browse Directory Path Dialog");
    EXPECT_EQ(dialog.lblSearch->text(), "*.exe;*.com");
    EXPECT_EQ(dialog.Label1->text(), "Double-click on directory to change");
    EXPECT_EQ(dialog.OKButton->text(), "OK");
    EXPECT_EQ(dialog.CancelButton->text(), "Cancel");
    EXPECT_TRUE(dialog.File1->font().bold());
    EXPECT_GE(dialog.Drive1->findText("/"), 0);
}

TEST_F(BrowseDialogTest, FolderChoiceReturnsTheFolderWithASeparator) {
    gBrowsePath = data;
    BrowseDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.currentFolder(), data);
    EXPECT_EQ(dialog.Dir1->currentItem()->text(0), "Data");
    // Hidden folders are listed (Wine prefixes live in them), hidden files are not.
    EXPECT_EQ(childFolders(dialog), (QStringList{".wine", "Sub"}));
    EXPECT_EQ(files(dialog), (QStringList{"a.exe", "b.COM", "c.txt"}));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(gBrowsePath, data + "/");
    // With no file selected, the filter global receives the folder as well.
    EXPECT_EQ(gBrowseFilter, data + "/");
}

TEST_F(BrowseDialogTest, StartFolderWithTrailingSeparatorIsTheSameFolder) {
    gBrowsePath = data + "/";
    BrowseDialog dialog;
    EXPECT_EQ(dialog.currentFolder(), data);
}

// The separator is added even to a folder that already ends in one, so "/" comes back as "//".
TEST_F(BrowseDialogTest, RootFolderGetsAFurtherSeparator) {
    gBrowsePath = "/";
    BrowseDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.currentFolder(), "/");
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_EQ(gBrowsePath, "//");
    // A caller that cuts one trailing separator gets the root back.
    EXPECT_EQ(gBrowsePath.left(gBrowsePath.size() - 1), "/");
}

// Matching ignores case: "*.EXE" finds a.exe and "*.com" finds b.COM. Blanks around a pattern and
// an empty part after the last semicolon do not count, so " *.txt ; " still shows c.txt. "*.api"
// shows nothing, because d.api lies in Sub and subfolders are not searched.
TEST_F(BrowseDialogTest, PatternsFilterTheFileList) {
    const struct {
        const char* filter;
        QStringList shown;
    } cases[] = {
        {"*.exe;*.com", {"a.exe", "b.COM"}},  {"*.EXE", {"a.exe"}},     {"*.api", {}},
        {"*.*", {"a.exe", "b.COM", "c.txt"}}, {" *.txt ; ", {"c.txt"}},
    };
    for (const auto& c : cases) {
        gBrowsePath = data;
        gBrowseFilter = c.filter;
        // A new dialog for each case, since the globals are taken over on construction.
        BrowseDialog dialog;
        // The label keeps the filter as given, blanks included.
        EXPECT_EQ(dialog.lblSearch->text(), c.filter);
        EXPECT_EQ(files(dialog), c.shown) << c.filter;
    }
}

TEST_F(BrowseDialogTest, FileChoiceReturnsTheFullPath) {
    gBrowsePath = data;
    gBrowseFilter = "*.exe;*.com";
    BrowseDialog dialog;
    dialog.show();
    selectFile(dialog, "b.COM");
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_EQ(gBrowsePath, data + "/");
    // The name returns in the spelling it has on disk, not in that of the pattern.
    EXPECT_EQ(gBrowseFilter, data + "/b.COM");
}

// The pattern itself must not come back, or a caller would take "*.exe" for the chosen file.
TEST_F(BrowseDialogTest, FileChoiceWithoutSelectionReturnsTheFolder) {
    gBrowsePath = data;
    gBrowseFilter = "*.exe";
    BrowseDialog dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return); // OK is the default button
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(gBrowseFilter, data + "/");
}

// gBrowsePath is empty here, so the folder can only come from the path in the filter.
TEST_F(BrowseDialogTest, FullPathFilterOpensAtThatFile) {
    gBrowseFilter = data + "/c.txt";
    BrowseDialog dialog;
    EXPECT_EQ(dialog.currentFolder(), data);
    // Fatal, because the next line goes through the pointer.
    ASSERT_NE(dialog.File1->currentItem(), nullptr);
    EXPECT_EQ(dialog.File1->currentItem()->text(), "c.txt");
    dialog.accept();
    EXPECT_EQ(gBrowseFilter, data + "/c.txt");
}

TEST_F(BrowseDialogTest, DoubleClickChangesFolder) {
    gBrowsePath = data;
    gBrowseFilter = "*.api";
    BrowseDialog dialog;
    dialog.resize(600, 400);
    dialog.show();
    // The hidden .wine sorts ahead of Sub, which makes Sub the child at index 1; the check below
    // guards that assumption.
    QTreeWidgetItem* sub = dialog.Dir1->currentItem()->child(1);
    ASSERT_EQ(sub->text(0), "Sub");
    // One click only highlights.
    QTest::mouseClick(dialog.Dir1->viewport(), Qt::LeftButton, {},
                      dialog.Dir1->visualItemRect(sub).center());
    EXPECT_EQ(dialog.currentFolder(), data);

    doubleClickFolder(dialog, sub);
    EXPECT_EQ(dialog.currentFolder(), data + "/Sub");
    // The same pattern that matches nothing in Data finds d.api here, so the file list was read
    // again for the new folder.
    EXPECT_EQ(files(dialog), QStringList{"d.api"});
    EXPECT_EQ(dialog.Dir1->currentItem()->text(0), "Sub");

    // Up again through the chain of parent folders.
    doubleClickFolder(dialog, dialog.Dir1->currentItem()->parent());
    EXPECT_EQ(dialog.currentFolder(), data);
    EXPECT_TRUE(files(dialog).isEmpty()); // the pattern still holds
}

TEST_F(BrowseDialogTest, ChangingDriveMovesToItsRoot) {
    gBrowsePath = data;
    BrowseDialog dialog;
    const int rootIndex = dialog.Drive1->findText("/");
    ASSERT_GE(rootIndex, 0);
    dialog.Drive1->setCurrentIndex(rootIndex);
    // setCurrentIndex() does not send activated(), which QComboBox keeps for a choice by the user,
    // so the test sends it itself.
    emit dialog.Drive1->activated(rootIndex);
    EXPECT_EQ(dialog.currentFolder(), "/");
    EXPECT_EQ(dialog.Dir1->currentItem()->text(0), "/");

    // A drive that cannot be read leaves the lists where they were.
    dialog.Drive1->addItem("/no/such/volume", "/no/such/volume");
    // The entry just added is the last one, at count() - 1.
    emit dialog.Drive1->activated(dialog.Drive1->count() - 1);
    EXPECT_EQ(dialog.currentFolder(), "/");
    EXPECT_EQ(dialog.Drive1->currentText(), "/");
}

// A folder that does not exist, a Windows path and plain blanks all lead to the current folder of
// the process. The filter names a file in a missing folder too, so it offers no way out either.
TEST_F(BrowseDialogTest, MissingFoldersAreSkipped) {
    const QString start = QDir::cleanPath(QDir::currentPath());
    const char* bad[] = {"/no/such/folder", "C:\\Data", "   "};
    for (const char* path : bad) {
        gBrowsePath = path;
        gBrowseFilter = "C:\\Missing\\tool.exe";
        BrowseDialog dialog;
        EXPECT_EQ(dialog.currentFolder(), start) << path;
    }
}

TEST_F(BrowseDialogTest, CancelEscAndCloseBoxReturnEmptyTexts) {
    const std::function<void(BrowseDialog&)> ways[] = {
        [](BrowseDialog& d) { QTest::mouseClick(d.CancelButton, Qt::LeftButton); },
        [](BrowseDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](BrowseDialog& d) { d.close(); },
    };
    int way = 0;
    for (const auto& cancel : ways) {
        gBrowsePath = data;
        gBrowseFilter = "*.exe";
        BrowseDialog dialog;
        dialog.show();
        // A file is selected before cancelling, so a choice that leaked through would show in the
        // globals.
        selectFile(dialog, "a.exe");
        cancel(dialog);
        EXPECT_FALSE(dialog.isVisible()) << way;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << way;
        // Both held text before, so the empty values come from the cancel, and a caller can
        // recognise it by them.
        EXPECT_EQ(gBrowsePath, "") << way;
        EXPECT_EQ(gBrowseFilter, "") << way;
        ++way;
    }
}

TEST_F(BrowseDialogTest, ModalRunAndPlacement) {
    gBrowsePath = data;
    BrowseDialog dialog;
    // exec() blocks until the dialog closes, so the click is queued first and runs once its event
    // loop starts. If the dialog is not the active modal window, reject() ends the loop and the
    // test fails instead of hanging.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget() == &dialog)
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        else
            dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(gBrowsePath, data + "/");
    // SetUp removed this section, so a width found now was saved by this run.
    EXPECT_FALSE(ReadSetting("Forms\\BrowseForm", "Width").isEmpty());
}

} // namespace vmk
