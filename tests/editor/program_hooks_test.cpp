// The hooks the start-up installs: the editors' Position button opens the
// positioner on the caller's coordinate, their Help button the help page, the
// airport editor's OK the frame's title, and the message list's "XML Code"
// button the compile dialog's source.
#include "airport/editor_hooks.h"
#include "airport/editor_test_support.h"
#include "core/desktop.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "editor/help_topics.h"
#include "editor/main_window.h"
#include "editor/messages_window.h"
#include "editor/position_dialog.h"
#include "editor/program_hooks.h"
#include "editor/project_tasks.h"
#include "editor/scenery_window.h"
#include "map/window_class.h"
#include "platform/url_opener.h"
#include "support/file_helpers.h"
#include "tables/mdl_object_list.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace vmk::test {
namespace {

// Installs the hooks before each test and removes them afterwards. The hooks, gDesktop,
// gCoordinate and the message window are shared by the whole program, so whatever a test changes
// there would otherwise carry over into the next one.
class ProgramHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSystem = gDesktop.CoordinateSystem;
        gDesktop.CoordinateSystem = 0;
        mCoordinate = gCoordinate;
        installProgramHooks();
    }
    void TearDown() override {
        removeProgramHooks();
        // A test's opener may hold references to its local variables, so it must not stay
        // installed once the test has ended.
        setUrlOpener({});
        gDesktop.CoordinateSystem = mSystem;
        gCoordinate = mCoordinate;
        frmMessages().ClearLines();
        frmMessages().hide();
    }

    SceneryModelClass scenery;
    WindowClass window;

private:
    int16_t mSystem = 0;
    CoordinateClass mCoordinate;
};

TEST_F(ProgramHooksTest, PositionButtonOpensThePositionerOnTheCallersCoordinate) {
    const struct {
        const char* button;
        bool taken;
        double x;
    } cases[] = {{"Command3", true, 150}, {"Command1", false, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        gCoordinate.CoordX = -1; // whatever an earlier opening left
        CoordinateClass coordinate;
        coordinate.CoordX = 100;
        coordinate.CoordY = 200;
        QString shownX;
        ModalDriver driver;
        // The handler is registered before showPositioner() is called, because that call returns
        // only when the dialog has been closed.
        driver.on("frmPosition", [&](QDialog& d) {
            // The cast relies on the object name: the handler runs for "frmPosition" only.
            auto& dialog = static_cast<frmPosition&>(d);
            EXPECT_EQ(dialog.mScenery, &scenery);
            shownX = dialog.txtXCoord->text();
            TypeInto(dialog.txtXCoord, "150");
            Click(Child<QAbstractButton>(dialog, c.button));
        });
        const bool taken = showPositioner(scenery, window, scenery.utm, 1, coordinate);
        EXPECT_TRUE(driver.done());
        // The box shows the caller's 100 and not the -1 put into gCoordinate, so the hook must
        // have handed the coordinate over before the dialog was filled.
        EXPECT_EQ(shownX, "100.0000");
        EXPECT_EQ(taken, c.taken);
        // Command3 takes the typed 150 over; Command1 drops it and the caller keeps 100. Y was not
        // edited and stays 200 either way.
        EXPECT_DOUBLE_EQ(coordinate.CoordX, c.x);
        EXPECT_DOUBLE_EQ(coordinate.CoordY, 200);
    }
}

TEST_F(ProgramHooksTest, MDLListOfTheSectionsMenuSavesTheListAfterOK) {
    QTemporaryDir folder;
    const QString savedFolder = gDesktop.MDLDirectory;
    // Sends the list file into a temporary folder, away from the configured one.
    gDesktop.MDLDirectory = folder.path();
    gMDLObjects.Clear();
    MDLObjectClass tower;
    tower.name = QStringLiteral("tower");
    gMDLObjects.Add(tower);
    frmScenery map;
    // Cancel has to come first: a file left by OK would make the check that Cancel writes nothing
    // fail.
    for (const char* button : {"CancelButton", "OKButton"}) {
        SCOPED_TRACE(button);
        ModalDriver driver;
        driver.on("dlgSelectMDL",
                  [button](QDialog& d) { Click(Child<QAbstractButton>(d, button)); });
        map.mnuSectionMDLObjects_Click();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(QFile::exists(folder.filePath("MDLObjectList.csv")),
                  QString(button) == "OKButton");
    }
    EXPECT_TRUE(readFile(folder.filePath("MDLObjectList.csv")).contains("\"tower\""));
    gMDLObjects.Clear();
    gDesktop.MDLDirectory = savedFolder;
}

TEST_F(ProgramHooksTest, HelpButtonOpensTheTopicsPage) {
    QList<QUrl> opened;
    // Catches the address instead of starting a browser, and returns true to report it as opened.
    setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    showHelpContext(402);
    ASSERT_EQ(opened.size(), 1);
    // Only the end is compared, because the part before the page name depends on where the help is
    // located.
    EXPECT_TRUE(opened.first().toString().endsWith(helpPageFor(402)))
        << opened.first().toString().toStdString();
}

TEST_F(ProgramHooksTest, TheAirportEditorTitlesTheFrame) {
    // The call below names no window, so the frame has to exist before it.
    frmMain frame;
    showFrameTitle(QStringLiteral("Version 4.0 Build 0 - Kloten - C:\\zurich.VMK"));
    EXPECT_EQ(frame.windowTitle(), "Version 4.0 Build 0 - Kloten - C:\\zurich.VMK");
}

TEST_F(ProgramHooksTest, XmlCodeButtonShowsTheGeneratedSource) {
    struct CountingTasks : ProjectTasks {
        void showGeneratedSource() override { ++shown; }
        int shown = 0;
    } tasks;
    // The tasks are passed as a pointer to a local object, so the pointer is reset before the
    // object goes out of scope.
    setProjectTasks(&tasks);
    frmMessages().ShowMessages();
    frmMessages().cmdXML->click();
    setProjectTasks(nullptr);
    EXPECT_EQ(tasks.shown, 1);
}

TEST_F(ProgramHooksTest, RemovedHooksOpenNothing) {
    // TearDown removes the hooks once more, so removing them twice must do no harm.
    removeProgramHooks();
    CoordinateClass coordinate;
    coordinate.CoordX = 100;
    ModalDriver driver;
    EXPECT_FALSE(showPositioner(scenery, window, scenery.utm, 1, coordinate));
    // No handler is registered, so any dialog that opened would be counted here. The call has to
    // return false at once and leave the coordinate as it was.
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_DOUBLE_EQ(coordinate.CoordX, 100);
}

} // namespace
} // namespace vmk::test
