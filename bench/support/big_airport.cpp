/*
 * Builds a synthetic airport in a scenery model: taxi points on a grid, rows of parking spots
 * below it, and segments joining them. Points and spots are filed first, because each segment
 * copies the GUID and index of both its ends. The pointers kept while filing let the segment loops
 * reach those ends without a lookup in the model. Random numbers come from a fixed seed, so
 * repeated runs build the same network. A separate function supplies a window with a set zoom and
 * position.
 */
#include "support/big_airport.h"

#include "core/scenery_model.h"
#include "map/window_class.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <random>
#include <vector>

namespace vmk {

namespace {

constexpr int kColumns = 160;
constexpr double kSpacing = 20;

// The reference is taken before ownership moves to a base-class pointer, the type the model files.
// It stays good for as long as the model keeps the object.
template <class Kind> Kind& file(SceneryModelClass& model, std::unique_ptr<Kind> made) {
    Kind& object = *made;
    std::unique_ptr<SceneryObject> owned = std::move(made);
    model.objects.AddWithIndexBump(owned);
    return object;
}

} // namespace

// Points on a jittered grid, segments along the rows and columns (and some
// diagonals), each spot joined to a point by a parking path.
void AddBigTaxiwayNetwork(SceneryModelClass& model, const QString& ident) {
    std::mt19937 random(7);
    // At most 4 either way on a spacing of 20, so neighbours in a row stay at least 12 apart and
    // never swap places.
    std::uniform_real_distribution<double> jitter(-4, 4);
    std::vector<TaxiPointClass*> points;
    for (int i = 0; i < kBigAirportPoints; ++i) {
        auto point = std::make_unique<TaxiPointClass>();
        TaxiPointStruct& r = point->record();
        r.ICAOIdent = ident;
        r.posX = (i % kColumns) * kSpacing + jitter(random);
        r.posY = (i / kColumns) * kSpacing + jitter(random);
        r.DisplayColor = 0x00AA00;
        if (i % 9 == 0)
            r.Type = QStringLiteral("HOLD_SHORT");
        point->setIndex(i + 1);
        points.push_back(&file(model, std::move(point)));
    }
    std::vector<TaxiParkingClass*> spots;
    for (int i = 0; i < kBigAirportParkings; ++i) {
        auto spot = std::make_unique<TaxiParkingClass>();
        TaxiParkingStruct& r = spot->record();
        r.ICAOIdent = ident;
        r.posX = (i % 100) * 32.0;
        // Rows of 100 spots run away from the grid, whose lowest points lie near 0. Spot 250 lands
        // at x 1600, y -100.
        r.posY = -40 - (i / 100) * 30.0;
        r.Heading = (i * 37) % 360;
        r.Radius = 12;
        r.DisplayColor = 0x0080FF;
        spot->setIndex(i + 1);
        spots.push_back(&file(model, std::move(spot)));
    }
    std::uniform_int_distribution<int> anyPoint(0, kBigAirportPoints - 1);
    const char* types[] = {"TAXI", "TAXI", "TAXI", "PATH", "RUNWAY", "CLOSED"};
    int made = 0;
    // Raises the shared count made, which serves both as the segment's index and as the total that
    // ends the second loop.
    auto join = [&](const TaxiPointClass& from, const SceneryObject& to, const QString& toGUID,
                    const QString& type) {
        auto segment = std::make_unique<TaxiSegmentClass>();
        TaxiSegmentStruct& s = segment->record();
        s.ICAOIdent = ident;
        s.Type = type;
        s.StartGUID = from.record().GUID;
        s.EndGUID = toGUID;
        s.StartIndex = from.Index();
        s.EndIndex = to.Index();
        s.DisplayColor = 0x808080;
        segment->setIndex(++made);
        file(model, std::move(segment));
    };
    for (int i = 0; i < kBigAirportParkings; ++i) {
        // Spots share the first 100 points, so spot 250 is joined to point 50.
        const TaxiPointClass& from = *points[(i % 100) * 1];
        join(from, *spots[i], spots[i]->record().GUID, QStringLiteral("PARKING"));
    }
    // Parking segments already count towards the total. The first sweep over the points joins each
    // to the next, with 159 going on to 160 at the start of the next row; a second sweep joins
    // each to the point one row further, such as 5 to 165.
    for (int i = 0; made < kBigAirportSegments; ++i) {
        const int from = i % kBigAirportPoints;
        const int to = (i / kBigAirportPoints) == 0
                           ? std::min(from + 1, kBigAirportPoints - 1)
                           : std::min(from + kColumns, kBigAirportPoints - 1);
        // Clamping keeps the index in range but makes the last point its own target, so a random
        // one is drawn instead.
        const int other = from == to ? anyPoint(random) : to;
        join(*points[from], *points[other], points[other]->record().GUID,
             QLatin1String(types[i % 6]));
    }
    // Added to the counters rather than assigned, so what the model had counted before is kept.
    model.nTaxiPoints += kBigAirportPoints;
    model.nTaxiPark += kBigAirportParkings;
    model.nTaxiSegments += made;
}

std::unique_ptr<SceneryModelClass> BigTaxiwayAirport() {
    auto model = std::make_unique<SceneryModelClass>();
    AddBigTaxiwayNetwork(*model, QStringLiteral("XBIG"));
    return model;
}

WindowClass bigAirportView() {
    WindowClass window;
    window.ZoomMPerPixel = 2.6;
    window.xloc = 40;
    window.yloc = 1040;
    window.Colors.clrSelected = 0xFF00FF;
    return window;
}

} // namespace vmk
