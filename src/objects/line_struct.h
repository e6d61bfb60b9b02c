#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace vmk {

class SceneryObjectClass;

// The scenery object a line repeats, held by value: a copy of the holder is a
// copy of the object with the whole of its record, so two records never share
// one object.
class RepeatedObject {
public:
    RepeatedObject();
    explicit RepeatedObject(std::unique_ptr<SceneryObjectClass> object);
    RepeatedObject(const RepeatedObject& other);
    RepeatedObject& operator=(const RepeatedObject& other);
    RepeatedObject(RepeatedObject&&) noexcept;
    RepeatedObject& operator=(RepeatedObject&&) noexcept;
    ~RepeatedObject();

    SceneryObjectClass& operator*() const { return *mObject; }
    SceneryObjectClass* operator->() const { return mObject.get(); }
    SceneryObjectClass* get() const { return mObject.get(); }

private:
    std::unique_ptr<SceneryObjectClass> mObject;
};

// The record of one line of objects: an open polyline along which one
// scenery object is repeated at a fixed spacing. Vertices are numbered from
// 1: points[i - 1] is vertex i; the vector may hold more entries than
// numPoints, only vertices 1..numPoints are in use. A value.
struct LineStruct {
    int16_t active = -1;
    int16_t displaylayer = 6;
    int32_t displayColor = 0;
    int32_t fillColor = 0;     // the window's background colour means none
    int32_t selectedPoint = 0; // 1-based; 0 = none
    RepeatedObject lineObject;
    QString comment;
    std::vector<VertexStruct> points;
    int32_t numPoints = 0;
    AirportDistanceClass spacing{100, QStringLiteral("M")};
};

// The highest vertex number a project file may give a line; larger numbers
// are passed over, so a broken file cannot make the program allocate without
// bound.
constexpr int32_t kMaxLineVertices = 32767;

// The vertices in use (numPoints, or fewer when the vector is shorter).
int32_t usedLineVertices(const LineStruct& line);

// The line of objects edit record.
extern LineStruct gLineStruct;

} // namespace vmk
