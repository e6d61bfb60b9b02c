/*
 * Supplies the behaviour that taxi points and parking spots have in common, all of it working on
 * one record, mStruct. The record holds a place twice, as map position and as latitude and
 * longitude, and two methods carry it across: InitializeObject derives the geographic side from
 * posX and posY, UpdateCoordsFromLatLon does the reverse. Whichever side was changed last decides
 * which of them has to run next. ReadNodeKey fills the geographic side only, so posX and posY stay
 * as they were until UpdateCoordsFromLatLon is called.
 */
#include "taxiways/taxi_node_object.h"

#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/object_move.h"
#include "core/outside_programs.h"
#include "core/record_values.h"
#include "taxiways/ground_position.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_record_values.h"

namespace vmk {

template <class Fields> TaxiNodeObject<Fields>::TaxiNodeObject() {
    mStruct.GUID = NewGUID();
}

template <class Fields>
void TaxiNodeObject<Fields>::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery,
                                        double incrX, double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    // Must follow the move, since latitude and longitude are computed from the new posX and posY.
    InitializeObject(nScenery);
}

template <class Fields> bool TaxiNodeObject<Fields>::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

template <class Fields> void TaxiNodeObject<Fields>::InitializeObject(SceneryModelClass& nScenery) {
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
    if (mStruct.ICAOIdent.trimmed().isEmpty())
        mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
}

template <class Fields> void TaxiNodeObject<Fields>::TransferFromStruct() {
    // Saved first because the assignment below overwrites the whole record, GUID included.
    const QString ownGUID = mStruct.GUID;
    mStruct = Fields::editRecord();
    mStruct.GUID = ownGUID;
    NormalizeLatLon(mStruct.latitude, QStringLiteral("LAT"));
    NormalizeLatLon(mStruct.longitude, QStringLiteral("LON"));
}

template <class Fields>
SceneryObject::XMLPart TaxiNodeObject<Fields>::XMLPartOf(int16_t mode) const {
    return groundXMLPart(mode);
}

template <class Fields> void TaxiNodeObject<Fields>::MoveNext() {}
template <class Fields> void TaxiNodeObject<Fields>::MovePrevious() {}

template <class Fields>
void TaxiNodeObject<Fields>::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

template <class Fields> bool TaxiNodeObject<Fields>::ReadNodeKey(const QStringList& params) {
    Record& s = mStruct;
    // A list too short to hold a key gives an empty string here, matches no branch and ends in
    // false.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        krvWholeNumber(v1, s.displaylayer);
        krvWholeNumber(krvValue(params, 2), s.DisplayColor);
        krvWholeNumber(krvValue(params, 3), s.FillColor);
    } else if (key == QLatin1String("-GUID")) {
        // A node never goes without an identity: an empty value keeps the one
        // it was made with.
        const QString guid = krvJoinedValues(params, 1);
        if (!guid.isEmpty())
            s.GUID = guid;
    } else if (key == QLatin1String("-INDEX")) {
        // Written straight to the record, so mSectionNumber does not change as it would through
        // setIndex.
        krvWholeNumber(v1, s.Index);
    } else if (key == QLatin1String("-ICAO")) {
        s.ICAOIdent = v1;
    } else if (key == QLatin1String("-COMMENT")) {
        s.Comment = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-LATITUDE")) {
        if (krvDecimal(v1, s.latitude.DecimalDegrees))
            NormalizeLatLon(s.latitude, QStringLiteral("LAT"));
    } else if (key == QLatin1String("-LONGITUDE")) {
        if (krvDecimal(v1, s.longitude.DecimalDegrees))
            NormalizeLatLon(s.longitude, QStringLiteral("LON"));
    } else {
        return false;
    }
    // True means the key was recognised, not that its value was taken: a -LATITUDE that krvDecimal
    // refuses also ends here.
    return true;
}

// The member definitions are visible only in this source file, so a further Fields type needs its
// own instantiation here or its users fail to link.
template class TaxiNodeObject<TaxiPointFields>;
template class TaxiNodeObject<TaxiParkingFields>;

} // namespace vmk
