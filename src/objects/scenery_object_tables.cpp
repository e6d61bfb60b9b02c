#include "objects/scenery_object_tables.h"

#include "objects/scenery_object_struct.h"

namespace vmk {

SceneryObjectTables& sceneryObjectTables() {
    static SceneryObjectTables tables;
    return tables;
}

void takeModelBox(SceneryObjectStruct& s, const MDLBounds& box) {
    s.mdlMinX = box.minX;
    s.mdlMaxX = box.maxX;
    s.mdlMinZ = box.minZ;
    s.mdlMaxZ = box.maxZ;
    s.mdlMinY = box.minY;
    s.mdlMaxY = box.maxY;
}

} // namespace vmk
