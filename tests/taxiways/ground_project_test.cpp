// Start positions, fuel areas and helipads in a whole project: saved and
// reopened they are the same, their file is its golden file, and the
// generated document carries their elements in the airport's order.
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"
#include "generation/xml_generator.h"
#include "taxiways/ground_test_support.h"

#include <QFile>
#include <QTemporaryDir>

namespace vmk::test {

namespace {

// Each test gets its own folder and document. build must run before save, since the base fixture
// supplies the airport and its taxiway points but no ground object.
class GroundProject : public GroundObjectTest {
protected:
    void SetUp() override {
        GroundObjectTest::SetUp();
        gLoadYieldMs = 0;
        // Cleared after the base has built its document, so a later box count starts from zero
        // whatever that setup showed.
        testPrompts().clear();
    }
    void TearDown() override {
        // A fixed 25 goes back, not the value SetUp found, so tests that run later in the same
        // process load with 25.
        gLoadYieldMs = 25;
        testPrompts().clear();
        GroundObjectTest::TearDown();
    }

    // One object of each kind, each with values apart from its defaults.
    void build() {
        // addAt returns a reference to the object already filed in the model, so editing its
        // record changes what save writes.
        PositionClass& start = addAt<PositionClass>(-120.5, 40.25);
        start.record().Altitude = {1200, QStringLiteral("FT"), QStringLiteral("MSL")};
        start.record().Heading = 90;
        start.record().Number = QStringLiteral("09");
        start.record().Designator = QStringLiteral("RIGHT");
        start.record().DisplayColor = 255;
        start.record().FillColor = 0;
        FuelAreaClass& fuel = addAt<FuelAreaClass>(60, -30);
        fuel.record().Width = {45.5, QStringLiteral("M")};
        fuel.record().Comment = QStringLiteral("north pumps");
        fuel.record().DisplayColor = 65280;
        fuel.record().FillColor = 0;
        HelipadClass& pad = addAt<HelipadClass>(200, 150.75);
        HelipadStruct& p = pad.record();
        p.Length = {25.5, QStringLiteral("M")};
        p.Heading = 33;
        p.Altitude = {8, QStringLiteral("M"), QStringLiteral("AGL")};
        p.Texture = QStringLiteral("pad2.bmp");
        p.StartPosition = 1;
        p.InvisibleRunway = 1;
        p.PadColor = {0, 180, 0};
        p.DisplayColor = 16711680;
        p.FillColor = 0;
    }

    // The sections of the three kinds, in file order.
    static QStringList groundSections(const QStringList& lines) {
        QStringList out;
        // A header line opens a section and a line of exactly one space closes it. The closing
        // test comes after the copy, so the separator belongs to the result: "FUEL 1", "x", " ",
        // "y" gives the first three lines and drops "y".
        bool inside = false;
        for (const QString& line : lines) {
            if (line.startsWith("POSITION ") || line.startsWith("FUEL ") ||
                line.startsWith("HELIPAD "))
                inside = true;
            if (inside)
                out << line;
            if (line == QLatin1String(" "))
                inside = false;
        }
        return out;
    }

    QString save(SceneryModelClass& scenery, const QString& name) {
        // The writer takes no path of its own, so the scenery must carry the new one before the
        // call. A failed write fails the test but still returns the path.
        setProjectFilePaths(scenery, dir.filePath(name));
        EXPECT_TRUE(WriteVellumarkFile(scenery));
        return scenery.pathfilename;
    }

    QTemporaryDir dir;
};

TEST_F(GroundProject, SaveAndReopenGiveTheSameObjectsAndBytes) {
    build();
    const QString first = save(*model, QStringLiteral("ground.vmk"));
    // With the variable set, the written file is also copied to the path it holds. QFile::copy
    // does not overwrite, so a file already there stays as it is.
    if (qEnvironmentVariableIsSet("VMK_DUMP_GOLDEN"))
        QFile::copy(first, qEnvironmentVariable("VMK_DUMP_GOLDEN"));
    const QStringList written = fileLines(first);
    const QStringList golden =
        fileLines(QStringLiteral(VMK_FIXTURES_DIR "/taxiways/golden_ground_objects.vmk"));
    // Without golden lines the comparison would say nothing if no section had been written either,
    // as two empty lists are equal.
    ASSERT_FALSE(golden.isEmpty());
    // The rest of the file (the airport, taxiway points with GUIDs of their
    // own) is not these kinds' part.
    EXPECT_EQ(groundSections(written), groundSections(golden));

    SceneryModelClass again;
    ASSERT_TRUE(loadProject(again, window, first));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    int fuel = 0, starts = 0, pads = 0;
    for (SceneryObject& object : again.objects) {
        fuel += dynamic_cast<FuelAreaClass*>(&object) ? 1 : 0;
        if (auto* start = dynamic_cast<PositionClass*>(&object)) {
            ++starts;
            EXPECT_EQ(start->record().Altitude.Number, 1200);
            EXPECT_EQ(start->record().Altitude.unit, "FT");
        }
        if (auto* pad = dynamic_cast<HelipadClass*>(&object)) {
            ++pads;
            EXPECT_EQ(pad->record().Length.Number, 25.5);
            EXPECT_EQ(pad->record().Texture, "pad2.bmp");
        }
    }
    EXPECT_EQ(fuel, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(pads, 1);
    // The second save has its own name, so the first file survives. Equal sections also cover the
    // values not checked one by one above, such as colours and comments.
    const QStringList rewritten = fileLines(save(again, QStringLiteral("again.vmk")));
    EXPECT_EQ(groundSections(rewritten), groundSections(written));
}

TEST_F(GroundProject, TheAirportWritesItsStartsBeforeItsHelipadsAndNoFuelArea) {
    build();
    // Saving comes first because it gives the scenery its paths; the XML is then expected beside
    // the project under the same base name.
    save(*model, QStringLiteral("ground.vmk"));
    ASSERT_TRUE(GenerateSceneryXML(*model));
    QFile file(dir.filePath(QStringLiteral("ground.XML")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    const qsizetype start = xml.indexOf("type = \"RUNWAY\"");
    const qsizetype pad = xml.indexOf("<Helipad");
    const qsizetype padStart = xml.indexOf("type = \"HELIPAD\"");
    const qsizetype end = xml.indexOf("</Airport>");
    // indexOf gives -1 for a missing text. With start above 0, each comparison in the chain that
    // follows also proves that its right-hand text was found.
    ASSERT_GT(start, 0);
    EXPECT_LT(start, pad);
    EXPECT_LT(pad, xml.indexOf("<Runway"));
    EXPECT_LT(xml.indexOf("<Runway"), padStart);
    EXPECT_LT(padStart, end);
    // One is the start position's, of type RUNWAY, the other the helipad's, of type HELIPAD.
    EXPECT_EQ(xml.count("<Start"), 2);
    // The fuel area's comment serves as its trace, since no other object built here carries that
    // text.
    EXPECT_FALSE(xml.contains("north pumps"));
    EXPECT_EQ(xml.lastIndexOf("<Helipad"), pad) << "written once, inside the airport";
}

} // namespace

} // namespace vmk::test
