#include "core/project_file_steps.h"

#include <gtest/gtest.h>

namespace vmk {

namespace {

QStringList finishNames() {
    QStringList names;
    for (const LoadFinishStep& step : loadFinishSteps())
        names << step.name;
    return names;
}

QStringList finishTexts() {
    QStringList texts;
    for (const LoadFinishStep& step : loadFinishSteps())
        texts << step.progressText;
    return texts;
}

void noStep(SceneryModelClass&, WindowClass&) {}

} // namespace

// The kinds' steps run in the order they were set; a kind that registers
// again keeps its place, and an empty step takes the kind's step away.
TEST(ProjectFileStepsTest, AStepKeepsItsPlaceAndAnEmptyOneLeaves) {
    const QStringList before = finishNames();
    setLoadFinishStep({"first", "One", noStep});
    setLoadFinishStep({"second", "Two", noStep});
    setLoadFinishStep({"first", "One again", noStep});
    EXPECT_EQ(finishNames(), before + QStringList({"first", "second"}));
    EXPECT_EQ(finishTexts().mid(before.size()), QStringList({"One again", "Two"}));

    setLoadFinishStep({"first", {}, {}});
    setLoadFinishStep({"second", {}, {}});
    EXPECT_EQ(finishNames(), before);
}

TEST(ProjectFileStepsTest, StartStepsRunInOrder) {
    QStringList ran;
    setLoadStartStep("a", [&] { ran << "a"; });
    setLoadStartStep("b", [&] { ran << "b"; });
    runLoadStartSteps();
    setLoadStartStep("a", {});
    setLoadStartStep("b", {});
    EXPECT_EQ(ran.mid(ran.size() - 2), QStringList({"a", "b"}));
}

} // namespace vmk
