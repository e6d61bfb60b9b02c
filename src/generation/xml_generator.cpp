#include "generation/xml_generator.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "core/busy_pointer.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/project_error.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/xml_values.h"
#include "generation/compile_list.h"
#include "generation/generation_hooks.h"
#include "generation/generation_host.h"
#include "generation/generation_plan.h"
#include "generation/generation_step.h"
#include "generation/prefetched_walk.h"
#include "generation/scasm_side_file.h"
#include "generation/source_file.h"
#include "generation/xml_document_frame.h"
#include "objects/mdl_file_reader.h"
#include "platform/message_log.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_path_conversion.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Kinds written inside an airport element, before and after its taxiway names.
constexpr std::array kKindsBeforeNames{"TaxiPointClass", "TaxiParkingClass", "TaxiSegmentClass"};
constexpr std::array kKindsAfterNames{"TaxiSignClass", "RunwayClass", "PositionClass",
                                      "HelipadClass", "ILSClass"};
const QString kApronClass = QStringLiteral("ApronClass");
// The airport kinds in the order the airport element lists them, each named
// as the user knows it, for the line that counts those left out.
struct KindWords {
    const char* className;
    const char* one;
    const char* many;
};
constexpr std::array kAirportKindWords{
    KindWords{"TaxiPointClass", "taxiway point", "taxiway points"},
    KindWords{"TaxiParkingClass", "taxiway parking area", "taxiway parking areas"},
    KindWords{"TaxiSegmentClass", "taxiway segment", "taxiway segments"},
    KindWords{"TaxiSignClass", "taxi sign", "taxi signs"},
    KindWords{"RunwayClass", "runway", "runways"},
    KindWords{"PositionClass", "position", "positions"},
    KindWords{"HelipadClass", "helipad", "helipads"},
    KindWords{"ILSClass", "ILS", "ILS"},
    KindWords{"ApronClass", "apron", "aprons"},
};
bool isAirportKind(const QString& className) {
    return std::any_of(kAirportKindWords.begin(), kAirportKindWords.end(),
                       [&](const KindWords& kind) { return className == kind.className; });
}
const QString kSegmentClass = QStringLiteral("TaxiSegmentClass");
const QString kFlattenClass = QStringLiteral("FlattenClass");
const QString kSceneryObjectClass = QStringLiteral("SceneryObjectClass");
const QString kLineClass = QStringLiteral("LineClass");
const QString kErrorPrefix = QStringLiteral("ERROR in Generating XML code: ");
const QString kContinuing = QStringLiteral("Vellumark will attempt to continue Compilation");

// A failure that carries no number of its own ("Invalid procedure call").
constexpr int kGeneralErrorNumber = 5;

// The objects of each kind in collection order, so that an airport's kinds
// are found without walking the whole collection once per kind.
using KindBuckets = QHash<QString, QList<SceneryObject*>>;

// Adds the model the object uses, when it is active and uses one, to
// gModelDataList. A failure here only leaves the model out.
void gatherModel(SceneryObject& object) {
    const auto& modelOf = generationHooks().modelOf;
    if (!modelOf || !object.active())
        return;
    try {
        if (const std::optional<MDLObjectClass> model = modelOf(object))
            gModelDataList.Add(*model);
    } catch (const std::exception&) {
    }
}

// The textures of the models gathered in gModelDataList, for the install
// step: read from each model file, every name once (the simulator folder
// ignores case). A model whose file is missing names none.
void collectModelTextures() {
    for (const MDLObjectClass& model : gModelDataList.models()) {
        if (model.sourcefile.trimmed().isEmpty())
            continue;
        const MDLFileHeader header = readMDLFile(mdlModelPath(model.sourcefile));
        for (const QString& name : header.textures)
            if (!name.isEmpty() && !gMDLTextureList.contains(name, Qt::CaseInsensitive))
                gMDLTextureList.append(name);
    }
}

// The ModelData elements of the models gathered in gModelDataList.
QString modelDataText() {
    QString text;
    for (const MDLObjectClass& model : gModelDataList.models()) {
        if (model.MDLinBGLFlag != 1)
            continue;
        text += QStringLiteral("<ModelData") + kCRLF;
        text += QStringLiteral("   name = ") + QuoteText(model.name) + kCRLF;
        text += QStringLiteral("   sourceFile = ") + QuoteText(model.sourcefile) + kCRLF;
        text +=
            QStringLiteral("   fileOffset = ") + QuoteInteger(0) + QStringLiteral(" /> ") + kCRLF;
    }
    return text + kCRLF;
}

// One generation of the document, in three stages a reader can follow:
// Run makes the plan on this thread (the order of the parts, the airport
// current at each, every box that may be shown, the text of the parts that
// need this thread), the object parts are then written (on several threads
// when asked), and the file is written once, in order.
class XMLGeneration {
public:
    XMLGeneration(SceneryModelClass& scenery, GenerationHost& host, PartWriting writing)
        : mScenery(scenery), mHost(host), mWriting(writing), mErrorTitle(errorTitle()) {}

    bool Run();
    // A failure outside every step: nothing is written or compiled.
    void ReportAbandoned(const std::exception& error);

private:
    void step(const std::function<void()>& run) {
        runGenerationStep(mErrorTitle, kErrorPrefix, kContinuing, run);
        // A step may have changed the current airport.
        mDatum = nullptr;
    }
    void writeAirport(AirportClass& airport);
    void writeObject(SceneryObject& object, int16_t pass, bool skipBlank);
    void writeKind(const QString& className, const QString& ident, int16_t pass, bool activeOnly);
    void planPart(SceneryObject& object, int16_t pass, bool skipBlank);
    void writePlannedParts();
    void reportPartFailures();
    AirportClass* airportToMakeCurrent(const QString& ident) const;
    AirportClass* airportLeftCurrentBy(const std::vector<SceneryObject*>& objects) const;
    void writeTopLevel();
    bool anyActiveApron() const;
    bool writeDocument(const ClassStrings& entry);

    SceneryModelClass& mScenery;
    GenerationHost& mHost;
    const PartWriting mWriting;
    // Taken once: a step runs for every object.
    const QString mErrorTitle;
    MessageLog& mMessages = messageLog();
    GenerationPlan mPlan;
    // The datum the parts planned next are measured against; null once a
    // step may have changed the current airport.
    const ElementDatum* mDatum = nullptr;
    // Files the objects by kind and by airport, once for each state of the
    // collection; with gatherModels, each object's model is gathered on the way.
    void indexObjects(bool gatherModels = false);

    KindBuckets mBuckets;
    // The objects of each kind by airport ident, in collection order.
    QHash<QString, QHash<QString, QList<SceneryObject*>>> mByAirport;
    uint64_t mIndexedAt = 0;
    bool mIndexed = false;
    // The first airport of each ident, as the airport context finds it.
    QHash<QString, AirportClass*> mAirportsByIdent;
    // Set once the taxiway network is ready for this generation.
    bool mNetworkPrepared = false;
    // The segments of the airports written, an airport's again when its ident
    // is written twice.
    QList<SceneryObject*> mWrittenSegments;
    // The collection's change count when the first of them was gathered.
    uint64_t mSegmentsGatheredAt = 0;
    int mUnresolvedLinks = 0;
    void countUnresolvedLinks();
    void reportObjectsOfNoAirport();
};

void XMLGeneration::planPart(SceneryObject& object, int16_t pass, bool skipBlank) {
    if (!mDatum)
        mDatum = &mPlan.keepDatum(currentAirportDatum());
    object.PrepareXML(mScenery, pass);
    mPlan.addPart(object, pass, skipBlank, *mDatum);
}

// Before anything that changes objects whose parts are planned: they are
// written as the objects are now.
void XMLGeneration::writePlannedParts() {
    mPlan.writeParts(mScenery, mWriting);
}

// The parts that failed, in document order, each with its usual box.
void XMLGeneration::reportPartFailures() {
    writePlannedParts();
    for (const std::exception_ptr& failure : mPlan.failures())
        step([&] { std::rethrow_exception(failure); });
}

void XMLGeneration::indexObjects(bool gatherModels) {
    if (!gatherModels && mIndexed && mIndexedAt == mScenery.objects.ChangeCount())
        return;
    mBuckets.clear();
    mByAirport.clear();
    mIndexed = true;
    mIndexedAt = mScenery.objects.ChangeCount();
    // Objects come in runs of one kind, and within it of one airport: the
    // kind and the airport's list are looked up once per run. Only the kinds
    // written inside an airport element are filed by airport: the others'
    // idents are not read.
    QString runOtype;
    QList<SceneryObject*>* kindRun = nullptr;
    bool runGathers = false;
    QHash<QString, QList<SceneryObject*>>* byIdent = nullptr;
    QString runIdent;
    QList<SceneryObject*>* identRun = nullptr;
    walkPrefetched(mScenery.objects, [&](const ObjectCollection::const_iterator& it) {
        SceneryObject& object = *it;
        const QString otype = object.otype();
        if (!kindRun || otype != runOtype) {
            const SceneryKind* kind = kindOfOtype(otype);
            const QString className = kind ? kind->className : QString();
            kindRun = &mBuckets[className];
            runGathers = gatherModels && generationHooks().modelKinds.contains(className);
            byIdent = isAirportKind(className) ? &mByAirport[className] : nullptr;
            identRun = nullptr;
            runOtype = otype;
        }
        kindRun->append(&object);
        if (runGathers)
            gatherModel(object);
        if (!byIdent)
            return;
        const QString ident = object.ICAOIdent();
        if (!identRun || ident != runIdent) {
            identRun = &(*byIdent)[ident];
            runIdent = ident;
        }
        identRun->append(&object);
    });
    mAirportsByIdent.clear();
    for (SceneryObject* object : mBuckets.value(QStringLiteral("AirportClass")))
        if (auto* airport = dynamic_cast<AirportClass*>(object))
            if (!mAirportsByIdent.contains(airport->ICAOIdent()))
                mAirportsByIdent.insert(airport->ICAOIdent(), airport);
}

void XMLGeneration::countUnresolvedLinks() {
    // The preparation of this run left every end linked.
    if (mWrittenSegments.isEmpty() || taxiwayNetworkReady(mScenery))
        return;
    if (mScenery.objects.ChangeCount() == mSegmentsGatheredAt) {
        mUnresolvedLinks = countUnresolvedTaxiLinks(mScenery, mWrittenSegments);
        return;
    }
    // A retried network preparation may have removed a segment gathered earlier.
    QList<SceneryObject*> segments;
    segments.reserve(mWrittenSegments.size());
    for (SceneryObject* segment : std::as_const(mWrittenSegments))
        if (mScenery.objects.Contains(segment))
            segments.append(segment);
    mUnresolvedLinks = countUnresolvedTaxiLinks(mScenery, segments);
}

// Objects of the airport kinds are written inside their airport's element
// only: those whose airport is not in the project would be lost without a
// word, so one line counts them.
void XMLGeneration::reportObjectsOfNoAirport() {
    indexObjects();
    QStringList counts;
    int total = 0;
    for (const KindWords& kind : kAirportKindWords) {
        const QString className = QLatin1String(kind.className);
        // Only active aprons are written anywhere.
        const bool activeOnly = className == kApronClass;
        const auto byIdent = mByAirport.constFind(className);
        if (byIdent == mByAirport.constEnd())
            continue;
        int left = 0;
        for (auto it = byIdent->cbegin(); it != byIdent->cend(); ++it) {
            if (mAirportsByIdent.contains(it.key()))
                continue;
            for (const SceneryObject* object : it.value())
                left += !activeOnly || object->active() ? 1 : 0;
        }
        if (left == 0)
            continue;
        counts << QString::number(left) + QLatin1Char(' ') +
                      QLatin1String(left == 1 ? kind.one : kind.many);
        total += left;
    }
    if (total == 0)
        return;
    mMessages.addLine(QStringLiteral("Warning: ") + counts.join(QStringLiteral(", ")) +
                      (total == 1 ? QStringLiteral(" belongs to no airport of the project and "
                                                   "was not written")
                                  : QStringLiteral(" belong to no airport of the project and "
                                                   "were not written")));
}

bool XMLGeneration::anyActiveApron() const {
    for (SceneryObject* apron : mBuckets.value(kApronClass))
        if (apron->active())
            return true;
    return false;
}

// One object's part for the pass, written now, followed by the line end
// every text gets; with skipBlank, a part of nothing but white space is left
// out altogether.
void XMLGeneration::writeObject(SceneryObject& object, int16_t pass, bool skipBlank) {
    GeneratedSource& doc = mPlan.text();
    const qsizetype mark = doc.size();
    bool appended = false;
    try {
        object.PrepareXML(mScenery, pass);
        appended = object.AppendXML(doc, mScenery, currentAirportDatum(), pass);
    } catch (...) {
        // A failed part leaves nothing behind, as a text that was never written.
        doc.Truncate(mark);
        throw;
    }
    if (appended) {
        if (skipBlank && doc.BlankFrom(mark))
            doc.Truncate(mark);
        else
            doc.EndText();
        return;
    }
    const QString text = object.CreateXML(mScenery, pass);
    if (!skipBlank || !text.trimmed().isEmpty())
        doc.Write(text);
}

void XMLGeneration::writeKind(const QString& className, const QString& ident, int16_t pass,
                              bool activeOnly) {
    // An object belongs to the airport by the exact text of its ident.
    const QList<SceneryObject*> objects = mByAirport.value(className).value(ident);
    if (objects.isEmpty())
        return;
    // A list holds one kind, which tells for all of them whether their parts
    // may be written later, apart.
    if (objects.constFirst()->XMLPartOf(pass) == SceneryObject::XMLPart::Concurrent) {
        constexpr qsizetype kAhead = 4;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            if (i + kAhead < objects.size())
                prefetchObject(objects.at(i + kAhead));
            SceneryObject* object = objects.at(i);
            if (!activeOnly || object->active())
                planPart(*object, pass, false);
        }
        return;
    }
    for (SceneryObject* object : objects) {
        if (activeOnly && !object->active())
            continue;
        step([&] { writeObject(*object, pass, false); });
    }
}

// The airport an object of this ident is written at, when it is not the
// current one; null when the object stays with the current airport.
AirportClass* XMLGeneration::airportToMakeCurrent(const QString& ident) const {
    if (ident.trimmed().isEmpty() || ident == gAirportStruct.ICAOIdent)
        return nullptr;
    return mAirportsByIdent.value(ident);
}

// The airport that the objects, each made current in turn as the top level
// does (an active object whose ident names an airport), leave current; null
// when they leave the current one. Read from the last object back, so that
// usually only the last few are visited.
AirportClass*
XMLGeneration::airportLeftCurrentBy(const std::vector<SceneryObject*>& objects) const {
    const QString current = gAirportStruct.ICAOIdent;
    AirportClass* last = nullptr;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneryObject& object = **it;
        if (!object.active())
            continue;
        const QString ident = object.ICAOIdent();
        if (ident.trimmed().isEmpty())
            continue;
        AirportClass* airport = mAirportsByIdent.value(ident);
        if (!airport)
            continue;
        if (ident != current)
            // The last one made its airport current; or an earlier one made
            // another current before the last one made its own current again.
            return last ? last : airport;
        if (!last)
            last = airport;
    }
    // None, or all of them named the current airport: nothing changed.
    return nullptr;
}

void XMLGeneration::writeAirport(AirportClass& airport) {
    step([&] {
        makeAirportCurrent(airport);
        mMessages.addLine(QStringLiteral("Generating Airport ") + gAirportStruct.ICAOIdent);
    });
    const QString ident = gAirportStruct.ICAOIdent;
    step([&] { mPlan.text().Write(airport.CreateXML(mScenery, 3)); });
    // The network is prepared once per generation, whatever was done to it
    // since the last one: an edit of a record in place changes no count.
    if (!mNetworkPrepared)
        step([&] {
            writePlannedParts();
            ConvertTaxiwaysToNetwork(mScenery);
            mNetworkPrepared = true;
        });
    // The network preparation may have added objects.
    indexObjects();
    const QList<SceneryObject*> segments = mByAirport.value(kSegmentClass).value(ident);
    if (!segments.isEmpty())
        writePlannedParts();
    step([&] { AssignTaxiNameIndexes(segments); });
    if (mWrittenSegments.isEmpty())
        mSegmentsGatheredAt = mScenery.objects.ChangeCount();
    mWrittenSegments += segments;

    for (const char* kind : kKindsBeforeNames)
        writeKind(QLatin1String(kind), ident, 3, false);
    const QStringList names = gAirportStruct.TaxiwayNames;
    for (int i = 0; i < names.size(); ++i)
        step([&] {
            mPlan.text().Write(QStringLiteral("   <TaxiName index=") + QuoteInteger(i + 1) +
                               QStringLiteral(" name=") + QuoteText(names.at(i)) +
                               QStringLiteral(" />") + kCRLF);
        });
    for (const char* kind : kKindsAfterNames)
        writeKind(QLatin1String(kind), ident, 3, false);

    // One active apron anywhere gives every airport an Aprons element.
    const bool aprons = anyActiveApron();
    if (aprons) {
        mPlan.text().Write(QStringLiteral("   <Aprons>") + kCRLF);
        writeKind(kApronClass, ident, 3, true);
        mPlan.text().Write(QStringLiteral("   </Aprons>") + kCRLF);
    }
    if (!gAirportStruct.EdgeLights.isEmpty() || aprons) {
        mPlan.text().Write(QStringLiteral("   <ApronEdgeLights>") + kCRLF);
        if (aprons)
            writeKind(kApronClass, ident, 4, true);
        step([&] { mPlan.text().Write(airport.CreateXML(mScenery, 4)); });
        mPlan.text().Write(QStringLiteral("   </ApronEdgeLights>") + kCRLF);
    }
    mPlan.text().Write(QStringLiteral("</Airport>") + kCRLF);
}

void XMLGeneration::writeTopLevel() {
    AirportClass* lastWritten = gCurrentAirport;
    indexObjects();
    // The objects come in runs of one kind: a kind that writes nothing at the
    // top level is passed over without writing its objects. Each object still
    // makes its airport current, and later parts read the current airport:
    // the airport the passed-over objects leave current is made current
    // before the next part.
    const std::type_info* runKind = nullptr;
    SceneryObject::XMLPart runPart = SceneryObject::XMLPart::Any;
    std::vector<SceneryObject*> passedOver;
    const ObjectCollection& objects = mScenery.objects;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (&it.kind() != runKind) {
            runKind = &it.kind();
            runPart = it->XMLPartOf(2);
        }
        if (runPart == SceneryObject::XMLPart::None) {
            passedOver.push_back(&*it);
            continue;
        }
        SceneryObject& object = *it;
        if (!object.active())
            continue;
        if (AirportClass* leftCurrent = airportLeftCurrentBy(passedOver))
            step([&] { makeAirportCurrent(*leftCurrent); });
        passedOver.clear();
        // An airport object's top-level part (a runway's markers) takes its
        // airport's values, not those of the airport written last.
        if (runPart == SceneryObject::XMLPart::Concurrent) {
            if (AirportClass* airport = airportToMakeCurrent(object.ICAOIdent()))
                step([&] { makeAirportCurrent(*airport); });
            planPart(object, 2, true);
            continue;
        }
        step([&] {
            if (AirportClass* airport = airportToMakeCurrent(object.ICAOIdent()))
                makeAirportCurrent(*airport);
            writeObject(object, 2, true);
        });
    }
    if (AirportClass* leftCurrent = airportLeftCurrentBy(passedOver))
        step([&] { makeAirportCurrent(*leftCurrent); });
    if (lastWritten && mScenery.objects.Contains(lastWritten))
        step([&] { makeAirportCurrent(*lastWritten); });
}

bool XMLGeneration::Run() {
    gCompileList.Clear();
    gModelDataList.Clear();
    // Parts may be written on several threads, which only read the scenery:
    // a value its flat conversions repair on first use is repaired now.
    if (!usesUTMGrid())
        repairFlatScale(mScenery);
    gMDLTextureList.clear();
    gCompileOKFlag = 0;
    if (gDesktop.AutoSaveFlag != 0)
        mHost.SaveProject();
    BusyPointer busy;

    // Placeholders, so that later steps find the files even before a compile.
    // The document's entry names the files written and compiled: a project
    // name that differs from them in case alone ("Airport1.bgl") is the same
    // file to the simulator's system, and would be a second, empty one here.
    ClassStrings entry = documentEntryOf(mScenery);
    if (mScenery.filename.contains(QLatin1Char('.'))) {
        for (const auto& [name, written] : {std::pair{mScenery.XMLFilename, entry.XMLFilename},
                                            std::pair{mScenery.BGLFilename, entry.BGLFilename}}) {
            const QString path = joinPath(mScenery.filepath, name);
            if (path.compare(written, Qt::CaseInsensitive) != 0)
                createFileIfMissing(path);
        }
    }
    createFileIfMissing(entry.BGLFilename);
    gCompileList.Add(QStringLiteral("1"), entry);

    mMessages.clearLines();
    mMessages.addLine(QStringLiteral("Creating XML File ") + entry.XMLFilename);
    mMessages.setCloseEnabled(false);
    gAbortFlag = 0;

    // The plan, with the text of the parts that must be written on this thread.
    mMessages.addLine(QStringLiteral("Generating Header Code"));
    step([&] { mPlan.text().Write(CreateXMLHeader(mScenery)); });
    // The models are gathered in the walk that indexes the objects, as
    // CreateModelData would gather them.
    gModelDataList.Clear();
    indexObjects(true);
    step([&] { mPlan.text().Write(modelDataText()); });
    // Installed with the compiled files: the models' textures.
    step([&] { collectModelTextures(); });

    const QList<SceneryObject*> airports = mBuckets.value(QStringLiteral("AirportClass"));
    for (SceneryObject* object : airports) {
        auto* airport = dynamic_cast<AirportClass*>(object);
        if (airport && airport->active() && mScenery.objects.Contains(airport))
            writeAirport(*airport);
    }
    step([&] { countUnresolvedLinks(); });
    if (mUnresolvedLinks > 0)
        mMessages.addLine(QStringLiteral("WARNING - Unresolved Taxiway Links: ") +
                          QString::number(mUnresolvedLinks));
    step([&] { reportObjectsOfNoAirport(); });

    mMessages.addLine(QStringLiteral("Generating Scenery Object XML Code"));
    writeTopLevel();
    mMessages.addLine(QStringLiteral("Processing Include Files"));
    step([&] { mPlan.text().Write(CreateIncludeTrailer(mScenery)); });
    mPlan.text().Write(kXMLClosingTag);

    // The parts, then the file once, in order.
    reportPartFailures();
    const bool written = writeDocument(entry);
    mMessages.addLine(gAbortFlag != 0 || !written
                          ? QStringLiteral("*** XML CODE GENERATION STOPPED ***")
                          : QStringLiteral("*** DONE GENERATION XML CODE ***"),
                      true);
    mMessages.setCloseEnabled(true);

    bool allWritten = written;
    if (gAbortFlag != -1) {
        indexObjects();
        // Lines of macro objects call their macros there as single objects do.
        allWritten = GenerateAPIScasmFile(mScenery, mBuckets.value(kFlattenClass),
                                          mBuckets.value(kSceneryObjectClass) +
                                              mBuckets.value(kLineClass)) &&
                     allWritten;
        if (gAbortFlag != -1 && generationHooks().writeBGLCSources) {
            bool sourcesWritten = false;
            step([&] { sourcesWritten = generationHooks().writeBGLCSources(mScenery); });
            allWritten = sourcesWritten && allWritten;
        }
    }
    gCompileOKFlag = allWritten ? -1 : 0;
    return allWritten;
}

bool XMLGeneration::writeDocument(const ClassStrings& entry) {
    QString error;
    if (writeSourceFile(entry.XMLFilename, mPlan.blocks(), &error)) {
        mMessages.addLine(QStringLiteral("*** Generated Scenery XML File: ") +
                          mScenery.XMLFilename + QStringLiteral(" ***"));
        return true;
    }
    // Compiling would take an older document for this one.
    gCompileList.Item(1).SourceWritten = false;
    reportGenerationError(mErrorTitle, kErrorPrefix, kPathFileAccessError, error, kContinuing);
    mMessages.addLine(QStringLiteral("*** XML File NOT WRITTEN: ") + entry.XMLFilename +
                      QStringLiteral(" ***"));
    return false;
}

void XMLGeneration::ReportAbandoned(const std::exception& error) {
    reportGenerationError(mErrorTitle, kErrorPrefix, kGeneralErrorNumber,
                          QString::fromLocal8Bit(error.what()), kContinuing);
    if (ClassStrings* document = gCompileList.Find(QStringLiteral("1")))
        document->SourceWritten = false;
    mMessages.addLine(QStringLiteral("*** XML File NOT WRITTEN: ") +
                      documentEntryOf(mScenery).XMLFilename + QStringLiteral(" ***"));
    mMessages.addLine(QStringLiteral("*** XML CODE GENERATION STOPPED ***"), true);
    mMessages.setCloseEnabled(true);
    gCompileOKFlag = 0;
}

} // namespace

ClassStrings documentEntryOf(const SceneryModelClass& scenery) {
    return projectSourceEntry(scenery.filepath, scenery.XMLFilename, QStringLiteral(".XML"),
                              QStringLiteral(".BGL"));
}

QList<ClassStrings> plannedCompileList(SceneryModelClass& scenery) {
    QList<ClassStrings> entries{documentEntryOf(scenery)};
    if (std::optional<ClassStrings> side = plannedSideFile(scenery))
        entries.append(*side);
    if (generationHooks().writeBGLCSources)
        entries += plannedBGLCSources(scenery);
    return entries;
}

bool GenerateSceneryXML(SceneryModelClass& scenery, GenerationHost& host, PartWriting writing) {
    XMLGeneration generation(scenery, host, writing);
    try {
        return generation.Run();
    } catch (const std::exception& error) {
        // Only a failure outside every step gets here (memory running out
        // between them): the run ends, and the file is left as it was.
        generation.ReportAbandoned(error);
    } catch (...) {
        generation.ReportAbandoned(std::runtime_error("Unknown error"));
    }
    return false;
}

bool GenerateSceneryXML(SceneryModelClass& scenery) {
    GenerationHost none;
    return GenerateSceneryXML(scenery, none, PartWriting::Parallel);
}

QString CreateModelData(SceneryModelClass& scenery) {
    gModelDataList.Clear();
    for (SceneryObject& object : scenery.objects) {
        const SceneryKind* kind = kindOfOtype(object.otype());
        if (kind && generationHooks().modelKinds.contains(kind->className))
            gatherModel(object);
    }
    return modelDataText();
}

} // namespace vmk
