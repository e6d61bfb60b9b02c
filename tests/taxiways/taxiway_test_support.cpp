/*
 * Builds small taxiway networks for tests and checks them. The add functions file objects in the
 * model under the airport that is current, so an airport is added before its points, spots and
 * segments. NetworkIsSound looks for wrong keys, shared identities and segment ends whose cached
 * data differ from the node they name. DocumentSnapshot turns the document into text lines for
 * comparing it before and after an action. A broken rule is reported through ADD_FAILURE, which
 * does not stop the run, so one call can report several.
 */
#include "taxiways/taxiway_test_support.h"

#include "core/scenery_kinds.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace vmk::test {

namespace {

// Searches one kind of node only, so a GUID that belongs to the other kind is not found. If
// several nodes share a GUID the first in model order is returned; nodeIsSound reports such
// sharing.
template <class Node>
const Node* firstWithGUID(const SceneryModelClass& model, const QString& guid) {
    // Without this an end with no GUID would match a node whose GUID is empty too.
    if (guid.isEmpty())
        return nullptr;
    for (SceneryObject& object : model.objects) {
        const auto* node = dynamic_cast<const Node*>(&object);
        if (node && node->record().GUID == guid)
            return node;
    }
    return nullptr;
}

// Checks one end of a segment against the node it names. A missing node ends the check at once, as
// there is nothing to compare; the other findings are collected, so a wrong airport does not hide
// a stale cache.
template <class Node>
bool endIsSound(const SceneryModelClass& model, const TaxiSegmentClass& segment, const char* which,
                const QString& guid, int32_t index, double x, double y) {
    const Node* node = firstWithGUID<Node>(model, guid);
    const QString name = segment.keystring() + QLatin1Char(' ') + QLatin1String(which);
    if (!node) {
        ADD_FAILURE() << qPrintable(name) << " names no object of its kind: " << qPrintable(guid);
        return false;
    }
    bool sound = true;
    if (node->ICAOIdent() != segment.ICAOIdent()) {
        ADD_FAILURE() << qPrintable(name) << " ends at another airport's "
                      << qPrintable(node->keystring());
        sound = false;
    }
    // The coordinates are compared exactly, because the segment must hold the very values of the
    // node, not ones that are merely close.
    if (index != node->record().Index || x != node->record().posX || y != node->record().posY) {
        ADD_FAILURE() << qPrintable(name) << " caches " << index << " (" << x << ", " << y
                      << ") but " << qPrintable(node->keystring()) << " is " << node->record().Index
                      << " (" << node->record().posX << ", " << node->record().posY << ")";
        sound = false;
    }
    return sound;
}

// The caller passes the same two sets for points and parking spots. A GUID must therefore be
// unique across both kinds, while an index may repeat if the kind or the airport differs.
template <class Node>
bool nodeIsSound(const Node& node, QSet<QString>& guids, QSet<QString>& places) {
    bool sound = true;
    const QString& guid = node.record().GUID;
    if (guid.isEmpty() || guids.contains(guid)) {
        ADD_FAILURE() << qPrintable(node.keystring()) << " has an empty or shared GUID "
                      << qPrintable(guid);
        sound = false;
    }
    guids.insert(guid);
    // The place reads kind|airport|index, so point 3 and parking spot 3 of one airport do not
    // clash.
    const QString place = node.otype() + QLatin1Char('|') + node.ICAOIdent() + QLatin1Char('|') +
                          QString::number(node.Index());
    if (places.contains(place)) {
        ADD_FAILURE() << "two objects share " << qPrintable(place);
        sound = false;
    }
    places.insert(place);
    return sound;
}

} // namespace

// Returns true only if no check failed. The first loop covers the keys and the nodes, the second
// the segments.
bool NetworkIsSound(const SceneryModelClass& model) {
    bool sound = true;
    QSet<QString> guids;
    QSet<QString> places;
    // An iterator is used here because the key under which an object is filed is needed as well as
    // the object.
    for (auto it = model.objects.begin(); it != model.objects.end(); ++it) {
        if (it.key() != it->keystring()) {
            ADD_FAILURE() << "filed under " << qPrintable(it.key()) << " but its key is "
                          << qPrintable(it->keystring());
            sound = false;
        }
        // The call stands before "&& sound" on purpose. The other way round, the first failure
        // would skip the checks of all later objects.
        if (const auto* point = dynamic_cast<const TaxiPointClass*>(&*it))
            sound = nodeIsSound(*point, guids, places) && sound;
        else if (const auto* spot = dynamic_cast<const TaxiParkingClass*>(&*it))
            sound = nodeIsSound(*spot, guids, places) && sound;
    }
    for (SceneryObject& object : model.objects) {
        const auto* segment = dynamic_cast<const TaxiSegmentClass*>(&object);
        if (!segment)
            continue;
        const TaxiSegmentStruct& s = segment->record();
        sound = endIsSound<TaxiPointClass>(model, *segment, "start", s.StartGUID, s.StartIndex,
                                           s.StartX, s.StartY) &&
                sound;
        // Only a PARKING segment ends at a parking spot; for other types the end is looked up
        // among the points, as the start always is.
        if (s.Type == QLatin1String("PARKING"))
            sound = endIsSound<TaxiParkingClass>(model, *segment, "end", s.EndGUID, s.EndIndex,
                                                 s.EndX, s.EndY) &&
                    sound;
        else
            sound = endIsSound<TaxiPointClass>(model, *segment, "end", s.EndGUID, s.EndIndex,
                                               s.EndX, s.EndY) &&
                    sound;
    }
    return sound;
}

// For each object, in model order, the lines hold its key and its KRV text, and for a segment also
// the cached end coordinates. The counters come last, so a change in the counts alone shows up
// too.
QStringList DocumentSnapshot(SceneryModelClass& model) {
    QStringList lines;
    for (auto it = model.objects.begin(); it != model.objects.end(); ++it) {
        lines << QStringLiteral("key ") + it.key();
        it->WriteKRVFile(lines, model, 0);
        if (const auto* segment = dynamic_cast<const TaxiSegmentClass*>(&*it)) {
            const TaxiSegmentStruct& s = segment->record();
            lines << QStringLiteral("cached %1 %2 %3 %4")
                         .arg(s.StartX)
                         .arg(s.StartY)
                         .arg(s.EndX)
                         .arg(s.EndY);
        }
    }
    lines << QStringLiteral("counters %1 %2 %3")
                 .arg(model.nTaxiPoints)
                 .arg(model.nTaxiSegments)
                 .arg(model.nTaxiPark);
    return lines;
}

void TaxiwayTest::SetUp() {
    AirportRecordTest::SetUp();
    window.xloc = 0;
    window.yloc = 0;
    // One metre per pixel with the origin at 0 makes model distances and pixel distances equal.
    window.ZoomMPerPixel = 1;
    window.Colors.clrTaxiEdge = 0x00AA00;
    window.Colors.clrRamp = 0x0080FF;
    window.Colors.clrBackground = 0;
    // Emptied so that a test's count of message boxes starts from 0.
    testPrompts().clear();
}

void TaxiwayTest::TearDown() {
    // The airports go with the document; none stays current.
    model.reset();
    AirportRecordTest::TearDown();
}

AirportClass& TaxiwayTest::addAirport(const QString& ident) {
    auto made = std::make_unique<AirportClass>();
    made->record().ICAOIdent = ident;
    made->record().latitude = model->centerLat;
    made->record().longitude = model->centerLon;
    // The next free number: the airport is not filed yet, so Count() does not include it.
    made->setIndex(model->objects.Count() + 1);
    AirportClass* airport = made.get();
    std::unique_ptr<SceneryObject> owned = std::move(made);
    model->objects.AddWithIndexBump(owned);
    // What is added after this belongs to the new airport, until another one is made current.
    makeAirportCurrent(*airport);
    return *airport;
}

namespace {
// Constructs the node, moves it into place and only then files it. The model owns it afterwards,
// and the returned reference lasts as long as the model keeps the node.
template <class Node>
Node& fileNew(SceneryModelClass& model, WindowClass& window, double x, double y) {
    auto made = std::make_unique<Node>();
    made->ConstructObject(model, window, QString());
    made->MoveObject(x, y, model, 0, 0);
    Node* node = made.get();
    std::unique_ptr<SceneryObject> owned = std::move(made);
    EXPECT_NE(model.objects.AddWithIndexBump(owned), nullptr);
    return *node;
}
} // namespace

TaxiPointClass& TaxiwayTest::addPoint(double x, double y) {
    return fileNew<TaxiPointClass>(*model, window, x, y);
}

TaxiParkingClass& TaxiwayTest::addParking(double x, double y) {
    return fileNew<TaxiParkingClass>(*model, window, x, y);
}

// Type, GUIDs and indexes of both ends are set before InitializeObject, so that it finds a
// complete record. The end may be a point or a parking spot.
TaxiSegmentClass& TaxiwayTest::addSegment(const TaxiPointClass& start, const SceneryObject& end,
                                          const QString& type) {
    auto made = std::make_unique<TaxiSegmentClass>();
    made->ConstructObject(*model, window, QString());
    TaxiSegmentStruct& s = made->record();
    s.Type = type;
    s.StartGUID = start.record().GUID;
    s.StartIndex = start.Index();
    if (const auto* spot = dynamic_cast<const TaxiParkingClass*>(&end))
        s.EndGUID = spot->record().GUID;
    else
        s.EndGUID = dynamic_cast<const TaxiPointClass&>(end).record().GUID;
    s.EndIndex = end.Index();
    made->InitializeObject(*model);
    TaxiSegmentClass* segment = made.get();
    std::unique_ptr<SceneryObject> owned = std::move(made);
    EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
    // This call is given only the model, so the segment has to be filed before it can be reached.
    UpdateTaxiSegments(*model);
    return *segment;
}

// Copies an object through the two transfer calls. Neither names the other object, so the values
// pass through a place both share, and no other transfer may come between them. The copy is
// constructed first, so that the transferred values come last and are not overwritten.
SceneryObject& TaxiwayTest::paste(SceneryObject& source) {
    std::unique_ptr<SceneryObject> copy = source.Duplicate();
    copy->ConstructObject(*model, window, QString());
    source.TransferToStruct();
    copy->TransferFromStruct();
    SceneryObject* filed = model->objects.AddWithIndexBump(copy);
    EXPECT_NE(filed, nullptr);
    return *filed;
}

// KBFI gets two points and the segment between them. KSEA gets the chain a, b, c, with a PARKING
// segment from c to the spot p. KSEA is added last and so is the current airport on return.
void TwoAirportNetworkTest::buildTwoAirports() {
    addAirport(QStringLiteral("KBFI"));
    d = &addPoint(500, 500);
    e = &addPoint(600, 500);
    de = &addSegment(*d, *e);
    addAirport(QStringLiteral("KSEA"));
    a = &addPoint(0, 0);
    b = &addPoint(100, 0);
    c = &addPoint(100, 100);
    p = &addParking(150, 100);
    ab = &addSegment(*a, *b);
    bc = &addSegment(*b, *c);
    cp = &addSegment(*c, *p, QStringLiteral("PARKING"));
}

} // namespace vmk::test
