// The XML of a generic building: the whole text of a default building, the
// shape element of every shape and roof with its rounding, and the values
// the surrounding elements take.
#include "airport/xml_test_support.h"
#include "objects/building_fixture.h"
#include "objects/building_xml.h"

namespace vmk::test {

namespace {

using BuildingXML = BuildingTest;

// A building whose every level tells its values apart: texture 11, 21...,
// heights with halves, repeat values 101, 102, 103, 201...
BuildingStruct layeredBuilding(int16_t type, int16_t roof) {
    // Fields not set here keep the defaults of BuildingStruct. The expected smoothing = "FALSE" of
    // the multi-sided case rests on such a default, since no value is given for it here.
    BuildingStruct s;
    s.latitude = Degrees(47.5, "LAT");
    s.longitude = Degrees(8.5, "LON");
    s.length = 25;
    s.width = 15;
    s.sides = 6;
    s.buildingType = type;
    s.roofType = roof;
    // The first four heights end in .5 so that the rounding shows: 12.5 gives 12, 13.5 gives 14,
    // 2.5 gives 2 and 3.5 gives 4. Plain rounding up would give 13 and 3, cutting off would give
    // 13 and 3 for the second and fourth. The last two heights appear in no expected line.
    const float heights[kBuildingLevels] = {12.5F, 13.5F, 2.5F, 3.5F, 9, 9};
    for (int i = 0; i < kBuildingLevels; ++i) {
        const auto base = static_cast<int16_t>(100 * (i + 1));
        // For i = 2 this gives texture 31, height 2.5 and repeats 301, 302 and 303. A number in
        // the XML therefore tells both the level and the member it came from, and a mix-up between
        // levels fails the comparison.
        s.levels[i] = {10 * (i + 1) + 1, heights[i], static_cast<int16_t>(base + 1),
                       static_cast<int16_t>(base + 2), static_cast<int16_t>(base + 3)};
    }
    return s;
}

// The shape element's lines, trimmed: its opening, then "name = value" each.
QStringList shapeLines(const QString& text) {
    QStringList out;
    bool inside = false;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        // The exact indent of four spaces matters: the scan ends at the building's own closing
        // tag. Without a shape element nothing was collected by then, so the list is empty, as the
        // OlderPlain and UnknownRoof cases expect.
        if (line == QLatin1String("    </GenericBuilding>"))
            break;
        // Six spaces and an opening bracket mark the start of the nested element. The attributes
        // of GenericBuilding come earlier and do not match, so they stay out of the list. Once
        // set, the flag stays set, because the attribute lines that follow have no bracket of
        // their own.
        if (line.startsWith(QLatin1String("      <")))
            inside = true;
        if (inside)
            out << line.trimmed();
    }
    return out;
}

// One row of the table: the building and roof type given to layeredBuilding, and the lines
// shapeLines must return for them. An empty list means that no shape element may be written.
struct ShapeCase {
    const char* name;
    int16_t type;
    int16_t roof;
    QStringList lines;
};

// The lines shared by all four rectangular roofs, in the order they must appear. Only the first
// holds a place marker, which rectangular() fills with the roof's name. These lists must stay
// above kShapes, which is built from them when the program starts, in order of definition.
const QStringList kRectangularStart{"roofType = \"%1\"",
                                    "sizeX = \"25\"",
                                    "sizeZ = \"15\"",
                                    "sizeBottomY = \"12\"",
                                    "textureIndexBottomX = \"101\"",
                                    "textureIndexBottomZ = \"103\"",
                                    "sizeWindowY = \"14\"",
                                    "textureIndexWindowX = \"201\"",
                                    "textureIndexWindowY = \"202\"",
                                    "textureIndexWindowZ = \"203\"",
                                    "sizeTopY = \"2\"",
                                    "textureIndexTopX = \"301\"",
                                    "textureIndexTopZ = \"303\"",
                                    "textureIndexRoofX = \"401\"",
                                    "textureIndexRoofZ = \"403\""};
const QStringList kRidge{"sizeRoofY = \"4\"", "gableTexture = \"51\"",
                         "textureIndexGableY = \"502\"", "textureIndexGableZ = \"503\""};
const QStringList kFace{"faceTexture = \"61\"", "textureIndexFaceX = \"601\"",
                        "textureIndexFaceY = \"602\""};

QStringList rectangular(const char* roof, const QStringList& more) {
    QStringList lines{"<RectangularBuilding"};
    // Only a line with the marker goes through arg(), because Qt warns when arg() finds no marker
    // to replace.
    for (const QString& line : kRectangularStart)
        lines << (line.contains("%1") ? line.arg(QLatin1String(roof)) : line);
    lines << more;
    // The element closes on the line of its last attribute, so the ending is joined to whatever
    // line came last. With no extra lines, as for FLAT, that is the textureIndexRoofZ line.
    lines.last() += "/>";
    return lines;
}

// Takes its list by value, so the caller's lines stay untouched. The list must not be empty, since
// last() needs an element.
QStringList closed(QStringList lines) {
    lines.last() += "/>";
    return lines;
}

const ShapeCase kShapes[] = {
    {"Flat", 0, 0, rectangular("FLAT", {})},
    {"Peaked", 0, 1, rectangular("PEAKED", {"sizeRoofY = \"4\"", "textureIndexRoofY = \"402\""})},
    {"Ridge", 0, 2, rectangular("RIDGE", kRidge)},
    {"Slant", 0, 3, rectangular("SLANT", kRidge + kFace)},
    // The top of a pyramid is half its base (25 / 2 and 15 / 2, halves to
    // even); the roof type plays no part.
    {"Pyramidal", 1, 3,
     closed({"<PyramidalBuilding", "sizeX = \"25\"", "sizeZ = \"15\"", "sizeTopX = \"12\"",
             "sizeTopZ = \"8\"", "sizeBottomY = \"12\"", "textureIndexBottomX = \"101\"",
             "textureIndexBottomZ = \"103\"", "sizeWindowY = \"14\"",
             "textureIndexWindowX = \"201\"", "textureIndexWindowY = \"202\"",
             "textureIndexWindowZ = \"203\"", "sizeTopY = \"2\"", "textureIndexTopX = \"301\"",
             "textureIndexTopZ = \"303\"", "textureIndexRoofX = \"401\"",
             "textureIndexRoofZ = \"403\""})},
    {"MultiSided", 2, 0,
     closed({"<MultiSidedBuilding", "buildingSides = \"6\"", "smoothing = \"FALSE\"",
             "sizeX = \"25\"", "sizeZ = \"15\"", "sizeBottomY = \"12\"",
             "textureIndexBottomX = \"101\"", "sizeWindowY = \"14\"",
             "textureIndexWindowX = \"201\"", "textureIndexWindowY = \"202\"", "sizeTopY = \"2\"",
             "textureIndexTopX = \"301\"", "sizeRoofY = \"4\"", "textureIndexRoofX = \"401\"",
             "textureIndexRoofY = \"402\"", "textureIndexRoofZ = \"403\""})},
    // The older plain building and a roof the simulator does not know get
    // no shape element.
    {"OlderPlain", -1, 0, {}},
    {"UnknownRoof", 0, 4, {}},
};

class BuildingShapes : public ::testing::TestWithParam<ShapeCase> {};

// Compares the shape element line by line, then checks the four textures on the surrounding
// element. Those must be there for every row, also where no shape element is written.
TEST_P(BuildingShapes, ShapeElementAndItsRounding) {
    const ShapeCase& c = GetParam();
    const QString text = buildingElement(layeredBuilding(c.type, c.roof), 3);
    EXPECT_EQ(shapeLines(text), c.lines);
    EXPECT_EQ(XMLAttribute(text, "GenericBuilding", "bottomTexture"), "11");
    EXPECT_EQ(XMLAttribute(text, "GenericBuilding", "windowTexture"), "21");
    EXPECT_EQ(XMLAttribute(text, "GenericBuilding", "topTexture"), "31");
    EXPECT_EQ(XMLAttribute(text, "GenericBuilding", "roofTexture"), "41");
    // Pins what directly follows the opening tag: the closing tag if no shape is expected,
    // otherwise the nested element. An unexpected line between them, which shapeLines would skip,
    // fails here.
    EXPECT_TRUE(text.contains("windowTexture = \"21\">\r\n" +
                              QString(c.lines.isEmpty() ? "    </GenericBuilding>" : "      <")));
    EXPECT_EQ(XMLReadError(text), "");
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryShape, BuildingShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingXML, ADefaultBuildingIsItsGolden) {
    BuildingClass& building = add([](BuildingStruct& s) {
        s.latitude = Degrees(47.5, "LAT");
        s.longitude = Degrees(-122.25, "LON");
    });
    EXPECT_EQ(building.CreateXML(*model, 2), GoldenXML("building_default.xml"));
}

// Covers the conversion to metres, such as 100 FT to 30.48 and 1.5 KM to 1500.0, with at least one
// decimal even for whole numbers. The unit MAGL marks the height as above ground by itself, with
// an empty reference.
TEST_F(BuildingXML, AltitudeInMetresAndItsReference) {
    const struct {
        float number;
        const char* unit;
        const char* ref;
        const char* alt;
        const char* agl;
    } cases[] = {
        {100, "FT", "MSL", "30.48", "FALSE"},
        {100, "FT", "msl", "30.48", "FALSE"},
        {1.5, "KM", "AGL", "1500.0", "TRUE"},
        {12, "MAGL", "", "12.0", "TRUE"},
    };
    for (const auto& c : cases) {
        BuildingStruct s;
        s.altitude = {c.number, QLatin1String(c.unit), QLatin1String(c.ref)};
        const QString text = buildingElement(s, 1);
        EXPECT_EQ(XMLAttribute(text, "SceneryObject", "alt"), c.alt) << c.unit << c.ref;
        EXPECT_EQ(XMLAttribute(text, "SceneryObject", "altitudeIsAgl"), c.agl) << c.ref;
    }
}

TEST_F(BuildingXML, PassesAndTheSharedRecord) {
    BuildingClass& building = add();
    building.setIndex(12);
    // Pass 3 yields no text for a building, and XMLPartOf must agree by reporting None for the
    // same pass.
    EXPECT_EQ(building.CreateXML(*model, 3), "");
    EXPECT_EQ(building.XMLPartOf(3), SceneryObject::XMLPart::None);
    EXPECT_TRUE(building.CreateXML(*model, 2).contains("<!--Generic Building  12 -->"));
    gBuildingStruct = building.record();
    // Only the shared record gets length 77, the building keeps its own. Finding 77 in the text of
    // pass 1 proves that this pass reads gBuildingStruct rather than the object's record.
    gBuildingStruct.length = 77;
    const QString preview = building.CreateXML(*model, 1);
    EXPECT_EQ(XMLAttribute(preview, "RectangularBuilding", "sizeX"), "77");
    EXPECT_TRUE(preview.contains("<!--Generic Building  12 -->"));
    // A roof pad is no part of the building's text.
    const QString without = building.CreateXML(*model, 2);
    // The text without a pad is taken first, then the pad is added to the same building, so the
    // pad is the only difference between the two texts.
    putPadOnRoof(building, *model);
    EXPECT_EQ(building.CreateXML(*model, 2), without);
}

} // namespace

} // namespace vmk::test
