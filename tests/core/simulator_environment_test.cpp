#include "core/desktop.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "core/simulator_environment.h"
#include "support/fake_tool_copy.h"
#include "support/magdec_table.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace vmk {

using test::FakeToolCopy;
using test::kMagDecSize;
using test::MagDecTable;
using test::ScopedEnv;
using test::testPrompts;

namespace {

// The active configuration pointed at a simulator folder of the test's own.
class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = gDesktop.ActiveConfig();
        config().FSDirectory = dir.filePath("FS9");
        config().fsVersion = 7;
        QDir().mkpath(config().FSDirectory);
    }
    void TearDown() override { config() = saved; }
    static ConfigurationClass& config() { return gDesktop.ActiveConfig(); }

    QTemporaryDir dir;
    ConfigurationClass saved;
    ScopedEnv path{"PATH", dir.filePath("bin")}; // no wine here
};

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

TEST_F(SimulatorTest, MagDecReadsTheCellOfLatitudeAndLongitude) {
    MagDecTable table;
    table.set(0, 0, 1000);
    table.set(-90, -1, -1000);
    table.set(90, 359, 512);
    table.set(45, -122, -3641);
    EXPECT_EQ(MagDecTable::offset(0, 0), 316);
    EXPECT_EQ(MagDecTable::offset(-90, -1), 359 * 362 + 136);
    // Letters in another case than the stored path: found all the same.
    table.write(config().FSDirectory + "/Scenery/BASE/scenery/MAGDEC.bgl");

    EXPECT_EQ(GetMagDec(0, 0), -5.493);
    EXPECT_EQ(GetMagDec(-90, -1), 5.493);
    EXPECT_EQ(GetMagDec(-90, 359), 5.493);
    EXPECT_EQ(GetMagDec(90, 359), -2.812);  // 2.8125: halves go to even
    EXPECT_EQ(GetMagDec(45, -122), 20.001); // -3641 x 360 / 65536 = -20.0006...
    EXPECT_EQ(GetMagDec(10, 10), -0.038);
}

TEST_F(SimulatorTest, MagDecFileByVersion) {
    MagDecTable table;
    table.set(0, 0, 1000);
    table.write(config().FSDirectory + "/scenery/magdec.bgl");
    EXPECT_EQ(GetMagDec(0, 0), std::nullopt); // version 7 looks in Base\Scenery
    config().fsVersion = 6;
    EXPECT_EQ(GetMagDec(0, 0), -5.493);
}

TEST_F(SimulatorTest, MagDecIsNotAvailableRatherThanWrong) {
    const QString path = config().FSDirectory + "/scenery/Base/Scenery/magdec.bgl";
    EXPECT_EQ(GetMagDec(0, 0), std::nullopt); // no file
    MagDecTable table;
    table.set(0, 0, 1000);
    table.write(path, 400); // cut short: even the cells it holds are not taken
    EXPECT_EQ(GetMagDec(0, 0), std::nullopt);
    table.write(path);
    EXPECT_EQ(GetMagDec(0, 0), -5.493);
    for (auto [lat, lon] : {std::pair{91, 0}, {-91, 0}, {0, 360}, {0, -181}})
        EXPECT_EQ(GetMagDec(int16_t(lat), int16_t(lon)), std::nullopt) << lat << " " << lon;
    config().FSDirectory.clear(); // no simulator folder set
    EXPECT_EQ(GetMagDec(0, 0), std::nullopt);
}

TEST_F(SimulatorTest, MagDecTexts) {
    MagDecTable table;
    table.set(0, 0, 1000);
    table.write(config().FSDirectory + "/scenery/Base/Scenery/magdec.bgl");
    EXPECT_EQ(MagDecText(0.4, -0.5), "Magnetic Declination in FS is: -5.493 (East is Negative)");
    EXPECT_EQ(fsMagDecText(0.25, "#.000"),
              "Magnetic Declination in FS is: .250 (East is Negative)");
    EXPECT_EQ(fsMagDecText(std::nullopt), "Magnetic Declination in FS is: not available");
}

TEST_F(SimulatorTest, SceneryCfgAreasByTitle) {
    writeText(config().FSDirectory + "/Scenery.CFG",
              "[General]\r\nTitle=FS9 World Scenery\r\n\r\n"
              "[Area.001]\r\nTitle=Default Terrain\r\nLocal=Scenery\\World\r\nLayer=1\r\n"
              "[Area.002]\r\nTitle=Addon Scenery\r\nLayer=12\r\nActive=TRUE\r\n"
              "[Area.003]\r\nLayer=3\r\nTitle=My Field\r\n");
    EXPECT_EQ(LoadSceneryCFG("addon scenery"), 12);
    EXPECT_EQ(LoadSceneryCFG("My Field"), 3);
    EXPECT_EQ(LoadSceneryCFG("Nowhere"), 0);
    EXPECT_EQ(testPrompts().boxCount(), 0);

    int16_t layer = 0;
    QString section;
    EXPECT_TRUE(FindSceneryArea("Default Terrain", layer, section));
    EXPECT_EQ(layer, 1);
    EXPECT_EQ(section, "[AREA.001]");
    EXPECT_FALSE(FindSceneryArea("Nowhere", layer, section));
    EXPECT_EQ(layer, 12);
    EXPECT_EQ(section, "[AREA.003]");
}

TEST_F(SimulatorTest, MissingSceneryCfg) {
    EXPECT_EQ(LoadSceneryCFG("Addon Scenery"), 0);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "Error - Cannot Load FS Scenery.CFG file.  Check for correct Flight Simulator "
              "Directory in your Options/Preferences. ");
    EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
    int16_t layer = 0;
    QString section;
    EXPECT_FALSE(FindSceneryArea("Addon Scenery", layer, section));
    EXPECT_EQ(layer, 99);
    EXPECT_EQ(testPrompts().boxCount(), 1);
}

TEST_F(SimulatorTest, StartSimulatorFromItsOwnFolder) {
    FakeToolCopy sim(config().FSDirectory, "fs9.EXE", {"sleep 200"});
    StartSimulator();
    ASSERT_TRUE(sim.waitForLog());
    EXPECT_EQ(sim.log(),
              QStringList({"cwd=" + QFileInfo(config().FSDirectory).canonicalFilePath(), "end"}));
    EXPECT_EQ(testPrompts().boxCount(), 0);

    config().fsVersion = 6; // only the 2004 simulator is started
    QFile::remove(sim.path() + ".log");
    StartSimulator();
    EXPECT_FALSE(sim.waitForLog(500));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(SimulatorTest, StartSimulatorFailureSaysSo) {
    StartSimulator();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("Error Starting Flight Simulator \r\n2 "));
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Exclamation);
    EXPECT_EQ(simulatorProgram(config()), config().FSDirectory + "\\FS9.exe");
}

TEST(OutputFilenamesTest, NamesFromTheRoot) {
    const struct {
        const char* root;
        const char* exclude;
    } cases[] = {{"AB.C", "AB_C_EX"},
                 {"MY FIELD", "MY_F_EX"},
                 {"ABCD", "ABCD_EX"},
                 {"ABCDE", "ABCD_EX"},
                 {"", "_EX"}};
    for (const auto& c : cases) {
        SceneryModelClass scenery;
        scenery.RootFilename = c.root;
        SetOutputFilenames(scenery);
        EXPECT_EQ(scenery.ExcludeFilenameRoot, c.exclude) << c.root;
        EXPECT_EQ(scenery.XMLFilename, QString(c.root) + ".XML");
    }
    SceneryModelClass scenery;
    scenery.RootFilename = "KSEA";
    SetOutputFilenames(scenery);
    EXPECT_EQ(scenery.SceneryXCLFilename, "KSEA.xcl");
    EXPECT_EQ(scenery.BGLFilename, "KSEA.bgl");
    EXPECT_EQ(scenery.ExcludeBGLFilename, "KSEA_Exclude.bgl");
    EXPECT_EQ(scenery.ExcludeSCASMFilename, "KSEA_Exclude.SCA");
}

TEST_F(SimulatorTest, SelectAPIFileRemembersItsFolder) {
    config().UserMacroDirectory = dir.filePath("UserAPI");
    QDir().mkpath(config().UserMacroDirectory);
    gLastAPIDirectory.clear();
    gAPIFilename = "before";

    EXPECT_FALSE(SelectAPIFile()); // cancelled
    EXPECT_EQ(gAPIFilename, "before");
    ASSERT_EQ(testPrompts().records().size(), 1);
    EXPECT_EQ(testPrompts().records().last().file.folder, config().UserMacroDirectory);
    EXPECT_EQ(testPrompts().records().last().file.filter, "API files (*.api);;All files (*.*)");

    testPrompts().answerFile(dir.filePath("macros/hangar.api"));
    EXPECT_TRUE(SelectAPIFile());
    EXPECT_EQ(gAPIFilename, dir.filePath("macros/hangar.api"));
    EXPECT_EQ(gLastAPIDirectory, dir.filePath("macros"));

    const int16_t language = gDesktop.language;
    gDesktop.language = 1;
    EXPECT_FALSE(SelectAPIFile());
    EXPECT_EQ(testPrompts().records().last().file.folder, dir.filePath("macros"));
    EXPECT_EQ(testPrompts().records().last().file.filter,
              "Fichiers API (*.api);;Tous les fichiers (*.*)");
    EXPECT_EQ(gAPIFilename, dir.filePath("macros/hangar.api"));
    gDesktop.language = language;
    gLastAPIDirectory.clear();
    gAPIFilename.clear();
}

} // namespace vmk
