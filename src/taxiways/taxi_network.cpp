#include "taxiways/taxi_network.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "core/globals.h"
#include "core/load_context.h"
#include "core/outside_programs.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "platform/user_prompts.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vmk {

namespace {

const QString kParking = QStringLiteral("PARKING");
const QString kCRLF = QStringLiteral("\r\n");

// The nodes of one kind (taxi points or parking spots) by GUID and by airport
// and Index, each the first of the collection order, built in one walk so that
// re-linking a large network costs one lookup per end. The index lookup is
// built only when an end is not found by its GUID.
template <class Node> struct NodeLookup {
    std::vector<Node*> nodes;
    QHash<GuidValue, Node*> byGUID;
    mutable QHash<std::pair<QString, int32_t>, Node*> byIndex;
    mutable bool indexBuilt = false;

    // Room for this many nodes.
    void reserve(int count) {
        nodes.reserve(static_cast<size_t>(count));
        byGUID.reserve(count);
    }
    // A node whose GUID is empty or already taken by an earlier node of its
    // kind (which every link resolves to) gets a new one when repairing: no
    // link changes, and every node is reachable by its own GUID.
    void add(Node& node, bool repair) {
        nodes.push_back(&node);
        GuidValue& guid = node.record().GUID;
        if (!guid.isEmpty()) {
            Node*& holder = byGUID[guid];
            if (!holder) {
                holder = &node;
                return;
            }
        }
        if (!repair)
            return;
        guid = NewGUID();
        byGUID.insert(guid, &node);
    }
    Node* withGUID(const GuidValue& guid) const {
        return guid.isEmpty() ? nullptr : byGUID.value(guid, nullptr);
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

// The document's network, walked once.
NetworkIndex buildIndex(const SceneryModelClass& scenery, bool repairGUIDs) {
    // The three kinds are final: the kind kept beside each object tells them,
    // and the walk ends once all of them were met.
    const ObjectCollection& objects = scenery.objects;
    const int segments = objects.CountOfKind(typeid(TaxiSegmentClass));
    const int points = objects.CountOfKind(typeid(TaxiPointClass));
    const int parkings = objects.CountOfKind(typeid(TaxiParkingClass));
    NetworkIndex index;
    index.segments.reserve(static_cast<size_t>(segments));
    index.points.reserve(points);
    index.parkings.reserve(parkings);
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
    return index;
}

// The node an end names: by its GUID, else by its cached index within the
// segment's airport; none when neither names one.
template <class Node> struct EndNode {
    const Node* node = nullptr;
    bool byGUID = false;
};

template <class Node>
EndNode<Node> resolveEnd(const NodeLookup<Node>& lookup, const GuidValue& guid, int32_t index,
                         const QString& ident) {
    if (const Node* node = lookup.withGUID(guid))
        return {node, true};
    return {lookup.withIndex(ident, index), false};
}

// The end takes the node's position, and its Index (found by GUID) or its
// GUID (found by index, replacing the stale one).
template <class Node>
void takeEnd(const EndNode<Node>& end, GuidValue& guid, int32_t& index, double& x, double& y) {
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
    return msgBox(QStringLiteral("Error in Taxiway Segment: ") + QString::number(segment.Index()) +
                      QStringLiteral(" - Bad Taxipoint Definition") + kCRLF,
                  BoxButtons::OKCancel, BoxIcon::Exclamation,
                  QStringLiteral("Vellumark Definition Error")) == BoxResult::OK;
}

bool reportUpdateFailure(const TaxiSegmentClass& segment, const std::exception& error) {
    int32_t number = 0;
    QString description;
    describeError(error, number, description);
    return msgBox(QStringLiteral("Error in UpdateTaxiSegments with Segment: ") +
                      segment.keystring() + kCRLF + QString::number(number) + QLatin1Char(' ') +
                      description,
                  BoxButtons::OKCancel, BoxIcon::Exclamation, errorTitle()) == BoxResult::OK;
}

template <class Node>
bool relinkWithEnd(const NodeLookup<Node>& ends, TaxiSegmentClass& segment,
                   const EndNode<TaxiPointClass>& start, bool& linked) {
    TaxiSegmentStruct& s = segment.record();
    const EndNode<Node> end = resolveEnd(ends, s.EndGUID, s.EndIndex, s.ICAOIdent);
    linked = linked && end.node;
    if (!end.node && !reportBadDefinition(segment))
        return false;
    if (start.node)
        takeEnd(start, s.StartGUID, s.StartIndex, s.StartX, s.StartY);
    if (end.node)
        takeEnd(end, s.EndGUID, s.EndIndex, s.EndX, s.EndY);
    return true;
}

// Re-links one segment; false when the user chose to stop, the segment then
// unchanged. An end that resolves to nothing stays as it was and clears linked.
bool relinkSegment(const NetworkIndex& index, TaxiSegmentClass& segment, bool& linked) {
    const TaxiSegmentStruct& s = segment.record();
    const EndNode<TaxiPointClass> start =
        resolveEnd(index.points, s.StartGUID, s.StartIndex, s.ICAOIdent);
    linked = linked && start.node;
    if (!start.node && !reportBadDefinition(segment))
        return false;
    if (s.Type == kParking)
        return relinkWithEnd(index.parkings, segment, start, linked);
    return relinkWithEnd(index.points, segment, start, linked);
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
int32_t findByGUID(const GuidValue& guid, const SceneryModelClass& scenery, double& X, double& Y,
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
GuidValue findByIndex(const SceneryModelClass& scenery, int32_t index, const QString& ident,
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

template <class Node>
int32_t nextNodeIndex(const SceneryModelClass& scenery, const QString& ident) {
    // Every section constructs its object before reading it: while a file is
    // read, the load's own tally answers, or loading a large network would
    // walk the whole document for each point.
    if (const LoadContext* load = scenery.Loading)
        return load->HighestIndex(typeid(Node), ident) + 1;
    return nextIndex<Node>(scenery, ident);
}

// The airport record whose taxiway names belong to the ident: the current
// airport's (gAirportStruct) when it is this document's airport of that
// ident, else the record of the document's first airport of that ident.
AirportStruct* namesRecordOf(const QString& ident, SceneryModelClass& scenery) {
    if (gAirportStruct.ICAOIdent == ident && isCurrentAirportOf(scenery))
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
    addTaxiwayName(record, name);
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
template <class Node> void takeLinkOf(const Node* node, GuidValue& guid, double& x, double& y) {
    if (!node) {
        guid = GuidValue();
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
        describeError(error, number, description);
        msgBox(QStringLiteral("Error in SplitTaxiSegments: ") + QString::number(number) +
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

int32_t FindTaxiPointByGUID(const GuidValue& guid, const SceneryModelClass& scenery, double& X,
                            double& Y, QString& key) {
    return findByGUID<TaxiPointClass>(guid, scenery, X, Y, key);
}

int32_t FindTaxiParkingByGUID(const GuidValue& guid, const SceneryModelClass& scenery, double& X,
                              double& Y, QString& key) {
    return findByGUID<TaxiParkingClass>(guid, scenery, X, Y, key);
}

GuidValue FindTaxiPointByIndex(const SceneryModelClass& scenery, int32_t index,
                               const QString& ident, double& X, double& Y) {
    return findByIndex<TaxiPointClass>(scenery, index, ident, X, Y);
}

GuidValue FindTaxiParkingByIndex(const SceneryModelClass& scenery, int32_t index,
                                 const QString& ident, double& X, double& Y) {
    return findByIndex<TaxiParkingClass>(scenery, index, ident, X, Y);
}

int32_t nextTaxiPointIndex(const SceneryModelClass& scenery, const QString& ident) {
    return nextNodeIndex<TaxiPointClass>(scenery, ident);
}

int32_t nextTaxiParkingIndex(const SceneryModelClass& scenery, const QString& ident) {
    return nextNodeIndex<TaxiParkingClass>(scenery, ident);
}

bool relinkTaxiSegments(SceneryModelClass& scenery) {
    const NetworkIndex index = buildIndex(scenery, true);
    bool linked = true;
    for (TaxiSegmentClass* segment : index.segments) {
        try {
            if (!relinkSegment(index, *segment, linked))
                return false;
        } catch (const std::exception& error) {
            linked = false;
            if (!reportUpdateFailure(*segment, error))
                return false;
        }
    }
    return linked;
}

void UpdateTaxiSegments(SceneryModelClass& scenery) {
    scenery.TaxiNetworkLinkedAt.reset();
    relinkTaxiSegments(scenery);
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
        made->setIndex(nextTaxiPointIndex(scenery, ident));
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

int countUnresolvedTaxiLinks(const SceneryModelClass& scenery,
                             const QList<SceneryObject*>& segments) {
    if (segments.isEmpty())
        return 0;
    const NetworkIndex index = buildIndex(scenery, false);
    int unresolved = 0;
    for (const SceneryObject* object : segments)
        if (const auto* segment = dynamic_cast<const TaxiSegmentClass*>(object))
            unresolved += unresolvedEnds(index, *segment);
    return unresolved;
}

namespace {

// The name filed under the key that is the segment's NameIndex.
void nameFromKey(TaxiSegmentClass& segment) {
    const QStringList& names = gAirportStruct.TaxiwayNames;
    TaxiSegmentStruct& s = segment.record();
    const qsizetype position = gAirportStruct.TaxiwayNameKeys.indexOf(QString::number(s.NameIndex));
    if (position >= 0 && position < names.size())
        s.Name = names.at(position);
}

} // namespace

void AssignTaxiSegmentNames(SceneryModelClass& scenery) {
    for (TaxiSegmentClass* segment : segmentsOf(scenery, gAirportStruct.ICAOIdent))
        nameFromKey(*segment);
}

void AssignTaxiSegmentNames(const QList<SceneryObject*>& segments) {
    for (SceneryObject* object : segments)
        if (auto* segment = dynamic_cast<TaxiSegmentClass*>(object))
            nameFromKey(*segment);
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

void AssignTaxiSegmentGUIDs(const SceneryModelClass& scenery,
                            const QList<SceneryObject*>& segments) {
    const NetworkIndex index = buildIndex(scenery, false);
    // An end found nowhere is left exactly as it was.
    const auto link = [](const auto* node, GuidValue& guid, double& x, double& y) {
        if (node)
            takeLinkOf(node, guid, x, y);
    };
    for (SceneryObject* object : segments) {
        auto* segment = dynamic_cast<TaxiSegmentClass*>(object);
        if (!segment)
            continue;
        TaxiSegmentStruct& s = segment->record();
        link(index.points.withIndex(s.ICAOIdent, s.StartIndex), s.StartGUID, s.StartX, s.StartY);
        if (s.Type == kParking)
            link(index.parkings.withIndex(s.ICAOIdent, s.EndIndex), s.EndGUID, s.EndX, s.EndY);
        else
            link(index.points.withIndex(s.ICAOIdent, s.EndIndex), s.EndGUID, s.EndX, s.EndY);
    }
}

void addTaxiwayName(AirportStruct& airport, const QString& name, const QString& key) {
    QStringList& keys = airport.TaxiwayNameKeys;
    keys = keys.mid(0, airport.TaxiwayNames.size());
    while (keys.size() < airport.TaxiwayNames.size())
        keys.append(QString());
    airport.TaxiwayNames.append(name);
    airport.TaxiwayNameKeys.append(key);
}

} // namespace vmk
