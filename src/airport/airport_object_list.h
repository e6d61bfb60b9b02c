#pragma once

#include <QList>
#include <QSet>

namespace vmk {

class ObjectCollection;
class SceneryObject;

// The objects that belong to one airport, in the order they were listed. The
// document owns the objects; this list only points at them, so copying an
// airport record copies the list, never the objects. Whoever takes an object
// out of a document also takes it out of its airport's list (Remove); the
// walk below visits only objects that are still filed in the document.
class AirportObjectList {
public:
    // Lists the object at the end; false when it is already listed.
    bool Add(SceneryObject* object);
    // False when the object was not listed.
    bool Remove(const SceneryObject* object);
    bool Contains(const SceneryObject* object) const;
    int Count() const { return static_cast<int>(mObjects.size()); }
    bool isEmpty() const { return mObjects.isEmpty(); }
    void Clear();
    // The listed objects that are filed in the collection, in list order.
    QList<SceneryObject*> FiledIn(const ObjectCollection& objects) const;

private:
    QList<SceneryObject*> mObjects;
    QSet<const SceneryObject*> mListed;
};

} // namespace vmk
