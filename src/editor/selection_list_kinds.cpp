/*
 * Serves selection lists from one table of kinds, looked up by keyword, each entry holding a
 * caption, column headings and a list of row readers. To build a list, every object in the
 * collection is offered to each reader of the kind, and a reader answers with no rows when the
 * object is not of its class. The built-in readers first have the object fill a global record of
 * its class, then turn that record into cell texts, so the two steps cannot be swapped or
 * interleaved between objects. The table is built on first use and shared by lookups and by
 * callers that append further readers.
 */
#include "editor/selection_list_kinds.h"

#include "airport/atis.h"
#include "airport/atis_struct.h"
#include "airport/ils.h"
#include "airport/ils_struct.h"
#include "airport/navaid_values.h"
#include "airport/ndb.h"
#include "airport/ndb_struct.h"
#include "airport/runway.h"
#include "airport/runway_struct.h"
#include "airport/vor.h"
#include "airport/vor_struct.h"
#include "core/numbers.h"
#include "core/object_collection.h"
#include "core/runway_ils.h"
#include "core/shared_routines.h"
#include "editor/map_bitmap.h"

#include <QHash>

namespace vmk {

namespace {

const QString kDisplayLayer = QStringLiteral("Display Layer");
const QString kActive = QStringLiteral("Active");
const QString kComment = QStringLiteral("Comment");
const QString kAirport = QStringLiteral("Airport");

// The keyword table: keyword, caption, columns after "No.".
struct KindText {
    // Lookups compare this text exactly, case included: "MAP" is found, "Map" is not.
    const char* keyword;
    const char* caption;
    QStringList columns;
};

// Column order is a contract with the readers: the cells a reader returns carry no names, so they
// must follow the headings here one for one. VOR, for example, has five headings and its reader
// returns five cells. An empty list leaves a kind with the "No." column alone.
std::vector<KindText> kindTexts() {
    const QStringList sceneryObject{QStringLiteral("Object"), QStringLiteral("Scale"),
                                    kDisplayLayer, kActive, kComment};
    const QStringList layerActiveComment{kDisplayLayer, kActive, kComment};
    const QStringList station{QStringLiteral("ID"), QStringLiteral("Frequency"), kDisplayLayer,
                              kActive, kComment};
    return {
        {"Apron",
         "Airport Aprons Selection",
         {kAirport, QStringLiteral("Surface"), kDisplayLayer, kActive, kComment}},
        {"TaxiPoint",
         "Taxiway Points selection",
         {kAirport, QStringLiteral("Latitude"), QStringLiteral("Longitude"), QStringLiteral("Type"),
          QStringLiteral("Orientation"), kDisplayLayer, kActive, kComment}},
        {"TaxiSegment",
         "Taxiway Segments selection",
         {kAirport, QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Type"),
          QStringLiteral("Surface"), QStringLiteral("Width"), kDisplayLayer, kActive, kComment}},
        {"TaxiSign",
         "Taxiway Sign selection",
         {kAirport, QStringLiteral("Label"), QStringLiteral("Size"), kDisplayLayer, kActive}},
        {"TaxiPark",
         "Taxiway Parking Area selection",
         {kAirport, QStringLiteral("Name"), QStringLiteral("Number"), QStringLiteral("Type"),
          QStringLiteral("Radius"), QStringLiteral("Airline Codes"), QStringLiteral("Latitude"),
          QStringLiteral("Longitude")}},
        {"Exclude", "Exclude Area selection", layerActiveComment},
        {"Flatten", "Flatten Area selection", layerActiveComment},
        {"RoadTaxi",
         "Road/Taxi selection",
         {QStringLiteral("Type"), kDisplayLayer, kActive, kComment}},
        {"Line",
         "Lines selection",
         {QStringLiteral("Type"), QStringLiteral("Color/Texture"), QStringLiteral("FS Layer"),
          QStringLiteral("Range"), kDisplayLayer, kActive, kComment}},
        {"Building",
         "Building selection",
         {QStringLiteral("Adv Type"), QStringLiteral("Length"), QStringLiteral("Width"),
          QStringLiteral("Height"), QStringLiteral("Range"), kDisplayLayer, kActive, kComment}},
        {"SceneryObject", "Scenery Object selection", sceneryObject},
        {"Windsock", "Windsocks Selection", sceneryObject},
        {"Trigger", "Scenery Triggers Selection", sceneryObject},
        {"Effect", "Scenery Effects Selection", sceneryObject},
        {"ILS",
         "ILS selection",
         {kAirport, QStringLiteral("Runway ID"), QStringLiteral("Frequency"), kComment}},
        {"Runway",
         "Runway selection",
         {kAirport, QStringLiteral("Runway"), QStringLiteral("Length"), kDisplayLayer, kActive,
          kComment}},
        {"Helipad",
         "Helipad selection",
         {kAirport, QStringLiteral("Type"), QStringLiteral("Elev"), kDisplayLayer, kActive,
          kComment}},
        {"Fuel", "Fuel area selection", layerActiveComment},
        {"Position",
         "Initial location selection",
         {QStringLiteral("Name"), kDisplayLayer, kActive, kComment}},
        {"ATIS", "Atis selection", {QStringLiteral("Frequency"), kDisplayLayer, kActive, kComment}},
        {"VOR", "VOR selection", station},
        {"NDB", "NDB selection", station},
        {"MAP",
         "Background Bitmap selection",
         {QStringLiteral("Filename"), QStringLiteral("Scale"), kActive}},
        {"Coastliner",
         "LWM Scenery Area selection",
         {QStringLiteral("Name"), QStringLiteral("Points"), QStringLiteral("VTP Land Class"),
          kDisplayLayer, kActive}},
        {"Polygon", "Polygon selection", {}},
        {"ElevPolygon", "Elevated Polygon selection", {}},
        {"Dynamic", "Dynamic object selection", {}},
    };
}

// The object's index fills the "No." column and is kept apart from the cells, which is why neither
// the readers nor the heading table mention it. The key string ties the row back to its object.
SelectionRow rowOf(const SceneryObject& object, QStringList cells) {
    return {QString::number(object.Index()), std::move(cells), object.keystring()};
}

// The readers of the kinds built so far, one per class. Each reads the
// object's record through the kind's edit record, as the editors do.
template <class Kind> SelectionRowReader readerOf(std::function<QStringList(Kind&)> cells) {
    return [cells = std::move(cells)](SceneryObject& object) -> std::vector<SelectionRow> {
        auto* item = dynamic_cast<Kind*>(&object);
        // An object of another class is not an error, merely no row. This lets several readers
        // share a keyword and lets each be run over the whole collection.
        if (!item)
            return {};
        // Must come before the cells are read: the cell functions mostly ignore their argument and
        // look at the global record this call fills. Without it they would show the values of
        // whichever object filled the record last.
        item->TransferToStruct();
        return {rowOf(object, cells(*item))};
    };
}

// An ILS row: an ILS whose record is not active shows no frequency and
// "NOT ACTIVE" as its comment.
QStringList ilsCells(const ILSStruct& s) {
    const bool on = s.active != 0;
    // An inactive ILS still returns four cells, with an empty text for the frequency, so that "NOT
    // ACTIVE" lands under the comment heading.
    return {s.ICAOIdent, s.RunwayName,
            on ? NumText(s.Frequency) + QStringLiteral(" Mhz") : QString(),
            on ? s.Comments : QStringLiteral("NOT ACTIVE")};
}

// A runway gives two rows in the ILS list, one per end, both selecting the runway.
std::vector<SelectionRow> runwayILSRows(SceneryObject& object) {
    auto* runway = dynamic_cast<RunwayClass*>(&object);
    if (!runway)
        return {};
    runway->TransferToStruct();
    // A local copy, so the loop below calls the ILS transfers on the copy's own members and not on
    // those of the global runway record.
    RunwayStruct s = gRunwayStruct;
    std::vector<SelectionRow> rows;
    for (ILSClass* ils : {&s.PrimaryILS, &s.SecondaryILS}) {
        // Both ends pass through the same global ILS record, so the row for one end has to be made
        // before the next transfer. Filling both first would give two rows with the secondary
        // end's values.
        ils->TransferToStruct();
        rows.push_back(rowOf(object, ilsCells(gILSStruct)));
    }
    return rows;
}

// A station's ident in its fixed width of five characters.
QString stationIdent(const QString& ident) {
    return FixedWidthText(ident, 5);
}

void addBuiltInReaders(QHash<QString, SelectionListKind>& table) {
    // Indexing the table would create an entry without caption or columns for an unknown keyword,
    // so the keywords used below must also stand in the heading table.
    auto add = [&table](const char* keyword, SelectionRowReader reader) {
        table[QString::fromLatin1(keyword)].readers.push_back(std::move(reader));
    };
    // The designators of both ends share one cell: ends named 09 and 27 would read "09 - 27".
    // Layer and active state come from the runway object itself, the other cells from the record.
    add("Runway", readerOf<RunwayClass>([](RunwayClass& runway) {
            const RunwayStruct& s = gRunwayStruct;
            return QStringList{s.ICAOIdent,
                               RunwayEndName(s.PrimaryNumber, s.PrimaryDesignator) +
                                   QStringLiteral(" - ") +
                                   RunwayEndName(s.SecondaryNumber, s.SecondaryDesignator),
                               MeasureText(s.Length.Number, s.Length.unit),
                               QString::number(runway.displaylayer()),
                               YesNoText(runway.active()),
                               s.Comment};
        }));
    // Two readers feed this keyword, one for ILS objects standing on their own and one for those
    // held by runways. One separate ILS and two runways thus give 1 + 2 × 2 = 5 rows.
    add("ILS", readerOf<ILSClass>([](ILSClass&) { return ilsCells(gILSStruct); }));
    add("ILS", runwayILSRows);
    add("VOR", readerOf<VORClass>([](VORClass&) {
            const VORStruct& s = gVORStruct;
            return QStringList{stationIdent(s.ident), NumText(s.frequency) + QStringLiteral(" Mhz"),
                               QString::number(s.displaylayer), YesNoText(s.active != 0),
                               s.comment};
        }));
    add("NDB", readerOf<NDBClass>([](NDBClass&) {
            const NDBStruct& s = gNDBStruct;
            return QStringList{stationIdent(s.ident), NumText(s.frequency) + QStringLiteral(" Khz"),
                               QString::number(s.displaylayer), YesNoText(s.active != 0),
                               s.comment};
        }));
    add("ATIS", readerOf<ATISClass>([](ATISClass&) {
            const ATISStruct& s = gATISStruct;
            return QStringList{NumText(s.frequency) + QStringLiteral(" Mhz"),
                               QString::number(s.displaylayer), YesNoText(s.active != 0),
                               s.comment};
        }));
    add("MAP", readerOf<MapClass>([](MapClass&) {
            const MapStruct& s = gMapStruct;
            return QStringList{GetFileName(s.path), NumText(s.BitmapScale),
                               YesNoText(s.active != 0)};
        }));
}

// Returned by reference and not const, so that added readers stay in the table for later calls.
// After the build no kind is inserted or removed, which keeps the pointers handed out by
// FindSelectionListKind usable.
QHash<QString, SelectionListKind>& kindTable() {
    static QHash<QString, SelectionListKind> table = [] {
        QHash<QString, SelectionListKind> t;
        for (const KindText& text : kindTexts()) {
            const QString keyword = QString::fromLatin1(text.keyword);
            t.insert(keyword, {keyword, QString::fromLatin1(text.caption), text.columns, {}});
        }
        // Has to follow the loop, since inserting a keyword replaces its whole entry, readers
        // included.
        addBuiltInReaders(t);
        return t;
    }();
    return table;
}

} // namespace

// Returns null for an unknown keyword. The entry remains owned by the table.
const SelectionListKind* FindSelectionListKind(const QString& keyword) {
    const auto& table = kindTable();
    const auto it = table.constFind(keyword);
    return it == table.cend() ? nullptr : &it.value();
}

// Extends an existing kind only; for an unknown keyword the reader is dropped and no kind is
// created. Readers are not compared, so adding the same one twice doubles its rows.
void AddSelectionRowReader(const QString& keyword, SelectionRowReader reader) {
    auto& table = kindTable();
    const auto it = table.find(keyword);
    if (it != table.end())
        it->readers.push_back(std::move(reader));
}

QString SelectionListCaption(const QString& keyword) {
    const SelectionListKind* kind = FindSelectionListKind(keyword);
    return kind ? kind->caption : kSelectionCaption;
}

// ATIS gives "No.", "Frequency", "Display Layer", "Active" and "Comment"; an unknown keyword gives
// "No." alone.
QStringList SelectionListColumns(const QString& keyword) {
    QStringList columns{QStringLiteral("No.")};
    if (const SelectionListKind* kind = FindSelectionListKind(keyword))
        columns += kind->columns;
    return columns;
}

// Rows follow the order of the collection, and for one object the order in which its readers were
// added. An unknown keyword, or a kind without readers, gives an empty list.
std::vector<SelectionRow> SelectionListRows(const QString& keyword,
                                            const ObjectCollection& objects) {
    std::vector<SelectionRow> rows;
    const SelectionListKind* kind = FindSelectionListKind(keyword);
    if (!kind)
        return rows;
    for (SceneryObject& object : objects)
        for (const SelectionRowReader& reader : kind->readers)
            for (SelectionRow& row : reader(object))
                rows.push_back(std::move(row));
    return rows;
}

QString YesNoText(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The unit is joined without a space: number text 3000 with unit M reads "3000M".
QString MeasureText(double number, const QString& unit) {
    return NumText(number) + unit;
}

} // namespace vmk
