// The conversion of older taxi paths into the taxiway network: on its own,
// and on the load and the save of an older project.
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_writer.h"
#include "support/file_helpers.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_path_conversion.h"
#include "taxiways/taxiway_test_support.h"

#include "core/project_test_support.h"

#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace vmk::test {

namespace {

class TaxiPathConversionTest : public TaxiwayTest {
protected:
    // A path of the current airport through the places, filed in the document.
    TaxiClass& addPath(const QList<QPointF>& places) {
        auto path = std::make_unique<TaxiClass>();
        path->ConstructObject(*model, window, QString());
        TaxiStruct& s = path->record();
        for (int i = 0; i < places.size(); ++i) {
            pathPoint(s, i + 1).posX = places[i].x();
            pathPoint(s, i + 1).posY = places[i].y();
        }
        s.NumPoints = static_cast<int32_t>(places.size());
        path->InitializeObject(*model);
        TaxiClass* filed = path.get();
        std::unique_ptr<SceneryObject> owned = std::move(path);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return *filed;
    }

    QList<const TaxiPointClass*> points() const {
        QList<const TaxiPointClass*> found;
        for (SceneryObject& object : model->objects)
            if (const auto* point = dynamic_cast<const TaxiPointClass*>(&object))
                found.append(point);
        return found;
    }
    QList<const TaxiSegmentClass*> segments() const {
        QList<const TaxiSegmentClass*> found;
        for (SceneryObject& object : model->objects)
            if (const auto* segment = dynamic_cast<const TaxiSegmentClass*>(&object))
                found.append(segment);
        return found;
    }
    const TaxiPointClass* pointWithGUID(const QString& guid) const {
        for (const TaxiPointClass* point : points())
            if (point->record().GUID == guid)
                return point;
        return nullptr;
    }
    static QPointF at(const TaxiPointClass* point) {
        return point ? QPointF(point->record().posX, point->record().posY) : QPointF(-1, -1);
    }
};

TEST_F(TaxiPathConversionTest, APathOfNPointsGivesNPointsAndNMinusOneSegments) {
    addAirport(QStringLiteral("KAAA"));
    TaxiClass& path = addPath({{0, 0}, {50, 0}, {50, 40}, {90, 40}});
    path.record().Segments[1].Width = 22;
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(countOf<TaxiClass>(), 0);
    ASSERT_EQ(points().size(), 4);
    ASSERT_EQ(segments().size(), 3);
    EXPECT_TRUE(NetworkIsSound(*model));
    for (int j = 0; j < 3; ++j) {
        const TaxiSegmentStruct& s = segments()[j]->record();
        EXPECT_EQ(s.StartIndex, j + 1);
        EXPECT_EQ(s.EndIndex, j + 2);
        EXPECT_EQ(s.ICAOIdent, "KAAA");
    }
    EXPECT_EQ(segments()[1]->record().Width, 22);
    // The new points know where they lie on the globe.
    EXPECT_NEAR(points()[0]->record().latitude.DecimalDegrees, 47.5, 0.01);
    EXPECT_NEAR(points()[3]->record().longitude.DecimalDegrees, 8.5, 0.01);
    EXPECT_EQ(model->nTaxiPoints, 4);
    EXPECT_EQ(model->nTaxiSegments, 3);
}

struct MergeCase {
    const char* name;
    double gap;
    int pointsLeft;
};

class TaxiPathMergeTest : public TaxiPathConversionTest,
                          public ::testing::WithParamInterface<MergeCase> {
protected:
    void SetUp() override {
        TaxiPathConversionTest::SetUp();
        addAirport(QStringLiteral("KAAA"));
    }
};

TEST_P(TaxiPathMergeTest, PointsCloserThanOneMetreBecomeOne) {
    const MergeCase& c = GetParam();
    addPath({{0, 0}, {100, 0}});
    addPath({{100 + c.gap, 0}, {100 + c.gap, 80}});
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(points().size(), c.pointsLeft);
    ASSERT_EQ(segments().size(), 2);
    EXPECT_TRUE(NetworkIsSound(*model));
    const bool merged = c.pointsLeft == 3;
    EXPECT_EQ(segments()[1]->record().StartGUID == segments()[0]->record().EndGUID, merged);
    // The earlier point stays where it was.
    EXPECT_EQ(at(pointWithGUID(segments()[0]->record().EndGUID)), QPointF(100, 0));
}

INSTANTIATE_TEST_SUITE_P(Gaps, TaxiPathMergeTest,
                         ::testing::Values(MergeCase{"At99Centimetres", 0.99, 3},
                                           MergeCase{"AtOneMetre", 1.00, 4},
                                           MergeCase{"AtTheSamePlace", 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaxiPathConversionTest, AChainOfClosePointsEndsAtTheEarliestPointThatRemains) {
    addAirport(QStringLiteral("KAAA"));
    // B lies 0.8 m from A, C 0.8 m from B but 1.6 m from A.
    addPath({{0, 0}, {0, 50}});    // A first
    addPath({{0.8, 0}, {30, 50}}); // B
    addPath({{1.6, 0}, {60, 50}}); // C
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_TRUE(NetworkIsSound(*model));
    ASSERT_EQ(points().size(), 4);
    for (const TaxiSegmentClass* segment : segments())
        EXPECT_EQ(at(pointWithGUID(segment->record().StartGUID)), QPointF(0, 0));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(TaxiPathConversionTest, EachPathKeepsItsAirportAndPointsMergeOnlyWithinOne) {
    AirportClass& north = addAirport(QStringLiteral("KAAA"));
    addPoint(500, 500); // KAAA point 1 already exists
    addPath({{0, 0}, {100, 0}});
    addAirport(QStringLiteral("KBBB"));
    TaxiClass& south = addPath({{100.2, 0}, {100.2, 60}});
    makeAirportCurrent(north); // another airport current at conversion time
    ASSERT_EQ(south.ICAOIdent(), "KBBB");
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_TRUE(NetworkIsSound(*model));
    ASSERT_EQ(points().size(), 5); // no merge across airports
    QStringList keys;
    for (const TaxiPointClass* point : points())
        keys.append(point->keystring());
    EXPECT_EQ(keys, (QStringList{"TaxiPointKAAA00001", "TaxiPointKAAA00002", "TaxiPointKAAA00003",
                                 "TaxiPointKBBB00001", "TaxiPointKBBB00002"}));
    ASSERT_EQ(segments().size(), 2);
    EXPECT_EQ(segments()[0]->ICAOIdent(), "KAAA");
    EXPECT_EQ(segments()[1]->ICAOIdent(), "KBBB");
    EXPECT_EQ(segments()[1]->record().StartIndex, 1);
}

TEST_F(TaxiPathConversionTest, TakenKeysAreSkippedWhenFiling) {
    addAirport(QStringLiteral("KAAA"));
    // A segment already holds the key the counter would give the new one.
    TaxiPointClass& a = addPoint(0, 0);
    TaxiPointClass& b = addPoint(10, 0);
    addSegment(a, b);
    model->nTaxiSegments = 0;
    addPath({{0, 200}, {40, 200}});
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_TRUE(NetworkIsSound(*model));
    EXPECT_EQ(segments().size(), 2);
    EXPECT_EQ(points().size(), 4);
}

TEST_F(TaxiPathConversionTest, AParkingLegBecomesATaxiwayEndingAtItsTaxiPoint) {
    addAirport(QStringLiteral("KAAA"));
    TaxiClass& path = addPath({{0, 0}, {20, 0}});
    path.record().Segments[0].Type = QStringLiteral("PARKING");
    ConvertTaxiwaysToNetwork(*model);
    ASSERT_EQ(segments().size(), 1);
    EXPECT_EQ(segments()[0]->record().Type, "TAXI");
    EXPECT_TRUE(NetworkIsSound(*model));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(TaxiPathConversionTest, ASecondRunChangesNothing) {
    addAirport(QStringLiteral("KAAA"));
    addPath({{0, 0}, {100, 0}, {100, 50}});
    addPath({{100.5, 50}, {200, 50}});
    addPath({{0.4, 0.4}, {0, -80}});
    ConvertTaxiwaysToNetwork(*model);
    ASSERT_TRUE(NetworkIsSound(*model));
    const QStringList once = DocumentSnapshot(*model);
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(DocumentSnapshot(*model), once);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(TaxiPathConversionTest, ADocumentWithoutPathsOrClosePointsIsUnchanged) {
    addAirport(QStringLiteral("KAAA"));
    TaxiPointClass& a = addPoint(0, 0);
    TaxiPointClass& b = addPoint(30, 0);
    addSegment(a, b);
    const QStringList before = DocumentSnapshot(*model);
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(DocumentSnapshot(*model), before);
}

// A second run skips the scan for close points when the network is as the
// first run left it; every change the merge depends on must still be seen.
struct ChangeCase {
    const char* name;
    // Changes the network between the two runs: spare is a point of the first
    // airport 60 m from the others, other a point of the second airport 0.5 m
    // from the start of the first airport's segment.
    void (*change)(TaxiwayTest& test, TaxiPointClass& spare, TaxiPointClass& other);
    int pointsLeft;
};

class TaxiMergeAfterChangeTest : public TaxiPathConversionTest,
                                 public ::testing::WithParamInterface<ChangeCase> {
public:
    TaxiPointClass& addPointAt(double x, double y) { return addPoint(x, y); }
};

TEST_P(TaxiMergeAfterChangeTest, ASecondRunMergesWhatTheChangeBroughtClose) {
    const ChangeCase& c = GetParam();
    addAirport(QStringLiteral("KAAA"));
    TaxiPointClass& a = addPoint(0, 0);
    TaxiPointClass& b = addPoint(30, 0);
    TaxiPointClass& spare = addPoint(60, 0);
    addSegment(a, b);
    addAirport(QStringLiteral("KBBB"));
    TaxiPointClass& other = addPoint(0.5, 0);
    ConvertTaxiwaysToNetwork(*model);
    ASSERT_EQ(points().size(), 4);
    c.change(*this, spare, other);
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(points().size(), c.pointsLeft);
    EXPECT_TRUE(NetworkIsSound(*model));
    ASSERT_EQ(segments().size(), 1);
    EXPECT_EQ(segments()[0]->record().StartGUID, a.record().GUID);
    EXPECT_EQ(segments()[0]->record().EndGUID, b.record().GUID);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TaxiMergeAfterChangeTest,
    ::testing::Values(ChangeCase{"Nothing", [](TaxiwayTest&, TaxiPointClass&, TaxiPointClass&) {},
                                 4},
                      ChangeCase{"PointMovedClose",
                                 [](TaxiwayTest&, TaxiPointClass& spare, TaxiPointClass&) {
                                     spare.record().posX = 30.3;
                                 },
                                 3},
                      ChangeCase{"PointMovedToTheOtherAirport",
                                 [](TaxiwayTest&, TaxiPointClass&, TaxiPointClass& other) {
                                     other.record().ICAOIdent = QStringLiteral("KAAA");
                                 },
                                 3},
                      ChangeCase{"ClosePointAdded",
                                 [](TaxiwayTest& test, TaxiPointClass&, TaxiPointClass&) {
                                     static_cast<TaxiMergeAfterChangeTest&>(test).addPointAt(0.2,
                                                                                             0.2);
                                 },
                                 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The older project we wrote: two airports, three paths (one with the older
// one-leg keys and out-of-range numbers), a path end 0.5 m from another path's
// end, and a path of the second airport 0.3 m from a point of the first.
class OlderTaxiProjectTest : public TaxiwayTest {
protected:
    void SetUp() override {
        TaxiwayTest::SetUp();
        gLoadYieldMs = 0;
    }
    void TearDown() override {
        gLoadYieldMs = 25;
        TaxiwayTest::TearDown();
    }
    QTemporaryDir dir;
};

TEST_F(OlderTaxiProjectTest, IsConvertedOnLoadAndSavedAsItsGoldenFile) {
    const QString fixture = QStringLiteral(VMK_FIXTURES_DIR "/taxiways/older_taxi_paths.krv");
    ASSERT_TRUE(loadProject(*model, window, fixture));
    // One notice for the load, although the file holds three paths.
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(countOf<TaxiClass>(), 0);
    EXPECT_EQ(countOf<TaxiPointClass>(), 9 - 1);
    EXPECT_EQ(countOf<TaxiSegmentClass>(), 6);
    EXPECT_TRUE(NetworkIsSound(*model));

    setProjectFilePaths(*model, dir.filePath(QStringLiteral("older.vmk")));
    ASSERT_TRUE(WriteVellumarkFile(*model));
    if (qEnvironmentVariableIsSet("VMK_DUMP_GOLDEN"))
        QFile::copy(model->pathfilename, qEnvironmentVariable("VMK_DUMP_GOLDEN"));
    QStringList written = fileLines(model->pathfilename);
    QStringList golden =
        fileLines(QStringLiteral(VMK_FIXTURES_DIR "/taxiways/golden_older_taxi_paths.vmk"));
    ASSERT_FALSE(written.isEmpty());
    ASSERT_FALSE(golden.isEmpty());
    // The first line holds the date and time of the save; GUIDs are new on
    // every load, so they are compared by the points they name.
    written.removeFirst();
    golden.removeFirst();
    QHash<QString, QString> names;
    auto named = [&names](QStringList lines) {
        static const QRegularExpression guid(
            QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{16}"));
        for (QString& line : lines) {
            QRegularExpressionMatch match = guid.match(line);
            while (match.hasMatch()) {
                const QString found = match.captured();
                if (!names.contains(found))
                    names.insert(found, QStringLiteral("<guid %1>").arg(names.size() + 1));
                line.replace(found, names.value(found));
                match = guid.match(line);
            }
        }
        return lines;
    };
    const QStringList writtenNamed = named(written);
    names.clear();
    EXPECT_EQ(writtenNamed, named(golden));

    // The saved file loads back into the same network, with nothing to merge.
    SceneryModelClass again;
    ASSERT_TRUE(loadProject(again, window, model->pathfilename));
    EXPECT_TRUE(NetworkIsSound(again));
    int pointsAgain = 0;
    int segmentsAgain = 0;
    for (SceneryObject& object : again.objects) {
        pointsAgain += dynamic_cast<TaxiPointClass*>(&object) ? 1 : 0;
        segmentsAgain += dynamic_cast<TaxiSegmentClass*>(&object) ? 1 : 0;
    }
    EXPECT_EQ(pointsAgain, 8);
    EXPECT_EQ(segmentsAgain, 6);
}

} // namespace

} // namespace vmk::test
