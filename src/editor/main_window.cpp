/*
 * Builds the editor's MDI frame and routes its commands. The constructor creates the menu and
 * toolbar actions and files them in maps under string names; later code fetches them by those
 * names to enable, check, hide or recaption them. A command either runs in a method of the frame
 * or goes through Forward to the active map window, where Qt's meta-object system finds the target
 * by name at run time. The frame shares gDesktop, gDocuments, gDocumentCount and gSceneryOpenFlag
 * with other code. The build methods must run before SetLanguage, MajMenuFile or SetMenuOptions,
 * which use the fetched items largely without a null test.
 */
#include "editor/main_window.h"
#include "editor/generation_tasks.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "core/desktop.h"
#include "core/desktop_settings.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "editor/about_window.h"
#include "editor/frame_globals.h"
#include "editor/help_topics.h"
#include "editor/map_window_access.h"
#include "editor/menu_languages.h"
#include "editor/messages_window.h"
#include "editor/outside_tools.h"
#include "editor/recent_files.h"
#include "editor/scenery_window.h"
#include "editor/utm_conversion_dialog.h"
#include "editor/web_links.h"
#include "editor/window_placement.h"
#include "map/window_class.h"
#include "platform/printing.h"
#include "platform/settings_store.h"
#include "platform/user_prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace vmk {

namespace {

// Design flags of a menu item.
enum ItemFlag { kHidden = 1, kOff = 2, kCheckable = 4 };

// A command that would number the 32768th window of a run opens nothing.
constexpr int16_t kMaxDocuments = 32767;

// The project chooser of New and Open.
const QString kOpenDialogTitle = QStringLiteral("Open Airport Scenery File");
// File > New asks for the name of a file it will create, not one to open.
const QString kNewDialogTitle = QStringLiteral("New Airport Scenery File");

// A QPointer turns null by itself when the frame is destroyed, so mainFrame() then returns null
// and not a stale address.
QPointer<frmMain> gFrame;
// Empty until setClipboardQuery is called; until then clipboardHoldsObject() answers false and
// SyncMenuToButtons keeps Paste disabled.
std::function<bool()> gClipboardQuery;
// Called only near the end of the frame's constructor, so a function set after that is not run by
// the frame already built.
std::function<void()> gClipboardReset;

// A caption shows "&" as a mnemonic marker; recent-file paths are shown as
// they stand, so their "&" is doubled on the item and undone when read back.
QString literalCaption(const QString& text) {
    // replace() changes the string in place, so it works on a copy: "A&B" comes back as "A&&B".
    QString out = text;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
// The reverse of literalCaption: "A&&B" gives "A&B". A single "&" has no partner and is kept as it
// stands.
QString captionText(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The length test stands before the read of the next character, so a "&" in last place
        // does not read past the end. On a pair the first "&" is skipped and the second appended,
        // which turns four in a row into two.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size() &&
            caption[i + 1] == QLatin1Char('&'))
            ++i;
        out += caption[i];
    }
    return out;
}

// The background-map item's caption by menu language.
QString importBackgroundCaption(int16_t language) {
    // English has no case of its own: it takes the default caption, as does a code that is not
    // listed.
    switch (language) {
    case kLanguageFrench:
        return QStringLiteral("&Importer fond de carte");
    case kLanguageSpanish:
        return QStringLiteral("&Importar mapa de fondo");
    case kLanguageGerman:
        return QStringLiteral("&Importiere Hintergrund Karte");
    case kLanguageItalian:
        return QStringLiteral("&Importa mappa di fondo");
    case kLanguagePortuguese:
        return QStringLiteral("&Importar Imagem de Fundo");
    default:
        return QStringLiteral("&Import background map");
    }
}

// The key is more than a label: it is the lookup key in mButtons, the object name, and the string
// that Toolbar1_ButtonClick compares or hands to the map window. A changed key must be changed in
// those places too. A null toolTip means that buildToolbar sets none.
struct ButtonDesign {
    const char* key;
    const char* caption;
    const char* toolTip;
    QStyle::StandardPixmap icon;
};

// SP_CustomBase is where Qt's range for custom pixmaps begins and is no standard icon itself, so
// it can mark a button that stays without one.
constexpr QStyle::StandardPixmap kNoIcon = QStyle::SP_CustomBase;

// Listed in the order the buttons stand on the bar. Keys must be unique, because a second insert
// into mButtons would replace the first; the two buttons captioned "Rotate" are told apart only by
// their keys, Undo and Redo.
const ButtonDesign kButtons[] = {
    {"Quit", "Quit", "Close Program", QStyle::SP_TitleBarCloseButton},
    {"New", "New", "Clear workspace and start new scenery", QStyle::SP_FileIcon},
    {"Open", "Open", "Open a scenery file", QStyle::SP_DialogOpenButton},
    {"Save", "Save", "Save the Scenery Design to a file", QStyle::SP_DialogSaveButton},
    {"BGL", "Compile",
     "Generate XML Source File, Compile it, and Install Scenery BGL Files in Flight Simulator",
     QStyle::SP_CommandLink},
    {"Launch", "Run", "Launch the Flight Simulator Program", QStyle::SP_MediaPlay},
    {"ZoomIn", "In", "Zoom In (Magnify)", kNoIcon},
    {"ZoomOut", "Out", "Zoom Out (Expand Coverage)", kNoIcon},
    {"Center", "Center", "Center Scenery in window", kNoIcon},
    {"Measure", "Ruler", "Measure a distance on the scenery", kNoIcon},
    {"Tree", "Objects", "Display Object Tree", QStyle::SP_FileDialogListView},
    {"Layers", "Layers", nullptr, kNoIcon},
    {"Undo", "Rotate", "Rotate Object Counterclockwise", QStyle::SP_ArrowBack},
    {"Redo", "Rotate", "Rotate Object Clockwise", QStyle::SP_ArrowForward},
    {"Cut", "Cut", "Delete the current object or point", kNoIcon},
    {"Copy", "Copy", "Copy the Current Object to the Clipboard", kNoIcon},
    {"Paste", "Paste", "Insert the Clipboard Object to the Scenery", kNoIcon},
    {"T", "Taxi", "Convert Polygon Edge Line to Taxiway Edge with Lights", kNoIcon},
    {"INS", "INS", "Insert a new Point Midway From the Last Point", kNoIcon},
    {"xF11", "F11", "Move to Next Point ", kNoIcon},
    {"xF12", "F12", "Move to Previous Point", kNoIcon},
    {"Help", "Help", "Open Help ", QStyle::SP_DialogHelpButton},
};

// Entry 0 is layer 1. The Layers menu and the toolbar's drop-down both start from these texts;
// later SyncLayerMenus copies the drop-down's texts from the menu.
const char* const kLayerCaptions[10] = {"Layer 1 - Aprons",
                                        "Layer 2 - Exclude & Flatten",
                                        "Layer 3 - Runways",
                                        "Layer 4 - Taxiways",
                                        "Layer 5 - Buildings",
                                        "Layer 6 - Taxi Paths and Parking Paths",
                                        "Layer 7 - Navaids",
                                        "Layer 8 - 3D Objects",
                                        "Layer 9 - Hardened Surface Areas",
                                        "Layer 10 - Background Bitmaps"};

// Entry 0 is panel 1, the heading of the bar. A reading in LiveReading::panels starts at panel 2,
// so its index 0 belongs to entry 1 here.
const char* const kStatusBar2Panels[7] = {"Flight Simulator Position:",
                                          "Lat",
                                          "Long:",
                                          "Heading:",
                                          "Heading (Mag):",
                                          "Ground Elev:",
                                          "Surface"};

// Captions of the link items; where an item names an outside site its wording is ours.
const char* const kInternetHelpItems[4] = {"Documentation and FAQ", "Suggestion for Development",
                                           "Bug Report", "Discussion Forum"};
// separatorAfter asks buildHelpMenu for a separator line below the item.
struct LinkDesign {
    const char* caption;
    bool separatorAfter;
};
// Entry i - 1 becomes mnuLinkItem i, and the same i is passed to linkAddress. An entry put in the
// middle therefore shifts the numbers of all that follow, and the addresses must shift with them.
const LinkDesign kLinkItems[14] = {
    {"Vellumark Support Website", false},
    {"Vellumark Support Site and Discussion Group", true},
    {"Microsoft Flight Simulator Website", true},
    {"CFS and FS2000 Scenery", false},
    {"Freeware Scenery Compilers and Disassemblers", false},
    {"Graphics Tools", false},
    {"Scenery Design Help and Tools Website", false},
    {"Actual Airport Information", false},
    {"Scenery Hall of Fame", true},
    {"Flight Simulation Community", false},
    {"Flight Simulation News", false},
    {"Flight Simulation Forums", true},
    {"Zip Archive Tool", false},
    {"Self-Extracting Archive Tool", false},
};

} // namespace

// ---------------------------------------------------------------------------
// Construction and load

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // Set before anything is built, so that code reached from the load steps below already gets
    // the frame from mainFrame().
    gFrame = this;

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea);
    // Qt also sends this signal with a null window when no window is active any more;
    // ShowCaptionOf accepts that and falls back to the program's title.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &frmMain::ShowCaptionOf);

    // The timer is only prepared here. SyncMenuToButtons starts and stops it with the ShowFSUIPC
    // setting.
    timFSUIPC = new QTimer(this);
    timFSUIPC->setObjectName(QStringLiteral("timFSUIPC"));
    // 500 ms gives two polls a second while the timer runs.
    timFSUIPC->setInterval(500);
    connect(timFSUIPC, &QTimer::timeout, this, &frmMain::timFSUIPC_Timer);

    // The order of these calls is the order of the menus on the menu bar.
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildLayersMenu();
    buildSectionsMenu();
    buildOptionsMenu();
    buildToolsMenu();
    buildWindowMenu();
    buildHelpMenu();
    addTopMenu(QStringLiteral("mnuTest"), QStringLiteral("test"), kHidden);
    buildCreateMenu();
    buildToolbar();
    buildStatusBar2();

    // Load steps.
    setWindowTitle(boxTitle());
    // Needs the airport items made by buildSectionsMenu, since it uses item 0 without a test.
    ClearAirportmenu();
    // Besides setting captions this saves gDesktop, so the stored settings must have been loaded
    // into gDesktop before the frame is constructed; whatever it holds now is written out.
    SetLanguage(gDesktop.language);
    // Fills the recent-file items, which buildFileMenu made without captions.
    MajMenuFile();
    if (gDesktop.ToolBar == 0)
        Toolbar1->hide();
    restoreFramePlacement(this);
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (gClipboardReset)
        gClipboardReset();
    // NewDocumentWindow raises the count before using it, so the first map window gets Tag "1".
    gDocumentCount = 0;
    gDocuments.clear();
}

frmMain::~frmMain() {
    // The map windows go with the frame: their closing must not reach back
    // into a frame half taken down.
    disconnect(mdiArea, nullptr, this, nullptr);
    // NewDocumentWindow ties each window's destroyed signal to the frame. The base class
    // destructor deletes the child widgets after the frame's own members are gone, so a connection
    // left in place would run its handler on members that no longer exist.
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        disconnect(window, nullptr, this, nullptr);
}

// A menu is entered twice: as a QMenu in mMenus and, through its menuAction, in mItems. The second
// entry lets MenuItem("mnuEdit") enable or disable the whole menu, which SetMenuOptions relies on.
void frmMain::registerMenu(QMenu* menu, const QString& name, int flags) {
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    mMenus.insert(name, menu);
    mItems.insert(name, menu->menuAction());
    menu->menuAction()->setVisible(!(flags & kHidden));
    menu->menuAction()->setEnabled(!(flags & kOff));
}

QMenu* frmMain::addTopMenu(const QString& name, const QString& caption, int flags) {
    QMenu* menu = menuBar()->addMenu(caption);
    registerMenu(menu, name, flags);
    return menu;
}

QMenu* frmMain::addSubMenu(QMenu* parent, const QString& name, const QString& caption, int flags) {
    QMenu* menu = parent->addMenu(caption);
    registerMenu(menu, name, flags);
    return menu;
}

// The menu owns the action; mItems only points to it. The name must be unique, as a repeated one
// would take over the earlier entry in mItems. A null key means no shortcut, and an empty command
// is allowed.
QAction* frmMain::addItem(QMenu* menu, const QString& name, const QString& caption, const char* key,
                          int flags, std::function<void()> command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (key)
        action->setShortcut(QKeySequence(QString::fromLatin1(key)));
    action->setVisible(!(flags & kHidden));
    action->setEnabled(!(flags & kOff));
    // The masked flag is 4 or 0 and converts to true or false.
    action->setCheckable(flags & kCheckable);
    if (flags & kCheckable)
        action->setChecked(false);
    mItems.insert(name, action);
    // Qt toggles a checkable action before it emits triggered, so the handler flips it back. An
    // unchecked "Grid Lines" goes to checked and back on a click, and stays unchecked until
    // SyncMenuToButtons sets it from the window's own flag.
    connect(action, &QAction::triggered, this, [action, command = std::move(command)] {
        // A click never sets a check mark by itself: the command decides it.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        // Some items are built with no command; without the test a click on one would throw.
        if (command)
            command();
    });
    return action;
}

// Separators are registered by name like items, which is how MajMenuFile can show and hide
// mnuFileSep5.
QAction* frmMain::addSeparator(QMenu* menu, const QString& name, int flags) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    action->setVisible(!(flags & kHidden));
    mItems.insert(name, action);
    return action;
}

// The member name is captured by value, while the receiving window is looked up when the command
// runs. A menu built once thus serves whichever map window is active at the click. The result of
// Forward is dropped, so a command without a receiver does nothing.
std::function<void()> frmMain::forwardTo(const QString& member) {
    return [this, member] { Forward(member); };
}

// For an item that shares its name with the map window's method: "mnuViewGrid" calls
// "mnuViewGrid_Click".
std::function<void()> frmMain::forwardSame(const QString& item) {
    return forwardTo(item + QStringLiteral("_Click"));
}

// Save, Save As and Close start disabled; SetMenuOptions switches them on when a map window is
// open.
void frmMain::buildFileMenu() {
    QMenu* m = addTopMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addItem(m, "mnuFileNew", "&New", "Ctrl+N", 0, [this] { mnuFileNew_Click(); });
    addItem(m, "mnuFileOpen", "&Open", "Ctrl+O", 0, [this] { mnuFileOpen_Click(); });
    addItem(m, "mnuFileSave", "&Save", "Ctrl+S", kOff, [this] { mnuFileSave_Click(); });
    addItem(m, "mnuFileSaveAs", "Save &As", "Ctrl+R", kOff, forwardTo("SaveAsSceneryFile"));
    // The menus are brought up to date at once; the destroyed handler set in NewDocumentWindow
    // does it again when the window object is gone.
    addItem(m, "mnuFileClose", "&Close", nullptr, kOff, [this] {
        Forward(QStringLiteral("FileClose"));
        SetMenuOptions();
    });
    addSeparator(m, "mnuFileSep1");
    addItem(m, "mnuImportXML", "Import XML Source Code File...", nullptr, 0,
            [this] { mnuImportXML_Click(); });
    addItem(m, "mnuImportBGL", "Import BGL File...", nullptr, 0, forwardTo("ImportBGL"));
    addSeparator(m, "mnuFileSep2");
    addItem(m, "mnuFileGenerateXML", "Generate &XML Source Code File", nullptr, 0,
            forwardSame("mnuFileGenerateXML"));
    addItem(m, "mnuFileGenerateBGL", "&Compile XML to BGL Scenery File", nullptr, 0,
            forwardSame("mnuFileGenerateBGL"));
    addItem(m, "mnuFileCopyBGL", "Install &BGL File to Flight Simullator", "Ctrl+B", 0,
            forwardSame("mnuFileCopyBGL"));
    addItem(m, "mnuFileFullCompile", "Generate, Compile and Copy Scenery", "Ctrl+G", 0,
            forwardSame("mnuFileFullCompile"));
    addItem(m, "mnuFileMDLLibrary", "Generate and Compile MDL Library", nullptr, 0,
            forwardSame("mnuFileMDLLibrary"));
    // The menu item clears gCompileFlag before the launch; the toolbar's leaves it.
    addItem(m, "mnuFileLaunchFS", "&Launch Flight Simulator", "Ctrl+F", 0,
            [this] { LaunchFlightSim(); });
    addSeparator(m, "mnuSep6");
    // Runs the same map window method as "Scenery Source Files List" on the View menu; the next
    // item does likewise for the distribution list.
    addItem(m, "mnuFilePackageSource", "Package  Source Files for Storage ", nullptr, 0,
            forwardTo("mnuOptionsSourceFileList_Click"));
    addItem(m, "mnuFilePackageScenery", "Package Scenery for Distribution", nullptr, 0,
            forwardTo("mnuOptionsFileList_Click"));
    addSeparator(m, "mnuFileSep3");
    addItem(m, "mnuFileMapEdit", "Edit Background Map", nullptr, kHidden,
            forwardSame("mnuFileMapEdit"));
    addItem(m, "mnuFileImportBackground", "Load background map", "Ctrl+M", 0,
            forwardSame("mnuFileImportBackground"));
    addSeparator(m, "mnuFileSep6");
    addItem(m, "mnuFilePrintSetup", "P&rint Setup", nullptr, 0,
            [this] { mnuFilePrintSetup_Click(); });
    addItem(m, "mnuFilePrintMap", "&Print Map", nullptr, 0, [this] { mnuFilePrintMap_Click(); });
    addSeparator(m, "mnuFileSep4");
    addItem(m, "mnuFileExit", "E&xit", "Ctrl+Q", 0, [this] { mnuFileExit_Click(); });
    // Starts hidden; MajMenuFile shows it when there is at least one recent file to set apart.
    addSeparator(m, "mnuFileSep5", kHidden);
    // The items are made without captions and then filled or hidden by MajMenuFile, so the number
    // of items stays fixed while the list changes. The lambda copies i, and each item keeps its
    // own number.
    for (int i = 1; i <= kRecentFileCount; ++i)
        addItem(m, arrayName("mnuFileLast", i), QString(), nullptr, 0,
                [this, i] { mnuFileLast_Click(i); });
}

// Cut, Copy and Paste start disabled and later follow the toolbar buttons through
// SyncMenuToButtons.
void frmMain::buildEditMenu() {
    QMenu* m = addTopMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    addItem(m, "mnuEditCut", "&Cut", "Ctrl+X", kOff, forwardTo("EditCut"));
    addItem(m, "mnuEditCopy", "C&opy", "Ctrl+C", kOff, forwardTo("EditCopy"));
    addItem(m, "mnuEditPaste", "&Paste", "Ctrl+V", kOff, forwardTo("EditPaste"));
    addSeparator(m, "mnuEditSep1");
    addItem(m, "mnuEditShiftRotate", "Scenery Shift and Rotate", nullptr, 0,
            forwardSame("mnuEditShiftRotate"));
    // Reaches the same method as "Display Options" on the Options menu.
    addItem(m, "mnuEditPreferences", "Preferences", nullptr, 0,
            forwardTo("mnuOptionPrefDisplay_Click"));
}

// The check marks here show state kept elsewhere: SyncMenuToButtons sets them from the active
// window's flags or from gDesktop. The hidden Exclude, Polygons, Roads and Navaids items must stay
// registered, because that method fetches them by name and uses them without a null test.
void frmMain::buildViewMenu() {
    QMenu* m = addTopMenu(QStringLiteral("mnuView"), QStringLiteral("&View"));
    addItem(m, "mnuViewZoomIn", "Zoom In", nullptr, 0, forwardTo("ImageZoomPlus"));
    addItem(m, "mnuViewZoomOut", "Zoom Out", nullptr, 0, forwardTo("ImageZoomMinus"));
    addItem(m, "mnuViewCenter", "Center Scenery", nullptr, 0, forwardTo("ImageCenter"));
    addSeparator(m, "mnuviewsep2");
    addItem(m, "mnuViewFSUIPC", "Flight Sim Position via FSUIPC", nullptr, kCheckable,
            [this] { mnuViewFSUIPC_Click(); });
    addSeparator(m, "mnuviewsep22");
    addItem(m, "mnuViewObjectTree", "Object tree...", nullptr, kCheckable,
            forwardSame("mnuViewObjectTree"));
    addItem(m, "mnuViewToolbox", "Toolbox", nullptr, kHidden, nullptr);
    addItem(m, "mnuViewMessages", "Messages...", nullptr, 0, [this] { mnuViewMessages_Click(); });
    addSeparator(m, "mnuSep7");
    addItem(m, "mnuViewNorthArrow", "North Arrow", nullptr, kCheckable,
            forwardSame("mnuViewNorthArrow"));
    addItem(m, "mnuViewExclude", "Exclude Areas", nullptr, kHidden | kCheckable,
            forwardSame("mnuViewExclude"));
    addItem(m, "mnuViewFlatten", "Flatten Areas", nullptr, kCheckable,
            forwardSame("mnuViewFlatten"));
    addItem(m, "mnuViewPolygons", "Polygons", nullptr, kHidden | kCheckable,
            forwardSame("mnuViewPolygons"));
    addItem(m, "mnuViewRoads", "Roads and Taxiways", nullptr, kHidden | kCheckable,
            forwardSame("mnuViewRoads"));
    addItem(m, "mnuViewNavaids", "Navaids", nullptr, kHidden | kCheckable,
            forwardSame("mnuViewNavaids"));
    addItem(m, "mnuViewGrid", "Grid Lines", nullptr, kCheckable, forwardSame("mnuViewGrid"));
    addItem(m, "mnuViewLatLon", "Latitude / Longitude", nullptr, kCheckable,
            forwardSame("mnuViewLatLon"));
    addItem(m, "mnuViewPanArrow", "Panning Arrows", nullptr, kCheckable,
            [this] { mnuViewPanArrow_Click(); });
    addItem(m, "mnuViewCellsAreas", "LOD8 Cells and LOD13 Areas", nullptr, kCheckable,
            forwardSame("mnuViewCellsAreas"));
    addSeparator(m, "mnuSep8");
    addItem(m, "mnuViewXML", "Source Code...", nullptr, 0, forwardSame("mnuViewXML"));
    addItem(m, "mnuViewCOMPILELog", "Compilation Log", nullptr, 0,
            forwardSame("mnuViewCOMPILELog"));
    addItem(m, "mnuOptionsFileList", "&Scenery Distribution Files List", nullptr, 0,
            forwardSame("mnuOptionsFileList"));
    addItem(m, "mnuOptionsSourceFileList", "Scenery Source Files List", nullptr, 0,
            forwardSame("mnuOptionsSourceFileList"));
    addSeparator(m, "mnuViewSep1");
    addItem(m, "mnuViewSceneryCFG", "FS Scenery.CFG File", nullptr, 0,
            [this] { mnuViewSceneryCFG_Click(); });
    addItem(m, "mnuViewFSReadme", "Flight Sim Readme File", nullptr, 0,
            [this] { mnuViewFSReadme_Click(); });
}

void frmMain::buildLayersMenu() {
    QMenu* m = addTopMenu(QStringLiteral("mnuLayers"), QStringLiteral("&Layers"));
    addItem(m, "mnuLayersAll", "Show All Layers", nullptr, 0, [this] { mnuLayersAll_Click(); });
    addItem(m, "mnuLayersHide", "Hide All Layers", nullptr, 0, forwardSame("mnuLayersHide"));
    // Two calls to the same map window: ResetLayers first, then the command behind "Show All
    // Layers".
    addItem(m, "mnuLayersReset", "Reset Layer Defaults", nullptr, 0, [this] {
        Forward(QStringLiteral("ResetLayers"));
        mnuLayersAll_Click();
    });
    addSeparator(m, "mnuLayersSep1");
    // Items are numbered from 1 and the caption array from 0, hence i - 1. The captured i is the
    // layer number sent to the map window.
    for (int i = 1; i <= 10; ++i) {
        QAction* item =
            addItem(m, arrayName("mnuLayer", i), QString::fromLatin1(kLayerCaptions[i - 1]),
                    nullptr, kCheckable, [this, i] { mnuLayer_Click(i); });
        // addItem leaves checkable items unchecked, so the mark is set here; it stands until
        // SyncMenuToButtons copies a window's own layer flags.
        item->setChecked(true);
    }
}

void frmMain::buildSectionsMenu() {
    QMenu* m = addTopMenu(QStringLiteral("mnu_Sections"), QStringLiteral("&Sections"));
    addItem(m, "mnuSectionScenery", "Scenery Data", nullptr, 0, forwardSame("mnuSectionScenery"));
    mnuSectionApt = addSubMenu(m, QStringLiteral("mnuSectionApt"), QStringLiteral("Airport Data"));
    // Makes items 0 to 9 ahead of need. FillAirportMenu adds more through airportItem when a
    // scenery has more than ten airports.
    for (int i = 0; i <= 9; ++i)
        airportItem(i);
    // Item 0 stays in view with this caption as long as no airport is listed.
    mItems.value(arrayName("mnuSectionAirport", 0))->setText(QStringLiteral("<new>"));
    addSeparator(m, "mnuSectionsBreak");
    addItem(m, "mnuSectionMDLObjects", "MDL Objects List", nullptr, 0,
            forwardSame("mnuSectionMDLObjects"));

    // One row of the numbered part of the menu; a null caption makes a separator and leaves key
    // and flags unused.
    struct Choice {
        const char* caption; // nullptr: a separator
        const char* key;
        int flags;
    };
    // The position in this table is the number sent to MNU_SectionsChoice_Click. Separators and
    // hidden rows count too: the separators are 3 and 5, which makes "Polygon" 6 and "Bitmap" 17.
    // Taking out a hidden row would renumber all the commands below it.
    const Choice choices[17] = {
        {"&Souce Code Includes", nullptr, kHidden},
        {"&BGL Exclusion", nullptr, kHidden},
        {nullptr, nullptr, 0},
        {"Selected &Object", "Ctrl+E", 0},
        {nullptr, nullptr, 0},
        {"&Polygon", "Shift+F1", kOff},
        {"&Taxi", "Shift+F2", 0},
        {"&Building", "Shift+F3", 0},
        {"&3D Objects", "Shift+F4", 0},
        {"R&unway", "Shift+F5", 0},
        {"&Fuel Area", "Shift+F6", kHidden | kOff},
        {"&Dynamic Object", "Shift+F7", kHidden},
        {"&Initial Position", "Shift+F8", 0},
        {"&ATIS", "Shift+F9", kHidden},
        {"&VOR", "Shift+F11", 0},
        {"&NDB", "Shift+F12", 0},
        {"&Bitmap", "Ctrl+F12", 0},
    };
    for (int i = 1; i <= 17; ++i) {
        const Choice& c = choices[i - 1];
        const QString name = arrayName("mnu_SectionsChoice", i);
        // A separator is registered under its number as well, which keeps the array names in step
        // with the table.
        if (!c.caption)
            addSeparator(m, name);
        else
            addItem(m, name, QString::fromLatin1(c.caption), c.key, c.flags,
                    [this, i] { Forward(QStringLiteral("MNU_SectionsChoice_Click"), i); });
    }

    struct Section {
        const char* name;
        const char* caption;
        int flags;
    };
    // Each name also forms the method called on the map window: "mnuSectionILS" calls
    // "mnuSectionILS_Click". Renaming a row here means renaming that method.
    const Section sections[] = {
        {"mnuSectionLine", "Line of 3D Objects", 0},
        {"mnuSectionApron", "Aprons", 0},
        {"mnuSectionEffects", "Effects", 0},
        {"mnuSectionEdgeLights", "Edge Lights", 0},
        {"mnuSectionTaxiPoint", "Taxiway Points", 0},
        {"mnuSectionTaxiSegment", "Taxiway Segments", 0},
        {"mnuSectionTaxiSign", "Taxi Signs", 0},
        {"mnuSectionTaxiPark", "Taxiway Parking Areas", 0},
        {"mnuSectionILS", "&ILS", 0},
        {"mnuSectionHelipad", "Helipads", 0},
        {"mnuSectionTriggers", "Triggers", 0},
        {"mnuSectionWindsocks", "Windsocks", 0},
        {"mnuSectionSurface", "Surface Area", kHidden},
        {"mnuSectionFlatten", "&Flatten Area", kHidden},
        {"mnuSectionExclude", "&Exclude Areas", 0},
        {"mnuSectionCoastliner", "LWM Scenery", 0},
        {"mnuSectionElevPolygon", "Elevated Polygons", kHidden},
    };
    for (const Section& s : sections)
        addItem(m, s.name, s.caption, nullptr, s.flags, forwardSame(s.name));
}

void frmMain::buildOptionsMenu() {
    QMenu* m = addTopMenu(QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    QMenu* language = addSubMenu(m, QStringLiteral("mnuLanguage"), QStringLiteral("&Language"));
    struct LanguageItem {
        const char* caption;
        int16_t code;
    };
    // SetLanguage walks the codes from kLanguageEnglish to kLanguagePortuguese and uses each menu
    // item without a null test, so every code in that range needs a row here.
    const LanguageItem languages[] = {
        {"&English", kLanguageEnglish},      {"&Francais", kLanguageFrench},
        {"&German", kLanguageGerman},        {"E&spanol", kLanguageSpanish},
        {"&Portugesa", kLanguagePortuguese}, {"&Italiano", kLanguageItalian}};
    for (const LanguageItem& l : languages) {
        // A copy of the code alone, so that the lambda keeps the value and not a reference to the
        // loop's row.
        const int16_t code = l.code;
        addItem(language, languageMenuItem(code), QString::fromLatin1(l.caption), nullptr,
                kCheckable, [this, code] { SetLanguage(code); });
    }
    addItem(m, "mnuOptionsPreferences", "Preferences", nullptr, kHidden, nullptr);
    addItem(m, "mnuOptionPrefDisplay", "Display Options", nullptr, 0,
            forwardSame("mnuOptionPrefDisplay"));
    addItem(m, "mnuOptionPrefCompile", "Compile Time Options", nullptr, 0,
            forwardSame("mnuOptionPrefCompile"));
    addItem(m, "mnuOptionPrefDirectory", "Directories", nullptr, 0,
            forwardSame("mnuOptionPrefDirectory"));
    addItem(m, "mnuOptionPrefColor", "Color Scheme", nullptr, 0, forwardSame("mnuOptionPrefColor"));
    addSeparator(m, "mnuOptSep1");
    addItem(m, "mnuOptionsColorReset", "Reset Object Colors to Color Scheme", nullptr, 0,
            forwardSame("mnuOptionsColorReset"));
    addItem(m, "mnuOptionsFillReset", "Reset Object Fill Colors to Color Scheme", nullptr, 0,
            forwardSame("mnuOptionsFillReset"));
    // Does the same as "Reset Layer Defaults" on the Layers menu, in the same order.
    addItem(m, "mnuOptionsLayerReset", "Reset Object Layers to Default", nullptr, 0, [this] {
        Forward(QStringLiteral("ResetLayers"));
        mnuLayersAll_Click();
    });
}

void frmMain::buildToolsMenu() {
    QMenu* m = addTopMenu(QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    addItem(m, "mnuToolsUTM", "Convert Lat / Long to UTM Coordinates", nullptr, 0,
            [this] { mnuToolsUTM_Click(); });
    addItem(m, "mnuToolsTextureView", "&Texture Viewer", "Ctrl+T", 0, nullptr);
    addItem(m, "mnuToolSeasonTexture", "&Seasonal Texture Viewer", nullptr, 0, nullptr);
    addItem(m, "mnuToolsBMPViewer", "BMP2000 Texture Tool", nullptr, 0,
            [this] { mnuToolsBMPViewer_Click(); });
    addItem(m, "mnuToolBGLTest", "BGL File Test Utility", nullptr, 0,
            [this] { mnuToolBGLTest_Click(); });
    addItem(m, "mnuToolsTextEdit", "T&ext Editor", nullptr, 0,
            [this] { mnuToolsTextEdit_Click(); });
    addItem(m, "mnuToolsCalc", "Calculator", nullptr, 0, [this] { mnuToolsCalc_Click(); });
}

void frmMain::buildWindowMenu() {
    mnuWindow = addTopMenu(QStringLiteral("mnuWindow"), QStringLiteral("&Windows"));
    QMenu* m = mnuWindow;
    addItem(m, "mnuWindowsTileH", "Tile Horizontally", nullptr, 0,
            [this] { mnuWindowsTileH_Click(); });
    addItem(m, "mnuWindowsTileV", "Tile Vertically", nullptr, 0,
            [this] { mnuWindowsTileV_Click(); });
    addItem(m, "mnuWindowsCascade", "&Cascade", nullptr, 0, [this] { mnuWindowsCascade_Click(); });
    addItem(m, "mnuWindowsMinimize", "Minimize All", nullptr, 0,
            [this] { mnuWindowsMinimize_Click(); });
    addItem(m, "mnuWindowsRestore", "&Restore All", nullptr, 0,
            [this] { mnuWindowsRestore_Click(); });
    // The list of windows is made anew each time the menu opens, so titles and the mark on the
    // current window are up to date without following each change.
    connect(m, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);
}

void frmMain::buildHelpMenu() {
    mnuHelp = addTopMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    QMenu* m = mnuHelp;
    addItem(m, "mnuHelpContents", "&Contents", nullptr, 0, [this] { mnuHelpContents_Click(); });
    QMenu* internet =
        addSubMenu(m, QStringLiteral("mnuHelpInternet"), QStringLiteral("Internet Help"));
    // The item's number is what mnuHelpInternet_Click passes on to look up the address.
    for (int i = 1; i <= 4; ++i)
        addItem(internet, arrayName("mnuHelpInternetItem", i),
                QString::fromLatin1(kInternetHelpItems[i - 1]), nullptr, 0,
                [this, i] { mnuHelpInternet_Click(i); });
    addItem(m, "mnuHelpTutorial", "&Tutorial", nullptr, 0, [this] { mnuHelpTutorial_Click(); });
    addItem(m, "mnuHelpXMLCommands", "XML Commands Reference", nullptr, 0, nullptr);
    addItem(m, "mnuHelpTroubleshooting", "T&roubleshooting", nullptr, 0,
            [this] { mnuHelpTroubleshooting_Click(); });
    addItem(m, "mnuHelpKeys", "&Hot Keys", nullptr, 0, [this] { mnuHelpKeys_Click(); });
    addSeparator(m, "mnuHelpSep1");
    addItem(m, "mnuHelpSearch", "&Search For Help On...", nullptr, 0,
            [this] { mnuHelpSearch_Click(); });
    addItem(m, "mnuHelpHowTo", "H&ow To Use Help", nullptr, 0, [this] { mnuHelpHowTo_Click(); });
    addSeparator(m, "mnuHelpSep2");
    QMenu* links = addSubMenu(m, QStringLiteral("mnuLink"), QStringLiteral("&Links..."));
    // Separators are counted apart from the items. With the present table, mnuLinkSep 1 to 4 come
    // after items 2, 3, 9 and 12.
    int separator = 0;
    for (int i = 1; i <= 14; ++i) {
        const LinkDesign& link = kLinkItems[i - 1];
        // The first item has no page of its own.
        std::function<void()> command;
        if (i > 1)
            command = [this, i] { mnuLinks_Click(i); };
        addItem(links, arrayName("mnuLinkItem", i), QString::fromLatin1(link.caption), nullptr, 0,
                command);
        if (link.separatorAfter)
            addSeparator(links, arrayName("mnuLinkSep", ++separator));
    }
    addSeparator(m, "mnuHelpSep3");
    addItem(m, "mnuHelpAbout", "&About Vellumark", nullptr, 0, [this] { mnuHelpAbout_Click(); });
}

void frmMain::buildCreateMenu() {
    // Not on the menu bar: the map window pops it up as its context menu.
    mnuCreate = new QMenu(QStringLiteral("Creation"), this);
    // Registered like the other menus so that its entries can be found by name.
    registerMenu(mnuCreate, QStringLiteral("mnuCreate"), kHidden);
    QMenu* m = mnuCreate;
    addItem(m, "mnuCreateEdit", "Edit &Selected Object", nullptr, 0, forwardSame("mnuCreateEdit"));
    addSeparator(m, "mnuCreateSep3");
    addItem(m, "mnuCreateSelectPolygon", "Select Entire Polygon", nullptr, kHidden,
            forwardSame("mnuCreateSelectPolygon"));
    // Delete and Copy call the same methods as Cut and Copy on the Edit menu, and
    // SyncMenuToButtons keeps their enabled states alike.
    addItem(m, "mnuCreateDelete", "Delete Object...", nullptr, 0, forwardTo("EditCut"));
    addItem(m, "mnuCreateCopy", "Copy Object", nullptr, 0, forwardTo("EditCopy"));
    addItem(m, "mnuCreatePaste", "Paste Object Here...", nullptr, 0, forwardSame("mnuCreatePaste"));
    addSeparator(m, "mnuCreateSep4");
    addItem(m, "mnuCreateCenterHere", "Center Display Here...", nullptr, 0,
            forwardSame("mnuCreateCenterHere"));
    // Hidden until SyncMenuToButtons finds the live position switched on.
    addItem(m, "mnuCreateCenterFSUIPC", "Center at FS Actual Location", nullptr, kHidden,
            forwardSame("mnuCreateCenterFSUIPC"));
    addItem(m, "mnuCreateZoomIn", "Zoom In +", nullptr, 0, forwardTo("ImageZoomPlus"));
    addItem(m, "mnuCreateZoomOut", "Zoom Out - ", nullptr, 0, forwardTo("ImageZoomMinus"));
    addItem(m, "mnuCreateRefresh", "Refresh", nullptr, 0, forwardTo("GraphMain"));
    addItem(m, "mnuCreateMeasure", "Measure...", nullptr, 0, forwardSame("mnuCreateMeasure"));
    addSeparator(m, "mnuCreateSep1");
    addItem(m, "mnuCreateBackgroundMap", "Create Background Map...", nullptr, 0,
            forwardSame("mnuFileMapEdit"));

    struct Create {
        const char* name;
        const char* caption;
        int flags;
    };
    // As in the Sections menu, the name plus "_Click" is the method called on the map window. Rows
    // flagged kHidden are built and registered but not shown.
    const Create creates[] = {
        {"mnuCreateApron", "Create &Apron", 0},
        {"mnuCreateAPI", "Create API Object", 0},
        {"mnuCreatePoly", "Create &Polygon", kHidden},
        {"mnuCreateElevPolygon", "Create Elevated Polygon", kHidden},
        {"mnuCreateRoute", "Create &Route", kHidden},
        {"mnuCreateTaxi", "Create &Taxiway", 0},
        {"mnuCreateTaxiPoint", "Create Taxi Point", 0},
        {"mnuCreateTaxiSegment", "Create Taxi Segment", 0},
        {"mnuCreateBuilding", "Create &Building", 0},
        {"mnuCreate3D", "Create &3D Object", 0},
        {"mnuCreateLine", "Create Lines of Objects", 0},
        {"mnuCreateRunway", "Create &Runway", 0},
        {"mnuCreateHelipad", "Create &Helipad", 0},
        {"mnuCreateFuel", "Create &Fuel Area", kHidden},
        {"mnuCreateDynamic", "Create &Dynamic Object", kHidden},
        {"mnuCreateATIS", "Create &ATIS", kHidden},
        {"mnuCreateVOR", "Create &VOR", 0},
        {"mnuCreateNDB", "Create &NDB", 0},
        {"mnuCreateILS", "Create &ILS", kHidden},
        {"mnuCreateLocation", "Create &Position", 0},
        {"mnuCreateTaxiSign", "Create Taxi Sign", 0},
        {"mnuCreateTaxiPark", "Create Taxiway Parking Area", 0},
        {"mnuCreateSurface", "Create Surface Area", kHidden},
        {"mnuCreateFlatten", "Create &Flatten Area", 0},
        {"mnuCreateExclude", "Create Exclude Area", 0},
        {"mnuCreateEffect", "Create Effect", 0},
        {"mnuCreateTrigger", "Create Trigger", 0},
        {"mnuCreateWindsock", "Create Windsock", 0},
        {"mnuCreateCoastliner", "Create LWM Scenery", 0},
    };
    for (const Create& c : creates)
        addItem(m, c.name, c.caption, nullptr, c.flags, forwardSame(c.name));
    addSeparator(m, "mnuCreateSep2");
    // The same command as the first entry, repeated at the foot of the menu. It needs a name of
    // its own because mItems holds one action for each name.
    addItem(m, "mnuCreateEdit2", "Edit Selected Object", nullptr, 0, forwardSame("mnuCreateEdit"));
}

void frmMain::buildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The key is captured by value and reports the click to Toolbar1_ButtonClick, so a single
    // handler serves the whole bar.
    for (const ButtonDesign& design : kButtons) {
        const QString key = QString::fromLatin1(design.key);
        QAction* button = Toolbar1->addAction(QString::fromUtf8(design.caption));
        button->setObjectName(key);
        if (design.toolTip)
            button->setToolTip(QString::fromLatin1(design.toolTip));
        if (design.icon != kNoIcon)
            button->setIcon(style()->standardIcon(design.icon));
        // The widget that Qt makes for the action gets the same object name, so the button can be
        // found by its key either as an action or as a widget.
        if (QWidget* widget = Toolbar1->widgetForAction(button))
            widget->setObjectName(key);
        mButtons.insert(key, button);
        connect(button, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    LayersButtonMenu = new QMenu(this);
    LayersButtonMenu->setObjectName(QStringLiteral("LayersButtonMenu"));
    // The entries are children of the menu and carry numbered names, which is what
    // LayersButtonEntry searches for.
    for (int i = 1; i <= 10; ++i) {
        QAction* entry = LayersButtonMenu->addAction(QString::fromLatin1(kLayerCaptions[i - 1]));
        entry->setObjectName(arrayName("LayersButtonMenu", i));
        connect(entry, &QAction::triggered, this, [this, i] { Toolbar1_ButtonMenuClick(i); });
    }
    // In MenuButtonPopup mode the button has two parts: its face still sends the "Layers" click,
    // and the arrow beside it opens this menu.
    if (QToolButton* layers = ToolButton(QStringLiteral("Layers"))) {
        layers->setMenu(LayersButtonMenu);
        layers->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void frmMain::buildStatusBar2() {
    // Puts the position bar on a row of its own below the toolbar.
    addToolBarBreak();
    StatusBar2 = addToolBar(QStringLiteral("Flight Simulator Position"));
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setMovable(false);
    for (int i = 1; i <= 7; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(kStatusBar2Panels[i - 1]), StatusBar2);
        panel->setObjectName(arrayName("StatusBar2Panel", i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(120);
        // Events of the panel pass through the frame's eventFilter before the label sees them.
        panel->installEventFilter(this);
        StatusBar2->addWidget(panel);
        // Panel 1 is stored at index 0; Panel() makes the same shift when it reads.
        mPanels.push_back(panel);
    }
    // Hidden from the start; SyncMenuToButtons shows it when gDesktop.ShowFSUIPC is set.
    StatusBar2->hide();
}

// ---------------------------------------------------------------------------
// Controls by name

QAction* frmMain::MenuItem(const QString& name) const {
    // Returns null for an unknown name. Many callers use the result at once, so a name that is
    // changed or dropped in a build method must be changed at each lookup too.
    return mItems.value(name, nullptr);
}

QAction* frmMain::MenuItem(const QString& name, int index) const {
    return MenuItem(arrayName(name, index));
}

QMenu* frmMain::Menu(const QString& name) const {
    return mMenus.value(name, nullptr);
}

QAction* frmMain::Button(const QString& key) const {
    return mButtons.value(key, nullptr);
}

QToolButton* frmMain::ToolButton(const QString& key) const {
    QAction* button = Button(key);
    // Null both for an unknown key and for an action whose widget is not a QToolButton.
    return button ? qobject_cast<QToolButton*>(Toolbar1->widgetForAction(button)) : nullptr;
}

// Panels are counted from 1: Panel(1) is mPanels[0] and Panel(7) the last one, while 0 or 8 gives
// null.
QLabel* frmMain::Panel(int index) const {
    return (index >= 1 && index <= mPanels.size()) ? mPanels[index - 1] : nullptr;
}

QAction* frmMain::LayersButtonEntry(int index) const {
    // Only direct children are searched, which is enough because addAction makes the menu the
    // parent of its entries.
    return LayersButtonMenu->findChild<QAction*>(arrayName("LayersButtonMenu", index),
                                                 Qt::FindDirectChildrenOnly);
}

// ---------------------------------------------------------------------------
// Menu state

void frmMain::SetMenuOptions() {
    // True is held as -1, with every bit set, and false as 0.
    gSceneryOpenFlag = HasChildren() > 0 ? -1 : 0;
    const bool open = gSceneryOpenFlag != 0;
    // Set on each call, so this caption follows the language in gDesktop whatever SetLanguage has
    // put on the item.
    MenuItem("mnuFileImportBackground")->setText(importBackgroundCaption(gDesktop.language));

    // The last five names are whole menus, registered in mItems by registerMenu. Disabling one
    // closes off everything in it, so its own items need no line here.
    static const char* const kNeedDocument[] = {"mnuFileSave",
                                                "mnuFileSaveAs",
                                                "mnuFileClose",
                                                "mnuFileImportBackground",
                                                "mnuFileGenerateXML",
                                                "mnuFileGenerateBGL",
                                                "mnuViewXML",
                                                "mnuViewCOMPILELog",
                                                "mnuOptionsFileList",
                                                "mnuLayers",
                                                "mnu_Sections",
                                                "mnuView",
                                                "mnuEdit",
                                                "mnuOptions"};
    for (const char* name : kNeedDocument)
        MenuItem(name)->setEnabled(open);
    // Installing runs only as part of the full compile.
    MenuItem("mnuFileCopyBGL")->setEnabled(false);
    MenuItem("mnuFileLaunchFS")->setEnabled(true);

    static const char* const kKeysNeedDocument[] = {"Save",   "BGL",     "ZoomIn", "ZoomOut",
                                                    "Center", "Measure", "Tree",   "Layers"};
    for (const char* key : kKeysNeedDocument)
        Button(key)->setEnabled(open);

    // The last window may close with an object selected: with no project
    // there is nothing to cut or copy.
    if (!open) {
        // There is no matching step for an open project: there the Cut button's state decides, and
        // SyncMenuToButtons copies it to the others.
        for (const char* key : {"Cut", "Copy"})
            Button(key)->setEnabled(false);
        for (const char* name : {"mnuEditCut", "mnuEditCopy", "mnuCreateDelete", "mnuCreateCopy"})
            MenuItem(name)->setEnabled(false);
    }

    // These are only switched on here. Without a project their parent menus, mnuEdit and
    // mnuOptions, are already disabled above.
    if (open) {
        for (const char* name :
             {"mnuOptionsPreferences", "mnuEditPreferences", "mnuEditShiftRotate"})
            MenuItem(name)->setEnabled(true);
    }
}

// Brings the menus in line with the toolbar and with the flags of nWindow. The Cut button is the
// source: Copy takes its state, the Edit menu takes the buttons' and the context menu takes the
// Edit menu's. Each line reads what an earlier one has set, so the order must stay.
void frmMain::SyncMenuToButtons(const WindowClass& nWindow) {
    Button("Copy")->setEnabled(Button("Cut")->isEnabled());
    Button("Paste")->setEnabled(clipboardHoldsObject());
    MenuItem("mnuEditCut")->setEnabled(Button("Cut")->isEnabled());
    MenuItem("mnuEditCopy")->setEnabled(Button("Copy")->isEnabled());
    MenuItem("mnuEditPaste")->setEnabled(Button("Paste")->isEnabled());
    MenuItem("mnuCreateMeasure")->setEnabled(Button("Measure")->isEnabled());
    MenuItem("mnuCreatePaste")->setEnabled(MenuItem("mnuEditPaste")->isEnabled());
    MenuItem("mnuCreateDelete")->setEnabled(MenuItem("mnuEditCut")->isEnabled());
    MenuItem("mnuCreateCopy")->setEnabled(MenuItem("mnuEditCopy")->isEnabled());

    // Pairs a menu item with the flag it shows; any value but 0 counts as set. Nine flags belong
    // to the window, while PanArrowFlag belongs to the desktop settings and is the same for all
    // windows.
    const struct {
        const char* item;
        int16_t flag;
    } checks[] = {
        {"mnuViewNorthArrow", nWindow.ShowNorthArrow}, {"mnuViewGrid", nWindow.showGrid},
        {"mnuViewLatLon", nWindow.ShowLatLong},        {"mnuViewPolygons", nWindow.ShowPolygons},
        {"mnuViewExclude", nWindow.showExclude},       {"mnuViewFlatten", nWindow.showFlatten},
        {"mnuViewRoads", nWindow.ShowRoads},           {"mnuViewNavaids", nWindow.ShowNav},
        {"mnuViewCellsAreas", nWindow.ShowCellArea},   {"mnuViewPanArrow", gDesktop.PanArrowFlag},
    };
    for (const auto& check : checks)
        MenuItem(check.item)->setChecked(check.flag != 0);
    // The check marks must be set before SyncLayerMenus, which reads them to word the toolbar's
    // drop-down.
    for (int i = 1; i <= 10; ++i)
        SetLayerItemChecked(i, nWindow.Layer(i) != 0);
    SyncLayerMenus();

    // One setting drives four things together: the check mark, the position bar, the poll timer
    // and the context menu's centring item.
    const bool live = gDesktop.ShowFSUIPC != 0;
    MenuItem("mnuViewFSUIPC")->setChecked(live);
    StatusBar2->setVisible(live);
    // start() on a running QTimer begins its interval again. Without the isActive test, calls
    // coming closer together than 500 ms would keep putting the next poll off.
    if (!live)
        timFSUIPC->stop();
    else if (!timFSUIPC->isActive())
        timFSUIPC->start();
    MenuItem("mnuCreateCenterFSUIPC")->setVisible(live);
}

void frmMain::SyncLayerMenus() {
    for (int i = 1; i <= 10; ++i) {
        // The text is built from the menu's caption and not from the entry's own, so the mark
        // cannot pile up and a translated caption carries over. With layer 3 off the entry reads
        // "[OFF] Layer 3 - Runways".
        const QString caption = MenuItem("mnuLayer", i)->text();
        LayersButtonEntry(i)->setText(LayerItemChecked(i) ? caption
                                                          : QStringLiteral("[OFF] ") + caption);
    }
}

bool frmMain::LayerItemChecked(int index) const {
    // A number outside 1 to 10 has no item; it reports unchecked here and is ignored by
    // SetLayerItemChecked.
    if (index < 1 || index > 10)
        return false;
    return MenuItem("mnuLayer", index)->isChecked();
}

void frmMain::SetLayerItemChecked(int index, bool checked) {
    if (index >= 1 && index <= 10)
        MenuItem("mnuLayer", index)->setChecked(checked);
}

int16_t frmMain::HasChildren() const {
    // The count is held to 32767, the largest value int16_t can take, so the cast cannot turn it
    // negative.
    return static_cast<int16_t>(std::min<qsizetype>(mdiArea->subWindowList().size(), 32767));
}

// ---------------------------------------------------------------------------
// Airport Data submenu

QAction* frmMain::airportItem(int index) {
    // Returns item number index, making it, and any missing before it, on first use.
    const QString name = arrayName("mnuSectionAirport", index);
    if (QAction* item = MenuItem(name))
        return item;
    // Items are made in order, so the one asked for is always the next.
    const QList<QAction*> existing = airportItems();
    // With items 0 to 9 present, a call for 12 first makes 10 and 11 through the recursion and
    // then 12 itself. Each inner call finds all its predecessors in place, so it goes no deeper.
    for (int i = static_cast<int>(existing.size()); i < index; ++i)
        airportItem(i);
    // addItem gets no command because the handler needs the action itself to read its text. The
    // handler from addItem is connected first, so the check mark is already turned back when the
    // one below runs.
    QAction* item = addItem(mnuSectionApt, name, QString(), nullptr, kCheckable, nullptr);
    // Sends the caption as it is at the click, not the item's number, so the map window receives
    // the airport's ident or "<new>".
    connect(item, &QAction::triggered, this,
            [this, item] { Forward(QStringLiteral("mnuSectionAirport_Click"), item->text()); });
    return item;
}

QList<QAction*> frmMain::airportItems() const {
    QList<QAction*> items;
    // Counts up until a number has no item, which is right only while the numbers have no gap;
    // airportItem keeps it so.
    for (int i = 0;; ++i) {
        QAction* item = MenuItem("mnuSectionAirport", i);
        if (!item)
            return items;
        items.push_back(item);
    }
}

// Items are hidden and not deleted, so FillAirportMenu can use them again. Item 0 must exist,
// since it is used without a test and stays visible as "<new>".
void frmMain::ClearAirportmenu() {
    const QList<QAction*> items = airportItems();
    for (qsizetype i = 1; i < items.size(); ++i) {
        items[i]->setVisible(false);
        items[i]->setChecked(false);
    }
    items[0]->setText(QStringLiteral("<new>"));
    items[0]->setChecked(false);
    items[0]->setVisible(true);
}

void frmMain::FillAirportMenu(const QStringList& idents) {
    ClearAirportmenu();
    for (int i = 0; i < idents.size(); ++i) {
        // The first ident goes to item 0 and replaces "<new>"; an empty list leaves "<new>" as the
        // only visible item. Twelve idents use items 0 to 11, and airportItem makes those that are
        // missing.
        QAction* item = airportItem(i);
        item->setText(idents[i]);
        item->setVisible(true);
        // The first airport is marked until SetAirportMenu marks the one in gAirportStruct.
        if (i == 0)
            item->setChecked(true);
    }
}

void frmMain::SetAirportMenu() {
    // Sets or clears the mark on every item by comparing its text, so the mark moves without the
    // old one being known. Two items with the same ident would both be marked.
    for (QAction* item : airportItems())
        item->setChecked(item->text() == gAirportStruct.ICAOIdent);
}

// ---------------------------------------------------------------------------
// Languages

void frmMain::SetLanguage(int16_t language) {
    // The code is stored and saved even if it is no menu language; in that case the help file,
    // check marks and captions stay as they were.
    gDesktop.language = language;
    if (isMenuLanguage(language)) {
        gHelpFile = QDir(programFolder()).filePath(helpFileName(language));
        // Writes all the language items, so exactly the chosen one ends up checked whatever was
        // checked before.
        for (int16_t code = kLanguageEnglish; code <= kLanguagePortuguese; ++code)
            MenuItem(languageMenuItem(code))->setChecked(code == language);
        for (const LanguageCaption& c : LanguageCaptions(language)) {
            // A row of the table names either a toolbar key or a menu item. A name with no control
            // behind it is skipped, and a control without a row keeps the caption it had.
            QAction* control = c.toolbarKey ? Button(c.control) : MenuItem(c.control);
            if (control)
                control->setText(c.caption);
        }
    }
    SaveDesktopSettings(gDesktop);
    ResortMacroCatalogue();
}

// ---------------------------------------------------------------------------
// Recent files

void frmMain::AddRecentFile(const QString& sFile) {
    // The vmk:: prefix picks the free function, since inside the class the plain name means this
    // method. The menu is rebuilt only when that function returns true.
    if (vmk::AddRecentFile(gDesktop, sFile))
        MajMenuFile();
}

void frmMain::MajMenuFile() {
    QAction* separator = MenuItem("mnuFileSep5");
    // Hidden first and shown again in the loop at the first path found, so it is visible only if
    // some recent file is.
    separator->setVisible(false);
    for (int i = 1; i <= kRecentFileCount; ++i) {
        QAction* item = MenuItem("mnuFileLast", i);
        const QString path = gDesktop.RecentFile(i);
        // An empty place hides its own item and the loop goes on, so a gap in the list does not
        // cut off the entries after it.
        if (path.isEmpty()) {
            item->setVisible(false);
            continue;
        }
        item->setText(literalCaption(path));
        item->setVisible(true);
        separator->setVisible(true);
    }
}

void frmMain::mnuFileLast_Click(int index) {
    QAction* item = MenuItem("mnuFileLast", index);
    if (!item)
        return;
    // The path is read back from the caption, so the file opened is the one the menu showed.
    // "A&B.VMK" stands on the item as "A&&B.VMK", and captionText undoes that.
    const QString path = captionText(item->text()).trimmed();
    if (path.isEmpty())
        return;
    OpenRecentProject(path);
}

// ---------------------------------------------------------------------------
// Map windows and forwarding

QMdiSubWindow* frmMain::NewDocumentWindow(const std::function<QWidget*()>& makeWindow) {
    // Tested before makeWindow is called, so no content is built that would then have no window.
    // At a count of 32767 the command returns null, and callers must be ready for that.
    if (gDocumentCount >= kMaxDocuments || !makeWindow)
        return nullptr;
    QWidget* content = makeWindow();
    if (!content)
        return nullptr;
    // Raised only once the content exists, so a failed makeWindow uses up no number.
    ++gDocumentCount;
    const QString tag = QString::number(gDocumentCount);
    QMdiSubWindow* window = mdiArea->addSubWindow(content);
    // Without this attribute a closed window is merely hidden and its object lives on, so the
    // destroyed handler below would not run at the close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A closed window leaves the area's list only once it is gone: the menus
    // follow then, however it was closed.
    connect(window, &QObject::destroyed, this, [this] {
        // The zero timer puts the update off to the event loop, after the destruction in progress
        // has finished, so the window list is not read in the middle of it. With the frame as
        // context the call is dropped if the frame goes first.
        QTimer::singleShot(0, this, [this] {
            SetMenuOptions();
            ShowCaptionOf(ActiveDocument());
        });
    });
    // The number is put on both the frame window and its content, so either one can tell which
    // document it is.
    window->setProperty("Tag", tag);
    content->setProperty("Tag", tag);
    gDocuments.push_back(window);
    placeMapWindow(window);
    window->show();
    // Makes the new window the current one before returning. mnuImportXML_Click depends on this,
    // as it forwards its command straight after the window is made.
    mdiArea->setActiveSubWindow(window);
    return window;
}

void frmMain::SetDocumentCaption(const QString& title) {
    // The title is also kept on the window as a property, so ShowCaptionOf can bring it back when
    // the user returns to that window. With no window open only the frame's title changes.
    if (QMdiSubWindow* window = ActiveDocument())
        window->setProperty("FrameCaption", title);
    setWindowTitle(title);
}

void frmMain::ShowCaptionOf(QMdiSubWindow* window) {
    // No window, or a window that has no FrameCaption yet, gives an empty string and so the
    // program's own title.
    const QString own = window ? window->property("FrameCaption").toString() : QString();
    setWindowTitle(own.isEmpty() ? boxTitle() : own);
}

QMdiSubWindow* frmMain::ActiveDocument() const {
    // The current window stays current while the frame itself is inactive
    // (a dialog or a menu is up), which is when most commands arrive.
    return mdiArea->currentSubWindow();
}

MapWindowAccess* frmMain::ActiveMapWindow() const {
    QMdiSubWindow* window = ActiveDocument();
    if (!window)
        return nullptr;
    // The content widget is tried first and then the MDI window itself, the same order as in
    // invokeOnActive. The result is null when neither offers the interface.
    if (auto* access = dynamic_cast<MapWindowAccess*>(window->widget()))
        return access;
    return dynamic_cast<MapWindowAccess*>(window);
}

// Calls a method of the active map window by name. It looks the signature up in the meta-object of
// the content widget and then of the MDI window, and calls the first public match. The result
// tells whether a call was made, not what the method itself returned.
bool frmMain::invokeOnActive(const QString& member, const char* argumentType,
                             QGenericArgument argument) {
    QMdiSubWindow* window = ActiveDocument();
    if (!window)
        return false;
    // Joins name and argument type into the form Qt stores: "EditCut" with no argument gives
    // "EditCut()", and "mnuLayer_Click" with "int" gives "mnuLayer_Click(int)".
    const QByteArray signature = QMetaObject::normalizedSignature(
        (member.toLatin1() + '(' + argumentType + ')').constData());
    for (QObject* target :
         {static_cast<QObject*>(window->widget()), static_cast<QObject*>(window)}) {
        if (!target)
            continue;
        // The meta-object knows only signals, slots and Q_INVOKABLE methods; an ordinary member
        // function is not found here even if it is public.
        const int index = target->metaObject()->indexOfMethod(signature.constData());
        if (index < 0)
            continue;
        const QMetaMethod method = target->metaObject()->method(index);
        // A match that is not public is passed over and the next target is tried.
        if (method.access() != QMetaMethod::Public)
            continue;
        // A direct connection runs the method before invoke returns, so the argument, held only by
        // pointer, is still alive. The target may close its window during the call, and nothing
        // here touches it afterwards.
        return method.invoke(target, Qt::DirectConnection, argument);
    }
    return false;
}

// Returns false when no window is open or the window has no such method. Names are checked at run
// time only, so a renamed method of the map window still compiles and its command quietly stops
// working.
bool frmMain::Forward(const QString& member) {
    return invokeOnActive(member, "", QGenericArgument());
}

bool frmMain::Forward(const QString& member, int argument) {
    return invokeOnActive(member, "int", Q_ARG(int, argument));
}

bool frmMain::Forward(const QString& member, const QString& argument) {
    // Qt's normalised form drops "const" and "&" from such a parameter, so "QString" also matches
    // a method that takes const QString&.
    return invokeOnActive(member, "QString", Q_ARG(QString, argument));
}

// ---------------------------------------------------------------------------
// Toolbar

void frmMain::Toolbar1_ButtonClick(const QString& key) {
    // Tree, Quit, New, Open, Save, Launch and Help are settled here. Any other key goes to the map
    // window's ProcessToolbarClick, so a button added to kButtons needs its key handled there or a
    // branch of its own. Help opens the Help menu at the mouse pointer.
    if (key == QLatin1String("Tree"))
        Forward(QStringLiteral("mnuViewObjectTree_Click"));
    else if (key == QLatin1String("Quit"))
        mnuFileExit_Click();
    else if (key == QLatin1String("New"))
        mnuFileNew_Click();
    else if (key == QLatin1String("Open"))
        mnuFileOpen_Click();
    else if (key == QLatin1String("Save"))
        mnuFileSave_Click();
    else if (key == QLatin1String("Launch"))
        LaunchFlightSim();
    else if (key != QLatin1String("Help"))
        Forward(QStringLiteral("ProcessToolbarClick"), key);
    else
        mnuHelp->popup(QCursor::pos());
}

void frmMain::Toolbar1_ButtonMenuClick(int index) {
    // The drop-down counts its entries from 1 just as the Layers menu does, so the number can be
    // passed on unchanged.
    mnuLayer_Click(index);
}

// ---------------------------------------------------------------------------
// The frame's own commands

void frmMain::mnuFileSave_Click() {
    Forward(QStringLiteral("SaveSceneryFile"));
}

void frmMain::saveActiveProjectAutomatically() {
    Forward(QStringLiteral("SaveSceneryFileAutomatically"));
}

void frmMain::mnuFileExit_Click() {
    // Written before any window may refuse to close, and only by this command.
    WriteSetting(QStringLiteral("Desktop"), QStringLiteral("NumberSceneryFiles"),
                 QString::number(HasChildren()));
    // Leads to closeEvent, which may still refuse; the settings in FrameUnload are saved only if
    // it does not.
    close();
}

void frmMain::mnuViewPanArrow_Click() {
    // The flag is held as 0 or -1, and ~ swaps the two: ~0 is -1 and ~(-1) is 0. It must not be
    // stored as 1, because ~1 is -2, which still counts as on. The cast brings the int result back
    // to 16 bits.
    gDesktop.PanArrowFlag = static_cast<int16_t>(~gDesktop.PanArrowFlag);
    MenuItem("mnuViewPanArrow")->setChecked(gDesktop.PanArrowFlag != 0);
}

void frmMain::mnuLayer_Click(int index) {
    if (index >= 1 && index <= 10)
        Forward(QStringLiteral("mnuLayer_Click"), index);
}

void frmMain::mnuLayersAll_Click() {
    Forward(QStringLiteral("mnuLayersAll_Click"));
}

void frmMain::mnuImportXML_Click() {
    // A window is opened only if there is none; otherwise the import goes to the active one. If
    // none could be opened, Forward finds no receiver and nothing happens.
    if (HasChildren() == 0)
        OpenImportWindow();
    Forward(QStringLiteral("ImportXML"));
}

// The windows that tiling moves, in the order they were made and not the order last used, so
// tiling again puts each in the same place.
QList<QMdiSubWindow*> frmMain::arrangeableWindows() const {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (!window->isHidden() && !window->isMinimized())
            windows.push_back(window);
    return windows;
}

QRect frmMain::arrangeArea() const {
    QRect area = mdiArea->viewport()->rect();
    // Minimised windows keep their row along the bottom edge.
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        if (window->isMinimized() && !window->isHidden()) {
            // Lowers the limit to the row above the highest minimised window. In a viewport 600
            // high the bottom is 599; an icon whose top is at 570 makes it 569, which leaves a
            // height of 570.
            area.setBottom(std::min(area.bottom(), window->geometry().top() - 1));
        }
    return area;
}

void frmMain::mnuWindowsTileH_Click() {
    const QList<QMdiSubWindow*> windows = arrangeableWindows();
    const QRect area = arrangeArea();
    const int n = static_cast<int>(windows.size());
    // With no window to arrange the loop is not entered, so the divisions by n never see a zero.
    for (int i = 0; i < n; ++i) {
        // Both edges are computed from the full height, so the rounding does not add up. A height
        // of 100 for three windows gives the edges 0, 33, 66 and 100: the strips are 33, 33 and 34
        // high, with no gap and no overlap.
        const int top = area.top() + area.height() * i / n;
        const int bottom = area.top() + area.height() * (i + 1) / n;
        // Takes a maximised window out of that state before it is given its strip.
        windows[i]->showNormal();
        windows[i]->setGeometry(area.left(), top, area.width(), bottom - top);
    }
}

void frmMain::mnuWindowsTileV_Click() {
    const QList<QMdiSubWindow*> windows = arrangeableWindows();
    const QRect area = arrangeArea();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        // The same division across the width: 1000 for three windows gives the edges 0, 333, 666
        // and 1000.
        const int left = area.left() + area.width() * i / n;
        const int right = area.left() + area.width() * (i + 1) / n;
        windows[i]->showNormal();
        windows[i]->setGeometry(left, area.top(), right - left, area.height());
    }
}

void frmMain::mnuWindowsCascade_Click() {
    mdiArea->cascadeSubWindows();
}

void frmMain::mnuWindowsMinimize_Click() {
    // A maximised window hands its state on to the next one activated, so
    // every window is brought to normal size before any is minimised.
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
    for (QMdiSubWindow* window : windows)
        if (window->isMaximized())
            window->showNormal();
    for (QMdiSubWindow* window : windows)
        window->showMinimized();
}

void frmMain::mnuWindowsRestore_Click() {
    for (QMdiSubWindow* window : mdiArea->subWindowList())
        window->showNormal();
}

void frmMain::rebuildWindowList() {
    // Deleting a QAction also takes it out of its menu. The list is cleared right after, as its
    // pointers no longer lead anywhere.
    for (QAction* item : mWindowListItems)
        delete item;
    mWindowListItems.clear();
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    // Leaves before the separator is added, so the menu does not end in a stray line when no
    // window is open.
    if (windows.isEmpty())
        return;
    mWindowListItems.push_back(mnuWindow->addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        ++number;
        // The number is filled in first and the title last, so a "%1" within a title is not taken
        // for a place marker. The "&" makes the first digit the access key, which windows 1 and 10
        // therefore share.
        QAction* item = mnuWindow->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(literalCaption(window->windowTitle())));
        item->setObjectName(arrayName("mnuWindowList", number));
        item->setCheckable(true);
        item->setChecked(window == ActiveDocument());
        // The item outlives the opening of the menu and its window may be closed in between; the
        // QPointer is then null and the click does nothing.
        QPointer<QMdiSubWindow> target = window;
        connect(item, &QAction::triggered, this, [this, target] {
            if (target)
                mdiArea->setActiveSubWindow(target);
        });
        // Kept so that the next rebuild can remove exactly these items and leave the fixed ones
        // above them.
        mWindowListItems.push_back(item);
    }
}

void frmMain::CheckDisplaySize(int width, int height) {
    if (gCheckDisplayFlag == 0)
        return;
    // Cleared before the box is shown. Closing the box makes the frame active again, which leads
    // back here through FrameActivate, and the cleared flag ends that call at once.
    gCheckDisplayFlag = 0;
    // Both sides must reach 1024: 1920 x 1080 passes without a word, 1366 x 768 brings up the box.
    if (height >= 1024 && width >= 1024)
        return;
    msgBox(QStringLiteral("Vellumark  works better at a minimum display size of 1200 x 1024.  Your "
                          "screen is set to ") +
               QString::number(width) + QStringLiteral(" x ") + QString::number(height) +
               QStringLiteral(".  To change the display size, from the Windows desktop right "
                              "click and go to Properties, or in the Control Panel select "
                              "Display then Settings."),
           BoxButtons::OK, BoxIcon::Information,
           boxTitle(QStringLiteral(" DISPLAY RESOLUTION WARNING")));
}

void frmMain::FrameActivate() {
    int width = 0;
    int height = 0;
    if (QScreen* s = screen()) {
        // Qt gives the size in logical pixels, so it is multiplied by the scale to get real ones:
        // 1280 x 720 at a ratio of 1.5 is 1920 x 1080. Rounding guards against a product that
        // falls just under a whole number.
        width = static_cast<int>(std::lround(s->size().width() * s->devicePixelRatio()));
        height = static_cast<int>(std::lround(s->size().height() * s->devicePixelRatio()));
    }
    CheckDisplaySize(width, height);
    ResetLivePosition();
    SetMenuOptions();
}

// The last work of a frame that is really closing, run once closeEvent knows that no map window
// has refused. The signal comes last, because createAndShowFrame ties it to the end of the
// program.
void frmMain::FrameUnload() {
    CloseSimLink();
    saveFramePlacement(this);
    SaveDesktopSettings(gDesktop);
    emit unloaded();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The same event also arrives when the frame loses activation; the second test lets only the
    // gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FrameActivate();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Every map window closes first; one that refuses (its save question
    // answered with Cancel) keeps the frame open.
    mdiArea->closeAllSubWindows();
    // Map windows that closed before another one refused stay closed, even though the frame
    // remains open.
    if (!mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    FrameUnload();
    event->accept();
}

// ---------------------------------------------------------------------------
// Printing

QPrinter& frmMain::Printer() {
    // Made on first use and then kept, so the printer set up under "Print Setup" is the one that
    // "Print Map" starts with.
    if (!mPrinter)
        mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *mPrinter;
}

void frmMain::mnuFilePrintSetup_Click() {
    choosePrinter(Printer(), this);
}

void frmMain::mnuFilePrintMap_Click() {
    // The printer is chosen before the map is looked up; a false answer ends the command without
    // printing.
    if (!choosePrinter(Printer(), this))
        return;
    MapWindowAccess* map = ActiveMapWindow();
    if (!map)
        return;
    printPicture(Printer(), map->MapImage());
}

// ---------------------------------------------------------------------------
// Outside tools, help and web links

void frmMain::mnuViewMessages_Click() {
    frmMessages().ShowMessages();
}

void frmMain::mnuViewSceneryCFG_Click() {
    openSimulatorFile(QStringLiteral("Scenery.CFG"));
}

void frmMain::mnuViewFSReadme_Click() {
    openSimulatorFile(QStringLiteral("Readme.txt"));
}

namespace {
// A document's datum or grid code; a text that is no whole number leaves the
// converter's value as it was.
void takeCode(const QString& text, int16_t& code) {
    bool ok = false;
    // toInt gives 0 for a text it cannot read, so ok must be tested or such a text would set the
    // code to 0. A number like 40000 is read well but does not fit 16 bits and is left out too.
    const int value = text.trimmed().toInt(&ok);
    if (ok && value >= INT16_MIN && value <= INT16_MAX)
        code = static_cast<int16_t>(value);
}
} // namespace

// Null until mnuToolsUTM_Click has made the converter for the first time.
frmUTMConversion* frmMain::ConverterWindow() const {
    return mConverter;
}

void frmMain::mnuToolsUTM_Click() {
    // Made once as a child of the frame and then used again, so the converter keeps its values
    // between uses.
    if (!mConverter)
        mConverter = new frmUTMConversion(this);
    // The codes are taken from the active map each time the command is used; with no map open the
    // converter keeps those it had.
    if (MapWindowAccess* map = ActiveMapWindow()) {
        takeCode(map->Scenery().Datum, mConverter->mDatum);
        takeCode(map->Scenery().UTMGrid, mConverter->mGrid);
    }
    mConverter->show();
    // show() alone does not bring forward a window that is already open behind others.
    mConverter->raise();
    mConverter->activateWindow();
}

void frmMain::mnuToolsBMPViewer_Click() {
    startTextureTool();
}

void frmMain::mnuToolBGLTest_Click() {
    startBGLTestUtility();
}

void frmMain::mnuToolsTextEdit_Click() {
    startTextEditor();
}

void frmMain::mnuToolsCalc_Click() {
    startCalculator();
}

void frmMain::mnuHelpContents_Click() {
    showHelpContents();
}

void frmMain::mnuHelpTutorial_Click() {
    showHelpContents();
}

void frmMain::mnuHelpKeys_Click() {
    showHelpTopic(kHelpHotKeys);
}

void frmMain::mnuHelpTroubleshooting_Click() {
    showHelpTopic(kHelpTroubleshooting);
}

// The pages have no keyword search and no help on help of their own: the
// contents page lists every topic and says how the pages work.
void frmMain::mnuHelpSearch_Click() {
    showHelpContents();
}

void frmMain::mnuHelpHowTo_Click() {
    showHelpContents();
}

void frmMain::mnuHelpAbout_Click() {
    AboutWindow about(this);
    about.exec();
}

void frmMain::mnuHelpInternet_Click(int index) {
    openBrowserWindow(internetHelpAddress(index));
}

void frmMain::mnuLinks_Click(int index) {
    // Receives 2 to 14, as buildHelpMenu gives the first link item no command.
    openBrowserWindow(linkAddress(index));
}

// ---------------------------------------------------------------------------
// The object clipboard

void frmMain::setClipboardQuery(std::function<bool()> holdsObject) {
    gClipboardQuery = std::move(holdsObject);
}

void frmMain::setClipboardReset(std::function<void()> empty) {
    gClipboardReset = std::move(empty);
}

bool frmMain::clipboardHoldsObject() const {
    // An unset query counts as an empty clipboard; the test also prevents the call that would
    // throw.
    return gClipboardQuery && gClipboardQuery();
}

// ---------------------------------------------------------------------------
// New, Open and the import window

QString projectFileFilter() {
    // Two semicolons part the filters in a Qt file dialog. Both spellings of the ending are listed
    // because some platforms match file names by case.
    return QStringLiteral("Vellumark  (*.VMK *.vmk);;All Files (*)");
}

frmScenery* frmMain::newMapWindow() {
    // The content is built inside NewDocumentWindow, so at the window limit no frmScenery is made
    // and the result is null.
    QMdiSubWindow* window = NewDocumentWindow([] { return new frmScenery; });
    return window ? qobject_cast<frmScenery*>(window->widget()) : nullptr;
}

void frmMain::mnuFileNew_Click() {
    // The user types the new project's name; the chooser does not ask about
    // an existing file, the question below says what would happen to it.
    const QString path = saveFileName(kNewDialogTitle, gDesktop.DefaultVMKDirectory,
                                      projectFileFilter(), QStringLiteral("NewScenery.VMK"), false);
    if (path.isEmpty())
        return;
    // The question is asked only for a file that exists, and any answer but Yes ends the command.
    if (QFileInfo::exists(path) &&
        msgBox(path + QStringLiteral(" already exists.\r\nA new project under this name replaces "
                                     "that file when it is saved.  Start a new project anyway?"),
               BoxButtons::YesNo, BoxIcon::Exclamation, boxTitle(), 1) != BoxResult::Yes)
        return;
    // The window is made only after every question has been answered, so a cancelled command
    // leaves no empty window and uses no document number.
    if (frmScenery* map = newMapWindow())
        map->StartNewFile(path);
}

void frmMain::mnuFileOpen_Click() {
    const QString path = openFileName(kOpenDialogTitle, mOpenDialogFolder, projectFileFilter());
    if (path.isEmpty())
        return;
    // Kept before the file is loaded, so the next chooser starts in this folder whether or not the
    // project could be read.
    mOpenDialogFolder = QFileInfo(path).absolutePath();
    // The chooser has no read-only box: every project opens for writing.
    if (frmScenery* map = newMapWindow())
        map->LoadFile(path, 0);
}

void frmMain::OpenRecentProject(const QString& path) {
    frmScenery* map = newMapWindow();
    if (!map)
        return;
    // processEvents may handle a click that closes the new window, which deletes itself on
    // closing. The guard then turns null and the load is skipped.
    QPointer<frmScenery> guard(map);
    // Handles waiting events, painting among them, so the new window can appear before the load
    // begins.
    QCoreApplication::processEvents();
    if (guard)
        guard->LoadFile(path, 0);
    // Runs whether or not the window survived, so the menus match the windows that are left.
    SetMenuOptions();
}

void frmMain::OpenImportWindow() {
    // Uses SetupImportFile where the other commands call StartNewFile or LoadFile. The new window
    // is left active for the command that the caller forwards next.
    if (frmScenery* map = newMapWindow())
        map->SetupImportFile();
}

// ---------------------------------------------------------------------------
// Commands whose work comes with later windows. Each is the one place its
// command arrives, so the later work replaces the body and nothing else.

void frmMain::LaunchFlightSim() {
    launchSimulator();
}
void frmMain::ResortMacroCatalogue() {} // the macro catalogue's sort follows the language

// ---------------------------------------------------------------------------

frmMain* mainFrame() {
    // Null before a frame has been constructed and again after it is destroyed, so callers should
    // test the result.
    return gFrame;
}

frmMain& createAndShowFrame() {
    // The frame has no parent and is not deleted here, so the returned reference stays good after
    // the frame is closed.
    auto* frame = new frmMain;
    // Set before show(), because showing the frame activates it and FrameActivate may already put
    // up the display size message.
    setPromptParent(frame);
    // unloaded is emitted from within closeEvent. The queued connection holds quit() back until
    // the event loop runs again, after the close event has been accepted.
    QObject::connect(frame, &frmMain::unloaded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    frame->show();
    return *frame;
}

} // namespace vmk
