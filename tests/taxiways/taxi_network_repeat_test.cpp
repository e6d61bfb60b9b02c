// The network preparation a generation runs, repeated on a network that may or
// may not have changed since: every change is seen, and an unchanged network
// stays exactly as it was.
#include "taxiways/taxi_path_conversion.h"
#include "taxiways/taxiway_test_support.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace vmk::test {

namespace {

class TaxiNetworkRepeat : public TwoAirportNetworkTest {
public:
    using TaxiwayTest::addPoint;
    using TaxiwayTest::model;
    // The cases change the network through these.
    using TwoAirportNetworkTest::a, TwoAirportNetworkTest::b, TwoAirportNetworkTest::c,
        TwoAirportNetworkTest::d, TwoAirportNetworkTest::e, TwoAirportNetworkTest::p,
        TwoAirportNetworkTest::ab, TwoAirportNetworkTest::bc, TwoAirportNetworkTest::cp,
        TwoAirportNetworkTest::de;

    void SetUp() override {
        TaxiwayTest::SetUp();
        buildTwoAirports();
    }

    QList<SceneryObject*> allSegments() const {
        QList<SceneryObject*> found;
        for (SceneryObject& object : model->objects)
            if (dynamic_cast<TaxiSegmentClass*>(&object))
                found.append(&object);
        return found;
    }
    // The document after one more preparation.
    QStringList preparedAgain() {
        ConvertTaxiwaysToNetwork(*model);
        return DocumentSnapshot(*model);
    }
    // A segment from A to B filed as it is, its caches as given.
    TaxiSegmentClass& fileSegmentAsItIs(double startX) {
        auto made = std::make_unique<TaxiSegmentClass>();
        made->ConstructObject(*model, window, QString());
        made->record().StartGUID = a->record().GUID;
        made->record().EndGUID = b->record().GUID;
        made->record().StartX = startX;
        TaxiSegmentClass* segment = made.get();
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return *segment;
    }
};

struct RepeatCase {
    const char* name;
    void (*change)(TaxiNetworkRepeat& t);
    bool changes; // the second preparation leaves the document otherwise than the first
    int boxes;    // "Bad Taxipoint Definition" boxes of the second preparation
};

class TaxiNetworkRepeatTest : public TaxiNetworkRepeat,
                              public ::testing::WithParamInterface<RepeatCase> {};

// After a first preparation (as a generation runs it) the case's change, then
// a second: it reports and counts exactly the ends the change broke, leaves
// an unchanged network as it was, and a third preparation changes nothing.
TEST_P(TaxiNetworkRepeatTest, ASecondPreparationSeesEveryChange) {
    const RepeatCase& c = GetParam();
    ConvertTaxiwaysToNetwork(*model);
    ASSERT_EQ(testPrompts().boxCount(), 0);
    const QStringList before = DocumentSnapshot(*model);

    c.change(*this);
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(testPrompts().boxCount(), c.boxes);
    const QStringList second = DocumentSnapshot(*model);
    if (!c.changes) {
        EXPECT_EQ(second, before);
    }
    EXPECT_EQ(countUnresolvedTaxiLinks(*model, allSegments()), c.boxes);
    testPrompts().clear();
    EXPECT_EQ(preparedAgain(), second);
}

const RepeatCase kRepeatCases[] = {
    {"Nothing", [](TaxiNetworkRepeat&) {}, false, 0},
    {"PointMoved", [](TaxiNetworkRepeat& t) { t.b->record().posX = 7; }, true, 0},
    {"PointIndexChanged", [](TaxiNetworkRepeat& t) { t.b->record().Index = 42; }, true, 0},
    {"PointGUIDChanged", [](TaxiNetworkRepeat& t) { t.b->record().GUID = QStringLiteral("{NEW}"); },
     true, 0},
    {"PointGUIDEditedInPlace",
     [](TaxiNetworkRepeat& t) {
         QString text = t.b->record().GUID.text();
         text[1] = text[1] == u'0' ? u'1' : u'0';
         t.b->record().GUID = text;
     },
     true, 0},
    {"PointGUIDSetToTheSameText",
     [](TaxiNetworkRepeat& t) {
         TaxiPointStruct& r = t.b->record();
         const QString text = r.GUID.text();
         r.GUID = QString(text.constData(), text.size());
     },
     false, 0},
    {"PointMovedToAnotherAirport",
     [](TaxiNetworkRepeat& t) { t.b->record().ICAOIdent = QStringLiteral("KBFI"); }, true, 0},
    {"SegmentStartEdited",
     [](TaxiNetworkRepeat& t) { t.ab->record().StartGUID = t.c->record().GUID; }, true, 0},
    {"SegmentEndEdited", [](TaxiNetworkRepeat& t) { t.bc->record().EndGUID = t.a->record().GUID; },
     true, 0},
    {"SegmentMovedToAnotherAirport",
     [](TaxiNetworkRepeat& t) { t.ab->record().ICAOIdent = QStringLiteral("KBFI"); }, true, 0},
    {"ParkingSegmentBecameATaxiway",
     [](TaxiNetworkRepeat& t) { t.cp->record().Type = QStringLiteral("TAXI"); }, true, 0},
    {"ParkingSpotMoved", [](TaxiNetworkRepeat& t) { t.p->record().posY = 160; }, true, 0},
    {"PointAddedWithATakenGUID",
     [](TaxiNetworkRepeat& t) { t.addPoint(300, 300).record().GUID = t.b->record().GUID; }, true,
     0},
    {"PointRemoved", [](TaxiNetworkRepeat& t) { t.model->objects.Remove(t.d); }, true, 1},
    {"SegmentAdded", [](TaxiNetworkRepeat& t) { t.fileSegmentAsItIs(-5); }, true, 0},
    {"SegmentRemoved", [](TaxiNetworkRepeat& t) { t.model->objects.Remove(t.bc); }, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Changes, TaxiNetworkRepeatTest, ::testing::ValuesIn(kRepeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Each cached value of an end, set wrong, is seen and set right again.
TEST_F(TaxiNetworkRepeat, EveryCachedValueOfAnEndIsSetRightAgain) {
    const std::function<void(TaxiSegmentStruct&)> edits[] = {
        [](TaxiSegmentStruct& s) { s.StartIndex = 9; },
        [](TaxiSegmentStruct& s) { s.EndIndex = 9; },
        [](TaxiSegmentStruct& s) { s.StartX = -1; },
        [](TaxiSegmentStruct& s) { s.StartY = -1; },
        [](TaxiSegmentStruct& s) { s.EndX = -1; },
        [](TaxiSegmentStruct& s) { s.EndY = -1; },
    };
    ConvertTaxiwaysToNetwork(*model);
    const QStringList right = DocumentSnapshot(*model);
    for (const auto& edit : edits) {
        edit(bc->record());
        ConvertTaxiwaysToNetwork(*model);
        EXPECT_EQ(DocumentSnapshot(*model), right);
    }
}

// A broken link is reported on every preparation until it is mended, and
// counted as long as it stays.
TEST_F(TaxiNetworkRepeat, ABrokenLinkIsReportedOnEveryPreparation) {
    ab->record().StartGUID = QStringLiteral("GONE");
    ab->record().StartIndex = 77;
    for (int run = 0; run < 2; ++run) {
        testPrompts().clear();
        ConvertTaxiwaysToNetwork(*model);
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text,
                  QStringLiteral("Error in Taxiway Segment: 2 - Bad Taxipoint Definition\r\n"));
        EXPECT_EQ(countUnresolvedTaxiLinks(*model, allSegments()), 1);
        EXPECT_EQ(countUnresolvedTaxiLinks(*model, {bc, cp}), 0);
    }
    ab->record().StartGUID = a->record().GUID;
    testPrompts().clear();
    ConvertTaxiwaysToNetwork(*model);
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(countUnresolvedTaxiLinks(*model, allSegments()), 0);
}

// A re-link stopped by Cancel leaves the rest as it was: the next preparation
// re-links again, and the count meanwhile is the full count.
TEST_F(TaxiNetworkRepeat, AStoppedRelinkIsRunAgain) {
    ab->record().StartGUID = QStringLiteral("GONE");
    ab->record().StartIndex = 77;
    bc->record().EndGUID = QStringLiteral("GONE TOO");
    bc->record().EndIndex = 78;
    testPrompts().answerBox(BoxResult::Cancel);
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(countUnresolvedTaxiLinks(*model, allSegments()), 2);
    testPrompts().clear();
    ConvertTaxiwaysToNetwork(*model);
    EXPECT_EQ(testPrompts().boxCount(), 2);
    EXPECT_EQ(countUnresolvedTaxiLinks(*model, allSegments()), 2);
}

// The count takes the segments in any order, more than once, mixed with other
// objects, and one not filed in the document.
TEST_F(TaxiNetworkRepeat, TheCountTakesAnySegmentsAsTheFullCountDoes) {
    de->record().EndGUID = QStringLiteral("GONE");
    de->record().EndIndex = 99;
    testPrompts().answerBox(BoxResult::OK);
    ConvertTaxiwaysToNetwork(*model);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    QList<SceneryObject*> reversed = allSegments();
    std::reverse(reversed.begin(), reversed.end());
    TaxiSegmentClass loose;
    loose.record().StartGUID = QStringLiteral("NOWHERE");
    loose.record().EndGUID = b->record().GUID;
    const std::pair<QList<SceneryObject*>, int> cases[] = {{allSegments(), 1},
                                                           {reversed, 1},
                                                           {{de, de, ab}, 2},
                                                           {{a, de, p}, 1},
                                                           {{ab, &loose, de}, 2},
                                                           {{&loose}, 1},
                                                           {{}, 0}};
    for (const auto& [segments, expected] : cases)
        EXPECT_EQ(countUnresolvedTaxiLinks(*model, segments), expected);
}

} // namespace vmk::test
