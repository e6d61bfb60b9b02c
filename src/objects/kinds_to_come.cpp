#include "objects/kinds_to_come.h"

#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/selection_list_kinds.h"

namespace vmk {

void registerKindsToCome() {
    const struct {
        const char* keyword;
        const char* caption;
        QStringList columns;
    } lists[] = {
        // Lists of older kinds that no project makes any more: they show no rows.
        {"Polygon", "Polygon selection", {}},
        {"ElevPolygon", "Elevated Polygon selection", {}},
        {"Dynamic", "Dynamic object selection", {}},
    };
    for (const auto& list : lists)
        registerSelectionList(QString::fromLatin1(list.keyword), QString::fromLatin1(list.caption),
                              list.columns);
}

} // namespace vmk
