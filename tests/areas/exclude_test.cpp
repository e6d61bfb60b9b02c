// Exclusion areas: a rectangle on the map whose bounds follow its corners,
// and its ExclusionRectangle element.
#include "areas/area_test_support.h"
#include "core/xml_values.h"
#include "support/file_helpers.h"

#include <QTreeWidget>

namespace vmk::test {

namespace {

// Corners 1 north-west, 2 north-east, 3 south-east, 4 south-west.
const QList<QPointF> kRectangle{{0, 100}, {200, 100}, {200, 0}, {0, 0}};

// The directory macro is a string literal, joined to "/areas/" at compile time, so the tests do
// not depend on the folder they are run from.
QString fixtureText(const char* name) {
    return QString::fromUtf8(
        readFile(QStringLiteral(VMK_FIXTURES_DIR "/areas/") + QLatin1String(name)));
}

} // namespace

TEST_F(AreaTest, NewExclusionAreaIsARectangleAboutTheCursorWithEveryCategory) {
    ExcludeClass area;
    // Starts at 0 so that the -1 checked below can only come from ConstructObject.
    window.showExclude = 0;
    area.ConstructObject(*model, window, QString());
    EXPECT_EQ(window.showExclude, -1);
    // The rectangle is 400 wide and 240 high, in the corner order of kRectangle; y grows to the
    // north.
    EXPECT_EQ(placesOf(area), (QList<QPointF>{{0, -60}, {400, -60}, {400, -300}, {0, -300}}));
    const ExcludeStruct& s = area.record();
    for (const ExcludeCategory& category : kExcludeCategories)
        EXPECT_EQ(s.*category.flag, 1) << category.key;
    EXPECT_EQ(s.displayColor, window.Colors.clrExcludeObject);
    EXPECT_EQ(s.fillColor, window.Colors.clrBackground);
    // Strictly less, as a new area must have an extent in both directions.
    EXPECT_LT(s.latitudeMinimum.DecimalDegrees, s.latitudeMaximum.DecimalDegrees);
    EXPECT_LT(s.longitudeMinimum.DecimalDegrees, s.longitudeMaximum.DecimalDegrees);
    EXPECT_EQ(area.keystring(), "Exclude00001");
}

TEST_F(AreaTest, DraggingOneCornerTakesTheCornersBesideItAlong) {
    auto area = areaThrough<ExcludeClass>(kRectangle);
    // Corners are selected by number from 1, while the record's points count from 0: corner 1 is
    // points[0].
    select(*area, 1);
    area->MoveObject(-50, 150, *model, 0, 0);
    // Corner 2 shares the top edge and takes y = 150, corner 4 shares the left edge and takes x =
    // -50. Corner 3 lies opposite and stays.
    EXPECT_EQ(placesOf(*area), (QList<QPointF>{{-50, 150}, {200, 150}, {200, 0}, {-50, 0}}));
    // The bounds are those of the rectangle shown.
    const ExcludeStruct& s = area->record();
    // Compared exactly: the bounds must hold the very values of the corners, here the latitude of
    // the top edge and the longitude of the left one.
    EXPECT_EQ(s.latitudeMaximum.DecimalDegrees, s.points[1].latitude.DecimalDegrees);
    EXPECT_EQ(s.longitudeMinimum.DecimalDegrees, s.points[0].longitude.DecimalDegrees);

    select(*area, 2);
    // This move is given by the last two arguments, a step of 10 and -20, so corner 2 goes from
    // (200, 150) to (210, 130). The leading zeros are not taken as a target.
    area->MoveObject(0, 0, *model, 10, -20);
    EXPECT_EQ(placesOf(*area), (QList<QPointF>{{-50, 130}, {210, 130}, {210, 0}, {-50, 0}}));
}

TEST_F(AreaTest, CornersDraggedPastEachOtherStillGiveOrderedBounds) {
    auto area = areaThrough<ExcludeClass>(kRectangle);
    select(*area, 1);
    // Corner 1 passes the opposite corner at (200, 0) and becomes the south-east one. Bounds taken
    // from fixed corner numbers would now have minimum and maximum swapped.
    area->MoveObject(300, -50, *model, 0, 0);
    const ExcludeStruct& s = area->record();
    EXPECT_LE(s.latitudeMinimum.DecimalDegrees, s.latitudeMaximum.DecimalDegrees);
    EXPECT_LE(s.longitudeMinimum.DecimalDegrees, s.longitudeMaximum.DecimalDegrees);
    const QString xml = area->CreateXML(*model, 2);
    EXPECT_TRUE(
        xml.contains("latitudeMinimum = " + QuoteDecimal(s.latitudeMinimum.DecimalDegrees)));
    EXPECT_TRUE(
        xml.contains("longitudeMaximum = " + QuoteDecimal(s.longitudeMaximum.DecimalDegrees)));
}

TEST_F(AreaTest, ExclusionAreaRefusesAnInsertedCorner) {
    auto area = areaThrough<ExcludeClass>(kRectangle);
    select(*area, 2);
    // The refusal has three parts: a false result, a single message box and corners left as they
    // were.
    EXPECT_FALSE(area->InsertPoint(*model, window));
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().boxes().at(0).text,
              "Cannot Insert a Point in an Exclude area, must be a rectangle");
    EXPECT_EQ(placesOf(*area), kRectangle);
}

TEST_F(AreaTest, ExclusionRectangleMatchesTheGolden) {
    ExcludeClass area;
    area.ConstructObject(*model, window, QString());
    // A reference to the area's own record, so the changes below act on the object itself.
    ExcludeStruct& s = area.record();
    s.latitudeMinimum.DecimalDegrees = 47.25;
    s.latitudeMaximum.DecimalDegrees = 47.5;
    s.longitudeMinimum.DecimalDegrees = 8.25;
    s.longitudeMaximum.DecimalDegrees = 8.5;
    // Any flag other than 0 is set, the import's -1 and a stray 2 included.
    const int16_t flags[8] = {0, 1, -1, 2, 0, 1, 0, 1};
    // The flags are set by position in kExcludeCategories, so the golden text depends on the order
    // of that table. Positions 1, 2, 3, 5 and 7 end up set.
    for (size_t i = 0; i < 8; ++i)
        s.*kExcludeCategories[i].flag = flags[i];
    // As after an XML import: the corners come from the bounds.
    area.UpdateCoordsFromLatLon(*model);
    EXPECT_EQ(area.CreateXML(*model, 2), fixtureText("exclusion_rectangle.xml"));
    // Mode 2 alone writes the rectangle; in another mode, such as 3, the area must add nothing to
    // the output.
    EXPECT_EQ(area.CreateXML(*model, 3), "");
    // The preview describes the edit record, not the object.
    gExcludeStruct = s;
    gExcludeStruct.ExclAll = 1;
    EXPECT_TRUE(area.CreateXML(*model, 1).contains("excludeAllObjects = \"TRUE\""));
    EXPECT_TRUE(area.CreateXML(*model, 2).contains("excludeAllObjects = \"FALSE\""));
    // The map shows the imported rectangle.
    EXPECT_NEAR(area.latitude(), 47.375, 1e-12);
    EXPECT_NEAR(area.longitude(), 8.375, 1e-12);
    // Corners 1 and 2 share the top edge, corners 1 and 4 the left one.
    EXPECT_EQ(s.points[0].posY, s.points[1].posY);
    EXPECT_EQ(s.points[0].posX, s.points[3].posX);
}

TEST_F(AreaTest, ExclusionTreeNodeAndIdent) {
    auto area = areaThrough<ExcludeClass>(kRectangle);
    // Set after construction, so both texts below must be built from the record at the time of the
    // call.
    area->record().comment = QStringLiteral("old hangars");
    EXPECT_EQ(area->Ident(), " Exclude old hangars pt 0");
    QTreeWidget tree;
    // With no parent item given, the node is added at the top level of the tree.
    area->ObjectTree(tree, nullptr);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Exclude Area: old hangars");
}

} // namespace vmk::test
