#include "generation/import_ground_elements.h"

#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "airport/runway_struct.h"
#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "generation/import_run.h"
#include "generation/import_values.h"
#include "taxiways/apron.h"
#include "taxiways/apron_struct.h"
#include "taxiways/helipad.h"
#include "taxiways/helipad_struct.h"
#include "taxiways/start_position.h"
#include "taxiways/start_position_struct.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_parking_struct.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_point_struct.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxi_segment_struct.h"
#include "taxiways/taxi_sign.h"
#include "taxiways/taxi_sign_struct.h"

#include <cmath>
#include <utility>

namespace vmk {

namespace {

// A place the document gives as a bias from the airport's reference point:
// biasX metres east, biasZ metres north, on the airport's tangent plane.
void placeByBias(LatLonClass& latitude, LatLonClass& longitude, double biasX, double biasZ) {
    const double originLat = gAirportStruct.latitude.DecimalDegrees;
    const double originLon = gAirportStruct.longitude.DecimalDegrees;
    const double metresPerDegreeLat = kMetersPerSecondLat * 3600;
    const double metresPerDegreeLon =
        kMetersPerSecondLonEquator * 3600 * std::cos(originLat * kDegreesToRadians);
    ClearLatLon(latitude);
    latitude.DecimalDegrees = originLat + biasZ / metresPerDegreeLat;
    NormalizeLatLon(latitude, QStringLiteral("LAT"));
    ClearLatLon(longitude);
    longitude.DecimalDegrees =
        originLon + (metresPerDegreeLon > 0 ? biasX / metresPerDegreeLon : 0);
    NormalizeLatLon(longitude, QStringLiteral("LON"));
}

// A ground object begun with its position cleared, read, given the current
// airport's ident and added. An element without lat and lon is placed by its
// biasX and biasZ (none: 0) from the airport's reference point. finish
// completes the record before it is filed.
template <typename Kind, typename Record, typename Read, typename Finish>
void readAirportObject(ImportRun& run, Record& record, Read&& read, Finish&& finish) {
    auto object = run.create<Kind>();
    ClearLatLon(record.latitude);
    ClearLatLon(record.longitude);
    bool placed = false;
    double biasX = 0;
    double biasZ = 0;
    run.attributes([&](QByteArrayView name) {
        if (readPosition(run.tokens, name, record.latitude, record.longitude))
            placed = true;
        else if (name == "biasX")
            biasX = GetDistanceValue(run.tokens);
        else if (name == "biasZ")
            biasZ = GetDistanceValue(run.tokens);
        else
            read(name, run.tokens);
    });
    if (!placed)
        placeByBias(record.latitude, record.longitude, biasX, biasZ);
    record.ICAOIdent = gAirportStruct.ICAOIdent;
    finish();
    run.add(object, true);
}

template <typename Kind, typename Record, typename Read>
void readAirportObject(ImportRun& run, Record& record, Read&& read) {
    readAirportObject<Kind>(run, record, std::forward<Read>(read), [] {});
}

int16_t signSize(const QString& word) {
    static const QStringList kSizes{"SIZE1", "SIZE2", "SIZE3", "SIZE4", "SIZE5"};
    const qsizetype at = kSizes.indexOf(word);
    return at < 0 ? 3 : static_cast<int16_t>(at + 1);
}

} // namespace

// The index of the file is the point's number, and with it its key: the
// airport's paths name their ends by it.
void readTaxiwayPoint(ImportRun& run) {
    TaxiPointStruct& r = gTaxiPointStruct;
    readAirportObject<TaxiPointClass>(run, r, [&](QByteArrayView name, ImportTokenizer& t) {
        if (name == "index")
            r.Index = GetIndexValue(t);
        else if (name == "type")
            r.Type = GetTextValue(t);
        else if (name == "orientation")
            r.Orientation = GetTextValue(t);
    });
}

void readTaxiwayParking(ImportRun& run) {
    TaxiParkingStruct& r = gTaxiParkingStruct;
    readAirportObject<TaxiParkingClass>(run, r, [&](QByteArrayView name, ImportTokenizer& t) {
        if (name == "heading")
            r.Heading = GetNumberValue(t);
        else if (name == "pushBack")
            r.Pushback = GetTextValue(t);
        else if (name == "index")
            r.Index = GetIndexValue(t);
        else if (name == "radius")
            r.Radius = GetDistanceValue(t);
        else if (name == "name")
            r.Name = GetTextValue(t);
        else if (name == "type")
            r.Type = GetTextValue(t);
        else if (name == "number")
            r.Number = strictWhole(GetTextValue(t));
        else if (name == "airlineCodes")
            r.AirlineCodes = GetTextValue(t);
    });
}

// A path's ends and name are indexes here; its links and its name's text are
// set from them once its airport and its network are in.
void readTaxiwayPath(ImportRun& run) {
    auto segment = run.create<TaxiSegmentClass>();
    TaxiSegmentStruct& r = gTaxiSegmentStruct;
    r.ICAOIdent = gAirportStruct.ICAOIdent;
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "type")
            r.Type = GetTextValue(t);
        else if (name == "start")
            r.StartIndex = GetIndexValue(t);
        else if (name == "end")
            r.EndIndex = GetIndexValue(t);
        else if (name == "width") {
            r.Width = GetDistanceValue(t);
            r.WidthUnit = QStringLiteral("m");
        } else if (name == "weightLimit")
            r.WeightLimit = GetLongValue(t);
        else if (name == "surface")
            r.Surface = GetTextValue(t);
        else if (name == "centerLine")
            r.CenterLine = GetBooleanValue(t);
        else if (name == "centerLineLighted")
            r.CenterLineLighted = GetBooleanValue(t);
        else if (name == "leftEdge")
            r.LeftEdge = GetTextValue(t);
        else if (name == "leftEdgeLighted")
            r.LeftEdgeLighted = GetBooleanValue(t);
        else if (name == "rightEdge")
            r.RightEdge = GetTextValue(t);
        else if (name == "rightEdgeLighted")
            r.RightEdgeLighted = GetBooleanValue(t);
        else if (name == "number")
            r.RunwayNumber = GetTextValue(t);
        else if (name == "designator")
            r.RunwayDesignator = GetTextValue(t);
        else if (name == "name")
            r.NameIndex = GetIndexValue(t);
    });
    run.add(segment, true);
}

void readTaxiwaySign(ImportRun& run) {
    TaxiSignStruct& r = gTaxiSignStruct;
    readAirportObject<TaxiSignClass>(run, r, [&](QByteArrayView name, ImportTokenizer& t) {
        if (name == "heading")
            r.Heading = GetNumberValue(t);
        else if (name == "label")
            r.Label = GetTextValue(t);
        else if (name == "size")
            r.Size = signSize(GetTextValue(t));
        else if (name == "justification")
            r.Justification = GetTextValue(t);
    });
}

void readApron(ImportRun& run) {
    run.apron = run.create<ApronClass>();
    ApronStruct& r = gApronStruct;
    run.attributes([&](QByteArrayView name) {
        if (name == "surface")
            r.Surface = GetTextValue(run.tokens);
        else if (name == "drawSurface")
            r.DrawSurface = GetBooleanValue(run.tokens);
        else if (name == "drawDetail")
            r.DrawDetail = GetBooleanValue(run.tokens);
    });
    r.ICAOIdent = gAirportStruct.ICAOIdent;
    r.NumPoints = 0;
    r.Points.clear();
    run.apron->TransferFromStruct();
    run.vertexMode = 1;
}

void readVertex(ImportRun& run) {
    if (run.vertexMode == 1 && run.apron) {
        ApronStruct& r = gApronStruct;
        if (r.NumPoints >= kMaxApronVertices)
            throw ImportValueError(6, QStringLiteral("Overflow"));
        ++r.NumPoints;
        VertexStruct& vertex = apronVertex(r, r.NumPoints);
        run.attributes([&](QByteArrayView name) {
            readPosition(run.tokens, name, vertex.latitude, vertex.longitude);
        });
        run.apron->TransferFromStruct();
    } else if (run.vertexMode == 2) {
        EdgeLightClass light;
        run.attributes([&](QByteArrayView name) {
            readPosition(run.tokens, name, light.latitude, light.longitude);
        });
        gAirportStruct.EdgeLights.append(light);
    }
}

void endApron(ImportRun& run) {
    if (run.apron)
        run.add(run.apron, true);
    run.vertexMode = 0;
}

void readHelipad(ImportRun& run) {
    HelipadStruct& r = gHelipadStruct;
    bool altGiven = false;
    readAirportObject<HelipadClass>(run, r, [&](QByteArrayView name, ImportTokenizer& t) {
        if (name == "alt") {
            readAltitude(t, r.Altitude);
            altGiven = true;
        } else if (name == "surface")
            r.Surface = GetTextValue(t);
        else if (name == "heading")
            r.Heading = GetNumberValue(t);
        else if (name == "length")
            readMetres(t, r.Length);
        else if (name == "width")
            readMetres(t, r.Width);
        else if (name == "type")
            r.Type = GetTextValue(t);
        else if (name == "closed")
            r.Closed = truthWord(GetTextValue(t));
        else if (name == "transparent")
            r.Transparent = truthWord(GetTextValue(t));
    });
    // The pad above sea level is generated at the airport's altitude.
    const double airport = altitudeMeters(gAirportStruct.altitude);
    if (altGiven && r.Altitude.ref == QLatin1String("MSL") &&
        std::abs(altitudeMeters(r.Altitude) - airport) > 0.01)
        run.report.notes << QStringLiteral("Helipad at %1, %2: alt %3 m is kept in its record, "
                                           "but it is generated at the airport's altitude, %4 m")
                                .arg(numText(r.latitude.DecimalDegrees),
                                     numText(r.longitude.DecimalDegrees),
                                     numText(altitudeMeters(r.Altitude)), numText(airport));
}

namespace {

// The attributes of a start position. Its altitude is the document's (the
// record keeps it and writes it back) rather than the airport's it was given
// when made. A RunwayStart names its end instead of a number and designator.
void readStartAttribute(QByteArrayView name, ImportTokenizer& t, PositionStruct& r,
                        bool& secondary) {
    if (name == "heading")
        r.Heading = GetNumberValue(t);
    else if (name == "alt")
        readAltitude(t, r.Altitude);
    else if (name == "type")
        r.Type = GetTextValue(t);
    else if (name == "number")
        r.Number = GetTextValue(t);
    else if (name == "designator")
        r.Designator = GetTextValue(t);
    else if (name == "end")
        secondary = GetTextValue(t) == QLatin1String("SECONDARY");
}

} // namespace

void readStart(ImportRun& run) {
    PositionStruct& r = gPositionStruct;
    bool secondary = false;
    readAirportObject<PositionClass>(run, r, [&](QByteArrayView name, ImportTokenizer& t) {
        readStartAttribute(name, t, r, secondary);
    });
}

// A RunwayStart inside a Runway is the start position of one end of that
// runway: its number and designator are those of the end the element names
// (the primary one when it names none). Outside a runway it is a start of its
// own.
void readRunwayStart(ImportRun& run) {
    if (!run.runway) {
        readStart(run);
        return;
    }
    PositionStruct& r = gPositionStruct;
    const RunwayStruct& runway = gRunwayStruct;
    bool secondary = false;
    readAirportObject<PositionClass>(
        run, r,
        [&](QByteArrayView name, ImportTokenizer& t) { readStartAttribute(name, t, r, secondary); },
        [&] {
            r.Number = secondary ? runway.SecondaryNumber : runway.PrimaryNumber;
            const QString& designator =
                secondary ? runway.SecondaryDesignator : runway.PrimaryDesignator;
            r.Designator = designator.trimmed().isEmpty() ? QStringLiteral("NONE") : designator;
        });
}

} // namespace vmk
