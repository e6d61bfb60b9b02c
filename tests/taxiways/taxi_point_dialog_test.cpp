/*
 * Drives the taxi point dialog through its own controls and checks what is shown, what is stored
 * and what is left alone. Tests normally go through editPoint, which runs an action on the open
 * form. Afterwards they compare the point's record, a snapshot of the whole document or the global
 * result flags. The last test builds the form directly, without an object, and finds the result in
 * gTaxiPointStruct. Previews are caught by a code window hook that refers to a local list, so it
 * is cleared before that list goes away.
 */
#include "core/lat_lon.h"
#include "taxiways/taxi_dialog_driver.h"
#include "taxiways/taxi_point_dialog.h"
#include "taxiways/taxi_point_struct.h"

#include "airport/editor_hooks.h"
#include "core/coordinates.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vmk::test {

namespace {

using PointAction = std::function<void(dlgTaxiPoint&)>;

class TaxiPointDialogTest : public TaxiDialogTest {
protected:
    void SetUp() override {
        TaxiDialogTest::SetUp();
        // Point b becomes the end of a segment, so that moving it has a visible effect beyond its
        // own record.
        addSegment(*a, *b);
    }
    void editPoint(TaxiPointClass& point, const PointAction& action) {
        edit<dlgTaxiPoint>(point, QStringLiteral("dlgTaxiPoint"), action);
    }
};

TEST_F(TaxiPointDialogTest, ShowsThePoint) {
    b->record().Type = QStringLiteral("ILS_HOLD_SHORT");
    b->record().Orientation = QStringLiteral("REVERSE");
    b->record().displaylayer = 7;
    b->record().DisplayColor = 255;
    editPoint(*b, [&](dlgTaxiPoint& d) {
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        EXPECT_EQ(d.txtIndex->text(), "2");
        EXPECT_TRUE(d.txtIndex->isReadOnly());
        EXPECT_EQ(d.txtXCoord->text(), "100.000");
        EXPECT_EQ(d.txtYCoord->text(), "0.000");
        EXPECT_EQ(d.lblCoord[0]->text(), latLonDMText(b->record().latitude));
        // The type buttons run NORMAL, HOLD_SHORT, ILS_HOLD_SHORT from index 0. For orientation,
        // index 1 is REVERSE.
        EXPECT_TRUE(d.optType[2]->isChecked());
        EXPECT_TRUE(d.optOrientation[1]->isChecked());
        EXPECT_EQ(d.txtGUID->text(), b->record().GUID);
        EXPECT_TRUE(d.display.optVisible[0]->isChecked());
        EXPECT_EQ(d.display.lstDisplayLayer->currentText(), "7");
        // The number is shown with a leading blank.
        EXPECT_EQ(d.display.txtDisplayColor->text(), " 255");
        // The fill colour is the map background.
        EXPECT_EQ(d.display.txtFillColor->text(), "NONE");
    });
}

// The snapshot covers the whole document. The overlong comment would give away a form that cuts
// the text to what its box accepts and then stores it.
TEST_F(TaxiPointDialogTest, OkWithoutEditsChangesNothing) {
    b->record().Comment = QString(90, QLatin1Char('c')); // longer than can be typed
    const QStringList before = DocumentSnapshot(*model);
    editPoint(*b, [](dlgTaxiPoint& d) { ClickOn(d.OKButton); });
    EXPECT_EQ(DocumentSnapshot(*model), before);
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
    // A redraw is asked for after OK even when nothing was changed.
    EXPECT_EQ(gRedrawFlag, -1);
}

TEST_F(TaxiPointDialogTest, StoresTheEditsAndTheSegmentsFollow) {
    editPoint(*b, [](dlgTaxiPoint& d) {
        TypeText(d.txtXCoord, QStringLiteral("12,5"));
        TypeText(d.txtYCoord, QStringLiteral("-7.25"));
        ClickOn(d.optType[1]);
        ClickOn(d.optOrientation[1]);
        ClickOn(d.display.optVisible[1]);
        // The layer list starts at 1, so index 8 is layer 9.
        d.display.lstDisplayLayer->setCurrentIndex(8);
        TypeText(d.display.TextComment, QStringLiteral("gate way"));
        ClickOn(d.OKButton);
    });
    const TaxiPointStruct& s = b->record();
    EXPECT_EQ(s.posX, 12.5);
    EXPECT_EQ(s.posY, -7.25);
    EXPECT_EQ(s.Type, "HOLD_SHORT");
    EXPECT_EQ(s.Orientation, "REVERSE");
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.displaylayer, 9);
    EXPECT_EQ(s.Comment, "gate way");
    TaxiPointStruct expected;
    // The geographic position must follow the new X and Y. The expected value comes from the same
    // conversion, applied to the numbers typed above.
    XYToLatLon(*model, 12.5, -7.25, expected.latitude, expected.longitude, expected.utm);
    EXPECT_EQ(s.latitude.DecimalDegrees, expected.latitude.DecimalDegrees);
    // The segment is fetched from the model by its key, to see the stored object. Were it of
    // another type, the reference cast would throw and fail the test.
    const TaxiSegmentStruct& segment =
        dynamic_cast<TaxiSegmentClass&>(
            *model->objects.Item(QStringLiteral("TaxiSegmentKSEA00001")))
            .record();
    EXPECT_EQ(segment.EndX, 12.5);
}

// No button stands for STOP, so the first one is chosen. OK then replaces the unknown word even
// though the user changed nothing.
TEST_F(TaxiPointDialogTest, AnUnknownTypeOpensAsNormalAndIsStoredSo) {
    b->record().Type = QStringLiteral("STOP");
    editPoint(*b, [](dlgTaxiPoint& d) {
        EXPECT_TRUE(d.optType[0]->isChecked());
        ClickOn(d.OKButton);
    });
    EXPECT_EQ(b->record().Type, "NORMAL");
}

// Cancel, Esc and the close box leave the point as it was.
TEST_F(TaxiPointDialogTest, EveryWayOfCancellingLeavesThePoint) {
    const std::vector<std::pair<const char*, PointAction>> ways{
        {"Cancel", [](dlgTaxiPoint& d) { ClickOn(d.CancelButton); }},
        {"Esc", [](dlgTaxiPoint& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](dlgTaxiPoint& d) { d.close(); }}};
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        const QStringList before = DocumentSnapshot(*model);
        // Cleared in each round, since a flag left set by something earlier would look like a
        // redraw asked for by Cancel.
        gRedrawFlag = 0;
        // The init-capture is needed because a structured binding cannot be captured directly by a
        // lambda before C++20.
        editPoint(*b, [&, &close = close](dlgTaxiPoint& d) {
            // The edits give each way of closing something to throw away. On an untouched form the
            // test would prove little.
            TypeText(d.txtXCoord, QStringLiteral("55"));
            ClickOn(d.optType[2]);
            close(d);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(DocumentSnapshot(*model), before);
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gOKFlag, 0);
        EXPECT_EQ(gRedrawFlag, 0);
    }
}

// The second airport becomes current before the form opens. Label, identifier and key must still
// come from the point, and an OK with a new position must not move it to KBFI.
TEST_F(TaxiPointDialogTest, ThePointStaysWithItsOwnAirport) {
    addAirport(QStringLiteral("KBFI")); // now the current airport
    editPoint(*b, [](dlgTaxiPoint& d) {
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        TypeText(d.txtXCoord, QStringLiteral("150"));
        ClickOn(d.OKButton);
    });
    EXPECT_EQ(b->ICAOIdent(), "KSEA");
    EXPECT_EQ(b->keystring(), "TaxiPointKSEA00002");
    EXPECT_EQ(b->record().posX, 150);
}

TEST_F(TaxiPointDialogTest, XmlPreviewsTheFormWithoutStoringThePoint) {
    QStringList shown;
    setCodeWindowHook([&](const QString& text) { shown << text; });
    editPoint(*b, [](dlgTaxiPoint& d) {
        ClickOn(d.optType[1]);
        ClickOn(d.cmdXML);
        ClickOn(d.CancelButton);
    });
    setCodeWindowHook({});
    ASSERT_EQ(shown.size(), 1);
    // The preview has the type chosen on the form, while the record checked below still has its
    // old one after Cancel.
    EXPECT_TRUE(shown[0].contains(QStringLiteral("type = \"HOLD_SHORT\""))) << qPrintable(shown[0]);
    EXPECT_EQ(b->record().Type, "NORMAL");
}

// The taxi path editor opens the dialog on a point of its own: no object, no
// GUID; the preview is built from the edit record.
TEST_F(TaxiPointDialogTest, OpensWithoutAnObject) {
    TaxiPointStruct pathPoint;
    pathPoint.Index = 4;
    pathPoint.posX = 30;
    pathPoint.ICAOIdent = QStringLiteral("KSEA");
    // The form takes its point from this global, so it has to be filled before the form is
    // constructed.
    gTaxiPointStruct = pathPoint;
    QStringList shown;
    setCodeWindowHook([&](const QString& text) { shown << text; });
    dlgTaxiPoint d(*model, window, nullptr);
    d.show();
    // Shown without a modal loop, so the test must wait for the window before it types into it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.txtIndex->text(), "4");
    EXPECT_EQ(d.txtGUID->text(), "");
    // Typed before the preview and OK. The comma is read as a decimal point, which gives the 8.5
    // checked below.
    TypeText(d.txtYCoord, QStringLiteral("8,5"));
    ClickOn(d.cmdXML);
    ClickOn(d.OKButton);
    setCodeWindowHook({});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("index = \"4\""))) << qPrintable(shown[0]);
    EXPECT_EQ(gTaxiPointStruct.posY, 8.5);
    // OK must not make up a GUID for a point that came without one.
    EXPECT_EQ(gTaxiPointStruct.GUID, "");
    EXPECT_EQ(gOKFlag, -1);
}

} // namespace

} // namespace vmk::test
