#pragma once

#include "core/blank_object.h"
#include "core/coordinate_types.h"
#include "editor/map_window_access.h"
#include "editor/status_panels.h"
#include "map/window_class.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QEventLoop;
class QKeyEvent;
class QLabel;
class QPainter;
class QScrollBar;
class QStatusBar;

namespace vmk {

class MapPicture;
class SceneryModelClass;
class frmObjTree;
class SceneryObject;

// The map window of one open project (frmScenery), the widget inside one of
// the frame's sub-windows. It owns the project (mScenery) and its view
// (mWindow) for its lifetime and keeps the selection (mSelectedObject).
//
// The map (picScene) keeps its picture between redraws: GraphDraw paints it
// afresh from the model (background maps, grid, overlays, layers 1 to 10, the
// north arrow, the names of hidden layers); the selection, drag outlines,
// rubber lines and the aircraft symbol are drawn over it, the transient ones
// with the exclusive-or draw mode so that drawing them again erases them.
//
// The frame reaches the view commands by name: they are the public slots
// below (mnuLayer_Click takes the layer number, the others no argument).
class frmScenery : public QWidget, public MapWindowAccess {
    Q_OBJECT
public:
    explicit frmScenery(QWidget* parent = nullptr);

    // What the frame's own commands read: the project and the map as shown.
    const SceneryModelClass& Scenery() const override;
    QImage MapImage() const override;
    ~frmScenery() override;

    // ---- The project, its view and the selection ----
    std::unique_ptr<SceneryModelClass> mScenery;
    WindowClass mWindow;
    // The selected object; the null object (otype "NOTHING") when none. Never null.
    SceneryObject* mSelectedObject = nullptr;
    // Coastline drawing mode is on (-1).
    int16_t mCoastLineMode = 0;
    // Traces one outline for the coastline tool: the map is redrawn and put
    // into coastline mode, and the call returns once the stroke has ended
    // (true, the outline in gNewPoints) or Esc abandoned it (false). Meanwhile
    // only this window takes input. False at once while a capture is on.
    bool CaptureOutline();
    // UTM position of the pointer.
    UTMCoordClass mouseUTM;

    // ---- Controls ----
    MapPicture* picScene = nullptr;
    QScrollBar* HScroll = nullptr;
    QScrollBar* VScroll = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Label2 = nullptr;
    // Panel 1..4 of StatusBar1; nullptr for any other number.
    QLabel* Panel(int index) const;

    // ---- Selection ----
    // Nothing is selected any more.
    void SelectNothing();
    // The object becomes the selection, and the frame's edit commands follow
    // what its kind allows (SetSelectMenuOptions): the rotate, delete,
    // edge-light, insert and next/previous keys, and the pop-up item that
    // selects the whole object.
    void SelectObject(SceneryObject& object);
    // True while an object of the project is selected. A selection that has
    // left the project (deleted, cut) is dropped here.
    bool HasSelection();

    // Draws on the map now: draw receives a painter on the map's picture and
    // one on the scratch picture picTemp; the map is shown again afterwards.
    void PaintOnMap(const std::function<void(QPainter& pic, QPainter& temp)>& draw);

    // This window's own object tree, created on first use with this window as
    // its owner (a tool window; it is hidden until the View command shows it).
    frmObjTree& TreeWindow();

    // Resets the window's transient state (modes, anchors, the selection), not the model.
    void InitiateScenery();
    // Panels 1 to 3 for map point (X, Y).
    void ShowStatusPanels(double X, double Y, StatusVariant variant = StatusVariant::View);

    // The smaller / larger of two values; a tie gives the first.
    template <typename T> static T Minimum(const T& a, const T& b) { return b < a ? b : a; }
    template <typename T> static T Maximum(const T& a, const T& b) { return a < b ? b : a; }

public slots:
    // ---- Document lifecycle ----
    // An empty project for the file chosen in the frame's New dialog; it
    // counts as modified until saved.
    void StartNewFile(const QString& path);
    // An empty project without file names for an XML import into this window.
    void SetupImportFile();
    // Loads the project file; on failure (the loader said why) the window
    // closes. roflag (read-only) is accepted and not used.
    void LoadFile(const QString& nFilename, int roflag = 0);
    // The project's file names from the path of its project file.
    void LoadFilePaths(const QString& fname);
    // Saves in place; an older project (".KRV") or one still under the
    // default new name goes to Save As. True when the file was written.
    bool SaveSceneryFile();
    // The save the program makes on its own (before generating): the same,
    // but a project opened only in part is left alone without a question.
    bool SaveSceneryFileAutomatically();
    // Asks for a new name and saves under it. Cancel or a failed save leave
    // the project under its old name and still modified. True when written.
    bool SaveAsSceneryFile();
    // The save question of a modified project: "yes" (saved), "no" (changes
    // dropped) or "cancel" (answered Cancel, or the save did not happen).
    QString AskSave();
    // Closes the window (with its save question).
    void FileClose();

    // ---- Redraw ----
    // Re-initialises the view and redraws everything.
    void GraphMain();
    void GraphInit();
    // Repaints the map from the model; clears gRedrawFlag.
    void GraphDraw();
    // Draws the selection over the map (an inactive selection is dropped).
    void GraphDrawSelectedObject();
    // Places the map, the scroll bars and the status bar in the window.
    void GraphResize();

    // ---- Zoom and centring ----
    void ImageZoomPlus();
    void ImageZoomMinus();
    void ImageCenter();
    void mnuCreateZoomIn_Click();
    void mnuCreateZoomOut_Click();
    void mnuCreateCenterHere_Click();
    void mnuCreateCenterFSUIPC_Click();

    // ---- Layers and display switches ----
    // Layer 1..10 shown or hidden; any other number does nothing.
    void mnuLayer_Click(int index);
    void mnuLayersAll_Click();
    void mnuLayersHide_Click();
    void mnuViewGrid_Click();
    void mnuViewExclude_Click();
    void mnuViewFlatten_Click();
    void mnuViewCellsAreas_Click();
    void mnuViewNorthArrow_Click();
    void mnuViewPolygons_Click();
    void mnuViewRoads_Click();
    void mnuViewNavaids_Click();
    void mnuViewLatLon_Click();
    // Every object back on its kind's default layer; the project is modified.
    void ResetLayers();

    // ---- Status and menus ----
    // Panel 4 shows the selection; the frame's menus follow the toolbar.
    void Toolbar3Maj();
    // The Sections and Create items follow the model's contents (comes with
    // the object commands; nothing yet).
    void MajMenuSections();
    // Clears every object's whole-object selection.
    void ClearSelectAllPoints();

    // ---- Object tree, selection list, shift and rotate ----
    // View > Object tree... and the toolbar's Tree key: the frame's check mark
    // is inverted; checked, the tree is rebuilt and shown, else hidden.
    void mnuViewObjectTree_Click();
    void ObjectTree();
    // Edit > Scenery Shift and Rotate: the dialog on this project, modal; the
    // project counts as modified whatever its outcome.
    void mnuEditShiftRotate_Click();
    // The tree shown at a kind (the Sections commands that list in the tree).
    void ShowObjectTreeAt(const QString& kind);
    // The selection list of a kind keyword, modal; the map is redrawn when the
    // list asks for it. True when the list's Edit Object was chosen (the
    // caller then edits the new selection).
    bool ShowSelectionList(const QString& keyword);

    // ---- Live aircraft ----
    // Moves the aircraft symbol to the position in gAircraftLat / gAircraftLon.
    void ShowFSUIPC();

    // The window's title: the project's name, " - " and its file name.
    QString DocumentTitle() const;

    // ---- Project commands (scenery_window_project.cpp) ----
    // Generation, compilation, installation, the MDL library, the source and
    // the log go through the project tasks (editor/project_tasks.h).
    void mnuFileGenerateXML_Click();
    void mnuFileGenerateBGL_Click();
    void mnuFileCopyBGL_Click();
    void mnuFileFullCompile_Click();
    void mnuFileMDLLibrary_Click();
    void mnuFileGenerateSCASM_Click();
    void mnuFileGenerateBGLC_Click();
    void mnuFileGenerateAFD_Click();
    void mnuViewXML_Click();
    void mnuViewCOMPILELog_Click();
    // An XML import into this window's project; on success the window shows
    // the imported project at 10 metres per pixel around its reference point.
    void ImportXML();
    // A BGL disassembly, followed by the XML import when it asks for one.
    void ImportBGL();
    void mnuOptionsFileList_Click();
    void mnuOptionsSourceFileList_Click();
    // The preferences on their display, folders, configuration and colour pages.
    void mnuOptionPrefDisplay_Click();
    void mnuOptionPrefDirectory_Click();
    void mnuOptionPrefCompile_Click();
    void mnuOptionPrefColor_Click();
    void mnuOptionsPreferences_Click();
    // Every object takes its display (or fill) colour from the window's scheme.
    void mnuOptionsColorReset_Click();
    void mnuOptionsFillReset_Click();
    // Edits the background map drawn last, when it is one of this project's.
    void mnuFileImportBackground_Click();
    // Kept for the frame's forwarding; the tree follows the check mark alone.
    void ViewObjectTree();
    // Rebuilds the object tree when it is shown (after commands that change
    // the project); a hidden tree is rebuilt when next shown.
    void RefreshObjectTree();

    // ---- Mouse and keyboard editing (scenery_window_mouse.cpp, _keys.cpp) ----
    // Measure mode on or off (context item "Measure...").
    void mnuCreateMeasure_Click();
    // Moves of the selection act on all its points, or on its selected point again.
    void mnuCreateSelectPolygon_Click();

    // ---- Object commands (scenery_window_objects.cpp) ----
    // Shows the new selection's editor and files it in the project unless cancelled.
    void CreateNewObject();
    // The selection's editor; the project counts as modified whatever the outcome.
    void AccessObject();
    void mnuCreateEdit_Click();
    // Deletes the selection once its own question is answered Yes.
    void ObjectDelete();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void mnuCreatePaste_Click();
    // A toolbar button the frame does not handle itself, by its key.
    void ProcessToolbarClick(const QString& key);
    void MNU_SectionsChoice_Click(int index);
    // An Airport Data item by its caption: an airport's ICAO ident or "<new>".
    void mnuSectionAirport_Click(const QString& wstr);
    void mnuSectionScenery_Click();
    void mnuSectionEdgeLights_Click();
    // A click in the edge-light mode: a light at the map point (metres)
    // joins the current airport's edge lights, which are saved and
    // generated, and the edge-light dialog shows them again (its "Add Edge
    // Light" places the next one, its Cancel ends the mode).
    void addEdgeLightAt(double x, double y);
    void mnuSectionMDLObjects_Click();
    void mnuSectionApron_Click();
    void mnuSectionEffects_Click();
    void mnuSectionTaxiPoint_Click();
    void mnuSectionTaxiSegment_Click();
    void mnuSectionTaxiSign_Click();
    void mnuSectionTaxiPark_Click();
    void mnuSectionHelipad_Click();
    void mnuSectionTriggers_Click();
    void mnuSectionWindsocks_Click();
    void mnuSectionSurface_Click();
    void mnuSectionLine_Click();
    void mnuSectionILS_Click();
    void mnuSectionFlatten_Click();
    void mnuSectionExclude_Click();
    void mnuSectionElevPolygon_Click();
    void mnuSectionCoastliner_Click();
    // The create commands: a new object of the item's kind at the last
    // pointer position, filed once its editor is closed with OK.
    void mnuCreateApron_Click();
    void mnuCreateAPI_Click();
    void mnuCreateTaxi_Click();
    void mnuCreateTaxiPoint_Click();
    void mnuCreateTaxiSegment_Click();
    void mnuCreateBuilding_Click();
    void mnuCreate3D_Click();
    void mnuCreateLine_Click();
    void mnuCreateRunway_Click();
    void mnuCreateHelipad_Click();
    void mnuCreateFuel_Click();
    void mnuCreateDynamic_Click();
    void mnuCreateATIS_Click();
    void mnuCreateVOR_Click();
    void mnuCreateNDB_Click();
    void mnuCreateILS_Click();
    void mnuCreateLocation_Click();
    void mnuCreateTaxiSign_Click();
    void mnuCreateTaxiPark_Click();
    void mnuCreateSurface_Click();
    void mnuCreateFlatten_Click();
    void mnuCreateExclude_Click();
    void mnuCreateEffect_Click();
    void mnuCreateTrigger_Click();
    void mnuCreateWindsock_Click();
    void mnuCreateCoastliner_Click();
    void mnuFileMapEdit_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Redraw { None, Draw, Main };

    void buildControls();
    void showDocumentTitle();
    void stopLiveDisplay();
    void openSceneryDataDialog();
    void onActivated(bool active);
    void layOutControls();
    void setUpScrollBar(QScrollBar* bar, int value);
    void showViewInScrollBar(QScrollBar* bar, int32_t position);
    void onScroll(QScrollBar* bar, int value);
    void recomputeOrigin();
    void redraw(Redraw how);
    void toggleDisplay(int16_t WindowClass::*flag, const char* item, Redraw how);
    void setAllLayers(int16_t visible);
    void holdCentreWhileZooming(double oldZoom, double newZoom, int64_t& xloc, int64_t& yloc) const;
    void afterZoom();
    void drawBackgroundMaps(QPainter& pic, QPainter& temp);
    void drawLayers(QPainter& pic, QPainter& temp);
    void drawObject(SceneryObject& object, QPainter& pic, QPainter& temp, int32_t color,
                    int16_t selected, int16_t penmode, const char* routine);
    void reportDrawError(const char* routine, const QString& description);
    void eraseAircraft(QPainter& pic);
    void showPreferencesPage(int16_t page);
    void resetObjectColors(int16_t mode);
    void addClosingLines(const QString& boldLine);
    void raiseTreeWindow();
    void hideTreeWindow();

    // Mouse and keyboard editing.
    bool mapEvent(QEvent* event);
    void mapMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);
    void mapMouseMove(Qt::MouseButtons buttons, QPointF at);
    void mapMouseRelease(Qt::MouseButton button, QPointF at);
    void mapDoubleClick();
    bool panWithArrows(QPointF at);
    void runHitTest(QPointF at);
    void dragTo(QPointF at);
    void endDrag();
    void measureTo(QPointF at);
    void drawRubberLine(QPainter& pic, int32_t toX, int32_t toY);
    void setMeasureMode(bool on);
    QString panArrowAt(QPointF at) const;
    void showMapPointer(QPointF at);
    void strokeTo(QPointF at);
    void endStroke(QPointF at);
    bool mapKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool mapKeyPress(const QString& text);
    void arrowKey(int key, int modifierState);
    void cancelDrag();
    void ClearSelectionHighlight();
    void NudgeSelection(double dx, double dy);
    void SelectNextPoint();
    void SelectPreviousPoint();
    void InsertSelectionPoint();
    void ToggleTaxiEdge();
    void RotateSelectionClockwise();
    void RotateSelectionCounterclockwise();
    void rotateSelection(double degrees);
    // The selection's SetSelectMenuOptions put on the frame.
    void showSelectMenuOptions();
    // The pop-up item that selects the whole object: the caption given, shown
    // while the selection's kind offers the item.
    void showSelectEntireItem(const QString& caption);

    // Object commands.
    void createKind(const QString& className, const QString& sceneryObjectType = QString());
    void PasteObjectAt(double X, double Y);
    void copySelectionToClipboard();
    std::unique_ptr<SceneryObject> deleteSelection();
    void rebuildObjectTree();
    bool objectTreeChecked() const;
    void openObjectTree(const QString& selectionType);
    void openSelectionList(const QString& selectionType, int16_t WindowClass::*overlay);
    void redrawWhenAsked();

    QLabel* mPanels[4] = {};
    // Activation of this window among the frame's map windows.
    QMetaObject::Connection mActivation;
    // The scratch picture handed to every DrawObject.
    QImage picTemp;
    BlankClass mNothing;
    QPointer<frmObjTree> mTreeWindow;

    // Transient state of the window.
    int16_t MeasureMode = 0;
    int16_t MeasureAnchorSet = 0;
    int32_t MeasureAnchorX = 0;
    int32_t MeasureAnchorY = 0;
    int32_t RubberEndX = 0;
    int32_t RubberEndY = 0;
    SceneryObject* HitCandidate = nullptr;
    // The first and second taxi point of a run of taxi-point selections (a new
    // taxi segment joins them); the null object when none.
    SceneryObject* FirstTaxiPoint = nullptr;
    SceneryObject* SecondTaxiPoint = nullptr;
    // Coastline drawing: a stroke is on; the point under the pointer; the last one stored.
    int16_t StrokeActive = 0;
    CellPointStruct StrokePoint;
    CellPointStruct LastStrokePoint;
    QPoint mStrokePixel;
    // The wait of CaptureOutline while it is on.
    QPointer<QEventLoop> mCaptureLoop;
    // A drag of the selection is on; where its point was at the press (map
    // metres) and the pixel of the last drag step.
    int16_t DragMode = 0;
    double DragStartX = 0;
    double DragStartY = 0;
    int32_t DragLastX = 0;
    int32_t DragLastY = 0;
    // A new object while its editor is open: it joins the project only after OK.
    std::unique_ptr<SceneryObject> mPendingObject;
    // The last left press, in pixels and in map metres.
    int32_t ClickPixelX = 0;
    int32_t ClickPixelY = 0;
    double ClickMapX = 0;
    double ClickMapY = 0;
    // Scroll-bar changes redraw only once the view is initialised.
    int16_t ScrollRedrawArmed = 0;
    // Where this window's aircraft symbol now stands, so that the next tick
    // erases exactly that one.
    bool mAircraftDrawn = false;
    double mAircraftDrawnX = 0;
    double mAircraftDrawnY = 0;
    double mAircraftDrawnHeading = 0;
};

} // namespace vmk
