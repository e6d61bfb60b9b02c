#pragma once

// A frame with one map window whose project tasks are recorded: every task
// hook logs its name and checks that it was handed this window's project.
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

namespace vmk::test {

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
        projectTasks() = recordingTasks();
    }
    void TearDown() override {
        resetProjectTasks();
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

    void expectOwnProject(const SceneryModelClass& s, const WindowClass& w) {
        EXPECT_EQ(&s, map->mScenery.get());
        EXPECT_EQ(&w, &map->mWindow);
    }

    ProjectTaskHooks recordingTasks() {
        ProjectTaskHooks h;
        auto withProject = [this](const char* name) {
            return [this, name](SceneryModelClass& s, WindowClass& w) {
                expectOwnProject(s, w);
                log << name;
            };
        };
        auto succeeding = [this](const char* name) {
            return [this, name](SceneryModelClass& s, WindowClass& w) {
                expectOwnProject(s, w);
                log << name;
                return true;
            };
        };
        h.generateXml = [this](SceneryModelClass& s) {
            EXPECT_EQ(&s, map->mScenery.get());
            log << "generateXml";
            compileListFilled = true;
            return true;
        };
        h.compileListEmpty = [this] {
            log << "compileListEmpty";
            return !compileListFilled;
        };
        h.setCompileFlag = [this](int16_t flag) {
            compileFlag = flag;
            log << QStringLiteral("compileFlag %1").arg(flag);
        };
        h.showGeneratedSource = [this] { log << "showGeneratedSource"; };
        h.compileBgl = succeeding("compileBgl");
        h.generateAndCompile = succeeding("generateAndCompile");
        h.installBglFiles = succeeding("installBglFiles");
        h.makeMdlLibrary = withProject("makeMdlLibrary");
        h.viewSource = withProject("viewSource");
        h.viewCompileLog = withProject("viewCompileLog");
        h.distributionList = withProject("distributionList");
        h.sourcePackage = withProject("sourcePackage");
        h.importXml = [this](frmScenery& m) {
            EXPECT_EQ(&m, map);
            log << "importXml";
            return importXml ? importXml(m) : false;
        };
        h.importBgl = [this](frmScenery& m) {
            EXPECT_EQ(&m, map);
            log << "importBgl";
            return importBglAnswer;
        };
        h.remakeTree = [this](frmScenery& m) {
            EXPECT_EQ(&m, map);
            log << "remakeTree";
        };
        return h;
    }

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
    bool compileListFilled = false;
    int16_t compileFlag = 99;
    std::function<bool(frmScenery&)> importXml;
    bool importBglAnswer = false;
};

} // namespace vmk::test
