#pragma once

namespace vmk {

class SceneryModelClass;

// After a load or an import: each building takes the helipad read as its roof
// pad, which then leaves the document's collection. The pad written inside a
// building's section (the object right after it) is its own when it stands on
// the building; otherwise the first helipad standing on it is taken. Standing
// on it means within 1 cm of its centre: the building keeps its place as
// latitude and longitude, the pad as map metres, and the two need not give
// back exactly the same point.
void bindRoofHelipads(SceneryModelClass& scenery);

} // namespace vmk
