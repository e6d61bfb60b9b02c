#include "editor/xml_import_copy.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "core/lat_lon.h"
#include "core/outside_programs.h"
#include "core/scenery_model.h"
#include "core/utm.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <memory>

namespace vmk {

namespace {

// How far the numbers of an airport's copied points and spots move so that
// they come after those the target held before the import.
struct NodeShift {
    int32_t points = 0;
    int32_t parkings = 0;
};

// One more than the highest number of the airport's nodes of this kind in
// the document; 0 when it has none, so that an airport new to the document
// keeps the numbers of the file.
template <class Node> int32_t numbersAfter(const SceneryModelClass& target, const QString& ident) {
    bool any = false;
    int32_t highest = 0;
    for (const SceneryObject& object : target.objects) {
        const auto* node = dynamic_cast<const Node*>(&object);
        if (!node || node->record().ICAOIdent != ident)
            continue;
        highest = any ? std::max(highest, node->record().Index) : node->record().Index;
        any = true;
    }
    return any ? highest + 1 : 0;
}

class ImportCopier {
public:
    ImportCopier(SceneryModelClass& target, WindowClass& window)
        : mTarget(target), mWindow(window) {}

    // The copy filed in the target; null when the object was copied already
    // or no key could be found for it.
    SceneryObject* copy(SceneryObject& source) {
        if (mCopied.contains(&source))
            return nullptr;
        mCopied.insert(&source);
        std::unique_ptr<SceneryObject> made = source.Duplicate();
        made->ConstructObject(mTarget, mWindow, QString());
        source.TransferToStruct();
        made->TransferFromStruct();
        renumberNodes(*made);
        SceneryObject* filed = mTarget.objects.AddWithIndexBump(made);
        if (filed)
            mResult.copies.push_back(filed);
        else
            ++mResult.notFiled;
        return filed;
    }

    // Fixes the shift of an airport's numbers before any of its copies is
    // filed.
    void noteAirport(const QString& ident) {
        if (mShifts.contains(ident))
            return;
        mShifts.insert(ident, {numbersAfter<TaxiPointClass>(mTarget, ident),
                               numbersAfter<TaxiParkingClass>(mTarget, ident)});
    }

    ImportCopyResult& result() { return mResult; }

private:
    void renumberNodes(SceneryObject& copy) {
        const NodeShift shift = mShifts.value(copy.ICAOIdent());
        // A scan may be imported twice: a copied point or spot never shares
        // its GUID with an earlier copy. Segments are linked to them by number.
        if (auto* point = dynamic_cast<TaxiPointClass*>(&copy)) {
            point->record().Index += shift.points;
            point->record().GUID = NewGUID();
        } else if (auto* spot = dynamic_cast<TaxiParkingClass*>(&copy)) {
            spot->record().Index += shift.parkings;
            spot->record().GUID = NewGUID();
        } else if (auto* segment = dynamic_cast<TaxiSegmentClass*>(&copy)) {
            TaxiSegmentStruct& s = segment->record();
            s.StartIndex += shift.points;
            s.EndIndex += s.Type == QLatin1String("PARKING") ? shift.parkings : shift.points;
        }
    }

    SceneryModelClass& mTarget;
    WindowClass& mWindow;
    QSet<const SceneryObject*> mCopied;
    QHash<QString, NodeShift> mShifts;
    ImportCopyResult mResult;
};

void centreOnAirport(SceneryModelClass& target, const AirportClass& airport) {
    target.centerLat = airport.record().latitude;
    target.centerLon = airport.record().longitude;
    NormalizeLatLon(target.centerLat, QStringLiteral("LAT"));
    NormalizeLatLon(target.centerLon, QStringLiteral("LON"));
    LatLonToUTM(target.centerLat, target.centerLon, target.utm, target);
}

} // namespace

ImportCopyResult copyImportedObjects(SceneryModelClass& target, WindowClass& window,
                                     const SceneryModelClass& scan, const ImportChoice& choice) {
    ImportCopier copier(target, window);
    for (SceneryObject* source : choice.airports) {
        const QString ident = source->ICAOIdent();
        copier.noteAirport(ident);
        auto* airport = dynamic_cast<AirportClass*>(copier.copy(*source));
        if (!airport)
            continue;
        // The scanned airport's list names the scan's objects: the copy lists
        // its own copies instead.
        airport->record().AirportObjects = AirportObjectList{};
        copier.result().lastAirport = airport;
        if (choice.newScenery)
            centreOnAirport(target, *airport);
        for (SceneryObject& member : scan.objects) {
            if (isAirportObject(&member) || member.ICAOIdent() != ident)
                continue;
            if (SceneryObject* made = copier.copy(member))
                airport->record().AirportObjects.Add(made);
        }
    }
    for (SceneryObject* source : choice.objects)
        copier.copy(*source);
    return copier.result();
}

void linkImportedSegments(SceneryModelClass& target, const QList<SceneryObject*>& copies) {
    AssignTaxiSegmentGUIDs(target, copies);
}

} // namespace vmk
