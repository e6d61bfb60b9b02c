/*
 * Covers four jobs: finding a texture file by name, asking about the ones that are missing,
 * reading a texture for preview and starting the simulator. The fixture points the global
 * configuration at a macro folder and a program folder under dir, next to the simulator folder of
 * GenerationTest. Each test then writes small files and calls one function. Distinct file contents
 * show which copy was found or installed, while the message lines and recorded prompts show what
 * the user was told.
 */
#include "core/desktop.h"
#include "editor/messages_window.h"
#include "generation/generation_test_support.h"
#include "generation/installation.h"
#include "objects/textures.h"
#include "objects/user_api.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"
#include "tables/color_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace vmk {

using test::GenerationTest;
using test::testPrompts;

namespace {

// A simulator with its Texture folders, a user macro folder and the program's folder.
class TexturesTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        macros = dir.filePath("macros");
        program = dir.filePath("program");
        QDir().mkpath(macros);
        QDir().mkpath(program + "/Texture");
        // The search takes no folder arguments, so both globals must be set before a test looks
        // for a texture.
        gConfigurations[0].UserMacroDirectory = macros;
        gDesktop.PgmDirectory = program;
        useProjectName("tex.vmk");
    }
    // Builds a macro object the way the program passes records around: the global struct is filled
    // first and TransferFromStruct then pulls it into the object. With loaded false the flag is 0
    // instead of -1.
    void addMacro(const QStringList& textures, bool loaded = true) {
        // Starts from an empty record so that nothing from the previous macro is carried over.
        gUserAPIStruct = UserAPIStruct();
        gUserAPIStruct.Header.Textures = textures;
        gUserAPIStruct.Loaded = loaded ? -1 : 0;
        auto macro = std::make_unique<UserAPIClass>();
        macro->TransferFromStruct();
        macro->setIndex(++mIndex);
        // Converting to the base pointer moves ownership, so macro is null from here on.
        std::unique_ptr<SceneryObject> owned = std::move(macro);
        scenery.objects.Add("UserAPI" + QString::number(mIndex), owned);
    }
    QString macros, program;
    int mIndex = 0;
};

} // namespace

TEST_F(TexturesTest, FoundInTheSimulatorBeforeTheMacroFolderAndNotCopied) {
    // The two copies differ in content, so the later check for "sim" would notice the macro copy
    // overwriting the simulator's.
    writeBytes(simFolder + "/Texture/ROOF.BMP", "sim");
    writeBytes(macros + "/ROOF.BMP", "mine");
    QString folder;
    EXPECT_TRUE(FindTextureFile("ROOF.BMP", folder));
    EXPECT_EQ(folder, simFolder + "/Texture");
    EXPECT_EQ(bytesOf(simFolder + "/Texture/ROOF.BMP"), "sim");
    EXPECT_TRUE(messageLines().isEmpty());
}

TEST_F(TexturesTest, OnlyInTheMacroFolderItIsInstalledAndSaidSo) {
    writeBytes(macros + "/WALL.BMP", "mine");
    QString folder;
    EXPECT_TRUE(FindTextureFile("WALL.BMP", folder));
    EXPECT_EQ(bytesOf(simFolder + "/Texture/WALL.BMP"), "mine");
    EXPECT_EQ(messageLines(), QStringList({"Installed Texture file: WALL.BMP in " + simFolder +
                                           "/Texture/WALL.BMP"}));
    // From the program's own folder when the macro folder has none.
    writeBytes(program + "/Texture/DOOR.BMP", "ours");
    EXPECT_TRUE(FindTextureFile("DOOR.BMP", folder));
    EXPECT_EQ(bytesOf(simFolder + "/Texture/DOOR.BMP"), "ours");
    // A name from a macro file never reaches outside the texture folders.
    writeBytes(dir.filePath("SECRET.BMP"), "x");
    // Two levels up from program/Texture is dir, where SECRET.BMP was just written, so following
    // the backslashes would find it.
    EXPECT_FALSE(FindTextureFile("..\\..\\SECRET.BMP", folder));
    // After a failed search folder holds this marker, not an empty string.
    EXPECT_EQ(folder, " FILE NOT FOUND ");
}

TEST_F(TexturesTest, TheSceneryFoldersTextureNeighbourIsSearched) {
    writeBytes(simFolder + "/Addon Scenery/Texture/PAD.BMP", "pad");
    QString folder;
    EXPECT_TRUE(FindTextureFile("PAD.BMP", folder));
    EXPECT_EQ(folder, simFolder + "/Addon Scenery/Texture");
}

TEST_F(TexturesTest, CheckAsksOnceATextureAndStopsOnNo) {
    EXPECT_TRUE(CheckTextures(scenery)); // no macro objects: nothing needed, no question
    EXPECT_EQ(testPrompts().boxCount(), 0);

    writeBytes(simFolder + "/Texture/HAVE.BMP", "x");
    addMacro({"LOST1.BMP", "HAVE.BMP", ""});
    addMacro({"LOST1.BMP", "LOST2.BMP"});
    addMacro({"UNREAD.BMP"}, false); // its header was never read
    CheckTextures(scenery);
    // The list starts with an empty entry and then keeps the order of first use. The second
    // LOST1.BMP and the empty name of the first macro add nothing, and UNREAD.BMP is absent
    // because its macro is not loaded.
    EXPECT_EQ(gNeededTextures, QStringList({"", "LOST1.BMP", "HAVE.BMP", "LOST2.BMP"}));
    // One box each for LOST1.BMP and LOST2.BMP; HAVE.BMP is found and the empty name raises no
    // question.
    ASSERT_EQ(testPrompts().boxCount(), 2); // unanswered boxes take Yes
    testPrompts().clear();
    testPrompts().answerBox(BoxResult::Yes);
    testPrompts().answerBox(BoxResult::Yes);
    // Answering Yes only continues the check; the result is still false because textures are
    // missing.
    EXPECT_FALSE(CheckTextures(scenery));
    EXPECT_EQ(testPrompts().boxCount(), 2);
    EXPECT_EQ(testPrompts().boxes().at(1).text,
              "WARNING - Texture File: LOST2.BMP Not Found in FlightSim Directory, Scenery Will "
              "Not Show Correctly.\r\nContinue Checking Textures?");
    testPrompts().clear();
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(CheckTextures(scenery));
    // The result is false after Yes as well, so only the count shows that No at LOST1.BMP kept
    // LOST2.BMP from being asked.
    EXPECT_EQ(testPrompts().boxCount(), 1);
}

TEST_F(TexturesTest, PreviewChoosesItsReadingByTheFileSize) {
    // A raw 256 x 256 texture: one palette index per pixel, bottom row first.
    QByteArray raw(65536, '\0');
    // Byte 0 is the left pixel of the bottom row, so palette index 200 must turn up at x 0, y 255
    // of the image.
    raw[0] = char(200);
    writeBytes(simFolder + "/Texture/RAW.R8", raw);
    QImage image;
    // The path goes in as a bare name and comes back as the full path of the file found.
    QString path = "RAW.R8";
    QString description;
    ASSERT_TRUE(R8BMP(image, path, description));
    EXPECT_EQ(path, simFolder + "/Texture/RAW.R8");
    EXPECT_EQ(description, "Standard r8 Texture File  256 x 256");
    EXPECT_EQ(image.size(), QSize(256, 256));
    EXPECT_EQ(image.pixel(0, 255), simulatorPalette().at(200));

    // Any other size: Qt's own image reading.
    QImage other(64, 32, QImage::Format_RGB32);
    other.fill(Qt::red);
    const QString bmp = dir.filePath("other.bmp"); // 8 KB
    ASSERT_TRUE(other.save(bmp));
    path = bmp;
    ASSERT_TRUE(R8BMP(image, path, description));
    EXPECT_EQ(description, "BMP image 64 x 32");
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 0, 0));

    // Missing, empty or unreadable: no picture.
    writeBytes(dir.filePath("empty.bmp"), "");
    writeBytes(dir.filePath("junk.bin"), QByteArray(5000, 'j'));
    for (const QString& bad : {dir.filePath("missing.bmp"), dir.filePath("empty.bmp"),
                               dir.filePath("junk.bin"), QString()}) {
        path = bad;
        EXPECT_FALSE(R8BMP(image, path, description)) << bad.toStdString();
        // On the first pass image still holds the red picture, so this also shows that a failed
        // read clears it.
        EXPECT_TRUE(image.isNull()) << bad.toStdString();
    }
}

TEST_F(TexturesTest, TheSimulatorStartsFromItsOwnFolderWithoutArguments) {
    // PATH names only this folder, so a Wine installed on the machine cannot be picked up.
    test::ScopedEnv noWine("PATH", dir.filePath("no-wine"));
    test::FakeToolCopy fs(simFolder, "FS9.exe");
    LaunchFlightSim();
    ASSERT_TRUE(fs.waitForLog());
    // Nothing stands between the working directory and "end", which shows that no arguments were
    // passed. The canonical path is compared because a temporary folder may be reached through a
    // symbolic link.
    EXPECT_EQ(fs.log(), QStringList({"cwd=" + QFileInfo(simFolder).canonicalFilePath(), "end"}));
    EXPECT_FALSE(QFileInfo::exists("runfs.bat"));
    EXPECT_EQ(testPrompts().boxCount(), 0);

    // A simulator that is not there says so; an unknown version starts nothing.
    gConfigurations[0].fsVersion = 4;
    LaunchFlightSim();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(
        testPrompts().lastBox().text.startsWith("Error Starting Combat Flight Simulator \r\n"));
    gConfigurations[0].fsVersion = 9;
    LaunchFlightSim();
    // The count is still 1 from the failed start above, so version 9 raised no box of its own.
    EXPECT_EQ(testPrompts().boxCount(), 1);
}

} // namespace vmk
