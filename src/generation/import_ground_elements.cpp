#include "generation/import_ground_elements.h"

#include "airport/airport_struct.h"
#include "core/lat_lon.h"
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

namespace vmk {

namespace {

// A ground object begun with its position cleared, read, given the current
// airport's ident and added.
template <typename Kind, typename Record, typename Read>
void readAirportObject(ImportRun& run, Record& record, Read&& read) {
    auto object = run.create<Kind>();
    ClearLatLon(record.latitude);
    ClearLatLon(record.longitude);
    run.attributes([&](QByteArrayView name) {
        if (!readPosition(run.tokens, name, record.latitude, record.longitude))
            read(name, run.tokens);
    });
    record.ICAOIdent = gAirportStruct.ICAOIdent;
    run.add(object, true);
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
            r.Radius = GetNumberValue(t);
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
            r.Width = GetNumberValue(t);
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
    readAirportObject<HelipadClass>(run, r, [&](QByteArrayView name, ImportTokenizer& t) {
        if (name == "alt")
            readAltitude(t, r.Altitude);
        else if (name == "surface")
            r.Surface = GetTextValue(t);
        else if (name == "heading")
            r.Heading = GetNumberValue(t);
        else if (name == "length")
            readLengthWithUnit(t, r.Length);
        else if (name == "width")
            readLengthWithUnit(t, r.Width);
        else if (name == "type")
            r.Type = GetTextValue(t);
        else if (name == "closed")
            r.Closed = truthWord(GetTextValue(t));
        else if (name == "transparent")
            r.Transparent = truthWord(GetTextValue(t));
    });
}

// A RunwayStart becomes a start position of its own.
void readStart(ImportRun& run) {
    PositionStruct& r = gPositionStruct;
    readAirportObject<PositionClass>(run, r, [&](QByteArrayView name, ImportTokenizer& t) {
        if (name == "heading")
            r.Heading = GetNumberValue(t);
        else if (name == "type")
            r.Type = GetTextValue(t);
        else if (name == "number")
            r.Number = GetTextValue(t);
        else if (name == "designator")
            r.Designator = GetTextValue(t);
    });
}

} // namespace vmk
