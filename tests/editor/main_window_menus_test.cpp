// The frame's menus and toolbar as designed: every item with its object name,
// caption, shortcut and hidden/off state, in menu order.
#include "editor/frame_fixture.h"

#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace vmk::test {

namespace {

// The values are separate bits and can be combined: mnu_SectionsChoice(11) has H | O, which is 3.
// A plain enum with int as its base converts to the int field of a row without a cast.
enum : int { H = 1, O = 2 }; // hidden, off

// One expected menu item. The strings are literals and are not owned by the row. Names serve
// twice: in sequence they give the expected order, and singly they find the action.
struct ItemRow {
    const char* name;
    const char* caption; // "-": a separator
    // Shortcut in the text form QKeySequence reads. An empty string gives an empty sequence, which
    // equals that of an action without a shortcut.
    const char* key;
    int flags;
};

// The expected content of one menu. Submenus and the context menu get rows of their own, as
// mnuLanguage and mnuCreate do. The items describe the start of the menu: actions that follow the
// last listed one are not compared, so a menu may end with entries that are checked elsewhere.
struct MenuRow {
    const char* menu;
    std::vector<ItemRow> items;
};

// Design captions, before any language is applied.
const std::vector<MenuRow> kMenus = {
    {"mnuFile",
     {{"mnuFileNew", "&New", "Ctrl+N", 0},
      {"mnuFileOpen", "&Open", "Ctrl+O", 0},
      {"mnuFileSave", "&Save", "Ctrl+S", O},
      {"mnuFileSaveAs", "Save &As", "Ctrl+R", O},
      {"mnuFileClose", "&Close", "", O},
      {"mnuFileSep1", "-", "", 0},
      {"mnuImportXML", "Import XML Source Code File...", "", 0},
      {"mnuImportBGL", "Import BGL File...", "", 0},
      {"mnuFileSep2", "-", "", 0},
      {"mnuFileGenerateXML", "Generate &XML Source Code File", "", 0},
      {"mnuFileGenerateBGL", "&Compile XML to BGL Scenery File", "", 0},
      {"mnuFileCopyBGL", "Install &BGL File to Flight Simullator", "Ctrl+B", 0},
      {"mnuFileFullCompile", "Generate, Compile and Copy Scenery", "Ctrl+G", 0},
      {"mnuFileMDLLibrary", "Generate and Compile MDL Library", "", 0},
      {"mnuFileLaunchFS", "&Launch Flight Simulator", "Ctrl+F", 0},
      {"mnuSep6", "-", "", 0},
      {"mnuFilePackageSource", "Package  Source Files for Storage ", "", 0},
      {"mnuFilePackageScenery", "Package Scenery for Distribution", "", 0},
      {"mnuFileSep3", "-", "", 0},
      {"mnuFileMapEdit", "Edit Background Map", "", H},
      {"mnuFileImportBackground", "Load background map", "Ctrl+M", 0},
      {"mnuFileSep6", "-", "", 0},
      {"mnuFilePrintSetup", "P&rint Setup", "", 0},
      {"mnuFilePrintMap", "&Print Map", "", 0},
      {"mnuFileSep4", "-", "", 0},
      {"mnuFileExit", "E&xit", "Ctrl+Q", 0},
      {"mnuFileSep5", "-", "", H}}},
    {"mnuEdit",
     {{"mnuEditCut", "&Cut", "Ctrl+X", O},
      {"mnuEditCopy", "C&opy", "Ctrl+C", O},
      {"mnuEditPaste", "&Paste", "Ctrl+V", O},
      {"mnuEditSep1", "-", "", 0},
      {"mnuEditShiftRotate", "Scenery Shift and Rotate", "", 0},
      {"mnuEditPreferences", "Preferences", "", 0}}},
    {"mnuView",
     {{"mnuViewZoomIn", "Zoom In", "", 0},
      {"mnuViewZoomOut", "Zoom Out", "", 0},
      {"mnuViewCenter", "Center Scenery", "", 0},
      {"mnuviewsep2", "-", "", 0},
      {"mnuViewFSUIPC", "Flight Sim Position via FSUIPC", "", 0},
      {"mnuviewsep22", "-", "", 0},
      {"mnuViewObjectTree", "Object tree...", "", 0},
      {"mnuViewToolbox", "Toolbox", "", H},
      {"mnuViewMessages", "Messages...", "", 0},
      {"mnuSep7", "-", "", 0},
      {"mnuViewNorthArrow", "North Arrow", "", 0},
      {"mnuViewExclude", "Exclude Areas", "", H},
      {"mnuViewFlatten", "Flatten Areas", "", 0},
      {"mnuViewPolygons", "Polygons", "", H},
      {"mnuViewRoads", "Roads and Taxiways", "", H},
      {"mnuViewNavaids", "Navaids", "", H},
      {"mnuViewGrid", "Grid Lines", "", 0},
      {"mnuViewLatLon", "Latitude / Longitude", "", 0},
      {"mnuViewPanArrow", "Panning Arrows", "", 0},
      {"mnuViewCellsAreas", "LOD8 Cells and LOD13 Areas", "", 0},
      {"mnuSep8", "-", "", 0},
      {"mnuViewXML", "Source Code...", "", 0},
      {"mnuViewCOMPILELog", "Compilation Log", "", 0},
      {"mnuOptionsFileList", "&Scenery Distribution Files List", "", 0},
      {"mnuOptionsSourceFileList", "Scenery Source Files List", "", 0},
      {"mnuViewSep1", "-", "", 0},
      {"mnuViewSceneryCFG", "FS Scenery.CFG File", "", 0},
      {"mnuViewFSReadme", "Flight Sim Readme File", "", 0}}},
    {"mnuLayers",
     {{"mnuLayersAll", "Show All Layers", "", 0},
      {"mnuLayersHide", "Hide All Layers", "", 0},
      {"mnuLayersReset", "Reset Layer Defaults", "", 0},
      {"mnuLayersSep1", "-", "", 0},
      {"mnuLayer(1)", "Layer 1 - Aprons", "", 0},
      {"mnuLayer(2)", "Layer 2 - Exclude & Flatten", "", 0},
      {"mnuLayer(3)", "Layer 3 - Runways", "", 0},
      {"mnuLayer(4)", "Layer 4 - Taxiways", "", 0},
      {"mnuLayer(5)", "Layer 5 - Buildings", "", 0},
      {"mnuLayer(6)", "Layer 6 - Taxi Paths and Parking Paths", "", 0},
      {"mnuLayer(7)", "Layer 7 - Navaids", "", 0},
      {"mnuLayer(8)", "Layer 8 - 3D Objects", "", 0},
      {"mnuLayer(9)", "Layer 9 - Hardened Surface Areas", "", 0},
      {"mnuLayer(10)", "Layer 10 - Background Bitmaps", "", 0}}},
    {"mnu_Sections",
     {{"mnuSectionScenery", "Scenery Data", "", 0},
      {"mnuSectionApt", "Airport Data", "", 0},
      {"mnuSectionsBreak", "-", "", 0},
      {"mnuSectionMDLObjects", "MDL Objects List", "", 0},
      {"mnu_SectionsChoice(1)", "&Souce Code Includes", "", H},
      {"mnu_SectionsChoice(2)", "&BGL Exclusion", "", H},
      {"mnu_SectionsChoice(3)", "-", "", 0},
      {"mnu_SectionsChoice(4)", "Selected &Object", "Ctrl+E", 0},
      {"mnu_SectionsChoice(5)", "-", "", 0},
      {"mnu_SectionsChoice(6)", "&Polygon", "Shift+F1", O},
      {"mnu_SectionsChoice(7)", "&Taxi", "Shift+F2", 0},
      {"mnu_SectionsChoice(8)", "&Building", "Shift+F3", 0},
      {"mnu_SectionsChoice(9)", "&3D Objects", "Shift+F4", 0},
      {"mnu_SectionsChoice(10)", "R&unway", "Shift+F5", 0},
      {"mnu_SectionsChoice(11)", "&Fuel Area", "Shift+F6", H | O},
      {"mnu_SectionsChoice(12)", "&Dynamic Object", "Shift+F7", H},
      {"mnu_SectionsChoice(13)", "&Initial Position", "Shift+F8", 0},
      {"mnu_SectionsChoice(14)", "&ATIS", "Shift+F9", H},
      {"mnu_SectionsChoice(15)", "&VOR", "Shift+F11", 0},
      {"mnu_SectionsChoice(16)", "&NDB", "Shift+F12", 0},
      {"mnu_SectionsChoice(17)", "&Bitmap", "Ctrl+F12", 0},
      {"mnuSectionLine", "Line of 3D Objects", "", 0},
      {"mnuSectionApron", "Aprons", "", 0},
      {"mnuSectionEffects", "Effects", "", 0},
      {"mnuSectionEdgeLights", "Edge Lights", "", 0},
      {"mnuSectionTaxiPoint", "Taxiway Points", "", 0},
      {"mnuSectionTaxiSegment", "Taxiway Segments", "", 0},
      {"mnuSectionTaxiSign", "Taxi Signs", "", 0},
      {"mnuSectionTaxiPark", "Taxiway Parking Areas", "", 0},
      {"mnuSectionILS", "&ILS", "", 0},
      {"mnuSectionHelipad", "Helipads", "", 0},
      {"mnuSectionTriggers", "Triggers", "", 0},
      {"mnuSectionWindsocks", "Windsocks", "", 0},
      {"mnuSectionSurface", "Surface Area", "", H},
      {"mnuSectionFlatten", "&Flatten Area", "", H},
      {"mnuSectionExclude", "&Exclude Areas", "", 0},
      {"mnuSectionCoastliner", "LWM Scenery", "", 0},
      {"mnuSectionElevPolygon", "Elevated Polygons", "", H}}},
    {"mnuOptions",
     {{"mnuLanguage", "&Language", "", 0},
      {"mnuOptionsPreferences", "Preferences", "", H},
      {"mnuOptionPrefDisplay", "Display Options", "", 0},
      {"mnuOptionPrefCompile", "Compile Time Options", "", 0},
      {"mnuOptionPrefDirectory", "Directories", "", 0},
      {"mnuOptionPrefColor", "Color Scheme", "", 0},
      {"mnuOptSep1", "-", "", 0},
      {"mnuOptionsColorReset", "Reset Object Colors to Color Scheme", "", 0},
      {"mnuOptionsFillReset", "Reset Object Fill Colors to Color Scheme", "", 0},
      {"mnuOptionsLayerReset", "Reset Object Layers to Default", "", 0}}},
    {"mnuLanguage",
     {{"mnuLanguageEnglish", "&English", "", 0},
      {"mnuLanguagefrench", "&Francais", "", 0},
      {"mnuLanguageGerman", "&German", "", 0},
      {"mnuLanguageSpanish", "E&spanol", "", 0},
      {"mnuLanguagePortugese", "&Portugesa", "", 0},
      {"mnuLanguageItalian", "&Italiano", "", 0}}},
    {"mnuTools",
     {{"mnuToolsUTM", "Convert Lat / Long to UTM Coordinates", "", 0},
      {"mnuToolsTextureView", "&Texture Viewer", "Ctrl+T", 0},
      {"mnuToolSeasonTexture", "&Seasonal Texture Viewer", "", 0},
      {"mnuToolsBMPViewer", "BMP2000 Texture Tool", "", 0},
      {"mnuToolBGLTest", "BGL File Test Utility", "", 0},
      {"mnuToolsTextEdit", "T&ext Editor", "", 0},
      {"mnuToolsCalc", "Calculator", "", 0}}},
    {"mnuWindow",
     {{"mnuWindowsTileH", "Tile Horizontally", "", 0},
      {"mnuWindowsTileV", "Tile Vertically", "", 0},
      {"mnuWindowsCascade", "&Cascade", "", 0},
      {"mnuWindowsMinimize", "Minimize All", "", 0},
      {"mnuWindowsRestore", "&Restore All", "", 0}}},
    {"mnuHelp",
     {{"mnuHelpContents", "&Contents", "", 0},
      {"mnuHelpInternet", "Internet Help", "", 0},
      {"mnuHelpTutorial", "&Tutorial", "", 0},
      {"mnuHelpXMLCommands", "XML Commands Reference", "", 0},
      {"mnuHelpTroubleshooting", "T&roubleshooting", "", 0},
      {"mnuHelpKeys", "&Hot Keys", "", 0},
      {"mnuHelpSep1", "-", "", 0},
      {"mnuHelpSearch", "&Search For Help On...", "", 0},
      {"mnuHelpHowTo", "H&ow To Use Help", "", 0},
      {"mnuHelpSep2", "-", "", 0},
      {"mnuLink", "&Links...", "", 0},
      {"mnuHelpSep3", "-", "", 0},
      {"mnuHelpAbout", "&About Vellumark", "", 0}}},
    {"mnuCreate",
     {{"mnuCreateEdit", "Edit &Selected Object", "", 0},
      {"mnuCreateSep3", "-", "", 0},
      {"mnuCreateSelectPolygon", "Select Entire Polygon", "", H},
      {"mnuCreateDelete", "Delete Object...", "", 0},
      {"mnuCreateCopy", "Copy Object", "", 0},
      {"mnuCreatePaste", "Paste Object Here...", "", 0},
      {"mnuCreateSep4", "-", "", 0},
      {"mnuCreateCenterHere", "Center Display Here...", "", 0},
      {"mnuCreateCenterFSUIPC", "Center at FS Actual Location", "", H},
      {"mnuCreateZoomIn", "Zoom In +", "", 0},
      {"mnuCreateZoomOut", "Zoom Out - ", "", 0},
      {"mnuCreateRefresh", "Refresh", "", 0},
      {"mnuCreateMeasure", "Measure...", "", 0},
      {"mnuCreateSep1", "-", "", 0},
      {"mnuCreateBackgroundMap", "Create Background Map...", "", 0},
      {"mnuCreateApron", "Create &Apron", "", 0},
      {"mnuCreateAPI", "Create API Object", "", 0},
      {"mnuCreatePoly", "Create &Polygon", "", H},
      {"mnuCreateElevPolygon", "Create Elevated Polygon", "", H},
      {"mnuCreateRoute", "Create &Route", "", H},
      {"mnuCreateTaxi", "Create &Taxiway", "", 0},
      {"mnuCreateTaxiPoint", "Create Taxi Point", "", 0},
      {"mnuCreateTaxiSegment", "Create Taxi Segment", "", 0},
      {"mnuCreateBuilding", "Create &Building", "", 0},
      {"mnuCreate3D", "Create &3D Object", "", 0},
      {"mnuCreateLine", "Create Lines of Objects", "", 0},
      {"mnuCreateRunway", "Create &Runway", "", 0},
      {"mnuCreateHelipad", "Create &Helipad", "", 0},
      {"mnuCreateFuel", "Create &Fuel Area", "", H},
      {"mnuCreateDynamic", "Create &Dynamic Object", "", H},
      {"mnuCreateATIS", "Create &ATIS", "", H},
      {"mnuCreateVOR", "Create &VOR", "", 0},
      {"mnuCreateNDB", "Create &NDB", "", 0},
      {"mnuCreateILS", "Create &ILS", "", H},
      {"mnuCreateLocation", "Create &Position", "", 0},
      {"mnuCreateTaxiSign", "Create Taxi Sign", "", 0},
      {"mnuCreateTaxiPark", "Create Taxiway Parking Area", "", 0},
      {"mnuCreateSurface", "Create Surface Area", "", H},
      {"mnuCreateFlatten", "Create &Flatten Area", "", 0},
      {"mnuCreateExclude", "Create Exclude Area", "", 0},
      {"mnuCreateEffect", "Create Effect", "", 0},
      {"mnuCreateTrigger", "Create Trigger", "", 0},
      {"mnuCreateWindsock", "Create Windsock", "", 0},
      {"mnuCreateCoastliner", "Create LWM Scenery", "", 0},
      {"mnuCreateSep2", "-", "", 0},
      {"mnuCreateEdit2", "Edit Selected Object", "", 0}}},
};

// One entry of the menu bar. The context menu is no part of this list, because it must not appear
// on the bar.
struct TopMenuRow {
    const char* name;
    const char* caption;
    bool hidden;
};

// The order is that of the bar. The hidden mnuTest needs its row too, since a widget's actions()
// also returns the invisible ones.
const TopMenuRow kTopMenus[] = {
    {"mnuFile", "&File", false},          {"mnuEdit", "&Edit", false},
    {"mnuView", "&View", false},          {"mnuLayers", "&Layers", false},
    {"mnu_Sections", "&Sections", false}, {"mnuOptions", "&Options", false},
    {"mnuTools", "&Tools", false},        {"mnuWindow", "&Windows", false},
    {"mnuHelp", "&Help", false},          {"mnuTest", "test", true},
};

// One toolbar button. The key is the object name of both the action and the button widget, and it
// is what identifies a button: captions are not unique, as Undo and Redo both read "Rotate".
struct ButtonRow {
    const char* key;
    const char* caption;
    // A null pointer skips the comparison. QAction::toolTip() falls back to a text made from the
    // caption when no tip was set, so an empty result could not be expected there.
    const char* toolTip; // nullptr: none of its own
};

// Listed in the order of the bar, which is compared as a whole. Captions and tips must match to
// the character, including the blank at the end of a tip such as "Open Help ".
const ButtonRow kButtons[] = {
    {"Quit", "Quit", "Close Program"},
    {"New", "New", "Clear workspace and start new scenery"},
    {"Open", "Open", "Open a scenery file"},
    {"Save", "Save", "Save the Scenery Design to a file"},
    {"BGL", "Compile",
     "Generate XML Source File, Compile it, and Install Scenery BGL Files in Flight Simulator"},
    {"Launch", "Run", "Launch the Flight Simulator Program"},
    {"ZoomIn", "In", "Zoom In (Magnify)"},
    {"ZoomOut", "Out", "Zoom Out (Expand Coverage)"},
    {"Center", "Center", "Center Scenery in window"},
    {"Measure", "Ruler", "Measure a distance on the scenery"},
    {"Tree", "Objects", "Display Object Tree"},
    {"Layers", "Layers", nullptr},
    {"Undo", "Rotate", "Rotate Object Counterclockwise"},
    {"Redo", "Rotate", "Rotate Object Clockwise"},
    {"Cut", "Cut", "Delete the current object or point"},
    {"Copy", "Copy", "Copy the Current Object to the Clipboard"},
    {"Paste", "Paste", "Insert the Clipboard Object to the Scenery"},
    {"T", "Taxi", "Convert Polygon Edge Line to Taxiway Edge with Lights"},
    {"INS", "INS", "Insert a new Point Midway From the Last Point"},
    {"xF11", "F11", "Move to Next Point "},
    {"xF12", "F12", "Move to Previous Point"},
    {"Help", "Help", "Open Help "},
};

// A stored language the menus do not have: the frame keeps its design captions.
class FrameDesignTest : public FrameTest {
protected:
    // The setting is written in this hook because the frame already exists when a test body
    // starts; a change made there would come too late to affect the captions it was built with.
    void prepare() override { gDesktop.language = 9; }
};

// Reads the object names of the first count actions in menu order, with separators and hidden
// items included.
QStringList actionNames(const QMenu* menu, int count) {
    QStringList names;
    for (QAction* a : menu->actions())
        names << a->objectName();
    // mid() gives back what there is when the menu holds fewer actions than asked for. A menu that
    // is too short thus shows up as a difference between the lists and not as an access out of
    // range.
    return names.mid(0, count);
}

} // namespace

// Each menu is checked in two passes: first the sequence of names, then the properties of the
// single items. A wrong order is therefore reported once for the menu, apart from faults in a
// caption or a state.
TEST_F(FrameDesignTest, EveryMenuItemHasItsNameCaptionShortcutAndState) {
    for (const MenuRow& menuRow : kMenus) {
        SCOPED_TRACE(menuRow.menu);
        QMenu* menu = frame->Menu(menuRow.menu);
        // The pointer is used right below, so a menu that cannot be found has to end the test
        // here.
        ASSERT_NE(menu, nullptr);
        QStringList expectedNames;
        for (const ItemRow& row : menuRow.items)
            expectedNames << row.name;
        // For mnuEdit, six names are expected, so the first six actions are compared. An item
        // inserted among them shifts the rest and fails, while one appended after them passes.
        EXPECT_EQ(actionNames(menu, expectedNames.size()), expectedNames);

        for (const ItemRow& row : menuRow.items) {
            SCOPED_TRACE(row.name);
            // The action is looked up by its object name and not by its position, so the checks
            // below still describe the right item when the order is wrong.
            QAction* a = item(row.name);
            ASSERT_NE(a, nullptr);
            // The lookup by name does not tell where the action sits, so its membership in this
            // menu is checked separately.
            EXPECT_TRUE(menu->actions().contains(a));
            // The dash is a mark of the table and not a caption. For such rows the text of the
            // action is not compared, but shortcut and state still are: mnuFileSep5 is a separator
            // that must be hidden.
            if (QString::fromLatin1(row.caption) == "-") {
                EXPECT_TRUE(a->isSeparator());
            } else {
                EXPECT_FALSE(a->isSeparator());
                // The text is compared as stored, with the "&" that marks the access key and with
                // any blanks at the end, so a caption cannot be tidied up on one side alone.
                EXPECT_EQ(a->text(), QString::fromLatin1(row.caption));
            }
            EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.key)));
            // Each bit is tested by itself. With flags 3, as for mnu_SectionsChoice(11), 3 & H is
            // 1 and 3 & O is 2, so the item must be both hidden and off. With flags 0 it must be
            // visible and on.
            EXPECT_EQ(a->isVisible(), !(row.flags & H));
            // isEnabled() would not do here, because Qt reports a hidden action as disabled.
            // Hidden and off are separate in the table: mnuFileMapEdit has H alone, so it must be
            // invisible and yet not switched off itself.
            EXPECT_EQ(ownEnabled(a), !(row.flags & O));
        }
    }
}

// Checks the entries one by one against the table and collects their names on the way, so that the
// order of the whole bar can be compared afterwards.
TEST_F(FrameDesignTest, TopMenusInOrderAndTheContextMenuOffTheMenuBar) {
    QStringList expected;
    for (const TopMenuRow& row : kTopMenus) {
        expected << row.name;
        QAction* a = item(row.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(row.caption)) << row.name;
        EXPECT_EQ(a->isVisible(), !row.hidden) << row.name;
        // The action found by name has to be the very one that opens the menu, not another object
        // with an equal name. Showing or hiding that action then acts on the menu's entry in the
        // bar.
        EXPECT_EQ(frame->Menu(row.name)->menuAction(), a);
    }
    QStringList names;
    for (QAction* a : frame->menuBar()->actions())
        names << a->objectName();
    // Both lists include the hidden entry, so this also fails if mnuTest is missing from the bar
    // and not just invisible.
    EXPECT_EQ(names, expected);

    ASSERT_NE(frame->mnuCreate, nullptr);
    EXPECT_EQ(frame->mnuCreate->objectName(), "mnuCreate");
    EXPECT_EQ(frame->mnuCreate->title(), "Creation");
    // The context menu exists as a menu of the frame, but its action must not be on the bar, where
    // it would show up as one more top entry.
    EXPECT_FALSE(frame->menuBar()->actions().contains(frame->mnuCreate->menuAction()));
}

// Covers the numbered items that the big table leaves out. Their object names follow one pattern,
// the array name with the index in brackets, such as mnuFileLast(3).
TEST_F(FrameDesignTest, ArrayItemsOfTheFileAirportAndHelpMenus) {
    // Looking an element up by array name and index must lead to the same action as its full
    // object name. These elements count from 1 to 9.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(frame->MenuItem("mnuFileLast", i),
                  item(QStringLiteral("mnuFileLast(%1)").arg(i)));
    // One past the last element gives null and not the nearest item, so callers can tell that an
    // index does not exist.
    EXPECT_EQ(frame->MenuItem("mnuFileLast", 10), nullptr);
    // Unlike the recent files, the airport items start at 0, which makes ten of them. Element 0 is
    // the "<new>" entry checked below.
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(frame->Menu("mnuSectionApt")
                        ->actions()
                        .contains(item(QStringLiteral("mnuSectionAirport(%1)").arg(i))));
    EXPECT_EQ(item("mnuSectionAirport(0)")->text(), "<new>");
    // The count is taken over all actions of the submenu, so a separator added there would change
    // it as well.
    EXPECT_EQ(frame->Menu("mnuHelpInternet")->actions().size(), 4);
    EXPECT_EQ(item("mnuHelpInternetItem(1)")->text(), "Documentation and FAQ");
    EXPECT_EQ(item("mnuHelpInternetItem(3)")->text(), "Bug Report");
    // Fourteen links with separators after the 2nd, 3rd, 9th and 12th.
    QStringList shape;
    // Turns the menu into a string with one character per action, so a single comparison checks
    // the number of links and the place of each separator. Fourteen links and four separators make
    // 18 characters.
    for (QAction* a : frame->Menu("mnuLink")->actions())
        shape << (a->isSeparator() ? "-" : "x");
    EXPECT_EQ(shape.join(""), "xx-x-xxxxxx-xxx-xx");
    EXPECT_EQ(item("mnuLinkItem(3)")->text(), "Microsoft Flight Simulator Website");
}

// A button has two sides, the action on the toolbar and the widget that shows it. Texts are
// checked on the action, while the widget is checked for its object name and, for Layers, its
// drop-down.
TEST_F(FrameDesignTest, ToolbarButtonsInOrderWithKeysCaptionsAndTips) {
    ASSERT_NE(frame->Toolbar1, nullptr);
    EXPECT_EQ(frame->Toolbar1->objectName(), "Toolbar1");
    QStringList keys;
    for (QAction* a : frame->Toolbar1->actions())
        keys << a->objectName();
    QStringList expected;
    for (const ButtonRow& row : kButtons) {
        expected << row.key;
        SCOPED_TRACE(row.key);
        // The action is dereferenced in the next checks, so a missing button ends the test, and
        // the comparison of the order at the end is then not reached.
        QAction* b = button(row.key);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(row.caption));
        if (row.toolTip) {
            EXPECT_EQ(b->toolTip(), QString::fromLatin1(row.toolTip));
        }
        // The widget must be found under the same key as the action, which lets other tests click
        // the real button.
        ASSERT_NE(frame->ToolButton(row.key), nullptr);
        EXPECT_EQ(frame->ToolButton(row.key)->objectName(), row.key);
    }
    // Every action of the toolbar is in this comparison, so an extra button or a separator with
    // another name fails it too.
    EXPECT_EQ(keys, expected);

    // The Layers button carries the ten-entry drop-down.
    EXPECT_EQ(frame->ToolButton("Layers")->menu(), frame->LayersButtonMenu);
    // Ten entries match the ten mnuLayer items of the Layers menu. The entries are numbered by
    // layer and not from 0: entry 3 reads "Layer 3 - Runways", the same caption as mnuLayer(3).
    EXPECT_EQ(frame->LayersButtonMenu->actions().size(), 10);
    EXPECT_EQ(frame->LayersButtonEntry(3)->text(), "Layer 3 - Runways");
}

// The second status bar and its timer exist from the start but are not in use: the bar is hidden
// and the timer does not run.
TEST_F(FrameDesignTest, LiveBarAndTimerStartOff) {
    ASSERT_NE(frame->StatusBar2, nullptr);
    EXPECT_EQ(frame->StatusBar2->objectName(), "StatusBar2");
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false whenever
    // the window around it is not shown, and would prove less.
    EXPECT_TRUE(frame->StatusBar2->isHidden());
    const QStringList panels = {"Flight Simulator Position:",
                                "Lat",
                                "Long:",
                                "Heading:",
                                "Heading (Mag):",
                                "Ground Elev:",
                                "Surface"};
    // Panels count from 1 and the list from 0, hence i - 1: Panel(1) is compared with panels[0]
    // and Panel(7) with panels[6].
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(frame->Panel(i)->text(), panels[i - 1]);
    // There are seven panels, and the number after the last one gives null.
    EXPECT_EQ(frame->Panel(8), nullptr);

    auto* timer = frame->findChild<QTimer*>("timFSUIPC");
    // The timer found by its object name has to be the one the frame holds as a member, so the
    // checks below describe the timer the frame really uses.
    ASSERT_EQ(timer, frame->timFSUIPC);
    // The interval, in milliseconds, is already set while the timer is stopped, so a later start()
    // without an argument ticks twice a second.
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_FALSE(timer->isActive());
}

// Describes the frame once loading is done, with the default toolbar setting and no document open.
TEST_F(FrameDesignTest, LoadSetsCaptionMaximisedStateAndNoDocuments) {
    EXPECT_EQ(frame->windowTitle(), "Vellumark " + gAppVersion.VersionText);
    // The window state is a set of flags, so the one bit is tested and other bits may be set
    // beside it.
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    // The counterpart of FrameWithoutToolbarTest: here the toolbar setting is left alone and the
    // bar must show.
    EXPECT_FALSE(frame->Toolbar1->isHidden());
    EXPECT_EQ(frame->HasChildren(), 0);
    // mainFrame() must return the same object the fixture owns, so code that reaches the frame
    // through it acts on the frame under test.
    EXPECT_EQ(mainFrame(), frame.get());
}

// A fixture of its own is needed because the setting has to be in place before the frame exists;
// the tests above share a fixture that leaves it alone.
class FrameWithoutToolbarTest : public FrameTest {
protected:
    // Zero switches the toolbar off.
    void prepare() override { gDesktop.ToolBar = 0; }
};

// The toolbar still has to exist with the setting off, since the frame hides it and does not leave
// it out. As with the status bar, isHidden() asks about the toolbar itself and does not depend on
// the window being shown.
TEST_F(FrameWithoutToolbarTest, ToolbarSettingOffHidesIt) {
    EXPECT_TRUE(frame->Toolbar1->isHidden());
}

} // namespace vmk::test
