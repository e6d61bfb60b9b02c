// What the radio navaids (VOR, NDB, ILS) do alike, as tables over the kinds:
// a missing truth value or colour in their section, their line in messages
// and in the object tree, and their deletion.
#include "airport/ils.h"
#include "airport/navaid_test_support.h"
#include "airport/ndb.h"
#include "airport/vor.h"
#include "core/scenery_model.h"
#include "support/test_prompts.h"

#include <QTreeWidget>
#include <functional>

namespace vmk::test {

namespace {

// The navaid fixture, with its edited records and its model open to the tables.
class NavaidKinds : public NavaidTest {
public:
    using NavaidTest::editedNDB;
    using NavaidTest::editedVOR;
    // The maker functions below are no members of the fixture, so they reach its protected model
    // through this and its records through the using declarations.
    SceneryModelClass& scenery() { return *model; }
};

// A navaid as the editor leaves it: the fixture's edited record, its number,
// initialised on the fixture's model.
using MakeNavaid = std::function<std::unique_ptr<SceneryObject>(NavaidKinds&, int32_t index)>;

// Builds a navaid of either kind from a record. InitializeObject comes last because it works on
// the finished object: run before the record is assigned, it would see a default one, and the
// assignment would then overwrite what it had set there.
template <class Kind, class Record>
std::unique_ptr<SceneryObject> navaidOf(NavaidKinds& t, const Record& record, int32_t index) {
    auto object = std::make_unique<Kind>();
    object->record() = record;
    object->setIndex(index);
    object->InitializeObject(t.scenery());
    return object;
}

std::unique_ptr<SceneryObject> editedVor(NavaidKinds& t, int32_t index) {
    return navaidOf<VORClass>(t, t.editedVOR(), index);
}

std::unique_ptr<SceneryObject> editedNdb(NavaidKinds& t, int32_t index) {
    return navaidOf<NDBClass>(t, t.editedNDB(), index);
}

// Takes nothing from the fixture and is not initialised on the model. The deletion question needs
// just the ident and the name; the remaining fields make the record a plausible ILS.
std::unique_ptr<SceneryObject> zurichIls(NavaidKinds&, int32_t index) {
    auto ils = std::make_unique<ILSClass>();
    ils->setIndex(index);
    ils->record().Ident = QStringLiteral("IZH");
    ils->record().Name = QStringLiteral("Zurich");
    ils->record().Frequency = 110.5;
    ils->record().RunwayName = QStringLiteral("14");
    ils->record().ICAOIdent = QStringLiteral("LSZH");
    return ils;
}

// ---------------------------------------------------------------------------
// A missing truth value or colour is a conversion error for the loader to report.

struct BadLineCase {
    // Goes into the test's name and has no part in the check itself.
    const char* kind;
    std::function<std::unique_ptr<SceneryObject>()> make;
    const char* line;
};

class NavaidBadLine : public NavaidKinds, public ::testing::WithParamInterface<BadLineCase> {};

// The object is made afresh for each line, so no earlier line can have left a value behind. Any
// exception derived from std::exception passes; the test does not tie the readers to one type.
TEST_P(NavaidBadLine, IsAConversionError) {
    const BadLineCase& c = GetParam();
    const auto object = c.make();
    EXPECT_THROW(object->ReadKRVFile(*model, KeyLine(QString::fromLatin1(c.line))), std::exception);
}

// These return the concrete pointer, which std::function converts to the base pointer that
// BadLineCase::make promises.
const auto makeVor = [] { return std::make_unique<VORClass>(); };
const auto makeNdb = [] { return std::make_unique<NDBClass>(); };

// Covers values that are absent as well as words that are no truth value. In "-FLAGS = TRUE
// perhaps" the first word is good, so the error must come from the second: a reader that stops
// after one flag fails here. -DISPLAY must fail with one value for both kinds, and for the VOR
// with two as well.
INSTANTIATE_TEST_SUITE_P(VorAndNdb, NavaidBadLine,
                         ::testing::Values(BadLineCase{"VOR", makeVor, "-ACTIVE ="},
                                           BadLineCase{"VOR", makeVor, "-ACTIVE = maybe"},
                                           BadLineCase{"VOR", makeVor, "-DISPLAY = 4"},
                                           BadLineCase{"VOR", makeVor, "-DISPLAY = 4 1"},
                                           BadLineCase{"VOR", makeVor, "-VISIBLE ="},
                                           BadLineCase{"VOR", makeVor, "-FLAGS ="},
                                           BadLineCase{"VOR", makeVor, "-FLAGS = TRUE perhaps"},
                                           BadLineCase{"NDB", makeNdb, "-ACTIVE ="},
                                           BadLineCase{"NDB", makeNdb, "-DISPLAY = 4"},
                                           BadLineCase{"NDB", makeNdb, "-VISIBLE = x"}),
                         [](const auto& info) {
                             // Test names within a suite must differ, and the kind repeats, so the
                             // case's index is added: VOR_0 to VOR_6, then NDB_7 to NDB_9.
                             std::string name =
                                 std::string(info.param.kind) + "_" + std::to_string(info.index);
                             return name;
                         });

// ---------------------------------------------------------------------------
// The line in messages and in the tree; the node is yellow while inactive.

struct DescriptionCase {
    const char* kind;
    MakeNavaid make;
    const char* ident;
    // Expected text of the tree node, with the blanks that pad the record's ident and name.
    const char* node;
};

class NavaidDescription : public NavaidKinds,
                          public ::testing::WithParamInterface<DescriptionCase> {};

// Hangs the same object into the tree twice, first active and then inactive, so child 0 must be
// white and child 1 yellow. Both states are set here because the records differ: the edited VOR
// starts active, the edited NDB inactive.
TEST_P(NavaidDescription, InMessagesAndTheTree) {
    const DescriptionCase& c = GetParam();
    const auto object = c.make(*this, 1);
    EXPECT_EQ(object->Ident(), c.ident);
    QTreeWidget tree;
    // The tree owns this item and the nodes below it, and frees them when it goes out of scope.
    auto* kind = new QTreeWidgetItem(&tree, {QString::fromLatin1(c.kind)});
    object->setActive(true);
    object->ObjectTree(tree, kind);
    object->setActive(false);
    object->ObjectTree(tree, kind);
    // Fatal on purpose: child() returns null for a missing node, and the lines below dereference
    // it.
    ASSERT_EQ(kind->childCount(), 2);
    EXPECT_EQ(kind->child(0)->text(0), c.node);
    EXPECT_EQ(kind->child(0)->background(0).color(), QColor(255, 255, 255));
    EXPECT_EQ(kind->child(1)->background(0).color(), QColor(255, 255, 0));
}

// The VOR's node shows ident and name, the NDB's the name alone. Both message lines begin with a
// blank, which is why the deletion questions below have two blanks after the colon.
INSTANTIATE_TEST_SUITE_P(
    VorAndNdb, NavaidDescription,
    ::testing::Values(DescriptionCase{"VOR", editedVor, " Vor - Freq 114.85 Mhz",
                                      "VOR 1 Freq: 114.85 Mhz : ZUE   ZURICH EAST             "},
                      DescriptionCase{"NDB", editedNdb, " NDB - Freq 370.5 Khz",
                                      "NDB 1 Freq: 370.5 Khz : ZURICH                  "}),
    [](const auto& info) { return std::string(info.param.kind); });

// ---------------------------------------------------------------------------
// Deletion asks "Delete Object: " and the ident; Yes lowers the kind's counter.

struct DeletionCase {
    const char* kind;
    MakeNavaid make;
    // Points to the member of the model that counts this kind, so one test body can set and read
    // nVor, nNDB or nILS.
    int32_t SceneryModelClass::*counter;
    const char* question;
};

class NavaidDeletion : public NavaidKinds, public ::testing::WithParamInterface<DeletionCase> {};

// Refusal comes first: No must return false and leave the counter at 2, and Yes on the same object
// must then return true and lower it to 1. The counter is set by hand, as the makers do not put
// the object into the model's list.
TEST_P(NavaidDeletion, AsksAndUncounts) {
    const DeletionCase& c = GetParam();
    (*model).*c.counter = 2;
    const auto object = c.make(*this, 2);
    // The answer has to be laid ready before the call, because the box is asked inside
    // DeleteObject.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(object->DeleteObject(*model));
    EXPECT_EQ((*model).*c.counter, 2);
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(object->DeleteObject(*model));
    EXPECT_EQ((*model).*c.counter, 1);
    EXPECT_EQ(testPrompts().lastBox().text, c.question);
    EXPECT_TRUE(testPrompts().lastBox().title.endsWith(" Delete Confirmation"));
}

INSTANTIATE_TEST_SUITE_P(Navaids, NavaidDeletion,
                         ::testing::Values(DeletionCase{"VOR", editedVor, &SceneryModelClass::nVor,
                                                        "Delete Object:  Vor - Freq 114.85 Mhz"},
                                           DeletionCase{"NDB", editedNdb, &SceneryModelClass::nNDB,
                                                        "Delete Object:  NDB - Freq 370.5 Khz"},
                                           DeletionCase{"ILS", zurichIls, &SceneryModelClass::nILS,
                                                        "Delete Object: ILS IZH Zurich"}),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace

} // namespace vmk::test
