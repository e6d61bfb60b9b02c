// The source and distribution packages: their file lists, the zip run with
// the fake zip program, the clipboard, the sort and the swap between them.
#include "areas/flatten.h"
#include "areas/lwm_surface.h"
#include "core/desktop.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/project_paths.h"
#include "editor/compile_dialog.h"
#include "editor/generation_tasks.h"
#include "editor/help_topics.h"
#include "editor/package_distribution_dialog.h"
#include "editor/package_source_dialog.h"
#include "editor/program_hooks.h"
#include "editor/scenery_window.h"
#include "generation/compile_list.h"
#include "generation/generation_test_support.h"
#include "generation/xml_generator.h"
#include "objects/scenery_object_class.h"
#include "platform/url_opener.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/settings_helpers.h"
#include "support/test_prompts.h"
#include "taxiways/helipad.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace vmk {

using test::FakeToolCopy;
using test::testPrompts;

// The project file's extension is dropped, whatever its case, and a space becomes an underscore.
// The source kind adds a suffix, so the two packages of one project get different names.
TEST(PackageFilesTest, TheArchiveNameComesFromTheProjectFile) {
    EXPECT_EQ(defaultArchiveName("My Field.VMK", PackageKind::Source), "My_Field_SourceFiles.zip");
    EXPECT_EQ(defaultArchiveName("My Field.VMK", PackageKind::Distribution), "My_Field.zip");
    // A carriage return cannot stay in a file name: it turns into a tilde, so "a\rb" gives "a~b".
    EXPECT_EQ(defaultArchiveName("a\rb.vmk", PackageKind::Distribution), "a~b.zip");
}

TEST(PackageFilesTest, OnlyARowWithAnAbsoluteFolderNamesAFile) {
    // The row's kind and file name stay the same throughout, so the location alone decides. The
    // marker " FILE NOT FOUND " needs no case of its own: it is not an absolute folder, so it
    // gives an empty path like the relative ones.
    const struct {
        const char* location;
        const char* file; // empty: the row never reaches the zip program
    } cases[] = {
        {"/home/user/My Field", "/home/user/My Field/x.bgl"},
        {"", ""},
        {"relative/folder", ""},
        {" FILE NOT FOUND ", ""},
        {"Scenery\\field", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(packagedFilePath({"Scenery BGL File", "x.bgl", c.location}), c.file)
            << c.location;
    // A drive path of a file written on Windows is taken where it maps to.
    EXPECT_FALSE(packagedFilePath({"Scenery BGL File", "x.bgl", "C:\\Scenery"}).isEmpty());
}

TEST(PackageFilesTest, TheZipProgramsNameChoosesItsOption) {
    // Capital PKZIPC anywhere in the path gives -add, even as a folder above a program in lower
    // case. A program called zip, in either case and with or without .EXE, gives -j, and the
    // remaining names fall back to -a.
    const struct {
        const char* program;
        const char* option;
    } cases[] = {
        {"/opt/PKZIPC/PKZIPC.EXE", "-add"},
        {"/opt/PKZIPC/pkzipc.exe", "-add"}, // the folder's name counts too
        {"/opt/pkzip/pkzipc.exe", "-a"},    // in lower case it is not recognised
        {"/usr/bin/zip", "-j"},
        {"/opt/tools/ZIP.EXE", "-j"},
        {"zip", "-j"},
        {"/usr/bin/7za", "-a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        // Both the archive and the first file have a space in their names, to show that a path
        // reaches the program as one argument and is not split or quoted.
        const ProcessCommand command =
            zipCommand(c.program, "/p/My Field.zip", {"/p/a b.bgl", "/q/HELIPRT.BMP"});
        EXPECT_EQ(command.program, c.program);
        QStringList arguments;
        for (const ProcessArgument& argument : command.arguments)
            arguments << argument.text;
        // The order matters to the zip program: first the option, then the archive, then the files
        // to pack in the order they were given.
        EXPECT_EQ(arguments,
                  QStringList({c.option, "/p/My Field.zip", "/p/a b.bgl", "/q/HELIPRT.BMP"}));
    }
}

namespace {

// The arguments of a fake's runs, as it logged them.
QStringList loggedArguments(const FakeToolCopy& tool) {
    QStringList args;
    // Log lines that do not start with "arg=" are passed over, and mid(4) cuts off those four
    // characters. The arguments of several runs would follow one another in the one list.
    for (const QString& line : tool.log())
        if (line.startsWith("arg="))
            args << line.mid(4);
    return args;
}

// A project "My Field.VMK" that counts two exclusion areas and has the
// flatten flag set (neither gives a file of its own: exclusions are written
// into the XML document, and no scenery.cfg entries file is ever written),
// three helipads (two active with one texture, one inactive) and a fake zip.
class PackageTest : public test::GenerationTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the lines below fill its scenery and write
        // into its folders.
        GenerationTest::SetUp();
        testPrompts().clear();
        scenery.filename = "My Field.VMK";
        scenery.filepath = projectFolder;
        scenery.XMLFilename = "My Field.XML";
        scenery.BGLFilename = "My Field.BGL";
        scenery.nExclude = 2;
        scenery.ExcludeFilenameRoot = "MyExcl";
        // Flags of the project count as set at -1, not at 1; addHelipad writes the same value for
        // an active pad.
        scenery.FlattenFlag = -1;
        scenery.SceneryXCLFilename = "My Field.XCL";
        // The two active pads name one bitmap in different case, which the lists must merge into a
        // single HELIPRT.BMP row. The third pad is inactive, so Other.bmp must not turn up
        // anywhere.
        addHelipad("H1", "Heliprt.bmp", true);
        addHelipad("H2", "heliprt.bmp", true);
        addHelipad("H3", "Other.bmp", false);
        // The file on disk keeps its mixed case while the lists show the name in capitals. Tests
        // of the zip arguments rely on this difference to see that the real name on disk is
        // passed.
        writeBytes(simFolder + "/Texture/Heliprt.bmp", "pad");
        // Each file holds its own name as content. It must not be empty, because an empty file is
        // left out of the source package.
        for (const char* name : {"My Field.VMK", "My Field.XML", "My Field.BGL"})
            writeBytes(projectFolder + "/" + name, name);
        // The script logs the arguments and then writes the file named by the second one. With -j
        // in first place, the second argument is the archive, so a run looks like a successful
        // zip. The fake has to be called zip to be given -j.
        zip = std::make_unique<FakeToolCopy>(dir.filePath("tools"), "zip",
                                             QStringList{"args", "writearg 2"});
        // Despite its name this setting holds the full path of the program, not a folder.
        gDesktop.ZIPFileDirectory = zip->path();
        // PATH leads to a folder that is not created here, so nothing can be found by its bare
        // name. The fake zip still runs because it is started by its full path.
        noWine = std::make_unique<test::ScopedEnv>("PATH", dir.filePath("no-wine"));
        archive = projectFolder + "/My_Field.zip";
    }
    void addHelipad(const QString& key, const QString& texture, bool active) {
        auto pad = std::make_unique<HelipadClass>();
        pad->record().Texture = texture;
        pad->record().active = active ? -1 : 0;
        // A unique_ptr cannot be copied, so the pad is moved into a named pointer of the base
        // type, which is then handed to the collection.
        std::unique_ptr<SceneryObject> owned = std::move(pad);
        scenery.objects.Add(key, owned);
    }
    // Prepares a dialog without showing it. The project and the window must be set before
    // LoadList, which builds the rows from them; files that a test removes afterwards are
    // therefore still listed. The caller owns the dialog.
    template <class Dialog> std::unique_ptr<Dialog> open() {
        auto dialog = std::make_unique<Dialog>();
        dialog->mScenery = &scenery;
        dialog->mWindow = &window;
        dialog->LoadList();
        return dialog;
    }
    QStringList zipArguments() const { return loggedArguments(*zip); }
    QString texturePath() const { return QFileInfo(simFolder + "/Texture").absoluteFilePath(); }

    std::unique_ptr<FakeToolCopy> zip;
    std::unique_ptr<test::ScopedEnv> noWine;
    QString archive;
};

// Keeps the order in which the boxes were shown, so a test can check the sequence as well as the
// wording.
QStringList texts(const QList<BoxRequest>& boxes) {
    QStringList out;
    for (const BoxRequest& box : boxes)
        out << box.text;
    return out;
}

} // namespace

TEST_F(PackageTest, TheSourceListNamesTheProjectsFilesInItsOrder) {
    const auto dialog = open<frmPackageSource>();
    const QString p = projectFolder;
    // Four rows come out: the two active helipads share one texture row, the inactive pad adds
    // none, and neither the exclusions nor the flatten flag adds a file.
    EXPECT_EQ(dialog->listedRows(),
              QList<PackageRow>({{"Vellumark KRV File", "My Field.VMK", p},
                                 {"Scenery XML File", "My Field.XML", p},
                                 {"Scenery BGL File", "My Field.BGL", p},
                                 {"Texture (Helipads)", "HELIPRT.BMP", texturePath()}}));
    EXPECT_EQ(dialog->windowTitle(), "Scenery Source Files List in My Field.VMK");
    EXPECT_EQ(dialog->Command1->text(), "ZIP Package");
    EXPECT_EQ(dialog->Command4->text(), "Distribution List");
    EXPECT_EQ(dialog->Command2->text(), "&Help");
    EXPECT_EQ(dialog->Command3->text(), "&Close");
    // Close is the default button, so pressing Enter in the dialog does not start a zip.
    EXPECT_TRUE(dialog->Command3->isDefault());
    EXPECT_EQ(dialog->lstView->headerItem()->text(0), "Source");
    EXPECT_EQ(dialog->lstView->headerItem()->text(1), "Filename");
    EXPECT_EQ(dialog->lstView->headerItem()->text(2), "Location");
}

TEST_F(PackageTest, TheDistributionListNamesWhatAUserHandsOn) {
    const auto dialog = open<frmSecDistribution>();
    const QString p = projectFolder;
    // The project file and the XML document are sources and stay out of this list; the compiled
    // scenery and its texture remain.
    EXPECT_EQ(dialog->listedRows(),
              QList<PackageRow>({{"Scenery BGL File", "My Field.BGL", p},
                                 {"Texture (Helipads)", "HELIPRT.BMP", texturePath()}}));
    EXPECT_EQ(dialog->windowTitle(), "Scenery Distribution Files List");
    // Command4 does not mean the same in both dialogs: here it copies the list, while in the
    // source dialog it swaps to the other list. The swap back is on Command5.
    EXPECT_EQ(dialog->Command4->text(), "Copy to Clipboard");
    EXPECT_EQ(dialog->Command5->text(), "Source Files List");
    EXPECT_EQ(dialog->Command3->text(), "&Ok");
}

TEST_F(PackageTest, InFrenchTheDialogsKeepTheirDesignCaptions) {
    // The language is set before the dialogs are made, so it is in force when their captions are
    // chosen. The titles then stay as designed, without the project's name, but the help button is
    // translated.
    gDesktop.language = kLanguageFrench;
    const auto source = open<frmPackageSource>();
    const auto distribution = open<frmSecDistribution>();
    EXPECT_EQ(source->windowTitle(), "Package Source Files Dialog");
    EXPECT_EQ(distribution->windowTitle(), "Scenery Distribution");
    EXPECT_EQ(source->Command2->text(), "A&ide");
    EXPECT_EQ(distribution->Command2->text(), "A&ide");
}

TEST_F(PackageTest, WithoutAreasOrHelipadsTheDistributionIsTheBGLAlone) {
    // Clearing the objects removes the helipads and with them the texture row. The rows are asked
    // for directly here, without a dialog.
    scenery.objects.Clear();
    scenery.nExclude = 0;
    scenery.FlattenFlag = 0;
    EXPECT_EQ(distributionFileRows(scenery),
              QList<PackageRow>({{"Scenery BGL File", "My Field.BGL", projectFolder}}));
}

TEST_F(PackageTest, TheDistributionZipTakesEveryFileFoundAndNamesTheMissingOne) {
    // An archive already in place shows whether the zip run replaces it or adds to it.
    writeBytes(archive, "an older archive");
    const auto dialog = open<frmSecDistribution>();
    // Listed, then gone before the zip.
    QFile::remove(texturePath() + "/Heliprt.bmp");
    // The answer is queued beforehand because ZipPackage asks for the archive name itself and does
    // not return until it is done.
    testPrompts().answerFile(archive);
    // A missing texture does not stop the distribution package: the user is told, the rest is
    // packed and the result still counts as success.
    EXPECT_TRUE(dialog->ZipPackage());
    const QString p = projectFolder + "/";
    EXPECT_EQ(zipArguments(), QStringList({"-j", archive, p + "My Field.BGL"}));
    // The fake wrote the archive anew: the older one was gone first.
    EXPECT_TRUE(bytesOf(archive).startsWith(QByteArray((p + "My Field.BGL").toUtf8())));
    // The missing file is reported before the success message. Its name appears in capitals as
    // listed, since there is no file on disk to take the real spelling from.
    EXPECT_EQ(texts(testPrompts().boxes()),
              QStringList({texturePath() + "/HELIPRT.BMP Required but not found...",
                           "Scenery packaged into:  " + archive}));
    EXPECT_EQ(testPrompts().boxes().at(0).title, errorTitle());
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Information);
    // The records hold file requests as well as boxes, in order. The chooser comes first, so the
    // user picks the archive before hearing about a missing file.
    const QList<test::TestPrompts::Record> records = testPrompts().records();
    // The test stops here on an empty list, because first() needs at least one element.
    ASSERT_FALSE(records.isEmpty());
    const FileRequest& chooser = records.first().file;
    EXPECT_EQ(chooser.kind, FileRequest::Kind::Save);
    EXPECT_EQ(chooser.fileName, "My_Field.zip");
    EXPECT_EQ(chooser.folder, projectFolder);
    EXPECT_TRUE(chooser.confirmOverwrite);
}

TEST_F(PackageTest, TheSourceZipLeavesAMissingOrEmptyFileOutWithoutAWord) {
    // One file is gone and one is empty; both must be left out. The project file and the texture
    // are what remains for the zip program.
    QFile::remove(projectFolder + "/My Field.XML");
    // The placeholder of a document never compiled.
    writeBytes(projectFolder + "/My Field.BGL", "");
    const auto dialog = open<frmPackageSource>();
    const QString sourceArchive = projectFolder + "/My_Field_SourceFiles.zip";
    testPrompts().answerFile(sourceArchive);
    EXPECT_TRUE(dialog->ZipPackage());
    const QString p = projectFolder + "/";
    EXPECT_EQ(zipArguments(), QStringList({"-j", sourceArchive, p + "My Field.VMK",
                                           texturePath() + "/Heliprt.bmp"}));
    // Comparing the whole list of boxes proves the silence: the success message is the only one,
    // whereas the distribution dialog would name a missing file.
    EXPECT_EQ(texts(testPrompts().boxes()),
              QStringList({"Scenery Source Files packaged into:  " + sourceArchive}));
}

TEST_F(PackageTest, TheExitCodeAndTheArchiveDecideSuccess) {
    // Success needs both an exit code of 0 and an archive on disk. The second case writes the
    // archive but exits with 12, and the third exits with 0 but writes nothing; both count as
    // failures.
    const struct {
        QStringList script;
        bool made;
    } cases[] = {
        {{"writearg 2", "exit 0"}, true},
        {{"writearg 2", "exit 12"}, false},
        {{"out zip warning: nothing to do", "exit 0"}, false},
        {{"exit 18"}, false},
    };
    // The cases share one dialog and one archive path. The third can fail as expected only if the
    // archive written by an earlier case is gone by the time the result is judged.
    const auto dialog = open<frmSecDistribution>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.join(" / ").toStdString());
        // Without this, a case that showed no box would be judged by the last box of the case
        // before it.
        testPrompts().clear();
        zip->setScript(c.script);
        testPrompts().answerFile(archive);
        EXPECT_EQ(dialog->ZipPackage(), c.made);
        const BoxRequest last = testPrompts().lastBox();
        if (c.made) {
            EXPECT_EQ(last.text, "Scenery packaged into:  " + archive);
            continue;
        }
        EXPECT_EQ(last.text, "Zipfile Creation Error : check in Options if Zip path is correct.");
        EXPECT_EQ(last.title, errorTitle());
        EXPECT_EQ(last.icon, BoxIcon::Critical);
    }
}

TEST_F(PackageTest, AZipProgramThatCannotStartFails) {
    // The setting still names the program, but nothing is there to start.
    QFile::remove(zip->path());
    const auto dialog = open<frmPackageSource>();
    testPrompts().answerFile(archive);
    EXPECT_FALSE(dialog->ZipPackage());
    const QStringList boxes = texts(testPrompts().boxes());
    // Two boxes are due, first the start failure and then the general zip error. The count is
    // asserted because the lines below index into the list.
    ASSERT_EQ(boxes.size(), 2);
    // Only the beginning is compared, as the rest of the text depends on why the start failed.
    EXPECT_TRUE(boxes.at(0).startsWith("Shelled process general error : "));
    EXPECT_EQ(boxes.at(1), "Zipfile Creation Error : check in Options if Zip path is correct.");
}

TEST_F(PackageTest, NoZipRunsWhenTheChooserIsCancelledOrTheArchiveCannotBeWritten) {
    const auto dialog = open<frmPackageSource>();
    EXPECT_FALSE(dialog->ZipPackage()); // the chooser is cancelled
    // With no answer queued the chooser acts as cancelled, which is the user's own choice and so
    // brings up no message.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // The folder does not exist, so the archive cannot be created. This is found out before the
    // zip program is started, and the message gives a reason after the colon.
    testPrompts().answerFile(dir.filePath("no such folder/x.zip"));
    EXPECT_FALSE(dialog->ZipPackage());
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith(
        "The archive " + dir.filePath("no such folder/x.zip") + " cannot be written: "));
    // The log covers both attempts, so neither the cancelled nor the unwritable one reached the
    // zip program.
    EXPECT_TRUE(zip->log().isEmpty());
}

TEST_F(PackageTest, TheSystemsZipUnderstandsTheCommand) {
    // The folders are given explicitly because the fixture has replaced PATH, so a search through
    // it would find nothing.
    const QString system = QStandardPaths::findExecutable("zip", {"/usr/bin", "/bin"});
    if (system.isEmpty())
        GTEST_SKIP() << "no zip program on this machine";
    // Replaces the fake set by the fixture, so this run checks the option and the argument order
    // against a real zip program.
    gDesktop.ZIPFileDirectory = system;
    const auto dialog = open<frmSecDistribution>();
    testPrompts().answerFile(archive);
    EXPECT_TRUE(dialog->ZipPackage());
    // An archive begins with a local file header and holds the names alone.
    const QByteArray bytes = bytesOf(archive);
    EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
    EXPECT_TRUE(bytes.contains("My Field.BGL"));
    // The option -j stores a file without its folders, so the archive unpacks flat and does not
    // reveal where the project was kept.
    EXPECT_FALSE(bytes.contains("project folder/My Field.BGL"));
}

TEST_F(PackageTest, TheWindowAnswersDuringTheZipAndItsCloseButtonCancelsIt) {
    // The sleep is longer than the 10000 ms allowed below, so the test can pass only if the cancel
    // really cuts the run short.
    zip->setScript({"sleep 20000", "writearg 2"});
    const auto dialog = open<frmSecDistribution>();
    testPrompts().answerFile(archive);
    bool checked = false;
    // The timer can fire only if ZipPackage keeps handling events while it waits for the program.
    // By then the zip button must be disabled, so that a second run cannot start, and the close
    // button must have become the cancel button.
    QTimer::singleShot(300, dialog.get(), [&] {
        EXPECT_FALSE(dialog->Command1->isEnabled());
        EXPECT_EQ(dialog->Command3->text(), "&Cancel");
        checked = true;
        dialog->Command3->click();
    });
    QElapsedTimer clock;
    clock.start();
    // A cancelled run counts as a failed one and ends with the same error box.
    EXPECT_FALSE(dialog->ZipPackage());
    // Guards against a run that ended before the timer fired, in which case the checks inside it
    // would never have been made.
    EXPECT_TRUE(checked);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(testPrompts().lastBox().text,
              "Zipfile Creation Error : check in Options if Zip path is correct.");
    EXPECT_TRUE(dialog->Command1->isEnabled());
    // The caption returns to the distribution dialog's own "&Ok", not to the "&Close" of the
    // source dialog.
    EXPECT_EQ(dialog->Command3->text(), "&Ok");
}

TEST_F(PackageTest, HelpAndF1OpenThePackagesPage) {
    QList<QUrl> opened;
    // The opener keeps a reference to the local list and returns true, so the page counts as
    // opened and no browser starts.
    setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    const auto source = open<frmPackageSource>();
    const auto distribution = open<frmSecDistribution>();
    for (PackageDialog* dialog : {static_cast<PackageDialog*>(source.get()),
                                  static_cast<PackageDialog*>(distribution.get())}) {
        // The help button and the F1 key are two ways to the same page, in two dialogs, which
        // makes four opened addresses.
        dialog->Command2->click();
        QTest::keyClick(dialog, Qt::Key_F1);
    }
    // The opener is taken out before the assertion, which would leave the test on failure and keep
    // a reference to a list that no longer exists.
    setUrlOpener({});
    ASSERT_EQ(opened.size(), 4);
    EXPECT_TRUE(opened.at(0).toString().endsWith(helpPageFor(403)));
    for (const QUrl& url : opened)
        EXPECT_EQ(url, opened.at(0));
}

TEST_F(PackageTest, CopyToClipboardPutsTheFileNamesEachAfterALineBreak) {
    const auto dialog = open<frmSecDistribution>();
    dialog->Command4->click();
    // The line break stands before each name, not between them: two names give two breaks, one at
    // the very start and none at the end. The folders are not copied.
    EXPECT_EQ(QApplication::clipboard()->text(), "\r\nMy Field.BGL\r\nHELIPRT.BMP");
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "List of Distribution Files copied to System Clipboard");
    EXPECT_EQ(testPrompts().lastBox().title, boxTitle());
    EXPECT_EQ(testPrompts().lastBox().buttons, BoxButtons::OK);
}

TEST_F(PackageTest, AHeaderClickSortsAscendingEveryTime) {
    const auto dialog = open<frmSecDistribution>();
    QHeaderView* header = dialog->lstView->header();
    // The second click on the same header must not turn the order round. As loaded, the BGL row
    // comes first, so the first click already has to move the texture up.
    for (int click = 0; click < 2; ++click) {
        emit header->sectionClicked(1);
        QStringList names;
        for (const PackageRow& row : dialog->listedRows())
            names << row.filename;
        EXPECT_EQ(names, QStringList({"HELIPRT.BMP", "My Field.BGL"}));
    }
}

TEST_F(PackageTest, EachDialogSwapsToTheOtherOverTheSameProject) {
    QStringList shown;
    // The function queues itself again until the walk is over, which is why it has a name. It
    // holds references to locals, and these stay alive because showPackageLists blocks until the
    // last dialog closes.
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<PackageDialog*>(QApplication::activeModalWidget());
        // No dialog is up yet, so it looks again 20 ms later instead of failing.
        if (!dialog) {
            QTimer::singleShot(20, answer);
            return;
        }
        EXPECT_EQ(dialog->mScenery, &scenery);
        EXPECT_EQ(dialog->mWindow, &window);
        EXPECT_FALSE(dialog->listedRows().isEmpty());
        shown << dialog->objectName();
        // The walk has three steps: the first source dialog goes to the distribution list, that
        // one goes back, and the second source dialog, seen with three names in the list, is
        // closed.
        if (auto* source = qobject_cast<frmPackageSource*>(dialog); source && shown.size() == 1)
            source->Command4->click();
        else if (auto* distribution = qobject_cast<frmSecDistribution*>(dialog))
            distribution->Command5->click();
        else {
            dialog->Command3->click();
            return;
        }
        // The next look is queued after the click has returned, so this relies on the swap not
        // running the other dialog inside the click.
        QTimer::singleShot(20, answer);
    };
    QTimer::singleShot(20, answer);
    showPackageLists(PackageKind::Source, scenery, window);
    EXPECT_EQ(shown, QStringList({"frmPackageSource", "frmSecDistribution", "frmPackageSource"}));
    // Each keeps its place in its own settings section.
    EXPECT_FALSE(test::storedKeys("Forms\\PackageForm").isEmpty());
    EXPECT_FALSE(test::storedKeys("Forms\\SecDistForm").isEmpty());
}

namespace {

// A project "Field.vmk" open in a map window, whose generation writes every
// kind of source: an active flatten area (the SCASM side file), a
// land/water-mask area (its LWM source, in the compiler folder), a macro
// object and an MDL object (whose files the project refers to), a helipad
// (its texture) and two exclusion areas (in the XML document, no file of
// their own). The compilers are fakes that write the files they are asked for.
class ProjectPackageTest : public test::GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        testPrompts().clear();
        noWine = std::make_unique<test::ScopedEnv>("PATH", dir.filePath("no-wine"));
        compilerFolder = dir.filePath("compilers");
        QDir().mkpath(compilerFolder);
        // The fake copies the file it is given to the BGL's place, so the result is not empty and
        // counts as compiled.
        bglcomp = std::make_unique<FakeToolCopy>(
            compilerFolder, "bglcomp.exe",
            QStringList{"copyarg 1 " + projectFolder + "/Field.BGL"});
        scasm = std::make_unique<FakeToolCopy>(
            compilerFolder, "SCASM.EXE",
            QStringList{"copyarg 1 " + projectFolder + "/Field_API.BGL"});
        // The target has no folder, so it lands where the tool is run. The lists expect the mask's
        // files in the compiler folder.
        bglc = std::make_unique<FakeToolCopy>(compilerFolder, "bglc",
                                              QStringList{"copyarg 1 Field_Lake1_LWMSource.BGL"});
        // The setting holds the path of the compiler itself; the other two fakes stand beside it
        // in the same folder.
        gDesktop.CompilerDirectory = bglcomp->path();
        zip = std::make_unique<FakeToolCopy>(dir.filePath("tools"), "zip",
                                             QStringList{"args", "writearg 2"});
        gDesktop.ZIPFileDirectory = zip->path();
        // The presenter does nothing, so a compile runs through without a dialog waiting for an
        // answer.
        setCompileDialogPresenter([](dlgCompile&, int) {});

        const QString macros = dir.filePath("macros");
        const QString models = dir.filePath("mdl");
        QDir().mkpath(macros);
        QDir().mkpath(models);
        gDesktop.MDLDirectory = models;
        macroFile = macros + "/Tower.api";
        modelFile = models + "/hangar.mdl";
        writeBytes(macroFile, "; a macro");
        writeBytes(modelFile, "a model");
        writeBytes(simFolder + "/Texture/Heliprt.bmp", "pad");
        writeBytes(projectFolder + "/Field.vmk", "the project");

        // The hooks are in place before the map window exists, and TearDown takes them away after
        // it is gone.
        installProgramHooks();
        map = std::make_unique<frmScenery>();
        // From here on the map window's own project is filled, not the scenery of the base
        // fixture.
        SceneryModelClass& s = *map->mScenery;
        setProjectFilePaths(s, projectFolder + "/Field.vmk");
        s.nExclude = 2;
        s.ExcludeFlag = -1;
        auto flatten = std::make_unique<FlattenClass>();
        flatten->setIndex(1);
        // The number of points is stored beside the list and must agree with it; three is the
        // least that encloses an area.
        flatten->record().points.assign(3, VertexStruct{});
        flatten->record().numPoints = 3;
        add(std::move(flatten), "Flatten00001");
        auto area = std::make_unique<LWMSurfaceClass>();
        area->setIndex(1);
        LWMSurfaceStruct& lake = area->record();
        // The name becomes part of the mask's file names, as in Field_Lake1_LWMSource.ASM.
        lake.Name = "Lake1";
        lake.Points.assign(3, CellPointStruct{});
        lake.NumPoints = 3;
        lake.LWMActive = 1;
        lake.VTPActive = 0;
        lake.active = -1;
        add(std::move(area), "LWM00001");
        // The binding leaves a macro's path in capitals.
        addSceneryObject(kMacroObjectKind, macroFile.toUpper(), 1);
        // The model is given without a folder; its file hangar.mdl is found through the MDL folder
        // set above.
        addSceneryObject(kMDLObjectKind, "hangar", 2);
        auto pad = std::make_unique<HelipadClass>();
        // The texture is left at the record's default, which the lists show as HELIPRT.BMP.
        pad->record().active = -1;
        add(std::move(pad), "Helipad00001");
    }
    void TearDown() override {
        // The window goes first, while the hooks and the base fixture are still there, in the
        // reverse order of SetUp.
        map.reset();
        removeProgramHooks();
        GenerationTest::TearDown();
    }
    void add(std::unique_ptr<SceneryObject> object, const QString& key) {
        map->mScenery->objects.Add(key, object);
    }
    void addSceneryObject(const QString& kind, const QString& name, int32_t index) {
        auto object = std::make_unique<SceneryObjectClass>();
        object->setIndex(index);
        SceneryObjectStruct& r = object->record();
        r.active = -1;
        r.subelement = kind;
        r.objectName = name;
        if (kind == kMDLObjectKind) {
            r.mdlObject.edit().name = name;
            r.mdlObject.edit().sourcefile = name + ".mdl";
        }
        // The key is built from the index, so two scenery objects need different indexes.
        add(std::move(object), "SceneryObject" + QString::number(index));
    }
    // Runs the map window's command and, in the package dialog it opens,
    // act; then closes the dialog.
    void inPackageDialog(void (frmScenery::*command)(),
                         const std::function<void(PackageDialog&)>& act) {
        // Tells a command that opened no package dialog from one whose dialog was dealt with.
        bool acted = false;
        std::function<void()> answer = [&] {
            auto* dialog = qobject_cast<PackageDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(20, answer);
                return;
            }
            act(*dialog);
            acted = true;
            // The map window's command blocks while the dialog is open, so it returns only after
            // this click.
            dialog->Command3->click();
        };
        QTimer::singleShot(20, answer);
        ((*map).*command)();
        EXPECT_TRUE(acted);
    }
    QStringList zipArguments() const { return loggedArguments(*zip); }
    QString texturePath() const { return QFileInfo(simFolder + "/Texture").absoluteFilePath(); }

    std::unique_ptr<test::ScopedEnv> noWine;
    QString compilerFolder, macroFile, modelFile;
    std::unique_ptr<FakeToolCopy> bglcomp, scasm, bglc, zip;
    std::unique_ptr<frmScenery> map;
};

} // namespace

TEST_F(ProjectPackageTest, TheDistributionIsRefusedUntilCompiledThenHoldsEveryCompiledFile) {
    ASSERT_TRUE(GenerateSceneryXML(*map->mScenery));
    const QString p = projectFolder;
    const QList<PackageRow> rows{{"Scenery BGL File", "Field.BGL", p},
                                 {"SCASM BGL File", "Field_API.BGL", p},
                                 {"Land/Water Mask BGL File", "Field_Lake1_LWMSource.BGL",
                                  QFileInfo(compilerFolder).filePath()},
                                 {"Texture (Helipads)", "HELIPRT.BMP", texturePath()}};
    const QString archive = projectFolder + "/Field.zip";
    testPrompts().answerFile(archive);
    // Generated, not compiled: each BGL is still its empty placeholder.
    inPackageDialog(&frmScenery::mnuOptionsFileList_Click, [&](PackageDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmSecDistribution");
        EXPECT_EQ(dialog.listedRows(), rows);
        EXPECT_FALSE(dialog.ZipPackage());
    });
    ASSERT_EQ(testPrompts().boxCount(), 1);
    // The texture is not in the message because it exists; the three compiled files are named with
    // their full paths.
    EXPECT_EQ(testPrompts().lastBox().text,
              "The scenery is not compiled: these files are missing or empty:\r\n" + p +
                  "/Field.BGL\r\n" + p + "/Field_API.BGL\r\n" + compilerFolder +
                  "/Field_Lake1_LWMSource.BGL\r\nCompile first, then make the package.");
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    // Refused before the archive is asked for or the zip runs.
    for (const test::TestPrompts::Record& record : testPrompts().records())
        EXPECT_NE(record.kind, test::TestPrompts::Record::Kind::File);
    EXPECT_TRUE(zip->log().isEmpty());

    // The map window's compile command makes the three BGL files.
    map->mnuFileGenerateBGL_Click();
    ASSERT_EQ(gCompileOKFlag, -1);
    // Drops the record of the refusal, so the last box checked below belongs to the second
    // attempt.
    testPrompts().clear();
    testPrompts().answerFile(archive);
    inPackageDialog(&frmScenery::mnuOptionsFileList_Click, [&](PackageDialog& dialog) {
        EXPECT_EQ(dialog.listedRows(), rows);
        EXPECT_TRUE(dialog.ZipPackage());
    });
    EXPECT_EQ(zipArguments(), QStringList({"-j", archive, p + "/Field.BGL", p + "/Field_API.BGL",
                                           compilerFolder + "/Field_Lake1_LWMSource.BGL",
                                           texturePath() + "/Heliprt.bmp"}));
    EXPECT_EQ(testPrompts().lastBox().text, "Scenery packaged into:  " + archive);
}

TEST_F(ProjectPackageTest, TheSourcePackageHoldsEverySourceAndEveryFileTheProjectRefersTo) {
    // The project is generated but not compiled. Unlike the distribution, the source package is
    // not refused for that.
    ASSERT_TRUE(GenerateSceneryXML(*map->mScenery));
    const QString p = projectFolder;
    const QString archive = projectFolder + "/Field_SourceFiles.zip";
    testPrompts().answerFile(archive);
    inPackageDialog(&frmScenery::mnuOptionsSourceFileList_Click, [&](PackageDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmPackageSource");
        // The macro was stored as a path in capitals, yet its row shows Tower.api in the real
        // folder: the path is matched to the disk without regard to case.
        EXPECT_EQ(dialog.listedRows(),
                  QList<PackageRow>(
                      {{"Vellumark KRV File", "Field.vmk", p},
                       {"Scenery XML File", "Field.XML", p},
                       {"Scenery BGL File", "Field.BGL", p},
                       {"SCASM Source File", "Field_API.SCA", p},
                       {"Land/Water Mask Source", "Field_Lake1_LWMSource.ASM", compilerFolder},
                       {"Macro File", "Tower.api", dir.filePath("macros")},
                       {"MDL Model File", "hangar.mdl", dir.filePath("mdl")},
                       {"Texture (Helipads)", "HELIPRT.BMP", texturePath()}}));
        EXPECT_TRUE(dialog.ZipPackage());
    });
    // The BGL, never compiled, is an empty placeholder: it is left out.
    EXPECT_EQ(zipArguments(),
              QStringList({"-j", archive, p + "/Field.vmk", p + "/Field.XML", p + "/Field_API.SCA",
                           compilerFolder + "/Field_Lake1_LWMSource.ASM", macroFile, modelFile,
                           texturePath() + "/Heliprt.bmp"}));
    EXPECT_EQ(testPrompts().lastBox().text, "Scenery Source Files packaged into:  " + archive);
}

} // namespace vmk
