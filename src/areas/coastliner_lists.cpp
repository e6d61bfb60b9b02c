/*
 * Supplies the texts of three combo boxes: land classes, VTP types under headings, and layers.
 * Each public function fills its list on the first call, keeps it in a local static and returns a
 * reference to that same list from then on. Coded entries get their form from codeEntry. Land
 * class names come from a table or, for the city codes, from a calculation, while a VTP type code
 * is its group's first code plus the name's position, so reordering names there changes what a
 * code means.
 */
#include "areas/coastliner_lists.h"

namespace vmk {

namespace {

// Joins the code in quotes, the blanks, a semicolon and the name. Code 5 with two blanks gives "5"
// ;Deciduous Broadleaf Forest. The number of blanks is left to the caller, because the lists align
// their entries differently.
QString codeEntry(int code, int blanks, const QString& name) {
    return QLatin1Char('"') + QString::number(code) + QLatin1Char('"') +
           QString(blanks, QLatin1Char(' ')) + QLatin1Char(';') + name;
}

// Finds the name in three steps: the table, then the calculated city names, then a fixed text for
// codes without a name. It returns a text for any number, so callers need no check.
QString landClassName(int code) {
    // The codes are kept as text and compared as numbers. The first match wins, and the rows need
    // not be sorted. Names are not unique: 0 and 100 share one, so a name cannot be turned back
    // into a code.
    static const char* const kNamed[][2] = {
        {"0", "Ocean, Sea, Large Lake"},
        {"1", "Large City Urban Grid Wet (DO NOT USE)"},
        {"2", "Low Sparse Grassland"},
        {"3", "Coniferous Forest"},
        {"4", "Deciduous Conifer Forest"},
        {"5", "Deciduous Broadleaf Forest"},
        {"6", "Evergreen Broadleaf Forests"},
        {"7", "Tall Grasses And Shrubs"},
        {"8", "Bare Desert"},
        {"9", "Upland Tundra"},
        {"10", "Irrigated Grassland"},
        {"11", "Semi Desert"},
        {"13", "Wooded Wet Swamp"},
        {"16", "Shrub Evergreen"},
        {"17", "Shrub Deciduous"},
        {"19", "Evergreen Forest And Fields"},
        {"20", "Cool Rain Forest"},
        {"21", "Conifer Boreal Forest"},
        {"22", "Cool Conifer Forest"},
        {"23", "Cool Mixed Forest"},
        {"24", "Mixed Forest"},
        {"25", "Cool Broadleaf Forest"},
        {"26", "Southern Deciduous Broadleaf Forest"},
        {"27", "Conifer Forest"},
        {"28", "Montane Tropical Forests"},
        {"29", "Seasonal Tropical Forest"},
        {"30", "Cool Crops And Towns"},
        {"31", "Crops And Town"},
        {"32", "Dry Tropical Woods"},
        {"33", "Tropical Rainforest"},
        {"34", "Tropical Degraded Forest"},
        {"35", "Corn And Beans Cropland"},
        {"36", "Rice Paddy And Field"},
        {"37", "Hot Irrigated Cropland"},
        {"38", "Cool Irrigated Cropland"},
        {"40", "Cool Grasses And Shrubs"},
        {"41", "Hot And Mild Grasses And Shrubs"},
        {"42", "Cold Grassland"},
        {"43", "Savanna (Woods)"},
        {"44", "Mire Bog Fen"},
        {"45", "Marsh Wetland"},
        {"46", "Mediterranean Scrub"},
        {"47", "Dry Woody Scrub"},
        {"48", "Dry Evergreen Woods"},
        {"50", "Sand Desert"},
        {"51", "Semi Desert Shrubs"},
        {"52", "Semi Desert Sage"},
        {"53", "Barren Tundra"},
        {"54", "Cool Southern Hemisphere Mixed Forests"},
        {"55", "Cool Fields And Woods"},
        {"56", "Forest And Field"},
        {"57", "Cool Forest And Field"},
        {"58", "Fields And Woody Savanna"},
        {"59", "Succulent And Thorn Scrub"},
        {"60", "Small Leaf Mixed Woods"},
        {"61", "Deciduous And Mixed Boreal Forest"},
        {"62", "Narrow Conifers"},
        {"63", "Wooded Tundra"},
        {"64", "Heath Scrub"},
        {"69", "Polar And Alpine Desert"},
        {"72", "Mangrove"},
        {"76", "Crop And Water Mixtures"},
        {"78", "Southern Hemisphere Mixed Forest"},
        {"89", "Moist Eucalyptus"},
        {"90", "Rain Green Tropical Forest"},
        {"91", "Woody Savanna"},
        {"92", "Broadleaf Crops"},
        {"93", "Grass Crops"},
        {"94", "Crops Grass Shrubs"},
        {"100", "Ocean, Sea, Large Lake"},
        {"121", "Large City Highrise"},
        {"122", "Ice"},
        {"123", "Inland Water (DO NOT USE)"},
        {"124", "Ocean Inlet (DO NOT USE)"},
        {"125", "Non Perennial Inland Water (DO NOT USE)"},
        {"126", "Non Perennial Inland Sea (DO NOT USE)"},
        {"127", "Reef"},
        {"128", "Grass"},
        {"129", "Arid"},
        {"130", "Rock"},
        {"131", "Dirt"},
        {"132", "Coral"},
        {"133", "Lava"},
        {"134", "Park"},
        {"135", "Golf Course"},
        {"136", "Cement"},
        {"137", "Tan Sand Beach"},
        {"138", "Black Sand Beach"},
        {"139", "Airfield1 (DO NOT USE)"},
        {"140", "Airfield2 (DO NOT USE)"},
        {"141", "Rock Volcanic"},
        {"142", "Rock Ice"},
        {"252", "Custom Texture with All Seasons"},
        {"253", "Custom Texture"},
        {"254", "Transparent"},
        {"255", "Invalid"},
    };
    for (const auto& named : kNamed)
        if (QString::fromLatin1(named[0]).toInt() == code)
            return QString::fromLatin1(named[1]);
    // 101..120: four kinds of city ground, each wet or dry, on a grid or not.
    if (code >= 101 && code <= 120) {
        // Five cities times four grounds must give exactly the 20 codes of the range; with fewer
        // entries the indexes below would run past an array.
        static const char* const kCities[] = {"Large City Urban", "Medium City Urban",
                                              "Large City Suburban", "Medium City Suburban",
                                              "Small City Suburban"};
        static const char* const kGrounds[] = {"Grid Wet", "Grid Dry", "Non Grid Wet",
                                               "Non Grid Dry"};
        // The ground changes fastest. Code 110 gives n = 9, so 9 / 4 = 2 picks Large City Suburban
        // and 9 % 4 = 1 picks Grid Dry. The last code, 120, gives 19 and picks entries 4 and 3.
        const int n = code - 101;
        return QString::fromLatin1(kCities[n / 4]) + QLatin1Char(' ') +
               QString::fromLatin1(kGrounds[n % 4]);
    }
    // Codes such as 12 or 14 end here. They still get an entry, which keeps position and code
    // equal in the first part of landClassItems.
    return QStringLiteral("### Unused ###");
}

// A run of consecutive type codes under one heading. The name at position i has the code first +
// i, and blanks is the gap that codeEntry puts after the code. The groups are filled by position,
// so the order of the fields matters.
struct VTPGroup {
    const char* heading;
    int first;
    int blanks;
    QStringList names;
};

// The nine shore types, of which just the last depends on the kind of water. The shoreline groups
// start nine codes apart for this reason: 1026, 1035, 1044 and so on.
QStringList shoreNames(const char* dryBed) {
    return {QStringLiteral("white sand"), QStringLiteral("tan sand"), QStringLiteral("black sand"),
            QStringLiteral("urban"),      QStringLiteral("harbor"),   QStringLiteral("ice"),
            QStringLiteral("bank"),       QStringLiteral("swamp"),    QString::fromLatin1(dryBed)};
}

// Makes 24 names, six lane counts times four grounds, with the ground changing fastest. Four lanes
// is the third count, so its concrete entry stands at 2 * 4 + 0 = 8, the index that is overwritten
// at the end. A lane count added before it would move that entry.
QStringList roadNames() {
    QStringList names;
    for (int lanes : {1, 2, 4, 6, 8, 10})
        for (const char* ground : {"concrete", "asphalt", "gravel", "dirt"})
            names.append(QString::fromLatin1(ground) + QStringLiteral(" / ") +
                         QString::number(lanes) +
                         (lanes == 1 ? QStringLiteral(" lane") : QStringLiteral(" lanes")));
    // The first four-lane entry has always read in the singular.
    names[8] = QStringLiteral("concrete / 4 lane");
    return names;
}

// The groups follow one another without a gap in the codes, from 1024 to 1209. The 24 road names
// lead from 1134 to 1158 and on to 1182, and the 19 backgrounds from there to 1201. A name added
// to a group would therefore take the first code of the next one. The order of the groups matters
// too, since vtpTypeItems picks two of them by index.
QList<VTPGroup> vtpGroups() {
    const QStringList ocean = shoreNames("dry oceanbed");
    const QStringList lake = shoreNames("dry lakebed");
    const QStringList river = shoreNames("dry riverbed");
    const QStringList roads = roadNames();
    return {
        {";Stream Lines",
         1024,
         1,
         {QStringLiteral("unknown/perennial"), QStringLiteral("unknown/non-perennial")}},
        {";Ocean Shorelines - Perennial", 1026, 3, ocean},
        {";Ocean Shorelines - Non Perennial", 1035, 3, ocean},
        {";Ocean Shorelines - Surf", 1044, 3, ocean},
        {";Ocean Shoreline - No Surf", 1053, 3, ocean},
        {";Lake Shorelines - Perennial", 1062, 3, lake},
        {";Lake Shorelines - Non Perennial", 1071, 3, lake},
        {";Lake Shorelines - Surf", 1080, 3, lake},
        {";Lake Shorelines - No Surf", 1089, 3, lake},
        {";River Shorelines - Perennial", 1098, 3, river},
        {";River Shorelines - Non Perennial", 1107, 3, river},
        {";River Shorelines - Surf", 1116, 3, river},
        {";River Shorelines - No Surf", 1125, 3, river},
        {";ROADS - Divided Median", 1134, 2, roads},
        {";ROADS - Undivided Median", 1158, 2, roads},
        {";Airport Backgrounds",
         1182,
         2,
         {QStringLiteral("Unknown"), QStringLiteral("Grass"), QStringLiteral("Arid"),
          QStringLiteral("Dirt"), QStringLiteral("Tundra"), QStringLiteral("Coral"),
          QStringLiteral("Lava"), QStringLiteral("Low Sparse Grassland"),
          QStringLiteral("Cold Grassland"), QStringLiteral("Cool Grasses and Shrubs"),
          QStringLiteral("Marsh Wetland"), QStringLiteral("Mire Bog Fen"),
          QStringLiteral("Sand Desert"), QStringLiteral("Bare Desert"),
          QStringLiteral("Semi Desert Sage"), QStringLiteral("Semi Desert Shrub"),
          QStringLiteral("Barren Tundra"), QStringLiteral("Upland Tundra"), QStringLiteral("Ice")}},
        {";Parks",
         1201,
         2,
         {QStringLiteral("City Park"), QStringLiteral("Forest Park"), QStringLiteral("Grass Park"),
          QStringLiteral("Golf Course"), QStringLiteral("Cement Park"),
          QStringLiteral("Tan Sand Beach Park"), QStringLiteral("White Coral Beach Park"),
          QStringLiteral("Black Sand Beach Park")}},
        {";Non Perennial Hydro Polygons", 1209, 2, {QStringLiteral("All Types")}},
    };
}

} // namespace

// Holds 147 entries. Up to code 142 the index equals the code; after that it does not, as 252
// stands at index 143 and 255 at 146.
const QStringList& landClassItems() {
    static const QStringList items = [] {
        QStringList list;
        // The second blank after a one-digit code makes up for the missing digit, so the
        // semicolons of codes 0 to 99 line up.
        auto add = [&list](int code) {
            list.append(codeEntry(code, code < 10 ? 2 : 1, landClassName(code)));
        };
        for (int code = 0; code <= 142; ++code)
            add(code);
        for (int code = 252; code <= 255; ++code)
            add(code);
        return list;
    }();
    return items;
}

// Flattens the groups into one list of heading, entries and a separator line. Headings and
// separators are ordinary items that can be picked, so a reader of the choice must expect texts
// without a code.
const QStringList& vtpTypeItems() {
    static const QStringList items = [] {
        QStringList list;
        const QList<VTPGroup> groups = vtpGroups();
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const VTPGroup& group = groups.at(g);
            list.append(QString::fromLatin1(group.heading));
            for (qsizetype i = 0; i < group.names.size(); ++i)
                list.append(codeEntry(group.first + int(i), group.blanks, group.names.at(i)));
            // The last group gets no separator, so the list ends with the entry for 1209.
            if (g + 1 == groups.size())
                break;
            // The gaps after the first two river groups have always held a blank.
            const bool blank = g == 9 || g == 10;
            // Indexes 9 and 10 are the perennial and non-perennial river groups. Their separator
            // is a single space and the others are empty; they look alike on screen, but a test
            // for an empty text tells them apart unless it trims first.
            list.append(blank ? QStringLiteral(" ") : QString());
        }
        return list;
    }();
    return items;
}

// The 101 layers from 0 to 100 as plain numbers, so here the index is the layer itself.
const QStringList& vtpLayerItems() {
    static const QStringList items = [] {
        QStringList list;
        for (int layer = 0; layer <= 100; ++layer)
            list.append(QString::number(layer));
        return list;
    }();
    return items;
}

} // namespace vmk
