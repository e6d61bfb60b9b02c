#pragma once

#include "core/scenery_object.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vmk {

class ObjectCollection;

// What the selection list shows for each kind keyword: the caption, the
// columns after "No.", and the rows the document's objects give. All of it
// belongs to the kinds: each registers its keywords' captions and columns and
// adds the readers of its objects, which read an object of its class through
// their edit record and answer no row for any other object. The window itself
// knows no kind.

// One row: the "No." text, the cells after it (one per column) and the key of
// the object that choosing the row selects.
struct SelectionRow {
    QString number;
    QStringList cells;
    QString key;
};

// The rows an object gives in one keyword's list; none when it is not listed there.
using SelectionRowReader = std::function<std::vector<SelectionRow>(SceneryObject& object)>;

struct SelectionListKind {
    QString keyword;
    QString caption;
    QStringList columns; // after "No."
    std::vector<SelectionRowReader> readers;
};

// Column words several lists share.
inline const QString kDisplayLayerColumn = QStringLiteral("Display Layer");
inline const QString kActiveColumn = QStringLiteral("Active");
inline const QString kCommentColumn = QStringLiteral("Comment");
inline const QString kAirportColumn = QStringLiteral("Airport");

// The caption of a keyword without a row in the table.
inline const QString kSelectionCaption = QStringLiteral("Selection");

// Each kind registers the lists of its keywords at start-up: the window
// caption and the columns after "No.". A second registration of a keyword
// starts its row afresh.
void registerSelectionList(const QString& keyword, const QString& caption,
                           const QStringList& columns);
// The keyword's table row (exact, case counts); null when none.
const SelectionListKind* findSelectionListKind(const QString& keyword);
// Adds a reader to a keyword of the table; a keyword without a row gets none.
void addSelectionRowReader(const QString& keyword, SelectionRowReader reader);

// The row of an object with those cells: its Index as "No.", its key.
SelectionRow selectionRowOf(const SceneryObject& object, QStringList cells);
// The reader of one class: an object of Kind is read through its edit record
// (TransferToStruct) and gives one row of the cells made from it.
template <class Kind> SelectionRowReader recordRowReader(std::function<QStringList(Kind&)> cells) {
    return [cells = std::move(cells)](SceneryObject& object) -> std::vector<SelectionRow> {
        auto* item = dynamic_cast<Kind*>(&object);
        if (!item)
            return {};
        item->TransferToStruct();
        return {selectionRowOf(object, cells(*item))};
    };
}

// The window caption of a keyword: its table caption, or "Selection".
QString selectionListCaption(const QString& keyword);
// "No." and the keyword's columns.
QStringList selectionListColumns(const QString& keyword);
// Every row of the keyword's list, objects in collection order.
std::vector<SelectionRow> selectionListRows(const QString& keyword,
                                            const ObjectCollection& objects);

// Cell texts: "Yes" for a non-zero flag, "No" for zero; a length or elevation
// as its number with the unit word straight after it ("2500M").
QString yesNoText(bool value);
QString measureText(double number, const QString& unit);

} // namespace vmk
