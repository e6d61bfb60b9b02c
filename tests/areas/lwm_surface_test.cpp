// Land/water-mask areas: a new area, its project record (lines, reading rules,
// lines that do not add up), the terrain places its points take again after
// every move, its cell, its pick and its editing through the tool's hook.
#include "areas/area_test_support.h"
#include "areas/lwm_surface.h"
#include "areas/lwm_surface_hooks.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/shift_rotate.h"

#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <tuple>

namespace vmk::test {

namespace {

// Common fixture for the plain tests and both parameterized suites below; each area is built on
// the model and window that AreaTest supplies.
class LWMSurfaceTest : public AreaTest {
protected:
    void TearDown() override {
        // The hook is global and the editing test stores a lambda that captures its locals by
        // reference. Left in place, it would let a later test call into a stack frame that is
        // gone.
        lwmSurfaceHooks().showCoastlineTool = nullptr;
        AreaTest::TearDown();
    }

    // A constructed area whose points lie at the map places, each with the
    // terrain place of its position.
    std::unique_ptr<LWMSurfaceClass> lwmThrough(const QList<QPointF>& places) {
        auto area = std::make_unique<LWMSurfaceClass>();
        area->ConstructObject(*model, window, QString());
        LWMSurfaceStruct& s = area->record();
        // The record keeps its count apart from the vector, so the helper replaces the points and
        // then sets NumPoints by hand. Both must agree, because loops such as the one in
        // expectPlacesFollowPositions run to NumPoints and index Points.
        s.Points.clear();
        for (const QPointF& p : places)
            s.Points.push_back(cellPointAt(*model, p.x(), p.y()));
        s.NumPoints = static_cast<int32_t>(places.size());
        return area;
    }

    // Selects a point the way a click does: it picks at the point's own position with zoom 1, then
    // asks for the selection. Point numbers start at 1, hence the index point - 1. The area needs
    // at least two points, since the pick reports no hit on fewer.
    static void select(LWMSurfaceClass& area, int32_t point) {
        const CellPointStruct& p = area.record().Points[static_cast<size_t>(point - 1)];
        area.DistanceFromPoint(p.X, p.Y, 0, 0, 1);
        double x = 0, y = 0;
        int32_t index = 0, radius = 0;
        area.GetSelectedPoint(x, y, index, radius);
        // ASSERT_EQ leaves only this helper. A failed selection is recorded, but the calling test
        // runs on.
        ASSERT_EQ(index, point);
    }

    // Every point in use carries the terrain place of its own map position.
    void expectPlacesFollowPositions(const LWMSurfaceStruct& s) {
        for (int32_t i = 0; i < s.NumPoints; ++i) {
            const CellPointStruct& p = s.Points[static_cast<size_t>(i)];
            // The expected place is computed afresh from X and Y, so a point that moved but kept
            // its old cell, area, point or sub values fails here. Comparing two ties gives one
            // failure per point rather than up to eight.
            const CellPointStruct want = cellPointAt(*model, p.X, p.Y);
            EXPECT_EQ(
                std::tie(p.CellX, p.CellY, p.AreaX, p.AreaY, p.PointX, p.PointY, p.SubX, p.SubY),
                std::tie(want.CellX, want.CellY, want.AreaX, want.AreaY, want.PointX, want.PointY,
                         want.SubX, want.SubY))
                << "point " << i + 1;
        }
    }
};

// Builds a coordinate from decimal degrees; kind is "LAT" or "LON" and tells NormalizeLatLon which
// of the two it is working on.
LatLonClass degrees(double value, const char* kind) {
    LatLonClass result;
    result.DecimalDegrees = value;
    NormalizeLatLon(result, QLatin1String(kind));
    return result;
}

} // namespace

TEST_F(LWMSurfaceTest, NewAreaHasNoPointsAndTheKindsDefaults) {
    // The new area takes the next number after the model's count, 1233 + 1 = 1234. That number
    // goes into the name with at least three digits and into the key with five, so 3 gives LWM_003
    // and 1234 gives LWM_1234 and Coastliner01234.
    model->nCoastliner = 1233;
    // The model's altitude is in feet while the area keeps metres: 100 ft * 0.3048 = 30.48, which
    // is stored as 30.
    model->altitude = {100, QStringLiteral("FT"), QStringLiteral("MSL")};
    window.Colors.clrLWMObject = 0x00FF00;
    LWMSurfaceClass area;
    area.ConstructObject(*model, window, QString());
    const LWMSurfaceStruct& s = area.record();
    EXPECT_EQ(area.Index(), 1234);
    EXPECT_EQ(s.Name, "LWM_1234");
    EXPECT_EQ(area.keystring(), "Coastliner01234");
    EXPECT_EQ(area.Ident(), " Coastliner 1234");
    EXPECT_EQ(s.NumPoints, 0);
    EXPECT_EQ(s.Altitude.Number, 30.0f); // 30.48 m, truncated
    EXPECT_EQ(s.Altitude.unit, "M");
    EXPECT_EQ(s.DisplayColor, 0x00FF00);
    EXPECT_EQ(s.FillColor, kLWMFillColor);
    EXPECT_EQ(s.X, (window.Cursor_X - window.xloc) * window.ZoomMPerPixel);
    // Screen rows grow downwards and map Y grows upwards, so the vertical offset from the window's
    // origin changes sign before it is scaled.
    EXPECT_EQ(s.Y, -(window.Cursor_Y - window.yloc) * window.ZoomMPerPixel);
    // 99999 is the distance that stands for no hit; an area without points returns it even at its
    // own reference place.
    EXPECT_EQ(area.DistanceFromPoint(s.X, s.Y, 0, 0, 1), 99999);
    model->nCoastliner = 2;
    LWMSurfaceClass small;
    small.ConstructObject(*model, window, QString());
    EXPECT_EQ(small.record().Name, "LWM_003");
}

TEST_F(LWMSurfaceTest, RecordLinesFollowTheWrittenOrder) {
    auto area = lwmThrough({{10, 20}, {30.5, -40.25}});
    area->setIndex(3);
    LWMSurfaceStruct& s = area->record();
    s.Name = QStringLiteral("Lake 1");
    s.Latitude = degrees(47.45, "LAT");
    s.Longitude = degrees(-122.31, "LON");
    s.Altitude = {12.7f, QStringLiteral("M"), QStringLiteral("MSL")};
    s.DisplayColor = 65280;
    // The initializer and the written line order the values differently. Here the pairs are cell,
    // area, point, sub and then the map position; the line has number, map position, cell, point,
    // area, sub. So 1 2 3 4 5 6 7 8 10 20 is written as 1 10 20 1 2 5 6 3 4 7 8.
    s.Points[0] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 20};
    s.Points[1] = {-1, 767, 31, 0, 4080, 4335, 255, 0, 30.5, -40.25};
    s.LWMLines = {QStringLiteral("LWMPoint  7, 8")};
    s.NumLWMLines = 1;
    // Points are numbered from 1 in the record, but LWM and VTP lines from 0, so these two lines
    // come out as 0 and 1.
    s.VTPLines = {QStringLiteral("VTPPoint 4085, 4086"), QStringLiteral("VTPPoint 1, 2")};
    s.NumVTPLines = 2;
    // Only the quoted code reaches the record line; the text from the semicolon on is dropped, as
    // the -VTPTYPE line below shows.
    s.VTPType = QStringLiteral("\"1024\" ;unknown/perennial");
    s.Comment = QStringLiteral("north shore");
    // Lines as the reader gives them back: one blank between words, the code
    // in its quotes.
    EXPECT_EQ(written(*area), (QStringList{"LWMSURFACETYPE 3",
                                           "-ACTIVE = True",
                                           "-DISPLAY = 2 65280 16776960",
                                           "-NAME = Lake 1",
                                           "-LATITUDE = 47.45",
                                           "-LONGITUDE = -122.31",
                                           "-ALTITUDE = 12.7 M MSL",
                                           "-RESOLUTION = 0",
                                           "-RANGE = 20 KM",
                                           "-FLAGS = 1 1",
                                           "-POINT = 1 10 20 1 2 5 6 3 4 7 8",
                                           "-POINT = 2 30.5 -40.25 -1 767 4080 4335 31 0 255 0",
                                           "-LWMPOINT = 0 LWMPoint 7, 8",
                                           "-VTPPOINT = 0 VTPPoint 4085, 4086",
                                           "-VTPPOINT = 1 VTPPoint 1, 2",
                                           "-LWMASK = 0",
                                           "-VTPLINEWIDTH = 1",
                                           "-VTPLINEPOLY = 1",
                                           "-VTPTYPE = \"1024\"",
                                           "-VTPLANDCLASS = ",
                                           "-VTPLAYER = 0",
                                           "-COMMENT = north shore",
                                           " "}));
}

// One reading case: the record lines to feed in and a check on the record that results. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct LWMReadingCase {
    const char* name;
    QStringList lines;
    std::function<void(const LWMSurfaceStruct&)> check;
};

class LWMReadingTest : public LWMSurfaceTest,
                       public ::testing::WithParamInterface<LWMReadingCase> {};

const LWMReadingCase kReadings[] = {
    {"AltitudeKeepsItsDecimals",
     {"-ALTITUDE = 12,7 M MSL", "-RESOLUTION = 5"},
     [](const LWMSurfaceStruct& s) {
         // A decimal comma is read like a point, so 12,7 gives 12.7 and the fraction is kept,
         // unlike the truncated default of a new area.
         EXPECT_EQ(s.Altitude.Number, 12.7f);
         EXPECT_EQ(s.Altitude.unit, "M");
         EXPECT_EQ(s.Altitude.ref, "MSL");
         // The line says 5, yet the record stays at 0: a resolution in the project does not change
         // the area.
         EXPECT_EQ(s.Resolution, 0);
     }},
    {"VTPCodesAreThePartBeforeTheComment",
     {"-VTPTYPE = \"1024\" ;unknown/perennial", "-VTPLANDCLASS = \"1025 ;urban\""},
     [](const LWMSurfaceStruct& s) {
         EXPECT_EQ(s.VTPType, "\"1024\"");
         // In this line the semicolon stands inside the quotes. The cut at the semicolon takes the
         // closing quote away with the comment, and the stored code has it again: "1025 ;urban"
         // becomes "1025" in its quotes.
         EXPECT_EQ(s.VTPLandClass, "\"1025\"");
     }},
    {"EmptyVTPTypeStaysEmpty",
     {"-VTPTYPE = "},
     [](const LWMSurfaceStruct& s) { EXPECT_EQ(s.VTPType, ""); }},
    {"FlagsAndNumbersRoundToWhole",
     {"-FLAGS = 0 1", "-LWMASK = 1", "-VTPLINEWIDTH = 2.5", "-VTPLINEPOLY = 0", "-VTPLAYER = 3.5",
      "-DISPLAY = 4.5 255 0", "-ACTIVE = false"},
     [](const LWMSurfaceStruct& s) {
         // The two numbers of -FLAGS are separate switches, the LWM one first and the VTP one
         // second.
         EXPECT_EQ(s.LWMActive, 0);
         EXPECT_EQ(s.VTPActive, 1);
         EXPECT_EQ(s.LWMask, 1);
         // Halves round to the even neighbour: 2.5 gives 2, while 3.5 for the layer and 4.5 for
         // the display layer both give 4. Rounding halves up would give 3, 4 and 5.
         EXPECT_EQ(s.VTPLineWidth, 2);
         EXPECT_EQ(s.VTPLinePoly, 0);
         EXPECT_EQ(s.VTPLayer, 4);
         EXPECT_EQ(s.displaylayer, 4);
         EXPECT_EQ(s.DisplayColor, 255);
         EXPECT_EQ(s.active, 0);
     }},
    {"NameAndCommentJoinTheirWords",
     {"-NAME = North   Lake", "-COMMENT = two  words"},
     [](const LWMSurfaceStruct& s) {
         EXPECT_EQ(s.Name, "North Lake");
         EXPECT_EQ(s.Comment, "two words");
     }},
    {"SubPositionsAreBoundedToOneByte",
     {"-POINT = 1 5 6 384 256 4380 4080 0 0 300 -2"},
     [](const LWMSurfaceStruct& s) {
         ASSERT_EQ(s.NumPoints, 1);
         // Out-of-range sub values are clamped, not wrapped: 300 becomes 255 and -2 becomes 0. The
         // bound applies to the sub pair alone, so PointX keeps its 4380.
         EXPECT_EQ(s.Points[0].SubX, 255);
         EXPECT_EQ(s.Points[0].SubY, 0);
         EXPECT_EQ(s.Points[0].PointX, 4380);
     }},
};

TEST_P(LWMReadingTest, ReadsTheValueAsStored) {
    // Created before the read so that it catches what the reader reports; these odd but readable
    // values must raise no message.
    AreaMessages messages;
    auto area = readBack<LWMSurfaceClass>(GetParam().lines);
    GetParam().check(area->record());
    EXPECT_EQ(messages.lines, QStringList());
}

INSTANTIATE_TEST_SUITE_P(LWM, LWMReadingTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

// One case of record lines that do not add up: the number of points and the VTP lines that
// survive, and the texts that the warning has to contain.
struct LWMLinesCase {
    const char* name;
    QStringList lines;
    int32_t points;
    QStringList vtpLines;
    QStringList reported; // parts of the one warning line
};

class LWMLinesTest : public LWMSurfaceTest, public ::testing::WithParamInterface<LWMLinesCase> {};

const LWMLinesCase kLines[] = {
    {"GapsAreLeftOut",
     {"-POINT = 1 1 1 0 0 0 0 0 0 0 0", "-POINT = 3 3 3 0 0 0 0 0 0 0 0", "-VTPPOINT = 0 a",
      "-VTPPOINT = 2 c"},
     2,
     {"a", "c"},
     {"1 missing point number left out", "1 missing VTP line left out"}},
    {"OversizedNumbersAreRefused",
     {"-POINT = 1 1 1 0 0 0 0 0 0 0 0", "-POINT = 9000000 3 3 0 0 0 0 0 0 0 0",
      "-POINT = 0 3 3 0 0 0 0 0 0 0 0", "-VTPPOINT = 40000 x", "-VTPPOINT = -1 y",
      "-VTPPOINT = 0 a"},
     1,
     {"a"},
     {"point number 9000000 refused", "point number 0 refused", "VTPPOINT number 40000 refused",
      "VTPPOINT number -1 refused"}},
    {"IncompletePointIsRefused",
     {"-POINT = 1 1 1 0 0 0 0 0 0 0 0", "-POINT = 2 5 6 7"},
     1,
     {},
     {"point 2 incomplete"}},
};

TEST_P(LWMLinesTest, KeepsTheLinesReadAndReportsTheRest) {
    const LWMLinesCase& c = GetParam();
    AreaMessages messages;
    auto area = readBack<LWMSurfaceClass>(c.lines);
    const LWMSurfaceStruct& s = area->record();
    EXPECT_EQ(s.NumPoints, c.points);
    // The vector must be as long as the count. Room left for a refused or missing number would
    // show here, for example nine million entries for point 9000000.
    EXPECT_EQ(static_cast<int32_t>(s.Points.size()), c.points);
    EXPECT_EQ(s.NumVTPLines, c.vtpLines.size());
    EXPECT_EQ(s.VTPLines, c.vtpLines);
    // All the problems of one area share a single warning line. The assertion stops the test if
    // there is none, since at(0) below needs it.
    ASSERT_EQ(messages.lines.size(), 1);
    EXPECT_TRUE(messages.lines.at(0).startsWith("WARNING - Coastliner"));
    for (const QString& part : c.reported)
        EXPECT_TRUE(messages.lines.at(0).contains(part)) << messages.lines.at(0).toStdString();
    // Point 1 is sound in every case, so it has to survive whatever is wrong with its neighbours.
    EXPECT_EQ(s.Points[0].X, 1);
}

INSTANTIATE_TEST_SUITE_P(LWM, LWMLinesTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LWMSurfaceTest, CellOfTheReferencePointIsClampedToTheGrid) {
    // The expected cells fit a grid 768 wide and 512 high, counted from 90 north and 180 west,
    // with 32 areas to a cell. Longitude -122.31 gives 57.69 / 360 * 768 = 123.07, so cell 123 and
    // area 0.07 * 32 = 2. Longitude 180 would give cell 768, one past the end, and is held at cell
    // 767, area 31.
    const struct {
        double lat, lon;
        int16_t cellX, cellY, areaX, areaY;
    } cases[] = {
        {0, 0, 384, 256, 0, 0},
        {-0.0001, 180, 767, 256, 31, 0},
        {90, -180, 0, 0, 0, 0},
        {47.45, -122.31, 123, 121, 2, 0},
    };
    for (const auto& c : cases) {
        LWMSurfaceStruct s;
        s.Latitude = degrees(c.lat, "LAT");
        s.Longitude = degrees(c.lon, "LON");
        cellOfReference(s);
        EXPECT_EQ(std::tie(s.CellX, s.CellY, s.AreaX, s.AreaY),
                  std::tie(c.cellX, c.cellY, c.areaX, c.areaY))
            << c.lat << " " << c.lon;
    }
}

TEST_F(LWMSurfaceTest, EveryMoveGivesThePointsTheirTerrainPlacesAgain) {
    auto area = lwmThrough({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    select(*area, 2);
    // With both increments zero the first two arguments are the target, so the selected point 2
    // goes to exactly (9000, -7000).
    area->MoveObject(9000, -7000, *model, 0, 0);
    expectPlacesFollowPositions(area->record());
    EXPECT_EQ(area->record().Points[1].X, 9000);

    // With increments given the move is relative: point 2 goes from (9000, -7000) to (10500,
    // -5500), and the zeros in front are not a target.
    area->MoveObject(0, 0, *model, 1500, 1500);
    expectPlacesFollowPositions(area->record());

    ASSERT_TRUE(area->InsertPoint(*model, window));
    EXPECT_EQ(area->record().NumPoints, 5);
    // The new point follows the selected one and takes over the selection, so 2 becomes 3.
    EXPECT_EQ(area->SelectedPoint(), 3);
    expectPlacesFollowPositions(area->record());

    // From here the increments apply to the whole area; point 1, until now at X 0, is the one that
    // proves it.
    area->setAllPointsFlag(true);
    area->MoveObject(0, 0, *model, -2500, 800);
    expectPlacesFollowPositions(area->record());
    EXPECT_EQ(area->record().Points[0].X, -2500);
}

TEST_F(LWMSurfaceTest, ShiftMovesThePointsAndTheirTerrainPlaces) {
    auto owned = lwmThrough({{0, 0}, {4000, 0}, {4000, 3000}});
    owned->record().Latitude = degrees(47.45, "LAT");
    owned->record().Longitude = degrees(-122.31, "LON");
    // The shift works on the model's objects, so the area has to be filed there first. Ownership
    // passes on with the move, and the test goes on with the returned reference, as owned is empty
    // now.
    LWMSurfaceClass& area = file(std::move(owned));
    shiftRotateScenery(*model, readShiftRotateMove("5000", "-3000", "90"));
    const LWMSurfaceStruct& s = area.record();
    // The shift comes before the turn, and the turn is clockwise about the map's origin: (0, 0)
    // goes to (5000, -3000), and (x, y) to (y, -x) then gives (-3000, -5000).
    EXPECT_NEAR(s.Points[0].X, -3000, 0.01);
    EXPECT_NEAR(s.Points[0].Y, -5000, 0.01);
    expectPlacesFollowPositions(s);
    EXPECT_EQ(s.CellX, 123); // the reference point's cell stays
}

TEST_F(LWMSurfaceTest, HitTestNeedsTwoPoints) {
    auto one = lwmThrough({{10, 10}});
    // A single point gives no hit even when the click is right on it.
    EXPECT_EQ(one->DistanceFromPoint(10, 10, 0, 0, 1), 99999);
    auto two = lwmThrough({{10, 10}, {50, 10}});
    // Chosen to lie outside the drag radius at zoom 1, so the true distance to point 2 comes back
    // instead of 0.
    const double far = 10 + gDesktop.DragPixels + 5.0;
    EXPECT_EQ(two->DistanceFromPoint(50 + far, 10, 0, 0, 1), far);
    EXPECT_EQ(two->NearestPoint(), 2);
    // One unit from point 1 is inside the radius. The distance is then reported as 0 and the area
    // is marked as draggable by that point.
    EXPECT_EQ(two->DistanceFromPoint(11, 10, 0, 0, 1), 0) << "within the drag radius";
    EXPECT_TRUE(two->InDragOutline());
    EXPECT_EQ(two->NearestPoint(), 1);
}

TEST_F(LWMSurfaceTest, DrawsItsFilledOutlineAndTheSelectedPoint) {
    auto area = lwmThrough({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    LWMSurfaceStruct& s = area->record();
    // Colours hold red in the low byte and blue in the high byte, so 0x0000FF is drawn as
    // QColor(255, 0, 0).
    s.DisplayColor = 0x0000FF; // red
    s.FillColor = kLWMFillColor;
    window.Colors.clrSelected = 0xFF00FF;
    window.showColoration = -1;
    window.ShowPoints = 0;
    window.ZoomMPerPixel = 1;
    // With this origin and one metre per pixel, map (0, 0) is pixel (100, 100), and the square
    // from -50 to 50 covers pixels 50 to 150 both ways.
    window.xloc = 100;
    window.yloc = 100;
    // Each call paints on a fresh white image, so nothing from an earlier drawing can satisfy a
    // later check. The area and window are read at the call, which lets the test change colours in
    // between.
    const auto draw = [&](int16_t selected) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter pic(&image);
        area->DrawObject(pic, nullptr, 0, window, selected, *model, 13);
        // Painting is ended before the image is returned, so the painter no longer holds the
        // device when the image leaves the lambda.
        pic.end();
        return image;
    };
    QImage image = draw(0);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(0, 255, 255)) << "filled";
    EXPECT_EQ(image.pixelColor(100, 50), QColor(255, 0, 0)) << "outline";
    EXPECT_EQ(image.pixelColor(150, 100), QColor(255, 0, 0)) << "closing edge";
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));

    select(*area, 3); // map (50, 50): pixel (150, 50)
    area->setAllPointsFlag(true);
    image = draw(1);
    // This pixel is on the edge between points 1 and 2, away from selected point 3, so its colour
    // shows that the whole outline is marked.
    EXPECT_EQ(image.pixelColor(100, 150), QColor(255, 0, 255)) << "the whole area selected";
    EXPECT_EQ(image.pixelColor(150 + gDesktop.DragPixels, 50), QColor(255, 0, 255))
        << "the selected point's circle";

    // A fill colour equal to the window's background means that the inside is left alone, and the
    // centre keeps the white of the image.
    s.FillColor = window.Colors.clrBackground;
    image = draw(0);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white)) << "no fill";
}

TEST_F(LWMSurfaceTest, SelectedPointTravelsWithTheRecord) {
    auto area = lwmThrough({{10, 10}, {50, 10}, {50, 50}});
    select(*area, 3);
    area->TransferToStruct();
    EXPECT_EQ(gLWMSurfaceStruct.SelectedPoint, 3);
    gLWMSurfaceStruct.SelectedPoint = 1;
    area->TransferFromStruct();
    EXPECT_EQ(area->SelectedPoint(), 1);
    // The area has three points, so 9 cannot be a selection; taking the record back turns it into
    // 0, none, instead of keeping an index beyond the list.
    gLWMSurfaceStruct.SelectedPoint = 9;
    area->TransferFromStruct();
    EXPECT_EQ(area->SelectedPoint(), 0);
}

TEST_F(LWMSurfaceTest, TreeTextNamesTheArea) {
    auto area = lwmThrough({{10, 10}, {50, 10}});
    area->setIndex(3);
    area->record().Name = QStringLiteral("LWM_003");
    QTreeWidget tree;
    area->ObjectTree(tree, nullptr);
    // Stops the test on an empty tree, where topLevelItem(0) would return a null pointer.
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "LWM  3 : LWM_003");
}

TEST_F(LWMSurfaceTest, EditingGoesThroughTheToolAndCancelKeepsTheArea) {
    auto area = lwmThrough({{10, 10}, {50, 10}});
    EXPECT_NO_THROW(area->EditObject(*model, window));
    // With no tool hooked in, editing neither throws nor changes the area; it ends as if the user
    // had cancelled, which is the value -1.
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(area->record().NumPoints, 2);

    LWMSurfaceClass* shown = nullptr;
    // Cancel has to come first: it expects the constructed name LWM_001, which the accepted edit
    // then replaces for good.
    for (const int16_t cancel : {int16_t{-1}, int16_t{0}}) {
        lwmSurfaceHooks().showCoastlineTool = [&](SceneryModelClass&, WindowClass&,
                                                  LWMSurfaceClass& edited) {
            shown = &edited;
            // The tool edits the shared record, not the area. EditObject brings it back into the
            // area afterwards, unless the flag is -1.
            gLWMSurfaceStruct.Name = QStringLiteral("Edited");
            gCancelFlag = cancel;
        };
        area->EditObject(*model, window);
        EXPECT_EQ(shown, area.get());
        EXPECT_EQ(area->record().Name, cancel == -1 ? "LWM_001" : "Edited");
    }
}

} // namespace vmk::test
