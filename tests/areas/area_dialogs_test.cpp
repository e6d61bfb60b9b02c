// The exclusion, flatten and surface editors driven headless through their
// named controls, each reached through its area's EditObject.
#include "airport/editor_hooks.h"
#include "areas/area_test_support.h"
#include "areas/exclude_dialog.h"
#include "areas/flatten_dialog.h"
#include "areas/surface_type_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace vmk::test {

namespace {

// Opens the exclusion, flatten and surface editors on prepared areas, works their controls and
// compares the stored record or the written file text with what is expected. A test builds an area
// with one of the fixture's makers, queues any point answers, and passes edit() a lambda that acts
// on the open dialog and ends with OK or Cancel. Two hooks stand in for the windows an editor
// would open: one collects generated code in codeTexts, the other hands out pointAnswers in order.
// The parameterised tests at the end run the surface editor through a table of edits.
class AreaDialogTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        setCodeWindowHook([this](const QString& text) { codeTexts << text; });
        // The coordinates come in by reference and are overwritten with the next queued answer.
        // With the queue empty the hook returns false and leaves them alone.
        setPointEditorHook([this](double& x, double& y) {
            if (pointAnswers.isEmpty())
                return false;
            const QPointF answer = pointAnswers.takeFirst();
            x = answer.x();
            y = answer.y();
            return true;
        });
    }
    void TearDown() override {
        // Both hooks hold this, so they must be removed before the fixture is destroyed.
        setCodeWindowHook({});
        setPointEditorHook({});
        AreaTest::TearDown();
    }

    // Emits the list's signal directly instead of sending mouse events, so the row needs no
    // position on the screen.
    static void doubleClickRow(QTreeWidget* list, int row) {
        emit list->itemDoubleClicked(list->topLevelItem(row), 1);
    }

    // Inexact corners, so that a silent rounding would show.
    ExcludeClass& exclusion() {
        // Neighbouring corners share a coordinate: 0 and 1 have the same y, 1 and 2 the same x,
        // and so on round. The corner test relies on this order.
        auto area =
            areaThrough<ExcludeClass>({{0.4, 100.6}, {200.25, 100.6}, {200.25, -0.3}, {0.4, -0.3}});
        area->record().ExclTrigger = -1; // as an XML import sets it
        area->record().comment = QStringLiteral("old hangars");
        // Ownership passes to file(), so the record has to be filled in before this line;
        // afterwards the local pointer is empty.
        return file(std::move(area));
    }
    FlattenClass& flatten() {
        auto area = areaThrough<FlattenClass>({{0.125, 3.5}, {120.5, -7.25}, {60.5, 80.75}});
        area->record().altitude = {1.25f, QStringLiteral("km"), QStringLiteral("AGL")};
        return file(std::move(area));
    }
    // The record is deliberately at odds with its type: a hard surface is stored as active with
    // orientation 0, but this one is hidden and turned by 15. That makes visible what the editor
    // decides by itself.
    SurfaceTypeClass& surface() {
        auto area = std::make_unique<SurfaceTypeClass>();
        area->ConstructObject(*model, window, QString());
        SurfaceTypeStruct& s = area->record();
        s.surfaceType = kSurfaceHard;
        s.active = 0;
        s.length = 120;
        s.width = 30;
        s.orientation = 15; // from a file: the editor stores 0 for this type
        s.altitude = {12.75f, QStringLiteral("ft"), QString()};
        s.range = {3.25, QStringLiteral("ft")};
        s.comment = QStringLiteral("apron");
        return file(std::move(area));
    }

    QStringList codeTexts;
    QList<QPointF> pointAnswers;
};

} // namespace

TEST_F(AreaDialogTest, EditorsOkWithoutEditsChangeNothing) {
    // A surface area as its editor stores it: its type decides active and
    // orientation at every store (the table below covers the other records).
    SurfaceTypeClass& stored = surface();
    stored.record().active = -1;
    stored.record().orientation = 0;
    // The order must match the names below, and the first entry must stay the exclusion because it
    // is cast back at the end.
    SceneryObject* areas[] = {&exclusion(), &flatten(), &stored};
    const char* names[] = {"frmExclude", "frmFlatten", "frmSurface"};
    for (size_t i = 0; i < 3; ++i) {
        SceneryObject& area = *areas[i];
        // The snapshot is the text the area writes to a file, so it covers whatever is saved and
        // not just the fields a test thinks of.
        const QStringList before = written(area);
        edit<QDialog>(area, QLatin1String(names[i]), [](QDialog& d) {
            ClickOn(d.findChild<QPushButton*>(QStringLiteral("Command3")));
        });
        EXPECT_EQ(gCancelFlag, 0) << names[i];
        EXPECT_EQ(written(area), before) << names[i];
    }
    // The exact corners too, not only what the file keeps.
    EXPECT_EQ(placesOf(static_cast<ExcludeClass&>(*areas[0])),
              (QList<QPointF>{{0.4, 100.6}, {200.25, 100.6}, {200.25, -0.3}, {0.4, -0.3}}));
}

TEST_F(AreaDialogTest, CancelAfterEditsLeavesEachAreaAsItWas) {
    SceneryObject* areas[] = {&exclusion(), &flatten(), &surface()};
    const char* names[] = {"frmExclude", "frmFlatten", "frmSurface"};
    for (size_t i = 0; i < 3; ++i) {
        SceneryObject& area = *areas[i];
        const QStringList before = written(area);
        // Assigned anew on each pass, so an answer left unused by one dialog can't reach the next.
        pointAnswers = {{5, 5}};
        edit<QDialog>(area, QLatin1String(names[i]), [](QDialog& d) {
            // The comment field is looked up inside Frame3, so a field of the same name elsewhere
            // in the dialog wouldn't be picked up.
            auto* display = d.findChild<QWidget*>(QStringLiteral("Frame3"));
            TypeText(display->findChild<QLineEdit*>(QStringLiteral("TextComment")), "changed");
            // A dialog without a vertex list skips this edit and is tested with the comment alone.
            if (auto* list = d.findChild<QTreeWidget*>(QStringLiteral("ListPoints")))
                doubleClickRow(list, 0);
            ClickOn(d.findChild<QPushButton*>(QStringLiteral("Command1")));
        });
        EXPECT_EQ(gCancelFlag, -1) << names[i];
        EXPECT_EQ(gRedrawFlag, -1) << names[i];
        EXPECT_EQ(written(area), before) << names[i];
    }
}

TEST_F(AreaDialogTest, ExclusionEditorShowsTheAreaAndKeepsTheRectangleWhenACornerIsEdited) {
    ExcludeClass& area = exclusion();
    pointAnswers = {{10, 20}};
    edit<frmExclude>(area, "frmExclude", [&](frmExclude& d) {
        EXPECT_EQ(d.windowTitle(),
                  "Exclude Area " + QString::number(area.Index()) + " in areas.vmk");
        EXPECT_EQ(d.FrameComment->title(), "Comment");
        EXPECT_TRUE(d.categories[6]->isChecked()); // the imported -1
        QTreeWidget* list = d.vertices.ListPoints;
        ASSERT_EQ(list->topLevelItemCount(), 4);
        EXPECT_EQ(list->topLevelItem(0)->text(0), " 1");
        // The list shows whole numbers: 200.25 appears as 200 and 100.6 as 101. The record must
        // keep the exact values all the same.
        EXPECT_EQ(list->topLevelItem(1)->text(1), "200");
        EXPECT_EQ(list->topLevelItem(1)->text(2), "101");
        // Corner 0 moves to (10, 20). Corner 3 takes over its x and corner 1 its y, while the
        // opposite corner 2 stays, so the shape remains a rectangle.
        doubleClickRow(list, 0);
        EXPECT_EQ(list->topLevelItem(0)->text(1), "10");
        EXPECT_EQ(list->topLevelItem(3)->text(1), "10");
        EXPECT_EQ(list->topLevelItem(1)->text(2), "20");
        EXPECT_EQ(list->topLevelItem(2)->text(1), "200");
        // The stored -0.3 rounds to zero and must be shown without a minus sign.
        EXPECT_EQ(list->topLevelItem(2)->text(2), "0");
        ClickOn(d.cmdXML);
        ClickOn(d.Command3);
    });
    // The untouched 200.25 and -0.3 keep their fractions, so the rounded list texts were not read
    // back into the record.
    EXPECT_EQ(placesOf(area), (QList<QPointF>{{10, 20}, {200.25, 20}, {200.25, -0.3}, {10, -0.3}}));
    EXPECT_EQ(area.record().ExclTrigger, -1);
    ASSERT_EQ(codeTexts.size(), 1);
    EXPECT_TRUE(codeTexts.at(0).startsWith("<ExclusionRectangle"));
    EXPECT_EQ(area.record().latitudeMaximum.DecimalDegrees,
              area.record().points[0].latitude.DecimalDegrees);
}

TEST_F(AreaDialogTest, FlattenEditorStoresATypedElevationAboveSeaLevelAndOneEditedVertex) {
    FlattenClass& area = flatten();
    pointAnswers = {{-20.5, 44}};
    edit<frmFlatten>(area, "frmFlatten", [&](frmFlatten& d) {
        EXPECT_EQ(d.TextAlt->text(), "1.25");
        EXPECT_EQ(d.ComboAlt->currentText(), "Meters");
        EXPECT_EQ(d.vertices.ListPoints->topLevelItemCount(), 3);
        // Unlike the exclusion's corners, a flatten vertex moves alone: only the second point
        // differs afterwards.
        doubleClickRow(d.vertices.ListPoints, 1);
        // A comma is accepted as the decimal separator, so this is read as 12.5.
        TypeText(d.TextAlt, "12,5");
        Choose(d.ComboAlt, "Feet");
        ClickOn(d.cmdSCASM);
        ClickOn(d.Command3);
    });
    const FlattenStruct& s = area.record();
    EXPECT_EQ(s.altitude.Number, 12.5f);
    EXPECT_EQ(s.altitude.unit, "FT");
    // The record started with AGL; storing a typed elevation changes the reference to MSL.
    EXPECT_EQ(s.altitude.ref, "MSL");
    EXPECT_EQ(placesOf(area), (QList<QPointF>{{0.125, 3.5}, {-20.5, 44}, {60.5, 80.75}}));
    ASSERT_EQ(codeTexts.size(), 1);
    // The code is produced from the values typed so far, before OK, and in metres: 12.5 ft times
    // 0.3048 is 3.81 m.
    EXPECT_TRUE(codeTexts.at(0).contains("Elevation ( 3.81\r\n"));
}

TEST_F(AreaDialogTest, FlattenEditorRefusesAnElevationThatIsNoNumber) {
    FlattenClass& area = flatten();
    const QStringList before = written(area);
    edit<frmFlatten>(area, "frmFlatten", [&](frmFlatten& d) {
        TypeText(d.TextAlt, "high");
        ClickOn(d.Command3);
        // The refused value leaves the dialog open after one message, so the user can correct it.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(testPrompts().boxCount(), 1);
    });
    EXPECT_EQ(written(area), before);
}

TEST_F(AreaDialogTest, SurfaceEditorShowsTheRecordAndItsUnits) {
    SurfaceTypeClass& area = surface();
    // Set before the dialog opens, because its label shows the airport's altitude.
    gAirportStruct.altitude = {430, QStringLiteral("FT"), QStringLiteral("MSL")};
    edit<frmSurface>(area, "frmSurface", [&](frmSurface& d) {
        EXPECT_EQ(d.windowTitle(),
                  "Surface Area:  " + QString::number(area.Index()) + " in areas.vmk");
        EXPECT_EQ(d.lblSceneAltitude->text(), "Scenery Altitude = 430 FT");
        EXPECT_TRUE(d.optSurfaceType[0]->isChecked());
        EXPECT_EQ(d.txtSurfLength->text(), "120");
        EXPECT_FALSE(d.TxtSurfOrient->isEnabled());
        // The altitude's unit is read as stored, the range's in any case.
        EXPECT_EQ(d.ComboAltitude->currentIndex(), 0);
        EXPECT_EQ(d.ComboRange->currentIndex(), 1);
        // The record's altitude has an empty reference, which the editor shows as AGL.
        EXPECT_TRUE(d.optAGL->isChecked());
        EXPECT_TRUE(d.display.optVisible[1]->isChecked());
        ClickOn(d.Command1);
    });
}

// One row of the table: start prepares the record, edit works the open dialog, and the numbers are
// what the record must hold after OK.
struct SurfaceEdit {
    const char* name;
    std::function<void(frmSurface&)> edit;
    int16_t type, active;
    int32_t length, width;
    int16_t orientation;
    // The record as it was read from a file, before the editor opens.
    std::function<void(SurfaceTypeStruct&)> start = [](SurfaceTypeStruct&) {};
};

class SurfaceEditTest : public AreaDialogTest, public ::testing::WithParamInterface<SurfaceEdit> {};

const SurfaceEdit kSurfaceEdits[] = {
    {"NoneHidesWithoutSize",
     [](frmSurface& d) {
         // Choosing this type empties and disables the size fields, and the record then gets 0 for
         // both length and width.
         ClickOn(d.optSurfaceType[4]);
         EXPECT_FALSE(d.txtSurfLength->isEnabled());
         EXPECT_EQ(d.txtSurfLength->text(), "");
     },
     kSurfaceNone, 0, 0, 0, 0},
    {"RunwayTakesItsHeading",
     [](frmSurface& d) {
         ClickOn(d.optSurfaceType[3]);
         EXPECT_EQ(d.LabelLongueur->text(), "Length:");
         TypeText(d.TxtSurfOrient, "275");
     },
     kSurfaceRunway, -1, 120, 30, 275},
    {"TypedSizesTakeEitherSeparator",
     [](frmSurface& d) {
         // Both texts end up as whole numbers, 12 and 14. The orientation of 15 from the record
         // becomes 0, as this type has none.
         ClickOn(d.optSurfaceType[2]);
         TypeText(d.txtSurfLength, "12,0");
         TypeText(d.txtSurfWidth, "14.0");
     },
     kSurfaceWater, -1, 12, 14, 0},
    // The type decides even when it was left alone: the hidden hard area is
    // stored active, the Hidden choice gives way, and orientation goes to 0.
    {"KeptTypeStillDecidesActive",
     [](frmSurface& d) { EXPECT_TRUE(d.optSurfaceType[0]->isChecked()); }, kSurfaceHard, -1, 120,
     30, 0},
    {"HiddenChoiceGivesWayToTheType", [](frmSurface& d) { ClickOn(d.display.optVisible[1]); },
     kSurfaceHard, -1, 120, 30, 0},
    {"KeptNoneIsAlwaysHidden",
     [](frmSurface& d) {
         EXPECT_TRUE(d.optSurfaceType[4]->isChecked());
         // Visible is chosen explicitly, on a record that is already active, and the stored flag
         // must still be 0.
         ClickOn(d.display.optVisible[0]);
     },
     kSurfaceNone, 0, 0, 0, 0,
     [](SurfaceTypeStruct& s) {
         // The 120 by 30 set by surface() is left in place, so the expected zeros show that the
         // type also clears the sizes.
         s.surfaceType = kSurfaceNone;
         s.active = -1;
         s.orientation = 0;
     }},
};

TEST_P(SurfaceEditTest, TypeChoiceDecidesWhatIsStored) {
    const SurfaceEdit& c = GetParam();
    SurfaceTypeClass& area = surface();
    // Must come before edit(), since the dialog fills its controls from the record when it opens.
    c.start(area.record());
    edit<frmSurface>(area, "frmSurface", [&](frmSurface& d) {
        c.edit(d);
        ClickOn(d.Command3);
    });
    const SurfaceTypeStruct& s = area.record();
    EXPECT_EQ(s.surfaceType, c.type);
    EXPECT_EQ(s.active, c.active);
    EXPECT_EQ(s.length, c.length);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.orientation, c.orientation);
    // The comment isn't touched by any row, so it must come through each type change as it was.
    EXPECT_EQ(s.comment, "apron");
}

// The row's name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Areas, SurfaceEditTest, ::testing::ValuesIn(kSurfaceEdits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace vmk::test
