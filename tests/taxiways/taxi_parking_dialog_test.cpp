/*
 * Drives the parking spot dialog over a real document and checks what it shows, stores and leaves
 * alone. The set-up files a spot joined to a point by a parking segment. Each test passes editSpot
 * an action that works on the open dialog, then inspects the record, a snapshot of the document or
 * the global flags that report how the dialog ended.
 */
#include "core/lat_lon.h"
#include "taxiways/taxi_dialog_driver.h"
#include "taxiways/taxi_parking_dialog.h"
#include "taxiways/taxi_parking_struct.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vmk::test {

namespace {

using ParkingAction = std::function<void(dlgTaxiPark&)>;

class TaxiParkingDialogTest : public TaxiDialogTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the point b used below comes from it.
        TaxiDialogTest::SetUp();
        spot = &addParking(100, -100);
        addSegment(*b, *spot, QStringLiteral("PARKING"));
        TaxiParkingStruct& s = spot->record();
        // The radius and heading have fractions on purpose: the dialog shows them whole, so
        // writing the shown text back would change the record.
        s.Radius = 17.4;
        s.Heading = 45.25;
        s.Name = QStringLiteral("GATE_B");
        s.Number = 12;
        s.AirlineCodes = QStringLiteral("UAL,DAL");
    }
    void editSpot(const ParkingAction& action) {
        edit<dlgTaxiPark>(*spot, QStringLiteral("dlgTaxiPark"), action);
    }

    TaxiParkingClass* spot = nullptr;
};

TEST_F(TaxiParkingDialogTest, ShowsTheSpot) {
    editSpot([&](dlgTaxiPark& d) {
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        EXPECT_EQ(d.txtIndex->text(), "1");
        EXPECT_EQ(d.txtXCoord->text(), "100.000");
        EXPECT_EQ(d.txtYCoord->text(), "-100.000");
        EXPECT_EQ(d.lblCoord[1]->text(), latLonDMText(spot->record().longitude));
        // The stored 17.4 appears as 17, and the heading 45.25 as 45.
        EXPECT_EQ(d.txtRadius->text(), "17");
        EXPECT_EQ(d.TextOrientation->text(), "45");
        EXPECT_EQ(d.cboType->currentText(), "GATE_SMALL");
        EXPECT_EQ(d.cboName->currentText(), "GATE_B");
        // The stored name is one of the 38 listed, so no extra entry is added for it.
        EXPECT_EQ(d.cboName->count(), 38);
        EXPECT_EQ(d.cboPushback->currentText(), "NONE");
        EXPECT_EQ(d.txtNumber->text(), "12");
        EXPECT_EQ(d.txtAirlineCodes->text(), "UAL,DAL");
    });
}

TEST_F(TaxiParkingDialogTest, OkWithoutEditsChangesNothing) {
    const QStringList before = DocumentSnapshot(*model);
    editSpot([](dlgTaxiPark& d) { ClickOn(d.OKButton); });
    // The radius and heading shown whole come back exactly as they were.
    EXPECT_EQ(DocumentSnapshot(*model), before);
    EXPECT_EQ(spot->record().Radius, 17.4);
    // These flags use -1 for set and 0 for clear. Accepting asks for a redraw even when nothing
    // was edited.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
}

TEST_F(TaxiParkingDialogTest, StoresTheEditsAndTheParkingSegmentFollows) {
    editSpot([](dlgTaxiPark& d) {
        // A comma is accepted as the decimal sign, so this has to be stored as 12.5.
        TypeText(d.txtXCoord, QStringLiteral("12,5"));
        TypeText(d.txtRadius, QStringLiteral("22,5"));
        TypeText(d.TextOrientation, QStringLiteral("-10"));
        Choose(d.cboType, QStringLiteral("RAMP_GA_LARGE"));
        Choose(d.cboName, QStringLiteral("NW_PARKING"));
        Choose(d.cboPushback, QStringLiteral("BOTH"));
        TypeText(d.txtNumber, QStringLiteral("7"));
        TypeText(d.txtAirlineCodes, QStringLiteral("ASA"));
        ClickOn(d.OKButton);
    });
    const TaxiParkingStruct& s = spot->record();
    EXPECT_EQ(s.posX, 12.5);
    EXPECT_EQ(s.Radius, 22.5);
    EXPECT_EQ(s.Heading, -10); // not wrapped
    EXPECT_EQ(s.Type, "RAMP_GA_LARGE");
    EXPECT_EQ(s.Name, "NW_PARKING");
    EXPECT_EQ(s.Pushback, "BOTH");
    EXPECT_EQ(s.Number, 7);
    EXPECT_EQ(s.AirlineCodes, "ASA");
}

TEST_F(TaxiParkingDialogTest, ANumberThatIsNoWholeNumberIsKept) {
    // A fraction, a word and an empty field all fail to give a whole number. OK is still accepted
    // and the stored 12 stays.
    for (const char* text : {"12.5", "seven", ""}) {
        SCOPED_TRACE(text);
        editSpot([&](dlgTaxiPark& d) {
            TypeText(d.txtNumber, QString::fromLatin1(text));
            ClickOn(d.OKButton);
        });
        EXPECT_EQ(spot->record().Number, 12);
    }
}

TEST_F(TaxiParkingDialogTest, StoredWordsOutsideTheListsAreKept) {
    spot->record().Type = QStringLiteral("GATE_JUMBO");
    spot->record().Name = QStringLiteral("GATE_AA");
    editSpot([](dlgTaxiPark& d) {
        EXPECT_EQ(d.cboType->currentText(), "GATE_JUMBO");
        EXPECT_EQ(d.cboName->currentText(), "GATE_AA");
        // The unlisted name is added as an entry of its own, 38 + 1, so that OK can write it back
        // unchanged.
        EXPECT_EQ(d.cboName->count(), 39);
        ClickOn(d.OKButton);
    });
    EXPECT_EQ(spot->record().Type, "GATE_JUMBO");
    EXPECT_EQ(spot->record().Name, "GATE_AA");
}

TEST_F(TaxiParkingDialogTest, TheSpotStaysWithItsOwnAirport) {
    // Adding an airport makes it the current one, so the dialog has to take the ident from the
    // spot and not from the current airport.
    addAirport(QStringLiteral("KBFI"));
    editSpot([](dlgTaxiPark& d) {
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        TypeText(d.txtYCoord, QStringLiteral("-120"));
        ClickOn(d.OKButton);
    });
    EXPECT_EQ(spot->ICAOIdent(), "KSEA");
    EXPECT_EQ(spot->keystring(), "TaxiParkKSEA00001");
}

TEST_F(TaxiParkingDialogTest, EveryWayOfCancellingLeavesTheSpot) {
    const std::vector<std::pair<const char*, ParkingAction>> ways{
        {"Cancel", [](dlgTaxiPark& d) { ClickOn(d.CancelButton); }},
        {"Esc", [](dlgTaxiPark& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](dlgTaxiPark& d) { d.close(); }}};
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        const QStringList before = DocumentSnapshot(*model);
        // Cleared for each way in turn, so that a value of 0 afterwards proves that cancelling
        // asked for no redraw.
        gRedrawFlag = 0;
        // The init-capture gives the lambda an ordinary reference, because C++17 does not let a
        // lambda capture a structured binding directly.
        editSpot([&, &close = close](dlgTaxiPark& d) {
            // The edits are made before closing so that there is something to discard; without
            // them the snapshots would match anyway.
            TypeText(d.txtXCoord, QStringLiteral("55"));
            Choose(d.cboName, QStringLiteral("DOCK"));
            close(d);
            // Checked inside the action, so it is the cancelling step itself that must have hidden
            // the dialog.
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(DocumentSnapshot(*model), before);
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gOKFlag, 0);
        EXPECT_EQ(gRedrawFlag, 0);
    }
}

} // namespace

} // namespace vmk::test
