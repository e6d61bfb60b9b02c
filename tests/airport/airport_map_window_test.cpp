#include "airport/airport.h"
#include "airport/drawing_test_support.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "core/lat_lon.h"
#include "editor/map_picture.h"
#include "editor/scenery_window_fixture.h"

#include <QDir>

namespace vmk::test {

// A map window showing an airport with its edge lights and two crossing
// runways with their ILS, drawn headless as the window draws its map. The
// picture is kept as an artefact of the build.
class AirportMapWindow : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        window->resize(800, 600);
        view().ZoomMPerPixel = 6;
        view().xloc = 400;
        view().yloc = 290;
        scenery().centerLat = Degrees(47.5, "LAT");
        scenery().centerLon = Degrees(8.5, "LON");
        scenery().altitude = {1400, QStringLiteral("FT"), QStringLiteral("MSL")};
    }

    AirportClass& addAirport() {
        auto object = std::make_unique<AirportClass>();
        object->ConstructObject(scenery(), view(), QString());
        AirportStruct& a = object->record();
        a.ICAOIdent = QStringLiteral("LSZH");
        a.Name = QStringLiteral("Zurich");
        a.MagVar = -2;
        // Edge lights along the edge of an apron east of the runways.
        for (int k = 0; k < 8; ++k) {
            EdgeLightClass light;
            light.posX = 700 + 40 * k;
            light.posY = -150 + 12 * k;
            a.EdgeLights.append(light);
        }
        gAirportStruct = a;
        std::unique_ptr<SceneryObject> owned = std::move(object);
        return static_cast<AirportClass&>(*scenery().objects.AddWithIndexBump(owned));
    }

    // A runway with both ILS (markers at the primary end), the runway's
    // approach lights, VASI, displaced threshold and overrun.
    RunwayClass& addRunway(double x, double y, double heading, double length, double width,
                           const char* number) {
        auto object = std::make_unique<RunwayClass>();
        object->ConstructObject(scenery(), view(), QString());
        RunwayStruct& r = object->record();
        r.posX = x;
        r.posY = y;
        r.Heading = heading;
        r.Length = {length, QStringLiteral("M")};
        r.Width = {width, QStringLiteral("M")};
        r.PrimaryNumber = QLatin1String(number);
        r.ApproachSystem = {QStringLiteral("ALSF2"), QStringLiteral("MALSR")};
        r.ThresholdLength[1] = {150, QStringLiteral("M")};
        r.OverrunLength[1] = {120, QStringLiteral("M")};
        r.VasiPresent = {1, 1};
        r.VasiType = {QStringLiteral("PAPI4"), QStringLiteral("VASI32")};
        r.VasiSide = {QStringLiteral("LEFT"), QStringLiteral("RIGHT")};
        r.VasiBiasX = {AirportDistanceClass{40, QStringLiteral("M")},
                       AirportDistanceClass{40, QStringLiteral("M")}};
        r.VasiDistance = {AirportDistanceClass{300, QStringLiteral("M")},
                          AirportDistanceClass{300, QStringLiteral("M")}};
        r.VasiSpacing = {AirportDistanceClass{20, QStringLiteral("M")},
                         AirportDistanceClass{20, QStringLiteral("M")}};
        for (ILSClass* ils : {&r.PrimaryILS, &r.SecondaryILS}) {
            ILSStruct& s = ils->record();
            s.active = -1;
            s.Frequency = 110.5;
            s.Range = {3, QStringLiteral("KM")};
        }
        r.PrimaryILS.record().Beacons = {AirportDistanceClass{300, QStringLiteral("M")},
                                         AirportDistanceClass{900, QStringLiteral("M")},
                                         AirportDistanceClass{1400, QStringLiteral("M")}};
        object->InitializeObject(scenery());
        std::unique_ptr<SceneryObject> owned = std::move(object);
        return static_cast<RunwayClass&>(*scenery().objects.AddWithIndexBump(owned));
    }

    // A station of kind T placed at map point (x, y) with its creation defaults.
    template <typename T> void addStation(double x, double y) {
        auto object = std::make_unique<T>();
        object->ConstructObject(scenery(), view(), QString());
        object->record().posX = x;
        object->record().posY = y;
        std::unique_ptr<SceneryObject> owned = std::move(object);
        scenery().objects.AddWithIndexBump(owned);
    }
};

TEST_F(AirportMapWindow, AirportWithTwoCrossingRunwaysTheirILSAVorAndAnNdb) {
    addAirport();
    RunwayClass& first = addRunway(0, 0, 160, 2000, 60, "16");
    RunwayClass& second = addRunway(-100, 150, 280, 1600, 45, "28");
    addStation<VORClass>(-1200, -900);
    addStation<NDBClass>(1300, 1000);
    window->GraphMain();

    const QString folder = QStringLiteral(VMK_BUILD_DIR "/artifacts");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/airport_map_window.png");
    ASSERT_TRUE(picture().save(file, "PNG")) << file.toStdString();

    const ColorClass& c = view().Colors;
    EXPECT_GT(countColor(picture(), picture().rect(), colorOf(c.clrRunwayFill)), 2000);
    // Both runways and their four ILS were drawn, and their outlines kept.
    EXPECT_FALSE(first.record().DrawOutline.empty());
    EXPECT_FALSE(second.record().DrawOutline.empty());
    for (const RunwayClass* runway : {&first, &second})
        for (const ILSClass* ils : {&runway->record().PrimaryILS, &runway->record().SecondaryILS})
            EXPECT_EQ(ils->record().DrawOutline.size(), 4U);
    EXPECT_GT(countColor(picture(), picture().rect(), colorOf(c.clrILS)), 100);
    EXPECT_GT(countColor(picture(), picture().rect(), colorOf(c.clrOuterMarker)), 10);
    // Edge lights this small show their white cross.
    EXPECT_EQ(colourAt(700, -150), kPaletteWhite);
    EXPECT_EQ(colourAt(820, -114), kPaletteWhite);
    EXPECT_GT(countColor(picture(), picture().rect(), kPaletteDarkRed), 2);
    // The two stations in their scheme colours.
    EXPECT_GT(countColor(picture(), picture().rect(), colorOf(c.clrVOR)), 20);
    EXPECT_GT(countColor(picture(), picture().rect(), colorOf(c.clrNDB)), 10);
}

} // namespace vmk::test
