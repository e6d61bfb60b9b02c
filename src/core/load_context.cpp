/*
 * Keeps a running maximum Index per object type and airport ident, so a query needs two hash
 * lookups, not a walk.
 */
#include "core/load_context.h"

#include "core/scenery_object.h"

#include <algorithm>

namespace vmk {

void LoadContext::NoteFiled(const SceneryObject& object) {
    // A new entry starts at 0, so negative indexes never show.
    int32_t& highest = mHighest[&typeid(object)][object.ICAOIdent()];
    highest = std::max(highest, object.Index());
}

int32_t LoadContext::HighestIndex(const std::type_info& kind, const QString& ident) const {
    return mHighest.value(&kind).value(ident, 0);
}

} // namespace vmk
