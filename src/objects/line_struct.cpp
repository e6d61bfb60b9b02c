/*
 * Holds the line's edit record and the ownership rules of its repeated object. Copying clones the
 * object and moving hands it over; a holder is never left empty, so the copy operations can
 * dereference the other one unchecked.
 */
#include "objects/line_struct.h"

#include "objects/scenery_object_class.h"

#include <algorithm>

namespace vmk {

LineStruct gLineStruct;

RepeatedObject::RepeatedObject() : mObject(std::make_unique<SceneryObjectClass>()) {}

RepeatedObject::RepeatedObject(std::unique_ptr<SceneryObjectClass> object)
    : mObject(object ? std::move(object) : std::make_unique<SceneryObjectClass>()) {}

RepeatedObject::RepeatedObject(const RepeatedObject& other)
    : mObject(std::make_unique<SceneryObjectClass>(*other.mObject)) {}

RepeatedObject& RepeatedObject::operator=(const RepeatedObject& other) {
    if (this != &other)
        mObject = std::make_unique<SceneryObjectClass>(*other.mObject);
    return *this;
}

// A moved-from holder still holds an object, so that no record is ever
// without one.
RepeatedObject::RepeatedObject(RepeatedObject&& other) noexcept
    : mObject(std::exchange(other.mObject, nullptr)) {
    if (!mObject)
        mObject = std::make_unique<SceneryObjectClass>();
}

RepeatedObject& RepeatedObject::operator=(RepeatedObject&& other) noexcept {
    // The other holder leaves with this one's former object.
    std::swap(mObject, other.mObject);
    return *this;
}

// Defined here because unique_ptr needs the complete SceneryObjectClass to delete it.
RepeatedObject::~RepeatedObject() = default;

int32_t usedLineVertices(const LineStruct& line) {
    // With 3 entries, a numPoints of 5 gives 3 and -1 gives 0.
    return std::clamp<int32_t>(line.numPoints, 0, static_cast<int32_t>(line.points.size()));
}

} // namespace vmk
