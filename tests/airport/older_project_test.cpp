/*
 * Reads the sections of an older airport project into objects, completes them, and checks the
 * airport, the runway and its two ILS, then saves and reads them again. The fixture's load() does
 * the work of a project reader in three passes: build and file the objects, initialise them
 * against the current airport, and join stand-alone ILS to runways. The order matters, since the
 * later passes rely on the airport and the runways already being there. gCurrentAirport and the
 * airport struct are shared by all passes.
 */
#include "airport/record_test_support.h"
#include "airport/runway.h"
#include "core/coordinates.h"
#include "map/window_class.h"

namespace vmk::test {

namespace {

class OlderProject : public AirportRecordTest {
protected:
    // Reads a project's sections the way the project reader hands them over:
    // each line to the current section's object, a header line files it and
    // opens the next. Then the objects are completed and each stand-alone ILS
    // that names a runway end joins that runway.
    void load(const QStringList& lines) {
        std::unique_ptr<SceneryObject> current;
        QList<QStringList> all = TokenLines(lines);
        // An empty second token does not start with "-", so this row acts as a header: it files
        // the last object, and makeObject returns null for it.
        all.append(QStringList(11)); // the end of the file closes the last section
        for (const QStringList& tokens : all) {
            // The current object is also given the header line of the next section, before it is
            // filed.
            if (current)
                current->ReadKRVFile(*model, tokens);
            if (tokens[1].startsWith(QLatin1Char('-')))
                continue;
            if (current) {
                const QString key = current->keystring();
                // A failed ASSERT leaves load() but not the test that called it, which goes on
                // with its own checks.
                ASSERT_NE(model->objects.Add(key, current), nullptr) << key.toStdString();
            }
            // An unknown keyword gives null, and the key lines below it are then passed over until
            // the next header.
            current = makeObject(tokens[1]);
            if (current)
                current->ConstructObject(*model, window, QString());
        }
        // Has to come before the initialisation, so that runways and ILS find an airport in the
        // shared struct. With several airports the last one stays current.
        for (SceneryObject& object : model->objects) {
            if (auto* airport = dynamic_cast<AirportClass*>(&object)) {
                gCurrentAirport = airport;
                airport->TransferToStruct();
            }
        }
        model->objects.ForEach([this](SceneryObject& object) { object.InitializeObject(*model); });
        model->objects.ForEach([this](SceneryObject& object) {
            auto* ils = dynamic_cast<ILSClass*>(&object);
            if (!ils)
                return;
            for (SceneryObject& other : model->objects)
                if (auto* runway = dynamic_cast<RunwayClass*>(&other);
                    runway && runway->AttachILS(*ils)) {
                    // The ILS now lives on in the runway's record, so the separate object goes.
                    // Returning at once matters: the collection has changed under the loop over
                    // it.
                    model->objects.Remove(ils);
                    return;
                }
        });
    }

    static std::unique_ptr<SceneryObject> makeObject(const QString& keyword) {
        if (keyword == QLatin1String("AIRPORT"))
            return std::make_unique<AirportClass>();
        // Runway sections may be headed RUNWAY or PISTE; both make the same object.
        if (keyword == QLatin1String("RUNWAY") || keyword == QLatin1String("PISTE"))
            return std::make_unique<RunwayClass>();
        if (keyword == QLatin1String("ILS"))
            return std::make_unique<ILSClass>();
        return nullptr;
    }

    // Sections come out in the order of the collection, without the fixture file's own layout.
    QStringList save() {
        QStringList lines;
        for (SceneryObject& object : model->objects)
            object.WriteKRVFile(lines, *model, 0);
        return lines;
    }

    WindowClass window;
};

QStringList fixtureLines() {
    TextLineFile file;
    EXPECT_TRUE(file.Open(QStringLiteral(VMK_FIXTURES_DIR "/project/older_airport.krv")));
    QStringList lines;
    while (!file.AtEnd())
        lines.append(file.ReadLine());
    return lines;
}

} // namespace

TEST_F(OlderProject, SectionsOfAnOlderFileBecomeAirportRunwayAndIls) {
    // The count is part of the key, so it starts from zero for the airport to be found as
    // "Airport00001".
    model->nAirport = 0;
    load(fixtureLines());
    // The file's stand-alone ILS is not counted, as it has moved into the runway.
    ASSERT_EQ(model->objects.Count(), 2);

    auto* airport = dynamic_cast<AirportClass*>(model->objects.Item("Airport00001"));
    ASSERT_NE(airport, nullptr);
    const AirportStruct& a = airport->record();
    EXPECT_EQ(a.ICAOIdent, "LFSB");
    EXPECT_EQ(a.Name, "Bâle Mulhouse");
    EXPECT_DOUBLE_EQ(a.MagVar, -1.5);
    EXPECT_NEAR(a.latitude.DecimalDegrees, 47.59, 1e-12);
    EXPECT_NEAR(a.longitude.DecimalDegrees, 7.53, 1e-12);
    ASSERT_EQ(a.Frequencies.size(), 3);
    EXPECT_EQ(a.Frequencies[1].name, "Mulhouse Tour");
    EXPECT_EQ(a.Frequencies[2].name, ""); // the comment after ";" is not part of it

    auto* runway = dynamic_cast<RunwayClass*>(model->objects.Item("RunwayLFSB00001"));
    ASSERT_NE(runway, nullptr);
    const RunwayStruct& r = runway->record();
    EXPECT_DOUBLE_EQ(r.Heading, 154);
    EXPECT_DOUBLE_EQ(r.Length.Number, 3900);
    EXPECT_EQ(r.Surface, "ASPHALT");
    // The far end of runway 15, 15 + 18.
    EXPECT_EQ(r.SecondaryNumber, "33");
    const ILSStruct& south = r.PrimaryILS.record();
    EXPECT_EQ(south.active, -1);
    EXPECT_EQ(south.Name, "Bâle Sud");
    EXPECT_EQ(south.RunwayName, "15");
    EXPECT_DOUBLE_EQ(south.Beacons[0].Number, 0.3);
    // The stand-alone ILS for 33 has joined the runway's other end.
    const ILSStruct& north = r.SecondaryILS.record();
    EXPECT_DOUBLE_EQ(north.Frequency, 109.7);
    EXPECT_EQ(north.Name, "Bâle Nord");
    EXPECT_NEAR(north.GSLatitude.DecimalDegrees, 47.6, 1e-12);
    LatLonClass lat = north.LocLatitude;
    LatLonClass lon = north.LocLongitude;
    double x = 0, y = 0;
    UTMCoordClass utm;
    LatLonToXY(*model, lat, lon, x, y, utm);
    // The position must come from the very conversion made here, from the localizer's latitude and
    // longitude, so it is expected to match exactly.
    EXPECT_DOUBLE_EQ(north.LocX, x);
    EXPECT_DOUBLE_EQ(north.LocY, y);
}

TEST_F(OlderProject, SavedAndReadAgainGivesTheSameSections) {
    load(fixtureLines());
    const QStringList first = save();
    auto fresh = std::make_unique<SceneryModelClass>();
    // Positions depend on the centre, so the fresh model takes over the old one's. It starts
    // without objects, and the second save thus holds nothing left from the first load.
    fresh->centerLat = model->centerLat;
    fresh->centerLon = model->centerLon;
    model = std::move(fresh);
    load(first);
    // Measured against the first save and not against the fixture, because saving does not have to
    // reproduce the older layout.
    EXPECT_EQ(save(), first);
}

} // namespace vmk::test
