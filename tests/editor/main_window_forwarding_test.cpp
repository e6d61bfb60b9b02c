// Commands reach the active map window by member name; the frame keeps its own.
#include "editor/forward_target.h"
#include "editor/frame_fixture.h"
#include "support/test_prompts.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <map>

namespace vmk::test {

namespace {

// What each menu item calls on the active map window. An empty list: the frame
// handles the item itself (or it has no action) and calls nothing there.
const std::map<QString, QStringList> kItemCalls = {
    // File
    {"mnuFileNew", {}},
    {"mnuFileOpen", {}},
    {"mnuFileSave", {"SaveSceneryFile"}},
    {"mnuFileSaveAs", {"SaveAsSceneryFile"}},
    {"mnuFileClose", {"FileClose"}},
    {"mnuImportXML", {"ImportXML"}},
    {"mnuImportBGL", {"ImportBGL"}},
    {"mnuFileGenerateXML", {"mnuFileGenerateXML_Click"}},
    {"mnuFileGenerateBGL", {"mnuFileGenerateBGL_Click"}},
    {"mnuFileCopyBGL", {"mnuFileCopyBGL_Click"}},
    {"mnuFileFullCompile", {"mnuFileFullCompile_Click"}},
    {"mnuFileMDLLibrary", {"mnuFileMDLLibrary_Click"}},
    {"mnuFileLaunchFS", {}},
    {"mnuFilePackageSource", {"mnuOptionsSourceFileList_Click"}},
    {"mnuFilePackageScenery", {"mnuOptionsFileList_Click"}},
    {"mnuFileMapEdit", {"mnuFileMapEdit_Click"}},
    {"mnuFileImportBackground", {"mnuFileImportBackground_Click"}},
    // Edit
    {"mnuEditCut", {"EditCut"}},
    {"mnuEditCopy", {"EditCopy"}},
    {"mnuEditPaste", {"EditPaste"}},
    {"mnuEditShiftRotate", {"mnuEditShiftRotate_Click"}},
    {"mnuEditPreferences", {"mnuOptionPrefDisplay_Click"}},
    // View
    {"mnuViewZoomIn", {"ImageZoomPlus"}},
    {"mnuViewZoomOut", {"ImageZoomMinus"}},
    {"mnuViewCenter", {"ImageCenter"}},
    {"mnuViewObjectTree", {"mnuViewObjectTree_Click"}},
    {"mnuViewToolbox", {}},
    {"mnuViewNorthArrow", {"mnuViewNorthArrow_Click"}},
    {"mnuViewExclude", {"mnuViewExclude_Click"}},
    {"mnuViewFlatten", {"mnuViewFlatten_Click"}},
    {"mnuViewPolygons", {"mnuViewPolygons_Click"}},
    {"mnuViewRoads", {"mnuViewRoads_Click"}},
    {"mnuViewNavaids", {"mnuViewNavaids_Click"}},
    {"mnuViewGrid", {"mnuViewGrid_Click"}},
    {"mnuViewLatLon", {"mnuViewLatLon_Click"}},
    {"mnuViewPanArrow", {}},
    {"mnuViewCellsAreas", {"mnuViewCellsAreas_Click"}},
    {"mnuViewXML", {"mnuViewXML_Click"}},
    {"mnuViewCOMPILELog", {"mnuViewCOMPILELog_Click"}},
    {"mnuOptionsFileList", {"mnuOptionsFileList_Click"}},
    {"mnuOptionsSourceFileList", {"mnuOptionsSourceFileList_Click"}},
    // Layers
    {"mnuLayersAll", {"mnuLayersAll_Click"}},
    {"mnuLayersHide", {"mnuLayersHide_Click"}},
    {"mnuLayersReset", {"ResetLayers", "mnuLayersAll_Click"}},
    // Sections
    {"mnuSectionScenery", {"mnuSectionScenery_Click"}},
    {"mnuSectionMDLObjects", {"mnuSectionMDLObjects_Click"}},
    {"mnu_SectionsChoice(1)", {"MNU_SectionsChoice_Click(1)"}},
    {"mnu_SectionsChoice(2)", {"MNU_SectionsChoice_Click(2)"}},
    {"mnu_SectionsChoice(4)", {"MNU_SectionsChoice_Click(4)"}},
    {"mnu_SectionsChoice(6)", {"MNU_SectionsChoice_Click(6)"}},
    {"mnu_SectionsChoice(7)", {"MNU_SectionsChoice_Click(7)"}},
    {"mnu_SectionsChoice(8)", {"MNU_SectionsChoice_Click(8)"}},
    {"mnu_SectionsChoice(9)", {"MNU_SectionsChoice_Click(9)"}},
    {"mnu_SectionsChoice(10)", {"MNU_SectionsChoice_Click(10)"}},
    {"mnu_SectionsChoice(11)", {"MNU_SectionsChoice_Click(11)"}},
    {"mnu_SectionsChoice(12)", {"MNU_SectionsChoice_Click(12)"}},
    {"mnu_SectionsChoice(13)", {"MNU_SectionsChoice_Click(13)"}},
    {"mnu_SectionsChoice(14)", {"MNU_SectionsChoice_Click(14)"}},
    {"mnu_SectionsChoice(15)", {"MNU_SectionsChoice_Click(15)"}},
    {"mnu_SectionsChoice(16)", {"MNU_SectionsChoice_Click(16)"}},
    {"mnu_SectionsChoice(17)", {"MNU_SectionsChoice_Click(17)"}},
    {"mnuSectionLine", {"mnuSectionLine_Click"}},
    {"mnuSectionApron", {"mnuSectionApron_Click"}},
    {"mnuSectionEffects", {"mnuSectionEffects_Click"}},
    {"mnuSectionEdgeLights", {"mnuSectionEdgeLights_Click"}},
    {"mnuSectionTaxiPoint", {"mnuSectionTaxiPoint_Click"}},
    {"mnuSectionTaxiSegment", {"mnuSectionTaxiSegment_Click"}},
    {"mnuSectionTaxiSign", {"mnuSectionTaxiSign_Click"}},
    {"mnuSectionTaxiPark", {"mnuSectionTaxiPark_Click"}},
    {"mnuSectionILS", {"mnuSectionILS_Click"}},
    {"mnuSectionHelipad", {"mnuSectionHelipad_Click"}},
    {"mnuSectionTriggers", {"mnuSectionTriggers_Click"}},
    {"mnuSectionWindsocks", {"mnuSectionWindsocks_Click"}},
    {"mnuSectionSurface", {"mnuSectionSurface_Click"}},
    {"mnuSectionFlatten", {"mnuSectionFlatten_Click"}},
    {"mnuSectionExclude", {"mnuSectionExclude_Click"}},
    {"mnuSectionCoastliner", {"mnuSectionCoastliner_Click"}},
    {"mnuSectionElevPolygon", {"mnuSectionElevPolygon_Click"}},
    // Options
    {"mnuOptionsPreferences", {}},
    {"mnuOptionPrefDisplay", {"mnuOptionPrefDisplay_Click"}},
    {"mnuOptionPrefCompile", {"mnuOptionPrefCompile_Click"}},
    {"mnuOptionPrefDirectory", {"mnuOptionPrefDirectory_Click"}},
    {"mnuOptionPrefColor", {"mnuOptionPrefColor_Click"}},
    {"mnuOptionsColorReset", {"mnuOptionsColorReset_Click"}},
    {"mnuOptionsFillReset", {"mnuOptionsFillReset_Click"}},
    {"mnuOptionsLayerReset", {"ResetLayers", "mnuLayersAll_Click"}},
    // Tools, Windows, Help
    {"mnuToolsTextureView", {}},
    {"mnuToolSeasonTexture", {}},
    {"mnuWindowsTileH", {}},
    {"mnuWindowsTileV", {}},
    {"mnuWindowsCascade", {}},
    {"mnuWindowsMinimize", {}},
    {"mnuWindowsRestore", {}},
    {"mnuHelpXMLCommands", {}},
    // The context menu
    {"mnuCreateEdit", {"mnuCreateEdit_Click"}},
    {"mnuCreateSelectPolygon", {"mnuCreateSelectPolygon_Click"}},
    {"mnuCreateDelete", {"EditCut"}},
    {"mnuCreateCopy", {"EditCopy"}},
    {"mnuCreatePaste", {"mnuCreatePaste_Click"}},
    {"mnuCreateCenterHere", {"mnuCreateCenterHere_Click"}},
    {"mnuCreateCenterFSUIPC", {"mnuCreateCenterFSUIPC_Click"}},
    {"mnuCreateZoomIn", {"ImageZoomPlus"}},
    {"mnuCreateZoomOut", {"ImageZoomMinus"}},
    {"mnuCreateRefresh", {"GraphMain"}},
    {"mnuCreateMeasure", {"mnuCreateMeasure_Click"}},
    {"mnuCreateBackgroundMap", {"mnuFileMapEdit_Click"}},
    {"mnuCreateApron", {"mnuCreateApron_Click"}},
    {"mnuCreateAPI", {"mnuCreateAPI_Click"}},
    {"mnuCreatePoly", {"mnuCreatePoly_Click"}},
    {"mnuCreateElevPolygon", {"mnuCreateElevPolygon_Click"}},
    {"mnuCreateRoute", {"mnuCreateRoute_Click"}},
    {"mnuCreateTaxi", {"mnuCreateTaxi_Click"}},
    {"mnuCreateTaxiPoint", {"mnuCreateTaxiPoint_Click"}},
    {"mnuCreateTaxiSegment", {"mnuCreateTaxiSegment_Click"}},
    {"mnuCreateBuilding", {"mnuCreateBuilding_Click"}},
    {"mnuCreate3D", {"mnuCreate3D_Click"}},
    {"mnuCreateLine", {"mnuCreateLine_Click"}},
    {"mnuCreateRunway", {"mnuCreateRunway_Click"}},
    {"mnuCreateHelipad", {"mnuCreateHelipad_Click"}},
    {"mnuCreateFuel", {"mnuCreateFuel_Click"}},
    {"mnuCreateDynamic", {"mnuCreateDynamic_Click"}},
    {"mnuCreateATIS", {"mnuCreateATIS_Click"}},
    {"mnuCreateVOR", {"mnuCreateVOR_Click"}},
    {"mnuCreateNDB", {"mnuCreateNDB_Click"}},
    {"mnuCreateILS", {"mnuCreateILS_Click"}},
    {"mnuCreateLocation", {"mnuCreateLocation_Click"}},
    {"mnuCreateTaxiSign", {"mnuCreateTaxiSign_Click"}},
    {"mnuCreateTaxiPark", {"mnuCreateTaxiPark_Click"}},
    {"mnuCreateSurface", {"mnuCreateSurface_Click"}},
    {"mnuCreateFlatten", {"mnuCreateFlatten_Click"}},
    {"mnuCreateExclude", {"mnuCreateExclude_Click"}},
    {"mnuCreateEffect", {"mnuCreateEffect_Click"}},
    {"mnuCreateTrigger", {"mnuCreateTrigger_Click"}},
    {"mnuCreateWindsock", {"mnuCreateWindsock_Click"}},
    {"mnuCreateCoastliner", {"mnuCreateCoastliner_Click"}},
    {"mnuCreateEdit2", {"mnuCreateEdit_Click"}},
};

// Items checked elsewhere: the exit closes the frame, the language items
// relabel it, the recent files and the airport list have their own tests, and
// so have the frame's own commands that start programs, open help pages or
// browser windows, print or show a window.
const QStringList kOwnCommands = {
    "mnuFilePrintSetup",      "mnuFilePrintMap", "mnuViewMessages",   "mnuViewSceneryCFG",
    "mnuViewFSReadme",        "mnuToolsUTM",     "mnuToolsBMPViewer", "mnuToolBGLTest",
    "mnuToolsTextEdit",       "mnuToolsCalc",    "mnuHelpContents",   "mnuHelpTutorial",
    "mnuHelpTroubleshooting", "mnuHelpKeys",     "mnuHelpSearch",     "mnuHelpHowTo",
    "mnuHelpAbout",           "mnuFileLaunchFS", "mnuViewFSUIPC"};

// Names that match here are skipped by the sweeps over the whole menu, so a command put in this
// filter needs a test of its own. The sweeps ask this before they look anything up in kItemCalls.
bool coveredElsewhere(const QString& name) {
    // Array prefixes end in "(" so that they match numbered elements and nothing else: "mnuLayer("
    // takes mnuLayer(7) but leaves mnuLayersAll and mnuLayersHide to the table. The language
    // prefix has no bracket because those items carry plain names such as mnuLanguageGerman.
    return name == "mnuFileExit" || kOwnCommands.contains(name) || name.startsWith("mnuLanguage") ||
           name.startsWith("mnuFileLast(") || name.startsWith("mnuSectionAirport(") ||
           name.startsWith("mnuHelpInternetItem(") || name.startsWith("mnuLinkItem(") ||
           name.startsWith("mnuLayer(");
}

// Every command item of the frame's menus, submenus and context menu.
QList<QAction*> commandItems(frmMain& frame) {
    // The walk uses a queue of menus instead of recursion. The menus of the bar go in first, and a
    // submenu joins the end when its parent is read, so the items of mnuLanguage come out after
    // those of mnuCreate. Hidden and disabled items are returned too.
    QList<QAction*> out;
    QList<QMenu*> menus;
    // Each entry of the menu bar has to own a menu, hidden ones included, since the pointer queued
    // here is used below without a null check.
    for (QAction* top : frame.menuBar()->actions())
        menus << top->menu();
    // The context menu does not hang off the menu bar, so the loop above cannot find it and it is
    // queued by hand.
    menus << frame.mnuCreate;
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* a : menu->actions()) {
            // An item that opens a submenu is not a command itself: its menu is queued and the
            // item is left out of the result. Separators are dropped as well, because triggering
            // them would prove nothing.
            if (a->menu())
                menus << a->menu();
            else if (!a->isSeparator())
                out << a;
        }
    }
    return out;
}

// Runs a command as the user would, whatever its design state.
void click(QAction* a) {
    // Qt ignores trigger() on a disabled action and treats a hidden action as disabled, so both
    // states are lifted first. They are not put back, so a test that checks the design state must
    // not call this beforehand.
    a->setVisible(true);
    a->setEnabled(true);
    a->trigger();
}

// Fails the test on any warning Qt prints (a call by name that went wrong).
class WarningGuard {
public:
    // The guard collects and does not fail anything by itself: a test has to compare warnings()
    // with an empty list. Create it after the setup whose messages should not count, and do not
    // nest guards, because an inner one would overwrite sPrevious with this class's own handler.
    WarningGuard() {
        // The list is static and outlives the guard, so without this the messages of an earlier
        // test would be counted again.
        sWarnings.clear();
        sPrevious = qInstallMessageHandler(handler);
    }
    // Puts back the handler that was active before; otherwise messages of later tests would still
    // land in sWarnings.
    ~WarningGuard() { qInstallMessageHandler(sPrevious); }
    static QStringList warnings() { return sWarnings; }

private:
    // Qt takes a plain function pointer here, so the handler is static and the data it writes to
    // is static too. Warnings and more severe messages are kept, and none of them are passed on to
    // the previous handler.
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg &&
            !text.contains("propagateSizeHints")) // the offscreen platform's own note
            sWarnings << text;
    }
    static inline QStringList sWarnings;
    static inline QtMessageHandler sPrevious = nullptr;
};

class ForwardingTest : public FrameTest {
protected:
    // Opens a document window whose content is a recording target and returns that target. A test
    // that opens several can keep each pointer and compare what each window received.
    ForwardTarget* open() {
        // The target is made before the call and the factory merely hands it over, which is how
        // the test gets hold of the pointer. A second call of the same factory would return the
        // same object, so it serves one window.
        auto* target = new ForwardTarget;
        frame->NewDocumentWindow([target] { return target; });
        return target;
    }
};

} // namespace

// Runs the menu commands one by one with a single window open and compares the recorded calls with
// kItemCalls. The table and the menus are tied together this way: a new command fails the test
// until it is given a row or is named in coveredElsewhere().
TEST_F(ForwardingTest, EveryItemReachesItsMemberOnTheActiveWindow) {
    // Opened before the guard, so that messages printed while the window is built do not count.
    ForwardTarget* target = open();
    WarningGuard guard;
    for (QAction* a : commandItems(*frame)) {
        const QString name = a->objectName();
        if (coveredElsewhere(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        auto expected = kItemCalls.find(name);
        // This has to stop the test, because the iterator is dereferenced below. It is also what
        // reports a menu item added without a table row.
        ASSERT_NE(expected, kItemCalls.end()) << "item missing from the table";
        // Calls add up on the target, so the list is emptied to compare this item alone.
        target->calls.clear();
        click(a);
        // The whole list is compared, order included: mnuLayersReset must give ResetLayers first
        // and mnuLayersAll_Click second. For a row with an empty list, any recorded call is a
        // failure.
        EXPECT_EQ(target->calls, expected->second);
    }
    EXPECT_EQ(frame->HasChildren(), 1); // nothing opened or closed a window
    EXPECT_EQ(WarningGuard::warnings(), QStringList{});
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

// The calls are left to add up over the four clicks and compared once at the end, which checks
// their order as well as their arguments.
TEST_F(ForwardingTest, ArrayItemsPassTheirIndexOrCaption) {
    ForwardTarget* target = open();
    // Layer and section items pass the index in their own name, so element 7 must arrive as the
    // number 7.
    click(frame->MenuItem("mnuLayer", 7));
    click(frame->MenuItem("mnu_SectionsChoice", 15));
    frame->FillAirportMenu({"EGLL", "EGKK"});
    // Airport items pass their caption and not their index. The elements count from 0, so with
    // EGLL and EGKK filled in, element 1 is EGKK.
    click(frame->MenuItem("mnuSectionAirport", 1));
    frame->ClearAirportmenu();
    // Once the menu is cleared, element 0 shows "<new>" again, and that caption is what the window
    // receives.
    click(frame->MenuItem("mnuSectionAirport", 0));
    EXPECT_EQ(target->calls,
              (QStringList{"mnuLayer_Click(7)", "MNU_SectionsChoice_Click(15)",
                           "mnuSectionAirport_Click(EGKK)", "mnuSectionAirport_Click(<new>)"}));
}

// Qt flips the mark of a checkable action on trigger(), before the triggered signal is sent. The
// mark must nevertheless be as it was after the click. One item starts checked and one unchecked,
// so a flip in either direction is caught.
TEST_F(ForwardingTest, AClickLeavesCheckMarksToTheCommand) {
    open();
    QAction* grid = frame->MenuItem("mnuViewGrid");
    grid->setChecked(true);
    grid->trigger();
    EXPECT_TRUE(grid->isChecked());
    QAction* layer = frame->MenuItem("mnuLayer", 2);
    layer->setChecked(false);
    layer->trigger();
    EXPECT_FALSE(layer->isChecked());
}

TEST_F(ForwardingTest, OnlyTheActiveWindowIsCalled) {
    ForwardTarget* first = open();
    // The window opened last becomes the active one, so the first command is expected here and not
    // in the first window.
    ForwardTarget* second = open();
    frame->MenuItem("mnuViewZoomIn")->trigger();
    EXPECT_TRUE(first->calls.isEmpty());
    EXPECT_EQ(second->calls, QStringList{"ImageZoomPlus"});
    // subWindowList() gives the windows in order of creation by default, so first() is the window
    // of the first target.
    frame->mdiArea->setActiveSubWindow(frame->mdiArea->subWindowList().first());
    frame->MenuItem("mnuViewZoomIn")->trigger();
    EXPECT_EQ(first->calls, QStringList{"ImageZoomPlus"});
}

// BareTarget stands for a window that lacks the called members. A missing member has to be a quiet
// no-op: Forward() answers false and Qt prints nothing, whereas a plain
// QMetaObject::invokeMethod() with an unknown name would print a warning that the guard collects.
TEST_F(ForwardingTest, AWindowWithoutTheMemberDoesNothing) {
    frame->NewDocumentWindow([] { return new BareTarget; });
    WarningGuard guard;
    for (QAction* a : commandItems(*frame))
        if (!coveredElsewhere(a->objectName()))
            click(a);
    // Quit and Help are left out because they act on the frame itself: one closes the program, the
    // other opens a menu.
    for (QAction* a : frame->Toolbar1->actions())
        if (a->objectName() != "Quit" && a->objectName() != "Help")
            click(a);
    // The three calls cover the forms used by the frame: no argument, a number and a string.
    EXPECT_FALSE(frame->Forward("ImageZoomPlus"));
    EXPECT_FALSE(frame->Forward("mnuLayer_Click", 3));
    EXPECT_FALSE(frame->Forward("ProcessToolbarClick", QStringLiteral("BGL")));
    EXPECT_EQ(WarningGuard::warnings(), QStringList{});
}

// Name, slot and argument all have to fit before anything is called. The three refused calls come
// first and must leave the list empty.
TEST_F(ForwardingTest, OnlySlotsWithTheRightArgumentAreCalled) {
    ForwardTarget* target = open();
    EXPECT_FALSE(frame->Forward("LoadFile"));         // public, but not a slot
    EXPECT_FALSE(frame->Forward("ImageZoomPlus", 3)); // no such argument
    EXPECT_FALSE(frame->Forward("mnuLayer_Click"));   // argument missing
    EXPECT_TRUE(target->calls.isEmpty());
    // The name refused above succeeds once it gets a number, so the refusal was due to the missing
    // argument and not to the name.
    EXPECT_TRUE(frame->Forward("mnuLayer_Click", 5));
    EXPECT_EQ(target->calls, QStringList{"mnuLayer_Click(5)"});
}

// No window is opened here, so there is nothing to forward to. The commands must neither open a
// window nor show a message box.
TEST_F(ForwardingTest, WithoutAWindowForwardedCommandsDoNothing) {
    WarningGuard guard;
    for (const char* name : {"mnuImportBGL", "mnuFileFullCompile", "mnuFileMDLLibrary",
                             "mnuFilePackageSource", "mnuFilePackageScenery"})
        click(frame->MenuItem(name));
    EXPECT_FALSE(frame->Forward("ImportBGL"));
    EXPECT_EQ(frame->HasChildren(), 0);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(WarningGuard::warnings(), QStringList{});
}

// ---- Toolbar ----

TEST_F(ForwardingTest, ToolbarButtonsCallTheirCommand) {
    // Most buttons pass their key to ProcessToolbarClick, while Save and Tree call the same member
    // as their menu item. Empty lists mark buttons the frame handles itself. Quit and Help have no
    // row, as they do not forward.
    const std::map<QString, QStringList> buttonCalls = {
        {"New", {}},
        {"Open", {}},
        {"Save", {"SaveSceneryFile"}},
        {"BGL", {"ProcessToolbarClick(BGL)"}},
        {"Launch", {}},
        {"ZoomIn", {"ProcessToolbarClick(ZoomIn)"}},
        {"ZoomOut", {"ProcessToolbarClick(ZoomOut)"}},
        {"Center", {"ProcessToolbarClick(Center)"}},
        {"Measure", {"ProcessToolbarClick(Measure)"}},
        {"Tree", {"mnuViewObjectTree_Click"}},
        {"Layers", {"ProcessToolbarClick(Layers)"}},
        {"Undo", {"ProcessToolbarClick(Undo)"}},
        {"Redo", {"ProcessToolbarClick(Redo)"}},
        {"Cut", {"ProcessToolbarClick(Cut)"}},
        {"Copy", {"ProcessToolbarClick(Copy)"}},
        {"Paste", {"ProcessToolbarClick(Paste)"}},
        {"T", {"ProcessToolbarClick(T)"}},
        {"INS", {"ProcessToolbarClick(INS)"}},
        {"xF11", {"ProcessToolbarClick(xF11)"}},
        {"xF12", {"ProcessToolbarClick(xF12)"}},
    };
    ForwardTarget* target = open();
    // std::map iterates in key order, so BGL is clicked first whatever the order on the bar. The
    // buttons must therefore not depend on one another.
    for (const auto& [key, calls] : buttonCalls) {
        SCOPED_TRACE(key.toStdString());
        target->calls.clear();
        click(button(key));
        EXPECT_EQ(target->calls, calls);
    }
}

TEST_F(ForwardingTest, ClickingTheToolButtonWidgetRunsItsCommand) {
    ForwardTarget* target = open();
    // This goes through the widget instead of its action, and click() does nothing on a disabled
    // button.
    frame->ToolButton("Center")->setEnabled(true);
    frame->ToolButton("Center")->click();
    EXPECT_EQ(target->calls, QStringList{"ProcessToolbarClick(Center)"});
}

TEST_F(ForwardingTest, LayersDropDownEntryActsLikeTheLayerItem) {
    ForwardTarget* target = open();
    // The drop-down of the button and the Layers menu hold separate actions for the same layer.
    // Number 4 of each must produce the same call, so the list ends up with two equal entries.
    frame->LayersButtonEntry(4)->trigger();
    frame->MenuItem("mnuLayer", 4)->trigger();
    EXPECT_EQ(target->calls, (QStringList{"mnuLayer_Click(4)", "mnuLayer_Click(4)"}));
}

TEST_F(ForwardingTest, HelpButtonPopsUpTheHelpMenu) {
    ForwardTarget* target = open();
    click(button("Help"));
    // The menu is still open when the click has returned, so the button has to show it without
    // waiting for it to close; a blocking call would hang the test here.
    EXPECT_TRUE(frame->mnuHelp->isVisible());
    // Closed by hand so that no open popup is left behind when the test ends.
    frame->mnuHelp->hide();
    EXPECT_TRUE(target->calls.isEmpty());
}

} // namespace vmk::test
