/*
 * Holds a table of selection lists by keyword and builds captions, columns and rows from it. A
 * keyword must be registered before its readers are added, since a reader for an unknown keyword
 * is dropped and registering again discards the readers already there. Building the rows then runs
 * the keyword's readers over the whole collection.
 */
#include "core/selection_list_kinds.h"

#include "core/numbers.h"
#include "core/object_collection.h"
#include "core/scenery_object.h"

#include <QHash>

namespace vmk {

namespace {

QHash<QString, SelectionListKind>& kindTable() {
    // Created on the first call, so kinds may register during start-up whatever order the source
    // files are initialised in.
    static QHash<QString, SelectionListKind> table;
    return table;
}

} // namespace

SelectionRow selectionRowOf(const SceneryObject& object, QStringList cells) {
    return {QString::number(object.Index()), std::move(cells), object.keystring()};
}

// The pointer leads into the table itself, so don't keep it across a later registration, which may
// move or replace the row.
const SelectionListKind* findSelectionListKind(const QString& keyword) {
    const auto& table = kindTable();
    const auto it = table.constFind(keyword);
    return it == table.cend() ? nullptr : &it.value();
}

void registerSelectionList(const QString& keyword, const QString& caption,
                           const QStringList& columns) {
    kindTable().insert(keyword, {keyword, caption, columns, {}});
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
    // Objects form the outer loop, so rows from several readers stay together per object: two
    // readers giving one row each for A and B yield A, A, B, B. Readers take the object non-const
    // because they may fill its edit record.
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
