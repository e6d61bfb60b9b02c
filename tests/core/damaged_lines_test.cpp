// Key lines whose values do not convert, read through the project loader: a
// line that cannot be converted ends there, what was stored before stays, and
// no box is shown.
#include "airport/airport.h"
#include "areas/lwm_surface.h"
#include "core/globals.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_writer.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "objects/line_class.h"
#include "objects/scenery_object_class.h"
#include "project_test_support.h"
#include "support/file_helpers.h"
#include "support/test_prompts.h"
#include "taxiways/apron.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace vmk {

using test::fileLines;
using test::loadProject;
using test::projectBytes;
using test::testPrompts;

namespace {

// Searches the objects in list order and gives null when there is none of this kind. The pointer
// refers to the object inside the scenery, so it must not outlive it.
template <class Kind> const Kind* firstOf(const SceneryModelClass& scenery) {
    for (const SceneryObject& object : scenery.objects)
        if (const auto* found = dynamic_cast<const Kind*>(&object))
            return found;
    return nullptr;
}

// The opening shared by the cases: a title line and a GENERAL section with the airport's position.
const QStringList kGeneral = {"; damaged.vmk",        " ", "GENERAL", "-LATITUDE = 47.45",
                              "-LONGITUDE = -122.31", " "};

// A spacing and two vertices, enough for the line sections below to be kept as a line object.
const QStringList kLineVertices = {"-DISTANCE = 25 M", "-POINTLL = 1 47.45 -122.31",
                                   "-POINTLL = 2 47.451 -122.31"};

// One section to load with its damaged line among good ones, and a check of what the model then
// holds. A null written field skips the saving half of the test.
struct DamagedCase {
    const char* name;
    QStringList section;
    std::function<void(const SceneryModelClass&)> check;
    // A line the file written afterwards holds.
    const char* written = nullptr;
};

class DamagedLinesTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    void SetUp() override {
        resetCurrentAirport();
        gLoadYieldMs = 0;
        testPrompts().clear();
    }
    void TearDown() override {
        resetCurrentAirport();
        // Puts back a fixed 25, not a saved value.
        gLoadYieldMs = 25;
        testPrompts().clear();
    }
    QTemporaryDir dir;
    WindowClass window;
};

TEST_P(DamagedLinesTest, EndsTheLineQuietlyAndKeepsWhatWasStored) {
    const DamagedCase& c = GetParam();
    const QString path = dir.filePath("damaged.vmk");
    test::writeFile(path, projectBytes(kGeneral + c.section + QStringList{" ", "FIN"}));
    SceneryModelClass scenery;
    // The load as a whole must succeed in spite of the damaged line, without a box and without the
    // abort flag.
    ASSERT_TRUE(loadProject(scenery, window, path));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(gAbortFlag, 0);
    c.check(scenery);
    if (c.written) {
        // Saves under a second name, so the text searched for comes from the stored record and not
        // from the damaged input.
        setProjectFilePaths(scenery, dir.filePath("written.vmk"));
        ASSERT_TRUE(WriteVellumarkFile(scenery));
        EXPECT_TRUE(fileLines(scenery.pathfilename).contains(QLatin1String(c.written)))
            << c.written;
    }
}

const DamagedCase kCases[] = {
    {"ApronDisplayWithAWordForItsColour",
     {"APRON 1", "-ICAO = KTST", "-DISPLAY = 1 100 200", "-DISPLAY = 2.5 x 7", "-POINT = 1 0 0 0",
      "-POINT = 2 10 0 0", "-POINT = 3 0 10 0"},
     [](const SceneryModelClass& scenery) {
         const ApronClass* apron = firstOf<ApronClass>(scenery);
         ASSERT_NE(apron, nullptr);
         // Values are stored one by one from the left: 2.5 is taken as layer 2, the word x stops
         // the line, and the 7 after it is never reached. Both colours therefore stay as the first
         // DISPLAY line set them.
         EXPECT_EQ(apron->record().displaylayer, 2);
         EXPECT_EQ(apron->record().DisplayColor, 100);
         EXPECT_EQ(apron->record().FillColor, 200) << "the earlier fill colour stays";
     },
     "-DISPLAY = 2 100 200"},
    {"TriggerTypeOfTwoWords",
     {"SCENERYOBJECT 1", "-LATITUDE = 47.45", "-LONGITUDE = -122.31", "-SUBELEMENT = TRIGGER",
      "-TRIGGER = REFUEL REPAIR", "-TRIGGERFUEL = 100 YES", "-COMMENT = after the trigger"},
     [](const SceneryModelClass& scenery) {
         const SceneryObjectClass* object = firstOf<SceneryObjectClass>(scenery);
         ASSERT_NE(object, nullptr);
         // REFUEL is stored before REPAIR fails to convert as the height, which stays 0. The fuel
         // and comment lines that follow are still read.
         EXPECT_EQ(object->record().trigger->triggerType, QStringLiteral("REFUEL"));
         EXPECT_EQ(object->record().trigger->triggerHeight, 0);
         EXPECT_EQ(object->record().trigger->triggerFuels.size(), 1);
         EXPECT_EQ(object->record().comment, QStringLiteral("after the trigger"));
     },
     "-TRIGGER = REFUEL 0"},
    {"LineHandsItsObjectABadDisplay",
     QStringList{"LINE 1", "-DISPLAY = 6 255 0"} + kLineVertices +
         QStringList{"-DISPLAY = 8 x 7", "-SCALE = 2", "-COMMENT = post"},
     [](const SceneryModelClass& scenery) {
         const LineClass* line = firstOf<LineClass>(scenery);
         ASSERT_NE(line, nullptr);
         // The line section holds an object of its own. The DISPLAY line before the vertices
         // belongs to the line, which keeps layer 6; the one after them goes to the object, which
         // takes layer 8 before x ends it. SCALE and COMMENT reach the object as well.
         const SceneryObjectStruct& object = line->record().lineObject->record();
         EXPECT_EQ(object.displaylayer, 8);
         EXPECT_EQ(object.scale, 2) << "the lines after it are read";
         EXPECT_EQ(object.comment, QStringLiteral("post"));
         EXPECT_EQ(line->record().displaylayer, 6);
         EXPECT_EQ(line->record().spacing.Number, 25);
     }},
    {"LineHandsItsObjectAParameterBeyondTwenty",
     QStringList{"LINE 1"} + kLineVertices +
         QStringList{"-APIPARAM = 25 \"x\"", "-APIPARAM = 6 \"12\""},
     [](const SceneryModelClass& scenery) {
         const LineClass* line = firstOf<LineClass>(scenery);
         ASSERT_NE(line, nullptr);
         // Parameter 25 is passed over without a box, and the next line still stores parameter 6,
         // without its quotes.
         EXPECT_EQ(line->record().lineObject->record().apiParams[6], QStringLiteral("12"));
     }},
    {"MaskAreaCodeFieldsKeepTheirQuotes",
     {"LWMSURFACETYPE 1", "-DISPLAY = 2 65280 16776960", "-DISPLAY = 3 x 7",
      "-VTPTYPE = \"1024\" ;unknown/perennial", "-VTPLANDCLASS = 21"},
     [](const SceneryModelClass& scenery) {
         const LWMSurfaceClass* area = firstOf<LWMSurfaceClass>(scenery);
         ASSERT_NE(area, nullptr);
         // The second DISPLAY line changes the layer to 3 and stops at x, so the colours of the
         // first one remain.
         EXPECT_EQ(area->record().displaylayer, 3);
         EXPECT_EQ(area->record().DisplayColor, 65280);
         EXPECT_EQ(area->record().FillColor, 16776960);
         // The stored text includes the quotes and drops the remark after the semicolon. The land
         // class, written without quotes in the file, gains them when read.
         EXPECT_EQ(area->record().VTPType, QStringLiteral("\"1024\""));
         EXPECT_EQ(area->record().VTPLandClass, QStringLiteral("\"21\""));
     },
     "-VTPTYPE = \"1024\""},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedLinesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace vmk
