#include "airport/editor_test_support.h"
#include "editor/bgl_import_dialog.h"
#include "editor/fake_disassembler.h"
#include "editor/project_commands_fixture.h"
#include "editor/xml_import_test_support.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk::test {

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
            scanned = path;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ASSERT_TRUE(file.readAll().contains("KFAK"));
            ScanBuilder builder(scan, w);
            builder.airport(QStringLiteral("KFAK"), 47.45, -122.30);
            builder.point(QStringLiteral("KFAK"), 0, 0);
            builder.point(QStringLiteral("KFAK"), 1, 10);
            builder.segment(QStringLiteral("KFAK"), 0, 1);
        });
    testPrompts().answerFile(bgl);
    ModalDriver driver;
    driver.on(QStringLiteral("frmDisassemble"), [](QDialog& d) {
        auto& bglDialog = static_cast<frmDisassemble&>(d);
        bglDialog.cmdBrowse->click();
        bglDialog.cmdDisassemble->click();
        ASSERT_TRUE(bglDialog.cmdImport->isEnabled());
        bglDialog.cmdImport->click();
    });
    driver.on(QStringLiteral("frmXMLImport"), [](QDialog& d) {
        auto& importDialog = static_cast<frmXMLImport&>(d);
        EXPECT_EQ(importDialog.Label2->text(), "KFAK.XML");
        importDialog.cmdScan->click();
        ASSERT_EQ(importDialog.lvwAirports->topLevelItemCount(), 1);
        importDialog.lvwAirports->topLevelItem(0)->setCheckState(0, Qt::Checked);
        importDialog.cmdImport->click();
    });
    frame->MenuItem("mnuImportBGL")->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(scanned, tool.scenery(QStringLiteral("KFAK.XML")));
    EXPECT_EQ(scenery().filename, QStringLiteral("KFAK_Import.vmk"));
    EXPECT_EQ(scenery().name, QStringLiteral("KFAK.XML Import"));
    int points = 0;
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
        target = static_cast<frmXMLImport&>(d).mXML;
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

} // namespace vmk::test
