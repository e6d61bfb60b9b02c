/*
 * Checks the dialog that lists the airport's edge lights, centres the map on one of them and
 * starts the capture of new ones by map clicks. The fixture puts two lights into gAirportStruct,
 * from which the dialog fills its list. gEdgeLightMode is the shared switch for the capture: Add
 * turns it on, the cancelling ways turn it off and OK leaves it as it is.
 */
#include "airport/edge_lights_dialog.h"
#include "airport/editor_test_support.h"
#include "core/lat_lon.h"

#include <QLabel>
#include <QPushButton>

namespace vmk::test {

namespace {

class EdgeLightsDialogTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gEdgeLightMode = 0;
        for (const auto& [x, y] : {std::pair{12.5, -7.25}, std::pair{100.0, -50.0}}) {
            EdgeLightClass light;
            light.posX = x;
            light.posY = y;
            // The geographic position is derived from x and y, so the list can be checked against
            // the light's own latitude.
            XYToLatLon(*model, x, y, light.latitude, light.longitude, light.utm);
            gAirportStruct.EdgeLights.append(light);
        }
        window.OriginX = 400;
        window.OriginY = 300;
        window.ZoomMPerPixel = 2;
        // The dialogs' parent, on which the Add button is expected to set the crosshair cursor.
        owner = std::make_unique<QWidget>();
    }
    void TearDown() override {
        gEdgeLightMode = 0;
        EditorTest::TearDown();
    }

    std::unique_ptr<QWidget> owner;
};

TEST_F(EdgeLightsDialogTest, ListsTheAirportsLights) {
    dlgEdgeLights d(window, owner.get());
    ShowDialog(d);
    EXPECT_EQ(d.windowTitle(), "Edge Lights Edit Dialog");
    EXPECT_EQ(d.lblAirport->text(), "Airport: LSZH");
    ASSERT_EQ(d.lvwEdgeLights->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = d.lvwEdgeLights->topLevelItem(0);
    EXPECT_EQ(first->text(0), "1");
    // Coordinates are shown with four decimals, and the first column counts from 1.
    EXPECT_EQ(first->text(1), "12.5000");
    EXPECT_EQ(first->text(2), "-7.2500");
    EXPECT_EQ(first->text(3), latLonDMText(gAirportStruct.EdgeLights[0].latitude));
    EXPECT_EQ(d.lvwEdgeLights->headerItem()->text(4), "Longitude");
}

TEST_F(EdgeLightsDialogTest, DoubleClickCentresTheWindowOnTheLight) {
    dlgEdgeLights d(window, owner.get());
    ShowDialog(d);
    ClickRow(d.lvwEdgeLights, d.lvwEdgeLights->topLevelItem(1), true);
    // At 2 metres per pixel the light at (100, -50) lies 50 pixels right and 25 below the map
    // origin, so the origin moves to 400 - 50 = 350 and 300 - 25 = 275.
    EXPECT_EQ(window.xloc, 350);
    EXPECT_EQ(window.yloc, 275);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(gOKFlag, -1);
}

TEST_F(EdgeLightsDialogTest, AddStartsTheCaptureAndCancelEscAndCloseEndIt) {
    dlgEdgeLights add(window, owner.get());
    ShowDialog(add);
    Click(add.cmdAddEdgeLight);
    EXPECT_EQ(gEdgeLightMode, -1);
    EXPECT_EQ(owner->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(add.isVisible());

    const std::function<void(dlgEdgeLights&)> ways[] = {
        [](dlgEdgeLights& d) { Click(d.cmdCancel); },
        [](dlgEdgeLights& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](dlgEdgeLights& d) { d.close(); }};
    for (const auto& close : ways) {
        // The flags start at the opposite of what is expected below, so a way of closing that
        // leaves one alone is noticed.
        gEdgeLightMode = -1;
        gOKFlag = -1;
        gCancelFlag = 0;
        gRedrawFlag = 0;
        dlgEdgeLights d(window, owner.get());
        ShowDialog(d);
        close(d);
        EXPECT_EQ(gEdgeLightMode, 0);
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(gOKFlag, 0);
        EXPECT_EQ(gRedrawFlag, -1);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(EdgeLightsDialogTest, OkKeepsTheCaptureMode) {
    // Capture is already running when the dialog opens; OK must not end it, unlike Cancel.
    gEdgeLightMode = -1;
    dlgEdgeLights d(window, owner.get());
    ShowDialog(d);
    Click(d.cmdOK);
    EXPECT_EQ(gEdgeLightMode, -1);
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
}

} // namespace

} // namespace vmk::test
