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
#include "editor/messages_window.h"
#include "generation/compile_list.h"
#include "generation/generated_source.h"
#include "generation/generation_hooks.h"
#include "generation/parallel_runs.h"
#include "generation/part_batch.h"
#include "generation/scasm_side_file.h"
#include "generation/xml_document_frame.h"
#include "generation/xml_values.h"

#include <QHash>
#include <QList>
#include <array>
#include <vector>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Kinds written inside an airport element, before and after its taxiway names.
constexpr std::array kKindsBeforeNames{"TaxiPointClass", "TaxiParkingClass", "TaxiSegmentClass"};
constexpr std::array kKindsAfterNames{"TaxiSignClass", "RunwayClass", "PositionClass",
                                      "HelipadClass", "ILSClass"};
const QString kApronClass = QStringLiteral("ApronClass");
const QString kSegmentClass = QStringLiteral("TaxiSegmentClass");
const QString kFlattenClass = QStringLiteral("FlattenClass");
const QString kSceneryObjectClass = QStringLiteral("SceneryObjectClass");
const QString kErrorPrefix = QStringLiteral("ERROR in Generating XML code: ");
const QString kContinuing = QStringLiteral("Vellumark will attempt to continue Compilation");

// The objects of each kind in collection order, so that an airport's kinds
// are found without walking the whole collection once per kind.
using KindBuckets = QHash<QString, QList<SceneryObject*>>;

class XMLGeneration {
public:
    explicit XMLGeneration(SceneryModelClass& scenery)
        : mScenery(scenery), mErrorTitle(ErrorTitle()) {}
    ~XMLGeneration();

    bool Run();

private:
    void step(const std::function<void()>& run) {
        RunGenerationStep(mErrorTitle, kErrorPrefix, kContinuing, run);
        // A step may have changed the current airport.
        mAirportChanged = true;
        mDoc.Commit();
    }
    ClassStrings documentEntry() const;
    void writeAirport(AirportClass& airport);
    void writeObject(SceneryObject& object, int16_t pass, bool skipBlank);
    void writeKind(const QString& className, const QString& ident, int16_t pass, bool activeOnly);
    void deferPart(SceneryObject& object, int16_t pass, bool skipBlank);
    void sealBatch();
    void settleParts();
    void reportPartFailures();
    AirportClass* airportToMakeCurrent(const QString& ident) const;
    AirportClass* airportLeftCurrentBy(const std::vector<SceneryObject*>& objects) const;
    void writeTopLevel();
    bool anyActiveApron() const;

    SceneryModelClass& mScenery;
    // Taken once: a step runs for every object.
    const QString mErrorTitle;
    GeneratedSource mDoc;
    void indexObjects();

    KindBuckets mBuckets;
    // The objects of each kind by airport ident, in collection order.
    QHash<QString, QHash<QString, QList<SceneryObject*>>> mByAirport;
    uint64_t mIndexedAt = 0;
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

    // Parts written on other threads: the batch still being filled, every
    // batch of the generation in document order, and the current airport's
    // datum as those parts see it.
    std::shared_ptr<PartBatch> mOpenBatch;
    std::vector<std::shared_ptr<PartBatch>> mBatches;
    std::shared_ptr<const AirportDatum> mAirport;
    bool mAirportChanged = true;
};

// Parts go to a thread in batches of this many.
constexpr int kPartsPerBatch = 256;

XMLGeneration::~XMLGeneration() {
    // A generation left part-way (an unexpected failure) still lets every
    // batch finish before the batches go.
    sealBatch();
    mDoc.FinishStream(nullptr);
}

void XMLGeneration::deferPart(SceneryObject& object, int16_t pass, bool skipBlank) {
    if (!mOpenBatch) {
        mOpenBatch = std::make_shared<PartBatch>(mScenery);
        mBatches.push_back(mOpenBatch);
    }
    if (mAirportChanged || !mAirport) {
        mAirport = std::make_shared<const AirportDatum>(CurrentAirportDatum());
        mAirportChanged = false;
    }
    mDoc.Place(*mOpenBatch, mOpenBatch->Add(object, pass, skipBlank, mAirport));
    if (mOpenBatch->count() >= kPartsPerBatch)
        sealBatch();
}

void XMLGeneration::sealBatch() {
    if (!mOpenBatch)
        return;
    mOpenBatch->Seal();
    SourcePiece::Start(mOpenBatch);
    mOpenBatch.reset();
}

// Before anything that may change objects whose parts are still to be written.
void XMLGeneration::settleParts() {
    sealBatch();
    for (const std::shared_ptr<PartBatch>& batch : mBatches)
        batch->Complete();
}

// The parts that failed, in document order, each with its usual box.
void XMLGeneration::reportPartFailures() {
    settleParts();
    for (const std::shared_ptr<PartBatch>& batch : mBatches)
        for (const PartBatch::Failure& failure : batch->failures())
            step([&] { std::rethrow_exception(failure.error); });
}

ClassStrings XMLGeneration::documentEntry() const {
    ClassStrings entry;
    entry.Pathname = mScenery.filepath;
    entry.RootFilename = RootOfFileName(mScenery.XMLFilename);
    entry.XMLFilename = JoinPath(entry.Pathname, entry.RootFilename + QStringLiteral(".XML"));
    entry.BGLFilename = JoinPath(entry.Pathname, entry.RootFilename + QStringLiteral(".BGL"));
    return entry;
}

void XMLGeneration::indexObjects() {
    if (!mBuckets.isEmpty() && mIndexedAt == mScenery.objects.ChangeCount())
        return;
    mBuckets.clear();
    mByAirport.clear();
    mIndexedAt = mScenery.objects.ChangeCount();
    std::vector<SceneryObject*> objects;
    objects.reserve(static_cast<size_t>(mScenery.objects.Count()));
    for (SceneryObject& object : mScenery.objects)
        objects.push_back(&object);

    // Objects come in runs of one kind and one airport. Stretches of the
    // collection are read apart on several threads, each into its runs; the
    // runs then go into the lists in collection order.
    struct Run {
        QString otype;
        QString ident;
        size_t begin = 0;
        size_t end = 0;
    };
    constexpr size_t kStretch = 4096;
    const size_t stretches = (objects.size() + kStretch - 1) / kStretch;
    std::vector<std::vector<Run>> runs(stretches);
    RunInParallel(static_cast<int>(stretches), [&](int stretch) {
        std::vector<Run>& found = runs[static_cast<size_t>(stretch)];
        const size_t last = std::min(objects.size(), (static_cast<size_t>(stretch) + 1) * kStretch);
        for (size_t i = static_cast<size_t>(stretch) * kStretch; i < last; ++i) {
            QString otype = objects[i]->otype();
            QString ident = objects[i]->ICAOIdent();
            if (!found.empty()) {
                Run& run = found.back();
                // A kind gives the same text every time: usually the very same one.
                const bool sameKind = (otype.constData() == run.otype.constData() &&
                                       otype.size() == run.otype.size()) ||
                                      otype == run.otype;
                if (sameKind && ident == run.ident) {
                    run.end = i + 1;
                    continue;
                }
            }
            found.push_back({std::move(otype), std::move(ident), i, i + 1});
        }
    });

    QString runOtype;
    QList<SceneryObject*>* kindRun = nullptr;
    QHash<QString, QList<SceneryObject*>>* byIdent = nullptr;
    for (const std::vector<Run>& found : runs) {
        for (const Run& run : found) {
            if (!kindRun || run.otype != runOtype) {
                const SceneryKind* kind = KindOfOtype(run.otype);
                const QString className = kind ? kind->className : QString();
                kindRun = &mBuckets[className];
                byIdent = &mByAirport[className];
                runOtype = run.otype;
            }
            QList<SceneryObject*>& identRun = (*byIdent)[run.ident];
            for (size_t i = run.begin; i < run.end; ++i) {
                kindRun->append(objects[i]);
                identRun.append(objects[i]);
            }
        }
    }
    mAirportsByIdent.clear();
    for (SceneryObject* object : mBuckets.value(QStringLiteral("AirportClass")))
        if (auto* airport = dynamic_cast<AirportClass*>(object))
            if (!mAirportsByIdent.contains(airport->ICAOIdent()))
                mAirportsByIdent.insert(airport->ICAOIdent(), airport);
}

void XMLGeneration::countUnresolvedLinks() {
    if (!generationHooks().countUnresolvedTaxiwayLinks || mWrittenSegments.isEmpty())
        return;
    if (mScenery.objects.ChangeCount() == mSegmentsGatheredAt) {
        mUnresolvedLinks =
            generationHooks().countUnresolvedTaxiwayLinks(mScenery, mWrittenSegments);
        return;
    }
    // A retried network preparation may have removed a segment gathered earlier.
    QList<SceneryObject*> segments;
    segments.reserve(mWrittenSegments.size());
    for (SceneryObject* segment : std::as_const(mWrittenSegments))
        if (mScenery.objects.Contains(segment))
            segments.append(segment);
    mUnresolvedLinks = generationHooks().countUnresolvedTaxiwayLinks(mScenery, segments);
}

bool XMLGeneration::anyActiveApron() const {
    for (SceneryObject* apron : mBuckets.value(kApronClass))
        if (apron->active())
            return true;
    return false;
}

// One object's part for the pass, followed by the line end every text gets;
// with skipBlank, a part of nothing but white space is left out altogether.
void XMLGeneration::writeObject(SceneryObject& object, int16_t pass, bool skipBlank) {
    const qsizetype mark = mDoc.size();
    bool appended = false;
    try {
        appended = object.AppendXML(mDoc, mScenery, pass);
    } catch (...) {
        // A failed part leaves nothing behind, as a text that was never written.
        mDoc.Truncate(mark);
        throw;
    }
    if (appended) {
        if (skipBlank && mDoc.BlankFrom(mark))
            mDoc.Truncate(mark);
        else
            mDoc.EndText();
        return;
    }
    const QString text = object.CreateXML(mScenery, pass);
    if (!skipBlank || !text.trimmed().isEmpty())
        mDoc.Write(text);
}

void XMLGeneration::writeKind(const QString& className, const QString& ident, int16_t pass,
                              bool activeOnly) {
    // An object belongs to the airport by the exact text of its ident.
    const QList<SceneryObject*> objects = mByAirport.value(className).value(ident);
    if (objects.isEmpty())
        return;
    // A list holds one kind, which tells for all of them whether their parts
    // may be written at once.
    if (objects.constFirst()->XMLPartOf(pass) == SceneryObject::XMLPart::Concurrent) {
        for (SceneryObject* object : objects)
            if (!activeOnly || object->active())
                deferPart(*object, pass, false);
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
    MessagesWindow& messages = frmMessages();
    step([&] {
        MakeAirportCurrent(airport);
        messages.AddLine(QStringLiteral("Generating Airport ") + gAirportStruct.ICAOIdent);
    });
    const QString ident = gAirportStruct.ICAOIdent;
    step([&] { mDoc.Write(airport.CreateXML(mScenery, 3)); });
    if (!mNetworkPrepared)
        step([&] {
            settleParts();
            if (generationHooks().prepareTaxiwayNetwork)
                generationHooks().prepareTaxiwayNetwork(mScenery);
            mNetworkPrepared = true;
        });
    // The network preparation may have added objects.
    indexObjects();
    const QList<SceneryObject*> segments = mByAirport.value(kSegmentClass).value(ident);
    if (!segments.isEmpty())
        settleParts();
    step([&] {
        if (generationHooks().assignTaxiwayNameIndexes)
            generationHooks().assignTaxiwayNameIndexes(segments);
    });
    if (mWrittenSegments.isEmpty())
        mSegmentsGatheredAt = mScenery.objects.ChangeCount();
    mWrittenSegments += segments;

    for (const char* kind : kKindsBeforeNames)
        writeKind(QLatin1String(kind), ident, 3, false);
    const QStringList names = gAirportStruct.TaxiwayNames;
    for (int i = 0; i < names.size(); ++i)
        step([&] {
            mDoc.Write(QStringLiteral("   <TaxiName index=") + QuoteInteger(i + 1) +
                       QStringLiteral(" name=") + QuoteText(names.at(i)) + QStringLiteral(" />") +
                       kCRLF);
        });
    for (const char* kind : kKindsAfterNames)
        writeKind(QLatin1String(kind), ident, 3, false);

    // One active apron anywhere gives every airport an Aprons element.
    const bool aprons = anyActiveApron();
    if (aprons) {
        mDoc.Write(QStringLiteral("   <Aprons>") + kCRLF);
        writeKind(kApronClass, ident, 3, true);
        mDoc.Write(QStringLiteral("   </Aprons>") + kCRLF);
    }
    if (!gAirportStruct.EdgeLights.isEmpty() || aprons) {
        mDoc.Write(QStringLiteral("   <ApronEdgeLights>") + kCRLF);
        if (aprons)
            writeKind(kApronClass, ident, 4, true);
        step([&] { mDoc.Write(airport.CreateXML(mScenery, 4)); });
        mDoc.Write(QStringLiteral("   </ApronEdgeLights>") + kCRLF);
    }
    mDoc.Write(QStringLiteral("</Airport>") + kCRLF);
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
            step([&] { MakeAirportCurrent(*leftCurrent); });
        passedOver.clear();
        // An airport object's top-level part (a runway's markers) takes its
        // airport's values, not those of the airport written last.
        if (runPart == SceneryObject::XMLPart::Concurrent) {
            if (AirportClass* airport = airportToMakeCurrent(object.ICAOIdent()))
                step([&] { MakeAirportCurrent(*airport); });
            deferPart(object, 2, true);
            continue;
        }
        step([&] {
            if (AirportClass* airport = airportToMakeCurrent(object.ICAOIdent()))
                MakeAirportCurrent(*airport);
            writeObject(object, 2, true);
        });
    }
    if (AirportClass* leftCurrent = airportLeftCurrentBy(passedOver))
        step([&] { MakeAirportCurrent(*leftCurrent); });
    if (lastWritten && mScenery.objects.Contains(lastWritten))
        step([&] { MakeAirportCurrent(*lastWritten); });
}

bool XMLGeneration::Run() {
    gCompileList.Clear();
    gModelDataList.Clear();
    // Parts are written on several threads, which only read the scenery: a
    // value its flat conversions repair on first use is repaired now.
    if (!UsesUTMGrid())
        RepairFlatScale(mScenery);
    gMDLTextureList.clear();
    gCompileOKFlag = 0;
    if (gDesktop.AutoSaveFlag != 0 && generationHooks().saveActiveProject)
        generationHooks().saveActiveProject();
    BusyPointer busy;

    // Placeholders, so that later steps find the files even before a compile.
    if (mScenery.filename.contains(QLatin1Char('.'))) {
        CreateFileIfMissing(JoinPath(mScenery.filepath, mScenery.XMLFilename));
        CreateFileIfMissing(JoinPath(mScenery.filepath, mScenery.BGLFilename));
    }
    ClassStrings entry = documentEntry();
    CreateFileIfMissing(entry.BGLFilename);
    gCompileList.Add(QStringLiteral("1"), entry);

    MessagesWindow& messages = frmMessages();
    messages.ClearLines();
    messages.AddLine(QStringLiteral("Creating XML File ") + entry.XMLFilename);
    messages.SetCloseEnabled(false);
    gAbortFlag = 0;

    // A document is usually generated again at about the size it had: the
    // last one's memory is taken over, already in place and large enough.
    static QByteArray lastBuffer;
    mDoc.TakeBuffer(lastBuffer);
    // The file is written while the document is built; one that cannot be
    // opened is reported once, at the end, as one that could not be written.
    mDoc.StreamTo(entry.XMLFilename);
    messages.AddLine(QStringLiteral("Generating Header Code"));
    step([&] { mDoc.Write(CreateXMLHeader(mScenery)); });
    step([&] { mDoc.Write(CreateModelData(mScenery)); });

    indexObjects();
    const QList<SceneryObject*> airports = mBuckets.value(QStringLiteral("AirportClass"));
    for (SceneryObject* object : airports) {
        auto* airport = dynamic_cast<AirportClass*>(object);
        if (airport && airport->active() && mScenery.objects.Contains(airport))
            writeAirport(*airport);
    }
    step([&] { countUnresolvedLinks(); });
    if (mUnresolvedLinks > 0)
        messages.AddLine(QStringLiteral("WARNING - Unresolved Taxiway Links: ") +
                         QString::number(mUnresolvedLinks));

    messages.AddLine(QStringLiteral("Generating Scenery Object XML Code"));
    writeTopLevel();
    messages.AddLine(QStringLiteral("Processing Include Files"));
    step([&] { mDoc.Write(CreateIncludeTrailer(mScenery)); });
    mDoc.Write(kXMLClosingTag);
    reportPartFailures();

    QString error;
    const bool written = mDoc.FinishStream(&error);
    mDoc.GiveBuffer(lastBuffer);
    if (!written) {
        // Compiling would take an older document for this one.
        gCompileList.Item(1).SourceWritten = false;
        ReportGenerationError(mErrorTitle, kErrorPrefix, kPathFileAccessError, error, kContinuing);
        messages.AddLine(QStringLiteral("*** XML File NOT WRITTEN: ") + entry.XMLFilename +
                         QStringLiteral(" ***"));
    } else {
        messages.AddLine(QStringLiteral("*** Generated Scenery XML File: ") + mScenery.XMLFilename +
                         QStringLiteral(" ***"));
    }
    messages.AddBoldLine(gAbortFlag != 0 || !written
                             ? QStringLiteral("*** XML CODE GENERATION STOPPED ***")
                             : QStringLiteral("*** DONE GENERATION XML CODE ***"));
    messages.SetCloseEnabled(true);

    bool allWritten = written;
    if (gAbortFlag != -1) {
        indexObjects();
        allWritten = GenerateAPIScasmFile(mScenery, mBuckets.value(kFlattenClass),
                                          mBuckets.value(kSceneryObjectClass)) &&
                     allWritten;
        if (gAbortFlag != -1 && generationHooks().writeBGLCSources)
            step([&] { generationHooks().writeBGLCSources(mScenery); });
    }
    gCompileOKFlag = allWritten ? -1 : 0;
    return allWritten;
}

} // namespace

bool GenerateSceneryXML(SceneryModelClass& scenery) {
    return XMLGeneration(scenery).Run();
}

QString CreateModelData(SceneryModelClass& scenery) {
    gModelDataList.Clear();
    QString text;
    const auto& modelOf = generationHooks().modelOf;
    for (SceneryObject& object : scenery.objects) {
        if (!modelOf)
            break;
        if (!object.active())
            continue;
        // A failure here only leaves the model out.
        try {
            if (const std::optional<MDLObjectClass> model = modelOf(object))
                gModelDataList.Add(*model);
        } catch (const std::exception&) {
        }
    }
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

} // namespace vmk
