// The map window's object commands: creating through the editors, deleting,
// cut, copy and paste.
#include "airport/editor_test_support.h"
#include "airport/vor.h"
#include "editor/map_edit_support.h"
#include "editor/object_clipboard.h"
#include "editor/scenery_window_fixture.h"
#include "objects/scenery_object_struct.h"
#include "support/test_prompts.h"

#include <QPushButton>
#include <QSet>

namespace vmk::test {

// Fixture for the object commands, run on a real map window with an empty clipboard and no pending
// prompts. A test places objects with AddMark or a create command, sets the selection and the
// pointer by hand, queues the answer to any box it expects, then calls the window's command and
// looks at the document, the selection and the program-wide flags.
class ObjectCommands : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        // The clipboard, the prompts and the two flags live outside the window, so what one test
        // leaves there would reach the next; TearDown clears them again for the same reason.
        emptyClipboard();
        testPrompts().clear();
        // One metre per pixel with the home point at pixel 190, 140 keeps the conversion in
        // pointAt a plain addition; another zoom or position here would break it.
        view().ZoomMPerPixel = 1;
        view().xloc = 190;
        view().yloc = 140;
        window->GraphMain();
        gCancelFlag = gOKFlag = 0;
    }
    void TearDown() override {
        emptyClipboard();
        testPrompts().clear();
        gCancelFlag = gOKFlag = 0;
        MapWindowTest::TearDown();
    }
    // The pointer rests on map point (X, Y).
    void pointAt(double X, double Y) {
        // Screen Y grows downwards while map Y grows upwards, hence the subtraction below: map
        // point (100, 50) becomes pixel 290, 90.
        view().Cursor_X = static_cast<float>(190 + X);
        view().Cursor_Y = static_cast<float>(140 - Y);
    }
    // Collects the marks in the order the document holds them, so a pasted mark comes after its
    // source. The pointers are borrowed from the document and end with their objects, so call it
    // again after a change.
    QList<MarkObject*> marks() {
        QList<MarkObject*> found;
        for (SceneryObject& object : scenery().objects)
            if (auto* mark = dynamic_cast<MarkObject*>(&object))
                found.append(mark);
        return found;
    }
};

TEST_F(ObjectCommands, DeleteAskedNoKeepsTheObjectAndYesRemovesIt) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "a");
    window->mSelectedObject = mark;
    scenery().FileModifiedFlag = 0;
    // The answer is queued before the key press because the box is raised and answered inside that
    // call.
    testPrompts().answerBox(BoxResult::No);
    Key(*window, Qt::Key_Delete);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, "Delete Object: Mark a");
    EXPECT_TRUE(scenery().objects.Contains(mark));
    EXPECT_EQ(window->mSelectedObject, mark);
    // The command marks the document modified even when the user says no; the flag uses -1 for
    // set.
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
    EXPECT_EQ(scenery().nBldg, 1);

    testPrompts().answerBox(BoxResult::Yes);
    window->ObjectDelete();
    EXPECT_EQ(scenery().objects.Count(), 0);
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    EXPECT_EQ(scenery().nBldg, 0);
}

// Each paste files the clipboard's object at the pointer and, as the source is still selected,
// leaves a new copy of it on the clipboard. Two pastes therefore give three marks in the document
// and a fourth object waiting outside it.
TEST_F(ObjectCommands, CopyThenPasteHereTwiceMakesIndependentCopies) {
    MarkObject* source = AddMark(scenery(), 0, 0, "src");
    source->rec.notes = {"first"};
    window->mSelectedObject = source;
    window->EditCopy();
    ASSERT_TRUE(objectOnClipboard());
    pointAt(100, 50);
    window->mnuCreatePaste_Click();
    pointAt(-40, -30);
    window->mnuCreatePaste_Click();

    const QList<MarkObject*> all = marks();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], source);
    EXPECT_DOUBLE_EQ(all[1]->rec.x, 100);
    EXPECT_DOUBLE_EQ(all[1]->rec.y, 50);
    EXPECT_DOUBLE_EQ(all[2]->rec.x, -40);
    EXPECT_DOUBLE_EQ(all[2]->rec.y, -30);
    EXPECT_DOUBLE_EQ(source->rec.x, 0);
    // The clipboard holds a third fresh copy of the selection, which stays selected.
    ASSERT_TRUE(objectOnClipboard());
    auto& third = dynamic_cast<MarkObject&>(clipboardObject());
    EXPECT_EQ(third.rec.name, "src");
    EXPECT_FALSE(scenery().objects.Contains(&third));
    EXPECT_EQ(window->mSelectedObject, source);
    // Every copy has its own number, key and identifier.
    QSet<QString> keys;
    QSet<QString> guids;
    for (const MarkObject* m : {all[0], all[1], all[2], &third}) {
        keys.insert(m->keystring());
        guids.insert(m->rec.guid);
    }
    // A set drops duplicates, so a size of 4 proves that the four objects share no key and no
    // guid.
    EXPECT_EQ(keys.size(), 4);
    EXPECT_EQ(guids.size(), 4);
    // Records are values: changing a copy leaves the source alone.
    all[1]->rec.notes.append("changed");
    EXPECT_EQ(source->rec.notes, QStringList{"first"});
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
}

TEST_F(ObjectCommands, CutThenPasteBringsTheObjectBackAndEmptiesTheClipboard) {
    MarkObject* mark = AddMark(scenery(), 0, 0, "cut");
    window->mSelectedObject = mark;
    testPrompts().answerBox(BoxResult::Yes);
    window->EditCut();
    EXPECT_EQ(scenery().objects.Count(), 0);
    ASSERT_TRUE(objectOnClipboard());
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    pointAt(30, 20);
    // Unlike after a copy, nothing is selected here, so there is no object to refill the clipboard
    // from and one paste uses it up.
    window->EditPaste();
    ASSERT_EQ(marks().size(), 1);
    EXPECT_DOUBLE_EQ(marks()[0]->rec.x, 30);
    EXPECT_DOUBLE_EQ(marks()[0]->rec.y, 20);
    EXPECT_FALSE(objectOnClipboard());
    // Pasting again adds nothing.
    window->EditPaste();
    EXPECT_EQ(marks().size(), 1);
}

// Cut may replace the clipboard only once the delete has gone through. Here the earlier copy of
// one mark must outlive the refused cut of the other, and the paste adds that copy to the two
// marks, giving three.
TEST_F(ObjectCommands, ACutWhoseDeleteIsRefusedLeavesTheClipboardAsItWas) {
    MarkObject* kept = AddMark(scenery(), 0, 0, "kept");
    MarkObject* other = AddMark(scenery(), 50, 0, "other");
    window->mSelectedObject = kept;
    window->EditCopy();
    window->mSelectedObject = other;
    testPrompts().answerBox(BoxResult::No);
    window->ProcessToolbarClick(QStringLiteral("Cut"));
    EXPECT_TRUE(scenery().objects.Contains(other));
    ASSERT_TRUE(objectOnClipboard());
    EXPECT_EQ(dynamic_cast<MarkObject&>(clipboardObject()).rec.name, "kept");
    // A paste then never files the object that is still in the document twice.
    window->SelectNothing();
    pointAt(10, 10);
    window->EditPaste();
    EXPECT_EQ(marks().size(), 3);
    QSet<SceneryObject*> distinct;
    for (MarkObject* m : marks())
        distinct.insert(m);
    EXPECT_EQ(distinct.size(), 3);
    EXPECT_FALSE(objectOnClipboard()) << "nothing selected: the clipboard empties";
}

TEST_F(ObjectCommands, CancellingANewVorChangesNothingButItsCounter) {
    pointAt(20, 20);
    {
        ModalDriver driver;
        // The handler has to be in place before the command runs, because the editor is modal and
        // the command returns after it has closed.
        driver.on(QStringLiteral("frmVOR"), [](QDialog& d) { d.reject(); });
        window->mnuCreateVOR_Click();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_EQ(scenery().objects.Count(), 0);
    // A cancelled VOR keeps the number it took, so the counter stands at 1 while the document is
    // empty.
    EXPECT_EQ(scenery().nVor, 1);
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    EXPECT_EQ(gCancelFlag, -1);
}

TEST_F(ObjectCommands, ANewObjectWhoseKeyIsTakenGetsTheNextFreeIndex) {
    // A VOR filed as number 1 while the counter still stands at 0.
    std::unique_ptr<SceneryObject> existing = std::make_unique<VORClass>();
    existing->setIndex(1);
    // Filing is given the owner as a variable of the base type, which is why the VOR is held as a
    // SceneryObject from the start.
    scenery().objects.AddWithIndexBump(existing);
    pointAt(20, 20);
    {
        ModalDriver driver;
        driver.on(QStringLiteral("frmVOR"), [](QDialog& d) {
            for (const auto& [name, text] : {std::pair{"TextFrequence", "116.5"},
                                             {"TextNom1", "ZUE"},
                                             {"TextNom2", "Zurich"}}) {
                auto* box = d.findChild<QLineEdit*>(QLatin1String(name));
                ASSERT_NE(box, nullptr) << name;
                box->setText(QLatin1String(text));
            }
            d.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        });
        window->mnuCreateVOR_Click();
        EXPECT_TRUE(driver.done());
    }
    // Prints the text of each box the editor raised, so that refused input shows its reason in the
    // test output.
    for (const auto& b : testPrompts().boxes())
        ADD_FAILURE() << b.text.toStdString();
    EXPECT_EQ(gCancelFlag, 0);
    ASSERT_EQ(scenery().objects.Count(), 2);
    // The counter goes from 0 to 1, VOR00001 is already filed, and so the new VOR ends as
    // VOR00002.
    EXPECT_TRUE(scenery().objects.Contains(QStringLiteral("VOR00002")));
    EXPECT_EQ(window->mSelectedObject, scenery().objects.Item(QStringLiteral("VOR00002")));
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
}

TEST_F(ObjectCommands, KindsNotBuiltYetCreateNothing) {
    window->mnuCreateTaxiSegment_Click();
    window->mnuCreateDynamic_Click();
    EXPECT_EQ(scenery().objects.Count(), 0);
}

TEST_F(ObjectCommands, CreateBuildingOpensItsEditorAndAddsTheBuilding) {
    pointAt(20, -10);
    {
        ModalDriver driver;
        driver.on(QStringLiteral("frmGenericBuilding"), [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        });
        window->mnuCreateBuilding_Click();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_EQ(testPrompts().boxCount(), 0);
    // The key is the kind's word and the number in five digits, and the position is the pointer's:
    // pixel 210, 150 gives (20, -10).
    SceneryObject* building = scenery().objects.Item(QStringLiteral("Building00001"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(window->mSelectedObject, building);
    EXPECT_DOUBLE_EQ(building->posX(), 20);
    EXPECT_DOUBLE_EQ(building->posY(), -10);
    EXPECT_EQ(scenery().nBldg, 1);
}

// Each create command of a scenery object opens its editor on a new object
// of its kind; Cancel drops the object (its number stays taken), OK files it
// under the key of its kind.
TEST_F(ObjectCommands, SceneryObjectCommandsOpenTheEditorOnTheirKind) {
    const struct {
        std::function<void()> command;
        QString kind;
    } commands[] = {
        {[this] { window->mnuCreate3D_Click(); }, kLibraryObjectKind},
        {[this] { window->mnuCreateWindsock_Click(); }, kWindsockKind},
        {[this] { window->mnuCreateAPI_Click(); }, kMacroObjectKind},
        {[this] { window->mnuCreateTrigger_Click(); }, kTriggerKind},
        {[this] { window->mnuCreateEffect_Click(); }, kEffectKind},
    };
    for (const auto& c : commands) {
        ModalDriver driver;
        // Capturing the table entry by reference works because the handler runs inside the command
        // call of the same round.
        driver.on(QStringLiteral("frmSceneryObject"), [&c](QDialog& d) {
            EXPECT_EQ(Child<QComboBox>(d, QStringLiteral("cboType"))->currentText(), c.kind);
            d.reject();
        });
        c.command();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_EQ(scenery().objects.Count(), 0);
    // The five kinds share one counter: the cancelled objects took numbers 1 to 5, which is why
    // the windsock accepted below is filed as WindSock00006.
    EXPECT_EQ(scenery().n3DObjects, 5);
    EXPECT_TRUE(isNothing(window->mSelectedObject));
    EXPECT_EQ(gCancelFlag, -1);

    {
        ModalDriver driver;
        driver.on(QStringLiteral("frmSceneryObject"),
                  [](QDialog& d) { Click(Child<QPushButton>(d, QStringLiteral("Command3"))); });
        window->mnuCreateWindsock_Click();
        EXPECT_TRUE(driver.done());
    }
    EXPECT_TRUE(testPrompts().boxes().isEmpty());
    ASSERT_EQ(scenery().objects.Count(), 1);
    EXPECT_TRUE(scenery().objects.Contains(QStringLiteral("WindSock00006")));
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
}

// The create command of lines opens the line editor on a new line; OK adds
// the line, whose repeated object is counted among the scenery objects.
TEST_F(ObjectCommands, CreateLineOpensItsEditorAndOkAddsIt) {
    {
        ModalDriver driver;
        driver.on(QStringLiteral("frmLineofObjects"), [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        });
        window->mnuCreateLine_Click();
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_TRUE(scenery().objects.Contains(QStringLiteral("Lines00001")));
    EXPECT_EQ(scenery().nLines, 1);
    EXPECT_EQ(scenery().n3DObjects, 1);
    EXPECT_EQ(scenery().FileModifiedFlag, -1);
}

} // namespace vmk::test
