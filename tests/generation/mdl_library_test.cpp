// The MDL library: its file names, its document, and its build with a fake
// BGLComp, in the build itself and through the compile dialog.
#include "core/desktop.h"
#include "core/globals.h"
#include "editor/compile_dialog.h"
#include "editor/generation_tasks.h"
#include "editor/messages_window.h"
#include "generation/compile_list.h"
#include "generation/generation_test_support.h"
#include "generation/mdl_library.h"
#include "platform/process_runner.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace vmk {

using test::FakeToolCopy;
using test::testPrompts;

// mdlLibraryFiles cuts the last extension off the XML name, then adds _LIBRARY and .XML or .BGL.
// Field.v2.xml keeps its first dot and becomes Field.v2_LIBRARY.XML, and the dot in the folder
// my.fields is left alone when the name itself has none. The separator follows the folder, so a
// Windows path keeps its backslashes on every platform.
TEST(MDLLibraryFilesTest, OnlyTheDocumentNamesExtensionGivesWay) {
    const struct {
        const char* folder;
        const char* xml;
        const char* document; // empty: no library can be named
        const char* bgl;
    } cases[] = {
        {"/p/Scenery", "KSEA.XML", "/p/Scenery/KSEA_LIBRARY.XML", "/p/Scenery/KSEA_LIBRARY.BGL"},
        {"/p/my.fields", "KSEA", "/p/my.fields/KSEA_LIBRARY.XML", "/p/my.fields/KSEA_LIBRARY.BGL"},
        {"/p/my.fields", "Field.v2.xml", "/p/my.fields/Field.v2_LIBRARY.XML",
         "/p/my.fields/Field.v2_LIBRARY.BGL"},
        {"C:\\Scenery", "KSEA.XML", "C:\\Scenery\\KSEA_LIBRARY.XML",
         "C:\\Scenery\\KSEA_LIBRARY.BGL"},
        {"/p", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        SceneryModelClass scenery;
        scenery.filepath = c.folder;
        scenery.XMLFilename = c.xml;
        const std::optional<MDLLibraryFiles> files = mdlLibraryFiles(scenery);
        // The row without an XML name ends here, since there is no pair of names to compare.
        if (QByteArray(c.document).isEmpty()) {
            EXPECT_FALSE(files.has_value());
            continue;
        }
        ASSERT_TRUE(files.has_value());
        EXPECT_EQ(files->document, c.document);
        EXPECT_EQ(files->bgl, c.bgl);
    }
}

namespace {

// EXPECT is used because an ASSERT returns without a value and so fits only void functions. A
// missing fixture is reported, and the empty text then fails the comparison as well.
QString fixtureText(const char* name) {
    QFile file(QStringLiteral(VMK_FIXTURES_DIR "/xml/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The library project (two models compiled into the BGL, one not, one on an
// inactive object) with a fake BGLComp in a compiler folder and the model
// files in the MDL folder.
class MDLLibraryTest : public test::GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        compilerFolder = dir.filePath("compilers");
        // The script prints one line and writes no file, which matters to the checks on the BGL.
        bglcomp = std::make_unique<FakeToolCopy>(compilerFolder, "bglcomp",
                                                 QStringList{"out Compiled 2 models"});
        gDesktop.CompilerDirectory = bglcomp->path();
        noWine = std::make_unique<test::ScopedEnv>("PATH", dir.filePath("no-wine"));
        mdlFolder = dir.filePath("mdl");
        QDir().mkpath(mdlFolder);
        gDesktop.MDLDirectory = mdlFolder;
        // The files hold just their own names, which is enough here because the tests look only at
        // whether they are copied.
        for (const char* name : {"hangar.mdl", "fence.mdl", "shed.mdl", "tower.mdl"})
            writeBytes(mdlFolder + "/" + name, name);
        loadFixture("library.vmk");
        // The load may raise boxes and write lines, so both are cleared last; the tests can then
        // compare whole lists.
        testPrompts().clear();
        frmMessages().ClearLines();
    }

    // Both paths follow the naming rule tested above, with library as the base name.
    QString lx() const { return projectFolder + "/library_LIBRARY.XML"; }
    QString lb() const { return projectFolder + "/library_LIBRARY.BGL"; }

    // The runner is a named local because the build uses it during Run. Run returns when the
    // compiler has ended or could not be used, so the result is complete at once.
    MDLLibraryResult build() {
        ProcessRunner runner;
        return MDLLibraryBuild(runner, host).Run(scenery);
    }

    QString compilerFolder, mdlFolder;
    std::unique_ptr<FakeToolCopy> bglcomp;
    std::unique_ptr<test::ScopedEnv> noWine;
};

} // namespace

TEST_F(MDLLibraryTest, TheDocumentHoldsTheModelDataAloneAndBGLCompCompilesIt) {
    // Set to good beforehand, so that the check below can tell a flag left alone from one that was
    // cleared.
    gCompileOKFlag = -1;
    const MDLLibraryResult result = build();
    EXPECT_TRUE(result.written && result.ran && result.compiled);
    EXPECT_EQ(QString::fromUtf8(bytesOf(lx())), fixtureText("mdl_library.xml"));
    // The script writes no file, so this BGL was put there by the build itself.
    EXPECT_TRUE(QFileInfo::exists(lb()));
    const QString cwd = "cwd=" + QFileInfo(compilerFolder).canonicalFilePath();
    EXPECT_EQ(bglcomp->log(), QStringList({cwd, "arg=" + lx(), "end"}));
    EXPECT_EQ(result.output, "Compiled 2 models\r\n");
    // The whole list is compared, which also fixes the order: the document is written before the
    // compiler runs on it.
    EXPECT_EQ(messageLines(), QStringList({"Creating LIBRARY XML File " + lx(),
                                           "*** Generated Library XML File: " + lx() + " ***", " ",
                                           "Running BGLCOMP to Compile XML " + lx(),
                                           "BGLComp run complete.  Created: " + lb(), " "}));
    EXPECT_TRUE(frmMessages().cmdClose->isEnabled());
    // A clean library build leaves the scenery's compile result as it was.
    EXPECT_EQ(gCompileOKFlag, -1);
    EXPECT_TRUE(host.installEnabled);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // The two paths are also kept in globals, where they outlast the result of the build.
    EXPECT_EQ(gLibraryXMLPath, lx());
    EXPECT_EQ(gLibraryBGLPath, lb());
}

TEST_F(MDLLibraryTest, EveryModelOfAnActiveObjectIsCopiedBesideTheDocument) {
    build();
    // A model left out of the BGL is still copied; the inactive object's is not.
    for (const char* name : {"hangar.mdl", "fence.mdl", "tower.mdl"})
        EXPECT_TRUE(QFileInfo::exists(projectFolder + "/" + name)) << name;
    // SetUp puts shed.mdl into the MDL folder, so it is absent here because its object is inactive
    // and not because there was no file to copy.
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/shed.mdl"));
    EXPECT_TRUE(messageLines().filter("Problem Copying").isEmpty());
}

TEST_F(MDLLibraryTest, TheListingNumbersTheDocumentsLines) {
    const MDLLibraryResult result = build();
    const QStringList lines = result.listing.split("\r\n");
    EXPECT_EQ(lines.at(0), "00001 - <?xml version=\"1.0\"?>");
    EXPECT_EQ(lines.at(1), "00002 - <FSData");
    EXPECT_TRUE(result.listing.contains("00011 - <ModelData\r\n00012 -    name = \"hangar\"\r\n"));
}

TEST_F(MDLLibraryTest, ErrorInCapitalsFailsTheBuildAndNothingIsFitToInstall) {
    // The two outputs differ in their letters: ERROR fails the build, while error(s) in small
    // letters is just text. The second case keeps an ignored word from turning a good library into
    // a failed one.
    const struct {
        const char* script;
        bool compiled;
    } cases[] = {
        {"out ERROR C2: model not found", false},
        {"out 1 error(s) in a model the library does not use", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        testPrompts().clear();
        // A clean build leaves the flag alone and a failed one sets it to 0, so it is set to good
        // for each case. Otherwise the second case would see the 0 left by the first.
        gCompileOKFlag = -1;
        host.installEnabled = true;
        bglcomp->setScript({c.script});
        const MDLLibraryResult result = build();
        // ran is true in both cases: it tells that the compiler did its run, while compiled judges
        // what it printed.
        EXPECT_TRUE(result.ran);
        EXPECT_EQ(result.compiled, c.compiled);
        EXPECT_EQ(gCompileOKFlag, c.compiled ? -1 : 0);
        EXPECT_EQ(host.installEnabled, c.compiled);
        EXPECT_EQ(messageLines().contains("BGLComp run complete.  Created: " + lb()), c.compiled);
        if (c.compiled) {
            EXPECT_EQ(testPrompts().boxCount(), 0);
            continue;
        }
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().title, "Vellumark Compilation Error");
        EXPECT_EQ(testPrompts().lastBox().text, "Errors in BGLComp Compilation of this XML file.  "
                                                "Check Error messages and re-compile.");
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
    }
}

TEST_F(MDLLibraryTest, ABGLCompThatCannotStartSaysSoAndEndsTheBuild) {
    // The path stays set while the program behind it is gone, so the document is still written and
    // the failure comes from the start of the process.
    QFile::remove(bglcomp->path());
    gCompileOKFlag = -1;
    const MDLLibraryResult result = build();
    EXPECT_TRUE(result.written);
    EXPECT_FALSE(result.ran);
    const QList<BoxRequest> boxes = testPrompts().boxes();
    // This is an ASSERT because the lines below read both entries, and a shorter list would be
    // read out of range. The first box comes from starting the process, the second from the build.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes.at(0).text.startsWith("Shelled process general error : "));
    EXPECT_EQ(boxes.at(1).text, "BGLComp general compilation error : check in Options if BGLComp "
                                "path and name is correct.");
    EXPECT_EQ(boxes.at(1).title, errorTitle());
    EXPECT_EQ(gCompileOKFlag, 0);
    EXPECT_FALSE(host.installEnabled);
    // Close must be usable after a failed start as well, or the messages window would stay locked.
    EXPECT_TRUE(frmMessages().cmdClose->isEnabled());
}

TEST_F(MDLLibraryTest, ADocumentThatCannotBeWrittenIsNotCompiled) {
    // A folder in the document's place: the document cannot be written.
    QDir().mkpath(lx());
    const MDLLibraryResult result = build();
    EXPECT_FALSE(result.written);
    // Without a document there is nothing to compile, so the compiler must not have been started
    // at all.
    EXPECT_TRUE(bglcomp->log().isEmpty());
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(
        testPrompts().lastBox().text.startsWith("ERROR in Generating Library XML code: 75 "));
    EXPECT_TRUE(messageLines().contains("*** XML File NOT WRITTEN: " + lx() + " ***"));
}

TEST_F(MDLLibraryTest, TheDialogShowsTheDocumentAndTheOutputOnItsOutputTab) {
    dlgCompile dialog;
    // The test makes the dialog itself, so it has to set both pointers before the command is
    // called.
    dialog.mScenery = &scenery;
    dialog.mWindow = &window;
    // The dialog starts on another tab, so the check below shows that the command switched to the
    // output.
    dialog.SSTab1->setCurrentIndex(dlgCompile::kXMLTab);
    EXPECT_TRUE(dialog.cmdMakeLibrary_Click());
    EXPECT_TRUE(dialog.txtXML->toPlainText().startsWith("00001 - <?xml version=\"1.0\"?>"));
    EXPECT_TRUE(dialog.txtOutput->toPlainText().startsWith("Compiled 2 models"));
    EXPECT_EQ(dialog.SSTab1->currentIndex(), dlgCompile::kOutputTab);
    EXPECT_TRUE(dialog.cmdMakeLibrary->isEnabled());
}

TEST_F(MDLLibraryTest, TheDialogsCancelStopsAHungBGLComp) {
    // The sleep is far longer than the ten seconds allowed below, so the test passes only if the
    // run is stopped and not if it simply ends.
    bglcomp->setScript({"out started", "sleep 20000"});
    gCompileOKFlag = -1;
    dlgCompile dialog;
    dialog.mScenery = &scenery;
    dialog.mWindow = &window;
    bool checked = false;
    // cmdMakeLibrary_Click returns only when the build is over, yet this timer has to fire in the
    // meantime. The build must therefore keep handling events while it waits for the compiler, or
    // Cancel would never be seen.
    QTimer::singleShot(300, &dialog, [&] {
        // The button is off while a build runs, so a second one cannot be started on top of it.
        EXPECT_FALSE(dialog.cmdMakeLibrary->isEnabled());
        checked = true;
        dialog.cmdCancel->click();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(dialog.cmdMakeLibrary_Click());
    // Shows that the timer's function ran; otherwise the check inside it could be skipped
    // unnoticed.
    EXPECT_TRUE(checked);
    EXPECT_LT(clock.elapsed(), 10000);
    // A stopped run counts as a failed one, so the flag falls from -1 to 0.
    EXPECT_EQ(gCompileOKFlag, 0);
    EXPECT_TRUE(messageLines().filter("run complete").isEmpty());
    EXPECT_TRUE(messageLines().contains("BGLCOMP run stopped before its end"));
    EXPECT_TRUE(dialog.cmdMakeLibrary->isEnabled());
}

TEST_F(MDLLibraryTest, TheLibraryListingStaysWhenTheDialogIsShownUntilTheCompileListIsAskedFor) {
    ClassStrings entry;
    entry.Pathname = projectFolder;
    entry.XMLFilename = projectFolder + "/scenery.XML";
    writeBytes(entry.XMLFilename, "<scenery/>");
    // With an entry in the list the dialog has something else it could show, which is what might
    // replace the library's listing.
    gCompileList.Add("1", entry);
    QString shown;
    setCompileDialogPresenter([&shown](dlgCompile& dialog, int) {
        dialog.show();
        // The text is read after show, so it is what a user would see once showing the dialog has
        // had its effect.
        shown = dialog.txtXML->toPlainText();
        dialog.hide();
    });
    CompileMDLLibrary(scenery, window);
    EXPECT_TRUE(shown.startsWith("00001 - <?xml version=\"1.0\"?>")) << shown.toStdString();
    // Asking for the compile list replaces the listing with its files, each expected under a
    // heading with the file's name.
    showGeneratedSourceFiles();
    EXPECT_TRUE(shown.startsWith("=============== scenery.XML")) << shown.toStdString();
    // The presenter holds a reference to the local text, so it is removed before that text goes
    // out of scope.
    setCompileDialogPresenter({});
}

} // namespace vmk
