#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace vmk {

class SceneryModelClass;
class WindowClass;

// What the kinds add to reading and saving a project file. Each kind sets its
// steps once when it registers, under its own name: setting a name again
// replaces its step, an empty step takes it away. Steps run in the order set.

// Interprets one line of a project file in the context of its section (the
// loader carries section, sectionNumber and includeMacroCount from line to
// line). The kind whose objects group the others provides it.
using ProjectLineInterpreter = void (*)(SceneryModelClass& scenery, WindowClass& window,
                                        QString& section, int32_t& sectionNumber,
                                        const QStringList& tokens, int16_t& includeMacroCount);
void setProjectLineInterpreter(ProjectLineInterpreter interpret);
ProjectLineInterpreter currentProjectLineInterpreter();

// A load starts: what the last load left behind is forgotten.
void setLoadStartStep(const QString& name, std::function<void()> step);
void runLoadStartSteps();

// The document has been read: each step completes it, with its text shown in
// the progress display while it runs.
struct LoadFinishStep {
    QString name;
    QString progressText;
    std::function<void(SceneryModelClass&, WindowClass&)> run;
};
void setLoadFinishStep(LoadFinishStep step);
const std::vector<LoadFinishStep>& loadFinishSteps();

// A document is about to be saved: each step brings its kind's objects into
// the form the file keeps.
void setSaveStartStep(const QString& name, std::function<void(SceneryModelClass&)> step);
void runSaveStartSteps(SceneryModelClass& scenery);

} // namespace vmk
