// Flatten areas: a new area, the Area16N block of the SCASM side file (also
// under a locale that writes decimal commas) and the side file a generation
// writes for them.
#include "areas/area_test_support.h"
#include "core/lat_lon.h"
#include "generation/compile_list.h"
#include "generation/generation_test_support.h"
#include "generation/xml_generator.h"
#include "support/file_helpers.h"

#include <QLocale>

namespace vmk::test {

namespace {

// The exclusion tests have a helper of the same name; the unnamed namespace keeps the two apart
// when they are linked into one program.
QString fixtureText(const char* name) {
    return QString::fromUtf8(
        readFile(QStringLiteral(VMK_FIXTURES_DIR "/areas/") + QLatin1String(name)));
}

// The five vertices of the golden block.
FlattenStruct goldenRecord() {
    FlattenStruct s;
    s.comment = QStringLiteral("Pad 1");
    s.altitude = {100, QStringLiteral("FT"), QStringLiteral("MSL")};
    const double places[5][2] = {
        {47.5, 8.5}, {47.5012, 8.5031}, {47.49875, 8.50425}, {47.4991, 8.4987}, {47.5003, 8.49755}};
    // The vertices must exist before the loop indexes them.
    s.points.assign(5, VertexStruct{});
    for (size_t i = 0; i < 5; ++i) {
        s.points[i].latitude.DecimalDegrees = places[i][0];
        s.points[i].longitude.DecimalDegrees = places[i][1];
        // The degrees have to be in place before this call, which works on the coordinate it is
        // given and is told the axis by name.
        NormalizeLatLon(s.points[i].latitude, QStringLiteral("LAT"));
        NormalizeLatLon(s.points[i].longitude, QStringLiteral("LON"));
    }
    // The count is kept apart from the vector and has to agree with its size.
    s.numPoints = 5;
    return s;
}

// Puts the default locale back at the end of the scope, however the scope is left, so that other
// tests do not inherit a changed one. A default-constructed QLocale holds the current default, so
// the keeper must be created before setDefault is called.
class LocaleKeeper {
public:
    ~LocaleKeeper() { QLocale::setDefault(mSaved); }

private:
    QLocale mSaved;
};

} // namespace

TEST_F(AreaTest, NewFlattenAreaIsATriangleAtTheSceneryAltitude) {
    model->altitude = {412.5, QStringLiteral("FT"), QStringLiteral("AGL")};
    FlattenClass area;
    area.ConstructObject(*model, window, QString());
    // The tip is to the north and the base 160 wide, with the tip 160 above it.
    EXPECT_EQ(placesOf(area), (QList<QPointF>{{200, -20}, {280, -180}, {120, -180}}));
    // 412.5 has an exact float value, so the comparison needs no tolerance.
    EXPECT_EQ(area.record().altitude.Number, 412.5f);
    EXPECT_EQ(area.record().altitude.unit, "FT");
    EXPECT_EQ(area.record().altitude.ref, "AGL");
    EXPECT_EQ(area.record().displayColor, window.Colors.clrFlattenObject);
    EXPECT_EQ(area.SelectedPoint(), 0);
}

TEST_F(AreaTest, Area16NBlockMatchesTheGoldenInEveryLocale) {
    FlattenClass area;
    area.ConstructObject(*model, window, QString());
    // Replaces the whole new record, triangle and scenery altitude included, so the block depends
    // on the golden values alone.
    area.record() = goldenRecord();
    const QString golden = fixtureText("flatten_area16n.sca");
    EXPECT_EQ(area.CreateXML(*model, 7), golden);
    {
        LocaleKeeper keeper;
        // German writes 47.5012 as "47,5012"; numbers formatted through the default locale would
        // break the comparison.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(area.CreateXML(*model, 7), golden);
    }
    // Only mode 7 writes the side file block; the XML modes must stay empty.
    for (int16_t mode : {2, 3, 4, 5, 6})
        EXPECT_EQ(area.CreateXML(*model, mode), "") << mode;
    // The preview describes the edit record.
    gFlattenStruct = goldenRecord();
    gFlattenStruct.comment = QStringLiteral("edited");
    EXPECT_TRUE(area.CreateXML(*model, 1).contains("Elevation Area edited\r\n"));
}

class FlattenSideFileTest : public GenerationTest {
protected:
    // Adds an area with the golden record to the scenery, which then owns it. The record is
    // assigned before the active flag, as the assignment would overwrite the flag.
    FlattenClass& addFlatten(bool active) {
        auto area = std::make_unique<FlattenClass>();
        area->ConstructObject(scenery, window, QString());
        area->record() = goldenRecord();
        area->record().active = active ? -1 : 0;
        // The reference and the key are taken while the pointer still holds the area; after the
        // move it is null. The area itself stays at its address when ownership passes on.
        FlattenClass& kept = *area;
        const QString key = area->keystring();
        std::unique_ptr<SceneryObject> owned = std::move(area);
        scenery.objects.Add(key, owned);
        return kept;
    }
};

TEST_F(FlattenSideFileTest, GenerationWritesActiveFlattenAreasIntoTheSideFileToCompile) {
    useProjectName("pads.vmk");
    addFlatten(false);
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    // An inactive area alone must not bring about a side file, so the compile list has no entry
    // "2".
    EXPECT_FALSE(gCompileList.Contains("2"));

    // The inactive area is still in the scenery. Both have the same record otherwise, so the
    // single "Area16N" counted below shows that one was left out.
    addFlatten(true);
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    // Find is dereferenced on the next line, so a missing entry has to end the test here.
    ASSERT_TRUE(gCompileList.Contains("2"));
    const QString side = gCompileList.Find("2")->XMLFilename;
    EXPECT_TRUE(side.endsWith("pads_API.SCA"));
    const QString text = QString::fromLatin1(bytesOf(side));
    EXPECT_EQ(text.count("Area16N"), 1);
    EXPECT_TRUE(text.contains(fixtureText("flatten_area16n.sca")));
    // The XML document has no part of it.
    const QString document = QString::fromUtf8(bytesOf(gCompileList.Find("1")->XMLFilename));
    // The closing tag shows that the document was written to its end; without this check an empty
    // file would also pass the one below.
    EXPECT_TRUE(document.contains("</FSData>"));
    EXPECT_FALSE(document.contains("Pad 1"));
}

} // namespace vmk::test
