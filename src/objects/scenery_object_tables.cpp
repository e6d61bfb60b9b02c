#include "objects/scenery_object_tables.h"

namespace vmk {

SceneryObjectTables& sceneryObjectTables() {
    static SceneryObjectTables tables;
    return tables;
}

} // namespace vmk
