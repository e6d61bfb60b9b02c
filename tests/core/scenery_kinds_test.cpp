/*
 * Covers the rules that hang on an object's kind word: its key, its counter in the model, its
 * default layer and the section words that lead to it. Kind words are matched exactly, including
 * case. The counter found for a kind is the one that countNewObject raises and uncountObject
 * lowers, and several words can share one. Words of no kind yield a null pointer or 0 instead of
 * an error.
 */
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "support/fake_object.h"

#include <gtest/gtest.h>

namespace vmk {

struct KeyCase {
    const char* otype;
    const char* icao;
    int32_t index;
    const char* key;
};

class KeystringTest : public ::testing::TestWithParam<KeyCase> {};

// The key is the kind word, then the ident where the kind uses it, then the index padded with
// zeros to five digits. Runway, XXXX and 12 give "RunwayXXXX00012". An empty ident adds nothing,
// so the TaxiPoint case has the same shape as a kind without one. The padding is a minimum: 123456
// keeps its six digits, and a minus sign comes on top of the five, as in "-00003".
TEST_P(KeystringTest, FollowsKindRule) {
    const KeyCase& c = GetParam();
    test::FakeObject object(QString::fromLatin1(c.otype), c.index, QString::fromLatin1(c.icao));
    EXPECT_EQ(object.keystring(), QString::fromLatin1(c.key));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeystringTest,
    ::testing::Values(
        // The ident is part of the key for runways, signs, segments, aprons,
        // taxi points and parkings only.
        KeyCase{"VOR", "XXXX", 3, "VOR00003"}, KeyCase{"Runway", "XXXX", 12, "RunwayXXXX00012"},
        KeyCase{"TaxiSign", "LFPG", 1, "TaxiSignLFPG00001"},
        KeyCase{"TaxiSegment", "LFPG", 7, "TaxiSegmentLFPG00007"},
        KeyCase{"Apron", "EGLL", 99999, "ApronEGLL99999"},
        KeyCase{"TaxiPoint", "", 4, "TaxiPoint00004"},
        KeyCase{"TaxiPark", "KSEA", 0, "TaxiParkKSEA00000"},
        KeyCase{"Helipad", "KSEA", 2, "Helipad00002"},
        KeyCase{"Airport", "KSEA", 1, "Airport00001"}, KeyCase{"ILS", "KSEA", 5, "ILS00005"},
        KeyCase{"WindSock", "KSEA", 5, "WindSock00005"},
        // More than five digits, and a negative index, as the number format writes them.
        KeyCase{"NDB", "", 123456, "NDB123456"}, KeyCase{"NDB", "", -3, "NDB-00003"},
        KeyCase{"NDB", "", INT32_MIN, "NDB-2147483648"},
        // A word of no kind: no ident.
        KeyCase{"RUNWAY", "XXXX", 2, "RUNWAY00002"}));

TEST(SceneryKindsTest, TableGivesCounterAndLayerOfEveryKind) {
    struct Row {
        const char* otype;
        // A pointer to member names the counter without needing a model, so one table serves the
        // fresh model built for each row.
        int32_t SceneryModelClass::*counter;
        int16_t layer;
    };
    const Row rows[] = {
        {"Airport", &SceneryModelClass::nAirport, 2},
        {"Runway", &SceneryModelClass::nRunways, 3},
        {"ILS", &SceneryModelClass::nILS, 7},
        {"VOR", &SceneryModelClass::nVor, 7},
        {"NDB", &SceneryModelClass::nNDB, 7},
        {"ATIS", &SceneryModelClass::nATIS, 7},
        {"Taxiway", &SceneryModelClass::nTaxi, 4},
        {"TaxiPoint", &SceneryModelClass::nTaxiPoints, 4},
        {"TaxiSegment", &SceneryModelClass::nTaxiSegments, 4},
        {"TaxiPark", &SceneryModelClass::nTaxiPark, 6},
        {"TaxiSign", &SceneryModelClass::nTaxiSigns, 8},
        {"Apron", &SceneryModelClass::nAprons, 1},
        {"Helipad", &SceneryModelClass::nHelipad, 3},
        {"Fuel", &SceneryModelClass::nFuel, 7},
        {"Position", &SceneryModelClass::nPositions, 7},
        {"SceneryObject", &SceneryModelClass::n3DObjects, 8},
        {"WindSock", &SceneryModelClass::n3DObjects, 8},
        {"Effect", &SceneryModelClass::n3DObjects, 8},
        {"Trigger", &SceneryModelClass::n3DObjects, 8},
        {"PXW_IMPORT", &SceneryModelClass::n3DObjects, 8},
        {"Building", &SceneryModelClass::nBldg, 5},
        {"Lines", &SceneryModelClass::nLines, 6},
        {"UserAPI", &SceneryModelClass::nUserAPI, 8},
        {"Exclude", &SceneryModelClass::nExclude, 2},
        {"Flatten", &SceneryModelClass::nFlatten, 2},
        {"SurfaceType", &SceneryModelClass::nSurface, 9},
        {"Coastliner", &SceneryModelClass::nCoastliner, 2},
        {"Bitmap", &SceneryModelClass::nMaps, 10},
    };
    for (const Row& row : rows) {
        SceneryModelClass model;
        const QString otype = QString::fromLatin1(row.otype);
        // Addresses are compared, not values: most counters of a new model are equal, so a wrong
        // counter could otherwise pass unnoticed.
        EXPECT_EQ(kindCounter(model, otype), &(model.*row.counter)) << row.otype;
        EXPECT_EQ(defaultLayerOf(otype), row.layer) << row.otype;
    }
    SceneryModelClass model;
    // A caller must test the pointer before using it, since an unknown word has no counter. Its
    // layer is 0, a number that no kind in the table uses.
    EXPECT_EQ(kindCounter(model, QStringLiteral("NOTHING")), nullptr);
    EXPECT_EQ(kindCounter(model, QStringLiteral("vor")), nullptr); // the word is exact
    EXPECT_EQ(defaultLayerOf(QStringLiteral("NOTHING")), 0);
}

TEST(SceneryKindsTest, SectionWordsMakeTheirKinds) {
    // Several section words can lead to one kind, as PISTE and RUNWAY do, so the kind alone does
    // not tell which word was read.
    const std::pair<const char*, const char*> words[] = {
        {"AIRPORT", "AirportClass"},
        {"REFERENCE", "AirportClass"},
        {"PISTE", "RunwayClass"},
        {"RUNWAY", "RunwayClass"},
        {"MAPFILE", "MapClass"},
        {"POLYGONE", "ApronClass"},
        {"POLYGON", "ApronClass"},
        {"ROADTAXI", "TaxiClass"},
        {"TAXI", "TaxiClass"},
        {"BATIMENT", "BuildingClass"},
        {"POLY3D", "SceneryObjectClass"},
        {"3DOBJECT", "SceneryObjectClass"},
        {"LWMSURFACETYPE", "LWMSurfaceClass"},
        {"FUEL", "FuelAreaClass"},
    };
    for (const auto& [word, className] : words) {
        const SceneryKind* kind = kindOfSection(QString::fromLatin1(word));
        // ASSERT_NE ends the test here on a null kind, because the next line dereferences it.
        ASSERT_NE(kind, nullptr) << word;
        EXPECT_EQ(kind->className, QString::fromLatin1(className)) << word;
    }
    for (const char* word : {"GENERAL", "SCENE", "FIN", "FS2000", "INCLURE", "DYN", ""})
        EXPECT_EQ(kindOfSection(QString::fromLatin1(word)), nullptr) << word;
}

TEST(SceneryKindsTest, ConstructAndDeleteMoveTheKindsCounter) {
    SceneryModelClass model;
    // The return value is the counter after it was raised, so the first VOR of a model gets 1.
    EXPECT_EQ(countNewObject(model, QStringLiteral("VOR")), 1);
    EXPECT_EQ(countNewObject(model, QStringLiteral("VOR")), 2);
    EXPECT_EQ(model.nVor, 2);
    // The scenery-object words share one counter.
    EXPECT_EQ(countNewObject(model, QStringLiteral("Effect")), 1);
    // WindSock gets 2 although it is the first of its word, because the Effect before it raised
    // the same n3DObjects.
    EXPECT_EQ(countNewObject(model, QStringLiteral("WindSock")), 2);
    // A new document already counts one airport.
    EXPECT_EQ(countNewObject(model, QStringLiteral("Airport")), 2);
    // 0 means that nothing was counted; a real first object gets at least 1.
    EXPECT_EQ(countNewObject(model, QStringLiteral("NOTHING")), 0);
    // Removing one VOR lowers the count from 2 to 1.
    uncountObject(model, QStringLiteral("VOR"));
    EXPECT_EQ(model.nVor, 1);
}

} // namespace vmk
