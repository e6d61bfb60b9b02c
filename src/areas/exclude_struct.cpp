/*
 * Holds the shared exclusion edit record and the table that links each category flag to its
 * project key and XML attribute, and derives an area's bounds from its corners. The member
 * pointers in the table let the dialog load and store the flags in a loop.
 */
#include "areas/exclude_struct.h"

#include <utility>

namespace vmk {

ExcludeStruct gExcludeStruct;

const ExcludeCategory kExcludeCategories[8] = {
    {&ExcludeStruct::ExclAll, "-EXCLALL", "excludeAllObjects"},
    {&ExcludeStruct::ExclBeacons, "-EXCLBEACON", "excludeBeaconObjects"},
    {&ExcludeStruct::ExclEffects, "-EXCLEFFECT", "excludeEffectObjects"},
    {&ExcludeStruct::ExclBldgs, "-EXCLBLDG", "excludeGenericBuildingObjects"},
    {&ExcludeStruct::ExclLibrary, "-EXCLLIBRARY", "excludeLibraryObjects"},
    {&ExcludeStruct::ExclTaxiSigns, "-EXCLTAXISIGN", "excludeTaxiwaySignObjects"},
    {&ExcludeStruct::ExclTrigger, "-EXCLTRIGGER", "excludeTriggerObjects"},
    {&ExcludeStruct::ExclWindsock, "-EXCLSOCK", "excludeWindsockObjects"},
};

void boundsFromCorners(ExcludeStruct& area) {
    // With fewer than four corners the old bounds stay. The vector's size is tested beside the
    // count because indices up to 3 are read.
    if (area.numPoints < kExcludeCorners ||
        area.points.size() < static_cast<size_t>(kExcludeCorners))
        return;
    area.latitudeMaximum = area.points[0].latitude;
    area.latitudeMinimum = area.points[2].latitude;
    area.longitudeMaximum = area.points[1].longitude;
    area.longitudeMinimum = area.points[3].longitude;
    // Corners dragged past each other still give an ordered rectangle.
    if (area.latitudeMinimum.DecimalDegrees > area.latitudeMaximum.DecimalDegrees)
        std::swap(area.latitudeMinimum, area.latitudeMaximum);
    // An east corner at 5 and a west one at 9 end as minimum 5 and maximum 9. Whole coordinates
    // are swapped, not just their degrees.
    if (area.longitudeMinimum.DecimalDegrees > area.longitudeMaximum.DecimalDegrees)
        std::swap(area.longitudeMinimum, area.longitudeMaximum);
}

} // namespace vmk
