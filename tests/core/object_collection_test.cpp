/*
 * Pins down how ObjectCollection owns scenery objects, keeps them in order of addition and finds
 * them by exact key or by pointer. Most tests file fakes through the add helper, which asks the
 * object for its own key, and keep the raw pointer it returns as the expected identity. Such a
 * pointer may be dereferenced only while the object lives. Later tests stress the bookkeeping
 * behind this: re-filing after a key change, removal during a walk, moves between collections and
 * counts per dynamic type. Each test builds its own collections, so nothing carries over from one
 * to the next.
 */
#include "core/blank_object.h"
#include "core/object_collection.h"
#include "support/fake_object.h"

#include <gtest/gtest.h>

namespace vmk {

using test::FakeObject;

namespace {
// The key that FakeObject builds from these parts is the type, the ident and the index padded to
// five digits: ("Runway", 1, "XXXX") files as RunwayXXXX00001.
std::unique_ptr<SceneryObject> fake(const char* otype, int32_t index, const char* icao = "") {
    return std::make_unique<FakeObject>(QString::fromLatin1(otype), index,
                                        QString::fromLatin1(icao));
}

// Uses the iterator itself because a range-for over the collection yields only the objects,
// without their keys.
QStringList keysInOrder(const ObjectCollection& objects) {
    QStringList keys;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        keys.append(it.key());
    return keys;
}

// The key of a fake object without an ICAO ident.
QString keyFor(const char* otype, int index) {
    // Width 5, base 10, filled with '0': ("VOR", 50) gives VOR00050, the same text the fake
    // reports as its key.
    return QLatin1String(otype) + QStringLiteral("%1").arg(index, 5, 10, QLatin1Char('0'));
}

// Owns the object by value and hands it to Add as an lvalue, since Add takes the pointer by
// reference and leaves it filled when the key is taken. A refused object would die with this
// parameter, so the test that inspects one calls Add directly.
SceneryObject* add(ObjectCollection& objects, std::unique_ptr<SceneryObject> object) {
    const QString key = object->keystring();
    return objects.Add(key, object);
}
} // namespace

TEST(ObjectCollectionTest, KeepsOrderOfAdditionAndFindsByKey) {
    ObjectCollection objects;
    SceneryObject* vor = add(objects, fake("VOR", 2));
    SceneryObject* runway = add(objects, fake("Runway", 1, "XXXX"));
    SceneryObject* ndb = add(objects, fake("NDB", 1));
    EXPECT_EQ(objects.Count(), 3);
    EXPECT_EQ(keysInOrder(objects), QStringList({"VOR00002", "RunwayXXXX00001", "NDB00001"}));
    EXPECT_EQ(objects.Item("RunwayXXXX00001"), runway);
    EXPECT_EQ(objects.Item("VOR00002"), vor);
    EXPECT_EQ(objects.Item("vor00002"), nullptr); // keys are exact
    EXPECT_EQ(objects.KeyOf(ndb), "NDB00001");
    // Compares addresses, so the walk must yield the very objects that were added, not copies, and
    // in the same order.
    std::vector<SceneryObject*> walked;
    for (SceneryObject& object : objects)
        walked.push_back(&object);
    EXPECT_EQ(walked, (std::vector<SceneryObject*>{vor, runway, ndb}));
}

TEST(ObjectCollectionTest, TakenKeyIsRefusedAndTheObjectStaysWithTheCaller) {
    ObjectCollection objects;
    add(objects, fake("VOR", 1));
    auto second = fake("VOR", 1);
    // Add must not move from its argument before it knows that the key is free; otherwise the null
    // check below would fail and the caller would lose the object.
    EXPECT_EQ(objects.Add("VOR00001", second), nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(objects.Count(), 1);
}

TEST(ObjectCollectionTest, RemovingKeepsTheOthersInOrderWithTheirNumbers) {
    ObjectCollection objects;
    for (int i = 1; i <= 4; ++i)
        add(objects, fake("VOR", i));
    EXPECT_TRUE(objects.Remove("VOR00002"));
    EXPECT_FALSE(objects.Remove("VOR00002"));
    // Take passes ownership out instead of destroying the object, so its index can still be read
    // and its address looked up below. That index is still 4: removing VOR00002 renumbers nothing.
    auto taken = objects.Take(objects.Item("VOR00004"));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Index(), 4);
    EXPECT_FALSE(objects.Contains(taken.get()));
    EXPECT_EQ(keysInOrder(objects), QStringList({"VOR00001", "VOR00003"}));
    // A freed key can be used again; the new object goes to the end.
    add(objects, fake("VOR", 2));
    EXPECT_EQ(keysInOrder(objects), QStringList({"VOR00001", "VOR00003", "VOR00002"}));
    objects.Clear();
    EXPECT_TRUE(objects.isEmpty());
    EXPECT_EQ(objects.Item("VOR00001"), nullptr);
}

TEST(ObjectCollectionTest, AddWithIndexBumpRaisesIndexUntilKeyIsFree) {
    ObjectCollection objects;
    add(objects, fake("VOR", 1));
    add(objects, fake("VOR", 2));
    add(objects, fake("VOR", 4));
    // Starts at index 1. Keys 1 and 2 are taken and 3 is the first free one, so the object itself
    // gets index 3, not just a different key.
    auto pasted = fake("VOR", 1);
    SceneryObject* filed = objects.AddWithIndexBump(pasted);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->Index(), 3);
    EXPECT_EQ(objects.KeyOf(filed), "VOR00003");
    // Index 3 now belongs to the pasted object and 4 was taken from the start, so the search ends
    // at 5.
    auto next = fake("VOR", 3);
    EXPECT_EQ(objects.AddWithIndexBump(next)->Index(), 5);
}

TEST(ObjectCollectionTest, AddWithIndexBumpGivesUpWhenTheKeyIgnoresTheIndex) {
    ObjectCollection objects;
    // A BlankClass keeps the same key whatever its index, so once one is filed, raising the index
    // of a second can never reach a free key.
    std::unique_ptr<SceneryObject> first = std::make_unique<BlankClass>();
    ASSERT_NE(objects.AddWithIndexBump(first), nullptr);
    std::unique_ptr<SceneryObject> second = std::make_unique<BlankClass>();
    EXPECT_EQ(objects.AddWithIndexBump(second), nullptr); // no endless loop
    EXPECT_NE(second, nullptr);
}

TEST(ObjectCollectionTest, RekeyFilesAnObjectUnderItsNewKeyInPlace) {
    ObjectCollection objects;
    add(objects, fake("VOR", 1));
    SceneryObject* runway = add(objects, fake("Runway", 1, "AAAA"));
    add(objects, fake("NDB", 1));
    runway->setICAOIdent(QStringLiteral("BBBB"));
    // Read after the ident has changed, so that growth of the counter can only come from Rekey.
    const uint64_t before = objects.ChangeCount();
    EXPECT_TRUE(objects.Rekey(*runway));
    EXPECT_EQ(objects.Item("RunwayBBBB00001"), runway);
    EXPECT_FALSE(objects.Contains("RunwayAAAA00001"));
    EXPECT_EQ(keysInOrder(objects), QStringList({"VOR00001", "RunwayBBBB00001", "NDB00001"}));
    // A re-file is a change for whoever indexed the collection; a key that
    // stays is none.
    const uint64_t refiled = objects.ChangeCount();
    EXPECT_GT(refiled, before);
    // The key is already current: Rekey still reports success, but the counter must stand still so
    // that nobody rebuilds an index for nothing.
    EXPECT_TRUE(objects.Rekey(*runway));
    EXPECT_EQ(objects.ChangeCount(), refiled);
}

TEST(ObjectCollectionTest, RekeyOntoATakenKeyRaisesTheIndex) {
    ObjectCollection objects;
    add(objects, fake("Runway", 1, "BBBB"));
    add(objects, fake("Runway", 2, "BBBB"));
    SceneryObject* moved = add(objects, fake("Runway", 1, "AAAA"));
    // The wanted key RunwayBBBB00001 is taken, and so is 00002, so Rekey has to raise the index of
    // the moved object from 1 to 3.
    moved->setICAOIdent(QStringLiteral("BBBB"));
    EXPECT_TRUE(objects.Rekey(*moved));
    EXPECT_EQ(moved->Index(), 3);
    EXPECT_EQ(objects.Item("RunwayBBBB00003"), moved);
    EXPECT_EQ(objects.Count(), 3);

    // An object that was never added has no entry to re-file, so Rekey answers false.
    FakeObject stranger;
    EXPECT_FALSE(objects.Rekey(stranger));
}

// Binding ILS into runways removes objects during a walk over the collection:
// every object present at the start and still present is visited once.
TEST(ObjectCollectionTest, ForEachSurvivesRemovalsAndAdditions) {
    ObjectCollection objects;
    for (int i = 1; i <= 6; ++i)
        add(objects, fake("ILS", i));
    QList<int32_t> visited;
    objects.ForEach([&](SceneryObject& object) {
        // Noted before any removal, because the reference must not be used once its object is
        // gone.
        visited.append(object.Index());
        if (object.Index() == 2) {
            objects.Remove(&object);      // the current one
            objects.Remove("ILS00005");   // one not yet visited
            // A new object may be allocated where ILS 5 lay. A walk that remembered bare addresses
            // could take it for one it still had to visit.
            add(objects, fake("ILS", 7)); // added during the walk: not visited,
            add(objects, fake("ILS", 8)); // even at a freed object's address
        }
    });
    EXPECT_EQ(visited, QList<int32_t>({1, 2, 3, 4, 6}));
    EXPECT_EQ(keysInOrder(objects), QStringList({"ILS00001", "ILS00003", "ILS00004", "ILS00006",
                                                 "ILS00007", "ILS00008"}));
}

TEST(ObjectCollectionTest, MovedCollectionKeepsItsIndexes) {
    ObjectCollection objects;
    SceneryObject* vor = add(objects, fake("VOR", 1));
    // The objects stay where they are in memory and only their ownership moves, so the pointer
    // taken before the move still identifies the VOR.
    ObjectCollection moved(std::move(objects));
    EXPECT_EQ(moved.Item("VOR00001"), vor);
    EXPECT_TRUE(moved.Remove(vor));
    EXPECT_TRUE(moved.isEmpty());
    // The collection moved from is empty and usable; one assigned over lets
    // its own objects go.
    EXPECT_TRUE(objects.isEmpty());
    add(objects, fake("NDB", 1));
    ObjectCollection other;
    add(other, fake("VOR", 2));
    // VOR00002 goes with the old content of the target. Keys and kind counts must both come from
    // the source, so the count below is 1, not 2.
    other = std::move(objects);
    EXPECT_EQ(other.Count(), 1);
    EXPECT_TRUE(other.Contains(QStringLiteral("NDB00001")));
    EXPECT_FALSE(other.Contains(QStringLiteral("VOR00002")));
    EXPECT_EQ(other.CountOfKind(typeid(FakeObject)), 1);
}

// The kind kept beside each object follows every way in and out.
TEST(ObjectCollectionTest, CountsAndTellsTheKindOfEveryObject) {
    ObjectCollection objects;
    add(objects, fake("VOR", 1));
    std::unique_ptr<SceneryObject> blank = std::make_unique<BlankClass>();
    // Filed under a key chosen here, not the object's own: Add files under whatever text it is
    // given.
    objects.Add(QStringLiteral("blank"), blank);
    SceneryObject* ndb = add(objects, fake("NDB", 1));
    add(objects, fake("ILS", 1));
    EXPECT_EQ(objects.CountOfKind(typeid(FakeObject)), 3);
    EXPECT_EQ(objects.CountOfKind(typeid(BlankClass)), 1);
    // No filed object has this type, so an unknown kind must count as 0 rather than fail.
    EXPECT_EQ(objects.CountOfKind(typeid(ObjectCollection)), 0);
    QStringList blanks;
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it.kind() == typeid(BlankClass))
            blanks.append(it.key());
    EXPECT_EQ(blanks, QStringList{QStringLiteral("blank")});
    const std::vector<SceneryObject*> fakes = objects.ObjectsOfKind(typeid(FakeObject));
    // Stops the test here on a wrong size, since the elements are indexed below. The blank filed
    // second is skipped, which makes the NDB element 1.
    ASSERT_EQ(fakes.size(), 3u);
    EXPECT_EQ(fakes[1], ndb);
    EXPECT_EQ(objects.KeyOf(fakes[0]), QStringLiteral("VOR00001"));
    EXPECT_EQ(objects.KeyOf(fakes[2]), QStringLiteral("ILS00001"));
    EXPECT_TRUE(objects.ObjectsOfKind(typeid(ObjectCollection)).empty());

    // One fake leaves through Remove and one through Take; of the three only the VOR is left to
    // count.
    EXPECT_TRUE(objects.Remove(ndb));
    EXPECT_NE(objects.Take(QStringLiteral("ILS00001")), nullptr);
    EXPECT_EQ(objects.CountOfKind(typeid(FakeObject)), 1);
    objects.Clear();
    EXPECT_EQ(objects.CountOfKind(typeid(FakeObject)), 0);
    EXPECT_EQ(objects.CountOfKind(typeid(BlankClass)), 0);
}

// Removed objects leave gaps that are closed once they are many; order,
// look-ups both ways and re-filing hold across it.
TEST(ObjectCollectionTest, ManyRemovalsKeepOrderAndLookups) {
    ObjectCollection objects;
    std::vector<SceneryObject*> all;
    for (int i = 1; i <= 300; ++i)
        all.push_back(add(objects, fake("VOR", i)));
    QStringList kept;
    // Every fifth object stays, 300 / 5 = 60, so gaps of four removed entries lie between
    // neighbours that are kept.
    for (int i = 1; i <= 300; ++i) {
        const QString key = keyFor("VOR", i);
        if (i % 5 == 0)
            kept << key;
        else
            EXPECT_TRUE(objects.Remove(all[static_cast<size_t>(i - 1)]));
    }
    EXPECT_EQ(objects.Count(), 60);
    EXPECT_EQ(keysInOrder(objects), kept);
    for (int i = 1; i <= 300; ++i) {
        // For removed objects this pointer dangles. It may serve as an address to look up but must
        // not be dereferenced.
        SceneryObject* object = all[static_cast<size_t>(i - 1)];
        const QString key = keyFor("VOR", i);
        const bool filed = i % 5 == 0;
        EXPECT_EQ(objects.Item(key), filed ? object : nullptr) << i;
        EXPECT_EQ(objects.Contains(object), filed) << i;
        // An address that is not filed gives an empty key.
        EXPECT_EQ(objects.KeyOf(object), filed ? key : QString());
    }
    // Number 300 is a multiple of 5 and so still filed, which makes it valid to change its index
    // here.
    SceneryObject* last = all.back();
    last->setIndex(301);
    EXPECT_TRUE(objects.Rekey(*last));
    EXPECT_EQ(objects.Item(QStringLiteral("VOR00301")), last);
    EXPECT_FALSE(objects.Contains(QStringLiteral("VOR00300")));
    EXPECT_EQ(objects.CountOfKind(typeid(FakeObject)), 60);
}

// A walk that removes most objects keeps every position it has yet to visit.
TEST(ObjectCollectionTest, ForEachRemovingMostObjectsVisitsTheRest) {
    ObjectCollection objects;
    for (int i = 1; i <= 200; ++i)
        add(objects, fake("ILS", i));
    QList<int32_t> visited;
    // The first visit removes 195 of the 199 objects after it and leaves 50, 100, 150 and 200.
    // Closing those gaps in mid-walk must not shift the positions still to come.
    objects.ForEach([&](SceneryObject& object) {
        visited.append(object.Index());
        if (object.Index() == 1)
            for (int i = 2; i <= 200; ++i)
                if (i % 50 != 0)
                    objects.Remove(keyFor("ILS", i));
        // Object 100 removes itself after being noted, so it appears among the visited but not
        // among the keys left at the end.
        if (object.Index() == 100)
            objects.Remove(&object);
    });
    EXPECT_EQ(visited, QList<int32_t>({1, 50, 100, 150, 200}));
    EXPECT_EQ(keysInOrder(objects), QStringList({"ILS00001", "ILS00050", "ILS00150", "ILS00200"}));
    EXPECT_NE(objects.Item(QStringLiteral("ILS00150")), nullptr);
}

// Keys are kept compactly when they allow it; any text still files and
// compares exactly.
TEST(ObjectCollectionTest, KeysOfAnyTextAreExact) {
    // Covers the empty key, plain ASCII, letters within Latin-1 and letters beyond it. The last
    // two differ in a single letter, U+0417 against U+0418, and must stay separate entries.
    const QStringList keys = {
        QString(), QStringLiteral("VOR00001"), QString::fromUtf8("Runway\u00c4\u00c400001"),
        QString::fromUtf8("Runway\u0416\u041700001"), QString::fromUtf8("Runway\u0416\u041800001")};
    ObjectCollection objects;
    std::vector<SceneryObject*> filed;
    for (const QString& key : keys) {
        // The same type and index each time: only the key passed to Add tells the entries apart.
        std::unique_ptr<SceneryObject> object = fake("VOR", 1);
        filed.push_back(objects.Add(key, object));
        ASSERT_NE(filed.back(), nullptr) << key.toStdString();
    }
    EXPECT_EQ(keysInOrder(objects), keys);
    for (size_t i = 0; i < filed.size(); ++i) {
        EXPECT_EQ(objects.Item(keys[static_cast<qsizetype>(i)]), filed[i]);
        EXPECT_EQ(objects.KeyOf(filed[i]), keys[static_cast<qsizetype>(i)]);
    }
    // The lower-case form of a filed key, so case counts outside ASCII too.
    EXPECT_FALSE(objects.Contains(QString::fromUtf8("Runway\u00e4\u00e400001")));
    EXPECT_FALSE(objects.Contains(QString::fromUtf8("Runway\u0416\u041900001")));
}

} // namespace vmk
