/*
 * Checks the texts of the map window's status panels. The first tests call the single text
 * functions with fixed numbers; the model tests then call statusPanels, which picks and joins
 * those texts according to the scenery's scale and the window's switches. Expected numbers are
 * written with English separators, so they depend on the default QLocale, which one test changes
 * and restores. The model fixture also replaces gDesktop for the length of a test.
 */
#include "editor/status_panels.h"

#include "core/blank_object.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "core/utm.h"
#include "map/window_class.h"
#include "support/qstring_print.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace vmk {
namespace {

// One row of the scale test: a position in metres, the zoom in metres per pixel, whether the
// position is shown in feet, and the whole expected text.
struct ScaleCase {
    double x, y, zoom;
    bool english;
    const char* text;
};

class MapScaleTextTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(MapScaleTextTest, PanelOne) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(mapScaleText(c.x, c.y, c.zoom, c.english), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MapScaleTextTest,
    ::testing::Values(ScaleCase{100, -2.5, 5, false,
                                " Map scale : X= 100.00 m  Y= -2.50 m  Zoom = 5.00 m/pixel"},
                      // Below half a metre per pixel the position has three decimals.
                      ScaleCase{100, 0.0004, 0.25, false,
                                " Map scale : X= 100.000 m  Y= 0.000 m  Zoom = 0.25 m/pixel"},
                      ScaleCase{12345.678, 0, 0.5, false,
                                " Map scale : X= 12,345.68 m  Y= 0.00 m  Zoom = 0.50 m/pixel"},
                      // English units: the position in feet, the zoom still in metres.
                      ScaleCase{100, -30.48, 5, true,
                                " Map scale : X= 328.08 ft  Y= -100.00 ft  Zoom = 5.00 m/pixel"}));

// The eight values all differ, so two swapped fields would show. A number without a minus sign
// keeps a blank in its place, and the Sub pair is printed under the second "Point".
TEST(StatusPanelsTest, CellText) {
    CellPointStruct cell;
    cell.CellX = 1;
    cell.CellY = -2;
    cell.PointX = 3;
    cell.PointY = 4;
    cell.AreaX = 5;
    cell.AreaY = 0;
    cell.SubX = 7;
    cell.SubY = 8;
    EXPECT_EQ(cellText(cell), QStringLiteral("   Cell: ( 1,-2) Point ( 3, 4)   Area: ( 5, 0) "
                                             "Point ( 7, 8)"));
}

TEST(StatusPanelsTest, RealPositionInBothVariants) {
    EXPECT_EQ(realPositionText(3, 4, StatusVariant::View, QString()),
              QStringLiteral(" Real : X= 3.00 m  Y= 4.00 m  Dist= 5.00 m"));
    // The pointer variant rounds more coarsely: -4.04 becomes -4.0, and the distance, about 5.03,
    // becomes a whole 5. The last argument is appended as it stands.
    EXPECT_EQ(realPositionText(3, -4.04, StatusVariant::Pointer, QStringLiteral(" cell")),
              QStringLiteral(" Real : X= 3.0 m  Y= -4.0 m  Dist= 5 m cell"));
    EXPECT_EQ(realPositionText(1200, 1600, StatusVariant::View, QString()),
              QStringLiteral(" Real : X= 1,200.00 m  Y= 1,600.00 m  Dist= 2,000.00 m"));
}

TEST(StatusPanelsTest, CoordinateSystemPanel) {
    UTMCoordClass utm;
    utm.Easting = 512.3;
    utm.Northing = 5262000.456;
    utm.Zone = utmZoneFromText(QStringLiteral("10"));
    // The easting is padded to four digits before the point, so 512.3 reads 0,512.30. Without UTM
    // the coordinates passed in do not appear at all.
    EXPECT_EQ(coordinateSystemText(true, utm),
              QStringLiteral(" UTM Easting: 0,512.30  Northing:5,262,000.46 Zone: 10"));
    EXPECT_EQ(coordinateSystemText(false, utm), QStringLiteral(" Simple Coordinate Conversion "));
}

TEST(StatusPanelsTest, NumbersTakeTheUsersSeparators) {
    // A default-constructed QLocale copies the current default, which is what gets restored below.
    // The last check runs after that and needs the default locale to write 1,234.50.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(userNumber(1234.5, QStringLiteral("##,##0.00")), QStringLiteral("1.234,50"));
    // A 0 in the mask forces a digit and its separator, while a # prints nothing for a missing
    // one: 512.3 gives 0.512,30 here, but 7 gives just "7 m" below.
    EXPECT_EQ(userNumber(512.3, QStringLiteral("0,000.00")), QStringLiteral("0.512,30"));
    EXPECT_EQ(userNumber(7, QStringLiteral("##,##0 m")), QStringLiteral("7 m"));
    QLocale::setDefault(saved);
    EXPECT_EQ(userNumber(1234.5, QStringLiteral("##,##0.00")), QStringLiteral("1,234.50"));
}

TEST(StatusPanelsTest, SelectionAndOriginPanels) {
    const BlankClass nothing;
    EXPECT_EQ(selectionText(nothing), QStringLiteral(" at (0.00,0.00)"));
    WindowClass w;
    w.OriginX = 390;
    w.OriginY = 290;
    w.xloc = -5;
    w.yloc = 17;
    EXPECT_EQ(viewOriginText(w), QStringLiteral("origin: 390 290-- crax,y = -5 17"));
}

class StatusPanelsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starting from a fresh DesktopClass keeps settings left by other tests out of the panel
        // texts; TearDown puts the saved copy back.
        mDesktop = gDesktop;
        gDesktop = DesktopClass{};
        scenery = std::make_unique<SceneryModelClass>();
        scenery->centerLat.DecimalDegrees = 47.5;
        NormalizeLatLon(scenery->centerLat, QStringLiteral("LAT"));
        scenery->centerLon.DecimalDegrees = -122.3;
        NormalizeLatLon(scenery->centerLon, QStringLiteral("LON"));
        UpdateMetersPerSecond(*scenery);
    }
    void TearDown() override { gDesktop = mDesktop; }

    std::unique_ptr<SceneryModelClass> scenery;
    WindowClass window;
    DesktopClass mDesktop;
};

TEST_F(StatusPanelsModelTest, RealPositionIsScaledByTheDocument) {
    window.ShowLatLong = 0;
    // At 2 cm per 100 m the real position is half the map position: 60 and 80 become 30 and 40,
    // and the distance is 50. Panel 1 keeps the unscaled values.
    scenery->ScaleCMper100m = 2;
    const StatusPanelTexts texts = statusPanels(*scenery, window, 60, 80, StatusVariant::View);
    EXPECT_EQ(texts.panel1,
              QStringLiteral(" Map scale : X= 60.00 m  Y= 80.00 m  Zoom = 5.00 m/pixel"));
    EXPECT_EQ(texts.panel2, QStringLiteral(" Real : X= 30.00 m  Y= 40.00 m  Dist= 50.00 m"));
    EXPECT_TRUE(texts.panel2ToolTip.isEmpty());
    EXPECT_EQ(texts.panel3, QStringLiteral(" Simple Coordinate Conversion "));
}

TEST_F(StatusPanelsModelTest, LatitudeAndLongitudeWithTheCell) {
    window.ShowLatLong = -1;
    window.ShowCellArea = -1;
    const StatusPanelTexts texts = statusPanels(*scenery, window, 0, 0, StatusVariant::Pointer);
    // The expected text is put together with the same helpers the panels use, so this test is
    // about how the parts are joined. The checks for "N47 " and "   Cell: ( " make sure that the
    // helpers did not return empty texts.
    CellPointStruct cell;
    GetCellIndex(*scenery, 0, 0, cell);
    const QString cellPart = cellText(cell);
    LatLonClass lat;
    LatLonClass lon;
    UTMCoordClass utm;
    XYToLatLon(*scenery, 0, 0, lat, lon, utm);
    EXPECT_TRUE(latLonDMText(lat).startsWith(QStringLiteral("N47 ")));
    EXPECT_EQ(texts.panel2, QStringLiteral(" Lat/Lon : ") + latLonDMText(lat) +
                                QStringLiteral("  ") + latLonDMText(lon) + cellPart);
    EXPECT_EQ(texts.panel2ToolTip, cellPart);
    EXPECT_TRUE(cellPart.startsWith(QStringLiteral("   Cell: ( ")));
}

} // namespace
} // namespace vmk
