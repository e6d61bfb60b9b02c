/*
 * Keeps the program-wide registry through which kinds hook into loading and saving. The setters
 * file steps by name in three lists, and the run functions call them in list order; load-finish
 * steps are handed out for the caller to run. Nothing here locks, so registering must not overlap
 * with a run on another thread.
 */
#include "core/project_file_steps.h"

#include <algorithm>
#include <vector>

namespace vmk {

namespace {

template <class Step> struct Named {
    QString name;
    Step run;
};

// Replaces the step of that name (keeping its place), adds it, or takes it
// away when empty.
template <class Entry> void setNamed(std::vector<Entry>& steps, Entry entry) {
    // A name stands at most once in a list, since entries are added through this function alone.
    // LoadFinishStep fits as well, having a name and a run member.
    const auto same = std::find_if(steps.begin(), steps.end(),
                                   [&](const Entry& known) { return known.name == entry.name; });
    // Setting A, B, then A again keeps the order A, B; taking A away and setting it anew gives B,
    // A. Removing an unknown name does nothing.
    if (!entry.run) {
        if (same != steps.end())
            steps.erase(same);
    } else if (same != steps.end()) {
        *same = std::move(entry);
    } else {
        steps.push_back(std::move(entry));
    }
}

// Null until a kind provides one.
ProjectLineInterpreter gInterpreter = nullptr;
std::vector<Named<std::function<void()>>> gLoadStart;
std::vector<LoadFinishStep> gLoadFinish;
std::vector<Named<std::function<void(SceneryModelClass&)>>> gSaveStart;

} // namespace

void setProjectLineInterpreter(ProjectLineInterpreter interpret) {
    gInterpreter = interpret;
}

ProjectLineInterpreter currentProjectLineInterpreter() {
    return gInterpreter;
}

void setLoadStartStep(const QString& name, std::function<void()> step) {
    setNamed(gLoadStart, {name, std::move(step)});
}

void runLoadStartSteps() {
    // A step must not set or remove load-start steps itself: changing the vector would invalidate
    // this loop.
    for (const auto& step : gLoadStart)
        step.run();
}

void setLoadFinishStep(LoadFinishStep step) {
    setNamed(gLoadFinish, std::move(step));
}

// Hands out the live list, not a copy, so a later setLoadFinishStep can invalidate references into
// it.
const std::vector<LoadFinishStep>& loadFinishSteps() {
    return gLoadFinish;
}

void setSaveStartStep(const QString& name, std::function<void(SceneryModelClass&)> step) {
    setNamed(gSaveStart, {name, std::move(step)});
}

void runSaveStartSteps(SceneryModelClass& scenery) {
    // Stored steps are never empty, so they are called without a test.
    for (const auto& step : gSaveStart)
        step.run(scenery);
}

} // namespace vmk
