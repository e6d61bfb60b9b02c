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

// One walk over the areas of a generation: which file names are taken, and
// how the sources went.
class BGLCRun {
public:
    explicit BGLCRun(SceneryModelClass& scenery) : mScenery(scenery) {}

    void writeArea(LWMSurfaceClass& area);
    void finish();
    bool allWritten() const { return mFailed == 0; }

private:
    QString uniqueName(const QString& name);
    void registerSource(const QString& path, bool written);
    void reportBounded(const LWMSurfaceStruct& s, const QStringList& bounded);

    SceneryModelClass& mScenery;
    QSet<QString> mTaken;
    int mRegistered = 0;
    int mFailed = 0;
};

QString BGLCRun::uniqueName(const QString& name) {
    // Windows names differ only by more than letter case.
    QString unique = name;
    for (int n = 2; mTaken.contains(unique.toUpper()); ++n)
        unique = name + QLatin1Char('_') + QString::number(n);
    mTaken.insert(unique.toUpper());
    return unique;
}

void BGLCRun::registerSource(const QString& path, bool written) {
    ClassStrings entry;
    entry.ItemText = path;
    entry.XMLFilename = path;
    entry.RootFilename = rootOfFileName(GetFileName(path));
    entry.Pathname = GetDirectory(path);
    entry.BGLFilename = joinPath(entry.Pathname, entry.RootFilename + QStringLiteral(".BGL"));
    entry.SourceWritten = written;
    if (written)
        createFileIfMissing(entry.BGLFilename);
    gCompileList.Add(QString::number(gCompileList.Count() + 1), entry);
    ++mRegistered;
    messageLog().addLine(path);
}

void BGLCRun::reportBounded(const LWMSurfaceStruct& s, const QStringList& bounded) {
    if (!bounded.isEmpty())
        messageLog().addLine(QStringLiteral("WARNING - ") + s.Name + QStringLiteral(": ") +
                             bounded.join(QStringLiteral("; ")));
}

void BGLCRun::writeArea(LWMSurfaceClass& area) {
    area.TransferToStruct();
    const LWMSurfaceStruct& s = gLWMSurfaceStruct;
    const QString name = uniqueName(areaFileName(s.Name));
    QStringList bounded;
    const auto write = [&](const QString& suffix, auto&& writer) {
        QString error;
        const QString path = writer(error);
        if (!path.isEmpty()) {
            registerSource(path, true);
            return;
        }
        ++mFailed;
        const QString target = bglcSourcePath(s, mScenery, suffix, name);
        reportGenerationError(errorTitle(), kErrorPrefix, kPathFileAccessError, error, kContinuing);
        registerSource(target, false);
        messageLog().addLine(QStringLiteral("*** BGLC Source NOT WRITTEN: ") + target +
                                 QStringLiteral(" ***"),
                             true);
    };
    if (s.LWMActive == 1) {
        if (usedCellPoints(s) < 1)
            messageLog().addLine(QStringLiteral("WARNING - ") + s.Name +
                                 QStringLiteral(": no points, no LWM source written"));
        else
            write(QStringLiteral("_LWMSource.ASM"), [&](QString& error) {
                return WriteLWMSource(s, mScenery, &error, name, &bounded);
            });
    }
    if (s.VTPActive == 1)
        write(QStringLiteral("_VTPSource.ASM"),
              [&](QString& error) { return WriteVTPSource(s, mScenery, &error, name, &bounded); });
    bounded.removeDuplicates();
    reportBounded(s, bounded);
}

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
    // The kind is final: the kinds kept beside the objects find its areas
    // without a cast of every object of the document.
    for (SceneryObject* object : scenery.objects.ObjectsOfKind(typeid(LWMSurfaceClass))) {
        auto* area = static_cast<LWMSurfaceClass*>(object);
        if (area->active())
            step([&] { run.writeArea(*area); });
    }
    run.finish();
    return run.allWritten();
}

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
