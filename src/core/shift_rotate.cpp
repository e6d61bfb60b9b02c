#include "core/shift_rotate.h"

#include "airport/airport.h"
#include "airport/airport_struct.h"
#include "airport/atis_struct.h"
#include "airport/ils_struct.h"
#include "airport/ndb_struct.h"
#include "airport/runway_struct.h"
#include "airport/vor_struct.h"
#include "core/coordinates.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/section_factory.h"
#include "editor/map_bitmap.h"
#include "platform/user_prompts.h"

#include <QHash>
#include <cmath>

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
    if (Y == 0)
        return X > 0 ? kEast : kWest;
    const double a = std::atan(std::fabs(X / Y));
    if (Y > 0)
        return X < 0 ? kFullTurn - a : a;
    return X > 0 ? kHalfTurn - a : a + kHalfTurn;
}

void followMapPosition(SceneryModelClass& nScenery, GeoPointRef p) {
    UTMCoordClass unused;
    XYToLatLon(nScenery, p.X, p.Y, p.latitude, p.longitude, p.utm ? *p.utm : unused);
}

// The angle brought into -360..360 first, so that however far a heading turns
// it comes back into 0..360 in one step.
double reducedAngle(const ShiftRotateMove& move) {
    return std::isfinite(move.degrees) ? std::fmod(move.degrees, 360.0) : 0.0;
}

// ---- The rules of the kinds built so far ----

void moveAirport(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    AirportStruct& s = gAirportStruct;
    ShiftRotateGeoPoint(move, nScenery, {s.posX, s.posY, s.latitude, s.longitude, &s.utm});
    for (EdgeLightClass& light : s.EdgeLights)
        ShiftRotateGeoPoint(move, nScenery,
                            {light.posX, light.posY, light.latitude, light.longitude, &light.utm});
    object.TransferFromStruct();
    object.InitializeObject(nScenery);
}

void moveRunway(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    RunwayStruct& s = gRunwayStruct;
    ShiftRotateGeoPoint(move, nScenery, {s.posX, s.posY, s.latitude, s.longitude, &s.utm});
    // Only a turn renumbers: a shift alone keeps the numbers the user gave.
    if (reducedAngle(move) != 0) {
        s.Heading = TurnHeading(s.Heading, move);
        RunwayNumbersForHeading(s.Heading, s.PrimaryNumber, s.SecondaryNumber);
    }
    object.TransferFromStruct();
    // The runway derives its two ILS from its turned geometry here.
    object.InitializeObject(nScenery);
}

void moveILS(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    ILSStruct& s = gILSStruct;
    ShiftRotatePoint(move, s.posX, s.posY);
    // The localizer and the glide slope are points of their own: both go with the ILS.
    ShiftRotateGeoPoint(move, nScenery, {s.GSX, s.GSY, s.GSLatitude, s.GSLongitude, &s.GSUTM});
    ShiftRotateGeoPoint(move, nScenery, {s.LocX, s.LocY, s.LocLatitude, s.LocLongitude, &s.LocUTM});
    s.Heading = TurnHeading(s.Heading, move);
    object.TransferFromStruct();
    object.InitializeObject(nScenery);
}

// A kind whose record keeps one position with latitude, longitude and UTM.
template <class Record> ShiftRotateRule pointRule(Record& editRecord) {
    return [&editRecord](SceneryObject& object, const ShiftRotateMove& move,
                         SceneryModelClass& nScenery) {
        object.TransferToStruct();
        Record& s = editRecord;
        ShiftRotateGeoPoint(move, nScenery, {s.posX, s.posY, s.latitude, s.longitude, &s.utm});
        object.TransferFromStruct();
        object.InitializeObject(nScenery);
    };
}

void moveATIS(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    ATISStruct& s = gATISStruct;
    ShiftRotateGeoPoint(move, nScenery, {s.posX, s.posY, s.latitude, s.longitude, nullptr});
    object.TransferFromStruct();
    object.InitializeObject(nScenery);
}

// Kinds of one point built elsewhere reach their record through the object's
// own move, which keeps their latitude, longitude and UTM in step.
void movePointObject(SceneryObject& object, const ShiftRotateMove& move,
                     SceneryModelClass& nScenery) {
    double X = object.posX();
    double Y = object.posY();
    ShiftRotatePoint(move, X, Y);
    object.MoveObject(X, Y, nScenery, 0, 0);
}

void movePointObjectAndTurn(SceneryObject& object, const ShiftRotateMove& move,
                            SceneryModelClass& nScenery) {
    movePointObject(object, move, nScenery);
    object.RotateObject(reducedAngle(move), nScenery);
}

void moveNothing(SceneryObject&, const ShiftRotateMove&, SceneryModelClass&) {}

QHash<QString, ShiftRotateRule>& ruleTable() {
    static QHash<QString, ShiftRotateRule> table = [] {
        QHash<QString, ShiftRotateRule> t;
        t.insert(QStringLiteral("Airport"), moveAirport);
        t.insert(QStringLiteral("Runway"), moveRunway);
        t.insert(QStringLiteral("ILS"), moveILS);
        t.insert(QStringLiteral("VOR"), pointRule(gVORStruct));
        t.insert(QStringLiteral("NDB"), pointRule(gNDBStruct));
        t.insert(QStringLiteral("ATIS"), moveATIS);
        // The picture itself is not turned, only its centre moves.
        t.insert(QStringLiteral("Bitmap"), pointRule(gMapStruct));
        for (const char* word : {"Fuel", "Position", "TaxiSign", "TaxiPoint", "TaxiPark",
                                 "SceneryObject", "WindSock", "Effect", "Trigger", "PXW_IMPORT"})
            t.insert(QString::fromLatin1(word), movePointObject);
        t.insert(QStringLiteral("Helipad"), movePointObjectAndTurn);
        // Segments follow their end points when they are re-linked.
        t.insert(QStringLiteral("TaxiSegment"), moveNothing);
        t.insert(QStringLiteral("UserAPI"), moveNothing);
        return t;
    }();
    return table;
}

std::function<void(SceneryModelClass&)>& taxiSegmentRelinker() {
    static std::function<void(SceneryModelClass&)> relink;
    return relink;
}

// The current airport record is the edit record of the airport rule: after
// the run it holds the moved record of the airport that was current before.
void restoreCurrentAirport(SceneryModelClass& nScenery, const AirportStruct& before) {
    for (SceneryObject& object : nScenery.objects) {
        if (auto* airport = dynamic_cast<AirportClass*>(&object);
            airport && airport->record().ICAOIdent == before.ICAOIdent) {
            airport->TransferToStruct();
            return;
        }
    }
    gAirportStruct = before;
}

} // namespace

ShiftRotateMove ReadShiftRotateMove(const QString& xShift, const QString& yShift,
                                    const QString& angle) {
    ShiftRotateMove move;
    move.dX = ParseDecimal(xShift);
    move.dY = ParseDecimal(yShift);
    move.degrees = ParseDecimal(angle);
    move.radians = move.degrees * kAnglePi / 180;
    return move;
}

void ShiftPoint(const ShiftRotateMove& move, double& X, double& Y) {
    X += move.dX;
    Y += move.dY;
}

void ShiftRotatePoint(const ShiftRotateMove& move, double& X, double& Y) {
    ShiftPoint(move, X, Y);
    const double r = std::sqrt(X * X + Y * Y);
    const double b = bearingOf(X, Y);
    X = std::sin(move.radians + b) * r;
    Y = std::cos(move.radians + b) * r;
}

double TurnHeading(double heading, const ShiftRotateMove& move) {
    return RotateHeading(heading, reducedAngle(move));
}

void RunwayNumbersForHeading(double heading, QString& primary, QString& secondary) {
    int n = CInt(heading / 10);
    if (n == 0)
        n = 36;
    const int opposite = n + 18 > 36 ? n - 18 : n + 18;
    primary = FormatNumber(n, QStringLiteral("00"));
    secondary = FormatNumber(opposite, QStringLiteral("00"));
}

void ShiftRotateGeoPoint(const ShiftRotateMove& move, SceneryModelClass& nScenery, GeoPointRef p) {
    ShiftRotatePoint(move, p.X, p.Y);
    followMapPosition(nScenery, p);
}

void ShiftGeoPoint(const ShiftRotateMove& move, SceneryModelClass& nScenery, GeoPointRef p) {
    ShiftPoint(move, p.X, p.Y);
    followMapPosition(nScenery, p);
}

void ShiftRectangleCorners(const ShiftRotateMove& move, SceneryModelClass& nScenery,
                           const std::array<GeoPointRef, 4>& corners) {
    for (const GeoPointRef& corner : corners)
        ShiftGeoPoint(move, nScenery, corner);
}

const ShiftRotateRule* FindShiftRotateRule(const QString& otype) {
    const auto& table = ruleTable();
    const auto it = table.constFind(otype);
    return it == table.cend() ? nullptr : &it.value();
}

void SetShiftRotateRule(const QString& otype, ShiftRotateRule rule) {
    if (rule)
        ruleTable().insert(otype, std::move(rule));
    else
        ruleTable().remove(otype);
}

void SetTaxiSegmentRelinker(std::function<void(SceneryModelClass&)> relink) {
    taxiSegmentRelinker() = std::move(relink);
}

void ShiftRotateScenery(SceneryModelClass& nScenery, const ShiftRotateMove& move) {
    const AirportStruct currentAirport = gAirportStruct;
    nScenery.objects.ForEach([&](SceneryObject& object) {
        const ShiftRotateRule* rule = FindShiftRotateRule(object.otype());
        // A kept section holds only the text of its kind's record: it cannot move.
        if (!rule || IsKeptSection(&object)) {
            MsgBox(QStringLiteral("Unknown Object: ") + object.otype(), BoxButtons::OK);
            return;
        }
        (*rule)(object, move, nScenery);
    });
    restoreCurrentAirport(nScenery, currentAirport);
    if (taxiSegmentRelinker())
        taxiSegmentRelinker()(nScenery);
}

} // namespace vmk
