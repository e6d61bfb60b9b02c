#include "taxiways/taxi_network.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "core/globals.h"
#include "core/outside_programs.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "platform/user_prompts.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <bit>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vmk {

namespace {

const QString kParking = QStringLiteral("PARKING");
const QString kCRLF = QStringLiteral("\r\n");

// The nodes of one kind by GUID, in open addressing over the nodes' own GUIDs:
// made with one allocation, copying no text. A slot keeps the GUID's hash, so
// a probe reads another node only when the hashes agree.
template <class Node> class GUIDTable {
public:
    // Empty, with room for this many nodes.
    void reserve(size_t nodes) {
        size_t size = 16;
        while (size < 2 * nodes)
            size *= 2;
        mSlots.assign(size, Slot{});
        mMask = size - 1;
        mUsed = 0;
    }
    Node* find(const QString& guid) const { return mSlots[slotOf(guid, hashOf(guid))].node; }
    // The node under its GUID, replacing the one there; false when another
    // node holds the GUID and replace is false.
    bool place(Node& node, bool replace) {
        const QString& guid = node.record().GUID;
        const size_t hash = hashOf(guid);
        size_t i = slotOf(guid, hash);
        if (mSlots[i].node) {
            if (!replace)
                return false;
            mSlots[i].node = &node;
            return true;
        }
        if (++mUsed * 2 > mSlots.size()) {
            grow();
            i = slotOf(guid, hash);
        }
        mSlots[i] = Slot{hash, &node};
        return true;
    }

private:
    struct Slot {
        size_t hash = 0;
        Node* node = nullptr;
    };
    static size_t hashOf(const QString& guid) {
        return qHash(QStringView(guid), QHashSeed::globalSeed());
    }
    size_t slotOf(const QString& guid, size_t hash) const {
        size_t i = hash & mMask;
        while (mSlots[i].node && !(mSlots[i].hash == hash && mSlots[i].node->record().GUID == guid))
            i = (i + 1) & mMask;
        return i;
    }
    // More nodes than reserved for: twice the room, the nodes placed again.
    void grow() {
        std::vector<Slot> old = std::move(mSlots);
        mSlots.assign(old.size() * 2, Slot{});
        mMask = mSlots.size() - 1;
        for (const Slot& slot : old)
            if (slot.node) {
                size_t i = slot.hash & mMask;
                while (mSlots[i].node)
                    i = (i + 1) & mMask;
                mSlots[i] = slot;
            }
    }

    std::vector<Slot> mSlots = std::vector<Slot>(16);
    size_t mMask = 15;
    size_t mUsed = 0;
};

// The nodes of one kind (taxi points or parking spots) by GUID and by airport
// and Index, each the first of the collection order, built in one walk so that
// re-linking a large network costs one lookup per end. The index lookup is
// built only when an end is not found by its GUID.
template <class Node> struct NodeLookup {
    std::vector<Node*> nodes;
    GUIDTable<Node> byGUID;
    mutable QHash<std::pair<QString, int32_t>, Node*> byIndex;
    mutable bool indexBuilt = false;

    // Empty, with room for this many nodes.
    void reset(int count) {
        nodes.clear();
        nodes.reserve(static_cast<size_t>(count));
        byGUID.reserve(static_cast<size_t>(count));
        byIndex.clear();
        indexBuilt = false;
    }
    // A node whose GUID is empty or already taken by an earlier node of its
    // kind (which every link resolves to) gets a new one when repairing: no
    // link changes, and every node is reachable by its own GUID.
    void add(Node& node, bool repair) {
        nodes.push_back(&node);
        QString& guid = node.record().GUID;
        if (!guid.isEmpty() && byGUID.place(node, false))
            return;
        if (!repair)
            return;
        guid = NewGUID();
        byGUID.place(node, true);
    }
    Node* withGUID(const QString& guid) const {
        return guid.isEmpty() ? nullptr : byGUID.find(guid);
    }
    Node* withIndex(const QString& ident, int32_t index) const {
        if (!indexBuilt) {
            for (Node* node : nodes) {
                const std::pair<QString, int32_t> place(node->record().ICAOIdent,
                                                        node->record().Index);
                if (!byIndex.contains(place))
                    byIndex.insert(place, node);
            }
            indexBuilt = true;
        }
        return byIndex.value(std::pair<QString, int32_t>(ident, index), nullptr);
    }
};

struct NetworkIndex {
    NodeLookup<TaxiPointClass> points;
    NodeLookup<TaxiParkingClass> parkings;
    std::vector<TaxiSegmentClass*> segments;
};

// Fills the index (its room reused) with the document's network.
void buildIndex(const SceneryModelClass& scenery, bool repairGUIDs, NetworkIndex& index) {
    // The three kinds are final: the kind kept beside each object tells them,
    // and the walk ends once all of them were met.
    const ObjectCollection& objects = scenery.objects;
    const int segments = objects.CountOfKind(typeid(TaxiSegmentClass));
    const int points = objects.CountOfKind(typeid(TaxiPointClass));
    const int parkings = objects.CountOfKind(typeid(TaxiParkingClass));
    index.segments.clear();
    index.segments.reserve(static_cast<size_t>(segments));
    index.points.reset(points);
    index.parkings.reset(parkings);
    int left = segments + points + parkings;
    for (auto it = objects.begin(); left > 0 && it != objects.end(); ++it) {
        const std::type_info& kind = it.kind();
        if (kind == typeid(TaxiSegmentClass))
            index.segments.push_back(static_cast<TaxiSegmentClass*>(&*it));
        else if (kind == typeid(TaxiPointClass))
            index.points.add(static_cast<TaxiPointClass&>(*it), repairGUIDs);
        else if (kind == typeid(TaxiParkingClass))
            index.parkings.add(static_cast<TaxiParkingClass&>(*it), repairGUIDs);
        else
            continue;
        --left;
    }
}

NetworkIndex buildIndex(const SceneryModelClass& scenery, bool repairGUIDs) {
    NetworkIndex index;
    buildIndex(scenery, repairGUIDs, index);
    return index;
}

} // namespace

// The network as the last re-link left it: every taxi point, parking spot and
// segment in collection order with what the re-link reads or writes of it, and
// the ends that named no node by GUID. The texts are held as copies: a shared
// text cannot change without leaving the data the copy keeps, so an unchanged
// text is told by its data alone. The objects are only reached while the
// collection's change count is the one noted (none of them went meanwhile).
struct TaxiLinkMemo {
    template <class Node> struct NodeState {
        const Node* node;
        QString GUID;
        QString ICAOIdent;
        int32_t Index;
        double posX;
        double posY;
    };
    struct SegmentState {
        const TaxiSegmentClass* segment;
        QString StartGUID;
        QString EndGUID;
        QString Type;
        QString ICAOIdent;
        int32_t StartIndex;
        int32_t EndIndex;
        double StartX;
        double StartY;
        double EndX;
        double EndY;
    };
    uint64_t changes = 0;
    std::vector<NodeState<TaxiPointClass>> points;
    std::vector<NodeState<TaxiParkingClass>> parkings;
    std::vector<SegmentState> segments;
    // The ends of a segment that name no node of their kind by GUID, for the
    // segments that have any.
    QHash<const SceneryObject*, int> unresolved;
    // Where each segment stands in segments; made when first needed.
    QHash<const SceneryObject*, size_t> segmentAt;
    // Every segment was re-linked, every end resolved, nothing failed: a new
    // re-link of the same network would change nothing and report nothing.
    bool complete = false;
    // Room for the next re-link's index, kept so that re-linking again and
    // again does not allocate and fill fresh memory each time. What it holds
    // is used only by the re-link that builds it.
    NetworkIndex index;

    // Forgets what it holds, keeping the room.
    void clear() {
        changes = 0;
        points.clear();
        parkings.clear();
        segments.clear();
        unresolved.clear();
        segmentAt.clear();
        complete = false;
    }
};

namespace {

// The node an end names: by its GUID, else by its cached index within the
// segment's airport; none when neither names one.
template <class Node> struct EndNode {
    const Node* node = nullptr;
    bool byGUID = false;
};

template <class Node>
EndNode<Node> resolveEnd(const NodeLookup<Node>& lookup, const QString& guid, int32_t index,
                         const QString& ident) {
    if (const Node* node = lookup.withGUID(guid))
        return {node, true};
    return {lookup.withIndex(ident, index), false};
}

// The end takes the node's position, and its Index (found by GUID) or its
// GUID (found by index, replacing the stale one).
template <class Node>
void takeEnd(const EndNode<Node>& end, QString& guid, int32_t& index, double& x, double& y) {
    const auto& r = end.node->record();
    if (end.byGUID)
        index = r.Index;
    else
        guid = r.GUID;
    x = r.posX;
    y = r.posY;
}

// OK goes on (true), Cancel stops the re-linking (false).
bool reportBadDefinition(const TaxiSegmentClass& segment) {
    return MsgBox(QStringLiteral("Error in Taxiway Segment: ") + QString::number(segment.Index()) +
                      QStringLiteral(" - Bad Taxipoint Definition") + kCRLF,
                  BoxButtons::OKCancel, BoxIcon::Exclamation,
                  QStringLiteral("Vellumark Definition Error")) == BoxResult::OK;
}

bool reportUpdateFailure(const TaxiSegmentClass& segment, const std::exception& error) {
    int32_t number = 0;
    QString description;
    DescribeError(error, number, description);
    return MsgBox(QStringLiteral("Error in UpdateTaxiSegments with Segment: ") +
                      segment.keystring() + kCRLF + QString::number(number) + QLatin1Char(' ') +
                      description,
                  BoxButtons::OKCancel, BoxIcon::Exclamation, ErrorTitle()) == BoxResult::OK;
}

template <class Node>
bool relinkWithEnd(const NodeLookup<Node>& ends, TaxiSegmentClass& segment,
                   const EndNode<TaxiPointClass>& start, int& unresolved) {
    TaxiSegmentStruct& s = segment.record();
    const EndNode<Node> end = resolveEnd(ends, s.EndGUID, s.EndIndex, s.ICAOIdent);
    if (!end.node) {
        ++unresolved;
        if (!reportBadDefinition(segment))
            return false;
    }
    if (start.node)
        takeEnd(start, s.StartGUID, s.StartIndex, s.StartX, s.StartY);
    if (end.node)
        takeEnd(end, s.EndGUID, s.EndIndex, s.EndX, s.EndY);
    return true;
}

// Re-links one segment; false when the user chose to stop, the segment then
// unchanged. An end that resolves to nothing stays as it was. unresolved: the
// ends that resolved to nothing (and so keep a GUID that names no node).
bool relinkSegment(const NetworkIndex& index, TaxiSegmentClass& segment, int& unresolved) {
    unresolved = 0;
    const TaxiSegmentStruct& s = segment.record();
    const EndNode<TaxiPointClass> start =
        resolveEnd(index.points, s.StartGUID, s.StartIndex, s.ICAOIdent);
    if (!start.node) {
        ++unresolved;
        if (!reportBadDefinition(segment))
            return false;
    }
    if (s.Type == kParking)
        return relinkWithEnd(index.parkings, segment, start, unresolved);
    return relinkWithEnd(index.points, segment, start, unresolved);
}

// The text is the one kept: the same shared data, else the same characters.
bool sameText(const QString& now, const QString& kept) {
    if (now.data_ptr().isSharedWith(kept.data_ptr()) && now.constData() == kept.constData() &&
        now.size() == kept.size())
        return true;
    return now == kept;
}

// Exactly the same value, bit for bit (a NaN kept is a NaN found).
bool sameNumber(double now, double kept) {
    return std::bit_cast<uint64_t>(now) == std::bit_cast<uint64_t>(kept);
}

template <class Node>
void rememberNodes(const std::vector<Node*>& nodes,
                   std::vector<TaxiLinkMemo::NodeState<Node>>& states) {
    states.reserve(nodes.size());
    for (const Node* node : nodes) {
        const auto& r = node->record();
        states.push_back({node, r.GUID, r.ICAOIdent, r.Index, r.posX, r.posY});
    }
}

void rememberSegment(TaxiLinkMemo& memo, const TaxiSegmentClass& segment, int unresolved) {
    const TaxiSegmentStruct& s = segment.record();
    memo.segments.push_back({&segment, s.StartGUID, s.EndGUID, s.Type, s.ICAOIdent, s.StartIndex,
                             s.EndIndex, s.StartX, s.StartY, s.EndX, s.EndY});
    if (unresolved > 0)
        memo.unresolved.insert(&segment, unresolved);
}

// The records lie scattered over the heap: asking for those a few steps
// ahead lets their reads overlap instead of waiting for each in turn.
constexpr size_t kReadAhead = 8;

template <class Record> void readAhead(const Record& record, const QString& last) {
    __builtin_prefetch(&record);
    __builtin_prefetch(&last);
}

// With wholeRecords, everything the re-link reads or writes is as the memo
// keeps it; without, what the count reads (GUIDs and segment types).
template <class Node>
bool nodesHold(const std::vector<TaxiLinkMemo::NodeState<Node>>& states, bool wholeRecords) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (i + kReadAhead < states.size()) {
            const auto& ahead = states[i + kReadAhead].node->record();
            readAhead(ahead, ahead.ICAOIdent);
        }
        const auto& kept = states[i];
        const auto& now = kept.node->record();
        if (!sameText(now.GUID, kept.GUID))
            return false;
        if (wholeRecords &&
            (now.Index != kept.Index || !sameNumber(now.posX, kept.posX) ||
             !sameNumber(now.posY, kept.posY) || !sameText(now.ICAOIdent, kept.ICAOIdent)))
            return false;
    }
    return true;
}

bool segmentsHold(const std::vector<TaxiLinkMemo::SegmentState>& states, bool wholeRecords) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (i + kReadAhead < states.size()) {
            const TaxiSegmentStruct& ahead = states[i + kReadAhead].segment->record();
            readAhead(ahead, ahead.Type);
            if (wholeRecords)
                __builtin_prefetch(&ahead.ICAOIdent);
        }
        const TaxiLinkMemo::SegmentState& kept = states[i];
        const TaxiSegmentStruct& now = kept.segment->record();
        if (!sameText(now.StartGUID, kept.StartGUID) || !sameText(now.EndGUID, kept.EndGUID) ||
            !sameText(now.Type, kept.Type))
            return false;
        if (wholeRecords &&
            (now.StartIndex != kept.StartIndex || now.EndIndex != kept.EndIndex ||
             !sameNumber(now.StartX, kept.StartX) || !sameNumber(now.StartY, kept.StartY) ||
             !sameNumber(now.EndX, kept.EndX) || !sameNumber(now.EndY, kept.EndY) ||
             !sameText(now.ICAOIdent, kept.ICAOIdent)))
            return false;
    }
    return true;
}

// The memo still describes the document: no object was filed, removed or
// re-filed since, and the records are as it keeps them.
TaxiLinkMemo* heldMemo(const SceneryModelClass& scenery, bool wholeRecords) {
    TaxiLinkMemo* memo = scenery.TaxiLinkMemory.get();
    if (!memo || memo->changes != scenery.objects.ChangeCount())
        return nullptr;
    if (!nodesHold(memo->points, wholeRecords) || !nodesHold(memo->parkings, wholeRecords) ||
        !segmentsHold(memo->segments, wholeRecords))
        return nullptr;
    return memo;
}

// Adds the unresolved ends of the segments the memo knows; false when one of
// them is a segment it does not know (not filed in the document). The
// segments come mostly in collection order: each is looked for first where
// the one before it was found.
bool countKnownSegments(TaxiLinkMemo& memo, const QList<SceneryObject*>& segments,
                        int& unresolved) {
    size_t next = 0;
    for (const SceneryObject* object : segments) {
        size_t at = next;
        if (at >= memo.segments.size() || memo.segments[at].segment != object) {
            if (typeid(*object) != typeid(TaxiSegmentClass))
                continue;
            if (memo.segmentAt.isEmpty())
                for (size_t i = 0; i < memo.segments.size(); ++i)
                    memo.segmentAt.insert(memo.segments[i].segment, i);
            const auto found = memo.segmentAt.constFind(object);
            if (found == memo.segmentAt.constEnd())
                return false;
            at = found.value();
        }
        if (!memo.unresolved.isEmpty())
            unresolved += memo.unresolved.value(object, 0);
        next = at + 1;
    }
    return true;
}

// The ends of the segment that name no node of their kind by GUID.
int unresolvedEnds(const NetworkIndex& index, const TaxiSegmentClass& segment) {
    const TaxiSegmentStruct& s = segment.record();
    int unresolved = index.points.withGUID(s.StartGUID) ? 0 : 1;
    const bool found = s.Type == kParking ? index.parkings.withGUID(s.EndGUID) != nullptr
                                          : index.points.withGUID(s.EndGUID) != nullptr;
    return found ? unresolved : unresolved + 1;
}

template <class Node>
int32_t findByGUID(const QString& guid, const SceneryModelClass& scenery, double& X, double& Y,
                   QString& key) {
    if (guid.isEmpty())
        return -1;
    for (SceneryObject& object : scenery.objects) {
        const auto* node = dynamic_cast<const Node*>(&object);
        if (node && node->record().GUID == guid) {
            X = node->record().posX;
            Y = node->record().posY;
            key = node->keystring();
            return node->record().Index;
        }
    }
    return -1;
}

template <class Node>
QString findByIndex(const SceneryModelClass& scenery, int32_t index, const QString& ident,
                    double& X, double& Y) {
    for (SceneryObject& object : scenery.objects) {
        const auto* node = dynamic_cast<const Node*>(&object);
        if (node && node->record().ICAOIdent == ident && node->record().Index == index) {
            X = node->record().posX;
            Y = node->record().posY;
            return node->record().GUID;
        }
    }
    return {};
}

template <class Node> int32_t nextIndex(const SceneryModelClass& scenery, const QString& ident) {
    int32_t highest = 0;
    for (SceneryObject& object : scenery.objects) {
        const auto* node = dynamic_cast<const Node*>(&object);
        if (node && node->record().ICAOIdent == ident)
            highest = std::max(highest, node->record().Index);
    }
    return highest + 1;
}

// The highest Index of each airport's points and spots while a project file
// is read. Every section constructs its object before reading it, so a walk
// over the whole document for each point would make loading a large network
// quadratic. While loading, objects are only appended, each complete when
// filed and never taken out and filed again: the walk goes on after the last
// object it saw. Each load starts afresh (ForgetLoadingTaxiNumbers), since an
// object of a document gone may have left its address to one of the new.
class LoadingIndexes {
public:
    void forget() { mScenery = nullptr; }
    template <class Node> int32_t next(const SceneryModelClass& scenery, const QString& ident) {
        catchUp(scenery);
        const QHash<QString, int32_t>& highest =
            std::is_same_v<Node, TaxiPointClass> ? mPoints : mParkings;
        return highest.value(ident, 0) + 1;
    }

private:
    void catchUp(const SceneryModelClass& scenery) {
        const ObjectCollection& objects = scenery.objects;
        const bool known = mScenery == &scenery && mCount <= objects.Count() &&
                           (mTail ? objects.Contains(mTail) : mCount == 0);
        if (!known)
            restart(scenery);
        auto from = mTail ? std::next(mTailAt) : objects.begin();
        int appended = 0;
        for (auto it = from; it != objects.end(); ++it) {
            note(*it, it);
            ++appended;
        }
        if (mCount + appended != objects.Count()) {
            // Objects went away: the highest numbers may have gone with them.
            restart(scenery);
            for (auto it = objects.begin(); it != objects.end(); ++it)
                note(*it, it);
        }
        mCount = objects.Count();
    }
    void restart(const SceneryModelClass& scenery) {
        mScenery = &scenery;
        mTail = nullptr;
        mCount = 0;
        mPoints.clear();
        mParkings.clear();
    }
    void note(const SceneryObject& object, ObjectCollection::const_iterator at) {
        mTail = &object;
        mTailAt = at;
        if (const auto* point = dynamic_cast<const TaxiPointClass*>(&object))
            raise(mPoints, point->record().ICAOIdent, point->record().Index);
        else if (const auto* spot = dynamic_cast<const TaxiParkingClass*>(&object))
            raise(mParkings, spot->record().ICAOIdent, spot->record().Index);
    }
    static void raise(QHash<QString, int32_t>& highest, const QString& ident, int32_t index) {
        int32_t& value = highest[ident];
        value = std::max(value, index);
    }

    const SceneryModelClass* mScenery = nullptr;
    const SceneryObject* mTail = nullptr;
    ObjectCollection::const_iterator mTailAt;
    int mCount = 0;
    QHash<QString, int32_t> mPoints;
    QHash<QString, int32_t> mParkings;
};

LoadingIndexes& loadingIndexes() {
    static LoadingIndexes indexes;
    return indexes;
}

template <class Node>
int32_t nextNodeIndex(const SceneryModelClass& scenery, const QString& ident) {
    if (scenery.LoadInProgress)
        return loadingIndexes().next<Node>(scenery, ident);
    return nextIndex<Node>(scenery, ident);
}

// The airport record whose taxiway names belong to the ident: the current
// airport's (gAirportStruct) when it is this document's airport of that
// ident, else the record of the document's first airport of that ident.
AirportStruct* namesRecordOf(const QString& ident, SceneryModelClass& scenery) {
    if (gAirportStruct.ICAOIdent == ident && IsCurrentAirportOf(scenery))
        return &gAirportStruct;
    for (SceneryObject& object : scenery.objects) {
        auto* airport = dynamic_cast<AirportClass*>(&object);
        if (airport && airport->ICAOIdent() == ident)
            return &airport->record();
    }
    return nullptr;
}

// The names of gAirportStruct go back into the current airport object, so
// that the two never disagree about the numbers the XML uses.
void mirrorCurrentNames(const AirportStruct* record) {
    if (record != &gAirportStruct || !gCurrentAirport)
        return;
    gCurrentAirport->record().TaxiwayNames = gAirportStruct.TaxiwayNames;
    gCurrentAirport->record().TaxiwayNameKeys = gAirportStruct.TaxiwayNameKeys;
}

// The 1-based position of the name in the record's list, appended when missing.
int32_t namePosition(AirportStruct& record, const QString& name) {
    const qsizetype found = record.TaxiwayNames.indexOf(name);
    if (found >= 0)
        return static_cast<int32_t>(found + 1);
    AddTaxiwayName(record, name);
    mirrorCurrentNames(&record);
    return static_cast<int32_t>(record.TaxiwayNames.size());
}

std::vector<TaxiSegmentClass*> segmentsOf(const SceneryModelClass& scenery, const QString& ident) {
    std::vector<TaxiSegmentClass*> segments;
    for (SceneryObject& object : scenery.objects) {
        auto* segment = dynamic_cast<TaxiSegmentClass*>(&object);
        if (segment && segment->record().ICAOIdent == ident)
            segments.push_back(segment);
    }
    return segments;
}

// An end named by index: the node's GUID and position, or an empty GUID and
// the position kept when there is no such node.
template <class Node> void takeLinkOf(const Node* node, QString& guid, double& x, double& y) {
    if (!node) {
        guid.clear();
        return;
    }
    guid = node->record().GUID;
    x = node->record().posX;
    y = node->record().posY;
}

// One step of a split: a failure is reported and the next step runs.
void splitStep(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        int32_t number = 0;
        QString description;
        DescribeError(error, number, description);
        MsgBox(QStringLiteral("Error in SplitTaxiSegments: ") + QString::number(number) +
                   QLatin1Char(' ') + description,
               BoxButtons::OK, BoxIcon::Exclamation,
               QStringLiteral("Vellumark Program Error Message"));
    }
}

void fileObject(SceneryModelClass& scenery, std::unique_ptr<SceneryObject>& object) {
    if (!scenery.objects.AddWithIndexBump(object))
        throw ProjectError::keyTaken();
}

} // namespace

int32_t FindTaxiPointByGUID(const QString& guid, const SceneryModelClass& scenery, double& X,
                            double& Y, QString& key) {
    return findByGUID<TaxiPointClass>(guid, scenery, X, Y, key);
}

int32_t FindTaxiParkingByGUID(const QString& guid, const SceneryModelClass& scenery, double& X,
                              double& Y, QString& key) {
    return findByGUID<TaxiParkingClass>(guid, scenery, X, Y, key);
}

QString FindTaxiPointByIndex(const SceneryModelClass& scenery, int32_t index, const QString& ident,
                             double& X, double& Y) {
    return findByIndex<TaxiPointClass>(scenery, index, ident, X, Y);
}

QString FindTaxiParkingByIndex(const SceneryModelClass& scenery, int32_t index,
                               const QString& ident, double& X, double& Y) {
    return findByIndex<TaxiParkingClass>(scenery, index, ident, X, Y);
}

void ForgetLoadingTaxiNumbers() {
    loadingIndexes().forget();
}

int32_t NextTaxiPointIndex(const SceneryModelClass& scenery, const QString& ident) {
    return nextNodeIndex<TaxiPointClass>(scenery, ident);
}

int32_t NextTaxiParkingIndex(const SceneryModelClass& scenery, const QString& ident) {
    return nextNodeIndex<TaxiParkingClass>(scenery, ident);
}

void UpdateTaxiSegments(SceneryModelClass& scenery) {
    // The last memo's room is reused when nothing else holds it.
    std::shared_ptr<TaxiLinkMemo> memo = std::move(scenery.TaxiLinkMemory);
    if (!memo || memo.use_count() != 1)
        memo = std::make_shared<TaxiLinkMemo>();
    memo->clear();
    NetworkIndex& index = memo->index;
    buildIndex(scenery, true, index);
    // The nodes as the repair left them; the re-link reads them only.
    memo->changes = scenery.objects.ChangeCount();
    rememberNodes(index.points.nodes, memo->points);
    rememberNodes(index.parkings.nodes, memo->parkings);
    memo->segments.reserve(index.segments.size());
    bool complete = true;
    bool goOn = true;
    for (TaxiSegmentClass* segment : index.segments) {
        int unresolved = 0;
        bool relinked = false;
        if (goOn) {
            try {
                relinked = goOn = relinkSegment(index, *segment, unresolved);
            } catch (const std::exception& error) {
                goOn = reportUpdateFailure(*segment, error);
            }
        }
        // A segment left as it was (stopped, failed) is counted as it stands.
        if (!relinked)
            unresolved = unresolvedEnds(index, *segment);
        complete = complete && relinked && unresolved == 0;
        rememberSegment(*memo, *segment, unresolved);
    }
    memo->complete = complete;
    if (memo->changes == scenery.objects.ChangeCount())
        scenery.TaxiLinkMemory = std::move(memo);
}

bool TaxiLinksUnchanged(const SceneryModelClass& scenery) {
    const TaxiLinkMemo* memo = heldMemo(scenery, true);
    return memo && memo->complete;
}

void SplitTaxiSegments(SceneryModelClass& scenery, WindowClass& window, const QString& key) {
    auto* split = dynamic_cast<TaxiSegmentClass*>(scenery.objects.Item(key));
    if (!split) {
        splitStep([] { throw ProjectError::objectNotSet(); });
        return;
    }
    const TaxiSegmentStruct original = split->record();
    const QString& ident = original.ICAOIdent;
    std::unique_ptr<SceneryObject> newPoint;
    std::unique_ptr<SceneryObject> newSegment;
    TaxiPointClass* point = nullptr;
    // The new point at the midpoint, of the split segment's airport and
    // numbered within it.
    splitStep([&] {
        auto made = std::make_unique<TaxiPointClass>();
        made->ConstructObject(scenery, window, QString());
        made->setICAOIdent(ident);
        made->setIndex(NextTaxiPointIndex(scenery, ident));
        made->record().posX = (original.StartX + original.EndX) / 2;
        made->record().posY = (original.StartY + original.EndY) / 2;
        made->InitializeObject(scenery);
        point = made.get();
        newPoint = std::move(made);
    });
    // The second half: every attribute of the split segment, from the new
    // point to the former end.
    splitStep([&] {
        auto made = std::make_unique<TaxiSegmentClass>();
        made->ConstructObject(scenery, window, QString());
        made->record() = original;
        if (point) {
            made->record().StartGUID = point->record().GUID;
            made->record().StartIndex = point->record().Index;
            made->record().StartX = point->record().posX;
            made->record().StartY = point->record().posY;
        }
        made->InitializeObject(scenery);
        newSegment = std::move(made);
    });
    splitStep([&] {
        if (newSegment)
            fileObject(scenery, newSegment);
    });
    splitStep([&] {
        if (newPoint)
            fileObject(scenery, newPoint);
    });
    // The split segment now ends at the new point; a parking path's first
    // half ends at a taxi point and so becomes a taxiway.
    splitStep([&] {
        if (!point || !scenery.objects.Contains(point))
            return;
        TaxiSegmentStruct& s = split->record();
        s.EndGUID = point->record().GUID;
        s.EndIndex = point->record().Index;
        s.EndX = point->record().posX;
        s.EndY = point->record().posY;
        if (s.Type == kParking)
            s.Type = QStringLiteral("TAXI");
    });
}

int32_t GetTaxiNameIndex(const QString& ident, const QString& name, SceneryModelClass& scenery) {
    if (ident.trimmed().isEmpty())
        return 0;
    try {
        AirportStruct* record = namesRecordOf(ident, scenery);
        if (!record)
            return -1;
        return namePosition(*record, name);
    } catch (const std::exception&) {
        return 0;
    }
}

void AssignTaxiNameIndexes(SceneryModelClass& scenery) {
    for (TaxiSegmentClass* segment : segmentsOf(scenery, gAirportStruct.ICAOIdent)) {
        TaxiSegmentStruct& s = segment->record();
        s.NameIndex = namePosition(gAirportStruct, s.Name);
    }
}

void AssignTaxiNameIndexes(const QList<SceneryObject*>& segments) {
    // Segments of one taxiway tend to come together, and a name keeps its
    // position once listed (names are only added at the end): the last name
    // looked up is not looked up again.
    QString lastName;
    int32_t lastIndex = 0;
    for (SceneryObject* object : segments) {
        // The kind is final: its exact type tells it.
        if (typeid(*object) != typeid(TaxiSegmentClass))
            continue;
        TaxiSegmentStruct& s = static_cast<TaxiSegmentClass*>(object)->record();
        if (lastIndex == 0 || s.Name != lastName) {
            lastIndex = namePosition(gAirportStruct, s.Name);
            lastName = s.Name;
        }
        s.NameIndex = lastIndex;
    }
}

int CountUnresolvedTaxiLinks(const SceneryModelClass& scenery,
                             const QList<SceneryObject*>& segments) {
    if (segments.isEmpty())
        return 0;
    if (TaxiLinkMemo* memo = heldMemo(scenery, false)) {
        int unresolved = 0;
        if (countKnownSegments(*memo, segments, unresolved))
            return unresolved;
    }
    const NetworkIndex index = buildIndex(scenery, false);
    int unresolved = 0;
    for (const SceneryObject* object : segments)
        if (const auto* segment = dynamic_cast<const TaxiSegmentClass*>(object))
            unresolved += unresolvedEnds(index, *segment);
    return unresolved;
}

void AssignTaxiSegmentNames(SceneryModelClass& scenery) {
    const QStringList& names = gAirportStruct.TaxiwayNames;
    const QStringList& keys = gAirportStruct.TaxiwayNameKeys;
    for (TaxiSegmentClass* segment : segmentsOf(scenery, gAirportStruct.ICAOIdent)) {
        TaxiSegmentStruct& s = segment->record();
        const QString key = QString::number(s.NameIndex);
        const qsizetype position = keys.indexOf(key);
        if (position >= 0 && position < names.size())
            s.Name = names.at(position);
    }
}

void AssignTaxiSegmentGUIDs(SceneryModelClass& scenery) {
    const NetworkIndex index = buildIndex(scenery, false);
    for (TaxiSegmentClass* segment : index.segments) {
        TaxiSegmentStruct& s = segment->record();
        takeLinkOf(index.points.withIndex(s.ICAOIdent, s.StartIndex), s.StartGUID, s.StartX,
                   s.StartY);
        if (s.Type == kParking)
            takeLinkOf(index.parkings.withIndex(s.ICAOIdent, s.EndIndex), s.EndGUID, s.EndX,
                       s.EndY);
        else
            takeLinkOf(index.points.withIndex(s.ICAOIdent, s.EndIndex), s.EndGUID, s.EndX, s.EndY);
    }
}

void AddTaxiwayName(AirportStruct& airport, const QString& name, const QString& key) {
    QStringList& keys = airport.TaxiwayNameKeys;
    keys = keys.mid(0, airport.TaxiwayNames.size());
    while (keys.size() < airport.TaxiwayNames.size())
        keys.append(QString());
    airport.TaxiwayNames.append(name);
    airport.TaxiwayNameKeys.append(key);
}

} // namespace vmk
