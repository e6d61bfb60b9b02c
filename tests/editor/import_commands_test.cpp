/*
 * Runs the BGL and XML imports from the frame's menu to the imported project, with the test
 * clicking the dialogs' own buttons. A scan function given to xmlImportDialog() stands in for the
 * real scan and fills the scan model with one small airport. A ModalDriver picks its handler by
 * the dialog's object name, so handlers, scan function and file answers have to be in place before
 * the menu item is triggered. The BGL test passes through a fake disassembler first, while the
 * last test goes on to save the project and load it again. The scan function belongs to the dialog
 * and not to a test, so the fixtures that set one clear it in TearDown().
 */
#include "airport/airport.h"
#include "airport/editor_test_support.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "editor/bgl_import_dialog.h"
#include "editor/fake_disassembler.h"
#include "editor/project_commands_fixture.h"
#include "editor/xml_import_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// What a scan finds: an airport with two taxiway points and the segment
// between them.
void scanSmallAirport(SceneryModelClass& scan, WindowClass& w, const QString& ident) {
    ScanBuilder builder(scan, w);
    builder.airport(ident, 47.45, -122.30);
    // Both points are added before the segment, which refers to them by their numbers 0 and 1.
    builder.point(ident, 0, 0);
    builder.point(ident, 1, 10);
    builder.segment(ident, 0, 1);
}

// The import dialog's own buttons: Scan, a check on the one airport found, Import.
void importTheOneAirport(frmXMLImport& dialog) {
    dialog.cmdScan->click();
    // A failed ASSERT leaves only this helper, so Import is not clicked on a list that does not
    // hold exactly one airport.
    ASSERT_EQ(dialog.lvwAirports->topLevelItemCount(), 1);
    // The import takes the airports that are checked, so the check mark has to be set between Scan
    // and Import.
    dialog.lvwAirports->topLevelItem(0)->setCheckState(0, Qt::Checked);
    dialog.cmdImport->click();
}

} // namespace

// The frame's BGL import from the menu to the imported project: the fake
// disassembler's XML goes to the import dialog, whose scan reads it.
class BglImportFrameTest : public ProjectCommandsTest {
protected:
    void SetUp() override {
        ProjectCommandsTest::SetUp();
        setProjectTasks(nullptr);
        // The frame starts from default settings: the fake is named again.
        gDesktop.DisassemblerDirectory = tool.program;
        gDesktop.DefaultVMKDirectory = tool.root.path();
    }
    void TearDown() override {
        // The test's scan function refers to a local variable of the test body, which no longer
        // exists here, so it must not stay in the dialog.
        xmlImportDialog().setScanFunction(nullptr);
        ProjectCommandsTest::TearDown();
    }
    FakeDisassembler tool;
};

TEST_F(BglImportFrameTest, DisassembleThenImportIntoTheMapWindow) {
    const QString bgl = tool.bgl(QStringLiteral("KFAK.bgl"));
    QString scanned;
    xmlImportDialog().setScanFunction(
        [&](SceneryModelClass& scan, WindowClass& w, const QString& path, ProgressDisplay*) {
            // The path is kept for the check after the import: it has to be the XML file the
            // disassembler made, not the BGL file the user picked.
            scanned = path;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ASSERT_TRUE(file.readAll().contains("KFAK"));
            scanSmallAirport(scan, w, QStringLiteral("KFAK"));
        });
    // The answer is queued ahead of time for the file question that the Browse button asks.
    testPrompts().answerFile(bgl);
    ModalDriver driver;
    driver.on(QStringLiteral("frmDisassemble"), [](QDialog& d) {
        // The cast relies on the driver calling this handler for the dialog named frmDisassemble
        // alone.
        auto& bglDialog = static_cast<frmDisassemble&>(d);
        bglDialog.cmdBrowse->click();
        bglDialog.cmdDisassemble->click();
        // Import has to be enabled once the disassembly has gone through; clicking it leads on to
        // the import dialog, handled next.
        ASSERT_TRUE(bglDialog.cmdImport->isEnabled());
        bglDialog.cmdImport->click();
    });
    driver.on(QStringLiteral("frmXMLImport"), [](QDialog& d) {
        auto& importDialog = static_cast<frmXMLImport&>(d);
        EXPECT_EQ(importDialog.Label2->text(), "KFAK.XML");
        importTheOneAirport(importDialog);
    });
    frame->MenuItem("mnuImportBGL")->trigger();
    // Both dialogs must have come up and been handled, with no other dialog in between.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(scanned, tool.scenery(QStringLiteral("KFAK.XML")));
    // The file is named after the airport, KFAK plus "_Import.vmk", while the project's name comes
    // from the XML file's name.
    EXPECT_EQ(scenery().filename, QStringLiteral("KFAK_Import.vmk"));
    EXPECT_EQ(scenery().name, QStringLiteral("KFAK.XML Import"));
    int points = 0;
    // Counted by type, so the airport and the segment do not add to the two taxiway points of the
    // scan.
    for (SceneryObject& object : scenery().objects)
        points += dynamic_cast<TaxiPointClass*>(&object) ? 1 : 0;
    EXPECT_EQ(points, 2);
    EXPECT_EQ(scenery().FileModifiedFlag, kTrue);
}

TEST_F(FrameTest, ImportXmlWithNoWindowOpenGivesTheDialogANewEmptyWindow) {
    ASSERT_EQ(frame->HasChildren(), 0);
    SceneryModelClass* target = nullptr;
    ModalDriver driver;
    driver.on(QStringLiteral("frmXMLImport"), [&](QDialog& d) {
        // The dialog's model is noted while the dialog is up and compared by address afterwards,
        // which shows that it worked on the new window's own scenery and not on a copy.
        target = static_cast<frmXMLImport&>(d).mXML;
        // Command2 leaves the dialog without importing, so gOKFlag reads kFalse afterwards.
        static_cast<frmXMLImport&>(d).Command2->click();
    });
    frame->MenuItem("mnuImportXML")->trigger();
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(frame->HasChildren(), 1);
    auto* map = qobject_cast<frmScenery*>(frame->ActiveDocument()->widget());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(target, map->mScenery.get());
    EXPECT_EQ(gOKFlag, kFalse);
    map->mScenery->FileModifiedFlag = 0;
}

// "Clear Airport and Start a New Scenery File" and then File > Save, in the
// real frame: the imported project is named in a folder that is there (the
// folder of the project it replaces, or, in a window that held no project
// file, the folder of the XML file), never in a default folder that may not
// exist, so the save writes it at once.
class XmlImportThenSaveTest : public FrameTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        resetCurrentAirport();
        gLoadYieldMs = 0;
        testPrompts().clear();
        // The default project folder is not there.
        gDesktop.DefaultVMKDirectory = dir.filePath(QStringLiteral("Documents"));
        // The xml and projects folders are made but Documents is not, so a save aimed at the
        // default folder would have nowhere to go.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("xml")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("projects")));
        xmlImportDialog().setScanFunction(
            [](SceneryModelClass& scan, WindowClass& w, const QString&, ProgressDisplay*) {
                scanSmallAirport(scan, w, QStringLiteral("KSEA"));
            });
    }
    void TearDown() override {
        xmlImportDialog().setScanFunction(nullptr);
        // The modified marks are cleared while the windows still exist, before the base class
        // destroys the frame. A sub-window with another kind of widget gives a null cast and is
        // passed over.
        for (QMdiSubWindow* sub : frame->mdiArea->subWindowList())
            if (auto* map = qobject_cast<frmScenery*>(sub->widget()))
                map->mScenery->FileModifiedFlag = 0;
        testPrompts().clear();
        FrameTest::TearDown();
        resetCurrentAirport();
        gLoadYieldMs = 25;
    }
    // Null both when no window is open and when the active one is not a scenery window.
    frmScenery* active() const {
        QMdiSubWindow* w = frame->ActiveDocument();
        return w ? qobject_cast<frmScenery*>(w->widget()) : nullptr;
    }

    QTemporaryDir dir;
};

TEST_P(XmlImportThenSaveTest, SaveWritesTheImportedProjectAtOnce) {
    const bool projectOpen = GetParam();
    const QString xml = dir.filePath(QStringLiteral("xml/KSEA.xml"));
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is left empty: it has to exist so that it can be chosen, but the scan function
    // ignores its path and supplies the airport itself.
    file.close();
    QString folder = dir.filePath(QStringLiteral("xml"));
    // With a project open the import is expected in that project's folder, otherwise beside the
    // XML file. The two folders differ, so a mix-up shows in the saved path.
    if (projectOpen) {
        folder = dir.filePath(QStringLiteral("projects"));
        const QString project = QDir(folder).filePath(QStringLiteral("current.vmk"));
        ASSERT_TRUE(QFile::copy(projectFixture(QStringLiteral("current.vmk")), project));
        testPrompts().answerFile(project);
        item("mnuFileOpen")->trigger();
        ASSERT_NE(active(), nullptr);
        ASSERT_EQ(active()->mScenery->pathfilename, project);
        ASSERT_EQ(active()->mScenery->FileModifiedFlag, 0);
    }
    // Whatever opening the project left in the prompts is dropped, so the next file question gets
    // the XML file.
    testPrompts().clear();
    testPrompts().answerFile(xml);
    ModalDriver driver;
    driver.on(QStringLiteral("frmXMLImport"), [](QDialog& d) {
        auto& dialog = static_cast<frmXMLImport&>(d);
        dialog.cmdBrowse->click();
        // Chosen before the import, since it decides that the open project is replaced and not
        // added to.
        dialog.OptionClear[0]->setChecked(true);
        importTheOneAirport(dialog);
    });
    item("mnuImportXML")->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    frmScenery* map = active();
    ASSERT_NE(map, nullptr);
    const QString saved = QDir(folder).filePath(QStringLiteral("KSEA_Import.vmk"));
    EXPECT_EQ(map->mScenery->pathfilename, saved);
    EXPECT_EQ(map->mScenery->name, QStringLiteral("KSEA.xml Import"));
    EXPECT_EQ(map->mScenery->FileModifiedFlag, kTrue);

    testPrompts().clear();
    item("mnuFileSave")->trigger();
    // Saving must raise no box; if one did come up, its text is printed with the failure.
    EXPECT_EQ(testPrompts().boxCount(), 0)
        << (testPrompts().boxCount() ? testPrompts().lastBox().text.toStdString() : "");
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(map->mScenery->FileModifiedFlag, 0);
    // The save must not have created the default folder on the way.
    EXPECT_FALSE(QFileInfo::exists(gDesktop.DefaultVMKDirectory));
    // The file saved is the imported project.
    SceneryModelClass reread;
    WindowClass view;
    // The loader is handed no path of its own, so the model has to carry the file's path before
    // LoadVellumarkFile() is called.
    setProjectFilePaths(reread, saved);
    ASSERT_TRUE(LoadVellumarkFile(reread, view));
    EXPECT_EQ(reread.name, QStringLiteral("KSEA.xml Import"));
    QStringList airports;
    for (SceneryObject& object : reread.objects)
        if (dynamic_cast<AirportClass*>(&object))
            airports << object.ICAOIdent();
    // The list holds KSEA alone, so in the run with an open project that project's own airport is
    // gone from the saved file.
    EXPECT_EQ(airports, QStringList{QStringLiteral("KSEA")});
}

// Bool() runs the test with false and true; the function turns the value into a readable test
// name.
INSTANTIATE_TEST_SUITE_P(Targets, XmlImportThenSaveTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("ReplacingAnOpenProject")
                      : std::string("InAWindowWithoutAProject");
});

} // namespace vmk::test
