/*
 * Drives the frmDisassemble dialog from the choice of a BGL file to handing the XML over to the
 * import, with FakeDisassembler in the place of the tool. A test queues the answer to the file
 * prompt, calls the click handlers in the order a user would, and then reads the widgets, the
 * recorded message boxes and the saved settings. Settings and prompts are shared by all tests in
 * the process, so the fixture clears them before and after each one.
 */
#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "editor/bgl_import_dialog.h"
#include "editor/fake_disassembler.h"
#include "platform/settings_store.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// The section of another form: an accepted import leaves the path of its XML here, not in the
// dialog's own section.
const QString kImportSection = QStringLiteral("Forms\\XMLImportForm");
const QString kSection = QStringLiteral("Forms\\BGLDisassembleForm");

class BglImportTest : public ::testing::Test {
protected:
    // The settings go before the dialog is built, because a new dialog offers the last file it
    // finds there.
    void SetUp() override {
        testPrompts().clear();
        removeSettingsSection(kSection);
        removeSettingsSection(kImportSection);
        mFolder = QDir::currentPath();
        dialog = std::make_unique<frmDisassemble>();
    }
    void TearDown() override {
        // The dialog goes first, so that anything it might save while it is destroyed is removed
        // with the sections below.
        dialog.reset();
        removeSettingsSection(kSection);
        removeSettingsSection(kImportSection);
        testPrompts().clear();
    }

    // The answer has to be queued before the click, as the handler asks for the file while it
    // runs.
    void choose(const QString& path) {
        testPrompts().answerFile(path);
        dialog->cmdBrowse_Click();
    }

    // Declared before the dialog, so it is set up earlier and destroyed later.
    FakeDisassembler tool;
    std::unique_ptr<frmDisassemble> dialog;
    QString mFolder;
};

} // namespace

TEST_F(BglImportTest, OpensWithItsCaptionsAndImportDisabled) {
    EXPECT_EQ(dialog->windowTitle(), boxTitle(QStringLiteral(" BGL IMPORT")));
    EXPECT_EQ(dialog->Label2->text(), "Press BROWSE to Select a BGL File to Disassemble");
    EXPECT_EQ(dialog->cmdImport->text(), "&IMPORT XML");
    EXPECT_EQ(dialog->cmdClose->text(), "&Close");
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
    EXPECT_EQ(dialog->TabStrip1->tabText(0), "XML Code");
    EXPECT_EQ(dialog->TabStrip1->tabText(1), "Disassembler Messages");
}

TEST_F(BglImportTest, ACleanRunShowsTheXmlAndHandsItToTheImport) {
    // Several dots: the XML is named up to the first; "error" in lower case
    // in the messages (the file's name) is no error.
    const QString bgl = tool.bgl(QStringLiteral("KFAK.error.bgl"));
    choose(bgl);
    EXPECT_EQ(dialog->Label2->text(), "KFAK.error.bgl");
    EXPECT_EQ(gDesktop.LastBGLImportDirectory, QFileInfo(bgl).absolutePath());
    dialog->cmdDisassemble_Click();
    // The streamed text is evaluated only on failure, so lastBox() is not asked for a box when
    // there was none.
    EXPECT_EQ(testPrompts().boxCount(), 0) << testPrompts().lastBox().text.toStdString();
    EXPECT_TRUE(dialog->txtOutput->toPlainText().contains("BGLXML disassembling " + bgl));
    EXPECT_TRUE(dialog->txtXML->toPlainText().contains("<Airport ident=\"KFAK\""));
    EXPECT_EQ(dialog->xmlPath(), tool.scenery(QStringLiteral("KFAK.XML")));
    EXPECT_TRUE(dialog->cmdImport->isEnabled());
    EXPECT_EQ(dialog->TabStrip1->currentIndex(), frmDisassemble::kMessagesTab);
    EXPECT_EQ(QDir::currentPath(), mFolder) << "the current folder stays";
    EXPECT_EQ(ReadSetting(kSection, QStringLiteral("LastBGLFile")), bgl);

    // Accepting sets gOKFlag and stores the XML path for the import form.
    dialog->cmdImport_Click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(gOKFlag, kTrue);
    EXPECT_EQ(ReadSetting(kImportSection, QStringLiteral("LastXMLFile")),
              tool.scenery(QStringLiteral("KFAK.XML")));
}

// With "HERE" the XML lands in the tools folder instead of the scenery folder, and both the
// display and the stored path must follow it.
TEST_F(BglImportTest, TheXmlIsTakenFromWhereTheRunWroteIt) {
    choose(tool.bgl(QStringLiteral("HERE.bgl"), "HERE"));
    dialog->cmdDisassemble_Click();
    EXPECT_EQ(dialog->xmlPath(), tool.tools(QStringLiteral("HERE.XML")));
    EXPECT_TRUE(dialog->txtXML->toPlainText().contains("<FSData"));
    dialog->cmdImport_Click();
    EXPECT_EQ(ReadSetting(kImportSection, QStringLiteral("LastXMLFile")),
              tool.tools(QStringLiteral("HERE.XML")));
}

// Upper-case ERROR in the messages counts as a failure, unlike the lower-case "error" in the file
// name of the clean run.
TEST_F(BglImportTest, ErrorsInTheMessagesKeepTheImportClosed) {
    choose(tool.bgl(QStringLiteral("bad.bgl"), "ERROR"));
    dialog->cmdDisassemble_Click();
    // Fatal, because the lines below need a box to read.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "Errors in BGLXML Disassembly of this BGL file.  Check Error messages and re-run.");
    EXPECT_EQ(testPrompts().lastBox().title, "Vellumark Compilation Error");
    EXPECT_TRUE(dialog->txtOutput->toPlainText().contains("ERROR: unknown section"));
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
    EXPECT_TRUE(dialog->txtXML->toPlainText().isEmpty());
}

TEST_F(BglImportTest, AMissingDisassemblerSaysWhereToSetIt) {
    gDesktop.DisassemblerDirectory = tool.tools(QStringLiteral("NOTHERE.EXE"));
    choose(tool.bgl(QStringLiteral("a.bgl")));
    dialog->cmdDisassemble_Click();
    const QList<BoxRequest> boxes = testPrompts().boxes();
    // Only the last box is compared, however many came up; last() needs a list that is not empty.
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last().text, "BGLXML general compilation error : check in Options if BGL "
                                 "Disassembler path and name is correct.");
    EXPECT_EQ(boxes.last().title, errorTitle());
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
}

TEST_F(BglImportTest, CloseStopsARunningDisassembly) {
    choose(tool.bgl(QStringLiteral("slow.bgl"), "SLOW"));
    dialog->show();
    // cmdDisassemble_Click returns only when the run has ended, so the Close click must be
    // scheduled beforehand and arrives through the events handled meanwhile. With the dialog as
    // context, the timer does nothing once the dialog is gone.
    QTimer::singleShot(300, dialog.get(), [this] {
        EXPECT_FALSE(dialog->cmdDisassemble->isEnabled());
        dialog->cmdClose->click();
    });
    QElapsedTimer clock;
    clock.start();
    dialog->cmdDisassemble_Click();
    // The bound shows that the call came back because of the stop.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_TRUE(dialog->isVisible()) << "the first Close only stops the run";
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
    EXPECT_FALSE(QFile::exists(tool.scenery(QStringLiteral("slow.XML"))));
    EXPECT_TRUE(dialog->txtOutput->toPlainText().contains("stopped"));
    // With no run left to stop, the same button now closes the dialog.
    dialog->cmdClose->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(gOKFlag, kFalse);
}

TEST_F(BglImportTest, OpeningAgainOffersTheLastFile) {
    const QString bgl = tool.bgl(QStringLiteral("KFAK.bgl"));
    choose(bgl);
    dialog->cmdDisassemble_Click();
    ASSERT_TRUE(dialog->cmdImport->isEnabled());
    // make_unique builds the new dialog before the assignment drops the old one; without this
    // reset both would exist at once.
    dialog.reset();
    dialog = std::make_unique<frmDisassemble>();
    dialog->show();
    EXPECT_EQ(dialog->Label2->text(), "KFAK.bgl");
    EXPECT_EQ(dialog->bglPath(), bgl);
    EXPECT_TRUE(dialog->cmdDisassemble->isEnabled());
    // The file is remembered but its XML is not taken over: it has to be disassembled again before
    // the import opens.
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
    EXPECT_EQ(dialog->TabStrip1->currentIndex(), frmDisassemble::kMessagesTab);
    dialog->hide();
}

} // namespace vmk::test
