#pragma once

#include <QList>
#include <cstdint>
#include <exception>
#include <vector>

namespace vmk {

class GeneratedSource;
class SceneryModelClass;
class SceneryObject;

// An object whose part failed: its place in the list and what it threw.
struct PartFailure {
    qsizetype position = 0;
    std::exception_ptr error;
};

// Writes the parts of `objects` for the pass (a kind whose parts may be
// written at once, SceneryObject::XMLPart::Concurrent), each followed by the
// line end, to the end of the document in list order: a long list is split
// into pieces written on several threads. With skipBlank, a part of nothing
// but white space is left out altogether. A part that fails leaves nothing
// behind; the failures come back in list order for the caller to report.
std::vector<PartFailure> AppendPartsConcurrently(GeneratedSource& doc,
                                                 const QList<SceneryObject*>& objects,
                                                 SceneryModelClass& scenery, int16_t pass,
                                                 bool skipBlank);

} // namespace vmk
