#pragma once

// A frame with one map window whose project tasks are recorded.
#include "core/scenery_model.h"
#include "editor/frame_fixture.h"
#include "editor/messages_window.h"
#include "editor/project_tasks.h"
#include "editor/scenery_window.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

namespace vmk::test {

// Every task logs its name and checks that it was handed the fixture's map
// window and project; a test may replace a step through the std::function
// members.
class RecordingTasks : public ProjectTasks {
public:
    // Holds references, not copies. The fixture creates the tasks while its map pointer is still
    // null, and the reference lets them see the window that SetUp opens later.
    RecordingTasks(QStringList& log, frmScenery*& map) : log(log), map(map) {}

    bool generateXml(SceneryModelClass& s) override {
        EXPECT_EQ(&s, map->mScenery.get());
        log << "generateXml";
        // A failing generation is logged all the same but leaves the compile list unfilled, so
        // compileListEmpty keeps answering true.
        if (generateFails)
            return false;
        compileListFilled = true;
        return true;
    }
    bool compileListEmpty() override {
        log << "compileListEmpty";
        return !compileListFilled;
    }
    void setCompileFlag(int16_t flag) override {
        compileFlag = flag;
        log << QStringLiteral("compileFlag %1").arg(flag);
    }
    // Leaves no entry in the log, so expected sequences don't mention this question.
    bool compilerReady() override { return compilerSet; }
    void showGeneratedSource() override { log << "showGeneratedSource"; }
    bool compileBgl(SceneryModelClass& s, WindowClass& w) override {
        return succeeding("compileBgl", s, w, onCompileBgl);
    }
    bool generateAndCompile(SceneryModelClass& s, WindowClass& w) override {
        return succeeding("generateAndCompile", s, w, onGenerateAndCompile);
    }
    bool installBglFiles(SceneryModelClass& s, WindowClass& w) override {
        return succeeding("installBglFiles", s, w, onInstallBglFiles);
    }
    void makeMdlLibrary(SceneryModelClass& s, WindowClass& w) override {
        withProject("makeMdlLibrary", s, w);
    }
    void viewSource(SceneryModelClass& s, WindowClass& w) override {
        withProject("viewSource", s, w);
    }
    void viewCompileLog(SceneryModelClass& s, WindowClass& w) override {
        withProject("viewCompileLog", s, w);
    }
    void distributionList(SceneryModelClass& s, WindowClass& w) override {
        withProject("distributionList", s, w);
    }
    void sourcePackage(SceneryModelClass& s, WindowClass& w) override {
        withProject("sourcePackage", s, w);
    }
    bool importXml(frmScenery& m) override {
        EXPECT_EQ(&m, map);
        log << "importXml";
        // Without a replacement the import answers false, which the commands treat as a cancelled
        // import.
        return onImportXml ? onImportXml(m) : false;
    }
    bool importBgl(frmScenery& m) override {
        EXPECT_EQ(&m, map);
        log << "importBgl";
        return importBglAnswer;
    }
    void remakeTree(frmScenery& m) override {
        EXPECT_EQ(&m, map);
        log << "remakeTree";
    }

    bool compileListFilled = false;
    bool generateFails = false;
    bool compilerSet = true;
    // 99 is neither 0 nor -1, the two values the commands set, so a flag that was never set stands
    // out.
    int16_t compileFlag = 99;
    bool importBglAnswer = false;
    std::function<bool(SceneryModelClass&, WindowClass&)> onCompileBgl;
    std::function<bool(SceneryModelClass&, WindowClass&)> onGenerateAndCompile;
    std::function<bool(SceneryModelClass&, WindowClass&)> onInstallBglFiles;
    std::function<bool(frmScenery&)> onImportXml;

private:
    void withProject(const char* name, SceneryModelClass& s, WindowClass& w) {
        EXPECT_EQ(&s, map->mScenery.get());
        EXPECT_EQ(&w, &map->mWindow);
        log << name;
    }
    // A replacement step takes over completely: the log entry and the checks of project and window
    // are skipped. A test that wants the entry in its log has to add it within its own function.
    bool succeeding(const char* name, SceneryModelClass& s, WindowClass& w,
                    const std::function<bool(SceneryModelClass&, WindowClass&)>& step) {
        if (step)
            return step(s, w);
        withProject(name, s, w);
        return true;
    }

    QStringList& log;
    frmScenery*& map;
};

class ProjectCommandsTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        testPrompts().clear();
        frmMessages().ClearLines();
        frmMessages().hide();
        frmMessages().SetCloseEnabled(true);
        frame->OpenImportWindow();
        ASSERT_NE(frame->ActiveDocument(), nullptr);
        map = qobject_cast<frmScenery*>(frame->ActiveDocument()->widget());
        ASSERT_NE(map, nullptr);
        // Installed last, when map is set, because the checks in the tasks dereference it.
        setProjectTasks(&tasks);
    }
    void TearDown() override {
        // The tasks object is a member of this fixture, so the program must let go of its address
        // before the fixture is destroyed.
        setProjectTasks(nullptr);
        // Covers every map window in the frame, not just the fixture's own, since a test may have
        // opened more. Each project then counts as unmodified when the frame is taken down.
        for (QMdiSubWindow* sub : frame->mdiArea->subWindowList())
            if (auto* other = qobject_cast<frmScenery*>(sub->widget()))
                other->mScenery->FileModifiedFlag = 0;
        frmMessages().ClearLines();
        frmMessages().hide();
        frmMessages().SetCloseEnabled(true);
        testPrompts().clear();
        FrameTest::TearDown();
    }

    SceneryModelClass& scenery() { return *map->mScenery; }

    // The message list as "text" lines, a bold one as "*text*".
    static QStringList messageLines() {
        QStringList lines;
        const MessagesWindow& messages = frmMessages();
        for (int i = 0; i < messages.LineCount(); ++i)
            lines << (messages.IsBold(i) ? '*' + messages.LineText(i) + '*' : messages.LineText(i));
        return lines;
    }

    frmScenery* map = nullptr;
    QStringList log;
    // Declared after log and map, so the members it refers to are destroyed after it.
    RecordingTasks tasks{log, map};
};

} // namespace vmk::test
