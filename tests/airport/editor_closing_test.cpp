// Every kind's editor closes the same four ways: OK, its Cancel button, Esc
// and the title bar's close box. Each way leaves the three shared flags as the
// editor declares; only OK stores what was typed, and a Cancel of any kind
// leaves the shared edit record as it was. (The segment editor needs a taxiway
// network to accept OK; its own tests close it all four ways.)
#include "airport/airport_dialog.h"
#include "airport/atis_dialog.h"
#include "airport/atis_struct.h"
#include "airport/comm_dialog.h"
#include "airport/edge_lights_dialog.h"
#include "airport/editor_test_support.h"
#include "airport/ils_dialog.h"
#include "airport/ndb_dialog.h"
#include "airport/ndb_struct.h"
#include "airport/runway_dialog.h"
#include "airport/services_dialog.h"
#include "airport/vor_dialog.h"
#include "airport/vor_struct.h"
#include "areas/coastliner_dialog.h"
#include "areas/exclude_dialog.h"
#include "areas/exclude_struct.h"
#include "areas/flatten_dialog.h"
#include "areas/flatten_struct.h"
#include "areas/lwm_surface_struct.h"
#include "areas/surface_type_dialog.h"
#include "areas/surface_type_struct.h"
#include "objects/building_dialog.h"
#include "objects/library_object_dialog.h"
#include "objects/line_editor.h"
#include "objects/line_struct.h"
#include "objects/macro_file_editor.h"
#include "objects/mdl_header_dialog.h"
#include "objects/mdl_object.h"
#include "objects/mdl_object_dialog.h"
#include "objects/mdl_select_dialog.h"
#include "objects/missing_macro_dialog.h"
#include "objects/scenery_object_dialog.h"
#include "objects/scenery_object_struct.h"
#include "objects/user_api.h"
#include "tables/library_objects.h"
#include "tables/mdl_object_list.h"
#include "taxiways/apron_dialog.h"
#include "taxiways/apron_struct.h"
#include "taxiways/fuel_area_dialog.h"
#include "taxiways/fuel_area_struct.h"
#include "taxiways/helipad_dialog.h"
#include "taxiways/helipad_struct.h"
#include "taxiways/start_position_dialog.h"
#include "taxiways/start_position_struct.h"
#include "taxiways/taxi_parking_dialog.h"
#include "taxiways/taxi_parking_struct.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_path_dialog.h"
#include "taxiways/taxi_path_struct.h"
#include "taxiways/taxi_point_dialog.h"
#include "taxiways/taxi_point_struct.h"
#include "taxiways/taxi_sign_dialog.h"
#include "taxiways/taxi_sign_struct.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace vmk::test {

namespace {

// A flag the way of closing must leave alone keeps this value.
constexpr int16_t kUntouched = 7;

// A row names just the flags its editor writes; the rest keep the untouched value. With {.cancel =
// 0, .redraw = -1} the test therefore expects gOKFlag still to be 7, and an empty {} expects all
// three to be 7.
struct ExpectedFlags {
    int16_t ok = kUntouched;
    int16_t cancel = kUntouched;
    int16_t redraw = kUntouched;
};

// The values index kWayNames, so both lists must keep the same order and length.
enum class Way { OK, CancelButton, Esc, CloseBox };
const char* const kWayNames[] = {"OK", "CancelButton", "Esc", "CloseBox"};

// One row of the table below. Rows are filled by position, so a new field in the middle shifts the
// values of each existing row.
struct EditorCase {
    const char* name;
    // Builds the editor on its shared record, prepared so that OK passes.
    std::function<std::unique_ptr<QDialog>(SceneryModelClass&, WindowClass&)> open;
    // Object names of the push buttons. They stand for the accepting and the rejecting button,
    // whatever their names say: the missing-macro dialog accepts with cmdBrowse and rejects with
    // cmdOK.
    const char* okButton;
    const char* cancelButton;
    // The box typed into and the part of the record OK stores it in; no box:
    // the record part OK changes without typing; no record part: the editor
    // stores nothing of its own (the edge lights come from map clicks).
    const char* box;
    // Reads the global at the time of the call, so the test calls it once before closing and once
    // after, then compares the two texts.
    std::function<QString()> stored;
    ExpectedFlags afterOK;
    // Shared by the Cancel button, Esc and the close box, which have to leave the same flags.
    ExpectedFlags afterCancel;
};

// Serves the three editors that take their model and window through public members after
// construction; the others get them in the constructor. The members have to be set before the
// dialog is shown. The dialog borrows both objects from the fixture, which outlives it.
template <typename Dialog>
std::unique_ptr<QDialog> navaid(SceneryModelClass& model, WindowClass& window) {
    auto dialog = std::make_unique<Dialog>();
    dialog->mScenery = &model;
    dialog->mWindow = &window;
    return dialog;
}

// GoogleTest finds these overloads through the namespace of the argument type and uses them to
// print a parameter. Without this one, a failing case would be listed as the raw bytes of the row
// instead of its name.
void PrintTo(const EditorCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(Way way, std::ostream* os) {
    *os << kWayNames[static_cast<int>(way)];
}

// Reduces the list to its size followed by the last name, so either an added entry or a renamed
// last one changes the text. An empty list gives "0"; adding an entry named "typed" to it gives
// "1typed". The name is read only if there is one, because last() must not be called on an empty
// list.
QString sizeAndLast(const QList<CommClass>& list) {
    return QString::number(list.size()) + (list.isEmpty() ? QString() : list.last().name);
}

// The file the missing-macro dialog's chooser answers with.
QString chosenMacroFile() {
    // The folder is static so that the file still exists when the dialog uses the path after this
    // function has returned; it is removed when the program ends.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("HANGAR.API"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("macro");
    // Prepares the answer in advance, so this has to run before the click that opens the chooser.
    testPrompts().answerFile(path);
    return path;
}

// The table's lambdas capture nothing, and open() has returned long before the dialog is used.
// What a dialog edits by reference, and what stored() reads later, therefore has to live at this
// level. The rows for the services and the MDL dialogs reset these objects in open(), so the four
// runs of a row start alike.
QList<FuelClass> gTestServices;
MDLObjectClass gTestMDLEntry;
UserAPIClass gTestMacro;

// A macro file the macro file editor can save into.
QString macroFileToEdit() {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SHED.API"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(";MACRODESC Shed\r\nEndA\r\n");
    return path;
}

// Each row is run once per way of closing. The open function sets the shared record itself instead
// of relying on the previous test, so rows can run alone or in a different order. A new editor
// needs a record that passes its OK checks, since a message box or a dialog that stays open fails
// the test.
const EditorCase kEditors[] = {
    {"Airport",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gAirportStruct = SampleAirport(model);
         gAirportStruct.MagVar = 0;
         return std::make_unique<frmAirportData>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "txtCity",
     [] { return gAirportStruct.City; },
     {.ok = -1, .cancel = 0, .redraw = 0},
     {.ok = 0, .cancel = -1}},
    {"Runway",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gRunwayStruct = SampleRunway(model);
         return std::make_unique<frmRunway>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "textcomment",
     [] { return gRunwayStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"ILS",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         // OK leaves gOKFlag alone here, and Cancel sets the redraw flag to 0 where many of the
         // other editors set it to -1.
         gILSStruct = SampleILS(model);
         return std::make_unique<frmILS>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gILSStruct.Comments; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = 0}},
    {"ATIS",
     [](SceneryModelClass& model, WindowClass& window) {
         // OK refuses a frequency outside 113.50 to 135.95 and an empty message, so the fields it
         // checks get valid values on top of the defaults.
         gATISStruct = ATISStruct();
         gATISStruct.frequency = 127.25;
         gATISStruct.range = {30, QStringLiteral("NM")};
         gATISStruct.runway1 = QStringLiteral("14 ");
         gATISStruct.message = QStringLiteral("Information");
         return navaid<frmATI>(model, window);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gATISStruct.comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"VOR",
     [](SceneryModelClass& model, WindowClass& window) {
         gVORStruct = VORStruct();
         gVORStruct.frequency = 114.85;
         gVORStruct.range = {40, QStringLiteral("NM")};
         gVORStruct.ident = QStringLiteral("ZUE");
         gVORStruct.name = QStringLiteral("ZURICH EAST");
         return navaid<frmVOR>(model, window);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gVORStruct.comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"NDB",
     [](SceneryModelClass& model, WindowClass& window) {
         gNDBStruct = NDBStruct();
         gNDBStruct.frequency = 370.5;
         gNDBStruct.range = {25, QStringLiteral("NM")};
         gNDBStruct.ident = QStringLiteral("ZH");
         gNDBStruct.name = QStringLiteral("ZURICH");
         return navaid<frmNDB>(model, window);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gNDBStruct.comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"Frequency",
     [](SceneryModelClass&, WindowClass&) -> std::unique_ptr<QDialog> {
         // This editor needs neither model nor window: its entry goes into the frequency list of
         // gAirportStruct. Cancelling sets gOKFlag to 0 but leaves gCancelFlag untouched.
         return std::make_unique<dlgComm>(0);
     },
     "cmdOK",
     "cmdCancel",
     "txtCommName",
     [] { return sizeAndLast(gAirportStruct.Frequencies); },
     {.ok = -1, .cancel = 0},
     {.ok = 0}},
    {"Services",
     [](SceneryModelClass&, WindowClass&) -> std::unique_ptr<QDialog> {
         // Starting from an empty list makes the count "0" before closing, so it must differ after
         // OK and still be "0" after a cancel.
         gTestServices.clear();
         return std::make_unique<dlgServices>(gTestServices, 0);
     },
     "cmdOK",
     "cmdCancel",
     nullptr,
     [] { return QString::number(gTestServices.size()); },
     {.ok = -1, .cancel = 0},
     {.ok = 0, .cancel = -1}},
    {"EdgeLights",
     [](SceneryModelClass&, WindowClass& window) -> std::unique_ptr<QDialog> {
         // With neither a box nor a record part in this row, the test checks just the flags, the
         // result and that the dialog is gone.
         return std::make_unique<dlgEdgeLights>(window);
     },
     "cmdOK",
     "cmdCancel",
     nullptr,
     nullptr,
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.ok = 0, .cancel = -1, .redraw = -1}},
    {"TaxiPoint",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gTaxiPointStruct = TaxiPointStruct();
         return std::make_unique<dlgTaxiPoint>(model, window, nullptr);
     },
     "OKButton",
     "CancelButton",
     "TextComment",
     [] { return gTaxiPointStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.ok = 0, .cancel = -1}},
    {"Parking",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gTaxiParkingStruct = TaxiParkingStruct();
         return std::make_unique<dlgTaxiPark>(model, window, nullptr);
     },
     "OKButton",
     "CancelButton",
     "TextComment",
     [] { return gTaxiParkingStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.ok = 0, .cancel = -1}},
    {"TaxiSign",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gTaxiSignStruct = TaxiSignStruct();
         return std::make_unique<dlgTaxiSign>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gTaxiSignStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.ok = 0, .cancel = -1, .redraw = -1}},
    {"TaxiPath",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gTaxiStruct = TaxiStruct();
         return std::make_unique<frmTaxi>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gTaxiStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"StartPosition",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gPositionStruct = PositionStruct();
         return std::make_unique<dlgStartPoint>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gPositionStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"FuelArea",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gFuelAreaStruct = FuelAreaStruct();
         return std::make_unique<frmFuel>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gFuelAreaStruct.Comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"Helipad",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gHelipadStruct = HelipadStruct();
         return std::make_unique<frmHelipad>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gHelipadStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"Apron",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gApronStruct = ApronStruct();
         return std::make_unique<frmApron>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gApronStruct.Comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.ok = 0, .cancel = -1, .redraw = -1}},
    {"Exclude",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gExcludeStruct = ExcludeStruct();
         return std::make_unique<frmExclude>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gExcludeStruct.comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"Coastliner",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         // OK stores only an area with an outline of two points at least.
         gLWMSurfaceStruct = LWMSurfaceStruct();
         gLWMSurfaceStruct.Points.resize(2);
         // The count is a field of its own that resizing the list does not update, so both have to
         // be set to the same number.
         gLWMSurfaceStruct.NumPoints = 2;
         return std::make_unique<frmCoastliner>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "txtcomments",
     [] { return gLWMSurfaceStruct.Comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"Flatten",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gFlattenStruct = FlattenStruct();
         return std::make_unique<frmFlatten>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gFlattenStruct.comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"Surface",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gSurfaceTypeStruct = SurfaceTypeStruct();
         return std::make_unique<frmSurface>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gSurfaceTypeStruct.comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.ok = 0, .cancel = -1, .redraw = -1}},
    {"Line",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gLineStruct = LineStruct();
         // The line editor starts with a fresh scenery object record besides its own, so values
         // left by another row cannot reach it.
         gSceneryObjectStruct = SceneryObjectStruct();
         return std::make_unique<frmLineofObjects>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gLineStruct.comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"Building",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gBuildingStruct = BuildingStruct();
         // The helipad record is reset and switched off along with the building's own, because the
         // helipad row and other tests use the same global.
         gHelipadStruct = HelipadStruct();
         gHelipadStruct.active = 0;
         return std::make_unique<frmGenericBuilding>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gBuildingStruct.comment; },
     {.cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"MissingMacro",
     [](SceneryModelClass&, WindowClass&) -> std::unique_ptr<QDialog> {
         // Both texts start empty, so the filter that browsing stores is seen as a change. The
         // accepting button opens a file chooser, for which the test prepares an answer just
         // before the click.
         gBrowsePath.clear();
         gBrowseFilter.clear();
         return std::make_unique<MissingMacroDialog>();
     },
     "cmdBrowse",
     "cmdOK",
     nullptr,
     [] { return gBrowseFilter; },
     {.ok = -1},
     {.ok = 0}},
    {"MDLSelect",
     [](SceneryModelClass& model, WindowClass&) -> std::unique_ptr<QDialog> {
         // The list gets exactly one entry, so there is something to select without any typing.
         // The target entry starts with an empty name, which OK has to replace and a cancel has to
         // leave empty.
         gMDLObjects.Clear();
         MDLObjectClass tower;
         tower.name = QStringLiteral("tower");
         gMDLObjects.Add(tower);
         gTestMDLEntry = MDLObjectClass();
         return std::make_unique<dlgSelectMDL>(model, gTestMDLEntry);
     },
     "OKButton",
     "CancelButton",
     nullptr,
     [] { return gTestMDLEntry.name; },
     {.ok = -1},
     {.ok = 0}},
    {"MDLObject",
     [](SceneryModelClass&, WindowClass&) -> std::unique_ptr<QDialog> {
         // The entry is passed by reference and edited in place: the typed text must arrive in its
         // description on OK only.
         gTestMDLEntry = MDLObjectClass();
         gTestMDLEntry.name = QStringLiteral("hangar");
         return std::make_unique<dlgMDLObject>(gTestMDLEntry, nullptr);
     },
     "OKButton",
     "CancelButton",
     "txtMDLDescription",
     [] { return gTestMDLEntry.description; },
     {.ok = -1},
     {.ok = 0}},
    {"MDLHeader",
     [](SceneryModelClass&, WindowClass&) -> std::unique_ptr<QDialog> {
         // Nothing is stored and no flag is written by this dialog, so each way of closing must
         // leave all three flags at the untouched value. OK and the cancelling ways then differ in
         // the dialog's result alone.
         return std::make_unique<dlgMDLHeader>(QStringLiteral("none.mdl"));
     },
     "OKButton",
     "CancelButton",
     nullptr,
     nullptr,
     {},
     {}},
    {"MacroFile",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gUserAPIStruct = UserAPIStruct();
         // The file is written while the path is put together, so it exists before the editor is
         // built on the next line.
         gUserAPIStruct.APIFile = QLatin1Char('@') + macroFileToEdit();
         return std::make_unique<frmUserAPI>(model, window, gTestMacro);
     },
     "Command3",
     "Command1",
     "txtTitle",
     [] { return gUserAPIStruct.Header.Description; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.ok = 0, .cancel = -1}},
    {"SceneryObject",
     [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
         gSceneryObjectStruct = SceneryObjectStruct();
         return std::make_unique<frmSceneryObject>(model, window, nullptr);
     },
     "Command3",
     "Command1",
     "TextComment",
     [] { return gSceneryObjectStruct.comment; },
     {.ok = -1, .cancel = 0, .redraw = -1},
     {.cancel = -1, .redraw = -1}},
    {"LibraryObject",
     [](SceneryModelClass&, WindowClass&) -> std::unique_ptr<QDialog> {
         // The selection starts empty and there is no box to type into, so OK itself has to put a
         // name here.
         gLibrarySelection = LibraryObjectEntry();
         return std::make_unique<dlgSelectObject>();
     },
     "OKButton",
     "CancelButton",
     nullptr,
     [] { return gLibrarySelection.Name; },
     {.ok = -1},
     {.ok = 0}},
};

// Combines the editor fixture with a parameter made of a table row and a way of closing. It saves
// the globals that the rows overwrite and puts them back afterwards, so these tests leave no trace
// in others that share the program.
class EditorClosingTest : public EditorTest,
                          public ::testing::WithParamInterface<std::tuple<EditorCase, Way>> {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The test counts message boxes, so those of earlier tests must be gone before it starts.
        testPrompts().clear();
        // These are copies, taken before open() replaces the records. The order must match the
        // std::tie calls in TearDown: swapping two records would not compile, but gBrowsePath and
        // gBrowseFilter are both strings and would silently change places.
        mSaved = {gATISStruct,     gVORStruct,  gNDBStruct,  gTaxiPointStruct, gTaxiParkingStruct,
                  gTaxiSignStruct, gTaxiStruct, gBrowsePath, gBrowseFilter};
        mSavedGround = {gPositionStruct, gFuelAreaStruct, gHelipadStruct, gApronStruct};
        mSavedBuilding = gBuildingStruct;
        mSavedAreas = {gExcludeStruct, gFlattenStruct, gSurfaceTypeStruct};
        // The outline points being entered are kept in a global beside the surface record, so both
        // are saved as a pair.
        mSavedCoastline = {gLWMSurfaceStruct, gNewPoints};
        mSavedMacro = gUserAPIStruct;
        mSavedMDLFolder = gDesktop.MDLDirectory;
        // Points the MDL dialogs at a new, empty folder, so their behaviour does not depend on the
        // files or settings of the machine running the test.
        gDesktop.MDLDirectory = mMDLFolder.path();
        mSavedObjects = {gSceneryObjectStruct, gLibrarySelection};
    }
    void TearDown() override {
        std::tie(gATISStruct, gVORStruct, gNDBStruct, gTaxiPointStruct, gTaxiParkingStruct,
                 gTaxiSignStruct, gTaxiStruct, gBrowsePath, gBrowseFilter) = mSaved;
        std::tie(gPositionStruct, gFuelAreaStruct, gHelipadStruct, gApronStruct) = mSavedGround;
        gBuildingStruct = mSavedBuilding;
        std::tie(gExcludeStruct, gFlattenStruct, gSurfaceTypeStruct) = mSavedAreas;
        std::tie(gLWMSurfaceStruct, gNewPoints) = mSavedCoastline;
        gUserAPIStruct = mSavedMacro;
        // The MDL selection row adds its tower to this global list; emptying it keeps the entry
        // out of later tests.
        gMDLObjects.Clear();
        gDesktop.MDLDirectory = mSavedMDLFolder;
        std::tie(gSceneryObjectStruct, gLibrarySelection) = mSavedObjects;
        testPrompts().clear();
        // The base class goes last, the reverse of SetUp, so its own restoring has the final word
        // on any global both of them handle.
        EditorTest::TearDown();
    }

private:
    std::tuple<ATISStruct, VORStruct, NDBStruct, TaxiPointStruct, TaxiParkingStruct, TaxiSignStruct,
               TaxiStruct, QString, QString>
        mSaved;
    std::tuple<PositionStruct, FuelAreaStruct, HelipadStruct, ApronStruct> mSavedGround;
    BuildingStruct mSavedBuilding;
    std::tuple<ExcludeStruct, FlattenStruct, SurfaceTypeStruct> mSavedAreas;
    std::tuple<LWMSurfaceStruct, NewPointsStruct> mSavedCoastline;
    UserAPIStruct mSavedMacro;
    QString mSavedMDLFolder;
    // GoogleTest builds a new fixture object for each test, so every case gets its own folder,
    // deleted together with the fixture.
    QTemporaryDir mMDLFolder;
    std::tuple<SceneryObjectStruct, LibraryObjectEntry> mSavedObjects;
};

// The order of the steps matters: open and show the editor, note the stored text, type, set the
// flags to the untouched value, close, then compare. Noting the text or setting the flags earlier
// would count effects of opening or typing as effects of closing.
TEST_P(EditorClosingTest, LeavesTheFlagsAndTheRecordAsDeclared) {
    const auto& [c, way] = GetParam();
    std::unique_ptr<QDialog> dialog = c.open(*model, window);
    ShowDialog(*dialog);
    // Taken after showing, so a change the editor makes to the record while opening is not blamed
    // on closing. The test for null is needed because calling an empty std::function throws.
    const QString before = c.stored ? c.stored() : QString();
    if (c.box)
        TypeInto(Child<QLineEdit>(*dialog, c.box), QStringLiteral("typed"));
    // Only the OK run reaches the file chooser; an answer prepared for a cancelling run would stay
    // unused.
    if (way == Way::OK && QString::fromLatin1(c.name) == QLatin1String("MissingMacro"))
        chosenMacroFile();
    // The value 7 is neither the 0 nor the -1 that editors write, so a flag that was not touched
    // can be told from one that was set to either.
    gOKFlag = gCancelFlag = gRedrawFlag = kUntouched;

    switch (way) {
    case Way::OK:
        Click(Child<QPushButton>(*dialog, c.okButton));
        break;
    case Way::CancelButton:
        Click(Child<QPushButton>(*dialog, c.cancelButton));
        break;
    case Way::Esc:
        // The key goes to the dialog itself rather than to the box that was typed into; QDialog
        // turns Esc into a rejection.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        break;
    case Way::CloseBox:
        // For a visible QDialog, closing the window also ends in a rejection, so the result below
        // is the same as for the Cancel button.
        dialog->close();
        break;
    }

    EXPECT_FALSE(dialog->isVisible());
    // A box would mean that OK refused the record or that a cancel asked for confirmation; neither
    // may happen here.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    const bool ok = way == Way::OK;
    // Closing merely hides the dialog. The unique pointer still owns it, so its result can be read
    // at this point.
    EXPECT_EQ(dialog->result(), ok ? QDialog::Accepted : QDialog::Rejected);
    // For the ATIS row, OK must give cancel 0 and redraw -1 with gOKFlag still 7, while the three
    // cancelling ways must give cancel -1 and redraw -1, again with gOKFlag at 7.
    const ExpectedFlags& expected = ok ? c.afterOK : c.afterCancel;
    EXPECT_EQ(gOKFlag, expected.ok);
    EXPECT_EQ(gCancelFlag, expected.cancel);
    EXPECT_EQ(gRedrawFlag, expected.redraw);
    if (!c.stored)
        return;
    // Asks only for a difference, not for the word "typed": rows without a box store something
    // else, and the frequency row puts the list size in front of the name.
    if (ok)
        EXPECT_NE(c.stored(), before);
    else
        EXPECT_EQ(c.stored(), before);
}

// Joins the row's name and the way, giving names such as AirportEsc or ATISCloseBox. GoogleTest
// needs them to be unique and made of letters and digits, so a row's name must contain no blanks
// and must not occur twice.
std::string caseName(const ::testing::TestParamInfo<std::tuple<EditorCase, Way>>& info) {
    return std::string(std::get<0>(info.param).name) +
           kWayNames[static_cast<int>(std::get<1>(info.param))];
}

// Pairs each row with each of the four ways, so an editor added to the table is covered without
// further code. A new way has to be listed here as well as in the enum, the names and the switch.
INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorClosingTest,
                         ::testing::Combine(::testing::ValuesIn(kEditors),
                                            ::testing::Values(Way::OK, Way::CancelButton, Way::Esc,
                                                              Way::CloseBox)),
                         caseName);

} // namespace

} // namespace vmk::test
