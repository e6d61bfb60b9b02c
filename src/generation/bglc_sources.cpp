/*
 * Turns the scenery's active land/water-mask areas into assembler sources and compile-list
 * entries. BGLCMain hands the areas in collection order to one BGLCRun, which has the LWM source
 * written before the VTP source and files an entry for each, whether the writing worked or not.
 * plannedBGLCSources makes the same walk without writing; both go through areaSources and
 * sourceEntry, and that keeps their names and order alike. The file names already taken are kept
 * in an AreaNames that lasts for one walk, so the order of the areas decides which of them gets a
 * number.
 */
#include "generation/bglc_sources.h"

#include "areas/lwm_surface.h"
#include "areas/lwm_surface_hooks.h"
#include "core/globals.h"
#include "core/path_parts.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "generation/bglc_source_text.h"
#include "generation/compile_list.h"
#include "generation/generation_step.h"
#include "generation/lwm_source_writer.h"
#include "generation/vtp_source_writer.h"
#include "platform/message_log.h"

#include <QSet>
#include <typeinfo>

namespace vmk {

namespace {

const QString kErrorPrefix = QStringLiteral("ERROR in BGLCMain: ");
const QString kContinuing = QStringLiteral("Vellumark will attempt to continue Compilation");

void step(const std::function<void()>& run) {
    runGenerationStep(errorTitle(), kErrorPrefix, kContinuing, run);
}

const QString kLWMSuffix = QStringLiteral("_LWMSource.ASM");
const QString kVTPSuffix = QStringLiteral("_VTPSource.ASM");

// The file names of the areas of one walk: two areas whose names give the
// same file name get distinct ones ("_2", "_3" after the second).
class AreaNames {
public:
    // The number is put after the name as given, not after the last try: after "Lake", the name
    // "LAKE" becomes "LAKE_2" and then "lake" becomes "lake_3". Upper case serves only as the key;
    // the returned name keeps its letters.
    QString take(const QString& name) {
        // Windows names differ only by more than letter case.
        QString unique = name;
        for (int n = 2; mTaken.contains(unique.toUpper()); ++n)
            unique = name + QLatin1Char('_') + QString::number(n);
        mTaken.insert(unique.toUpper());
        return unique;
    }

private:
    QSet<QString> mTaken;
};

// Which sources an active area gives, under which name.
struct AreaSources {
    QString name;
    bool lwm = false; // wanted and with points to write
    bool vtp = false;
};

// The name is taken even when neither source is wanted, so an active area that writes nothing
// still moves a later namesake on to "_2". Taking names only for written sources would have to be
// done in both walks at once.
AreaSources areaSources(const LWMSurfaceStruct& s, AreaNames& names) {
    return {names.take(areaFileName(s.Name)), s.LWMActive == 1 && usedCellPoints(s) >= 1,
            s.VTPActive == 1};
}

// The compile-list entry of a source: its BGL beside it.
ClassStrings sourceEntry(const QString& path) {
    // For "Lake_LWMSource.ASM" the root is "Lake_LWMSource" and the compiled file
    // "Lake_LWMSource.BGL" in the same folder. SourceWritten keeps its default of true here;
    // registerSource sets the real value.
    ClassStrings entry;
    entry.ItemText = path;
    entry.XMLFilename = path;
    entry.RootFilename = rootOfFileName(GetFileName(path));
    entry.Pathname = GetDirectory(path);
    entry.BGLFilename = joinPath(entry.Pathname, entry.RootFilename + QStringLiteral(".BGL"));
    return entry;
}

// The active areas of the scenery, in collection order. The kind is final:
// the kinds kept beside the objects find its areas without a cast of every
// object of the document.
QList<LWMSurfaceClass*> activeAreas(SceneryModelClass& scenery) {
    // The list holds bare pointers to the scenery's own objects, so it is good only while they
    // stay in the collection.
    QList<LWMSurfaceClass*> areas;
    for (SceneryObject* object : scenery.objects.ObjectsOfKind(typeid(LWMSurfaceClass)))
        if (object->active())
            areas.append(static_cast<LWMSurfaceClass*>(object));
    return areas;
}

// One walk over the areas of a generation: which file names are taken, and
// how the sources went.
class BGLCRun {
public:
    explicit BGLCRun(SceneryModelClass& scenery) : mScenery(scenery) {}

    void writeArea(LWMSurfaceClass& area);
    void finish();
    bool allWritten() const { return mFailed == 0; }

private:
    void registerSource(const QString& path, bool written);
    void reportBounded(const LWMSurfaceStruct& s, const QStringList& bounded);

    SceneryModelClass& mScenery;
    AreaNames mNames;
    // Counts entries filed, written or not; finish uses it to tell a run without sources from a
    // finished one.
    int mRegistered = 0;
    // Counts sources, not areas: one area can add two.
    int mFailed = 0;
};

void BGLCRun::registerSource(const QString& path, bool written) {
    ClassStrings entry = sourceEntry(path);
    entry.SourceWritten = written;
    // Only a written source gets its placeholder BGL; a failed one is still listed below, so that
    // the compile run stops at it.
    if (written)
        createFileIfMissing(entry.BGLFilename);
    // Keys go on from what the list already holds: after two entries the next key is "3". Add
    // refuses a taken key and its result is not looked at here, so the other entries must keep to
    // the same running numbers.
    gCompileList.Add(QString::number(gCompileList.Count() + 1), entry);
    ++mRegistered;
    messageLog().addLine(path);
}

void BGLCRun::reportBounded(const LWMSurfaceStruct& s, const QStringList& bounded) {
    if (!bounded.isEmpty())
        messageLog().addLine(QStringLiteral("WARNING - ") + s.Name + QStringLiteral(": ") +
                             bounded.join(QStringLiteral("; ")));
}

// The area's record is read through the shared gLWMSurfaceStruct, so the transfer has to come
// first, and nothing may load another area into that record until the last use of s below.
void BGLCRun::writeArea(LWMSurfaceClass& area) {
    area.TransferToStruct();
    const LWMSurfaceStruct& s = gLWMSurfaceStruct;
    const AreaSources wanted = areaSources(s, mNames);
    const QString& name = wanted.name;
    QStringList bounded;
    // Runs one writer and files its result. An empty path is the writer's only sign of failure;
    // the error text merely explains it in the report.
    const auto write = [&](const QString& suffix, auto&& writer) {
        QString error;
        const QString path = writer(error);
        if (!path.isEmpty()) {
            registerSource(path, true);
            return;
        }
        ++mFailed;
        // A failed writer returns no path, so the target is worked out again from the same suffix
        // and distinct name.
        const QString target = bglcSourcePath(s, mScenery, suffix, name);
        reportGenerationError(errorTitle(), kErrorPrefix, kPathFileAccessError, error, kContinuing);
        registerSource(target, false);
        messageLog().addLine(QStringLiteral("*** BGLC Source NOT WRITTEN: ") + target +
                                 QStringLiteral(" ***"),
                             true);
    };
    // An area without points is a warning, not a failure: nothing is filed and allWritten stays
    // true.
    if (s.LWMActive == 1 && !wanted.lwm)
        messageLog().addLine(QStringLiteral("WARNING - ") + s.Name +
                             QStringLiteral(": no points, no LWM source written"));
    if (wanted.lwm)
        write(kLWMSuffix,
              [&](QString& error) { return WriteLWMSource(s, mScenery, &error, name, &bounded); });
    if (wanted.vtp)
        write(kVTPSuffix,
              [&](QString& error) { return WriteVTPSource(s, mScenery, &error, name, &bounded); });
    // Both writers get the same list, so a text that both of them add is reported once for the
    // area.
    bounded.removeDuplicates();
    reportBounded(s, bounded);
}

// Failures are looked at first, since failed sources count as registered too. With nothing
// registered no closing line appears, but closing the message list is enabled in every case.
void BGLCRun::finish() {
    MessageLog& messages = messageLog();
    if (mFailed > 0)
        messages.addLine(QStringLiteral("*** BGLC Assembler Code Files NOT ALL WRITTEN ***"), true);
    else if (mRegistered > 0)
        messages.addLine(QStringLiteral("*** DONE GENERATION BGLC Assembler Code Files ***"), true);
    messages.setCloseEnabled(true);
}

} // namespace

bool BGLCMain(SceneryModelClass& scenery) {
    BGLCRun run(scenery);
    for (LWMSurfaceClass* area : activeAreas(scenery))
        step([&] { run.writeArea(*area); });
    run.finish();
    return run.allWritten();
}

// Reads each area's own record() instead of passing it through gLWMSurfaceStruct. The AreaNames
// starts empty, as in BGLCRun, so the same areas get the same numbers.
QList<ClassStrings> plannedBGLCSources(SceneryModelClass& scenery) {
    QList<ClassStrings> entries;
    AreaNames names;
    for (LWMSurfaceClass* area : activeAreas(scenery)) {
        const LWMSurfaceStruct& s = area->record();
        const AreaSources wanted = areaSources(s, names);
        if (wanted.lwm)
            entries.append(sourceEntry(bglcSourcePath(s, scenery, kLWMSuffix, wanted.name)));
        if (wanted.vtp)
            entries.append(sourceEntry(bglcSourcePath(s, scenery, kVTPSuffix, wanted.name)));
    }
    return entries;
}

// Called this way, the writers get no distinct name, error text or list for bounded values; those
// belong to a walk over all areas.
void installBGLCSourceWriters() {
    LWMSurfaceHooks& hooks = lwmSurfaceHooks();
    hooks.writeLWMSource = [](const LWMSurfaceStruct& record, SceneryModelClass& scenery) {
        return WriteLWMSource(record, scenery);
    };
    hooks.writeVTPSource = [](const LWMSurfaceStruct& record, SceneryModelClass& scenery) {
        return WriteVTPSource(record, scenery);
    };
}

} // namespace vmk
