/*
 * Drives the dialog shown when a user API file cannot be found, by clicking its buttons and
 * checking what it leaves in the globals. gOKFlag becomes -1 when a file was chosen, gAbortFlag
 * becomes -1 when loading is to stop, and both are 0 when loading goes on without the file. A
 * chosen file comes back in gBrowseFilter and its folder in gBrowsePath. The fixture tests work on
 * a dialog that is already shown, with file prompts answered by testPrompts, while the last test
 * goes through the modal entry point.
 */
#include "core/globals.h"
#include "editor/editor_globals.h"
#include "objects/missing_macro_dialog.h"
#include "objects/missing_macro_driver.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vmk {

namespace {

using test::testPrompts;

class MissingMacroDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        gOKFlag = 0;
        gAbortFlag = 0;
        // The file prompt opens in this folder, which the Browse test checks through the recorded
        // request.
        gBrowsePath = mDir.path();
        gBrowseFilter.clear();
        mDialog.Label1->setText("C:\\SCENERY\\USERAPI\\TOWER.API");
        mDialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mDialog));
    }
    void TearDown() override {
        gOKFlag = 0;
        gAbortFlag = 0;
        gBrowsePath.clear();
        gBrowseFilter.clear();
    }

    // Clicks a button found by its object name, as a user would.
    void click(const char* name) {
        auto* button = mDialog.findChild<QPushButton*>(name);
        // A failed ASSERT in a helper leaves just the helper, so the calling test goes on without
        // the click.
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString apiFile(const QString& name) {
        const QString path = mDir.filePath(name);
        QFile file(path);
        // The file may stay empty, because it only has to exist for Browse to accept it. EXPECT is
        // used since ASSERT does not compile in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir mDir;
    MissingMacroDialog mDialog;
};

} // namespace

TEST_F(MissingMacroDialogTest, ShowsTheMissingPathAndItsChoices) {
    EXPECT_EQ(mDialog.objectName(), "dlgAPIFile");
    EXPECT_EQ(mDialog.windowTitle(), "User API File Not Found...");
    EXPECT_TRUE(mDialog.isModal());
    EXPECT_FALSE(mDialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(mDialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    // No task bar entry of its own.
    EXPECT_EQ(mDialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QStringList labels;
    // The fixed texts are looked for among the labels by content, so their object names do not
    // matter here.
    for (const QLabel* label : mDialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Error - User API File Not Found:"));
    EXPECT_TRUE(labels.contains("Click Browse to find this file, or OK to continue."));
    const auto* path = mDialog.findChild<QLabel*>("Label1");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text(), "C:\\SCENERY\\USERAPI\\TOWER.API");
    EXPECT_EQ(path->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(path->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(mDialog.findChild<QPushButton*>("cmdOK")->text(), "&OK Continue");
    EXPECT_EQ(mDialog.findChild<QPushButton*>("cmdCancel")->text(), "&Cancel Loading");
    const auto* browse = mDialog.findChild<QPushButton*>("cmdBrowse");
    EXPECT_EQ(browse->text(), "&Browse for File");
    // As the default button, Browse is what the Enter key sets off.
    EXPECT_TRUE(browse->isDefault());
}

TEST_F(MissingMacroDialogTest, ClosingButtonsSetTheFlags) {
    struct Case {
        const char* how;
        int16_t okFlag;
        int16_t abortFlag;
    };
    // The close box goes on without the file, as OK Continue does: gOKFlag
    // never keeps the -1 it had before the dialog.
    for (const Case& c : {Case{"cmdOK", 0, 0}, Case{"cmdCancel", 0, -1}, Case{"close box", 0, 0},
                          Case{"Esc", 0, 0}}) {
        SCOPED_TRACE(c.how);
        gOKFlag = -1;
        gAbortFlag = 0;
        // The pass before closed the dialog, so it has to be shown again.
        mDialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mDialog));
        // These two cases are not button names and need their own way of closing; the others are
        // passed to click as object names.
        if (QString(c.how) == "close box")
            mDialog.close();
        else if (QString(c.how) == "Esc")
            QTest::keyClick(&mDialog, Qt::Key_Escape);
        else
            click(c.how);
        EXPECT_FALSE(mDialog.isVisible());
        EXPECT_EQ(gOKFlag, c.okFlag);
        EXPECT_EQ(gAbortFlag, c.abortFlag);
    }
}

TEST_F(MissingMacroDialogTest, BrowseTakesTheChosenFile) {
    const QString chosen = apiFile("Tower.api");
    // The answer must be waiting before the click, because the prompt opens and is answered during
    // it.
    testPrompts().answerFile(chosen);
    click("cmdBrowse");
    EXPECT_FALSE(mDialog.isVisible());
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gAbortFlag, 0);
    // The global named for a filter holds the full path of the chosen file afterwards, and
    // gBrowsePath gets its folder with a slash at the end.
    EXPECT_EQ(gBrowseFilter, chosen);
    EXPECT_EQ(gBrowsePath, QDir::cleanPath(mDir.path()) + "/");
    // Taking first() from an empty list is not allowed, so the test stops here if no prompt was
    // shown.
    ASSERT_EQ(testPrompts().records().size(), 1);
    const FileRequest request = testPrompts().records().first().file;
    EXPECT_EQ(request.kind, FileRequest::Kind::Open);
    EXPECT_EQ(request.folder, mDir.path());
    EXPECT_TRUE(request.filter.contains("*.api"));
}

TEST_F(MissingMacroDialogTest, CancelledOrEmptyBrowseLeavesTheDialogOpen) {
    gOKFlag = -1;
    click("cmdBrowse"); // the responder cancels
    EXPECT_TRUE(mDialog.isVisible());
    // Still the -1 set above: a cancelled prompt must not touch the flag, as the dialog has not
    // been decided yet.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_TRUE(gBrowseFilter.isEmpty());
    // An answer that is not a file is no choice either.
    testPrompts().answerFile(mDir.path());
    click("cmdBrowse");
    // This name lies in a real folder but no file was made for it, so Browse has to check that the
    // file exists.
    testPrompts().answerFile(mDir.filePath("missing.api"));
    click("cmdBrowse");
    EXPECT_TRUE(mDialog.isVisible());
    EXPECT_EQ(gOKFlag, -1);
    // And then a real choice closes it.
    testPrompts().answerFile(apiFile("x.api"));
    click("cmdBrowse");
    EXPECT_FALSE(mDialog.isVisible());
}

TEST(MissingMacroDialogModalTest, ShownModallyWithThePath) {
    test::MissingMacroDriver driver;
    // Both clicks are queued beforehand, since showMissingMacroDialog returns only once the dialog
    // is closed. They are played in order, so the second one proves that the first left it open.
    driver.click("cmdBrowse"); // cancelled by the responder: stays open
    driver.click("cmdCancel");
    gAbortFlag = 0;
    showMissingMacroDialog("D:\\API\\HANGAR.API");
    // One path for two clicks means that the same dialog took both and was not opened a second
    // time.
    EXPECT_EQ(driver.shownPaths(), QStringList{"D:\\API\\HANGAR.API"});
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(gAbortFlag, -1);
    EXPECT_EQ(gOKFlag, 0);
    // This test has no fixture to reset the flag, and a -1 left behind would tell later code in
    // the same run to stop loading.
    gAbortFlag = 0;
}

} // namespace vmk
