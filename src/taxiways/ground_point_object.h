#pragma once

#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/object_move.h"
#include "core/record_object.h"
#include "core/record_values.h"
#include "core/scenery_object.h"
#include "map/map_position.h"
#include "taxiways/taxi_record_values.h"

#include <QPointF>
#include <cmath>

namespace vmk {

// The number and unit of an -ALTITUDE line (the unit "-" reads as empty);
// a number that cannot be read leaves the number as it was.
inline void krvAltitude(const QStringList& params, AltitudeClass& altitude) {
    double number = altitude.Number;
    if (krvDecimal(krvValue(params, 1), number))
        altitude.Number = static_cast<float>(number);
    altitude.unit = krvInnerValue(params, 2);
}

// What the ground objects placed at one point (start positions, fuel areas,
// helipads) do alike: they are picked at their centre, moved as a whole, and
// have no points of their own to select, insert or step through.
template <class Fields> class GroundPointObject : public RecordObject<Fields> {
public:
    double DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) override {
        const double distance = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
        this->mInDragOutline = Flag(distance < gDesktop.DragPixels * Zoom);
        return distance;
    }
    // Both increments 0: to (xctr, yctr); else by them. The derived values follow.
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override {
        movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
        this->InitializeObject(nScenery);
    }
    bool InsertPoint(SceneryModelClass&, WindowClass&) override { return false; }
    void RotateObject(double, SceneryModelClass&) override {}
    void CheckParameters(WindowClass&) override {}
    void MoveNext() override {}
    void MovePrevious() override {}
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override {
        xpt = mStruct.posX;
        ypt = mStruct.posY;
        index = 0;
        radius = 0;
        return false;
    }
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override {
        if constexpr (Fields::latitude != nullptr)
            LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
                       mStruct.utm);
    }

protected:
    using RecordObject<Fields>::mStruct;

    // A new object: counted, numbered, and placed at the window's cursor.
    void placeNewObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
        this->setIndex(countNewObject(nScenery, this->otype()));
        const QPointF at = cursorMapPosition(nWindow);
        mStruct.posX = at.x();
        mStruct.posY = at.y();
    }
    // The keys these kinds write alike into the record: -ACTIVE, -DISPLAY,
    // -POSX, -POSY and -COMMENT; -ICAO for objects of an airport; -LATITUDE
    // and -LONGITUDE of older files where the record keeps them. False for
    // any other key.
    bool readPlaceKey(const QStringList& params) {
        auto& s = mStruct;
        const QString key = params.value(1);
        const QString v1 = krvValue(params, 1);
        if (key == QLatin1String("-ACTIVE")) {
            krvTruth(v1, s.active);
        } else if (key == QLatin1String("-DISPLAY")) {
            krvWholeNumber(v1, s.displaylayer);
            krvWholeNumber(krvValue(params, 2), s.DisplayColor);
            krvWholeNumber(krvValue(params, 3), s.FillColor);
        } else if (key == QLatin1String("-POSX")) {
            krvDecimal(v1, s.posX);
        } else if (key == QLatin1String("-POSY")) {
            krvDecimal(v1, s.posY);
        } else if (key == QLatin1String("-COMMENT")) {
            s.Comment = krvJoinedValues(params, 1);
        } else if (!readAirportKey(key, v1)) {
            return false;
        }
        return true;
    }
    // The -ACTIVE, -DISPLAY, -POSX and -POSY lines.
    void writePlaceLines(QStringList& nfile) const {
        const auto& s = mStruct;
        const QChar blank(QLatin1Char(' '));
        nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
        nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + blank +
                     QString::number(s.DisplayColor) + blank + QString::number(s.FillColor));
        nfile.append(QStringLiteral("-POSX = ") + numText(s.posX));
        nfile.append(QStringLiteral("-POSY = ") + numText(s.posY));
    }
    // Latitude, longitude and UTM from the map position.
    void deriveLatLon(SceneryModelClass& nScenery) {
        XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
                   mStruct.utm);
    }

private:
    bool readAirportKey([[maybe_unused]] const QString& key, [[maybe_unused]] const QString& v1) {
        if constexpr (Fields::latitude != nullptr) {
            if (key == QLatin1String("-ICAO")) {
                mStruct.ICAOIdent = v1;
                return true;
            }
            const bool latitude = key == QLatin1String("-LATITUDE");
            if (latitude || key == QLatin1String("-LONGITUDE")) {
                LatLonClass& value = latitude ? mStruct.latitude : mStruct.longitude;
                if (krvDecimal(v1, value.DecimalDegrees))
                    NormalizeLatLon(value,
                                    latitude ? QStringLiteral("LAT") : QStringLiteral("LON"));
                return true;
            }
        }
        return false;
    }
};

} // namespace vmk
