/*
 * Holds the single shared set of table hooks, made on first use, and copies a model's box into an
 * object's record.
 */
#include "objects/scenery_object_tables.h"

#include "objects/scenery_object_struct.h"

namespace vmk {

SceneryObjectTables& sceneryObjectTables() {
    static SceneryObjectTables tables;
    return tables;
}

void takeModelBox(SceneryObjectStruct& s, const MDLBounds& box) {
    s.mdlBox.edit() = box;
}

} // namespace vmk
