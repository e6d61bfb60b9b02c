#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace vmk {

// A failure of the coordinate converter: an error number and its description.
class CoordinateConverterError : public std::runtime_error {
public:
    CoordinateConverterError(int number, const QString& description);
    int number() const { return mNumber; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    int mNumber;
};

// Converts between latitude/longitude and grid coordinates for one of the 28
// datums and 51 grids of the datum and grid lists, on PROJ. Geographic
// coordinates are in the chosen datum; grid 1 and 2 are the northern and
// southern UTM grids on that datum's ellipsoid, the other grids are the
// national grids with their own datums (a datum shift is made where the
// chosen datum differs). Datum 0 ("No Datum") means the grid's own datum.
//
// Setting a geographic position and then reading Easting, Northing or Zone
// converts geographic to grid; setting Zone, Easting and Northing and then
// calling GetLatitude / GetLongitude converts grid to geographic. Each object
// is used for one conversion; the PROJ objects behind it are shared.
// Every member that converts throws CoordinateConverterError on failure.
class CoordinateConverter {
public:
    static constexpr int kDatumCount = 28;
    static constexpr int kGridCount = 51;
    static constexpr int16_t kUTMNorth = 1;
    static constexpr int16_t kUTMSouth = 2;

    // Positive degrees, minutes, seconds and "N"/"S" (latitude) or "E"/"W".
    void GetLatitude(double& degrees, double& minutes, double& seconds, QChar& hemisphere);
    void GetLongitude(double& degrees, double& minutes, double& seconds, QChar& hemisphere);
    // The altitude set before; unit code 0 is metres (the only one used).
    double GetAltitude(int16_t unitCode) const;

    void SetLatitude(double degrees, double minutes, double seconds, QChar hemisphere);
    void SetLongitude(double degrees, double minutes, double seconds, QChar hemisphere);
    void SetAltitude(double height, int16_t unitCode);
    // The datum index, as a number or as its text ("1").
    void SetDatum(int16_t index);
    void SetDatum(const QString& index);

    int16_t Grid() const { return mGrid; }
    void setGrid(int16_t index);

    double Easting();
    void setEasting(double value);
    double Northing();
    void setNorthing(double value);
    // Zone of the point: for UTM grids the zone number and latitude band
    // ("31U"), for zoned national grids the zone number, empty otherwise.
    QString Zone();
    void setZone(double zoneNumber);

private:
    enum class Input { Geographic, Grid };
    void setGeographicInput();
    void setGridInput();
    void toGrid();
    void toGeographic();

    int16_t mDatum = 1;
    int16_t mGrid = kUTMNorth;
    double mAltitude = 0;
    Input mInput = Input::Geographic;
    bool mConverted = false; // the side that was not set is up to date
    double mLatitude = 0;    // signed decimal degrees
    double mLongitude = 0;
    double mEasting = 0;
    double mNorthing = 0;
    int mZone = 0;
    QString mZoneText;
};

} // namespace vmk
