// The start position, fuel area and helipad editors, driven headless through
// EditObject and their named controls.
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/xml_test_support.h"
#include "core/lat_lon.h"
#include "taxiways/fuel_area_dialog.h"
#include "taxiways/ground_test_support.h"
#include "taxiways/helipad_dialog.h"
#include "taxiways/start_position_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vmk::test {

namespace {

// Opens each editor on an object placed in the model, works its controls inside a callback while
// the dialog is alive, then checks the object's record or its written lines. Refused input is seen
// through the captured message boxes, and the way an editor was left through the global OK, Cancel
// and redraw flags. Boxes, hooks and flags live outside the fixture, so the boxes are cleared
// before and after a test and the hooks taken out after it. Comparing the written lines before and
// after is the main proof that an object was left alone.
class GroundDialogs : public GroundObjectTest {
protected:
    void SetUp() override {
        GroundObjectTest::SetUp();
        // Tests count the boxes, so one left over from earlier would spoil a boxCount() check.
        testPrompts().clear();
    }
    void TearDown() override {
        // An empty function takes the hook out again. Doing this here rather than in the tests
        // means it also happens when an ASSERT ends a test early; otherwise the next test would
        // get this one's answers.
        setPositionerHook({});
        setColorChooser({});
        testPrompts().clear();
        GroundObjectTest::TearDown();
    }

    // A number typed that is no number is refused with a box; the focus goes
    // to its box, the editor stays open, and the object keeps its record.
    template <class Dialog>
    void expectRefused(SceneryObject& object, const QString& name, QLineEdit* Dialog::*box,
                       const QString& typed, QPushButton* Dialog::*ok, const QString& message) {
        // The written lines serve as the snapshot, so a change to any field that is written shows
        // up without naming the fields here.
        const QStringList before = written(object);
        // Callers run this in a loop on one object, and the count below must be that of this call
        // alone.
        testPrompts().clear();
        edit<Dialog>(object, name, [&](Dialog& d) {
            // The box and the OK button come as member pointers, since the dialog exists only
            // inside the callback and each caller names different controls.
            TypeText(d.*box, typed);
            ClickOn(d.*ok);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), d.*box);
        });
        // With no box there is no text to compare, so this stops here. ASSERT returns from this
        // helper only: a loop in the calling test goes on to its next entry.
        ASSERT_EQ(testPrompts().boxCount(), 1) << typed.toStdString();
        EXPECT_EQ(testPrompts().lastBox().text, message);
        EXPECT_EQ(written(object), before);
    }

    // Adds a start and fills its record in place. The heading and altitude have fractions, so
    // rounding on the way through the editor would show. Type is not set, so the tests see the one
    // a new start has.
    PositionClass& start() {
        PositionClass& s = addAt<PositionClass>(12.5, -3.25);
        s.record().Heading = 271.25;
        s.record().Number = QStringLiteral("27");
        s.record().Designator = QStringLiteral("LEFT");
        s.record().Altitude = {1000.5, QStringLiteral("FT"), QStringLiteral("MSL")};
        s.record().Comment = QStringLiteral("west");
        return s;
    }
    // Adds a pad whose length is in metres and width in feet, so a mix-up of the two unit boxes
    // shows.
    HelipadClass& pad() {
        HelipadClass& p = addAt<HelipadClass>(30.125, -40);
        HelipadStruct& s = p.record();
        s.Length = {30.7, QStringLiteral("M")};
        s.Width = {60, QStringLiteral("FT")};
        s.Heading = 12.345;
        s.Altitude = {12.5, QStringLiteral("FT"), QStringLiteral("MSL")};
        s.PadColor = {255, 0, 0};
        s.Surface = QStringLiteral("GRASS");
        s.Type = QStringLiteral("SQUARE");
        // The flags use two conventions: Closed is -1 when set, StartPosition is 1.
        s.Closed = -1;
        s.StartPosition = 1;
        return p;
    }
};

// ---- start position

TEST_F(GroundDialogs, StartEditorShowsTheStart) {
    PositionClass& s = start();
    edit<dlgStartPoint>(s, "dlgStartPoint", [&](dlgStartPoint& d) {
        EXPECT_EQ(d.windowTitle(), "Airport Start Point 1");
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        // Coordinates are shown with three decimals, so 12.5 reads 12.500, while the altitude and
        // heading below appear without padding.
        EXPECT_EQ(d.txtXCoord->text(), "12.500");
        EXPECT_EQ(d.txtYCoord->text(), "-3.250");
        // The expected text is made from the record by the shared formatter, so the test does not
        // depend on where the model lies on the globe.
        EXPECT_EQ(d.lblCoord[0]->text(), latLonDMText(s.record().latitude));
        EXPECT_EQ(d.TextAltitude->text(), "1000.5");
        EXPECT_EQ(d.ComboAltitude->currentText(), "Feet");
        EXPECT_EQ(d.TextOrientation->text(), "271.25");
        EXPECT_EQ(d.cboType->currentText(), "RUNWAY");
        EXPECT_EQ(d.cboRunway->currentText(), "27");
        // The list mixes numbers such as 27 with words such as NORTHWEST; the count catches an
        // entry added or lost.
        EXPECT_EQ(d.cboRunway->count(), 44);
        EXPECT_EQ(d.cboDesignator->currentText(), "LEFT");
        EXPECT_EQ(d.display.TextComment->text(), "west");
    });
    // An altitude of zero is shown as no altitude: the box is blank and no unit is selected,
    // although the record still says FT.
    s.record().Altitude.Number = 0;
    edit<dlgStartPoint>(s, "dlgStartPoint", [](dlgStartPoint& d) {
        EXPECT_EQ(d.TextAltitude->text(), "");
        EXPECT_EQ(d.ComboAltitude->currentIndex(), -1);
    });
}

TEST_F(GroundDialogs, StartEditorOkWithoutEditsChangesNothing) {
    PositionClass& s = start();
    const QStringList before = written(s);
    // OK sends the shown texts back into the record, so this is a round trip: "Feet" must become
    // FT again and 271.25 must keep its decimals.
    edit<dlgStartPoint>(s, "dlgStartPoint", [](dlgStartPoint& d) { ClickOn(d.Command3); });
    EXPECT_EQ(written(s), before);
    // The flags hold -1 for set and 0 for clear.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
}

TEST_F(GroundDialogs, StartEditorStoresTheEdits) {
    PositionClass& s = start();
    edit<dlgStartPoint>(s, "dlgStartPoint", [](dlgStartPoint& d) {
        // A decimal comma is accepted: -7,5 is stored as -7.5.
        TypeText(d.txtXCoord, "-7,5");
        TypeText(d.TextAltitude, "250");
        Choose(d.ComboAltitude, "Meters");
        // A negative heading is kept as typed and not turned into 10.
        TypeText(d.TextOrientation, "-350");
        Choose(d.cboType, "HELIPAD");
        Choose(d.cboRunway, "NORTHWEST");
        Choose(d.cboDesignator, "NONE");
        ClickOn(d.Command3);
    });
    const PositionStruct& r = s.record();
    EXPECT_EQ(r.posX, -7.5);
    // Y was not typed into, so it must survive the OK that stores the new X.
    EXPECT_EQ(r.posY, -3.25);
    EXPECT_EQ(r.Altitude.Number, 250);
    EXPECT_EQ(r.Altitude.unit, "M");
    EXPECT_EQ(r.Heading, -350);
    EXPECT_EQ(r.Type, "HELIPAD");
    EXPECT_EQ(r.Number, "NORTHWEST");
    EXPECT_EQ(r.Designator, "NONE");
    // The altitude was entered in metres, so 250 reaches the XML unconverted, with one decimal.
    EXPECT_EQ(XMLAttribute(s.CreateXML(*model, 3), "Start", "alt"), "250.0");
}

TEST_F(GroundDialogs, StartEditorRefusesATextThatIsNoNumber) {
    PositionClass& s = start();
    // "12x" begins with a valid number, so a reader that stops at the first bad character would
    // take it as 12; the whole text has to be numeric. One start serves all four boxes, because a
    // refusal must leave it unchanged.
    for (auto box : {&dlgStartPoint::txtXCoord, &dlgStartPoint::txtYCoord,
                     &dlgStartPoint::TextAltitude, &dlgStartPoint::TextOrientation})
        expectRefused<dlgStartPoint>(s, "dlgStartPoint", box, "12x", &dlgStartPoint::Command3,
                                     (box == &dlgStartPoint::txtXCoord      ? "Airport Coordinate X"
                                      : box == &dlgStartPoint::txtYCoord    ? "Airport Coordinate Y"
                                      : box == &dlgStartPoint::TextAltitude ? "Altitude"
                                                                            : "Heading") +
                                         QStringLiteral(" must be numeric."));
}

// ---- fuel area

TEST_F(GroundDialogs, FuelEditorChecksTheWidthItStores) {
    // The box text is compared exactly, including the two blanks after "numeric,".
    const QString refusal =
        "Width value must be numeric,  greater or equal than 10 m and less than 10 km.";
    // The limits apply to the width in metres, whatever the unit: 10 m and 10 km pass, 9,99 m and
    // 10.1 km do not. 33 feet pass because they are about 10.06 m, and 0,5 km because it is 500 m.
    const struct {
        const char* typed;
        const char* unit;
        bool passes;
        // The number in the unit chosen, not in metres; it is read for passing rows only.
        double stored;
    } cases[] = {
        {"10", "Meters", true, 10},       {"10", "Kilometers", true, 10},
        {"9,99", "Meters", false, 0},     {"10.1", "Kilometers", false, 0},
        {"0,5", "Kilometers", true, 0.5}, {"", "Meters", false, 0},
        {"x", "Meters", false, 0},        {"33", "Feet", true, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        testPrompts().clear();
        // A new area for each row, so a width stored by an earlier row cannot pass for this row's
        // result.
        FuelAreaClass& fuel = addAt<FuelAreaClass>(0, 0);
        const QStringList before = written(fuel);
        edit<frmFuel>(fuel, "frmFuel", [&](frmFuel& d) {
            TypeText(d.TextLargeur, QLatin1String(c.typed));
            Choose(d.ComboLargeur, QLatin1String(c.unit));
            ClickOn(d.Command3);
            // OK closes the editor only if the width passes, which has to be checked here while
            // the dialog still exists.
            EXPECT_EQ(d.isVisible(), !c.passes);
            if (!c.passes) {
                EXPECT_EQ(d.focusWidget(), d.TextLargeur);
            }
        });
        if (c.passes) {
            EXPECT_EQ(testPrompts().boxCount(), 0);
            EXPECT_EQ(fuel.record().Width.Number, c.stored);
        } else {
            // In the test body itself ASSERT ends the whole test, so the remaining rows are not
            // run after a failure here.
            ASSERT_EQ(testPrompts().boxCount(), 1);
            EXPECT_EQ(testPrompts().lastBox().text, refusal);
            EXPECT_EQ(written(fuel), before);
        }
    }
}

TEST_F(GroundDialogs, FuelEditorShowsAndKeepsTheArea) {
    FuelAreaClass& fuel = addAt<FuelAreaClass>(5, 5);
    // A unit in small letters must still select "Feet", and OK must leave the written lines as
    // they were.
    fuel.record().Width = {150.25, QStringLiteral("ft")};
    fuel.record().Comment = QStringLiteral("pumps");
    const QStringList before = written(fuel);
    edit<frmFuel>(fuel, "frmFuel", [](frmFuel& d) {
        EXPECT_EQ(d.windowTitle(), "Fuel Area in ");
        EXPECT_EQ(d.TextLargeur->text(), "150.25");
        EXPECT_EQ(d.ComboLargeur->currentText(), "Feet");
        EXPECT_EQ(d.TextComment->text(), "pumps");
        EXPECT_EQ(d.LabelLargeur->text(), "Width :");
        ClickOn(d.Command3);
    });
    EXPECT_EQ(written(fuel), before);
    EXPECT_EQ(gCancelFlag, 0);
    // OK asks for a redraw even when nothing was edited.
    EXPECT_EQ(gRedrawFlag, -1);
}

// ---- helipad

TEST_F(GroundDialogs, HelipadEditorShowsThePad) {
    HelipadClass& p = pad();
    edit<frmHelipad>(p, "frmHelipad", [&](frmHelipad& d) {
        // Only the end of the title is fixed here; what comes before it is left open.
        EXPECT_TRUE(d.windowTitle().endsWith(" Helipad 1 in "));
        EXPECT_EQ(d.TextLongueur->text(), "30.7");
        EXPECT_EQ(d.ComboLongueur->currentText(), "Meters");
        EXPECT_EQ(d.TextLargeur->text(), "60");
        EXPECT_EQ(d.ComboLargeur->currentText(), "Feet");
        EXPECT_EQ(d.ComboAltitude->currentText(), "Feet");
        EXPECT_EQ(d.TextOrientation->text(), "12.345");
        EXPECT_TRUE(d.optMSL->isChecked());
        EXPECT_EQ(d.lblSceneAltitude->text(), "Scenery Altitude = 100 meters");
        // currentItem() is null when no row is selected, so this relies on the editor having found
        // the record's surface in the list.
        EXPECT_EQ(d.lstSurface->currentItem()->text(), "GRASS");
        EXPECT_EQ(d.lstType->currentItem()->text(), "SQUARE");
        // Both conventions must tick a box: Closed is -1 and StartPosition is 1. The two flags
        // that pad() leaves alone stay unticked.
        EXPECT_TRUE(d.chkClosed->isChecked());
        EXPECT_FALSE(d.chkTransparent->isChecked());
        EXPECT_TRUE(d.chkCreateStart->isChecked());
        EXPECT_FALSE(d.chkInvisibleRunway->isChecked());
        EXPECT_EQ(d.txtLatitude->text(), latLonDMText(p.record().latitude));
        // isVisibleTo() tells whether the button itself is hidden, whether or not the dialog is on
        // the screen.
        EXPECT_FALSE(d.Command2->isVisibleTo(&d));
    });
    // An altitude with no reference word counts as AGL.
    p.record().Altitude.ref = QString();
    edit<frmHelipad>(p, "frmHelipad", [](frmHelipad& d) { EXPECT_TRUE(d.optAGL->isChecked()); });
}

TEST_F(GroundDialogs, HelipadEditorOkWithoutEditsChangesNothing) {
    HelipadClass& p = pad();
    const QStringList before = written(p);
    edit<frmHelipad>(p, "frmHelipad", [](frmHelipad& d) { ClickOn(d.Command3); });
    EXPECT_EQ(written(p), before);
    // Red and blue differ in this colour, so swapping them on the way through the editor would
    // show.
    EXPECT_EQ(p.record().PadColor, (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(gOKFlag, -1);
}

TEST_F(GroundDialogs, HelipadEditorStoresTheEdits) {
    HelipadClass& p = pad();
    // Answers in place of a colour dialog. The low byte is red, so 0x123456 ends up in PadColor as
    // 0x56, 0x34, 0x12.
    setColorChooser([](int32_t) { return std::optional<int32_t>(0x123456); });
    edit<frmHelipad>(p, "frmHelipad", [](frmHelipad& d) {
        TypeText(d.TextLongueur, "12,5");
        TypeText(d.TextOrientation, "-350");
        TypeText(d.TextAltitude, "3");
        ClickOn(d.optAGL);
        Choose(d.lstSurface, "WATER");
        Choose(d.lstType, "CIRCLE");
        // Clicks toggle: Closed starts ticked and is cleared, while the next two start clear and
        // become set.
        ClickOn(d.chkClosed);
        ClickOn(d.chkTransparent);
        ClickOn(d.chkInvisibleRunway);
        ClickOn(d.cmdColor);
        // Resets the layer along with the display colours; the layer box shows 4 before OK. The
        // pad's own colour, chosen just before, is not touched.
        ClickOn(d.display.cmdDefaultColor);
        EXPECT_EQ(d.display.lstDisplayLayer->currentText(), "4");
        ClickOn(d.Command3);
    });
    const HelipadStruct& r = p.record();
    EXPECT_EQ(r.Length.Number, 12.5);
    EXPECT_EQ(r.Heading, -350);
    EXPECT_EQ(r.Altitude.Number, 3);
    EXPECT_EQ(r.Altitude.ref, "AGL");
    EXPECT_EQ(r.Surface, "WATER");
    EXPECT_EQ(r.Type, "CIRCLE");
    EXPECT_EQ(r.Closed, 0);
    // The two boxes store different values when ticked: -1 for Transparent, 1 for InvisibleRunway.
    // Keep the 1, since the pad's XML gets its runway for that value and not for -1.
    EXPECT_EQ(r.Transparent, -1);
    EXPECT_EQ(r.InvisibleRunway, 1);
    EXPECT_EQ(r.PadColor, (std::array<uint8_t, 3>{0x56, 0x34, 0x12}));
    EXPECT_EQ(r.displaylayer, 4);
    EXPECT_EQ(r.DisplayColor, window.Colors.clrRunwayOutline);
    EXPECT_EQ(r.FillColor, window.Colors.clrBackground);
}

TEST_F(GroundDialogs, HelipadPositionButtonMovesThePadAtOnce) {
    HelipadClass& p = pad();
    // Stands in for picking a point on the map: the new position goes back through coordinate. It
    // runs once in each of the two openings below.
    setPositionerHook([](SceneryModelClass&, WindowClass&, const UTMCoordClass&, int16_t mode,
                         CoordinateClass& coordinate) {
        EXPECT_EQ(mode, 1);
        // This must also hold on the second call, which shows that Cancel undid the first move.
        EXPECT_EQ(coordinate.CoordX, 30.125);
        coordinate.CoordX = 500;
        coordinate.CoordY = 600;
        return true;
    });
    // Declared outside the callback because it is compared after the dialogs are gone.
    QString latitudeShown;
    edit<frmHelipad>(p, "frmHelipad", [&](frmHelipad& d) {
        const QString before = d.txtLatitude->text();
        // The move shows in the dialog before OK is pressed.
        ClickOn(d.cmdPosition);
        latitudeShown = d.txtLatitude->text();
        EXPECT_NE(latitudeShown, before);
        ClickOn(d.Command1);
    });
    // Cancel leaves the pad where it was.
    EXPECT_EQ(p.record().posX, 30.125);
    edit<frmHelipad>(p, "frmHelipad", [](frmHelipad& d) {
        ClickOn(d.cmdPosition);
        ClickOn(d.Command3);
    });
    EXPECT_EQ(p.record().posX, 500);
    EXPECT_EQ(p.record().posY, 600);
    // OK must bring the latitude in line with the new X and Y, giving the text the first dialog
    // showed for the same point.
    EXPECT_EQ(latLonDMText(p.record().latitude), latitudeShown);
}

TEST_F(GroundDialogs, HelipadEditorRefusesATextThatIsNoNumber) {
    HelipadClass& p = pad();
    // "3O" is a digit followed by the letter O. An empty length is refused like any other text
    // that is no number.
    const struct {
        QLineEdit* frmHelipad::*box;
        const char* typed;
        const char* field;
    } cases[] = {
        {&frmHelipad::TextLongueur, "3O", "Length"},
        {&frmHelipad::TextLongueur, "", "Length"},
        {&frmHelipad::TextLargeur, "wide", "Width"},
        {&frmHelipad::TextOrientation, "east", "Heading"},
        {&frmHelipad::TextAltitude, "1x", "Altitude"},
    };
    // The same pad is used throughout, since each refusal must leave it as it was.
    for (const auto& c : cases)
        expectRefused<frmHelipad>(p, "frmHelipad", c.box, QLatin1String(c.typed),
                                  &frmHelipad::Command3,
                                  QLatin1String(c.field) + QStringLiteral(" must be numeric."));
}

} // namespace

} // namespace vmk::test
