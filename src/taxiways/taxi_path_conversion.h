#pragma once

namespace vmk {

class SceneryModelClass;

// Turns every older taxi path of the document into taxiway points and
// segments of the path's own airport (a path without an ident takes the
// current airport's), numbered within that airport and filed under free keys;
// removes the paths; merges the taxi points of one airport that lie closer
// than 1 m to an earlier point of that airport into it (a chain of close
// points ends at the earliest point that remains); then re-links the whole
// network (UpdateTaxiSegments). A second run right after the first changes
// nothing. The load and every save run it; a generation runs it unless the
// network is ready (taxiwayNetworkReady).
void ConvertTaxiwaysToNetwork(SceneryModelClass& scenery);

// True when the document's objects have not changed since a run above that
// linked every segment end, and no edit re-linked the network in place since:
// a new run would change nothing and find every end.
bool taxiwayNetworkReady(const SceneryModelClass& scenery);

} // namespace vmk
