#include "core/project_loader.h"

#include "core/busy_pointer.h"
#include "core/globals.h"
#include "core/load_context.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/project_file_steps.h"
#include "core/project_line_reader.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "platform/progress_display.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

namespace vmk {

int32_t gLineCount = 0;
int32_t gFileFormat = 0;
int16_t gTaxiwayInfoShown = 0;
LoadObjectSlot gLoadObject;
int gLoadYieldMs = 25;

namespace {
bool gLoadRunning = false;
} // namespace

SceneryObject& LoadObjectSlot::get() {
    if (mOwned)
        return *mOwned;
    if (mFiled && mScenery && mScenery->objects.Contains(mFiled))
        return *mFiled;
    return mNothing;
}

bool LoadObjectSlot::isNothing() {
    return vmk::isNothing(&get());
}

void LoadObjectSlot::SetNew(std::unique_ptr<SceneryObject> object) {
    mOwned = std::move(object);
    mFiled = nullptr;
    mScenery = nullptr;
}

void LoadObjectSlot::SetNothing() {
    SetNew(nullptr);
}

void LoadObjectSlot::File(SceneryModelClass& scenery) {
    if (!mOwned)
        throw ProjectError::keyTaken();
    const QString key = mOwned->keystring();
    SceneryObject* filed = scenery.objects.Add(key, mOwned);
    if (!filed)
        throw ProjectError::keyTaken();
    mFiled = filed;
    mScenery = &scenery;
    if (scenery.Loading)
        scenery.Loading->NoteFiled(*filed);
}

bool anyLoadInProgress() {
    return gLoadRunning;
}

namespace {

// Marks the document and the program as loading for the load's whole run,
// and holds what the load keeps for itself.
class LoadRun {
public:
    explicit LoadRun(SceneryModelClass& scenery) : mScenery(scenery) {
        gLoadRunning = true;
        mScenery.LoadInProgress = true;
    }
    ~LoadRun() {
        mScenery.Loading = nullptr;
        mScenery.LoadInProgress = false;
        gLoadRunning = false;
        // The document may close after the load: nothing keeps pointing into it.
        gLoadObject.SetNothing();
        gLoadProgressDisplay = nullptr;
    }
    LoadRun(const LoadRun&) = delete;
    LoadRun& operator=(const LoadRun&) = delete;

    // The document reaches the load's context while its lines are read, and
    // only then: what follows may remove objects the context noted.
    void readingLines(bool reading) { mScenery.Loading = reading ? &mContext : nullptr; }

private:
    SceneryModelClass& mScenery;
    LoadContext mContext;
};

// The progress window's step text: the section and the number the loader gave
// its object ("RUNWAY 3"); in a POLY3D section also the line's key and value.
QString stepText(const QString& section, int32_t number, const QStringList& tokens) {
    QString text = section + Str(number);
    if (section == QLatin1String("POLY3D"))
        text += tokens.value(1) + QLatin1Char(' ') + tokens.value(3);
    return text;
}

void showStep(ProgressDisplay& progress, const QString& text) {
    progress.SetStep(text);
    progress.Refresh();
}

// About how many objects a file of this length holds (a section takes some
// hundred bytes), so that the document's collection is made large enough once.
int expectedObjects(int64_t fileLength) {
    return static_cast<int>(std::clamp<int64_t>(fileLength / 100, 0, 1 << 22));
}

void loadFailed(const QString& text) {
    msgBox(text, BoxButtons::OK, BoxIcon::Critical, errorTitle());
}

// Whether the reading pauses after the next line: often enough to stay
// responsive, seldom enough not to slow a large file. The clock is read only
// every few lines; with no pause time the reading pauses after every line.
class YieldClock {
public:
    YieldClock() { mSinceYield.start(); }
    bool due() {
        if (gLoadYieldMs <= 0)
            return true;
        if (++mLines < kLinesPerLook)
            return false;
        mLines = 0;
        return mSinceYield.elapsed() >= gLoadYieldMs;
    }
    void restart() { mSinceYield.restart(); }

private:
    static constexpr int kLinesPerLook = 16;
    QElapsedTimer mSinceYield;
    int mLines = 0;
};

// What the reading found of the file's shape.
struct FileShape {
    // A header line named a section of a project file: without one the file
    // is not a project (empty, damaged beyond use, or of another kind).
    bool knownSection = false;
    // The FIN line was read: without it the file was cut short.
    bool fin = false;

    void noteLine(const QStringList& tokens, int tokenCount) {
        if (fin || tokenCount == 0)
            return;
        const QString& word = tokens.at(1);
        if (word.startsWith(QLatin1Char('-')) || !isProjectSectionWord(word))
            return;
        knownSection = true;
        fin = word == QLatin1String("FIN");
    }
};

// Reads every line into the document; stops early when gAbortFlag is set.
FileShape readLines(SceneryModelClass& scenery, WindowClass& window, TextLineFile& file,
                    ProgressDisplay& progress, const int32_t& barPercent) {
    FileShape shape;
    QString section;
    int32_t sectionNumber = 0;
    int16_t includeMacroCount = 0;
    QStringList tokens;
    int tokenCount = 0;
    YieldClock clock;
    // With no kind registered there is nobody to read the lines.
    const ProjectLineInterpreter interpretLine = currentProjectLineInterpreter();
    if (!interpretLine)
        return shape;
    while (!file.AtEnd()) {
        LectureLigneKrv(tokens, gLineCount, tokenCount, file);
        shape.noteLine(tokens, tokenCount);
        // The step text names the section the line was read in, before the
        // line may open the next one.
        const bool pause = clock.due();
        QString stepSection;
        const int32_t stepNumber = sectionNumber;
        if (pause)
            stepSection = section;
        interpretLine(scenery, window, section, sectionNumber, tokens, includeMacroCount);
        if (gAbortFlag)
            return shape;
        // Let the other windows work and the progress window repaint.
        if (pause) {
            progress.SetPercent(barPercent);
            showStep(progress, stepText(stepSection, stepNumber, tokens));
            QCoreApplication::processEvents();
            clock.restart();
        }
    }
    // A file that ends right after the last key line of a section (no FIN, no
    // blank line) still closes that section, so its object is kept.
    if (tokenCount != 0) {
        QStringList end(11);
        interpretLine(scenery, window, section, sectionNumber, end, includeMacroCount);
    }
    return shape;
}

void refuseUnreadableFile(const QString& path) {
    loadFailed(QStringLiteral("The file: ") + path +
               QStringLiteral(" doesn't exist or can't be opened."));
}

void refuseForeignFile(const QString& path) {
    loadFailed(QStringLiteral("The file: ") + path +
               QStringLiteral(" is not a Vellumark project: no section of a project file was "
                              "found in it.  It may be empty, damaged or a file of another "
                              "kind.  Nothing was opened."));
}

void warnCutShort(const SceneryModelClass& scenery) {
    msgBox(scenery.filename +
               QStringLiteral(" ends before its FIN line: the file may be incomplete.\r\nWhat it "
                              "holds was opened, marked as opened in part: saving it asks "
                              "first, and automatic saving leaves it alone."),
           BoxButtons::OK, BoxIcon::Exclamation, boxTitle());
}

} // namespace

bool LoadVellumarkFile(SceneryModelClass& scenery, WindowClass& window) {
    if (scenery.LoadInProgress)
        return false;
    if (gLoadRunning) {
        msgBox(QStringLiteral("Another project is being loaded.  Open this one when that load "
                              "has finished."),
               BoxButtons::OK, BoxIcon::Exclamation, boxTitle());
        return false;
    }
    LoadRun run(scenery);
    BusyPointer busy;
    try {
        gLineCount = 0;
        // Nothing of another document's load (its current airport, its
        // macros, its taxiway numbers) carries into this one.
        runLoadStartSteps();

        gLoadPercent = 0;
        gLoadPercentShown = 0;
        gLoadBytesRead = 0;
        const std::unique_ptr<ProgressDisplay> shown = newLoadProgressDisplay();
        ProgressDisplay& progress = *shown;
        progress.SetFileName(scenery.filename);
        progress.Refresh();
        // The bar shows the latest percentage at each pause of the reading,
        // when the window is painted: a bar given every new value would paint
        // itself each time.
        int32_t barPercent = 0;
        gLoadProgressDisplay = [&barPercent](int32_t percent) { barPercent = percent; };

        gFileFormat = 0;
        gTaxiwayInfoShown = 0;
        gAbortFlag = 0;

        TextLineFile file;
        if (!file.Open(scenery.pathfilename)) {
            refuseUnreadableFile(scenery.pathfilename);
            return false;
        }
        gLoadFileLength = file.Length();
        gLoadObject.SetNothing();

        scenery.objects.Reserve(expectedObjects(gLoadFileLength));
        run.readingLines(true);
        const FileShape shape = readLines(scenery, window, file, progress, barPercent);
        run.readingLines(false);
        progress.SetPercent(barPercent);
        // The file is read a block at a time: one that fails part of the way
        // is refused as one that cannot be read from the start.
        if (!file.ReadError().isEmpty()) {
            refuseUnreadableFile(scenery.pathfilename);
            return false;
        }
        if (!shape.knownSection && !gAbortFlag) {
            refuseForeignFile(scenery.pathfilename);
            return false;
        }
        if (gAbortFlag)
            scenery.PartialLoadFlag = kTrue;
        else if (!shape.fin) {
            // What was read stays, but a save must not pass it off as the
            // whole file.
            scenery.PartialLoadFlag = kTrue;
            warnCutShort(scenery);
        }

        for (const LoadFinishStep& step : loadFinishSteps()) {
            showStep(progress, step.progressText);
            step.run(scenery, window);
        }
        return true;
    } catch (const std::exception& error) {
        int32_t number = 0;
        QString description;
        describeError(error, number, description);
        loadFailed(QStringLiteral("Errors In LoadVellumarkFile: ") + QString::number(number) +
                   QStringLiteral(" - ") + description);
        return false;
    }
}

} // namespace vmk
