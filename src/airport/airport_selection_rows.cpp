/*
 * Registers the columns of the five airport selection lists and the readers that turn scenery
 * objects into their rows. The readers take their cells from the shared edit records, such as
 * gRunwayStruct and gILSStruct, so an object's record has to be loaded there before its cells are
 * built. The ILS list is fed by two readers, one for ILS objects and one for the pair of ILS held
 * inside each runway.
 */
#include "airport/airport_selection_rows.h"

#include "airport/atis.h"
#include "airport/atis_struct.h"
#include "airport/ils.h"
#include "airport/ils_struct.h"
#include "airport/navaid_values.h"
#include "airport/ndb.h"
#include "airport/ndb_struct.h"
#include "airport/runway.h"
#include "airport/runway_ils.h"
#include "airport/runway_struct.h"
#include "airport/vor.h"
#include "airport/vor_struct.h"
#include "core/numbers.h"
#include "core/selection_list_kinds.h"

namespace vmk {

namespace {

// An ILS row: an ILS whose record is not active shows no frequency and
// "NOT ACTIVE" as its comment.
QStringList ilsCells(const ILSStruct& s) {
    // Flags may hold -1 or 1 when set, so the test is against 0.
    const bool on = s.active != 0;
    return {s.ICAOIdent, s.RunwayName,
            on ? numText(s.Frequency) + QStringLiteral(" Mhz") : QString(),
            on ? s.Comments : QStringLiteral("NOT ACTIVE")};
}

// A runway gives two rows in the ILS list, one per end, both selecting the runway.
std::vector<SelectionRow> runwayILSRows(SceneryObject& object) {
    // Only a runway holds two ILS of its own; an object of another class adds no rows here.
    auto* runway = dynamic_cast<RunwayClass*>(&object);
    if (!runway)
        return {};
    runway->TransferToStruct();
    // A copy of the record, so the two ILS pointers below point into this local value and not into
    // the shared gRunwayStruct.
    RunwayStruct s = gRunwayStruct;
    std::vector<SelectionRow> rows;
    for (ILSClass* ils : {&s.PrimaryILS, &s.SecondaryILS}) {
        ils->TransferToStruct();
        // The cells must be taken before the next turn of the loop, because the secondary ILS then
        // overwrites gILSStruct.
        rows.push_back(selectionRowOf(object, ilsCells(gILSStruct)));
    }
    return rows;
}

// A station's ident in its fixed width of five characters.
QString stationIdent(const QString& ident) {
    return fixedWidthText(ident, 5);
}

} // namespace

void addAirportSelectionRows() {
    // VOR and NDB share these five columns. A row's cells are matched to the headers by position,
    // so a column added here needs a cell at the same place in both readers below.
    const QStringList station{QStringLiteral("ID"), QStringLiteral("Frequency"),
                              kDisplayLayerColumn, kActiveColumn, kCommentColumn};
    registerSelectionList(
        QStringLiteral("ILS"), QStringLiteral("ILS selection"),
        {kAirportColumn, QStringLiteral("Runway ID"), QStringLiteral("Frequency"), kCommentColumn});
    registerSelectionList(QStringLiteral("Runway"), QStringLiteral("Runway selection"),
                          {kAirportColumn, QStringLiteral("Runway"), QStringLiteral("Length"),
                           kDisplayLayerColumn, kActiveColumn, kCommentColumn});
    registerSelectionList(
        QStringLiteral("ATIS"), QStringLiteral("Atis selection"),
        {QStringLiteral("Frequency"), kDisplayLayerColumn, kActiveColumn, kCommentColumn});
    registerSelectionList(QStringLiteral("VOR"), QStringLiteral("VOR selection"), station);
    registerSelectionList(QStringLiteral("NDB"), QStringLiteral("NDB selection"), station);

    auto add = [](const char* keyword, SelectionRowReader reader) {
        addSelectionRowReader(QString::fromLatin1(keyword), std::move(reader));
    };
    // The reader's cells come from gRunwayStruct, except the display layer and the active state,
    // which are asked of the runway object itself.
    add("Runway", recordRowReader<RunwayClass>([](RunwayClass& runway) {
            const RunwayStruct& s = gRunwayStruct;
            return QStringList{s.ICAOIdent,
                               runwayEndName(s.PrimaryNumber, s.PrimaryDesignator) +
                                   QStringLiteral(" - ") +
                                   runwayEndName(s.SecondaryNumber, s.SecondaryDesignator),
                               measureText(s.Length.Number, s.Length.unit),
                               QString::number(runway.displaylayer()),
                               yesNoText(runway.active()),
                               s.Comment};
        }));
    add("ILS", recordRowReader<ILSClass>([](ILSClass&) { return ilsCells(gILSStruct); }));
    // A second reader under the same keyword: the ILS list shows the runways' ends beside the ILS
    // that are objects of their own.
    add("ILS", runwayILSRows);
    add("VOR", recordRowReader<VORClass>([](VORClass&) {
            const VORStruct& s = gVORStruct;
            return QStringList{stationIdent(s.ident), numText(s.frequency) + QStringLiteral(" Mhz"),
                               QString::number(s.displaylayer), yesNoText(s.active != 0),
                               s.comment};
        }));
    add("NDB", recordRowReader<NDBClass>([](NDBClass&) {
            const NDBStruct& s = gNDBStruct;
            return QStringList{stationIdent(s.ident), numText(s.frequency) + QStringLiteral(" Khz"),
                               QString::number(s.displaylayer), yesNoText(s.active != 0),
                               s.comment};
        }));
    // An ATIS has no ident column, so its row has four cells and starts with the frequency.
    add("ATIS", recordRowReader<ATISClass>([](ATISClass&) {
            const ATISStruct& s = gATISStruct;
            return QStringList{numText(s.frequency) + QStringLiteral(" Mhz"),
                               QString::number(s.displaylayer), yesNoText(s.active != 0),
                               s.comment};
        }));
}

} // namespace vmk
