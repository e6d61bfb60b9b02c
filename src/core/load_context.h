#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <typeinfo>

namespace vmk {

class SceneryObject;

// What one load of a project file keeps for itself: the loader makes it for
// the load and drops it at the end. While the file's lines are read the
// document points to it, so the kinds the loader hands the document to can
// ask it instead of walking every object filed so far.
class LoadContext {
public:
    // Notes an object the load filed into the document, complete.
    void NoteFiled(const SceneryObject& object);
    // The highest Index among the filed objects of exactly this kind and
    // airport ident; 0 when there is none.
    int32_t HighestIndex(const std::type_info& kind, const QString& ident) const;

private:
    QHash<const std::type_info*, QHash<QString, int32_t>> mHighest;
};

} // namespace vmk
