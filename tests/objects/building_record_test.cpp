// A generic building's project record, its life in a document, and its roof
// pad saved and bound again after reopening.
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/project_writer.h"
#include "core/shift_rotate.h"
#include "objects/building_fixture.h"
#include "support/test_prompts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vmk::test {

namespace {

using BuildingRecord = BuildingTest;

// Finds the first line for a key. Matching the key together with " = " keeps -TYPE from accepting
// a longer key that begins the same way. With a roof pad's lines further down, the building's own
// line wins because it comes first.
QString lineOf(const QStringList& lines, const QString& key) {
    for (const QString& line : lines)
        if (line.startsWith(key + QStringLiteral(" = ")))
            return line;
    // A missing key gives a null string, which fails the comparison with the expected text.
    return {};
}

TEST_F(BuildingRecord, ANewBuildingWritesItsDefaults) {
    BuildingClass& building = add();
    const QStringList lines = written(building);
    EXPECT_EQ(lines.first(), "BUILDING 1");
    EXPECT_EQ(lineOf(lines, "-ACTIVE"), "-ACTIVE = True");
    // 8421504 is 0x808080, the building colour the fixture puts in the window, so a new building
    // takes its display colour from there.
    EXPECT_EQ(lineOf(lines, "-DISPLAY"), "-DISPLAY = 5 8421504 0");
    EXPECT_EQ(lineOf(lines, "-TYPE"), "-TYPE = 00000");
    EXPECT_EQ(lineOf(lines, "-ALTITUDE"), "-ALTITUDE = 0 M AGL");
    EXPECT_EQ(lineOf(lines, "-DETAIL"), "-DETAIL = 1");
    // The double space and the trailing space belong to the written form, and these comparisons
    // hold the writer to them exactly.
    EXPECT_EQ(lineOf(lines, "-ADVLEVEL1"), "-ADVLEVEL1 = 10 0 256 256  256 ");
    EXPECT_EQ(lineOf(lines, "-ADVGABLE"), "-ADVGABLE = 0 0 0 0  0 ");
    EXPECT_EQ(lineOf(lines, "-ADVOTHER"), "-ADVOTHER = 0 0 0");
    EXPECT_EQ(lines.last(), " ");
    // An inactive roof pad writes nothing.
    EXPECT_FALSE(lines.join('\n').contains("HELIPAD"));
    // The written altitude reads back as metres above ground.
    const auto back = readBack(lines);
    EXPECT_EQ(back->record().altitude.unit, "M");
    EXPECT_EQ(back->record().altitude.ref, "AGL");
}

// Writes a building whose values differ from the defaults, reads the lines into a fresh one and
// compares field by field. A value that is dropped shows up as a default, and two swapped values
// show up as a pair of failures.
TEST_F(BuildingRecord, EveryValueReadsBackInItsPlace) {
    BuildingClass& building = add(distinctBuilding);
    const auto back = readBack(written(building));
    const BuildingStruct& a = building.record();
    const BuildingStruct& b = back->record();
    EXPECT_EQ(b.active, a.active);
    EXPECT_EQ(b.displaylayer, a.displaylayer);
    EXPECT_EQ(b.displayColor, a.displayColor);
    EXPECT_EQ(b.fillColor, a.fillColor);
    // The comparison is exact, so the written text must carry enough digits to give back the same
    // double, here 47.5012345678.
    EXPECT_EQ(b.latitude.DecimalDegrees, a.latitude.DecimalDegrees);
    EXPECT_EQ(b.longitude.DecimalDegrees, a.longitude.DecimalDegrees);
    EXPECT_EQ(b.ICAOIdent, a.ICAOIdent);
    EXPECT_EQ(b.floors, a.floors);
    EXPECT_EQ(b.length, a.length);
    EXPECT_EQ(b.width, a.width);
    EXPECT_EQ(b.pitch, a.pitch);
    EXPECT_EQ(b.bank, a.bank);
    EXPECT_EQ(b.typeCode, a.typeCode);
    EXPECT_EQ(b.comment, a.comment);
    EXPECT_EQ(b.detail, a.detail);
    EXPECT_EQ(b.altitude.Number, a.altitude.Number);
    EXPECT_EQ(b.altitude.unit, a.altitude.unit);
    EXPECT_EQ(b.altitude.ref, a.altitude.ref);
    EXPECT_EQ(b.heading, a.heading);
    EXPECT_EQ(b.buildingType, a.buildingType);
    EXPECT_EQ(b.roofType, a.roofType);
    EXPECT_EQ(b.sides, a.sides);
    EXPECT_EQ(b.topSizeX, a.topSizeX);
    EXPECT_EQ(b.topSizeZ, a.topSizeZ);
    // Each level has numbers of its own: level 0 holds 10, 2.5, 100, 200 and -300, level 1 holds
    // 11, 3.5, 101, 201 and -301. A level read into its neighbour's place is therefore noticed.
    for (int i = 0; i < kBuildingLevels; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.levels[i].texture, a.levels[i].texture);
        EXPECT_EQ(b.levels[i].height, a.levels[i].height);
        EXPECT_EQ(b.levels[i].X, a.levels[i].X);
        EXPECT_EQ(b.levels[i].Y, a.levels[i].Y);
        EXPECT_EQ(b.levels[i].Z, a.levels[i].Z);
    }
    // The same lines after the header (the copy read back has a number of its own).
    EXPECT_EQ(written(*back).mid(1), written(building).mid(1));
}

// Shows how an altitude falls back when parts are left out or not recognised. A missing unit
// becomes M and a missing or unknown reference becomes AGL, as in "7 km MMM", where the unit is
// also raised to KM. A comma counts as the decimal mark, so "12,5" is 12.5. Unit and reference may
// be run together as in FMSL, while FTAGL ends up as M and AGL.
TEST_F(BuildingRecord, AltitudeLines) {
    const struct {
        const char* line;
        float number;
        const char* unit;
        const char* ref;
    } cases[] = {
        {"-ALTITUDE = 100", 100, "M", "AGL"},        {"-ALTITUDE = 100 MSL", 100, "M", "MSL"},
        {"-ALTITUDE = 30 FT MSL", 30, "FT", "MSL"},  {"-ALTITUDE = 30 FTAGL", 30, "M", "AGL"},
        {"-ALTITUDE = 12,5 FMSL", 12.5, "F", "MSL"}, {"-ALTITUDE = 7 km MMM", 7, "KM", "AGL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto back = readBack({QLatin1String(c.line)});
        EXPECT_EQ(back->record().altitude.Number, c.number);
        EXPECT_EQ(back->record().altitude.unit, c.unit);
        EXPECT_EQ(back->record().altitude.ref, c.ref);
    }
}

// Covers values that are empty, worded or badly formed. An empty -ADVTYPE or -TYPE leaves the
// building rectangular with type code 00000, and DENSE is read as detail 3. The French keys fill
// the size fields: LONGUEUR the length, LARGEUR the width and HAUTEUR the floors. Repeated spaces
// inside a comment come back as one.
TEST_F(BuildingRecord, KeysThatKeepOrChangeTheirValue) {
    const auto back =
        readBack({"-ADVTYPE = ", "-ROOFTYPE = 2", "-TYPE = ", "-LONGUEUR = 12,5", "-LARGEUR = 13.5",
                  "-HAUTEUR = abc", "-DETAIL = DENSE", "-COMMENT = a  b", "-HELIPAD = 1 2"});
    const BuildingStruct& s = back->record();
    EXPECT_EQ(s.buildingType, kRectangularBuilding);
    EXPECT_EQ(s.roofType, kRidgeRoof);
    EXPECT_EQ(s.typeCode, "00000");
    EXPECT_EQ(s.length, 12); // halves to even
    EXPECT_EQ(s.width, 14);
    EXPECT_EQ(s.floors, 0); // no number reads as 0
    EXPECT_EQ(s.detail, 3);
    EXPECT_EQ(s.comment, "a b");
}

// Unlike the lenient keys above, these two reject what they cannot read: a truth value that is
// neither true nor false, a colour that is no number, and a -DISPLAY line that stops after its
// first value.
TEST_F(BuildingRecord, AnUnreadableTruthOrColourIsAReadError) {
    for (const char* line : {"-ACTIVE = maybe", "-DISPLAY = 5 red 0", "-DISPLAY = 5"}) {
        SCOPED_TRACE(line);
        BuildingClass building;
        // The line goes straight to the building's own reader, so the exception itself is seen
        // here.
        EXPECT_THROW(building.ReadKRVFile(*model, KeyLine(QLatin1String(line))), std::exception);
    }
}

TEST_F(BuildingRecord, AnActiveRoofPadIsWrittenInsideTheSection) {
    BuildingClass& building = add();
    putPadOnRoof(building, *model);
    const QStringList lines = written(building);
    const int pad = lines.indexOf(QRegularExpression("^HELIPAD \\d+$"));
    // indexOf gives -1 when no pad header was written. The test must stop there, as the lines
    // before the header are fetched by index next.
    ASSERT_GT(pad, 0);
    EXPECT_EQ(lines.at(pad - 1), " ");
    EXPECT_EQ(lines.at(pad - 2), lineOf(lines, "-ADVOTHER"));
    // The pad's own closing line, then the building's.
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({" ", " "}));
}

// Turns and moves a building with an active pad, checking how the heading wraps and that the pad
// keeps to the building's place.
TEST_F(BuildingRecord, RotatingAndMovingTakeAnActivePadAlong) {
    BuildingClass& building = add();
    putPadOnRoof(building, *model);
    const struct {
        double from;
        double by;
        double to;
    } turns[] = {{355, 10, 5}, {0, -1, 359}, {350, 10, 360}};
    for (const auto& t : turns) {
        building.record().heading = t.from;
        building.RotateObject(t.by, *model);
        EXPECT_EQ(building.record().heading, t.to) << t.from << " + " << t.by;
    }
    // With zeros in the last two arguments, the first two are the new position.
    building.MoveObject(30, -40, *model, 0, 0);
    EXPECT_EQ(building.posX(), 30);
    EXPECT_EQ(building.roofHelipad()->posX(), 30);
    EXPECT_EQ(building.roofHelipad()->posY(), -40);
    // With the last two arguments set, they are an offset from the present position, and the
    // leading zeros do not send the building to the origin: x goes from 30 to 35.
    building.MoveObject(0, 0, *model, 5, 5);
    EXPECT_EQ(building.roofHelipad()->posX(), 35);
    EXPECT_EQ(building.roofHelipad()->record().latitude.DecimalDegrees,
              building.record().latitude.DecimalDegrees);
}

// Turns the whole document by 90 degrees with no shift. The turn is clockwise, so a building 100 m
// east of the origin ends 100 m south of it, and its heading goes from 30 to 120.
TEST_F(BuildingRecord, ShiftAndRotateTakeTheBuildingAndItsPad) {
    BuildingClass& building = add([](BuildingStruct& s) { s.heading = 30; });
    building.MoveObject(100, 0, *model, 0, 0);
    putPadOnRoof(building, *model);
    ShiftRotateMove move = readShiftRotateMove("0", "0", "90");
    shiftRotateScenery(*model, move);
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // Turning through sines and cosines leaves tiny remainders, so positions are compared within a
    // millimetre.
    EXPECT_NEAR(building.posX(), 0, 1e-3);
    EXPECT_NEAR(building.posY(), -100, 1e-3);
    EXPECT_DOUBLE_EQ(building.record().heading, 120);
    EXPECT_NEAR(building.roofHelipad()->posY(), -100, 1e-3);
    EXPECT_DOUBLE_EQ(building.roofHelipad()->record().Heading, 30);
}

// Deleting goes through a confirmation box. After No the call returns false and the counts stand;
// after Yes only the building count drops, and the pad that was counted when the building was
// constructed stays in nHelipad.
TEST_F(BuildingRecord, DeleteAsksAndKeepsTheHelipadCount) {
    BuildingClass& building = add();
    EXPECT_EQ(model->nBldg, 1);
    EXPECT_EQ(model->nHelipad, 1); // the roof pad made with it
    // The answer has to be lined up before DeleteObject runs, because the box is answered from
    // inside that call.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(building.DeleteObject(*model));
    EXPECT_EQ(model->nBldg, 1);
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(building.DeleteObject(*model));
    EXPECT_EQ(testPrompts().lastBox().text, "Delete Object: Building 1");
    EXPECT_EQ(model->nBldg, 0);
    EXPECT_EQ(model->nHelipad, 1);
    // The prompts are shared between tests, and others expect a box count of zero.
    testPrompts().clear();
}

// Follows the steps of copying an object: duplicate, construct in the document, then hand over the
// values. The pad's values must arrive with the building's, but in a pad that belongs to the copy.
TEST_F(BuildingRecord, ACopyHasARoofPadOfItsOwn) {
    BuildingClass& source = add();
    putPadOnRoof(source, *model);
    source.roofHelipad()->record().Comment = QStringLiteral("source pad");
    auto copy = source.Duplicate();
    copy->ConstructObject(*model, window, QString());
    // The hand-over has two halves, and the order matters: the source must put its values out
    // before the copy takes them in.
    source.TransferToStruct();
    copy->TransferFromStruct();
    auto& building = static_cast<BuildingClass&>(*copy);
    // If both buildings held one pad, the comparisons of its comment would compare the pad with
    // itself and prove nothing.
    ASSERT_NE(building.roofHelipad(), source.roofHelipad());
    EXPECT_EQ(building.roofHelipad()->record().Comment, "source pad");
    EXPECT_TRUE(building.hasActiveRoofHelipad());
    // Changing the copy's pad and then looking at the source's shows that the two are independent
    // after the transfer as well.
    building.roofHelipad()->record().Comment = QStringLiteral("copy pad");
    EXPECT_EQ(source.roofHelipad()->record().Comment, "source pad");
}

// The text is made of kind, roof, length x width and comment. A type of -1 with roof 7 has no
// names to show, so the line starts at the size.
TEST_F(BuildingRecord, ObjectTreeTextAndKey) {
    const struct {
        int16_t type;
        int16_t roof;
        const char* text;
    } cases[] = {
        {0, 0, "Rectangular Building with Flat Roof 40 x 18 : Hangar; north side"},
        {1, 0, "Pyramidal Building with Flat Roof 40 x 18 : Hangar; north side"},
        {2, 3, "Multisided Building with Slant Roof 40 x 18 : Hangar; north side"},
        {-1, 7, "40 x 18 : Hangar; north side"},
    };
    BuildingStruct s;
    distinctBuilding(s);
    for (const auto& c : cases) {
        s.buildingType = c.type;
        s.roofType = c.roof;
        EXPECT_EQ(buildingTreeText(s), c.text);
    }
    BuildingClass building;
    building.setIndex(7);
    // The key pads the number with zeros to five digits, so keys sort as text in number order; the
    // name shown to the user has the plain number.
    EXPECT_EQ(building.keystring(), "Building00007");
    EXPECT_EQ(building.Ident(), "Building 7");
}

// ---- the roof pad in a whole project

class BuildingProject : public BuildingTest {
protected:
    // Loading runs without its yield interval here, and the prompts start empty so that a box
    // count of zero speaks for this test alone.
    void SetUp() override {
        BuildingTest::SetUp();
        gLoadYieldMs = 0;
        testPrompts().clear();
    }
    // The yield interval is a global and would otherwise stay at 0 for later tests. The base class
    // is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        gLoadYieldMs = 25;
        testPrompts().clear();
        BuildingTest::TearDown();
    }
    // Gives the scenery its file paths inside the temporary folder, writes it and returns the path
    // it was saved under. The scenery keeps that path, so saving under another name leaves the
    // earlier file as it was.
    QString save(SceneryModelClass& scenery, const QString& name) {
        setProjectFilePaths(scenery, dir.filePath(name));
        EXPECT_TRUE(WriteVellumarkFile(scenery));
        return scenery.pathfilename;
    }
    // The pointers are borrowed from the document, in the order of its object list, and are good
    // only while the document keeps those objects.
    static std::vector<BuildingClass*> buildingsOf(SceneryModelClass& scenery) {
        std::vector<BuildingClass*> found;
        for (SceneryObject& object : scenery.objects)
            if (auto* building = dynamic_cast<BuildingClass*>(&object))
                found.push_back(building);
        return found;
    }
    // Returns void because ASSERT_TRUE leaves the function with a bare return. The file is closed
    // when it goes out of scope, so the lines are on disk before the project is loaded.
    static void writeLines(const QString& path, const QStringList& lines) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(projectBytes(lines));
    }
    // Counts the helipads that stand in the document's object list. A pad held by a building is
    // not in that list, which is how the tests tell a bound pad from a loose one.
    static int helipadsIn(SceneryModelClass& scenery) {
        int count = 0;
        for (SceneryObject& object : scenery.objects)
            count += dynamic_cast<HelipadClass*>(&object) != nullptr;
        return count;
    }

    // The folder and the projects saved in it are removed when the test object is destroyed.
    QTemporaryDir dir;
};

// Saves two buildings, one with a pad, and a loose helipad, then opens the file as a new document.
// The pad must return to its own building, the other building must stay without one, and the loose
// helipad must stay in the list.
TEST_F(BuildingProject, ARoofPadIsItsBuildingsAgainAfterReopening) {
    // Positions whose latitude and longitude do not give back the very same metres.
    BuildingClass& first = add([](BuildingStruct& s) {
        s.comment = QStringLiteral("first");
        s.altitude = {0, QStringLiteral("M"), QStringLiteral("AGL")};
    });
    first.MoveObject(123.456789, -98.7654321, *model, 0, 0);
    putPadOnRoof(first, *model);
    // The type marks this pad, so that finding it again proves that its record was kept and not
    // replaced by a new pad's defaults.
    first.roofHelipad()->record().Type = QStringLiteral("H");
    BuildingClass& second = add([](BuildingStruct& s) {
        s.comment = QStringLiteral("second");
        s.altitude = {0, QStringLiteral("M"), QStringLiteral("AGL")};
    });
    second.MoveObject(-1000.1, 2000.2, *model, 0, 0);
    // A helipad of its own elsewhere stays one.
    std::unique_ptr<SceneryObject> loose = std::make_unique<HelipadClass>();
    loose->ConstructObject(*model, window, QString());
    loose->MoveObject(500, 500, *model, 0, 0);
    model->objects.AddWithIndexBump(loose);
    const QString path = save(*model, "roof.vmk");

    SceneryModelClass reopened;
    ASSERT_TRUE(loadProject(reopened, window, path));
    EXPECT_EQ(testPrompts().boxCount(), 0);
    const std::vector<BuildingClass*> buildings = buildingsOf(reopened);
    ASSERT_EQ(buildings.size(), 2u);
    // The building is recognised by its comment, so the test does not depend on the order in which
    // the file gives the buildings back.
    BuildingClass* withPad =
        buildings[0]->record().comment == "first" ? buildings[0] : buildings[1];
    BuildingClass* without = withPad == buildings[0] ? buildings[1] : buildings[0];
    ASSERT_TRUE(withPad->hasActiveRoofHelipad());
    EXPECT_EQ(withPad->roofHelipad()->record().Type, "H");
    EXPECT_NEAR(withPad->roofHelipad()->posX(), withPad->posX(), 1e-6);
    EXPECT_NEAR(withPad->roofHelipad()->posY(), withPad->posY(), 1e-6);
    EXPECT_FALSE(without->hasActiveRoofHelipad());
    // The loose helipad is the only one left in the list; a count of 2 would mean the roof pad had
    // also been kept as an object of its own.
    EXPECT_EQ(helipadsIn(reopened), 1);

    // Saved again, the buildings and the pads are the same.
    const auto before = sectionsAsRead(fileLines(path));
    // Saving what was reopened must give the same sections, so opening and saving again does not
    // change a project. Both helipad sections are compared, the roof pad's and the loose one's.
    const auto again = sectionsAsRead(fileLines(save(reopened, "again.vmk")));
    for (const char* section : {"BUILDING#1", "BUILDING#2", "HELIPAD#1", "HELIPAD#2"})
        EXPECT_EQ(again.value(section), before.value(section)) << section;
}

// Position alone cannot settle which of two buildings on the same spot owns the pad, so the
// section it was written in has to decide.
TEST_F(BuildingProject, ThePadInsideABuildingsSectionIsThatBuildingsFirst) {
    // Two buildings on one spot; the second carries the pad, 5 mm off its
    // centre in the file.
    for (const char* comment : {"plain", "with pad"}) {
        BuildingClass& building =
            add([&](BuildingStruct& s) { s.comment = QLatin1String(comment); });
        building.MoveObject(40, 60, *model, 0, 0);
    }
    BuildingClass& carrier = *buildingsOf(*model).at(1);
    putPadOnRoof(carrier, *model);
    const QString path = save(*model, "pair.vmk");
    QStringList lines = fileLines(path);
    // The first -POSX line in the file is taken as the pad's. It is rewritten from 40 to 40.005,
    // so the pad no longer matches the centre exactly.
    const int posX = lines.indexOf(QRegularExpression("-POSX = .*"));
    ASSERT_GT(posX, 0);
    lines[posX] = QStringLiteral("-POSX = 40.005");
    writeLines(path, lines);

    SceneryModelClass reopened;
    ASSERT_TRUE(loadProject(reopened, window, path));
    const std::vector<BuildingClass*> buildings = buildingsOf(reopened);
    ASSERT_EQ(buildings.size(), 2u);
    EXPECT_EQ(buildings[0]->record().comment, "plain");
    EXPECT_FALSE(buildings[0]->hasActiveRoofHelipad());
    EXPECT_TRUE(buildings[1]->hasActiveRoofHelipad());
    // A pad that was not bound would appear here as a loose helipad.
    EXPECT_EQ(helipadsIn(reopened), 0);
}

// The helipad has its own place in the document, 2 cm east of the building's centre. That is too
// far for it to be taken as a roof pad on opening, so it stays in the list and the building has no
// active pad.
TEST_F(BuildingProject, APadBesideABuildingStaysAHelipad) {
    BuildingClass& building = add();
    building.MoveObject(10, 10, *model, 0, 0);
    std::unique_ptr<SceneryObject> pad = std::make_unique<HelipadClass>();
    pad->ConstructObject(*model, window, QString());
    pad->MoveObject(10.02, 10, *model, 0, 0);
    model->objects.AddWithIndexBump(pad);
    const QString path = save(*model, "beside.vmk");
    SceneryModelClass reopened;
    ASSERT_TRUE(loadProject(reopened, window, path));
    EXPECT_EQ(helipadsIn(reopened), 1);
    EXPECT_FALSE(buildingsOf(reopened).at(0)->hasActiveRoofHelipad());
}

} // namespace

} // namespace vmk::test
