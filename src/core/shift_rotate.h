#pragma once

#include "core/coordinate_types.h"
#include "core/scenery_object.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace vmk {

class SceneryModelClass;

// Moving a whole scenery at once: every point is shifted by dX metres east and
// dY metres north, then turned by an angle about the reference point (map
// origin 0, 0). A positive angle turns clockwise, the sense in which headings grow.
struct ShiftRotateMove {
    double dX = 0;
    double dY = 0;
    double degrees = 0;
    double radians = 0;
};

// The move from the three typed texts ("." or "," as decimal point; empty,
// blank or not a number reads 0). The radians use the program's shortened pi
// (3.1415926), so that turned sceneries match those of earlier versions.
ShiftRotateMove readShiftRotateMove(const QString& xShift, const QString& yShift,
                                    const QString& angle);

// One map point shifted and turned in place.
void shiftRotatePoint(const ShiftRotateMove& move, double& X, double& Y);
// One map point shifted only.
void shiftPoint(const ShiftRotateMove& move, double& X, double& Y);
// A heading turned by the move's angle and brought back into 0..360 however far
// it turned (a result of exactly 360 stays 360).
double turnHeading(double heading, const ShiftRotateMove& move);
// The runway numbers of a heading: heading / 10 rounded (halves to even), 0
// made 36, and the opposite end 18 further round, each with two digits:
// 5 gives "36" and "18", 270 gives "27" and "09".
void runwayNumbersForHeading(double heading, QString& primary, QString& secondary);

// A point of an object with the geographic position that follows its map
// metres (utm may be null for records that keep none).
struct GeoPointRef {
    double& X;
    double& Y;
    LatLonClass& latitude;
    LatLonClass& longitude;
    UTMCoordClass* utm = nullptr;
};
// The point shifted and turned, then its latitude, longitude and UTM taken
// from its new map position.
void shiftRotateGeoPoint(const ShiftRotateMove& move, SceneryModelClass& nScenery, GeoPointRef p);
// The same without the turn.
void shiftGeoPoint(const ShiftRotateMove& move, SceneryModelClass& nScenery, GeoPointRef p);
// The first count vertices of a list, each shifted and turned with its
// geographic position following.
void shiftRotateVertices(const ShiftRotateMove& move, SceneryModelClass& nScenery,
                         std::vector<VertexStruct>& points, int32_t count);
// An exclusion rectangle (latitude and longitude bounds): all four corners are
// shifted, none turned, so that the rectangle keeps its shape and every bound
// moves with it.
void shiftRectangleCorners(const ShiftRotateMove& move, SceneryModelClass& nScenery,
                           const std::array<GeoPointRef, 4>& corners);

// The rule of one kind: changes the object by the move, through its edit
// record (TransferToStruct, change, TransferFromStruct, InitializeObject).
// Each kind sets the rules of its kind words when it registers.
using ShiftRotateRule =
    std::function<void(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass&)>;
// The rule of a kind word; null when the kind has none. An empty rule takes a
// kind's rule away.
const ShiftRotateRule* findShiftRotateRule(const QString& otype);
void setShiftRotateRule(const QString& otype, ShiftRotateRule rule);

// Rules that fit many kinds. A point object moved through its own move, which
// keeps its latitude, longitude and UTM in step; the same then turned by the
// move's angle; an object that stays (it follows others, or has no place).
void movePointObject(SceneryObject& object, const ShiftRotateMove& move,
                     SceneryModelClass& nScenery);
void movePointObjectAndTurn(SceneryObject& object, const ShiftRotateMove& move,
                            SceneryModelClass& nScenery);
void keepInPlace(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery);
// A kind whose edit record keeps one position with latitude, longitude and
// UTM, reached through the record.
template <class Record> ShiftRotateRule pointRecordRule(Record& editRecord) {
    return [&editRecord](SceneryObject& object, const ShiftRotateMove& move,
                         SceneryModelClass& nScenery) {
        object.TransferToStruct();
        shiftRotateGeoPoint(move, nScenery,
                            {editRecord.posX, editRecord.posY, editRecord.latitude,
                             editRecord.longitude, &editRecord.utm});
        object.TransferFromStruct();
        object.InitializeObject(nScenery);
    };
}
// The move's angle brought into -360..360.
double reducedAngle(const ShiftRotateMove& move);

// Steps a kind runs before or after a whole-scenery move (a record to keep and
// give back, links to renew), under the kind's name: setting a name again
// replaces its step, an empty step takes it away. They run in the order set.
enum class SceneryMoveStage { Before, After };
void setSceneryMoveStep(SceneryMoveStage stage, const QString& name,
                        std::function<void(SceneryModelClass&)> step);

// Runs the steps set for before the move, moves every object of the document
// by its kind's rule, in collection order, then runs the steps set for after. An object whose kind
// has no rule (or whose section is only kept because its kind is not built) stays where it is and
// is reported with "Unknown Object: " and its kind word; the run goes on.
void shiftRotateScenery(SceneryModelClass& nScenery, const ShiftRotateMove& move);

} // namespace vmk
