#include "airport/scenery_completion.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "airport/ils.h"
#include "airport/runway.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/window_class.h"
#include "objects/roof_helipad_binding.h"
#include "platform/user_prompts.h"

#include <QHash>
#include <vector>

namespace vmk {

namespace {

void reportFailedStep(const std::exception& error) {
    int32_t number = 0;
    QString description;
    describeError(error, number, description);
    msgBox(QStringLiteral("Error Initializing Scenery : ") + QString::number(number) +
               QLatin1Char(' ') + description,
           BoxButtons::OK, BoxIcon::Information, errorTitle());
}

// Runs one step of the completion; a failure is shown and the next step runs.
template <class Step> void guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        reportFailedStep(error);
    }
}

void repairListNumber(QString& value) {
    if (ParseDecimal(value) <= 0)
        value = QStringLiteral("1");
}

// The airports, runways and stand-alone ILS of a document, in collection
// order, gathered in one walk.
struct AirportKinds {
    // The first airport of each ident, as SelectAirportByICAO finds it.
    QHash<QString, AirportClass*> airports;
    std::vector<RunwayClass*> runways;
    std::vector<ILSClass*> ils;
};

AirportKinds gatherAirportKinds(const SceneryModelClass& scenery) {
    AirportKinds kinds;
    // The three kinds are final: the kind kept beside each object tells them.
    const ObjectCollection& objects = scenery.objects;
    int left = objects.CountOfKind(typeid(AirportClass)) +
               objects.CountOfKind(typeid(RunwayClass)) + objects.CountOfKind(typeid(ILSClass));
    for (auto it = objects.begin(); left > 0 && it != objects.end(); ++it) {
        const std::type_info& kind = it.kind();
        if (kind == typeid(AirportClass)) {
            auto* airport = static_cast<AirportClass*>(&*it);
            const QString ident = airport->ICAOIdent();
            if (!kinds.airports.contains(ident))
                kinds.airports.insert(ident, airport);
        } else if (kind == typeid(RunwayClass)) {
            kinds.runways.push_back(static_cast<RunwayClass*>(&*it));
        } else if (kind == typeid(ILSClass)) {
            kinds.ils.push_back(static_cast<ILSClass*>(&*it));
        } else {
            continue;
        }
        --left;
    }
    return kinds;
}

// Every object completes itself and repairs its values, in collection order.
// An object of an airport is completed with its own airport current (a runway
// takes its airport's ident and magnetic variation for its ILS), not with the
// airport that happened to be read last; that one is current again afterwards.
void initializeObjects(SceneryModelClass& scenery, WindowClass& window, const AirportKinds& kinds) {
    AirportClass* const current = gCurrentAirport;
    scenery.objects.ForEach([&](SceneryObject& object) {
        guarded([&] {
            const QString ident = object.ICAOIdent();
            AirportClass* own = isAirportObject(&object) || ident.trimmed().isEmpty()
                                    ? nullptr
                                    : kinds.airports.value(ident);
            if (own && own != gCurrentAirport && scenery.objects.Contains(own))
                makeAirportCurrent(*own);
        });
        guarded([&] { object.InitializeObject(scenery); });
        guarded([&] { object.CheckParameters(window); });
    });
    guarded([&] {
        if (current && current != gCurrentAirport && scenery.objects.Contains(current))
            makeAirportCurrent(*current);
    });
}

// A stand-alone ILS that names an end of a runway of its airport moves into
// that end (the first such runway in collection order) and leaves the
// collection.
void bindStandAloneILS(SceneryModelClass& scenery, const AirportKinds& kinds) {
    for (ILSClass* ils : kinds.ils) {
        if (!scenery.objects.Contains(ils))
            continue;
        guarded([&] {
            for (RunwayClass* runway : kinds.runways) {
                if (scenery.objects.Contains(runway) && runway->AttachILS(*ils)) {
                    scenery.objects.Remove(ils);
                    return;
                }
            }
        });
    }
}

} // namespace

void InitializeScenery(SceneryModelClass& scenery, WindowClass& window) {
    guarded([&] {
        repairListNumber(scenery.UTMGrid);
        repairListNumber(scenery.Datum);
    });
    guarded([&] {
        if (!(window.UseFileBGLDirectory != 0 && !scenery.BGLDirectory.trimmed().isEmpty()))
            scenery.BGLDirectory = gDesktop.ActiveConfig().BGLDirectory;
    });
    guarded([&] {
        if (scenery.ScaleCMper100m == 0) {
            scenery.ScaleCMper100m = 1;
            scenery.InverseScale = 1;
        }
    });
    guarded([&] {
        if (scenery.range.Number == 0)
            scenery.range.Number = 30;
        if (scenery.range.unit.isEmpty())
            scenery.range.unit = QStringLiteral("KM");
    });
    guarded([&] {
        NormalizeLatLon(gAirportStruct.latitude, QStringLiteral("LAT"));
        NormalizeLatLon(gAirportStruct.longitude, QStringLiteral("LON"));
    });
    guarded([&] {
        // No reference point means both are 0; a point on the line where
        // latitude and longitude are opposite numbers is a real one.
        if (scenery.centerLat.DecimalDegrees == 0 && scenery.centerLon.DecimalDegrees == 0) {
            scenery.centerLat.DecimalDegrees = gAirportStruct.latitude.DecimalDegrees;
            scenery.centerLon.DecimalDegrees = gAirportStruct.longitude.DecimalDegrees;
        }
    });
    guarded([&] {
        if (scenery.altitude.Number == 0) {
            scenery.altitude.Number = gAirportStruct.altitude.Number;
            scenery.altitude.unit = gAirportStruct.altitude.unit;
        }
    });
    guarded([&] { UpdateMetersPerSecond(scenery); });
    guarded([&] {
        if (scenery.name.isEmpty())
            scenery.name = QStringLiteral("New scenery");
    });
    guarded([&] {
        if (scenery.MagVar == 0)
            scenery.MagVar = gAirportStruct.MagVar;
    });
    guarded([&] {
        if (scenery.altitude.unit.isEmpty())
            scenery.altitude.unit = QStringLiteral("M");
    });
    guarded([&] {
        // Include files are not kept across a load.
        scenery.IncludeMacroCount = 0;
        scenery.IncludeXMLFilename.clear();
    });
    const AirportKinds kinds = gatherAirportKinds(scenery);
    initializeObjects(scenery, window, kinds);
    bindStandAloneILS(scenery, kinds);
    guarded([&] { bindRoofHelipads(scenery); });
    guarded([&] {
        gLibraryXMLPath.clear();
        gLibraryBGLPath.clear();
    });
}

} // namespace vmk
