// The map window's project commands, driven through the frame's menus: what
// each hands the generator, compiler, installer, importers and lists, in which
// order, and what it shows in the message list.
#include "airport/airport.h"
#include "editor/editor_globals.h"
#include "editor/frame_globals.h"
#include "editor/project_commands_fixture.h"

#include <QTemporaryDir>

namespace vmk::test {
namespace {

// Checks the item before using it, because triggering a disabled QAction does nothing and would
// show up only as an empty log. The ASSERT leaves this helper alone; the calling test carries on
// with its own checks.
void trigger(frmMain& frame, const QString& item) {
    QAction* action = frame.MenuItem(item);
    ASSERT_NE(action, nullptr) << item.toStdString();
    EXPECT_TRUE(action->isEnabled()) << item.toStdString();
    action->trigger();
}

// A menu item and the complete log it should produce. The comparison is exact, so an extra,
// missing or swapped step fails.
struct CommandCase {
    const char* item;
    QStringList expected;
};

TEST_F(ProjectCommandsTest, EachCommandHandsItsWorkOnInOrder) {
    const CommandCase cases[] = {
        {"mnuFileGenerateXML", {"generateXml", "showGeneratedSource", "remakeTree"}},
        // The first compile of the run has no source yet: it is generated first.
        {"mnuFileGenerateBGL",
         {"compileListEmpty", "generateXml", "compileFlag -1", "compileBgl", "remakeTree"}},
        {"mnuFileFullCompile",
         {"compileFlag -1", "generateAndCompile", "installBglFiles", "remakeTree"}},
        {"mnuFileMDLLibrary", {"makeMdlLibrary"}},
        {"mnuViewXML", {"viewSource", "remakeTree"}},
        {"mnuViewCOMPILELog", {"viewCompileLog", "remakeTree"}},
        {"mnuOptionsFileList", {"distributionList"}},
        {"mnuOptionsSourceFileList", {"sourcePackage"}},
        {"mnuImportBGL", {"importBgl"}},
        {"mnuImportXML", {"importXml"}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.item);
        log.clear();
        // The first row's generateXml marks the list as filled. Without this reset the
        // mnuFileGenerateBGL row would find a source ready and log no generateXml, which its
        // expected list contains.
        tasks.compileListFilled = false;
        trigger(*frame, c.item);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ProjectCommandsTest, InstallAndTheHiddenGeneratorCommandsSetTheCompileFlag) {
    // The install item stays disabled; the window still answers its name.
    ASSERT_TRUE(frame->Forward(QStringLiteral("mnuFileCopyBGL_Click")));
    // Installing on its own sets the flag to 0 before the files are handed on, whereas the
    // generator commands below set it to -1 and call no other task.
    EXPECT_EQ(log, QStringList({"compileFlag 0", "installBglFiles"}));
    for (const char* member :
         {"mnuFileGenerateSCASM_Click", "mnuFileGenerateBGLC_Click", "mnuFileGenerateAFD_Click"}) {
        SCOPED_TRACE(member);
        log.clear();
        ASSERT_TRUE(frame->Forward(QString::fromLatin1(member)));
        EXPECT_EQ(log, QStringList({"compileFlag -1"}));
    }
}

TEST_F(ProjectCommandsTest, CompileReportsInTheMessageListAndGeneratesOnlyWhenNeeded) {
    // With the list already filled, compileListEmpty answers false and the command goes straight
    // to the compile flag, so generateXml is missing from the expected log.
    tasks.compileListFilled = true;
    // This line has to be gone by the time the compile step looks at the list, which proves that
    // the command clears it first.
    frmMessages().AddLine(QStringLiteral("left from before"));
    tasks.onCompileBgl = [this](SceneryModelClass&, WindowClass&) {
        // The list is up, starts afresh and cannot be closed while the run goes.
        EXPECT_TRUE(frmMessages().isVisible());
        EXPECT_FALSE(frmMessages().cmdClose->isEnabled());
        EXPECT_EQ(messageLines(), QStringList({"Creating BGL Scenery File "}));
        EXPECT_EQ(tasks.compileFlag, -1);
        // A replaced step isn't recorded by the tasks, so the entry is added by hand to keep the
        // sequence below complete.
        log << "compileBgl";
        return true;
    };
    trigger(*frame, "mnuFileGenerateBGL");
    EXPECT_EQ(log, QStringList({"compileListEmpty", "compileFlag -1", "compileBgl", "remakeTree"}));
    // The lines after the caption are added once the compile step has returned: a blank line, then
    // the outcome in bold, which messageLines marks with asterisks.
    EXPECT_EQ(messageLines(), QStringList({"Creating BGL Scenery File ", " ",
                                           "*Scenery BGL File Creation COMPLETE*"}));
    EXPECT_TRUE(frmMessages().cmdClose->isEnabled());
}

TEST_F(ProjectCommandsTest, FullCompileShowsTheListEndingWithTheBoldLineOfItsOutcome) {
    // A failed compile or install is never reported complete.
    const struct {
        // The answers given by the compile step and the install step. Both must be true for
        // COMPLETE: in the second row the install would answer true, yet the failed compile alone
        // decides the last line.
        bool compiled;
        bool installed;
        const char* last;
    } cases[] = {{true, true, "*Scenery File Creation and Installation COMPLETE*"},
                 {false, true, "*Scenery File Creation and Installation FAILED*"},
                 {true, false, "*Scenery File Creation and Installation FAILED*"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        // All rows share one message list and the comparison below covers the whole of it, so the
        // previous row's lines have to go first.
        frmMessages().ClearLines();
        // Both functions refer to the current row and are replaced on the next pass, before the
        // row they refer to is out of use. The line "compiled" shows that text added by a step
        // stays above the outcome.
        tasks.onGenerateAndCompile = [&c](SceneryModelClass&, WindowClass&) {
            frmMessages().AddLine(QStringLiteral("compiled"));
            return c.compiled;
        };
        tasks.onInstallBglFiles = [&c](SceneryModelClass&, WindowClass&) { return c.installed; };
        trigger(*frame, "mnuFileFullCompile");
        EXPECT_TRUE(frmMessages().isVisible());
        EXPECT_EQ(messageLines(), QStringList({"compiled", " ", c.last}));
    }
}

TEST_F(ProjectCommandsTest, ACompileWhoseGenerationFailsStillEndsAndCanBeClosed) {
    // The list is empty, so the command generates, fails and never reaches compileBgl. It still
    // sets the flag, remakes the tree, ends the list with FAILED and enables the close button
    // again; otherwise the user would be left with a list that can't be closed.
    tasks.generateFails = true;
    trigger(*frame, "mnuFileGenerateBGL");
    EXPECT_EQ(log,
              QStringList({"compileListEmpty", "generateXml", "compileFlag -1", "remakeTree"}));
    EXPECT_EQ(messageLines(), QStringList({"Creating BGL Scenery File ", " ",
                                           "*Scenery BGL File Creation FAILED*"}));
    EXPECT_TRUE(frmMessages().cmdClose->isEnabled());
}

TEST_F(ProjectCommandsTest, ImportXmlShowsTheImportedProjectAroundItsReferencePoint) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Imported.VMK"));
    // Puts the view into a state the import has to undo: the zoom goes from 3 to 10, xloc from 5
    // to OriginX, and the switched-off layer 4 comes back on with the others.
    map->mWindow.ZoomMPerPixel = 3;
    map->mWindow.xloc = 5;
    map->mWindow.setLayer(4, 0);
    // The import stores the full path in filename. The command then splits it: pathfilename keeps
    // the whole path, filename becomes "Imported.VMK" and RootFilename "Imported".
    tasks.onImportXml = [&](frmScenery& m) {
        m.mScenery->name = QStringLiteral("Imported scenery");
        m.mScenery->filename = path;
        return true;
    };
    trigger(*frame, "mnuImportXML");
    EXPECT_EQ(scenery().pathfilename, path);
    EXPECT_EQ(scenery().filename, QStringLiteral("Imported.VMK"));
    EXPECT_EQ(scenery().RootFilename, QStringLiteral("Imported"));
    EXPECT_EQ(map->mWindow.ZoomMPerPixel, 10);
    EXPECT_EQ(map->mWindow.xloc, map->mWindow.OriginX);
    EXPECT_EQ(map->mWindow.yloc, map->mWindow.OriginY);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(map->mWindow.Layer(i), -1) << i;
    EXPECT_EQ(gSceneryOpenFlag, -1);
    EXPECT_EQ(frame->ActiveDocument()->windowTitle(), "Imported scenery - Imported.VMK");
    // An import counts as an unsaved change, so the project must not look unmodified afterwards.
    EXPECT_NE(scenery().FileModifiedFlag, 0);
    EXPECT_EQ(log, QStringList({"importXml", "remakeTree"}));
}

TEST_F(ProjectCommandsTest, ACancelledImportLeavesPathsViewAndTitle) {
    scenery().filename = QStringLiteral("Kept.VMK");
    const QString title = frame->ActiveDocument()->windowTitle();
    // 3 and 5 differ from what a successful import would set, so an unwanted reset of the view
    // would show.
    map->mWindow.ZoomMPerPixel = 3;
    map->mWindow.xloc = 5;
    tasks.onImportXml = [](frmScenery&) { return false; };
    trigger(*frame, "mnuImportXML");
    EXPECT_EQ(scenery().filename, QStringLiteral("Kept.VMK"));
    EXPECT_EQ(map->mWindow.ZoomMPerPixel, 3);
    EXPECT_EQ(map->mWindow.xloc, 5);
    EXPECT_EQ(frame->ActiveDocument()->windowTitle(), title);
    // An import that answers false stops the command at once: the tree isn't remade either.
    EXPECT_EQ(log, QStringList({"importXml"}));
}

TEST_F(ProjectCommandsTest, ABglImportGoesOnToTheXmlImportWhenAskedTo) {
    // A true answer from importBgl means that the XML import should follow. That import is then
    // cancelled, so the log ends there without remakeTree.
    tasks.importBglAnswer = true;
    tasks.onImportXml = [](frmScenery&) { return false; };
    trigger(*frame, "mnuImportBGL");
    EXPECT_EQ(log, QStringList({"importBgl", "importXml"}));
}

TEST_F(ProjectCommandsTest, ColourResetsTakeTheWindowsSchemeAndMarkTheProject) {
    // The airport is filed in the project because the resets work on the project's objects.
    // Ownership moves to the list, and the pointer it returns is used to read the colours back.
    auto owned = std::make_unique<AirportClass>();
    owned->ConstructObject(scenery(), map->mWindow, QString());
    owned->record().ICAOIdent = QStringLiteral("KTST");
    std::unique_ptr<SceneryObject> object = std::move(owned);
    auto* airport = static_cast<AirportClass*>(scenery().objects.AddWithIndexBump(object));
    ASSERT_NE(airport, nullptr);
    const ColorClass& colours = map->mWindow.Colors;
    // Each reset changes one colour and leaves the other alone. With 54321 and 12345 as the
    // starting display and fill colours, the first row replaces only the display colour and the
    // second only the fill colour.
    const struct {
        const char* item;
        int32_t display, fill;
    } cases[] = {
        {"mnuOptionsColorReset", colours.clrExcludeObject, 12345},
        {"mnuOptionsFillReset", 54321, colours.clrBackground},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Set again for each row, since the row before has replaced one of the two colours and
        // marked the project as modified.
        airport->record().DisplayColor = 54321;
        airport->record().FillColor = 12345;
        scenery().FileModifiedFlag = 0;
        trigger(*frame, c.item);
        EXPECT_EQ(airport->record().DisplayColor, c.display);
        EXPECT_EQ(airport->record().FillColor, c.fill);
        EXPECT_EQ(scenery().FileModifiedFlag, -1);
    }
    resetCurrentAirport();
}

} // namespace
} // namespace vmk::test
