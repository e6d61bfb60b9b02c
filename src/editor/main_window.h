#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;
class QToolButton;

namespace vmk {

class MapWindowAccess;
class SceneryModelClass;
class WindowClass;
class frmScenery;
class frmUTMConversion;

// The program's frame window (frmMain): the menu bar, the toolbar Toolbar1, the
// live-position bar StatusBar2, the hidden context menu mnuCreate that a map
// window pops up, the timer timFSUIPC, and the area holding the map windows.
//
// Every menu item, submenu and top menu is a QAction whose object name is its
// control name; an item of a control array is named with its index in
// brackets: "mnuFileLast(1)", "mnuLayer(10)", "mnu_SectionsChoice(4)",
// "mnuSectionAirport(0)". A menu's QMenu carries the same name as its action.
// Toolbar buttons are QActions (and QToolButtons) named by their key ("Save",
// "BGL", "Layers", ...).
//
// Commands on the open project are forwarded by name to the active map window:
// the frame calls the public slot (or Q_INVOKABLE member) of that name on the
// active sub-window's widget, or else on the sub-window itself. A window without
// such a member does nothing. The members take no argument, except
// ProcessToolbarClick(const QString& key), mnuSectionAirport_Click(const QString&
// caption), mnuLayer_Click(int index) and MNU_SectionsChoice_Click(int index).
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates the frame and runs its load steps: caption, empty airport list,
    // the stored language, the recent files, the toolbar setting, the place
    // it was left at (maximised the first time), empty object clipboard, no
    // map windows yet.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QMdiArea* mdiArea = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* StatusBar2 = nullptr;
    QTimer* timFSUIPC = nullptr;
    QMenu* mnuCreate = nullptr;
    QMenu* mnuHelp = nullptr;
    // The drop-down of the toolbar's "Layers" button, entries "LayersButtonMenu(1)".."(10)".
    QMenu* LayersButtonMenu = nullptr;

    // ---- Controls by name (nullptr when there is none) ----
    QAction* MenuItem(const QString& name) const;
    QAction* MenuItem(const QString& name, int index) const;
    QMenu* Menu(const QString& name) const;
    QAction* Button(const QString& key) const;
    QToolButton* ToolButton(const QString& key) const;
    // Panels 1..7 of StatusBar2.
    QLabel* Panel(int index) const;
    // Entry 1..10 of the Layers drop-down.
    QAction* LayersButtonEntry(int index) const;

    // The frame's title while the active map window's project is shown (the
    // airport and scenery data editors give it). Each window keeps its own:
    // another window becoming active shows its own, or the program's title.
    void SetDocumentCaption(const QString& title);

    // ---- Menu state ----
    // Enables the items that need an open map window, or disables them when none
    // is open; sets gSceneryOpenFlag and the caption of the background-map item.
    void SetMenuOptions();
    // Brings the edit items, view check marks, layers and live-position controls
    // in step with the toolbar keys, the object clipboard, the map window's view
    // and the settings.
    void SyncMenuToButtons(const WindowClass& nWindow);
    // The Layers drop-down shows each layer item's caption, "[OFF] " in front
    // while the item is unchecked.
    void SyncLayerMenus();
    // Check mark of the layer item 1..10; a layer number outside that range is
    // a hidden layer: it reads unchecked and is never set.
    bool LayerItemChecked(int index) const;
    void SetLayerItemChecked(int index, bool checked);
    // The number of open map windows.
    int16_t HasChildren() const;

    // ---- Airport Data submenu ----
    // Hides and unchecks every airport item but the first, which reads "<new>".
    void ClearAirportmenu();
    // Lists the airports of the active project by their ICAO idents in
    // collection order, the first checked; an empty list leaves "<new>" alone.
    // The menu grows past its ten design items when a project has more airports.
    void FillAirportMenu(const QStringList& idents);
    // Lists the project's airport objects (FillAirportMenu) and makes the first
    // the current airport, its record in gAirportStruct; a project without
    // airports leaves the current airport as it was.
    void LoadAirportMenu(SceneryModelClass& nScenery);
    // Checks the airport items whose caption is the current airport's ident.
    void SetAirportMenu();

    // ---- Languages ----
    // Applies menu language 0..5: help file, check mark, captions; stores the
    // code and saves the "Desktop" settings in every case.
    void SetLanguage(int16_t language);

    // ---- Recent files ----
    void AddRecentFile(const QString& sFile);
    // Rebuilds the items mnuFileLast(1..9) and the separator above them.
    void MajMenuFile();
    // Opens recent file 1..9; an empty item does nothing.
    void mnuFileLast_Click(int index);

    // ---- Map windows ----
    // Opens a new map window around the widget that makeWindow creates: counts
    // it, numbers it (property "Tag" on the sub-window and the widget), keeps it
    // in gDocuments, gives it a usable size (placeMapWindow), shows and activates it. nullptr (and
    // makeWindow is not called) once 32767 windows were opened in the run.
    QMdiSubWindow* NewDocumentWindow(const std::function<QWidget*()>& makeWindow);
    // The active map window, nullptr when none is open.
    QMdiSubWindow* ActiveDocument() const;
    // The title of the window given (SetDocumentCaption), else the program's.
    void ShowCaptionOf(QMdiSubWindow* window);
    // What the frame reads from the active map window (its project and its
    // map picture); nullptr when no map window is open.
    MapWindowAccess* ActiveMapWindow() const;

    // ---- Forwarding to the active map window ----
    // True when the member was found and called.
    bool Forward(const QString& member);
    bool Forward(const QString& member, int argument);
    bool Forward(const QString& member, const QString& argument);

    // ---- Toolbar ----
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(int index);

    // ---- The frame's own commands ----
    void mnuFileSave_Click();
    // The active project's save before a generation, which skips a project
    // opened only in part.
    void saveActiveProjectAutomatically();
    // Records the number of open map windows, then closes the frame.
    void mnuFileExit_Click();
    void mnuViewPanArrow_Click();
    // Forwards layer 1..10 to the map window; any other number does nothing.
    void mnuLayer_Click(int index);
    void mnuLayersAll_Click();
    void mnuImportXML_Click();
    // Windows menu.
    void mnuWindowsTileH_Click();
    void mnuWindowsTileV_Click();
    void mnuWindowsCascade_Click();
    void mnuWindowsMinimize_Click();
    void mnuWindowsRestore_Click();
    // The display check of the first activation: warns once when the screen is
    // below 1024 pixels in either direction, if the start-up asked for it.
    void CheckDisplaySize(int width, int height);

    // ---- New, Open and the import window ----
    // Asks for the new project's file name (a name of an existing file only
    // once the user agrees to replace it) and opens an empty project for it
    // in a new map window. Cancel ends silently.
    void mnuFileNew_Click();
    // Asks for a project file and loads it in a new map window. Cancel ends silently.
    void mnuFileOpen_Click();
    // Loads the project file in a new map window, shown before the load.
    void OpenRecentProject(const QString& path);
    // A new map window prepared for an XML import.
    void OpenImportWindow();

    // ---- Commands whose work comes with later windows: they do nothing yet ----
    void LaunchFlightSim();

    // ---- Printing ----
    // The printer dialog; the choice becomes the printer of the run. Cancel
    // ends silently.
    void mnuFilePrintSetup_Click();
    // The printer dialog, then the active map window's picture on one page
    // (a PDF file when the printer prints to a file). Cancel, no map window
    // or a failure end silently.
    void mnuFilePrintMap_Click();
    // The printer of the run, made on first use.
    QPrinter& Printer();

    // ---- Outside tools, help and web links ----
    void mnuViewMessages_Click();   // the message list
    void mnuViewSceneryCFG_Click(); // the simulator's Scenery.CFG in the text editor
    void mnuViewFSReadme_Click();   // the simulator's Readme.txt in the text editor
    // The converter window with the active project's datum and grid; without
    // a map window it keeps the values it had.
    void mnuToolsUTM_Click();
    void mnuToolsBMPViewer_Click();      // texture tool
    void mnuToolBGLTest_Click();         // BGL test utility
    void mnuToolsTextEdit_Click();       // text editor
    void mnuToolsCalc_Click();           // calculator
    void mnuHelpContents_Click();        // help contents page
    void mnuHelpTutorial_Click();        // help contents page
    void mnuHelpKeys_Click();            // help on the hot keys
    void mnuHelpTroubleshooting_Click(); // help on troubleshooting
    void mnuHelpSearch_Click();          // help contents page (topic list)
    void mnuHelpHowTo_Click();           // help contents page (how the pages work)
    void mnuHelpAbout_Click();           // the about box, modal
    // Internet Help item 1..4 and Links item 1..14: a new browser window on
    // the item's address.
    void mnuHelpInternet_Click(int index);
    void mnuLinks_Click(int index);
    // The converter window, nullptr before the first use.
    frmUTMConversion* ConverterWindow() const;

    // ---- Live aircraft position (main_window_live.cpp) ----
    // View > Flight Sim Position via FSUIPC: the setting switched; when it is
    // now on, the link opens afresh. The bar, the centring item and the timer
    // follow the setting.
    void mnuViewFSUIPC_Click();
    // A click on a panel of the bar: the link opens afresh and the timer runs.
    void StatusBar2_PanelClick();
    // One poll: the panels show the aircraft's values and the active map
    // window moves its symbol. A link that was never opened does nothing; a
    // peer that hangs or is gone closes the link and stops the timer.
    void timFSUIPC_Timer();
    // At each activation: every panel emptied, the link opened afresh.
    void ResetLivePosition();
    void CloseSimLink();

    // ---- Work of later parts: they do nothing yet ----
    void ResortMacroCatalogue();

    // ---- The object clipboard ----
    // gClipboardObject belongs to the scenery-object code, which installs how
    // to ask whether it holds an object (its otype is not "NOTHING") and how to
    // empty it. Until then the clipboard counts as empty.
    static void setClipboardQuery(std::function<bool()> holdsObject);
    static void setClipboardReset(std::function<void()> empty);

signals:
    // The frame has closed for good: every map window closed and the settings saved.
    void unloaded();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildLayersMenu();
    void buildSectionsMenu();
    void buildOptionsMenu();
    void buildToolsMenu();
    void buildWindowMenu();
    void buildHelpMenu();
    void buildCreateMenu();
    void buildToolbar();
    void buildStatusBar2();

    QMenu* addTopMenu(const QString& name, const QString& caption, int flags = 0);
    QMenu* addSubMenu(QMenu* parent, const QString& name, const QString& caption, int flags = 0);
    void registerMenu(QMenu* menu, const QString& name, int flags);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const char* key,
                     int flags, std::function<void()> command);
    QAction* addSeparator(QMenu* menu, const QString& name, int flags = 0);
    std::function<void()> forwardTo(const QString& member);
    std::function<void()> forwardSame(const QString& item);

    QAction* airportItem(int index);
    QList<QAction*> airportItems() const;
    bool invokeOnActive(const QString& member, const char* argumentType, QGenericArgument argument);
    void rebuildWindowList();
    QList<QMdiSubWindow*> arrangeableWindows() const;
    QRect arrangeArea() const;
    void FrameActivate();
    void FrameUnload();
    bool clipboardHoldsObject() const;
    // Opens the link afresh into panel 1; a user who asked for the live
    // position is told once when no simulator answers.
    void connectLivePosition(bool userAsked);
    void showLiveFailure(int32_t result);
    frmScenery* newMapWindow();

    QMenu* mnuSectionApt = nullptr;
    QMenu* mnuWindow = nullptr;
    QHash<QString, QAction*> mItems;
    QHash<QString, QMenu*> mMenus;
    QHash<QString, QAction*> mButtons;
    QList<QAction*> mWindowListItems;
    QList<QLabel*> mPanels;
    QPointer<frmUTMConversion> mConverter;
    // Where the project chooser of Open starts: where its last use left it.
    QString mOpenDialogFolder;
    std::unique_ptr<QPrinter> mPrinter;
};

// The file-type choice of the project choosers.
QString projectFileFilter();

// The program's frame, nullptr before it is created and after it is gone.
frmMain* mainFrame();

// Creates the frame, makes it the parent of the program's boxes and shows it
// where it was left; closing it for good ends the program. Called once by the start-up.
frmMain& createAndShowFrame();

} // namespace vmk
