#pragma once

// A document with airports and a taxiway network built the way the map window
// builds it, and the one check of the network's invariants that every test
// runs after each operation.
#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/record_test_support.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "support/test_prompts.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vmk::test {

// Checks every invariant of the document's taxiway network; a failure names
// the object. Returns true when all hold.
bool NetworkIsSound(const SceneryModelClass& model);

// Everything that can change in the document: each object's key, its written
// record, and for segments the cached ends that are not written.
QStringList DocumentSnapshot(SceneryModelClass& model);

class TaxiwayTest : public AirportRecordTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An airport of the ident in the document, made current.
    AirportClass& addAirport(const QString& ident);
    // A point of the current airport constructed, moved to (x, y) and filed
    // as the map window files a new object (raising Index while the key is taken).
    TaxiPointClass& addPoint(double x, double y);
    TaxiParkingClass& addParking(double x, double y);
    // A segment of the current airport between two nodes, re-linked.
    TaxiSegmentClass& addSegment(const TaxiPointClass& start, const SceneryObject& end,
                                 const QString& type = QStringLiteral("TAXI"));
    // The copy and paste of the map window: Duplicate, construct, the source's
    // record through the edit record, then filed.
    SceneryObject& paste(SceneryObject& source);

    template <class Kind> int countOf() const {
        int n = 0;
        for (SceneryObject& object : model->objects)
            n += dynamic_cast<Kind*>(&object) ? 1 : 0;
        return n;
    }

    WindowClass window;
};

// Two airports' networks. KSEA: A(0,0) -> B(100,0) -> C(100,100), a parking
// spot P(150,100) with C -> P; KBFI: D(500,500) -> E(600,500). KSEA is current.
class TwoAirportNetworkTest : public TaxiwayTest {
protected:
    void buildTwoAirports();

    TaxiPointClass *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    TaxiParkingClass* p = nullptr;
    TaxiSegmentClass *ab = nullptr, *bc = nullptr, *cp = nullptr, *de = nullptr;
};

} // namespace vmk::test
