/*
 * Exercises changes to a small taxiway network: deleting, moving, pasting and editing its nodes,
 * then saving and reopening it. Segments refer to their ends by GUID and also hold copies of the
 * ends' index and position, so NetworkIsSound is asked after the changes to show that both still
 * agree. Most tests start from buildNodes and add the segments they need. Deletions get their
 * answer from the test prompts, queued beforehand, while edits travel through global records and
 * gCancelFlag, which a hook sets in place of a dialog.
 */
#include "core/globals.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_writer.h"
#include "core/scenery_defaults.h"
#include "platform/text_codec.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxiway_test_support.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace vmk::test {

namespace {

// One deletion: the network before (segments named by their two ends, "P"
// being the parking spot), the answer to the question, and what must follow.
struct DeletionCase {
    const char* name;
    // The order within a pair is the segment's direction, which decides whether two segments can
    // be joined.
    std::vector<std::pair<char, char>> segments; // from, to among 'A', 'B', 'C', 'D', 'P'
    BoxResult answer;
    bool deleted;
    const char* boxStart; // the first words of the one box shown
    // Compared as a list, so the order is that of the segments in the document.
    std::vector<std::pair<char, char>> segmentsAfter;
};

class TaxiEditing : public TaxiwayTest {
protected:
    // D is the fourth point made, so in a fresh document the question about it names "TaxiPoint
    // 4". Its neighbours A, B and C lie on one line and P is the only parking spot.
    void buildNodes() {
        addAirport(QStringLiteral("KSEA"));
        nodes['A'] = &addPoint(0, 0);
        nodes['B'] = &addPoint(100, 0);
        nodes['C'] = &addPoint(200, 0);
        nodes['D'] = &addPoint(100, 100);
        nodes['P'] = &addParking(100, -100);
    }
    // The kind must match as well as the GUID, because a point and a parking spot may carry the
    // same one. A GUID that fits no node gives '?', which then shows up in the compared pairs. The
    // casts rely on the map holding nothing but points and spots.
    char nameOf(const QString& guid, bool parking) {
        for (auto [name, node] : nodes) {
            const bool isSpot = dynamic_cast<TaxiParkingClass*>(node) != nullptr;
            const QString nodeGUID = isSpot ? static_cast<TaxiParkingClass*>(node)->record().GUID
                                            : static_cast<TaxiPointClass*>(node)->record().GUID;
            if (isSpot == parking && nodeGUID == guid)
                return name;
        }
        return '?';
    }
    // A start is looked up as a point, and an end as a parking spot only when the segment's type
    // is PARKING. A segment from D to P with type TAXI would therefore come out as D and '?'.
    std::vector<std::pair<char, char>> segmentsNow() {
        std::vector<std::pair<char, char>> out;
        for (SceneryObject& object : model->objects)
            if (auto* s = dynamic_cast<TaxiSegmentClass*>(&object))
                out.emplace_back(
                    nameOf(s->record().StartGUID, false),
                    nameOf(s->record().EndGUID, s->record().Type == QLatin1String("PARKING")));
        return out;
    }
    // The map window's part of a deletion: the object goes when DeleteObject
    // says so.
    bool deleteNode(char name) {
        // The name must be in the map: operator[] would add a null pointer for an unknown one, and
        // the next line calls through it.
        SceneryObject* node = nodes[name];
        const bool deleted = node->DeleteObject(*model);
        if (deleted) {
            model->objects.Remove(node);
            // The entry goes along with the object, since nameOf reads the record of every node
            // still in the map.
            nodes.erase(name);
        }
        return deleted;
    }

    // Plain pointers into the model's objects. They are valid only as long as that model and those
    // objects are, so the map has to be cleared whenever the model is replaced.
    std::map<char, SceneryObject*> nodes;
};

} // namespace

TEST_F(TaxiEditing, DeletingATaxiPoint) {
    const QString usedText = QStringLiteral(
        "ERROR - Cannot Remove a Taxi Point used by more than two Taxi Segments.  Remove "
        "Segments first, then remove the Taxi Point");
    // A point goes on Yes when it is unused, has only a segment to itself, or has one segment in
    // and one out: A to D and D to C then become A to C. One use or three bring the first error.
    // Two uses that cannot be joined into one taxiway bring the second, be it for their
    // directions, a parking spot at the end, or a way that leads back to its start.
    const DeletionCase cases[] = {
        {"unused, Yes",
         {{'A', 'B'}},
         BoxResult::Yes,
         true,
         "Delete Object:  TaxiPoint 4",
         {{'A', 'B'}}},
        {"unused, No", {}, BoxResult::No, false, "Delete Object:", {}},
        {"dead end",
         {{'A', 'D'}},
         BoxResult::Yes,
         false,
         "ERROR - Cannot Remove a Taxi Point used by more",
         {{'A', 'D'}}},
        {"three uses",
         {{'A', 'D'}, {'D', 'B'}, {'D', 'C'}},
         BoxResult::Yes,
         false,
         "ERROR - Cannot Remove a Taxi Point used by more",
         {{'A', 'D'}, {'D', 'B'}, {'D', 'C'}}},
        {"middle, Yes",
         {{'A', 'D'}, {'D', 'C'}},
         BoxResult::Yes,
         true,
         "Delete Object:",
         {{'A', 'C'}}},
        {"middle, No",
         {{'A', 'D'}, {'D', 'C'}},
         BoxResult::No,
         false,
         "Delete Object:",
         {{'A', 'D'}, {'D', 'C'}}},
        {"loop", {{'D', 'D'}, {'A', 'B'}}, BoxResult::Yes, true, "Delete Object:", {{'A', 'B'}}},
        {"both incoming",
         {{'A', 'D'}, {'C', 'D'}},
         BoxResult::Yes,
         false,
         "ERROR - Cannot Remove a Taxi Point whose two",
         {{'A', 'D'}, {'C', 'D'}}},
        {"both outgoing",
         {{'D', 'A'}, {'D', 'C'}},
         BoxResult::Yes,
         false,
         "ERROR - Cannot Remove a Taxi Point whose two",
         {{'D', 'A'}, {'D', 'C'}}},
        {"on to a parking spot",
         {{'A', 'D'}, {'D', 'P'}},
         BoxResult::Yes,
         false,
         "ERROR - Cannot Remove a Taxi Point whose two",
         {{'A', 'D'}, {'D', 'P'}}},
        {"there and back",
         {{'A', 'D'}, {'D', 'A'}},
         BoxResult::Yes,
         false,
         "ERROR - Cannot Remove a Taxi Point whose two",
         {{'A', 'D'}, {'D', 'A'}}},
    };
    for (const DeletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own document, as the numbering and the counts start again with it.
        // The old pointers are dropped before buildNodes files new ones.
        model = std::make_unique<SceneryModelClass>();
        nodes.clear();
        buildNodes();
        // The start is cast to a point unchecked, so a row may use P only as an end. Segments that
        // reach P need the type PARKING to be resolved as such.
        for (auto [from, to] : c.segments)
            addSegment(*static_cast<TaxiPointClass*>(nodes[from]), *nodes[to],
                       to == 'P' ? QStringLiteral("PARKING") : QStringLiteral("TAXI"));
        ASSERT_TRUE(NetworkIsSound(*model));
        const QStringList before = DocumentSnapshot(*model);
        const int32_t points = model->nTaxiPoints;
        testPrompts().clear();
        // The refused rows queue Yes too, which shows that the refusal comes from the network and
        // not from the answer.
        testPrompts().answerBox(c.answer);
        EXPECT_EQ(deleteNode('D'), c.deleted);
        // Stops here without a box, because the next lines read the last one.
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_TRUE(testPrompts().lastBox().text.startsWith(QLatin1String(c.boxStart)))
            << qPrintable(testPrompts().lastBox().text);
        // The table gives only the first words; this message is also checked to its end.
        if (testPrompts().lastBox().text.startsWith(
                QLatin1String("ERROR - Cannot Remove a Taxi Point used"))) {
            EXPECT_EQ(testPrompts().lastBox().text, usedText);
        }
        EXPECT_EQ(segmentsNow(), c.segmentsAfter);
        EXPECT_TRUE(NetworkIsSound(*model));
        if (c.deleted) {
            // The model's own counter must follow the removal, not just the list of objects.
            EXPECT_EQ(model->nTaxiPoints, points - 1);
        } else {
            EXPECT_EQ(DocumentSnapshot(*model), before) << "a refused deletion changes nothing";
        }
    }
}

TEST_F(TaxiEditing, DeletingAParkingSpot) {
    buildNodes();
    addSegment(*static_cast<TaxiPointClass*>(nodes['A']), *nodes['P'], QStringLiteral("PARKING"));
    const QStringList before = DocumentSnapshot(*model);
    // No answer is queued here: a spot in use is refused with an error, so there is no question to
    // confirm.
    EXPECT_FALSE(deleteNode('P'));
    EXPECT_EQ(testPrompts().lastBox().text,
              QStringLiteral("ERROR - Cannot Remove a Taxi Parking used by Taxi Segments.  "
                             "Remove Segments first, then remove the Taxi Parking"));
    EXPECT_EQ(testPrompts().lastBox().title, QStringLiteral("Vellumark Error Message"));
    EXPECT_EQ(DocumentSnapshot(*model), before);
    // A spot that a taxi point's segment names by the same GUID is not in use.
    model->objects.Remove(model->objects.Item(QStringLiteral("TaxiSegmentKSEA00001")));
    testPrompts().clear();
    testPrompts().answerBox(BoxResult::Yes);
    // Read before the deletion, as the model's counter is expected to be one lower after it.
    const int32_t spots = model->nTaxiPark;
    EXPECT_TRUE(deleteNode('P'));
    EXPECT_EQ(model->nTaxiPark, spots - 1);
    EXPECT_TRUE(NetworkIsSound(*model));
}

TEST_F(TaxiEditing, MovesKeepTheNetworkSound) {
    buildNodes();
    auto* a = static_cast<TaxiPointClass*>(nodes['A']);
    auto* b = static_cast<TaxiPointClass*>(nodes['B']);
    addSegment(*a, *b);
    addSegment(*b, *nodes['P'], QStringLiteral("PARKING"));
    // A drag: moves, then the re-link the map window runs at its end.
    a->MoveObject(0, 0, *model, 3, 4);
    b->MoveObject(-7, 7, *model, 0, 0);
    nodes['P']->MoveObject(1, 1, *model, 0, 0);
    UpdateTaxiSegments(*model);
    // The new place is the first pair plus the second and does not depend on the old one: b goes
    // from 100 to -7 + 0, and a gets y = 0 + 4.
    EXPECT_EQ(b->posX(), -7);
    EXPECT_EQ(a->posY(), 4);
    EXPECT_TRUE(NetworkIsSound(*model));
    // Moving an airport moves its points and re-links its segments.
    MoveAirportObjects(*model, QStringLiteral("KSEA"), 10, 10);
    // -7 + 10 = 3; here the arguments are a shift, unlike those of MoveObject.
    EXPECT_EQ(b->posX(), 3);
    EXPECT_TRUE(NetworkIsSound(*model));
}

TEST_F(TaxiEditing, PastedNodesGetTheirOwnIdentity) {
    buildNodes();
    auto* a = static_cast<TaxiPointClass*>(nodes['A']);
    addSegment(*a, *nodes['B']);
    SceneryObject& pointCopy = paste(*a);
    SceneryObject& spotCopy = paste(*nodes['P']);
    SceneryObject& segmentCopy =
        paste(*model->objects.Item(QStringLiteral("TaxiSegmentKSEA00001")));
    auto& copied = dynamic_cast<TaxiPointClass&>(pointCopy);
    // A shared GUID would leave segments unable to tell the copy from the original, so the copy
    // gets a new one. Its place stays the same and its index differs, which keeps the keys apart.
    EXPECT_NE(copied.record().GUID, a->record().GUID);
    EXPECT_EQ(copied.posX(), a->posX());
    EXPECT_NE(copied.Index(), a->Index());
    EXPECT_NE(dynamic_cast<TaxiParkingClass&>(spotCopy).record().GUID,
              static_cast<TaxiParkingClass*>(nodes['P'])->record().GUID);
    // A pasted segment stays tied to the original A, although a copy of A already exists at the
    // same spot.
    EXPECT_EQ(dynamic_cast<TaxiSegmentClass&>(segmentCopy).record().StartGUID, a->record().GUID);
    EXPECT_TRUE(NetworkIsSound(*model));
}

TEST_F(TaxiEditing, EditorsChangeTheNodeAndTheSegmentsFollow) {
    buildNodes();
    auto* a = static_cast<TaxiPointClass*>(nodes['A']);
    TaxiSegmentClass& ab = addSegment(*a, *nodes['B']);
    // Without an editor nothing changes.
    const QStringList before = DocumentSnapshot(*model);
    a->EditObject(*model, window);
    EXPECT_EQ(DocumentSnapshot(*model), before);

    // The hook plays the dialog: it changes the global record, and gCancelFlag 0 tells EditObject
    // to take it over. The GUID is changed as well to show that an edit cannot replace a node's
    // identity.
    setTaxiEditorHook(TaxiEditor::Point, [](SceneryModelClass&, WindowClass&, SceneryObject&) {
        gTaxiPointStruct.posX = 42;
        gTaxiPointStruct.Index = 9;
        gTaxiPointStruct.GUID = QStringLiteral("NOT-MINE");
        gCancelFlag = 0;
    });
    a->EditObject(*model, window);
    // The hook is global and would otherwise also answer edits in later tests.
    setTaxiEditorHook(TaxiEditor::Point, nullptr);
    EXPECT_EQ(a->posX(), 42);
    // The key is built from airport and index, so the new index 9 files the point under a new key.
    EXPECT_EQ(a->keystring(), QStringLiteral("TaxiPointKSEA00009"));
    EXPECT_NE(a->record().GUID, QStringLiteral("NOT-MINE"));
    // The segment's copies of the start follow within EditObject; the test runs no re-link of its
    // own.
    EXPECT_EQ(ab.record().StartX, 42);
    EXPECT_EQ(ab.record().StartIndex, 9);
    EXPECT_TRUE(NetworkIsSound(*model));

    setTaxiEditorHook(TaxiEditor::Parking, [](SceneryModelClass&, WindowClass&, SceneryObject&) {
        gTaxiParkingStruct.posY = -1;
        // -1 means Cancel, so the changed posY in the global record must be thrown away.
        gCancelFlag = -1;
    });
    nodes['P']->EditObject(*model, window);
    setTaxiEditorHook(TaxiEditor::Parking, nullptr);
    EXPECT_EQ(nodes['P']->posY(), -100) << "Cancel keeps the spot";
}

TEST_F(TaxiEditing, SaveAndReopenKeepsTheNetwork) {
    // A second airport with its own segment shows that reading keeps the two networks apart.
    addAirport(QStringLiteral("KBFI"));
    TaxiPointClass& d = addPoint(500, 500);
    TaxiPointClass& e = addPoint(600, 500);
    addSegment(d, e, QStringLiteral("RUNWAY"));
    buildNodes();
    auto* a = static_cast<TaxiPointClass*>(nodes['A']);
    auto* b = static_cast<TaxiPointClass*>(nodes['B']);
    TaxiSegmentClass& ab = addSegment(*a, *b);
    ab.record().Name = QStringLiteral("Q");
    addSegment(*b, *nodes['P'], QStringLiteral("PARKING"));
    // Inserting a point into the segment puts a network into the file that was changed after it
    // was built.
    ab.InsertPoint(*model, window);
    ASSERT_TRUE(NetworkIsSound(*model));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("net.vmk"));
    ASSERT_TRUE(writeTextFileLines(path, projectFileLines(*model, QDateTime::currentDateTime())));
    auto reopened = std::make_unique<SceneryModelClass>();
    // LoadVellumarkFile gets no path, so the paths are set first and have to outlast the reset
    // that empties the model for loading.
    setProjectFilePaths(*reopened, path);
    ResetSceneryModel(*reopened);
    ASSERT_TRUE(LoadVellumarkFile(*reopened, window));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_TRUE(NetworkIsSound(*reopened));
    int points = 0, segments = 0, spots = 0;
    for (SceneryObject& object : reopened->objects) {
        points += dynamic_cast<TaxiPointClass*>(&object) ? 1 : 0;
        segments += dynamic_cast<TaxiSegmentClass*>(&object) ? 1 : 0;
        spots += dynamic_cast<TaxiParkingClass*>(&object) ? 1 : 0;
    }
    // Compared with the counts in the document that was saved, so both airports and the inserted
    // point are included.
    EXPECT_EQ(points, countOf<TaxiPointClass>());
    EXPECT_EQ(segments, countOf<TaxiSegmentClass>());
    EXPECT_EQ(spots, countOf<TaxiParkingClass>());
    // Finding A under its old key shows that its index survived; the GUID is what its segments
    // rely on.
    EXPECT_EQ(a->record().GUID,
              dynamic_cast<TaxiPointClass*>(reopened->objects.Item(a->keystring()))->record().GUID);
    reopened.reset();

    // Without their -INDEX lines the points and spots are numbered as they are
    // read, and the segments follow their GUIDs.
    QStringList lines = projectFileLines(*model, QDateTime::currentDateTime());
    // The lines go from every section, so the indexes that segments hold can no longer be checked
    // against stored ones and must be found through the GUIDs.
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("-INDEX =")); });
    ASSERT_TRUE(writeTextFileLines(path, lines));
    reopened = std::make_unique<SceneryModelClass>();
    setProjectFilePaths(*reopened, path);
    ResetSceneryModel(*reopened);
    ASSERT_TRUE(LoadVellumarkFile(*reopened, window));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_TRUE(NetworkIsSound(*reopened));
    // buildNodes gives KSEA four points, so a key with 5 needs the inserted point to be numbered
    // as well.
    EXPECT_NE(reopened->objects.Item(QStringLiteral("TaxiPointKSEA00005")), nullptr);
    reopened.reset();
}

} // namespace vmk::test
