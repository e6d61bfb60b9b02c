/*
 * Checks how taxi segments stay tied to their end points, parking spots and names in a document
 * with two airports, KSEA being the current one. Every test but the first starts from the same
 * small network, then edits records directly so that cached indexes, coordinates or names go
 * stale. It next calls a relink, split or naming function and compares the records with what the
 * GUIDs, indexes or name lists should give. GUIDs identify an end across the whole document, while
 * indexes count separately within each airport, and many cases turn on that difference.
 */
#include "taxiways/taxiway_test_support.h"

namespace vmk::test {

namespace {

class TaxiNetwork : public TwoAirportNetworkTest {
protected:
    // The two airports, KBFI's segment named "K".
    void buildTwoAirports() {
        // The qualifier is needed because this method hides the base one; without it the call
        // would recurse without end.
        TwoAirportNetworkTest::buildTwoAirports();
        de->record().Name = QStringLiteral("K");
        // A failed ASSERT here returns from this helper only; the calling test is marked as failed
        // but its body still runs on.
        ASSERT_TRUE(NetworkIsSound(*model));
    }
    TaxiSegmentClass* segmentAt(const QString& key) {
        return dynamic_cast<TaxiSegmentClass*>(model->objects.Item(key));
    }
};

} // namespace

TEST_F(TaxiNetwork, NewNodesAreNumberedWithinTheirAirport) {
    // The next index is one above the highest in the same airport, and gaps are not filled: 1, 2,
    // 7 gives 8, not 3. The 40 of KBFI must not push it to 41.
    struct Case {
        std::vector<int32_t> ownIndexes;   // points of KSEA before
        std::vector<int32_t> otherIndexes; // points of KBFI before
        int32_t expected;
    } cases[] = {
        {{}, {}, 1},
        {{1, 2, 7}, {}, 8},
        {{1, 2, 7}, {40}, 8},
        {{}, {3, 9}, 1},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh document, or points of the case before would count towards the
        // highest index.
        model = std::make_unique<SceneryModelClass>();
        addAirport(QStringLiteral("KBFI"));
        for (int32_t index : c.otherIndexes)
            addPoint(0, 0).setIndex(index);
        // KSEA is added last so that it is the current airport, from which the new point takes its
        // ident.
        addAirport(QStringLiteral("KSEA"));
        for (int32_t index : c.ownIndexes)
            addPoint(0, 0).setIndex(index);
        // setIndex changes the number after the point was filed, so the keys have to be brought
        // back in line with the indexes.
        model->objects.ForEach([&](SceneryObject& object) { model->objects.Rekey(object); });
        TaxiPointClass point;
        // The point is never added to the document: constructing it is enough to pick its number.
        point.ConstructObject(*model, window, QString());
        EXPECT_EQ(point.Index(), c.expected);
        EXPECT_EQ(point.SectionNumber(), c.expected + 1);
        EXPECT_EQ(point.ICAOIdent(), QStringLiteral("KSEA"));
    }
}

TEST_F(TaxiNetwork, LookupsTakeTheFirstMatchAndNeverAnEmptyGUID) {
    buildTwoAirports();
    // Minus one is a position the lookups would not return here, so it shows whether the outputs
    // were written at all.
    double x = -1, y = -1;
    QString key;
    EXPECT_EQ(FindTaxiPointByGUID(b->record().GUID, *model, x, y, key), b->Index());
    EXPECT_EQ(key, b->keystring());
    EXPECT_EQ(x, 100);
    // Another point carrying B's GUID comes later: B is still found.
    TaxiPointClass& twin = addPoint(7, 7);
    twin.record().GUID = b->record().GUID;
    EXPECT_EQ(FindTaxiPointByGUID(b->record().GUID, *model, x, y, key), b->Index());
    EXPECT_EQ(key, b->keystring());
    // A point with an empty GUID now exists, so a plain comparison would match it. The lookup has
    // to refuse the empty GUID itself, return -1 and leave x as it was.
    twin.record().GUID.clear();
    x = y = -1;
    EXPECT_EQ(FindTaxiPointByGUID(QString(), *model, x, y, key), -1);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(FindTaxiParkingByGUID(p->record().GUID, *model, x, y, key), p->Index());
    // A taxi point's GUID is no hit here, as the parking lookup considers spots only.
    EXPECT_EQ(FindTaxiParkingByGUID(a->record().GUID, *model, x, y, key), -1);
    // Index 1 occurs in both airports, so the ident decides which point is meant. A miss gives an
    // empty GUID.
    EXPECT_EQ(FindTaxiPointByIndex(*model, 1, QStringLiteral("KBFI"), x, y), d->record().GUID);
    EXPECT_EQ(FindTaxiPointByIndex(*model, 9, QStringLiteral("KBFI"), x, y), QString());
    EXPECT_EQ(FindTaxiParkingByIndex(*model, 1, QStringLiteral("KSEA"), x, y), p->record().GUID);
    // The re-link gives the twin a GUID of its own without moving any link.
    UpdateTaxiSegments(*model);
    EXPECT_FALSE(twin.record().GUID.isEmpty());
    EXPECT_TRUE(NetworkIsSound(*model));
}

TEST_F(TaxiNetwork, RelinkFollowsMovedEndsAndStaleIndexes) {
    buildTwoAirports();
    b->MoveObject(5, -5, *model, 0, 0); // an absolute move whose X + Y is 0
    // With zeros for the place, the last two arguments act as an offset: the spot goes from 150 to
    // 160, which is what the end of cp must show after the relink.
    p->MoveObject(0, 0, *model, 10, 0);
    EXPECT_EQ(b->posX(), 5);
    EXPECT_EQ(b->posY(), -5);
    // Moving a point does not refresh the coordinates cached in its segments. The relink finds
    // each end by GUID and copies the position over.
    UpdateTaxiSegments(*model);
    EXPECT_TRUE(NetworkIsSound(*model));
    EXPECT_EQ(ab->record().EndX, 5);
    EXPECT_EQ(cp->record().EndX, 160);

    // A start whose point went away: its cached index names another point,
    // whose GUID it takes over.
    bc->record().StartGUID = QStringLiteral("GONE");
    bc->record().StartIndex = a->Index();
    UpdateTaxiSegments(*model);
    EXPECT_EQ(bc->record().StartGUID, a->record().GUID);
    EXPECT_EQ(bc->record().StartX, 0);
    // The index fallback succeeded, so the user is not asked anything.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_TRUE(NetworkIsSound(*model));
}

TEST_F(TaxiNetwork, ParkingEndsAreLookedUpAmongParkingSpotsOnly) {
    buildTwoAirports();
    // A point with the spot's GUID and index does not capture the end.
    TaxiPointClass& decoy = addPoint(999, 999);
    decoy.record().GUID = p->record().GUID;
    // Both the GUID and the cached index now lead to the decoy at 999 if the end is sought among
    // taxi points. The expected 150 can only come from the spot, whose index then replaces the
    // wrong one.
    cp->record().EndIndex = decoy.Index();
    UpdateTaxiSegments(*model);
    EXPECT_EQ(cp->record().EndX, 150);
    EXPECT_EQ(cp->record().EndIndex, p->Index());
}

TEST_F(TaxiNetwork, GUIDLinksReachIntoOtherAirports) {
    buildTwoAirports();
    ab->record().StartGUID = d->record().GUID;
    UpdateTaxiSegments(*model);
    // Indexes start again in each airport, so the coordinate is the firmer proof: 500 is the place
    // of D, while the old start A lies at 0.
    EXPECT_EQ(ab->record().StartX, 500);
    EXPECT_EQ(ab->record().StartIndex, d->Index());
}

TEST_F(TaxiNetwork, BadDefinitionOkGoesOnCancelStops) {
    buildTwoAirports();
    a->MoveObject(-10, 0, *model, 0, 0);
    b->MoveObject(-20, 0, *model, 0, 0);
    ab->record().StartGUID = QStringLiteral("GONE");
    // Neither the GUID nor the index names a point, so the fallback fails too and the prompt has
    // to come.
    ab->record().StartIndex = 77;
    // OK: the bad start stays as it was, the end and the other segments follow.
    testPrompts().answerBox(BoxResult::OK);
    UpdateTaxiSegments(*model);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              QStringLiteral("Error in Taxiway Segment: 2 - Bad Taxipoint Definition\r\n"));
    EXPECT_EQ(testPrompts().lastBox().title, QStringLiteral("Vellumark Definition Error"));
    EXPECT_EQ(testPrompts().lastBox().buttons, BoxButtons::OKCancel);
    EXPECT_EQ(ab->record().StartGUID, QStringLiteral("GONE"));
    // A bad end is skipped whole: StartX stays 0 although A moved to -10, while the good end of
    // the same segment takes B's -20.
    EXPECT_EQ(ab->record().StartX, 0);
    EXPECT_EQ(ab->record().EndX, -20);
    EXPECT_EQ(bc->record().StartX, -20);

    // Cancel: the segment in hand and those after it keep their caches.
    b->MoveObject(-30, 0, *model, 0, 0);
    testPrompts().clear();
    testPrompts().answerBox(BoxResult::Cancel);
    UpdateTaxiSegments(*model);
    EXPECT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(ab->record().EndX, -20);
    EXPECT_EQ(bc->record().StartX, -20);
}

TEST_F(TaxiNetwork, SplitPutsANewPointAtTheMidpoint) {
    buildTwoAirports();
    const int32_t points = model->nTaxiPoints;
    const int32_t segments = model->nTaxiSegments;
    ab->record().Name = QStringLiteral("B2");
    // The split shortens ab in place: it keeps its start and now ends at the new point, while a
    // new segment covers the rest up to B.
    ASSERT_TRUE(ab->InsertPoint(*model, window));
    EXPECT_TRUE(NetworkIsSound(*model));
    EXPECT_EQ(model->nTaxiPoints, points + 1);
    EXPECT_EQ(model->nTaxiSegments, segments + 1);
    double x = 0, y = 0;
    QString key;
    // The new point is reached through the end GUID of ab; the lookup also fills in the key needed
    // to fetch the object itself.
    ASSERT_GE(FindTaxiPointByGUID(ab->record().EndGUID, *model, x, y, key), 0);
    auto* mid = dynamic_cast<TaxiPointClass*>(model->objects.Item(key));
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->posX(), 50);
    EXPECT_EQ(mid->posY(), 0);
    EXPECT_EQ(mid->Index(), 4); // after A, B, C of KSEA
    TaxiSegmentClass* second = nullptr;
    for (SceneryObject& object : model->objects) {
        auto* s = dynamic_cast<TaxiSegmentClass*>(&object);
        // Only the second half starts at the new point, which tells it from ab, whose end is
        // there.
        if (s && s->record().StartGUID == mid->record().GUID)
            second = s;
    }
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->record().EndGUID, b->record().GUID);
    EXPECT_EQ(second->record().Name, QStringLiteral("B2"));
    EXPECT_EQ(second->record().Type, QStringLiteral("TAXI"));
}

TEST_F(TaxiNetwork, SplitOfAParkingPath) {
    buildTwoAirports();
    ASSERT_TRUE(cp->InsertPoint(*model, window));
    EXPECT_TRUE(NetworkIsSound(*model));
    // The first half ends at the new taxi point and so is a taxiway; the
    // second keeps the parking path to the spot.
    EXPECT_EQ(cp->record().Type, QStringLiteral("TAXI"));
    int parkingPaths = 0;
    for (SceneryObject& object : model->objects) {
        auto* s = dynamic_cast<TaxiSegmentClass*>(&object);
        if (s && s->record().Type == QLatin1String("PARKING")) {
            ++parkingPaths;
            EXPECT_EQ(s->record().EndGUID, p->record().GUID);
            // The spot lies at 150 and the segment started at 100, so the midpoint is 125.
            EXPECT_EQ(s->record().StartX, 125);
        }
    }
    // The count also proves that the checks inside the loop ran, and that only one half kept the
    // parking type.
    EXPECT_EQ(parkingPaths, 1);
    UpdateTaxiSegments(*model);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(TaxiNetwork, SplitOfAnotherAirportsSegment) {
    buildTwoAirports();
    ASSERT_EQ(gAirportStruct.ICAOIdent, QStringLiteral("KSEA"));
    // The counter gives the new half the number of KBFI's own segment: it is
    // raised until its key is free.
    model->nTaxiSegments = 0;
    ASSERT_TRUE(de->InsertPoint(*model, window));
    EXPECT_NE(model->objects.Item(QStringLiteral("TaxiSegmentKBFI00002")), nullptr);
    EXPECT_TRUE(NetworkIsSound(*model));
    double x = 0, y = 0;
    QString key;
    ASSERT_GE(FindTaxiPointByGUID(de->record().EndGUID, *model, x, y, key), 0);
    SceneryObject* mid = model->objects.Item(key);
    ASSERT_NE(mid, nullptr);
    // The new point belongs to the airport of the segment being split, not to the current one.
    EXPECT_EQ(mid->ICAOIdent(), QStringLiteral("KBFI"));
    EXPECT_EQ(mid->Index(), 3); // after D and E of KBFI
    EXPECT_EQ(key, QStringLiteral("TaxiPointKBFI00003"));
    int kbfiSegments = 0;
    for (SceneryObject& object : model->objects)
        if (dynamic_cast<TaxiSegmentClass*>(&object) && object.ICAOIdent() == "KBFI")
            ++kbfiSegments;
    EXPECT_EQ(kbfiSegments, 2);
}

TEST_F(TaxiNetwork, NameListsOfTwoAirportsStayApart) {
    buildTwoAirports();
    AirportClass* kbfi = nullptr;
    for (SceneryObject& object : model->objects)
        if (auto* airport = dynamic_cast<AirportClass*>(&object);
            airport && airport->ICAOIdent() == "KBFI")
            kbfi = airport;
    ASSERT_NE(kbfi, nullptr);
    const QStringList kbfiNames = kbfi->record().TaxiwayNames;
    // The current airport's names are read from the global struct, those of any other airport from
    // its own record.
    const QStringList kseaNames = gAirportStruct.TaxiwayNames;
    ASSERT_EQ(kbfiNames, QStringList{"A"});
    ASSERT_EQ(kseaNames, QStringList{"A"});

    // The result is a one-based place in the list. An unknown name is appended first, so Z after A
    // gives 2, and A is then still found at 1.
    EXPECT_EQ(GetTaxiNameIndex(QStringLiteral("KBFI"), QStringLiteral("Z"), *model), 2);
    EXPECT_EQ(GetTaxiNameIndex(QStringLiteral("KBFI"), QStringLiteral("A"), *model), 1);
    EXPECT_EQ(kbfi->record().TaxiwayNames, QStringList({"A", "Z"}));
    EXPECT_EQ(gAirportStruct.TaxiwayNames, kseaNames) << "the current airport is not touched";
    EXPECT_EQ(gAirportStruct.ICAOIdent, QStringLiteral("KSEA"));

    // Names are compared with case, so "a" is a new entry beside "A". For the current airport the
    // global struct and the record must both grow.
    EXPECT_EQ(GetTaxiNameIndex(QStringLiteral("KSEA"), QStringLiteral("a"), *model), 2);
    EXPECT_EQ(gAirportStruct.TaxiwayNames, QStringList({"A", "a"}));
    EXPECT_EQ(gCurrentAirport->record().TaxiwayNames, QStringList({"A", "a"}));
    EXPECT_EQ(kbfi->record().TaxiwayNames, QStringList({"A", "Z"}));

    // A blank ident gives 0, and an ident that no airport has gives -1.
    EXPECT_EQ(GetTaxiNameIndex(QStringLiteral("  "), QStringLiteral("A"), *model), 0);
    EXPECT_EQ(GetTaxiNameIndex(QStringLiteral("XXXX"), QStringLiteral("A"), *model), -1);
}

TEST_F(TaxiNetwork, NameIndexesGrowTheListInSegmentOrder) {
    buildTwoAirports();
    gAirportStruct.TaxiwayNames = {QStringLiteral("C")};
    ab->record().Name = QStringLiteral("B");
    bc->record().Name = QStringLiteral("C");
    cp->record().Name = QStringLiteral("D");
    // Starting from C alone, ab appends B as 2, bc finds C at 1 and cp appends D as 3. The K of
    // KBFI must not enter this list.
    AssignTaxiNameIndexes(*model);
    EXPECT_EQ(gAirportStruct.TaxiwayNames, QStringList({"C", "B", "D"}));
    EXPECT_EQ(ab->record().NameIndex, 2);
    EXPECT_EQ(bc->record().NameIndex, 1);
    EXPECT_EQ(cp->record().NameIndex, 3);
    EXPECT_EQ(gCurrentAirport->record().TaxiwayNames, gAirportStruct.TaxiwayNames);
}

TEST_F(TaxiNetwork, ImportedNamesGoOnPastAPathWithoutOne) {
    buildTwoAirports();
    gAirportStruct.TaxiwayNames.clear();
    gAirportStruct.TaxiwayNameKeys.clear();
    addTaxiwayName(gAirportStruct, QStringLiteral("ALPHA"), QStringLiteral("0"));
    addTaxiwayName(gAirportStruct, QStringLiteral("BRAVO"), QStringLiteral("1"));
    // Here NameIndex is matched against the keys, not the one-based places: 1 finds BRAVO, whereas
    // place 1 would be ALPHA.
    ab->record().NameIndex = 1;
    bc->record().Type = QStringLiteral("RUNWAY");
    bc->record().NameIndex = 7; // no name under that key
    bc->record().Name = QStringLiteral("KEPT");
    cp->record().NameIndex = 0;
    AssignTaxiSegmentNames(*model);
    EXPECT_EQ(ab->record().Name, QStringLiteral("BRAVO"));
    EXPECT_EQ(bc->record().Name, QStringLiteral("KEPT"));
    EXPECT_EQ(cp->record().Name, QStringLiteral("ALPHA"));
    EXPECT_EQ(de->record().Name, QStringLiteral("K")) << "another airport's segment";
}

TEST_F(TaxiNetwork, GUIDsFromImportedIndexes) {
    buildTwoAirports();
    // Starts are emptied and ends filled with a stale value, to show that both are overwritten
    // from the indexes.
    for (TaxiSegmentClass* s : {ab, bc, cp, de}) {
        s->record().StartGUID.clear();
        s->record().EndGUID = QStringLiteral("OLD");
    }
    bc->record().EndIndex = 42; // names nothing
    // A marker value: it survives only if the failed lookup does not write the coordinate.
    bc->record().EndX = 3;
    AssignTaxiSegmentGUIDs(*model);
    EXPECT_EQ(ab->record().StartGUID, a->record().GUID);
    EXPECT_EQ(ab->record().EndGUID, b->record().GUID);
    EXPECT_EQ(cp->record().EndGUID, p->record().GUID);
    EXPECT_EQ(de->record().StartGUID, d->record().GUID);
    // An end whose index names nothing loses its old GUID here, unlike in the overload for chosen
    // segments, which keeps it.
    EXPECT_EQ(bc->record().EndGUID, QString());
    EXPECT_EQ(bc->record().EndX, 3);
}

TEST_F(TaxiNetwork, GUIDsFromIndexesForChosenSegmentsOnly) {
    buildTwoAirports();
    for (TaxiSegmentClass* s : {ab, bc, cp, de}) {
        s->record().StartGUID.clear();
        s->record().EndGUID = QStringLiteral("OLD");
    }
    bc->record().EndIndex = 42; // names nothing: its GUID stays
    bc->record().EndX = 3;
    // The list also holds a taxi point, which has no ends to assign and must be passed over.
    AssignTaxiSegmentGUIDs(*model, QList<SceneryObject*>{bc, cp, a});
    EXPECT_EQ(bc->record().StartGUID, b->record().GUID);
    EXPECT_EQ(bc->record().EndGUID, QStringLiteral("OLD"));
    EXPECT_EQ(bc->record().EndX, 3);
    EXPECT_EQ(cp->record().EndGUID, p->record().GUID);
    EXPECT_EQ(ab->record().StartGUID, QString()) << "a segment not chosen is left alone";
    EXPECT_EQ(de->record().EndGUID, QStringLiteral("OLD"));
}

} // namespace vmk::test
