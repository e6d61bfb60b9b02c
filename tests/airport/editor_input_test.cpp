// What every editor does with the keyboard. Every number box refuses a text
// that is no number, a number outside what its object can hold, and a
// fraction where the record keeps whole numbers: OK shows one box naming the
// field, the editor stays open with the focus back on the box (its tab
// brought to the front), and the edit record keeps its values. "12,5" and
// "12.5" are the same number in every box. A caption's "&" is a mnemonic: Alt and its letter
// focus the control the caption names, and no caption shows the "&" itself.
#include "airport/airport_dialog.h"
#include "airport/atis_dialog.h"
#include "airport/atis_struct.h"
#include "airport/comm_dialog.h"
#include "airport/editor_test_support.h"
#include "airport/ils_dialog.h"
#include "airport/ndb_dialog.h"
#include "airport/ndb_struct.h"
#include "airport/runway_dialog.h"
#include "airport/vor_dialog.h"
#include "airport/vor_struct.h"
#include "areas/coastliner_dialog.h"
#include "areas/flatten_dialog.h"
#include "areas/flatten_struct.h"
#include "areas/lwm_surface_struct.h"
#include "editor/edit_point_dialog.h"
#include "editor/editor_globals.h"
#include "editor/position_dialog.h"
#include "editor/scenery_reference_dialog.h"
#include "objects/line_editor.h"
#include "objects/line_struct.h"
#include "objects/map_bitmap.h"
#include "objects/map_bitmap_dialog.h"
#include "taxiways/apron_dialog.h"
#include "taxiways/apron_struct.h"
#include "taxiways/helipad_dialog.h"
#include "taxiways/helipad_struct.h"
#include "taxiways/start_position_dialog.h"
#include "taxiways/start_position_struct.h"
#include "taxiways/taxi_parking_dialog.h"
#include "taxiways/taxi_parking_struct.h"
#include "taxiways/taxi_point_dialog.h"
#include "taxiways/taxi_point_struct.h"
#include "taxiways/taxi_segment_dialog.h"
#include "taxiways/taxi_segment_struct.h"
#include "taxiways/taxi_sign_dialog.h"
#include "taxiways/taxi_sign_struct.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace vmk::test {

namespace {

using Opener = std::function<std::unique_ptr<QDialog>(SceneryModelClass&, WindowClass&)>;

// One editor as the tests drive it. A test calls open, shows the dialog, types into a box, clicks
// the button named okButton and compares the text of record before and after. A new editor needs
// nothing but these four members to join the tables below, so the test bodies stay free of code
// for a single editor.
struct Editor {
    const char* name;
    // Sets the global edit record to known values and then builds the dialog without showing it.
    // Each call starts over, so a case does not depend on what an earlier one left in the record.
    Opener open;
    const char* okButton;
    // The numbers of the edit record behind the boxes, as one text.
    std::function<QString()> record;
};

// For the editors that are default constructed and get their document and window through public
// members. Both must be set before the dialog is shown, so the dialog is handed out only once they
// are. The returned pointer is to the base class; QDialog's virtual destructor makes deleting the
// editor through it correct.
template <typename Dialog>
std::unique_ptr<QDialog> station(SceneryModelClass& model, WindowClass& window) {
    auto dialog = std::make_unique<Dialog>();
    dialog->mScenery = &model;
    dialog->mWindow = &window;
    return dialog;
}

// Seventeen significant digits are enough to tell any two different doubles apart, so equal texts
// mean equal stored values. The 'g' format drops trailing zeros: 12.5 is exact in binary and gives
// "12.5", which the decimal test searches for, while 0.1 gives "0.10000000000000001". Callers cast
// integer fields to double themselves, because a braced list of doubles rejects an integer
// variable as a narrowing conversion.
QString numbers(std::initializer_list<double> values) {
    QStringList texts;
    for (double value : values)
        texts.append(QString::number(value, 'g', 17));
    return texts.join(QLatin1Char(' '));
}

const Editor kAirport{"Airport",
                      [](SceneryModelClass& model, WindowClass& window) {
                          // The record is filled before the dialog is constructed, here and in the
                          // other openers that have one, so the values are in place whether the
                          // dialog reads them in its constructor or when it is shown.
                          gAirportStruct = SampleAirport(model);
                          return std::make_unique<frmAirportData>(model, window, nullptr);
                      },
                      "Command3",
                      [] {
                          const AirportStruct& s = gAirportStruct;
                          return numbers({s.altitude.Number, s.MagVar, s.TowerAltitude.Number});
                      }};

const Editor kRunway{"Runway",
                     [](SceneryModelClass& model, WindowClass& window) {
                         gRunwayStruct = SampleRunway(model);
                         return std::make_unique<frmRunway>(model, window, nullptr);
                     },
                     "Command3",
                     [] {
                         const RunwayStruct& s = gRunwayStruct;
                         // Takes one element of each array field, such as Strobes[0] and
                         // ThresholdLength[1], rather than both ends. PrimaryNumber is text and
                         // cannot go through numbers(), so it is appended to the end; the result
                         // is only compared or searched, never parsed back.
                         return numbers({s.Length.Number, s.Width.Number, s.Heading,
                                         s.Elevation.Number, s.PatternAltitude.Number,
                                         double(s.Strobes[0]), s.ThresholdLength[1].Number,
                                         s.VasiPitch[0], s.VasiBiasX[1].Number}) +
                                s.PrimaryNumber;
                     }};

const Editor kILS{"ILS",
                  [](SceneryModelClass& model, WindowClass& window) {
                      gILSStruct = SampleILS(model);
                      return std::make_unique<frmILS>(model, window, nullptr);
                  },
                  "Command3",
                  [] {
                      const ILSStruct& s = gILSStruct;
                      // The positions are compared as decimal degrees, one value for the localizer
                      // latitude and one for the glide slope longitude, although the dialog has
                      // separate boxes for degrees and minutes.
                      return numbers({s.Frequency, s.Range.Number, s.GlideAngle, s.Width, s.Heading,
                                      s.MagVar, s.LocElevation.Number, s.LocLatitude.DecimalDegrees,
                                      s.GSLongitude.DecimalDegrees});
                  }};

const Editor kVOR{"VOR",
                  [](SceneryModelClass& model, WindowClass& window) {
                      // Starts from a default record so that no field survives from an earlier
                      // test, then fills in the values the form needs. They have to be acceptable
                      // to OK: a second bad field would raise a box of its own or be named instead
                      // of the field under test, and expectRefused would fail.
                      gVORStruct = VORStruct();
                      gVORStruct.frequency = 114.85;
                      gVORStruct.range = {40, QStringLiteral("NM")};
                      gVORStruct.ident = QStringLiteral("ZUE");
                      gVORStruct.name = QStringLiteral("ZURICH EAST");
                      gVORStruct.magvar = 2.5;
                      return station<frmVOR>(model, window);
                  },
                  "Command3",
                  [] {
                      const VORStruct& s = gVORStruct;
                      return numbers({s.frequency, s.range.Number, s.magvar, s.altitude.Number});
                  }};

const Editor kNDB{"NDB",
                  [](SceneryModelClass& model, WindowClass& window) {
                      gNDBStruct = NDBStruct();
                      gNDBStruct.frequency = 370.5;
                      gNDBStruct.range = {25, QStringLiteral("NM")};
                      gNDBStruct.ident = QStringLiteral("ZH");
                      gNDBStruct.name = QStringLiteral("ZURICH");
                      return station<frmNDB>(model, window);
                  },
                  "Command3",
                  [] {
                      const NDBStruct& s = gNDBStruct;
                      return numbers({s.frequency, s.range.Number, s.magvar, s.altitude.Number});
                  }};

const Editor kATIS{"ATIS",
                   [](SceneryModelClass& model, WindowClass& window) {
                       gATISStruct = ATISStruct();
                       gATISStruct.frequency = 127.25;
                       gATISStruct.range = {30, QStringLiteral("NM")};
                       // All four runway fields get the same three characters, the trailing blank
                       // included. The record appends runway3 as text after the two numbers.
                       gATISStruct.runway1 = gATISStruct.runway2 = gATISStruct.runway3 =
                           gATISStruct.runway4 = QStringLiteral("14 ");
                       gATISStruct.message = QStringLiteral("Information");
                       return station<frmATI>(model, window);
                   },
                   "Command3",
                   [] {
                       const ATISStruct& s = gATISStruct;
                       return numbers({s.frequency, s.range.Number}) + s.runway3;
                   }};

const Editor kFrequency{"Frequency",
                        [](SceneryModelClass&, WindowClass&) -> std::unique_ptr<QDialog> {
                            // This dialog gets neither the document nor the window and works on
                            // the airport's frequency list. The list is emptied first and the
                            // record is just its size, so a refused OK has to leave it at "0" and
                            // an added entry would show as "1".
                            gAirportStruct.Frequencies.clear();
                            return std::make_unique<dlgComm>(0);
                        },
                        "cmdOK", [] { return QString::number(gAirportStruct.Frequencies.size()); }};

const Editor kTaxiPoint{"TaxiPoint",
                        [](SceneryModelClass& model, WindowClass& window) {
                            gTaxiPointStruct = TaxiPointStruct();
                            gTaxiPointStruct.posX = 12.5;
                            gTaxiPointStruct.posY = -40;
                            return std::make_unique<dlgTaxiPoint>(model, window, nullptr);
                        },
                        "OKButton",
                        [] {
                            return numbers({gTaxiPointStruct.posX, gTaxiPointStruct.posY});
                        }};

const Editor kParking{"Parking",
                      [](SceneryModelClass& model, WindowClass& window) {
                          gTaxiParkingStruct = TaxiParkingStruct();
                          gTaxiParkingStruct.posX = 30;
                          // Radius and Number are set to values inside their limits because every
                          // other box of the form must pass when one is tested; the range table
                          // shows that a radius of 0 is refused.
                          gTaxiParkingStruct.Radius = 18;
                          gTaxiParkingStruct.Heading = 270;
                          gTaxiParkingStruct.Number = 4;
                          return std::make_unique<dlgTaxiPark>(model, window, nullptr);
                      },
                      "OKButton",
                      [] {
                          const TaxiParkingStruct& s = gTaxiParkingStruct;
                          return numbers({s.posX, s.posY, s.Radius, s.Heading, double(s.Number)});
                      }};

const Editor kSegment{
    "TaxiSegment",
    [](SceneryModelClass& model, WindowClass& window) {
        gTaxiSegmentStruct = TaxiSegmentStruct();
        gTaxiSegmentStruct.Width = 22;
        gTaxiSegmentStruct.WeightLimit = 5000;
        return std::make_unique<dlgTaxiSegment>(model, window, nullptr);
    },
    "Command3",
    [] {
        return numbers({gTaxiSegmentStruct.Width, double(gTaxiSegmentStruct.WeightLimit)});
    }};

const Editor kSign{"TaxiSign",
                   [](SceneryModelClass& model, WindowClass& window) {
                       gTaxiSignStruct = TaxiSignStruct();
                       gTaxiSignStruct.Heading = 45;
                       return std::make_unique<dlgTaxiSign>(model, window, nullptr);
                   },
                   "Command3", [] { return numbers({gTaxiSignStruct.Heading}); }};

const Editor kBackgroundMap{
    "BackgroundMap",
    [](SceneryModelClass& model, WindowClass& window) {
        gMapStruct = MapStruct();
        // Scale, offsets and the other fractions used here, such as 4.5, are exact in binary, so a
        // dialog that writes its boxes back unchanged gives the same record text.
        gMapStruct.BitmapScale = 2;
        gMapStruct.posX = -3;
        gMapStruct.posY = 4.5;
        auto dialog = std::make_unique<frmMap>();
        dialog->mScenery = &model;
        dialog->mWindow = &window;
        return dialog;
    },
    "Command3",
    [] {
        return numbers({gMapStruct.BitmapScale, gMapStruct.posX, gMapStruct.posY});
    }};

const Editor kHelipad{
    "Helipad",
    [](SceneryModelClass& model, WindowClass& window) {
        gHelipadStruct = HelipadStruct();
        gHelipadStruct.Heading = 90;
        return std::make_unique<frmHelipad>(model, window, nullptr);
    },
    "Command3",
    [] {
        const HelipadStruct& s = gHelipadStruct;
        return numbers({s.Length.Number, s.Width.Number, s.Heading, s.Altitude.Number});
    }};

const Editor kStart{"Start",
                    [](SceneryModelClass& model, WindowClass& window) {
                        gPositionStruct = PositionStruct();
                        gPositionStruct.Heading = 180;
                        return std::make_unique<dlgStartPoint>(model, window, nullptr);
                    },
                    "Command3",
                    [] {
                        const PositionStruct& s = gPositionStruct;
                        return numbers({s.posX, s.posY, s.Heading, s.Altitude.Number});
                    }};

const Editor kApron{"Apron",
                    [](SceneryModelClass& model, WindowClass& window) {
                        gApronStruct = ApronStruct();
                        gApronStruct.Spacing = 60;
                        return std::make_unique<frmApron>(model, window, nullptr);
                    },
                    "Command3", [] { return numbers({double(gApronStruct.Spacing)}); }};

const Editor kLine{"LineOfObjects",
                   [](SceneryModelClass& model, WindowClass& window) {
                       gLineStruct = LineStruct();
                       return std::make_unique<frmLineofObjects>(model, window, nullptr);
                   },
                   "Command3", [] { return numbers({gLineStruct.spacing.Number}); }};

const Editor kFlatten{"Flatten",
                      [](SceneryModelClass& model, WindowClass& window) {
                          gFlattenStruct = FlattenStruct();
                          return std::make_unique<frmFlatten>(model, window, nullptr);
                      },
                      "Command3", [] { return numbers({gFlattenStruct.altitude.Number}); }};

const Editor kCoastliner{"Coastliner",
                         [](SceneryModelClass& model, WindowClass& window) {
                             gLWMSurfaceStruct = LWMSurfaceStruct();
                             // A width OK accepts. The range table has 0 and 99999 refused for
                             // this box, so a default of 0 would make the cases of the other boxes
                             // fail on the wrong field.
                             gLWMSurfaceStruct.VTPLineWidth = 3;
                             // OK stores only an area with an outline.
                             gLWMSurfaceStruct.Points.resize(2);
                             // The count is a field of its own and does not follow the resize
                             // above, so both have to be changed together.
                             gLWMSurfaceStruct.NumPoints = 2;
                             return std::make_unique<frmCoastliner>(model, window, nullptr);
                         },
                         "Command3",
                         [] {
                             const LWMSurfaceStruct& s = gLWMSurfaceStruct;
                             return numbers({double(s.CellX), double(s.CellY), double(s.AreaX),
                                             double(s.AreaY), double(s.VTPLineWidth),
                                             s.Altitude.Number});
                         }};

const Editor kPositioner{"Positioner",
                         [](SceneryModelClass& model, WindowClass&) {
                             gCoordinate = CoordinateClass{};
                             gPositionMode = 1;
                             // The flag must be cleared before the dialog runs. One left at kTrue
                             // by an earlier OK would make the record report a position as taken
                             // before anything was clicked.
                             gOKFlag = kFalse;
                             auto dialog = std::make_unique<frmPosition>();
                             dialog->mScenery = &model;
                             return dialog;
                         },
                         "Command3",
                         [] {
                             // The boxes store as they are typed in; the opener
                             // takes the position only after OK.
                             const CoordinateClass& c = gCoordinate;
                             // Since typing alone already changes gCoordinate, comparing its
                             // numbers would report a change even when OK refused. The text is
                             // therefore "not taken" before and after a refusal, and turns into
                             // the six numbers only when OK has set the flag.
                             return gOKFlag != kTrue
                                        ? QStringLiteral("not taken")
                                        : numbers({c.CoordX, c.CoordY, c.lat.Degrees, c.lat.Minutes,
                                                   c.lon.Degrees, c.lon.Minutes});
                         }};

const Editor kPointEditor{
    "PointEditor",
    [](SceneryModelClass&, WindowClass&) {
        // Both points are reset, since with the parameter below the dialog edits the two at once
        // and the record lists the coordinates of both.
        gEditPoint = VertexStruct{};
        gEditPoint2 = VertexStruct{};
        // Both points.
        gDialogParam = 0;
        return std::make_unique<frmEditPoint>();
    },
    "Command1",
    [] {
        return numbers({gEditPoint.posX, gEditPoint.posY, gEditPoint2.posX, gEditPoint2.posY});
    }};

// The document the scenery reference dialog edits.
SceneryModelClass* gSceneryUnderTest = nullptr;

const Editor kSceneryReference{"SceneryReference",
                               [](SceneryModelClass& model, WindowClass&) {
                                   auto dialog = std::make_unique<dlgScenery>();
                                   dialog->mScenery = &model;
                                   // This editor has no edit record of its own: its values live in
                                   // the document. The record function takes no argument, so the
                                   // opener leaves the document here for it.
                                   gSceneryUnderTest = &model;
                                   return dialog;
                               },
                               "Command3",
                               [] {
                                   // Needs the opener to have run first, as the pointer is null
                                   // until then and again after TearDown.
                                   const SceneryModelClass& s = *gSceneryUnderTest;
                                   return numbers({s.altitude.Number, s.MagVar,
                                                   s.centerLat.DecimalDegrees,
                                                   s.centerLon.DecimalDegrees});
                               }};

// A box is found by its object name, brackets included, so "textrange(1)" is the second of a pair.
// The field text is searched in the message with case taken into account, which is why the scenery
// reference cases have "latitude" and the coastliner ones "Latitude degrees". The editor is held
// by pointer, so cases are cheap to copy and all share the one definition.
struct BoxCase {
    const Editor* editor;
    const char* box;
    // A word the refusal names the field with.
    const char* field;
};

// GoogleTest finds this by argument lookup and prints a failing case as "Runway.TextLargeur"
// instead of the raw bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.editor->name << "." << c.box;
}

// Every entry has to refuse "abc". Where one field name is part of another, as "Altitude" is in
// "Pattern Altitude", the message check alone cannot tell the two boxes apart; the focus check in
// expectRefused does. An editor and box pair may be listed once only, because boxName builds the
// test name from the two.
const BoxCase kBoxes[] = {
    {&kAirport, "TxtSceneAltitude", "Altitude"},
    {&kAirport, "TextSceneCormag", "Mag Var"},
    {&kAirport, "TxtTowerAltitude", "Tower Altitude"},
    {&kRunway, "TextLongueur", "Length"},
    {&kRunway, "TextLargeur", "Width"},
    {&kRunway, "textorientation", "Heading"},
    {&kRunway, "TextId1", "Runway ID"},
    {&kRunway, "TextAltitude", "Altitude"},
    {&kRunway, "txtPatternAlt", "Pattern Altitude"},
    {&kRunway, "textStrobes(0)", "Strobes"},
    {&kRunway, "TextDisplaced(1)", "Displaced Threshold"},
    {&kRunway, "textBlastPad(0)", "Blast Pad"},
    {&kRunway, "TextStopway(1)", "Overrun"},
    {&kRunway, "textfreq(0)", "ILS Frequency"},
    {&kRunway, "textrange(1)", "ILS Range"},
    {&kRunway, "textIM(0)", "Inner Marker"},
    {&kRunway, "textMM(1)", "Middle Marker"},
    {&kRunway, "textOM(0)", "Outer Marker"},
    {&kRunway, "textLocAltitude(1)", "Localizer Altitude"},
    {&kRunway, "textLocCorMag(0)", "Localizer Mag Var"},
    {&kRunway, "textGSAngle(1)", "Glide Slope Angle"},
    {&kRunway, "textGSWidth(0)", "Glide Slope Width"},
    {&kRunway, "txtVasiAngle(1)", "VASI Angle"},
    {&kRunway, "txtVASISide(0)", "VASI From Centerline"},
    {&kRunway, "txtVASIDist(1)", "VASI From Threshold"},
    {&kRunway, "txtVASISpace(0)", "VASI Spacing"},
    {&kILS, "textfreq", "Frequency"},
    {&kILS, "textrange", "Range"},
    {&kILS, "TextAngle", "Glide angle"},
    {&kILS, "TxtWidth", "Glide Slope Width"},
    {&kILS, "TextAltitude", "Localizer Altitude"},
    {&kILS, "TextOrientation", "Heading"},
    {&kILS, "TextCormag", "Mag Var"},
    {&kILS, "TextLatDeg(0)", "Localizer Latitude degrees"},
    {&kILS, "TextLatMin(0)", "Localizer Latitude minutes"},
    {&kILS, "TextLonDeg(1)", "Glide Slope Longitude degrees"},
    {&kILS, "TextLonMin(1)", "Glide Slope Longitude minutes"},
    {&kVOR, "TextFrequence", "Frequency"},
    {&kVOR, "TextRange", "Range"},
    {&kVOR, "TextSceneCormag", "Mag Var"},
    {&kVOR, "TextAltitude", "Altitude"},
    {&kNDB, "TextFrequence", "Frequency"},
    {&kNDB, "TextRange", "Range"},
    {&kNDB, "txtMagVar", "Mag Var"},
    {&kNDB, "TextAltitude", "Altitude"},
    {&kATIS, "TextFrequence", "Frequency"},
    {&kATIS, "TextRange", "Range"},
    {&kATIS, "TextPistes(2)", "Runway ID"},
    {&kFrequency, "txtCommFreq", "Frequency"},
    {&kTaxiPoint, "txtXCoord", "Airport Coordinate X"},
    {&kTaxiPoint, "txtYCoord", "Airport Coordinate Y"},
    {&kParking, "txtXCoord", "Airport Coordinate X"},
    {&kParking, "txtYCoord", "Airport Coordinate Y"},
    {&kParking, "txtRadius", "Radius"},
    {&kParking, "TextOrientation", "Orientation"},
    {&kParking, "txtNumber", "Number"},
    {&kSegment, "TextLargeur", "Width"},
    {&kSegment, "txtWeightLimit", "Weight Limit"},
    {&kSign, "TextOrientation", "Orientation"},
    {&kHelipad, "TextLongueur", "Length"},
    {&kHelipad, "TextOrientation", "Heading"},
    {&kStart, "TextAltitude", "Altitude"},
    {&kApron, "txtSpacing", "Edge Light Spacing"},
    {&kLine, "txtSpacing", "Object Spacing"},
    {&kFlatten, "TextAlt", "Altitude"},
    {&kCoastliner, "txtlatdeg", "Latitude degrees"},
    {&kCoastliner, "txtlongmin", "Longitude minutes"},
    {&kCoastliner, "txtcellx", "Cell X"},
    {&kCoastliner, "txtareay", "Area Y"},
    {&kCoastliner, "txtvtplinewidth", "Line Width"},
    {&kBackgroundMap, "TextGeneralEchelle", "Scale"},
    {&kBackgroundMap, "txtXOffset", "Offset X"},
    {&kBackgroundMap, "txtYOffset", "Offset Y"},
    {&kSceneryReference, "TextLatDeg", "latitude"},
    {&kSceneryReference, "TextLonMin", "longitude"},
    {&kSceneryReference, "TxtSceneAltitude", "altitude"},
    {&kSceneryReference, "TextSceneCormag", "magnetic variation"},
};

// Every tab on the way to the control shown, as a user clicks them.
void showTabsOf(QWidget* control) {
    // Climbs from the control to the top of the dialog, so with nested tab widgets the page is
    // switched at each level. The loop ends at the window, whose parent is null.
    for (QWidget* w = control; w; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        // QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by having
        // a stack as parent and a tab widget as grandparent. The check for the stack excludes
        // other children found at that depth, such as the contents of a corner widget, which are
        // not pages that can be made current.
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            if (qobject_cast<QStackedWidget*>(stack))
                tabs->setCurrentWidget(w);
    }
}

void showFirstTabs(QDialog& dialog) {
    // findChildren searches the whole tree, so tab widgets inside a page are reset as well.
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        tabs->setCurrentIndex(0);
}

// Fixture of all the editor tests. The openers overwrite global records, so SetUp copies these
// globals and TearDown puts them back. To cover one more global, add it at the same place in three
// lists: the braces in SetUp, the std::tie in TearDown and the tuple type of mSaved.
class EditorBoxTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The tests count the message boxes shown, so the count has to start at zero after the
        // base fixture is set up.
        testPrompts().clear();
        // The order must match that of the tuple. The compiler catches a mix-up of different types
        // only: gEditPoint and gEditPoint2, or the three int16_t values gPositionMode,
        // gDialogParam and gOKFlag, could be swapped without an error and would be restored into
        // each other.
        mSaved = {gATISStruct,    gVORStruct,         gNDBStruct,         gTaxiPointStruct,
                  gMapStruct,     gTaxiParkingStruct, gTaxiSegmentStruct, gTaxiSignStruct,
                  gHelipadStruct, gPositionStruct,    gApronStruct,       gLineStruct,
                  gFlattenStruct, gLWMSurfaceStruct,  gNewPoints,         gCoordinate,
                  gPositionMode,  gEditPoint,         gEditPoint2,        gDialogParam,
                  gOKFlag};
    }
    void TearDown() override {
        // std::tie makes a tuple of references, so this one assignment copies each saved value
        // back into its global.
        std::tie(gATISStruct, gVORStruct, gNDBStruct, gTaxiPointStruct, gMapStruct,
                 gTaxiParkingStruct, gTaxiSegmentStruct, gTaxiSignStruct, gHelipadStruct,
                 gPositionStruct, gApronStruct, gLineStruct, gFlattenStruct, gLWMSurfaceStruct,
                 gNewPoints, gCoordinate, gPositionMode, gEditPoint, gEditPoint2, gDialogParam,
                 gOKFlag) = mSaved;
        // The pointer refers to the fixture's document and is dropped before the base class is
        // torn down, so that no later test can read through it.
        gSceneryUnderTest = nullptr;
        testPrompts().clear();
        EditorTest::TearDown();
    }

    // With alsoSays null only the field name is looked for in the message. The ASSERT checks
    // inside leave this function and not the calling test, so a test should have nothing after the
    // call that relies on it having passed.
    void expectRefused(const BoxCase& c, const QString& typed, const char* alsoSays = nullptr);

private:
    // Holds copies, not references, so the openers and dialogs can change the globals freely in
    // between.
    std::tuple<ATISStruct, VORStruct, NDBStruct, TaxiPointStruct, MapStruct, TaxiParkingStruct,
               TaxiSegmentStruct, TaxiSignStruct, HelipadStruct, PositionStruct, ApronStruct,
               LineStruct, FlattenStruct, LWMSurfaceStruct, NewPointsStruct, CoordinateClass,
               int16_t, VertexStruct, VertexStruct, int16_t, int16_t>
        mSaved;
};

// Types the text into the box of the editor and clicks OK; the editor must
// stay open with one box naming the field, the focus on the box and the
// record as it was.
void EditorBoxTest::expectRefused(const BoxCase& c, const QString& typed, const char* alsoSays) {
    std::unique_ptr<QDialog> dialog = c.editor->open(*model, window);
    ShowDialog(*dialog);
    // Read after the dialog is shown and before anything is typed, so whatever loading the form
    // does to the record belongs to the starting state and does not count as a change made by OK.
    const QString before = c.editor->record();
    QLineEdit* box = Child<QLineEdit>(*dialog, QString::fromLatin1(c.box));
    ASSERT_TRUE(box);
    // The box may sit on a back page, where a user could not type into it.
    showTabsOf(box);
    // Stops here if the box would ignore the keys, since OK would then be clicked on the original
    // text and the later checks would mislead. isEnabled() is also false when a group around the
    // box is disabled, so this shows as well when a starting value in the opener leaves the box
    // switched off.
    ASSERT_TRUE(box->isEnabled() && !box->isReadOnly());
    TypeInto(box, typed);
    // Leaves the box's own page again, so that the editor itself has to bring it back. Without
    // this step the visibility check below would already hold for a box on a back page before OK
    // did anything.
    showFirstTabs(*dialog);

    Click(Child<QPushButton>(*dialog, QString::fromLatin1(c.editor->okButton)));

    EXPECT_TRUE(dialog->isVisible());
    // Exactly one box: none means the text was accepted or ignored, two that the refusal was
    // reported twice or that a second field failed. This is an ASSERT because lastBox() below
    // needs a box to return.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    const QString said = testPrompts().lastBox().text;
    EXPECT_TRUE(said.contains(QLatin1String(c.field))) << said.toStdString();
    if (alsoSays) {
        EXPECT_TRUE(said.contains(QLatin1String(alsoSays))) << said.toStdString();
    }
    // isVisible() is true only if all parents are visible too, so it is false for a box on a page
    // that is not current. This is what proves that the tab was brought to the front.
    EXPECT_TRUE(box->isVisible());
    // Asks the dialog for its focus widget rather than the box for hasFocus(), because the dialog
    // remembers the child last focused even when its window is not the active one, as can happen
    // on a test machine.
    EXPECT_EQ(dialog->focusWidget(), box)
        << (dialog->focusWidget() ? dialog->focusWidget()->objectName().toStdString() : "none");
    EXPECT_EQ(c.editor->record(), before);
}

// Joins the fixture with the case as parameter, so each row of kBoxes runs as a test of its own
// with the globals saved and restored around it.
class NumericBoxTest : public EditorBoxTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(NumericBoxTest, OKRefusesATextThatIsNoNumber) {
    expectRefused(GetParam(), QStringLiteral("abc"));
}

// GoogleTest allows only letters, digits and underscores in a test name and wants each name once
// per suite. Dropping the brackets turns "textStrobes(0)" of the runway into "RunwaytextStrobes0",
// and the index keeps the boxes of one array apart.
std::string boxName(const ::testing::TestParamInfo<BoxCase>& info) {
    QString name = QLatin1String(info.param.editor->name) + QLatin1String(info.param.box);
    name.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, NumericBoxTest, ::testing::ValuesIn(kBoxes), boxName);

// A number no object of the kind can hold, or a fraction where the record
// keeps whole numbers.
struct RangeCase {
    // The field name here is matched just as in the plain box cases; the text in typed replaces
    // the fixed "abc".
    BoxCase box;
    const char* typed;
    // A word the refusal says beside the field ("whole" for a fraction).
    const char* says;
};

// Adds the typed text in quotes, since one box can have several cases: Runway.TextLargeur "12,5".
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.box.editor->name << "." << c.box.box << " \"" << c.typed << "\"";
}

// Many rows sit right at a limit: 60 minutes, 91 degrees of latitude, 181 of longitude, cell 768,
// area 32. Rows with "whole" also show that the comma is read as a decimal separator, as "1500,5"
// has to be refused as a fraction. Whether degrees may have a fraction depends on the editor: the
// coastliner refuses "47,5" as not whole, while "180,5" in the positioner is listed as a number
// beyond the limit. Add a row for each limit that changes.
const RangeCase kOutOfRange[] = {
    {{&kAirport, "TxtSceneAltitude", "Altitude"}, "1e30", nullptr},
    {{&kAirport, "TextSceneCormag", "Mag Var"}, "400", nullptr},
    {{&kRunway, "TextLongueur", "Length"}, "99999999999999999999", nullptr},
    {{&kRunway, "TextLongueur", "Length"}, "1500,5", "whole"},
    {{&kRunway, "TextLargeur", "Width"}, "12,5", "whole"},
    {{&kRunway, "textorientation", "Heading"}, "99999", nullptr},
    {{&kRunway, "textStrobes(0)", "Strobes"}, "2,5", "whole"},
    {{&kRunway, "TextAltitude", "Altitude"}, "1e30", nullptr},
    {{&kRunway, "textfreq(0)", "ILS Frequency"}, "1e30", nullptr},
    {{&kRunway, "txtVASISpace(0)", "VASI Spacing"}, "0", nullptr},
    {{&kILS, "TextOrientation", "Heading"}, "99999", nullptr},
    {{&kILS, "textrange", "Range"}, "25,5", "whole"},
    {{&kILS, "TextLatDeg(0)", "Localizer Latitude degrees"}, "91", nullptr},
    {{&kILS, "TextLonMin(1)", "Glide Slope Longitude minutes"}, "60", nullptr},
    {{&kVOR, "TextRange", "Range"}, "40,5", "whole"},
    {{&kVOR, "TextAltitude", "Altitude"}, "1e30", nullptr},
    {{&kNDB, "TextRange", "Range"}, "25.5", "whole"},
    {{&kNDB, "txtMagVar", "Mag Var"}, "-361", nullptr},
    {{&kATIS, "TextRange", "Range"}, "30,5", "whole"},
    {{&kFrequency, "txtCommFreq", "Frequency"}, "1e20", nullptr},
    {{&kTaxiPoint, "txtXCoord", "Airport Coordinate X"}, "1e30", nullptr},
    {{&kParking, "txtRadius", "Radius"}, "0", nullptr},
    {{&kParking, "TextOrientation", "Orientation"}, "99999", nullptr},
    {{&kParking, "txtNumber", "Number"}, "4,5", "whole"},
    {{&kSegment, "TextLargeur", "Width"}, "0", nullptr},
    {{&kSegment, "txtWeightLimit", "Weight Limit"}, "5000.5", "whole"},
    {{&kSign, "TextOrientation", "Orientation"}, "99999", nullptr},
    {{&kBackgroundMap, "txtXOffset", "Offset X"}, "1e30", nullptr},
    {{&kHelipad, "TextLongueur", "Length"}, "0", nullptr},
    {{&kHelipad, "TextOrientation", "Heading"}, "-400", nullptr},
    {{&kStart, "TextAltitude", "Altitude"}, "1e30", nullptr},
    {{&kApron, "txtSpacing", "Edge Light Spacing"}, "12,5", "whole"},
    {{&kLine, "txtSpacing", "Object Spacing"}, "0", nullptr},
    {{&kFlatten, "TextAlt", "Altitude"}, "1e30", nullptr},
    {{&kCoastliner, "txtlatdeg", "Latitude degrees"}, "-91", nullptr},
    {{&kCoastliner, "txtlatdeg", "Latitude degrees"}, "47,5", "whole"},
    {{&kCoastliner, "txtlatmin", "Latitude minutes"}, "60", nullptr},
    {{&kCoastliner, "txtlongdeg", "Longitude degrees"}, "181", nullptr},
    {{&kCoastliner, "txtcellx", "Cell X"}, "768", nullptr},
    {{&kCoastliner, "txtcelly", "Cell Y"}, "12,5", "whole"},
    {{&kCoastliner, "txtareax", "Area X"}, "32", nullptr},
    {{&kCoastliner, "txtareay", "Area Y"}, "1e30", nullptr},
    {{&kCoastliner, "txtvtplinewidth", "Line Width"}, "0", nullptr},
    {{&kCoastliner, "txtvtplinewidth", "Line Width"}, "99999", nullptr},
    {{&kCoastliner, "txtvtplinewidth", "Line Width"}, "2.5", "whole"},
    {{&kPositioner, "txtXCoord", "Coordinate X"}, "1e30", nullptr},
    {{&kPositioner, "txtYCoord", "Coordinate Y"}, "-5e7", nullptr},
    {{&kPositioner, "TextLatDeg", "Latitude degrees"}, "91", nullptr},
    {{&kPositioner, "TextLatMin", "Latitude minutes"}, "60", nullptr},
    {{&kPositioner, "TextLonDeg", "Longitude degrees"}, "180,5", nullptr},
    {{&kPositioner, "TextLonMin", "Longitude minutes"}, "-1", nullptr},
    {{&kPointEditor, "txtNewX", "X Coordinate"}, "1e30", nullptr},
    {{&kPointEditor, "txtNewY2", "Second Y Coordinate"}, "-4,5e7", nullptr},
};

class NumberRangeTest : public EditorBoxTest, public ::testing::WithParamInterface<RangeCase> {};

// Goes through the same check as a text that is no number, so a value out of range must also leave
// the record alone, rather than be clipped to the nearest limit and stored.
TEST_P(NumberRangeTest, OKRefusesANumberTheObjectCannotHold) {
    const RangeCase& c = GetParam();
    expectRefused(c.box, QLatin1String(c.typed), c.says);
}

std::string rangeName(const ::testing::TestParamInfo<RangeCase>& info) {
    QString name = QLatin1String(info.param.box.editor->name) + QLatin1String(info.param.box.box) +
                   QLatin1String(info.param.typed);
    // Replaces the characters a test name cannot have instead of removing them, so a sign or
    // separator still leaves a mark.
    for (QChar& ch : name)
        if (!ch.isLetterOrNumber())
            ch = QLatin1Char('_');
    // Once replaced, "2.5" and "2,5" read the same, so the index of the case is added to keep
    // names unique. The row with "1500,5" has index 3 and becomes "RunwayTextLongueur1500_53".
    return (name + QString::number(info.index)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, NumberRangeTest, ::testing::ValuesIn(kOutOfRange), rangeName);

// Boxes of fractional values: "12,5" and "12.5" store the same number.
const BoxCase kDecimalBoxes[] = {
    {&kAirport, "TxtSceneAltitude", "Altitude"},
    {&kRunway, "TextAltitude", "Altitude"},
    {&kRunway, "txtPatternAlt", "Pattern Altitude"},
    {&kRunway, "txtVasiAngle(1)", "VASI Angle"},
    {&kILS, "TxtWidth", "Glide Slope Width"},
    {&kTaxiPoint, "txtXCoord", "Airport Coordinate X"},
    {&kParking, "txtRadius", "Radius"},
    {&kSign, "TextOrientation", "Orientation"},
    {&kHelipad, "TextLargeur", "Width"},
    {&kStart, "TextOrientation", "Heading"},
    {&kLine, "txtSpacing", "Object Spacing"},
    {&kFlatten, "TextAlt", "Altitude"},
    {&kCoastliner, "txtAltitude", "Altitude Adjustment"},
    {&kPositioner, "txtXCoord", "Coordinate X"},
    {&kPositioner, "txtYCoord", "Coordinate Y"},
    {&kPointEditor, "txtNewX", "X Coordinate"},
    {&kPointEditor, "txtNewY2", "Second Y Coordinate"},
};

// The counterpart of expectRefused: here OK must accept the text, close the editor and raise no
// box. The record it leaves is returned for comparison.
class DecimalBoxTest : public EditorBoxTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    // The record after typing the text into the box and OK.
    QString storedAfter(const BoxCase& c, const QString& typed) {
        // The opener resets the record, so the second of two calls starts from the same values as
        // the first and not from what the first one stored.
        std::unique_ptr<QDialog> dialog = c.editor->open(*model, window);
        ShowDialog(*dialog);
        QLineEdit* box = Child<QLineEdit>(*dialog, QString::fromLatin1(c.box));
        // An ASSERT can only be used in a function that returns void, so the missing box is
        // reported with EXPECT and left by hand before the pointer is used.
        EXPECT_TRUE(box);
        if (!box)
            return {};
        showTabsOf(box);
        TypeInto(box, typed);
        Click(Child<QPushButton>(*dialog, QString::fromLatin1(c.editor->okButton)));
        // A closed dialog is the sign that OK took the value; the message prints the text typed,
        // which tells whether the comma or the point was at fault.
        EXPECT_FALSE(dialog->isVisible()) << typed.toStdString();
        EXPECT_EQ(testPrompts().boxCount(), 0)
            << (testPrompts().boxCount() ? testPrompts().lastBox().text.toStdString() : "");
        // Read only after OK, when the editor has written its boxes to the record. An empty text
        // is returned only when the box was not found.
        return c.editor->record();
    }
};

TEST_P(DecimalBoxTest, EitherSeparatorStoresTheSameFraction) {
    const BoxCase& c = GetParam();
    const QString comma = storedAfter(c, QStringLiteral("12,5"));
    const QString point = storedAfter(c, QStringLiteral("12.5"));
    EXPECT_EQ(comma, point);
    // Equal records alone could also come from an OK that dropped the typed value both times, so
    // the fraction itself is looked for too. For the taxi sign, whose heading starts at 45, both
    // calls have to give "12.5".
    EXPECT_TRUE(comma.contains(QLatin1String("12.5"))) << comma.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, DecimalBoxTest, ::testing::ValuesIn(kDecimalBoxes), boxName);

// The editors whose labels are checked below. An editor defined above takes part in that check
// only once it is listed here.
const Editor* const kEditors[] = {
    &kAirport,          &kRunway,    &kILS,     &kVOR,     &kNDB,  &kATIS,
    &kFrequency,        &kTaxiPoint, &kParking, &kSegment, &kSign, &kBackgroundMap,
    &kSceneryReference, &kHelipad,   &kStart,   &kApron,   &kLine, &kFlatten,
    &kCoastliner};

// A caption with a lone "&" (a doubled one is the character itself).
bool hasMnemonic(const QString& caption) {
    // Works on a copy, since remove() changes the string it is called on. Doubled markers go
    // first: "&Width" keeps its marker and counts, "Lights && Signs" has none left and does not,
    // and "&&&Width" still has the third one.
    return QString(caption).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

// Used with TEST_F for the saving and restoring of the globals only. These tests run once and have
// no case attached, so they must not call GetParam().
class CaptionTest : public NumericBoxTest {};

TEST_F(CaptionTest, NoLabelShowsItsMnemonicMarker) {
    // One test goes through all editors, so the trace is what names the editor in a failure. Each
    // dialog is destroyed at the end of its turn, before the next opener runs.
    for (const Editor* editor : kEditors) {
        SCOPED_TRACE(editor->name);
        std::unique_ptr<QDialog> dialog = editor->open(*model, window);
        ShowDialog(*dialog);
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // In rich text an "&" starts an entity such as "&nbsp;" and is no mnemonic, so labels
            // set to that format are left out.
            if (label->textFormat() == Qt::RichText || !hasMnemonic(label->text()))
                continue;
            // QLabel treats "&" as a mnemonic only when it has a buddy; without one it paints the
            // character as it stands. A marked label with no buddy is therefore just the case
            // where a user would see the "&".
            EXPECT_NE(label->buddy(), nullptr) << label->objectName().toStdString() << " \""
                                               << label->text().toStdString() << "\"";
        }
    }
}

TEST_F(CaptionTest, AltAndTheMarkedLetterFocusTheCaptionedControl) {
    // The expected letter is written out rather than taken from the caption, so moving the marker
    // to another letter makes the test fail until the table is changed as well.
    const struct {
        const Editor* editor;
        const char* label;
        Qt::Key key;
        const char* control;
    } cases[] = {
        {&kRunway, "LabelLargeur", Qt::Key_W, "TextLargeur"},
        {&kRunway, "LabelType2", Qt::Key_G, "cmbCenter"},
        {&kVOR, "LabelMagVar", Qt::Key_M, "TextSceneCormag"},
        {&kSegment, "LabelLargeur", Qt::Key_W, "TextLargeur"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<QDialog> dialog = c.editor->open(*model, window);
        // No tab is switched here. Qt ignores the shortcut of a hidden label, so a caption added
        // to the table has to be on the page the editor opens with.
        ShowDialog(*dialog);
        auto* label = Child<QLabel>(*dialog, QString::fromLatin1(c.label));
        auto* control = Child<QWidget>(*dialog, QString::fromLatin1(c.control));
        // Both pointers are used below, so a missing one ends the whole test and the remaining
        // cases do not run.
        ASSERT_TRUE(label && control);
        EXPECT_EQ(label->buddy(), control);
        EXPECT_TRUE(hasMnemonic(label->text())) << label->text().toStdString();
        // The key goes to the dialog and not to the label or the control, so it is Qt's shortcut
        // handling that has to find the caption by its letter and move the focus to the buddy.
        QTest::keyClick(dialog.get(), c.key, Qt::AltModifier);
        EXPECT_EQ(dialog->focusWidget(), control);
    }
}

} // namespace

} // namespace vmk::test
