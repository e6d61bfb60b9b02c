#include "generation/xml_import.h"

#include "airport/airport.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/runway_ils.h"
#include "airport/vor.h"
#include "core/busy_pointer.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "generation/import_airport_elements.h"
#include "generation/import_document_check.h"
#include "generation/import_ground_elements.h"
#include "generation/import_object_elements.h"
#include "generation/import_report.h"
#include "generation/import_run.h"
#include "generation/import_snapshot.h"
#include "generation/import_values.h"
#include "objects/building.h"
#include "objects/scenery_object_class.h"
#include "platform/message_log.h"
#include "platform/progress_display.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace vmk {

namespace {

using ElementAction = void (*)(ImportRun&);

void startEdgeLights(ImportRun& run) {
    run.vertexMode = 2;
}

void endEdgeLights(ImportRun& run) {
    run.vertexMode = 0;
}

// What each element token does; a token not here (other elements, comments,
// the declaration, other end tags) does nothing, and its attributes are
// passed over with it.
const std::unordered_map<std::string_view, ElementAction>& elementActions() {
    static const std::unordered_map<std::string_view, ElementAction> actions{
        {"<Airport", readAirport},
        {"<DeleteAirport", readDeleteAirport},
        {"<Tower", readTower},
        {"<Com", readCom},
        {"<Fuel", readFuel},
        {"</Services", endServices},
        {"<TaxiName", readTaxiName},
        {"<Runway", readRunway},
        {"<Markings", readMarkings},
        {"<Lights", readLights},
        {"<OffsetThreshold", readOffsetThreshold},
        {"<BlastPad", readBlastPad},
        {"<Overrun", readOverrun},
        {"<ApproachLights", readApproachLights},
        {"<Vasi", readVasi},
        {"<Ils", readIls},
        {"<GlideSlope", readGlideSlope},
        {"</Ils", endIls},
        {"</Runway", endRunway},
        {"<RunwayStart", readRunwayStart},
        {"<Start", readStart},
        {"<Helipad", readHelipad},
        {"<TaxiwayPoint", readTaxiwayPoint},
        {"<TaxiwayParking", readTaxiwayParking},
        {"<TaxiwayPath", readTaxiwayPath},
        {"<TaxiwaySign", readTaxiwaySign},
        {"<Apron", readApron},
        {"<Vertex", readVertex},
        {"</Apron", endApron},
        {"<EdgeLights", startEdgeLights},
        {"</EdgeLights", endEdgeLights},
        {"</Airport", endAirport},
        {"<Vor", readVor},
        {"<Dme", readDme},
        {"</Vor", endVor},
        {"<Ndb", readNdb},
        {"<SceneryObject", readSceneryObject},
        {"<LibraryObject", readLibraryObject},
        {"<Windsock", readWindsock},
        {"<Effect", readEffect},
        {"<Trigger", readTrigger},
        {"<AttachedObject", readAttachedObject},
        {"<Beacon", readBeacon},
        {"<PoleColor", readPoleColor},
        {"<SockColor", readSockColor},
        {"</Trigger", endTrigger},
        {"<GenericBuilding", readGenericBuilding},
        {"<RectangularBuilding", readRectangularBuilding},
        {"<PyramidalBuilding", readPyramidalBuilding},
        {"<MultiSidedBuilding", readMultiSidedBuilding},
        {"</SceneryObject", endSceneryObject},
        {"<ExclusionRectangle", readExclusionRectangle},
        {"<ModelData", readModelData},
    };
    return actions;
}

// The end-tag action an element closed in its own tag ("<Runway .../>")
// takes at once.
const std::unordered_map<std::string_view, ElementAction>& selfClosingEnds() {
    static const std::unordered_map<std::string_view, ElementAction> ends{
        {"<Airport", endAirport},
        {"<Runway", endRunway},
        {"<Ils", endIls},
        {"<Apron", endApron},
        {"<EdgeLights", endEdgeLights},
        {"<Vor", endVor},
        {"<Trigger", endTrigger},
        {"<SceneryObject", endSceneryObject},
    };
    return ends;
}

// Elements that only hold others the importer reads: nothing of theirs is lost.
bool isContainer(const QByteArray& name) {
    static const QList<QByteArray> kContainers{"FSData", "Services", "Aprons", "ApronEdgeLights",
                                               "EdgeLights"};
    return kContainers.contains(name);
}

// The elements of the document that no reader takes, by name.
QMap<QString, int> elementsNotImported(const QHash<QByteArray, int>& elements) {
    QMap<QString, int> missed;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const QByteArray token = '<' + it.key();
        if (isContainer(it.key()) ||
            elementActions().count(std::string_view(token.constData(), token.size())) != 0)
            continue;
        missed.insert(QString::fromUtf8(it.key()), it.value());
    }
    return missed;
}

std::string_view viewOf(QByteArrayView token) {
    return {token.data(), static_cast<size_t>(token.size())};
}

// The elements that could not be read. Their boxes come once the document
// is known to be whole (a broken one shows its one message instead), one
// after another until the user asks for no more; every one is counted in
// the closing line.
class FailureReport {
public:
    explicit FailureReport(QString path) : mPath(std::move(path)) {}

    void element(const QString& token, int number, const QString& description) {
        mTexts << QStringLiteral("Error in Processing XML File: ") + mPath +
                      QStringLiteral(" Command: ") + token + QStringLiteral(" - ") + description +
                      QString::number(number);
    }

    void show() const {
        const QString title = QStringLiteral("Vellumark XML Import ") + gAppVersion.VersionText +
                              QStringLiteral(" Error");
        for (const QString& text : mTexts) {
            const BoxResult answer =
                msgBox(text + QStringLiteral("\r\n\r\nCancel: show no more of these messages."),
                       BoxButtons::OKCancel, BoxIcon::Critical, title);
            if (answer == BoxResult::Cancel)
                break;
        }
        if (!mTexts.isEmpty())
            messageLog().addLine(QStringLiteral("XML import of %1: %2 element(s) skipped")
                                     .arg(QFileInfo(mPath).fileName())
                                     .arg(mTexts.size()));
    }

private:
    QString mPath;
    QStringList mTexts;
};

// The progress display and the window's pending events, a few times a second
// rather than at every token.
class ImportPacer {
public:
    ImportPacer(ProgressDisplay* progress, qint64 size) : mProgress(progress), mSize(size) {
        mClock.start();
        if (mProgress) {
            mProgress->SetPercent(0);
            mProgress->Refresh();
        }
    }

    void finish() {
        if (mProgress) {
            mProgress->SetPercent(100);
            mProgress->Refresh();
        }
    }

    // True when it was time for the display and the events.
    bool step(qint64 position) {
        // The clock is read every few dozen steps: a step is a token or an
        // element, some microseconds apart.
        if (++mSteps % 32 != 0 || mClock.elapsed() < 100)
            return false;
        mClock.restart();
        if (mProgress && mSize >= 64) {
            const int percent =
                static_cast<int>(std::clamp<qint64>(position * 100 / mSize, 0, 100));
            if (percent != mPercent) {
                mPercent = percent;
                mProgress->SetPercent(percent);
                mProgress->Refresh();
            }
        }
        QCoreApplication::processEvents();
        return true;
    }

private:
    ProgressDisplay* mProgress;
    qint64 mSize;
    int mPercent = -1;
    quint32 mSteps = 0;
    QElapsedTimer mClock;
};

void runElement(ImportRun& run, QByteArrayView token, FailureReport& failures) {
    // "<Runway/": an element that closes in its own token.
    const bool closedInToken = run.tokens.tagSelfClosed() && token.endsWith('/');
    const auto found = elementActions().find(viewOf(closedInToken ? token.chopped(1) : token));
    if (found == elementActions().end())
        return;
    // The token's bytes go with the reading: the table's own name stays.
    const std::string_view element = found->first;
    const auto name = [&] { return QString::fromLatin1(element.data(), element.size()); };
    try {
        found->second(run);
        if (run.tokens.tagSelfClosed()) {
            const auto end = selfClosingEnds().find(element);
            if (end != selfClosingEnds().end())
                end->second(run);
        }
    } catch (const ImportValueError& error) {
        failures.element(name(), error.number(), error.description());
    } catch (const std::exception& error) {
        failures.element(name(), 5, QString::fromLocal8Bit(error.what()));
    }
}

// The parser has already found the document broken.
bool isBroken(const std::shared_future<QString>& verdict) {
    return verdict.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           !verdict.get().isEmpty();
}

// The objects whose place counts for the document's centre.
bool countsForCentre(const SceneryObject& object) {
    return dynamic_cast<const AirportClass*>(&object) || dynamic_cast<const VORClass*>(&object) ||
           dynamic_cast<const NDBClass*>(&object) ||
           dynamic_cast<const SceneryObjectClass*>(&object) ||
           dynamic_cast<const BuildingClass*>(&object);
}

} // namespace

int ImportXMLFile(SceneryModelClass& scenery, WindowClass& window, const QString& path,
                  ProgressDisplay* progress, ImportReport* report) {
    QFile file(path);
    if (!file.exists()) {
        msgBox(QStringLiteral("The file ") + path + QStringLiteral(" doesn't exist."),
               BoxButtons::OK, BoxIcon::Critical, errorTitle());
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        msgBox(QStringLiteral("Error in Processing XML File: ") + path + QStringLiteral(" - ") +
                   file.errorString(),
               BoxButtons::OK, BoxIcon::Critical, errorTitle());
        return 0;
    }
    const BusyPointer busy;
    // The tokenizer is no parser: an XML parser reads the same file beside
    // it, and what was read of a document it finds broken is undone.
    std::atomic<bool> stopCheck = false;
    QHash<QByteArray, int> elements;
    const std::shared_future<QString> verdict =
        std::async(std::launch::async, [&path, &stopCheck, &elements] {
            QFile again(path);
            if (!again.open(QIODevice::ReadOnly))
                return QStringLiteral("line 0: ") + again.errorString();
            return documentFault(again, &stopCheck, &elements);
        }).share();
    ImportSnapshot before(scenery);
    // A generated document spends some two hundred bytes on an object: the
    // collection's look-ups are made large enough once instead of growing
    // (and briefly doubling) on the way.
    scenery.objects.Reserve(scenery.objects.Count() +
                            static_cast<int>(std::min<qint64>(file.size() / 200, 1 << 22)));

    gAbortFlag = 0;
    ImportTokenizer tokens(file);
    ImportPacer pacer(progress, file.size());
    tokens.setIdle([&] { pacer.step(tokens.position()); });
    FailureReport failures(path);
    ImportReport found;
    {
        ImportRun run(scenery, window, tokens);
        while (tokens.hasMore()) {
            const QByteArrayView token = tokens.nextCommandView();
            runElement(run, token, failures);
            if (gAbortFlag)
                break;
            if (pacer.step(tokens.position()) && isBroken(verdict))
                break;
        }
        found.notes = run.report.notes;
    }
    if (gAbortFlag)
        stopCheck = true;
    const QString fault = verdict.get();
    if (!fault.isEmpty()) {
        before.restore();
        msgBox(QStringLiteral("The file ") + path +
                   QStringLiteral(" is not a well-formed XML document (") + fault +
                   QStringLiteral("). Nothing was imported."),
               BoxButtons::OK, BoxIcon::Critical, errorTitle());
        return 0;
    }
    pacer.finish();
    failures.show();
    found.notImported = elementsNotImported(elements);
    const QString name = QFileInfo(path).fileName();
    for (const QString& line : found.lines())
        messageLog().addLine(QStringLiteral("XML import of %1: %2").arg(name, line));
    if (report)
        *report = found;
    SetImportCenter(scenery);
    return -1;
}

void SetImportCenter(SceneryModelClass& scenery) {
    double south = 90, north = -90, west = 180, east = -180;
    // Whether an object counts follows from its exact kind alone: each kind is
    // asked once, not each of the hundreds of thousands of objects.
    QHash<const std::type_info*, bool> kindCounts;
    for (auto it = scenery.objects.begin(); it != scenery.objects.end(); ++it) {
        auto known = kindCounts.constFind(&it.kind());
        if (known == kindCounts.constEnd())
            known = kindCounts.insert(&it.kind(), countsForCentre(*it));
        if (!*known)
            continue;
        const SceneryObject& object = *it;
        if (const double lat = object.latitude(); lat != 0) {
            south = qMin(south, lat);
            north = qMax(north, lat);
        }
        if (const double lon = object.longitude(); lon != 0) {
            west = qMin(west, lon);
            east = qMax(east, lon);
        }
    }
    ResolveLatLon(Str((south + north) / 2), scenery.centerLat, QStringLiteral("LAT"));
    ResolveLatLon(Str((west + east) / 2), scenery.centerLon, QStringLiteral("LON"));
    scenery.LatRange = std::abs(north - south);
    UpdateMetersPerSecond(scenery);
}

void UpdateImportedCoordinates(SceneryModelClass& scenery) {
    for (SceneryObject& object : scenery.objects)
        object.UpdateCoordsFromLatLon(scenery);
}

} // namespace vmk

namespace vmk {

namespace {

// The ILS of one end moves by its offsets from the place its runway gives it.
void keepIlsPlace(ILSStruct& ils, const ILSStruct& derived) {
    ils.LocOffsetX = ils.LocX - derived.LocX;
    ils.LocOffsetY = ils.LocY - derived.LocY;
    ils.GSOffsetX = ils.GSX - derived.GSX;
    ils.GSOffsetY = ils.GSY - derived.GSY;
}

} // namespace

void KeepImportedIlsPlaces(SceneryModelClass& scenery, const QList<SceneryObject*>& copies) {
    QHash<QString, const AirportClass*> airports;
    for (const SceneryObject* object : copies)
        if (const auto* airport = dynamic_cast<const AirportClass*>(object))
            airports.insert(airport->record().ICAOIdent, airport);
    // The places are derived as the opening of the project derives them: with
    // the runway's own airport current.
    const QString identBefore = gAirportStruct.ICAOIdent;
    const double magVarBefore = gAirportStruct.MagVar;
    for (SceneryObject* object : copies) {
        auto* runway = dynamic_cast<RunwayClass*>(object);
        if (!runway)
            continue;
        RunwayStruct& r = runway->record();
        if (const AirportClass* airport = airports.value(r.ICAOIdent)) {
            gAirportStruct.ICAOIdent = airport->record().ICAOIdent;
            gAirportStruct.MagVar = airport->record().MagVar;
        }
        ILSStruct primary = r.PrimaryILS.record();
        ILSStruct secondary = r.SecondaryILS.record();
        for (ILSStruct* ils : {&primary, &secondary})
            ils->LocOffsetX = ils->LocOffsetY = ils->GSOffsetX = ils->GSOffsetY = 0;
        MakeRunwayILS(r, primary, secondary, scenery);
        if (r.PrimaryILS.record().active != 0)
            keepIlsPlace(r.PrimaryILS.record(), primary);
        if (r.SecondaryILS.record().active != 0)
            keepIlsPlace(r.SecondaryILS.record(), secondary);
        gAirportStruct.ICAOIdent = identBefore;
        gAirportStruct.MagVar = magVarBefore;
    }
}

} // namespace vmk
