/*
 * Moves a whole scenery by shifting its points and then turning them about the map origin. Typed
 * texts become a move record, and the run passes it to the rule found for each object's kind word,
 * between the steps set for before and after. Rules and steps live in tables shared by the whole
 * process and without a lock, so they have to be set before the run starts. The geographic helpers
 * change the metres first and then derive latitude and longitude from them, which keeps both
 * positions in step.
 */
#include "core/shift_rotate.h"

#include "core/coordinates.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/section_factory.h"
#include "platform/user_prompts.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vmk {

namespace {

// The shortened pi of the angle conversion, and the bearings of the point
// turn, as earlier versions computed them.
constexpr double kAnglePi = 3.1415926;
constexpr double kEast = 1.570796326794895;
constexpr double kWest = 4.712388980384685;
constexpr double kFullTurn = 6.28318530717958;
constexpr double kHalfTurn = 3.14159265358979;

// The bearing of a point, clockwise from north, in radians.
double bearingOf(double X, double Y) {
    // Avoids a division by zero. The origin itself falls to west, which does no harm because its
    // distance is 0 and the turned point is 0, 0 again.
    if (Y == 0)
        return X > 0 ? kEast : kWest;
    // The absolute ratio gives an angle within a quarter turn, and the signs then choose the
    // quarter. For X 1 and Y -1, a is 0.785 and the bearing 3.142 - 0.785 = 2.356, which is 135
    // degrees, south-east.
    const double a = std::atan(std::fabs(X / Y));
    if (Y > 0)
        return X < 0 ? kFullTurn - a : a;
    return X > 0 ? kHalfTurn - a : a + kHalfTurn;
}

void followMapPosition(SceneryModelClass& nScenery, GeoPointRef p) {
    // The conversion fills a UTM record in any case; for a point that keeps none the result goes
    // here and is dropped.
    UTMCoordClass unused;
    XYToLatLon(nScenery, p.X, p.Y, p.latitude, p.longitude, p.utm ? *p.utm : unused);
}

QHash<QString, ShiftRotateRule>& ruleTable() {
    // Held inside the function so that the table exists at its first use, even when a kind sets
    // its rule during static initialisation.
    static QHash<QString, ShiftRotateRule> table;
    return table;
}

// The steps around a whole-scenery move, by the name of the kind that set them.
struct MoveStep {
    QString name;
    std::function<void(SceneryModelClass&)> run;
};

std::vector<MoveStep>& moveSteps(SceneryMoveStage stage) {
    static std::vector<MoveStep> before;
    static std::vector<MoveStep> after;
    return stage == SceneryMoveStage::Before ? before : after;
}

void runMoveSteps(SceneryMoveStage stage, SceneryModelClass& nScenery) {
    // The list is walked in place, so a step must not set or remove steps of the same stage while
    // it runs.
    for (const MoveStep& step : moveSteps(stage))
        step.run(nScenery);
}

} // namespace

ShiftRotateMove readShiftRotateMove(const QString& xShift, const QString& yShift,
                                    const QString& angle) {
    ShiftRotateMove move;
    move.dX = ParseDecimal(xShift);
    move.dY = ParseDecimal(yShift);
    move.degrees = ParseDecimal(angle);
    // The radians are not reduced to one turn, since sine and cosine repeat by themselves;
    // headings use reducedAngle instead.
    move.radians = move.degrees * kAnglePi / 180;
    return move;
}

void shiftPoint(const ShiftRotateMove& move, double& X, double& Y) {
    X += move.dX;
    Y += move.dY;
}

void shiftRotatePoint(const ShiftRotateMove& move, double& X, double& Y) {
    shiftPoint(move, X, Y);
    // Distance and bearing are both taken before X is overwritten, because the new Y needs them
    // too. Sine belongs to X as bearings start at north: with no shift and 90 degrees, the point
    // 0, 100 has bearing 0 and lands at about 100, 0.
    const double r = std::sqrt(X * X + Y * Y);
    const double b = bearingOf(X, Y);
    X = std::sin(move.radians + b) * r;
    Y = std::cos(move.radians + b) * r;
}

double turnHeading(double heading, const ShiftRotateMove& move) {
    return rotateHeading(heading, reducedAngle(move));
}

void runwayNumbersForHeading(double heading, QString& primary, QString& secondary) {
    int n = cInt(heading / 10);
    if (n == 0)
        n = 36;
    // Keeps the opposite end within 1..36: 18 gives 36, while 19 would give 37 and so becomes 1.
    const int opposite = n + 18 > 36 ? n - 18 : n + 18;
    primary = formatNumber(n, QStringLiteral("00"));
    secondary = formatNumber(opposite, QStringLiteral("00"));
}

void shiftRotateGeoPoint(const ShiftRotateMove& move, SceneryModelClass& nScenery, GeoPointRef p) {
    // The metres must be final before the geographic position is derived from them.
    shiftRotatePoint(move, p.X, p.Y);
    followMapPosition(nScenery, p);
}

void shiftGeoPoint(const ShiftRotateMove& move, SceneryModelClass& nScenery, GeoPointRef p) {
    shiftPoint(move, p.X, p.Y);
    followMapPosition(nScenery, p);
}

void shiftRotateVertices(const ShiftRotateMove& move, SceneryModelClass& nScenery,
                         std::vector<VertexStruct>& points, int32_t count) {
    // A negative count becomes 0 before the cast, which would otherwise make it huge, and a count
    // beyond the list stops at its end.
    const size_t n = std::min(points.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i) {
        VertexStruct& v = points[i];
        shiftRotateGeoPoint(move, nScenery, {v.posX, v.posY, v.latitude, v.longitude, &v.utm});
    }
}

void shiftRectangleCorners(const ShiftRotateMove& move, SceneryModelClass& nScenery,
                           const std::array<GeoPointRef, 4>& corners) {
    // The four corners must refer to separate X and Y variables, since a shared one would be
    // shifted once per corner.
    for (const GeoPointRef& corner : corners)
        shiftGeoPoint(move, nScenery, corner);
}

const ShiftRotateRule* findShiftRotateRule(const QString& otype) {
    const auto& table = ruleTable();
    const auto it = table.constFind(otype);
    // The pointer leads into the table, so setting or removing a rule can make it stale; look it
    // up again rather than keep it.
    return it == table.cend() ? nullptr : &it.value();
}

void setShiftRotateRule(const QString& otype, ShiftRotateRule rule) {
    if (rule)
        ruleTable().insert(otype, std::move(rule));
    else
        ruleTable().remove(otype);
}

void setSceneryMoveStep(SceneryMoveStage stage, const QString& name,
                        std::function<void(SceneryModelClass&)> step) {
    std::vector<MoveStep>& steps = moveSteps(stage);
    const auto same = std::find_if(steps.begin(), steps.end(),
                                   [&](const MoveStep& known) { return known.name == name; });
    // The old step is erased, not overwritten, so a replaced step moves to the end of the running
    // order.
    if (same != steps.end())
        steps.erase(same);
    if (step)
        steps.push_back({name, std::move(step)});
}

void movePointObject(SceneryObject& object, const ShiftRotateMove& move,
                     SceneryModelClass& nScenery) {
    double X = object.posX();
    double Y = object.posY();
    shiftRotatePoint(move, X, Y);
    object.MoveObject(X, Y, nScenery, 0, 0);
}

void movePointObjectAndTurn(SceneryObject& object, const ShiftRotateMove& move,
                            SceneryModelClass& nScenery) {
    movePointObject(object, move, nScenery);
    object.RotateObject(reducedAngle(move), nScenery);
}

// Gives a kind that stays put a rule of its own; with no rule at all its objects would be reported
// as unknown.
void keepInPlace(SceneryObject&, const ShiftRotateMove&, SceneryModelClass&) {}

// The angle brought into -360..360 first, so that however far a heading turns
// it comes back into 0..360 in one step.
double reducedAngle(const ShiftRotateMove& move) {
    // The remainder keeps the sign of the angle: 725 gives 5 and -450 gives -90. An infinite angle
    // has no remainder, so it counts as no turn.
    return std::isfinite(move.degrees) ? std::fmod(move.degrees, 360.0) : 0.0;
}

void shiftRotateScenery(SceneryModelClass& nScenery, const ShiftRotateMove& move) {
    runMoveSteps(SceneryMoveStage::Before, nScenery);
    nScenery.objects.ForEach([&](SceneryObject& object) {
        const ShiftRotateRule* rule = findShiftRotateRule(object.otype());
        // A kept section holds only the text of its kind's record: it cannot move.
        if (!rule || isKeptSection(&object)) {
            msgBox(QStringLiteral("Unknown Object: ") + object.otype(), BoxButtons::OK);
            // Leaves the lambda for this object only, so the After steps still run when some
            // objects stayed behind.
            return;
        }
        (*rule)(object, move, nScenery);
    });
    runMoveSteps(SceneryMoveStage::After, nScenery);
}

} // namespace vmk
