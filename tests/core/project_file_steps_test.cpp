#include "core/project_file_steps.h"

#include <gtest/gtest.h>

namespace vmk {

namespace {

QStringList finishNames() {
    QStringList names;
    for (const LoadFinishStep& step : LoadFinishSteps())
        names << step.name;
    return names;
}

QStringList finishTexts() {
    QStringList texts;
    for (const LoadFinishStep& step : LoadFinishSteps())
        texts << step.progressText;
    return texts;
}

void noStep(SceneryModelClass&, WindowClass&) {}

} // namespace

// The kinds' steps run in the order they were set; a kind that registers
// again keeps its place, and an empty step takes the kind's step away.
TEST(ProjectFileStepsTest, AStepKeepsItsPlaceAndAnEmptyOneLeaves) {
    const QStringList before = finishNames();
    SetLoadFinishStep({"first", "One", noStep});
    SetLoadFinishStep({"second", "Two", noStep});
    SetLoadFinishStep({"first", "One again", noStep});
    EXPECT_EQ(finishNames(), before + QStringList({"first", "second"}));
    EXPECT_EQ(finishTexts().mid(before.size()), QStringList({"One again", "Two"}));

    SetLoadFinishStep({"first", {}, {}});
    SetLoadFinishStep({"second", {}, {}});
    EXPECT_EQ(finishNames(), before);
}

TEST(ProjectFileStepsTest, StartStepsRunInOrder) {
    QStringList ran;
    SetLoadStartStep("a", [&] { ran << "a"; });
    SetLoadStartStep("b", [&] { ran << "b"; });
    RunLoadStartSteps();
    SetLoadStartStep("a", {});
    SetLoadStartStep("b", {});
    EXPECT_EQ(ran.mid(ran.size() - 2), QStringList({"a", "b"}));
}

} // namespace vmk
