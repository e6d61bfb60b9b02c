// The scenery object's project record: every kind written and read back,
// the older sections and keys, the altitude's many spellings, and values that
// do not convert.
#include "core/project_error.h"
#include "core/scenery_kinds.h"
#include "objects/scenery_object_fixture.h"

#include <QRegularExpression>

namespace vmk::test {
namespace {

class SceneryObjectRecordRoundTrip : public SceneryObjectTest,
                                     public ::testing::WithParamInterface<KindFill> {};

// The comparison goes by project lines: write, read into a fresh object, write again. A written
// key that the reader drops or changes shows as a differing line.
TEST_P(SceneryObjectRecordRoundTrip, WrittenRecordReadsBackTheSame) {
    SceneryObjectClass& object = add(GetParam().fill);
    object.record().comment = QStringLiteral("north  side");
    const QStringList lines = written(object);
    EXPECT_EQ(lines.constFirst(), QStringLiteral("SCENERYOBJECT 1"));
    EXPECT_EQ(lines.constLast(), QStringLiteral(" "));

    const std::unique_ptr<SceneryObjectClass> back = readBack(lines);
    // The object read back isn't filed in the document, so it is given the original's index;
    // otherwise the header line, SCENERYOBJECT 1, could differ.
    back->setIndex(object.Index());
    // Runs of blanks in a free text come back as one.
    object.record().comment = QStringLiteral("north side");
    EXPECT_EQ(written(*back), written(object));
    EXPECT_EQ(back->otype(), object.otype());
}

// A project lists every object's MDL and beacon fields, mostly empty: a
// record read back holds room only for the parts its object had written.
TEST_P(SceneryObjectRecordRoundTrip, ReadRecordMakesRoomOnlyForItsOwnParts) {
    // The beacon and MDL keys stand even in the records of other kinds, with empty values. Reading
    // an empty value must not make written() true for a part the original never filled.
    SceneryObjectClass& object = add(GetParam().fill);
    const std::unique_ptr<SceneryObjectClass> back = readBack(written(object));
    const SceneryObjectStruct& a = object.record();
    const SceneryObjectStruct& b = back->record();
    EXPECT_EQ(b.mdlObject.written(), a.mdlObject.written());
    EXPECT_EQ(b.attachedObject.written(), a.attachedObject.written());
    EXPECT_EQ(b.windsock.written(), a.windsock.written());
    EXPECT_EQ(b.effect.written(), a.effect.written());
    EXPECT_EQ(b.trigger.written(), a.trigger.written());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SceneryObjectRecordRoundTrip, ::testing::ValuesIn(kKindFills),
                         kindName);

TEST_F(SceneryObjectTest, RecordKeysComeInTheirOrderWithTheBeaconAlwaysWritten) {
    SceneryObjectClass& object = add(beaconObject);
    // The whole record is compared, so a new key or a changed order fails here. In -ATTACHEDOBJECT
    // the angles come as bank 2, heading 3.5, pitch 1, which isn't the order of the object's own
    // -PITCH, -BANK and -ORIENTATION.
    EXPECT_EQ(written(object), QStringList({"SCENERYOBJECT 1",
                                            "-ACTIVE = True",
                                            "-DISPLAY = 8 0 16777215",
                                            "-ICAO = ",
                                            "-LATITUDE = 47.5",
                                            "-LONGITUDE = 8.5",
                                            "-PITCH = 0",
                                            "-BANK = 0",
                                            "-SCALE = 1",
                                            "-ORIENTATION = 0",
                                            "-OBJNAME = Beacon tower",
                                            "-OBJGUID = fedcba9876543210fedcba9876543210",
                                            "-MDLOBJECT = ",
                                            "-MDLDESCRIPTION = ",
                                            "-MDLSOURCEFILE = ",
                                            "-MDLINBGLFLAG = 1",
                                            "-SYMBOL = 0",
                                            "-SYMBOLSIZE = 0 0",
                                            "-ALTITUDE = 0 M AGL",
                                            "-DETAIL = 1",
                                            "-SUBELEMENT = LIBRARYOBJECT",
                                            "-BEACON = CIVILIAN SEA_PORT",
                                            "-ATTACHEDOBJECT = attachpt_beacon 2 3.5 1",
                                            "-COMMENT = ",
                                            " "}));
    // Inside a line of objects the section's header is the line's own.
    EXPECT_EQ(written(object, 1), written(object).mid(1));
}

TEST_F(SceneryObjectTest, KindLinesStandBetweenTheKindAndTheBeacon) {
    const struct {
        void (*fill)(SceneryObjectStruct&);
        QStringList lines;
    } cases[] = {
        {windsock, {"-WINDSOCKPOLE = 6 128 128 128", "-WINDSOCK = 3 255 128 0 1"}},
        {effect, {"-EFFECT = fx_smoke", "-EFFECTPARAMS = \"CYCLE=1; SIZE=2\""}},
        {trigger,
         {"-TRIGGER = REFUEL_REPAIR 4.5", "-TRIGGERFUEL = 100 YES",
          "-TRIGGERFUEL = JETA PRIOR_REQUEST"}},
        {libraryObject, {}},
    };
    for (const auto& c : cases) {
        const QStringList lines = written(add(c.fill));
        // indexOf with a regular expression has to match the whole string, so the patterns end in
        // .* to cover the value.
        const qsizetype kind = lines.indexOf(QRegularExpression(QStringLiteral("-SUBELEMENT.*")));
        const qsizetype beacon = lines.indexOf(QRegularExpression(QStringLiteral("-BEACON.*")));
        // Takes what lies strictly between the two lines. For a library object -BEACON follows the
        // kind at once, so the length is beacon - kind - 1 = 0 and the list is empty.
        EXPECT_EQ(lines.mid(kind + 1, beacon - kind - 1), c.lines) << lines.join('|').toStdString();
    }
    const QStringList macro = written(add(macroObject));
    // All 20 parameters are written though the filler sets only four: an empty one becomes a pair
    // of quotes after its number.
    EXPECT_EQ(macro.filter(QStringLiteral("-APIPARAM")).size(), 20);
    EXPECT_TRUE(macro.contains(QStringLiteral("-APIPARAM = 1 \"\"")));
    EXPECT_TRUE(macro.contains(QStringLiteral("-APIPARAM = 8 \"x y\"")));
}

// A macro parameter of several words was read as its first word.
TEST_F(SceneryObjectTest, MacroParameterOfSeveralWordsSurvivesWhole) {
    SceneryObjectClass& object = add(macroObject);
    // The semicolon and the blanks have to stay inside the value and not end it.
    object.record().apiParams[9] = QStringLiteral("\"a b\"; c");
    const std::unique_ptr<SceneryObjectClass> back = readBack(written(object));
    EXPECT_EQ(back->record().apiParams[8], QStringLiteral("x y"));
    // A double quote inside a value does not survive; the rest does.
    EXPECT_EQ(back->record().apiParams[9], QStringLiteral("a b; c"));
}

// A kind the program does not know stays what it was; it is no library object.
TEST_F(SceneryObjectTest, UnknownKindIsKeptThroughLoadAndSave) {
    for (const char* word : {"FUTURE_KIND", "UNKNOWN"}) {
        SceneryObjectClass& object = add([word](SceneryObjectStruct& s) {
            s.subelement = QLatin1String(word);
            // A GUID in the usual library form makes this the harder case: neither reading nor
            // InitializeObject may take it as a sign of a library object.
            s.objectGUID = QStringLiteral("0123456789abcdef0123456789abcdef");
        });
        const std::unique_ptr<SceneryObjectClass> back = readBack(written(object));
        back->InitializeObject(*model);
        EXPECT_EQ(back->record().subelement, QLatin1String(word));
        EXPECT_EQ(back->otype(), QStringLiteral("SceneryObject"));
        EXPECT_EQ(written(*back).filter(QStringLiteral("-SUBELEMENT")),
                  QStringList{QStringLiteral("-SUBELEMENT = ") + QLatin1String(word)});
    }
}

TEST_F(SceneryObjectTest, OlderSectionsMakeSceneryObjects) {
    for (const char* word : {"SCENERYOBJECT", "3DOBJECT", "POLY3D"}) {
        const SceneryKind* kind = kindOfSection(QLatin1String(word));
        ASSERT_NE(kind, nullptr) << word;
        ASSERT_NE(kind->make, nullptr) << word;
        // make() hands over a new object, which lives until the end of this statement; the cast
        // looks only at its type.
        EXPECT_NE(dynamic_cast<SceneryObjectClass*>(kind->make().get()), nullptr) << word;
    }
    // Older files place the object by map metres and name it by -TYPE.
    const std::unique_ptr<SceneryObjectClass> older =
        readBack({"3DOBJECT 4", "-POSX = 100", "-POSY = -50", "-TYPE = Old  house",
                  "-MDLTEXTURE = WALL.BMP ROOF.BMP", "-ALTITUDE = 12 AGL", " "});
    // By the time the object is completed its metres have become degrees. 100 m east puts the
    // longitude a little above 8.5; 50 m south is about 0.00045 degrees, so the latitude lies
    // between 47.49 and 47.5.
    older->InitializeObject(*model);
    const SceneryObjectStruct& s = older->record();
    EXPECT_EQ(s.subelement, kOlderObjectKind);
    EXPECT_EQ(older->otype(), QStringLiteral("PXW_IMPORT"));
    EXPECT_EQ(s.objectName, QStringLiteral("Old house"));
    EXPECT_GT(s.latitude.DecimalDegrees, 47.49);
    EXPECT_LT(s.latitude.DecimalDegrees, 47.5);
    EXPECT_GT(s.longitude.DecimalDegrees, 8.5);
    EXPECT_NEAR(s.posX, 100, 0.01);
    EXPECT_NEAR(s.posY, -50, 0.01);

    // No InitializeObject here: the kind is settled while -TYPE is read. A value like this one, a
    // macro file with a leading @, makes a macro object, and the @ stays in the name.
    const std::unique_ptr<SceneryObjectClass> macro =
        readBack({"POLY3D 2", "-TYPE = @C:\\Macros\\HANGAR.API", " "});
    EXPECT_EQ(macro->record().subelement, kMacroObjectKind);
    EXPECT_EQ(macro->record().objectName, QStringLiteral("@C:\\Macros\\HANGAR.API"));
}

// What is missing or not understood falls back to M and AGL. The reference may be joined to the
// unit: FMSL splits into F and MSL, and the unit stays F rather than becoming FT. METERS comes
// down to M, small letters are raised, 12,5 reads as 12.5, and the unknown mmm gives AGL.
TEST_F(SceneryObjectTest, AltitudeReadsUnitAndReferenceHoweverWritten) {
    const struct {
        const char* line;
        float number;
        const char* unit;
        const char* ref;
    } cases[] = {
        {"-ALTITUDE = 12 M AGL", 12, "M", "AGL"},
        {"-ALTITUDE = 12 AGL", 12, "M", "AGL"},
        {"-ALTITUDE = 12 MSL", 12, "M", "MSL"},
        {"-ALTITUDE = 12 FMSL", 12, "F", "MSL"},
        {"-ALTITUDE = 12", 12, "M", "AGL"},
        {"-ALTITUDE = 12 METERS", 12, "M", "AGL"},
        {"-ALTITUDE = 12,5 ft mmm", 12.5, "FT", "AGL"},
        {"-ALTITUDE = 3 ft msl", 3, "FT", "MSL"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<SceneryObjectClass> object = readBack({QLatin1String(c.line)});
        const AltitudeClass& a = object->record().altitude;
        EXPECT_EQ(a.Number, c.number) << c.line;
        EXPECT_EQ(a.unit, QLatin1String(c.unit)) << c.line;
        EXPECT_EQ(a.ref, QLatin1String(c.ref)) << c.line;
    }
}

TEST_F(SceneryObjectTest, ValueThatDoesNotConvertFailsTheLineAfterItsEarlierValues) {
    SceneryObjectClass object;
    object.ConstructObject(*model, window, QString());
    // The number tells the failures apart: 13 for a value that is missing or doesn't convert, 6
    // for the 300 that is too large for its field, and 9 for parameter 21 where there are 20.
    const struct {
        const char* line;
        int32_t error;
    } cases[] = {
        {"-DISPLAY = 5", 13},        {"-ACTIVE = perhaps", 13}, {"-WINDSOCKPOLE = 6 300 0 0", 6},
        {"-APIPARAM = 21 \"x\"", 9}, {"-SCALE = large", 13},
    };
    for (const auto& c : cases) {
        // Reaching ADD_FAILURE means the line was accepted. The error is caught line by line, so
        // the same object goes on to the next case and ends up with the partial results of them
        // all.
        try {
            object.ReadKRVFile(*model, KeyLine(QLatin1String(c.line)));
            ADD_FAILURE() << c.line;
        } catch (const ProjectError& error) {
            EXPECT_EQ(error.number(), c.error) << c.line;
        }
    }
    // -DISPLAY fails for want of its further values, but the 5 before them stays, and so does the
    // pole height 6 before the bad 300. Where the first value itself fails, the constructed one
    // remains: active -1 and scale 1.
    const SceneryObjectStruct& s = object.record();
    EXPECT_EQ(s.displaylayer, 5);
    EXPECT_EQ(s.active, -1);
    EXPECT_EQ(s.windsock->poleHeight, 6);
    EXPECT_EQ(s.scale, 1);
}

// -ICAO, -SUBELEMENT and -EFFECT keep one word, while -BEACON takes two, its type and its base,
// and drops the third. DENSE is turned into the detail 3 and False into 0.
TEST_F(SceneryObjectTest, SingleWordKeysKeepTheirFirstWord) {
    const std::unique_ptr<SceneryObjectClass> object =
        readBack({"-ICAO = KSEA north", "-SUBELEMENT = EFFECT extra", "-EFFECT = fx smoke",
                  "-BEACON = CIVILIAN SEA_PORT more", "-DETAIL = DENSE", "-ACTIVE = False"});
    const SceneryObjectStruct& s = object->record();
    EXPECT_EQ(s.ICAOIdent, QStringLiteral("KSEA"));
    EXPECT_EQ(s.subelement, kEffectKind);
    EXPECT_EQ(s.effect->effectName, QStringLiteral("fx"));
    EXPECT_EQ(s.attachedObject->BeaconType, QStringLiteral("CIVILIAN"));
    EXPECT_EQ(s.attachedObject->baseType, QStringLiteral("SEA_PORT"));
    EXPECT_EQ(s.detail, 3);
    EXPECT_EQ(s.active, 0);
}

} // namespace
} // namespace vmk::test
