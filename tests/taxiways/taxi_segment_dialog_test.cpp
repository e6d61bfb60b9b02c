/*
 * Drives the taxi segment editor through its widgets and checks what it shows, stores and refuses.
 * Each test starts from airport KSEA with three taxi points and a segment from the first to the
 * second. A test may prepare the record, then opens the dialog with an action that plays the user,
 * and afterwards looks at the record, a snapshot of the document, the global result flags and the
 * message boxes. The flags use -1 for true and 0 for false. A table of cases covers the checks on
 * the segment's ends.
 */
#include "taxiways/taxi_dialog_driver.h"
#include "taxiways/taxi_segment_dialog.h"
#include "taxiways/taxi_segment_struct.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vmk::test {

namespace {

using SegmentAction = std::function<void(dlgTaxiSegment&)>;

const QString kParkingMessage = QStringLiteral(
    "ERROR - You must define some Parking Area Points before creating a Parking Segment");
const QString kBlankEnd = QStringLiteral("Error - Ending Point Index cannot be blank");

class TaxiSegmentDialogTest : public TaxiDialogTest {
protected:
    void SetUp() override {
        // The base has to run first, because it provides the points that the next line
        // dereferences.
        TaxiDialogTest::SetUp();
        segment = &addSegment(*a, *b);
    }
    // Clearing before the dialog opens means that boxes raised during opening are counted too, and
    // none from an earlier edit. The action runs while the dialog exists, so its widgets can only
    // be checked inside the action.
    void editSegment(const SegmentAction& action) {
        testPrompts().clear();
        edit<dlgTaxiSegment>(*segment, QStringLiteral("dlgTaxiSegment"), action);
    }
    // Returns the texts of all boxes since the last clear, in order, so comparing with a list of
    // one also proves that no second box came up.
    QStringList boxTexts() const {
        QStringList texts;
        for (const auto& box : testPrompts().boxes())
            texts << box.text;
        return texts;
    }

    TaxiSegmentClass* segment = nullptr;
};

TEST_F(TaxiSegmentDialogTest, ShowsTheSegment) {
    TaxiSegmentStruct& s = segment->record();
    s.Width = 12.75;
    // The unit is matched without regard to case: "ft" selects Feet.
    s.WidthUnit = QStringLiteral("ft");
    s.Surface = QStringLiteral("STEEL_MATS");
    s.LeftEdge = QStringLiteral("DASHED");
    s.RightEdgeLighted = 0;
    s.Name = QStringLiteral("K");
    editSegment([&](dlgTaxiSegment& d) {
        EXPECT_EQ(d.windowTitle(), "Taxiway Segment ");
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        EXPECT_EQ(d.cboType->currentText(), "TAXI");
        EXPECT_EQ(ItemsOf(d.cboStartPt), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(d.cboStartPt->currentText(), "1");
        EXPECT_EQ(d.Label7->text(), "End Taxi Point:");
        EXPECT_EQ(d.cboEndPt->currentText(), "2");
        EXPECT_EQ(d.txtStartGUID->text(), a->record().GUID);
        EXPECT_EQ(d.txtEndGUID->text(), b->record().GUID);
        EXPECT_EQ(d.TextLargeur->text(), "12.75");
        EXPECT_EQ(d.ComboLargeur->currentText(), "Feet");
        EXPECT_EQ(d.txtWeightLimit->text(), "500000");
        EXPECT_EQ(d.lstSurface->currentRow(), 17);
        // In the arrays of edge widgets, 0 is the left edge and 1 the right.
        EXPECT_EQ(d.lstEdgeLine[0]->currentItem()->text(), "DASHED");
        EXPECT_FALSE(d.chkEdgeLights[1]->isChecked());
        EXPECT_TRUE(d.chkCenterLine->isChecked());
        // isHidden tells whether the widget itself was hidden, while isVisibleTo tells whether it
        // would show once the dialog does, which also takes account of the parents in between.
        EXPECT_TRUE(d.chkDrawDetail->isHidden());
        EXPECT_FALSE(d.Label5->isVisibleTo(&d));
        EXPECT_TRUE(d.txtName->isVisibleTo(&d));
        EXPECT_EQ(d.txtName->text(), "K");
        EXPECT_TRUE(d.Command2->isHidden());
    });
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(TaxiSegmentDialogTest, FrenchKeepsTheDesignCaption) {
    // Language 1 is French. The lists and buttons are translated, but the window title stays as it
    // was designed.
    gDesktop.language = 1;
    editSegment([](dlgTaxiSegment& d) {
        EXPECT_EQ(d.windowTitle(), "Dialog Caption");
        EXPECT_EQ(ItemsOf(d.ComboLargeur), (QStringList{"Mètres", "Pieds"}));
        EXPECT_EQ(d.Command1->text(), "&Annuler");
    });
}

TEST_F(TaxiSegmentDialogTest, OkWithoutEditsChangesNothing) {
    // A check box knows only on and off, so storing its state blindly could turn -1 into 1. The
    // snapshot would show that change.
    segment->record().CenterLine = -1; // a flag as an older file may hold it
    // The long comment shows that passing through the dialog does not cut it.
    segment->record().Comment = QString(90, QLatin1Char('c'));
    const QStringList before = DocumentSnapshot(*model);
    editSegment([](dlgTaxiSegment& d) { ClickOn(d.Command3); });
    EXPECT_EQ(DocumentSnapshot(*model), before);
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
    // A redraw is asked for even when nothing changed; cancelling does the same.
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(TaxiSegmentDialogTest, StoresTheEdits) {
    editSegment([](dlgTaxiSegment& d) {
        Choose(d.cboEndPt, QStringLiteral("3"));
        // Leaving the list updates the identity shown for the end. Storing does not depend on it,
        // since other tests press OK straight after choosing.
        TabOutOf(d.cboEndPt);
        TypeText(d.TextLargeur, QStringLiteral("12,5"));
        // Entry 1 is feet, which is stored as "FT". The width typed with a comma is stored as
        // 12.5.
        d.ComboLargeur->setCurrentIndex(1);
        TypeText(d.txtWeightLimit, QStringLiteral("90000"));
        Choose(d.lstSurface, QStringLiteral("GRASS"));
        Choose(d.lstEdgeLine[1], QStringLiteral("NONE"));
        // The click switches the lights off, as they are on at the start, so 0 is expected below.
        ClickOn(d.chkCenterlineLights);
        TypeText(d.txtName, QStringLiteral("B"));
        ClickOn(d.Command3);
    });
    const TaxiSegmentStruct& s = segment->record();
    EXPECT_EQ(s.EndGUID, c->record().GUID);
    EXPECT_EQ(s.EndIndex, 3);
    // The end's coordinates are copied from the chosen point together with its identity and index.
    EXPECT_EQ(s.EndX, 200);
    EXPECT_EQ(s.Width, 12.5);
    EXPECT_EQ(s.WidthUnit, "FT");
    EXPECT_EQ(s.WeightLimit, 90000);
    EXPECT_EQ(s.Surface, "GRASS");
    EXPECT_EQ(s.RightEdge, "NONE");
    EXPECT_EQ(s.CenterLineLighted, 0);
    EXPECT_EQ(s.Name, "B");
}

// The old limit stays and the dialog closes without a refusal; 12.5 is not cut to 12.
TEST_F(TaxiSegmentDialogTest, AWeightThatIsNoWholeNumberIsKept) {
    editSegment([](dlgTaxiSegment& d) {
        TypeText(d.txtWeightLimit, QStringLiteral("12.5"));
        ClickOn(d.Command3);
    });
    EXPECT_EQ(segment->record().WeightLimit, 500000);
}

// OK stores only a segment whose ends both name objects of its airport and
// differ; a refused OK says why and keeps the editor open.
struct EndsCase {
    // Also serves as the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    const char* type;    // chosen, then the user tabs out of the list
    const char* start;   // "" no choice
    const char* end;     // "" no choice
    const char* message; // nullptr: stored
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndsCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const EndsCase& k, std::ostream* os) {
    *os << k.name;
}

class SegmentEndsTest : public TaxiSegmentDialogTest,
                        public ::testing::WithParamInterface<EndsCase> {};

TEST_P(SegmentEndsTest, OkChecksTheEnds) {
    const EndsCase& k = GetParam();
    // Without a spot, choosing PARKING would raise a message and fall back to TAXI, and the
    // parking cases would not test the ends at all.
    addParking(100, -100);
    const QStringList before = DocumentSnapshot(*model);
    bool refused = false;
    editSegment([&](dlgTaxiSegment& d) {
        Choose(d.cboType, QString::fromLatin1(k.type));
        // Leaving the type list empties the end and fills its list to suit the type, so the type
        // must be settled before the ends are chosen.
        TabOutOf(d.cboType);
        Choose(d.cboStartPt, QString::fromLatin1(k.start));
        Choose(d.cboEndPt, QString::fromLatin1(k.end));
        // Drops whatever came up during the choices, so that only the boxes raised by OK are
        // compared.
        testPrompts().clear();
        ClickOn(d.Command3);
        // Noted while the dialog is open, since it cannot be asked after editSegment returns.
        refused = d.isVisible();
    });
    if (!k.message) {
        EXPECT_FALSE(refused);
        EXPECT_EQ(testPrompts().boxCount(), 0);
        EXPECT_EQ(segment->record().Type, k.type);
        return;
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(boxTexts(), QStringList{QString::fromLatin1(k.message)});
    EXPECT_EQ(DocumentSnapshot(*model), before);
}

// The stored segment runs from 1 to 2, and an end left blank falls back on the stored one. So
// "end_kept" stores 1 to 2, while "kept_end_equals_start" joins the chosen start 2 with the kept
// end 2 and is refused. With a change to PARKING the stored end is a taxi point and no spot, so
// there is nothing to keep and a blank end is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentEndsTest,
    ::testing::Values(EndsCase{"other_end", "TAXI", "1", "3", nullptr},
                      EndsCase{"same_ends", "TAXI", "2", "2",
                               "Error - Starting and Ending Points must be different"},
                      EndsCase{"end_kept", "TAXI", "1", "", nullptr},
                      EndsCase{"start_kept", "PATH", "", "3", nullptr},
                      EndsCase{"kept_end_equals_start", "CLOSED", "2", "",
                               "Error - Starting and Ending Points must be different"},
                      EndsCase{"parking", "PARKING", "2", "1", nullptr},
                      EndsCase{"parking_end_not_chosen", "PARKING", "1", "",
                               "Error - Ending Point Index cannot be blank"}),
    [](const ::testing::TestParamInfo<EndsCase>& info) { return std::string(info.param.name); });

TEST_F(TaxiSegmentDialogTest, AStartThatNamesNothingIsRefused) {
    // The start point went, the segment not yet.
    model->objects.Remove(a);
    // The fixture's pointer is cleared because the point has left the model.
    a = nullptr;
    editSegment([](dlgTaxiSegment& d) {
        // The stored start matches no entry, so the list opens blank. Here a blank start cannot
        // fall back on the stored one, as it does in the "start_kept" case.
        EXPECT_EQ(d.cboStartPt->currentIndex(), -1);
        ClickOn(d.Command3);
        EXPECT_TRUE(d.isVisible());
        Choose(d.cboStartPt, QStringLiteral("3"));
        ClickOn(d.Command3);
        EXPECT_FALSE(d.isVisible());
    });
    // OK was pressed twice but only one box is expected: the second press, with a start chosen,
    // must pass without a message.
    EXPECT_EQ(boxTexts(), QStringList{"Error - Starting Point Index must name a Taxi Point of this "
                                      "airport"});
    EXPECT_EQ(segment->record().StartGUID, c->record().GUID);
}

TEST_F(TaxiSegmentDialogTest, ChangingToParkingOffersTheParkingSpots) {
    // Two spots are needed so that index 2 exists both as a taxi point and as a spot. A lookup in
    // the wrong kind would then find the wrong object instead of failing.
    addParking(300, -100);
    TaxiParkingClass& second = addParking(100, -100);
    editSegment([&](dlgTaxiSegment& d) {
        Choose(d.cboType, QStringLiteral("PARKING"));
        TabOutOf(d.cboType);
        EXPECT_EQ(d.Label7->text(), "End Parking Point:");
        EXPECT_EQ(ItemsOf(d.cboEndPt), (QStringList{"1", "2"}));
        EXPECT_EQ(d.cboEndPt->currentIndex(), -1);
        EXPECT_EQ(d.txtEndGUID->text(), "");
        Choose(d.cboEndPt, QStringLiteral("2"));
        TabOutOf(d.cboEndPt);
        EXPECT_EQ(d.txtEndGUID->text(), second.record().GUID);
        ClickOn(d.Command3);
    });
    const TaxiSegmentStruct& s = segment->record();
    EXPECT_EQ(s.Type, "PARKING");
    EXPECT_EQ(s.EndGUID, second.record().GUID); // the spot, not taxi point 2
    EXPECT_EQ(s.EndY, -100);
}

TEST_F(TaxiSegmentDialogTest, TabbingThroughTheTypeClearsTheEndButOkKeepsIt) {
    editSegment([&](dlgTaxiSegment& d) {
        // Just leaving the type list empties the end, even with the type unchanged. OK then takes
        // the stored end, point 2, because it still suits the type.
        TabOutOf(d.cboType);
        EXPECT_EQ(d.cboEndPt->currentIndex(), -1);
        EXPECT_EQ(d.txtEndGUID->text(), "");
        TabOutOf(d.cboEndPt);
        EXPECT_EQ(testPrompts().boxCount(), 0);
        ClickOn(d.Command3);
    });
    EXPECT_EQ(segment->record().EndGUID, b->record().GUID);
    EXPECT_EQ(segment->record().EndIndex, 2);
}

TEST_F(TaxiSegmentDialogTest, ABlankEndIsJudgedAtOkNotWhenTheListIsEnteredOrLeft) {
    // The end point went, the segment not yet: its end list opens blank.
    model->objects.Remove(b);
    b = nullptr;
    editSegment([&](dlgTaxiSegment& d) {
        EXPECT_EQ(d.cboEndPt->currentIndex(), -1);
        d.cboEndPt->setFocus(Qt::TabFocusReason);
        // The focus is checked as well, so that the absence of a box cannot come from a focus
        // change that never took place.
        EXPECT_EQ(d.focusWidget(), d.cboEndPt);
        EXPECT_EQ(testPrompts().boxCount(), 0);
        d.TextLargeur->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(d.focusWidget(), d.TextLargeur);
        EXPECT_EQ(testPrompts().boxCount(), 0);
        ClickOn(d.Command3);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxTexts(), QStringList{kBlankEnd});
        // The refused OK puts the focus on the list that has to be filled.
        EXPECT_EQ(d.focusWidget(), d.cboEndPt);
        Choose(d.cboEndPt, QStringLiteral("3"));
        ClickOn(d.Command3);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(segment->record().EndGUID, c->record().GUID);
}

TEST_F(TaxiSegmentDialogTest, ParkingWithoutAnySpotFallsBackToTaxi) {
    editSegment([&](dlgTaxiSegment& d) {
        Choose(d.cboType, QStringLiteral("PARKING"));
        TabOutOf(d.cboType);
        EXPECT_EQ(boxTexts(), QStringList{kParkingMessage});
        EXPECT_EQ(d.cboType->currentText(), "TAXI");
        EXPECT_EQ(d.Label7->text(), "End Taxi Point:");
        // The fallback returns to the type the segment already had, so its stored end still holds
        // and OK passes with the end left blank.
        ClickOn(d.Command3);
    });
    EXPECT_EQ(segment->record().Type, "TAXI");
    EXPECT_EQ(segment->record().EndGUID, b->record().GUID);
}

TEST_F(TaxiSegmentDialogTest, AParkingSegmentOpenedWithoutAnySpotOpensAsTaxi) {
    // As an imported or hand-edited file can leave it.
    segment->record().Type = QStringLiteral("PARKING");
    editSegment([&](dlgTaxiSegment& d) {
        // This box comes from opening the dialog, before the action has done anything.
        EXPECT_EQ(boxTexts(), QStringList{kParkingMessage});
        EXPECT_EQ(d.cboType->currentText(), "TAXI");
        EXPECT_EQ(d.Label7->text(), "End Taxi Point:");
        EXPECT_EQ(ItemsOf(d.cboEndPt), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(d.cboEndPt->currentIndex(), -1);
        // Its end must be chosen anew: it was no taxi point.
        ClickOn(d.Command3);
        EXPECT_TRUE(d.isVisible());
        Choose(d.cboEndPt, QStringLiteral("3"));
        ClickOn(d.Command3);
    });
    EXPECT_EQ(segment->record().Type, "TAXI");
    EXPECT_EQ(segment->record().EndGUID, c->record().GUID);
}

TEST_F(TaxiSegmentDialogTest, StoredWordsOutsideTheListsAreKept) {
    // The reference is read again after the dialog closes, so the test relies on the editor
    // changing this record in place.
    TaxiSegmentStruct& s = segment->record();
    s.Surface = QStringLiteral("STEELMATS");
    s.LeftEdge = QStringLiteral("DOUBLE");
    s.RunwayDesignator = QStringLiteral("L");
    editSegment([](dlgTaxiSegment& d) {
        // Guards the dereference in the next line. A failed ASSERT leaves only the lambda, and the
        // checks after the edit still run.
        ASSERT_NE(d.lstSurface->currentItem(), nullptr);
        EXPECT_EQ(d.lstSurface->currentItem()->text(), "STEELMATS");
        // "STEELMATS" is not the listed "STEEL_MATS", so it appears as an entry of its own and is
        // part of the 22.
        EXPECT_EQ(d.lstSurface->count(), 22);
        EXPECT_EQ(d.lstEdgeLine[0]->currentItem()->text(), "DOUBLE");
        EXPECT_EQ(d.cboDesignator->currentText(), "L");
        ClickOn(d.Command3);
    });
    EXPECT_EQ(s.Surface, "STEELMATS");
    EXPECT_EQ(s.LeftEdge, "DOUBLE");
    EXPECT_EQ(s.RunwayDesignator, "L");
}

TEST_F(TaxiSegmentDialogTest, ARunwaySegmentShowsItsRunwayAndKeepsItsName) {
    TaxiSegmentStruct& s = segment->record();
    s.Type = QStringLiteral("RUNWAY");
    s.RunwayNumber = QStringLiteral("9");
    s.RunwayDesignator = QStringLiteral("LEFT");
    s.Name = QStringLiteral("Q");
    editSegment([](dlgTaxiSegment& d) {
        EXPECT_TRUE(d.cboRunway->isVisibleTo(&d));
        EXPECT_FALSE(d.txtName->isVisibleTo(&d));
        // The number is shown with two digits, and OK stores it in that form, so "9" becomes "09"
        // in the record.
        EXPECT_EQ(d.cboRunway->currentText(), "09");
        EXPECT_EQ(d.cboDesignator->currentText(), "LEFT");
        ClickOn(d.Command3);
    });
    EXPECT_EQ(s.RunwayNumber, "09");
    // The name field is hidden for a runway, yet OK must not clear the stored name.
    EXPECT_EQ(s.Name, "Q");
}

TEST_F(TaxiSegmentDialogTest, TheSegmentStaysWithItsOwnAirport) {
    // The second airport is added after the segment, so a dialog that took the latest airport
    // would show KBFI and its single point.
    addAirport(QStringLiteral("KBFI"));
    addPoint(500, 500); // point 1 of KBFI
    editSegment([](dlgTaxiSegment& d) {
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        EXPECT_EQ(ItemsOf(d.cboEndPt), (QStringList{"1", "2", "3"}));
        Choose(d.cboEndPt, QStringLiteral("3"));
        ClickOn(d.Command3);
    });
    EXPECT_EQ(segment->ICAOIdent(), "KSEA");
    EXPECT_EQ(segment->record().EndGUID, c->record().GUID);
}

TEST_F(TaxiSegmentDialogTest, EveryWayOfCancellingLeavesTheSegment) {
    // Each way is paired with a name for the trace, so a failure tells which of the three it was.
    const std::vector<std::pair<const char*, SegmentAction>> ways{
        {"Cancel", [](dlgTaxiSegment& d) { ClickOn(d.Command1); }},
        {"Esc", [](dlgTaxiSegment& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](dlgTaxiSegment& d) { d.close(); }}};
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        const QStringList before = DocumentSnapshot(*model);
        // The init-capture names the structured binding explicitly, as not every compiler lets a
        // lambda capture one implicitly. Inside, close(d) runs the chosen action, which is not
        // always the dialog's own close().
        editSegment([&, &close = close](dlgTaxiSegment& d) {
            Choose(d.cboEndPt, QStringLiteral("3"));
            TypeText(d.TextLargeur, QStringLiteral("40"));
            close(d);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(DocumentSnapshot(*model), before);
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gOKFlag, 0);
        // Cancelling still asks for a redraw; only the OK and Cancel flags tell the two outcomes
        // apart.
        EXPECT_EQ(gRedrawFlag, -1);
        EXPECT_EQ(testPrompts().boxCount(), 0);
    }
}

} // namespace

} // namespace vmk::test
