#include "core/selection_list_kinds.h"

#include "core/numbers.h"
#include "core/object_collection.h"
#include "core/scenery_object.h"

#include <QHash>

namespace vmk {

namespace {

const QString kDisplayLayer = QStringLiteral("Display Layer");
const QString kActive = QStringLiteral("Active");
const QString kComment = QStringLiteral("Comment");
const QString kAirport = QStringLiteral("Airport");

// The keyword table: keyword, caption, columns after "No.".
struct KindText {
    const char* keyword;
    const char* caption;
    QStringList columns;
};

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

QHash<QString, SelectionListKind>& kindTable() {
    static QHash<QString, SelectionListKind> table = [] {
        QHash<QString, SelectionListKind> t;
        for (const KindText& text : kindTexts()) {
            const QString keyword = QString::fromLatin1(text.keyword);
            t.insert(keyword, {keyword, QString::fromLatin1(text.caption), text.columns, {}});
        }
        return t;
    }();
    return table;
}

} // namespace

SelectionRow selectionRowOf(const SceneryObject& object, QStringList cells) {
    return {QString::number(object.Index()), std::move(cells), object.keystring()};
}

const SelectionListKind* findSelectionListKind(const QString& keyword) {
    const auto& table = kindTable();
    const auto it = table.constFind(keyword);
    return it == table.cend() ? nullptr : &it.value();
}

void addSelectionRowReader(const QString& keyword, SelectionRowReader reader) {
    auto& table = kindTable();
    const auto it = table.find(keyword);
    if (it != table.end())
        it->readers.push_back(std::move(reader));
}

QString selectionListCaption(const QString& keyword) {
    const SelectionListKind* kind = findSelectionListKind(keyword);
    return kind ? kind->caption : kSelectionCaption;
}

QStringList selectionListColumns(const QString& keyword) {
    QStringList columns{QStringLiteral("No.")};
    if (const SelectionListKind* kind = findSelectionListKind(keyword))
        columns += kind->columns;
    return columns;
}

std::vector<SelectionRow> selectionListRows(const QString& keyword,
                                            const ObjectCollection& objects) {
    std::vector<SelectionRow> rows;
    const SelectionListKind* kind = findSelectionListKind(keyword);
    if (!kind)
        return rows;
    for (SceneryObject& object : objects)
        for (const SelectionRowReader& reader : kind->readers)
            for (SelectionRow& row : reader(object))
                rows.push_back(std::move(row));
    return rows;
}

QString yesNoText(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString measureText(double number, const QString& unit) {
    return numText(number) + unit;
}

} // namespace vmk
