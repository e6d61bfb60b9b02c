/*
 * Builds the table of library objects and looks names up by GUID. InitializeLibraryObjects fills
 * gLibraryObjects in steps: names, types, two locations, the built-in GUIDs, then those read from
 * a CSV file beside the program. The order matters, as the file is matched by name and fills just
 * the rows still without a GUID. Rows count from 1 and element 0 stays a blank entry, so the list
 * is one longer than gLibraryObjectCount. GUIDs are stored as 32 lower-case hex digits, the form
 * plainGuid returns and libraryObjectName compares with.
 */
#include "tables/library_objects.h"

#include "core/globals.h"
#include "core/project_error.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace vmk {

QList<LibraryObjectEntry> gLibraryObjects;
// Kept apart from the list's own size, so the loops below test both before they index a row.
int16_t gLibraryObjectCount = 0;
LibraryObjectEntry gLibrarySelection;

namespace {

// The simulator's names in row order: rows 1 to 248 sorted by their lower-case
// form, character code by character code; the last three rows were added after.
constexpr const char* kNames[] = {"ag_barn",
                                  "ag_barn_2",
                                  "ag_barn_3",
                                  "ag_barn_4",
                                  "ag_baseball",
                                  "ag_billboard",
                                  "ag_Building_1",
                                  "ag_Building_2",
                                  "ag_Building_3",
                                  "ag_Building_4",
                                  "ag_Building_5",
                                  "ag_Building_6",
                                  "ag_chemtank",
                                  "ag_Church_1",
                                  "ag_ClosedStadium",
                                  "ag_cob_barn",
                                  "ag_cob_house",
                                  "ag_doublelight",
                                  "ag_factory",
                                  "ag_FastFood_1",
                                  "ag_FastFood_2",
                                  "ag_FastFood_3",
                                  "ag_FastFood_4",
                                  "ag_FastFood_5",
                                  "ag_FastFood_6",
                                  "ag_firehouse",
                                  "ag_FootballStadium_1",
                                  "ag_gas_1",
                                  "ag_gas_2",
                                  "ag_gas_3",
                                  "ag_GenericSign",
                                  "ag_HighPower",
                                  "ag_hotel_1",
                                  "ag_iceberg_1",
                                  "ag_iceberg_2",
                                  "ag_iceberg_3",
                                  "ag_iceberg_4",
                                  "ag_iceberg_5",
                                  "ag_Largebillboard",
                                  "ag_LightPole",
                                  "ag_median",
                                  "ag_MediumGrandstand",
                                  "ag_Mosque",
                                  "ag_observe",
                                  "ag_RoadSign",
                                  "ag_school",
                                  "ag_Shinto",
                                  "ag_ShoppingCenter",
                                  "ag_silo",
                                  "ag_stripmall_1",
                                  "ag_synagogue",
                                  "ag_TelephonePole",
                                  "ag_warehouse",
                                  "ag_WaterTower_1",
                                  "ASO_beechcraftbaron",
                                  "ASO_beechcraftbonanza",
                                  "ASO_beechkingair350",
                                  "ASO_bell206Bhelicopter",
                                  "ASO_boeing737_400",
                                  "ASO_boeing747_400",
                                  "ASO_boeing777_300",
                                  "ASO_cessna182rg",
                                  "ASO_cessna182s",
                                  "ASO_cessnacitation525",
                                  "ASO_concorde",
                                  "ASO_dash8",
                                  "ASO_dc10",
                                  "ASO_extra300",
                                  "ASO_jetstream31",
                                  "ASO_learjet45",
                                  "ASO_md80",
                                  "ASO_mooneybravo",
                                  "ASO_pipercherokee",
                                  "ASO_schweitzersailplane",
                                  "ASO_sopwithcamel",
                                  "b24d_liberator",
                                  "b25d_mitchell",
                                  "boeingfield_air_tower",
                                  "boston_logan_tower",
                                  "broadleaftree",
                                  "c47_dakota",
                                  "cargoa",
                                  "cargob",
                                  "ConcreteBridge1A",
                                  "ConcreteBridge1B",
                                  "Constructcrane_large",
                                  "Constructcrane_large_shadow",
                                  "Constructcrane_med",
                                  "Constructcrane_med_shadow",
                                  "Constructcrane_small",
                                  "Constructcrane_small_shadow",
                                  "cruise_linerA",
                                  "cruise_linerB",
                                  "gen_ampitheater",
                                  "gen_amusementpark",
                                  "gen_aviator01",
                                  "gen_balloon01",
                                  "gen_barn01",
                                  "gen_barn02",
                                  "gen_beacon01",
                                  "gen_beaconbase1",
                                  "gen_beaconheli",
                                  "gen_beaconhelicone",
                                  "gen_beaconland",
                                  "gen_beaconlandcone",
                                  "gen_beaconmil",
                                  "gen_beaconmilcone",
                                  "gen_beaconwater",
                                  "gen_beaconwatercone",
                                  "gen_bridge01",
                                  "gen_bridge01_2",
                                  "gen_bridge02",
                                  "gen_bridge02_2",
                                  "gen_bridge03",
                                  "gen_bridge03_2",
                                  "gen_bridge04",
                                  "gen_bridge04_2",
                                  "gen_bridge05",
                                  "gen_bridge05_2",
                                  "gen_bridge06",
                                  "gen_bridge06_2",
                                  "gen_bridge07",
                                  "gen_bridge07_2",
                                  "gen_bridge08",
                                  "gen_bridge08_2",
                                  "gen_Daredevil",
                                  "gen_DME",
                                  "gen_docksmall",
                                  "gen_dome01",
                                  "gen_elevator",
                                  "gen_elevator01",
                                  "gen_factory01",
                                  "gen_ferryterminal",
                                  "gen_fueldock",
                                  "gen_hutopen",
                                  "gen_hutwalled",
                                  "gen_launchpad_alone01",
                                  "gen_launchpad_alone01_EXTRA",
                                  "gen_launchpad_alone02",
                                  "gen_marina",
                                  "gen_monument01",
                                  "gen_ndb01",
                                  "gen_NDBWater",
                                  "gen_nucplant01",
                                  "gen_pier",
                                  "gen_pole01",
                                  "gen_pole01_shadow",
                                  "gen_powerstation01",
                                  "gen_powertower01",
                                  "gen_radio01",
                                  "gen_radio01_shadow",
                                  "gen_refinery01",
                                  "gen_reno_racepylon01",
                                  "gen_reno_racepylon02",
                                  "gen_reno_racepylon03",
                                  "gen_reno_racetower01",
                                  "gen_rig01",
                                  "gen_rig02",
                                  "gen_sign01",
                                  "gen_spaceshuttle01",
                                  "gen_spaceshuttle01_ns",
                                  "gen_spaceshuttle02",
                                  "gen_stack01",
                                  "gen_stack01_shadow",
                                  "gen_TACAN",
                                  "gen_tank01",
                                  "gen_techshack01",
                                  "gen_trans01",
                                  "gen_tv01",
                                  "gen_tv01_shadow",
                                  "gen_vab",
                                  "gen_watertower01",
                                  "gen_watertower02",
                                  "gen_windmill01",
                                  "Generic_ferry1",
                                  "Generic_ferry2",
                                  "hangar5",
                                  "hangar6",
                                  "Lighthouse1",
                                  "Lighthouse2",
                                  "Lighthouse3",
                                  "marker",
                                  "Medium_Fuel_Station",
                                  "Medium_Fuel_Station_Overhang",
                                  "medium_tower1",
                                  "medium_tower2",
                                  "medium_tower3",
                                  "medium_tower4",
                                  "SCO_blimp",
                                  "SCO_gen_checkershed",
                                  "SCO_gen_ilstransmitter",
                                  "SCO_gen_radarshackB",
                                  "SCO_gen_radarshackbaseB",
                                  "SCO_gen_radarshackdish",
                                  "sco_gen_vor03",
                                  "sco_gen_vor03DME",
                                  "SCO_gen_VORsmall",
                                  "SCO_gen_VORsmall2",
                                  "SCO_gen_VORsmall2DME",
                                  "SCO_gen_VORsmallDME",
                                  "SCO_gen_windsock",
                                  "SCO_genbldg_skyblackmd",
                                  "SCO_genbldg_skyblacksm",
                                  "SCO_genbldg_skyblacktall",
                                  "SCO_genbldg_skybluemd",
                                  "SCO_genbldg_skybluesm",
                                  "SCO_genbldg_skybluetall",
                                  "SCO_genbldg_skydkgraymd",
                                  "SCO_genbldg_skydkgraysm",
                                  "SCO_genbldg_skydkgraytall",
                                  "SCO_genbldg_skydkgraytmd",
                                  "SCO_genbldg_skyltgraymd",
                                  "SCO_genbldg_skyltgraysm",
                                  "SCO_genbldg_skyltgraytall",
                                  "SCO_genbldg_skymdgraymd",
                                  "SCO_genbldg_skymdgraysm",
                                  "SCO_genbldg_skymdgraytall",
                                  "SCO_genbldg_skyredmd",
                                  "SCO_genbldg_skyredsm",
                                  "SCO_genbldg_skyredtall",
                                  "SCO_genbldg_skytanmd",
                                  "SCO_genbldg_skytansm",
                                  "SCO_genbldg_skytantall",
                                  "SCO_genbldg_skywhitemd",
                                  "SCO_genbldg_skywhitesm",
                                  "SCO_genbldg_skywhitetall",
                                  "SCO_genbldg_tanmd",
                                  "SCO_genbldg_tansm",
                                  "SCO_genbldg_tantall",
                                  "SCO_noaa_antenna_grey",
                                  "SCO_noaa_antenna_red",
                                  "SCO_noaa_antenna_white",
                                  "SCO_noaa_constructcrane_large",
                                  "SCO_noaa_constructcrane_med",
                                  "SCO_noaa_constructcrane_small",
                                  "SCO_noaa_cranebase",
                                  "SCO_noaa_portcrane",
                                  "SCO_noaa_portcraneblue",
                                  "SCO_noaa_portcranegrey",
                                  "SCO_noaa_portcraneredsea",
                                  "SCO_noaa_portcranewhite",
                                  "Sco_statecapital1",
                                  "Sco_statecapital2",
                                  "Sco_statecapital3",
                                  "Small_Fuel_Station1",
                                  "Small_Fuel_Station2",
                                  "small_tower1",
                                  "small_tower2",
                                  "locan",
                                  "ndb",
                                  "ndbhigh"};

// Taken from the array itself. The name of a row is kNames[row - 1]: row 1 is "ag_barn" and row
// 251 is "ndbhigh".
constexpr int kRowCount = static_cast<int>(std::size(kNames));
// kTypes, kGuids and the two location lines refer to rows by number. Inserting or removing a name
// shifts the rows after it, and this check stops the build until those numbers have been looked at
// again. Swapping two names keeps the count, so it passes this check and must be matched by hand
// in those tables.
static_assert(kRowCount == 251);

// The rows of each type of object, as "first-last" or single rows. Row 19's
// lower-case "industry" is the simulator's own spelling and is kept.
struct TypeRows {
    const char* type;
    // Parts are separated by exactly one space, and both ends of a range belong to it. A doubled
    // space would yield an empty part, which reads as row 0 and makes setTypes throw.
    const char* rows;
};
// setTypes applies the entries from top to bottom, so a row listed under two types would end up
// with the later one. Row numbers are those of gLibraryObjects, counted from 1.
constexpr TypeRows kTypes[] = {
    {"Aircraft", "55-77 81 160-162 189"},
    {"Airport", "82-83 202-229"},
    {"Bridge", "84-85 110-125"},
    {"Building", "7-12 14 16-17 26 28-30 46 49 53 135-136 141 145 171-174 245-246"},
    {"Church", "43 47 51"},
    {"City", "242-244"},
    {"Construction", "86-91"},
    {"Control Tower", "78-79 247-248"},
    {"Farm", "1-4 98-99 130-131"},
    {"Hangar", "177-178"},
    {"Hotel", "33"},
    {"Industry", "13 132-134 137-140 144 152 157-158 163-164 166 232-241"},
    {"industry", "19"},
    {"Light", "40"},
    {"Lights", "18 179-181"},
    {"Misc", "34-38 44 95 97 128"},
    {"Navaid", "100-109 127 129 142-143 150-151 165 167-170 182 190-201 230-231 249-251"},
    {"Person", "96"},
    {"Restaurant", "20-25"},
    {"Road", "41"},
    {"Ship", "92-93 175-176"},
    {"Sign", "6 31 39 45 159"},
    {"Sports", "5 15 27 42 94"},
    {"Store", "48 50"},
    {"Tree", "80"},
    {"Utility", "32 52 146-149"},
    {"Water Tower", "54"},
};

// The identifiers the program carries; the others come from the GUID file.
struct KnownGuid {
    // Row in gLibraryObjects, counted from 1, and not an index into kNames.
    int row;
    const char* guid;
};
// These are stored as written, without passing through plainGuid, so they must already be 32
// lower-case digits with no braces or hyphens. In another form libraryObjectName would not find
// them. A row listed here keeps this GUID even if the file names another for it.
constexpr KnownGuid kGuids[] = {
    {1, "6dc7e21e4f0c4d7395488dac102499a1"},   {78, "857fed494838d59213195189fc137b6d"},
    {79, "a68c48ee414e94b4ef6a62813fd90da1"},  {249, "fe978b1b48986b2f08a05d9ed45e67e8"},
    {250, "2fb72c664727290c20da70b983ee4c98"}, {251, "4808a0b04d43fc5620867d91fc8c6eb3"},
};

// Expands the row lists of kTypes into the TypeOfObject of each row. The "Aircraft" entry, "55-77
// 81 160-162 189", sets 23 + 1 + 3 + 1 = 28 rows. The list must already hold kRowCount + 1
// entries, since the check below compares with kRowCount and not with the size of the list.
void setTypes(QList<LibraryObjectEntry>& rows) {
    for (const TypeRows& t : kTypes) {
        for (const QString& span : QString::fromLatin1(t.rows).split(QLatin1Char(' '))) {
            // A single row such as "19" has no hyphen and splits into one element, so first and
            // last are both 19 and the loop runs once. "82-83" gives 82 and 83.
            const QStringList ends = span.split(QLatin1Char('-'));
            const int first = ends.first().toInt();
            const int last = ends.last().toInt();
            for (int row = first; row <= last; ++row) {
                // Guards against a mistyped table entry. A first number that does not parse reads
                // as 0 and is caught here, as is a row above 251. A range whose end is below its
                // start sets nothing and raises no error.
                if (row < 1 || row > kRowCount)
                    throw ProjectError::subscriptOutOfRange();
                rows[row].TypeOfObject = QString::fromLatin1(t.type);
            }
        }
    }
}

} // namespace

// Brings a GUID into the stored form, or returns an empty string when the text is not one.
// "{6DC7E21E-4F0C-4D73-9548-8DAC102499A1}" becomes "6dc7e21e4f0c4d7395488dac102499a1". Callers use
// the empty result as the sign of bad input.
QString plainGuid(const QString& text) {
    QString digits = text.trimmed();
    // Braces and hyphens are dropped wherever they stand, so their placement is not checked.
    // Blanks inside the text are kept and make the match below fail.
    digits.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    // Static, so the pattern is compiled once and not for each line of the file. The anchors make
    // the whole text count: 31 or 33 digits are refused.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return hex.match(digits).hasMatch() ? digits.toLower() : QString();
}

// The folder is that of the running executable, not the working directory. Qt can tell it only
// once the application object exists, so InitializeLibraryObjects has to run after that.
QString libraryObjectGuidFile() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("LibraryObjectGUIDs.csv"));
}

// Fills in missing GUIDs from lines of the form name,GUID and returns how many rows received one.
// It works on the global table, so names and count must be set before the call; with a count of 0
// no row can match. Lines it cannot use are skipped without a message.
int readLibraryObjectGuids(const QString& path) {
    QStringList lines;
    // A missing or unreadable file gives 0, the same result as a file in which no line fits, so
    // the caller cannot tell these apart.
    if (!QFileInfo::exists(path) || !readTextFileLines(path, lines))
        return 0;
    int filled = 0;
    for (const QString& line : lines) {
        // The first comma ends the name, and everything after it is taken as the GUID. A line with
        // a third column is therefore dropped, because the second comma is left in the text and
        // plainGuid refuses it.
        const int comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue;
        const QString name = line.left(comma).trimmed();
        const QString guid = plainGuid(line.mid(comma + 1));
        // This also passes over a heading line such as "Name,GUID", whose second part is not 32
        // hex digits.
        if (name.isEmpty() || guid.isEmpty())
            continue;
        // Starts at 1 to leave the blank element 0 alone. The second test keeps the index in range
        // should the list be shorter than the count says.
        for (int row = 1; row <= gLibraryObjectCount && row < gLibraryObjects.size(); ++row) {
            LibraryObjectEntry& entry = gLibraryObjects[row];
            // Letter case in the file does not matter: "AG_BARN_2" finds row 2, "ag_barn_2". A row
            // that already has a GUID is passed over, so built-in values and earlier lines win
            // over later ones, and a repeated line is not counted again unless another empty row
            // bears the same name.
            if (entry.GUID.isEmpty() && entry.Name.compare(name, Qt::CaseInsensitive) == 0) {
                entry.GUID = guid;
                ++filled;
                // One line fills at most one row, so the result never exceeds the number of lines.
                break;
            }
        }
    }
    return filled;
}

// Sets up the table from scratch, so a second call discards changes made to the rows since the
// first and reads the file again. It reports failure to the user and not to its caller.
void InitializeLibraryObjects() {
    try {
        // Set before readLibraryObjectGuids, whose row loop runs up to this count. The value 251
        // fits in 16 bits.
        gLibraryObjectCount = static_cast<int16_t>(kRowCount);
        // One element more than there are rows, so that a row number can be used as the index
        // without subtracting 1. Replacing the whole list also clears GUIDs left from an earlier
        // call.
        gLibraryObjects = QList<LibraryObjectEntry>(kRowCount + 1);
        for (int row = 1; row <= kRowCount; ++row)
            gLibraryObjects[row].Name = QString::fromLatin1(kNames[row - 1]);
        setTypes(gLibraryObjects);
        // Rows 78 and 79 are "boeingfield_air_tower" and "boston_logan_tower"; these numbers must
        // follow any shift in kNames.
        gLibraryObjects[78].Location = QStringLiteral("Seattle");
        gLibraryObjects[79].Location = QStringLiteral("Boston");
        // Must come before the file is read: the reader leaves rows with a GUID untouched, which
        // gives these values precedence.
        for (const KnownGuid& known : kGuids)
            gLibraryObjects[known.row].GUID = QString::fromLatin1(known.guid);
        // The number of rows filled is ignored, as the table can be used without the file; rows
        // that got no GUID just cannot be found by one.
        readLibraryObjectGuids(libraryObjectGuidFile());
    } catch (const std::exception& e) {
        // The exception ends here and the program goes on with whatever was filled in before it. A
        // throw from setTypes, for instance, leaves all names in place but skips the locations and
        // every GUID.
        int32_t number = 0;
        QString description;
        describeError(e, number, description);
        msgBox(QStringLiteral("Error Initializing Library Objects : ") + QString::number(number) +
                   QLatin1Char(' ') + description,
               BoxButtons::OK, BoxIcon::Information, errorTitle());
    }
}

// Returns the name of the first row with this GUID, or an empty string when there is none. The
// comparison is exact, so text with braces, hyphens or capitals has to go through plainGuid first.
QString libraryObjectName(const QString& guid) {
    // Rows without an identifier hold an empty GUID. Without the test for an empty argument, such
    // a search would return the name of the first of those rows instead of nothing.
    for (int row = 1; row <= gLibraryObjectCount && row < gLibraryObjects.size(); ++row)
        if (gLibraryObjects.at(row).GUID == guid && !guid.isEmpty())
            return gLibraryObjects.at(row).Name;
    return QString();
}

} // namespace vmk
