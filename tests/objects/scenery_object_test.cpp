// The scenery object's kinds and lifecycle: construction, the kind and its
// key, completion after a load, the record exchange, moves and turns, the
// object tree, deletion, and editing.
#include "airport/editor_test_support.h"
#include "objects/macro_binding.h"
#include "objects/scenery_object_fixture.h"
#include "objects/user_api.h"
#include "platform/text_codec.h"
#include "support/test_prompts.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace vmk::test {
namespace {

// The cursor is turned into metres from the reference pixel (100, 100), with y growing upwards. At
// 2 m a pixel, column 130 gives (130 - 100) * 2 = 60 and row 60 gives (100 - 60) * 2 = 80.
TEST_F(SceneryObjectTest, ConstructionCountsPlacesAtTheCursorAndTakesTheWindowColours) {
    // The new object's number is the counter plus one, and construction stores the raised counter
    // back in the model.
    model->n3DObjects = 11;
    window.Cursor_X = 130;
    window.Cursor_Y = 60;
    window.ZoomMPerPixel = 2;
    SceneryObjectClass object;
    object.ConstructObject(*model, window, QString());
    const SceneryObjectStruct& s = object.record();
    EXPECT_EQ(object.Index(), 12);
    EXPECT_EQ(model->n3DObjects, 12);
    EXPECT_EQ(s.posX, 60);
    EXPECT_EQ(s.posY, 80);
    // A positive posY lies north of the reference latitude 47.5, so the geographic position must
    // have been worked out from the metres too.
    EXPECT_GT(s.latitude.DecimalDegrees, 47.5);
    EXPECT_EQ(s.color, kOutline);
    EXPECT_EQ(s.fillColor, kBackground);
    EXPECT_EQ(s.subelement, kLibraryObjectKind);
    EXPECT_EQ(s.altitude.unit, QStringLiteral("M"));
    EXPECT_EQ(s.altitude.ref, QStringLiteral("AGL"));
    EXPECT_EQ(s.attachedObject->BeaconType, QStringLiteral("None"));
    // The key pads the number to five digits, while the Ident shown to the user has it plain after
    // a space.
    EXPECT_EQ(object.keystring(), QStringLiteral("SceneryObject00012"));
    EXPECT_EQ(object.Ident(), QStringLiteral("SceneryObject 12"));
    EXPECT_FALSE(object.AirportObjectFlag());
}

// The kind picks the word at the front of the key. Library, MDL, macro and unknown objects share
// one word, and a kind text the program does not know gets the same one.
TEST_F(SceneryObjectTest, KindGivesTheOtypeAndTheKey) {
    const struct {
        QString kind;
        const char* key;
    } cases[] = {
        {kLibraryObjectKind, "SceneryObject00003"},
        {kMDLObjectKind, "SceneryObject00003"},
        {kMacroObjectKind, "SceneryObject00003"},
        {kWindsockKind, "WindSock00003"},
        {kEffectKind, "Effect00003"},
        {kTriggerKind, "Trigger00003"},
        {kOlderObjectKind, "PXW_IMPORT00003"},
        {kUnknownKind, "SceneryObject00003"},
        {QStringLiteral("OTHER"), "SceneryObject00003"},
    };
    for (const auto& c : cases) {
        SceneryObjectClass object;
        object.setIndex(3);
        object.record().subelement = c.kind;
        // The airport ident must leave no trace in the key.
        object.setICAOIdent(QStringLiteral("KSEA"));
        EXPECT_EQ(object.keystring(), QLatin1String(c.key)) << c.kind.toStdString();
    }
}

// Completion looks at which parts of the record are filled. A windsock needs both its pole height
// and its sock length, so the pole alone leaves the kind unknown, as does a record with nothing
// filled in.
TEST_F(SceneryObjectTest, CompletionInfersABlankKindFromTheFilledFields) {
    const struct {
        const char* name;
        void (*fill)(SceneryObjectStruct&);
        QString kind;
    } cases[] = {
        {"library without GUID", [](SceneryObjectStruct&) {}, kUnknownKind},
        {"windsock",
         [](SceneryObjectStruct& s) {
             s.windsock.edit().poleHeight = s.windsock.edit().sockLength = 1;
         },
         kWindsockKind},
        {"pole only", [](SceneryObjectStruct& s) { s.windsock.edit().poleHeight = 1; },
         kUnknownKind},
        {"effect",
         [](SceneryObjectStruct& s) { s.effect.edit().effectName = QStringLiteral("fx"); },
         kEffectKind},
        {"trigger", [](SceneryObjectStruct& s) { s.trigger.edit().triggerFuels = {{}}; },
         kTriggerKind},
        {"mdl", [](SceneryObjectStruct& s) { s.mdlObject.edit().name = QStringLiteral("m"); },
         kMDLObjectKind},
        {"blank kind with GUID",
         [](SceneryObjectStruct& s) {
             // A kind made of spaces counts as blank; with a GUID present the object then becomes
             // a library object.
             s.subelement = QStringLiteral("  ");
             s.objectGUID = QStringLiteral("ab");
         },
         kLibraryObjectKind},
        {"effect before mdl",
         [](SceneryObjectStruct& s) {
             // With both an effect name and an MDL name filled in, the effect wins, so the order
             // of the tests inside completion matters.
             s.subelement.clear();
             s.effect.edit().effectName = QStringLiteral("fx");
             s.mdlObject.edit().name = QStringLiteral("m");
         },
         kEffectKind},
    };
    for (const auto& c : cases) {
        SceneryObjectClass object;
        c.fill(object.record());
        object.InitializeObject(*model);
        EXPECT_EQ(object.record().subelement, c.kind) << c.name;
    }
}

// Windsocks, effects and triggers have one symbol each, which replaces the square. A library
// object keeps the symbol it was given, and the missing size is filled in to suit that symbol, for
// example 10 by 20 for the rectangle and 10 by 10 for the cross.
TEST_F(SceneryObjectTest, CompletionFitsTheSymbolToTheKindAndCompletesItsSize) {
    const struct {
        QString kind;
        int16_t symbol;
        int16_t symbolAfter;
        float width, height;
    } cases[] = {
        {kWindsockKind, kSymbolSquare, kSymbolWindsock, 8, 2},
        {kEffectKind, kSymbolSquare, kSymbolEffect, 10, 10},
        {kTriggerKind, kSymbolSquare, kSymbolTrigger, 10, 10},
        {kLibraryObjectKind, kSymbolRectangle, kSymbolRectangle, 10, 20},
        {kLibraryObjectKind, kSymbolCross, kSymbolCross, 10, 10},
        {kLibraryObjectKind, kSymbolMDLDefined, kSymbolMDLDefined, 10, 6},
    };
    for (const auto& c : cases) {
        SceneryObjectClass object;
        // The reference stays good across InitializeObject, which changes the record in place, so
        // the checks below read the completed values through it.
        SceneryObjectStruct& s = object.record();
        s.subelement = c.kind;
        s.objectGUID = QStringLiteral("ab");
        s.symbolKind = c.symbol;
        // The symbol defined by the MDL takes its height from the box: 4 - (-2) = 6. The X bounds
        // are not set here, and the expected width is 10.
        s.mdlBox.edit().minZ = -2;
        s.mdlBox.edit().maxZ = 4;
        // Two odd values that differ from each other, so a colour overwritten or swapped by
        // completion shows up.
        s.color = 1;
        s.fillColor = 2;
        object.InitializeObject(*model);
        EXPECT_EQ(s.symbolKind, c.symbolAfter) << c.kind.toStdString();
        EXPECT_EQ(s.displayWidth, c.width) << c.kind.toStdString();
        EXPECT_EQ(s.displayHeight, c.height) << c.kind.toStdString();
        // A trigger takes its own colours every time; the others keep theirs.
        const bool isTrigger = c.kind == kTriggerKind;
        EXPECT_EQ(s.color, isTrigger ? 0x80FF80 : 1);
        EXPECT_EQ(s.fillColor, isTrigger ? 0x006400 : 2);
    }
}

// The collection files an object under its key, and the key depends on the kind. When completion
// finds the kind, the entry has to move to the new key, or a lookup by the current key would miss
// it. The number 1 stays the same.
TEST_F(SceneryObjectTest, CompletionRefilesAnObjectWhoseKindWasToldOnlyNow) {
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        s.subelement.clear();
        s.windsock.edit().poleHeight = 6;
        s.windsock.edit().sockLength = 3;
    });
    // With a blank kind the object was filed under the general word.
    EXPECT_EQ(model->objects.KeyOf(&object), QStringLiteral("SceneryObject00001"));
    object.InitializeObject(*model);
    EXPECT_EQ(model->objects.KeyOf(&object), QStringLiteral("WindSock00001"));
    EXPECT_EQ(model->objects.Item(QStringLiteral("WindSock00001")), &object);
}

TEST_F(SceneryObjectTest, CompletionTakesTheMDLEntryAndBoxFromTheList) {
    // Records the files asked for, in order, so the test can tell both which path was used and
    // that nothing was read for the unlisted object.
    QStringList boxesRead;
    // Stands in for the MDL list with a single entry; an empty optional means that the name is not
    // listed.
    sceneryObjectTables().findMDLObject = [](const QString& name) -> std::optional<MDLObjectClass> {
        if (name != QStringLiteral("TOWER_1"))
            return std::nullopt;
        MDLObjectClass entry;
        entry.name = name;
        entry.description = QStringLiteral("Tower from the list");
        entry.sourcefile = QStringLiteral("listed_tower.mdl");
        return entry;
    };
    // The function keeps a reference to the local list, so it may be called only while this test
    // is running.
    sceneryObjectTables().readMDLBounds =
        [&boxesRead](const QString& file) -> std::optional<MDLBounds> {
        boxesRead << file;
        // The order is X, Z, then Y, each as minimum and maximum. The symbol's size follows from
        // the first two pairs: 6 - (-4) = 10 wide and 5 - (-3) = 8 high.
        return MDLBounds{-4, 6, -3, 5, 0, 12};
    };
    SceneryObjectClass bare;
    mdlObject(bare.record());
    bare.record().symbolKind = kSymbolMDLDefined;
    bare.InitializeObject(*model);
    const SceneryObjectStruct& s = bare.record();
    // The entry's file and description replace those of the record, and the box is then read from
    // the listed file.
    EXPECT_EQ(s.mdlObject->sourcefile, QStringLiteral("listed_tower.mdl"));
    EXPECT_EQ(s.mdlObject->description, QStringLiteral("Tower from the list"));
    EXPECT_EQ(s.mdlBox->minX, -4);
    EXPECT_EQ(s.mdlBox->maxY, 12);
    EXPECT_EQ(s.displayWidth, 10);
    EXPECT_EQ(s.displayHeight, 8);

    // A source file given with its own directory is kept in place of the listed one, and the box
    // is read from that path.
    SceneryObjectClass ownPath;
    mdlObject(ownPath.record());
    ownPath.record().mdlObject.edit().sourcefile = QStringLiteral("D:\\Models\\tower.mdl");
    ownPath.InitializeObject(*model);
    EXPECT_EQ(ownPath.record().mdlObject->sourcefile, QStringLiteral("D:\\Models\\tower.mdl"));
    EXPECT_EQ(boxesRead, QStringList({"listed_tower.mdl", "D:\\Models\\tower.mdl"}));

    // Not in the list: nothing is read and the stored values stay.
    SceneryObjectClass unlisted;
    mdlObject(unlisted.record());
    unlisted.record().mdlObject.edit().name = QStringLiteral("OTHER");
    unlisted.InitializeObject(*model);
    EXPECT_EQ(unlisted.record().mdlObject->description, QStringLiteral("Control tower"));
    EXPECT_EQ(boxesRead.size(), 2);
}

TEST_F(SceneryObjectTest, MacroObjectIsBoundToTheDocumentsMacroAndKeepsItsDensity) {
    // The directory is deleted with this variable, so it has to live until the last object has
    // been bound.
    QTemporaryDir dir;
    model->filepath = dir.path();
    // The macro file must exist before the objects are completed, since completion looks for it in
    // the document's directory and reads the description from its header.
    ASSERT_TRUE(
        writeTextFileLines(dir.filePath(QStringLiteral("BUILDNG1.api")),
                           QStringList({";MACRODESC Built-in hangar", "Area( 5 )", "EndA"})));
    SceneryObjectClass& first = add([](SceneryObjectStruct& s) {
        s.subelement = kMacroObjectKind;
        // Completion drops the leading sign and adds the extension in capitals, giving
        // BUILDNG1.API.
        s.objectName = QStringLiteral("&BUILDNG1");
        s.detail = 4;
    });
    first.InitializeObject(*model);
    const SceneryObjectStruct& s = first.record();
    EXPECT_EQ(s.objectName, QStringLiteral("BUILDNG1.API"));
    // An assertion, because the lines below go through the pointer.
    ASSERT_NE(s.macroObject, nullptr);
    EXPECT_EQ(s.macroObject->record().APIFile, QStringLiteral("@BUILDNG1.API"));
    EXPECT_EQ(s.macroObject->record().Header.Description, QStringLiteral("Built-in hangar"));
    // Binding the object to its macro must not replace the density already set in the record.
    EXPECT_EQ(s.detail, 4);
    EXPECT_TRUE(testPrompts().boxes().isEmpty());

    // Named by its full path the file is another macro object; named as the
    // first one is, after a save and a load, it is the first one's.
    SceneryObjectClass& second = add([&](SceneryObjectStruct& r) {
        r.subelement = kMacroObjectKind;
        r.objectName = QStringLiteral("@") + dir.filePath(QStringLiteral("BUILDNG1.api"));
    });
    second.InitializeObject(*model);
    // A path keeps its letters: a file system that tells case apart finds it
    // only so, and the project file saves back what it held.
    EXPECT_EQ(second.record().objectName, dir.filePath(QStringLiteral("BUILDNG1.api")));
    // The macro pointer has to be found again after a load. Completing the object read back must
    // give the very same macro object, compared by address, not an equal second one.
    const std::unique_ptr<SceneryObjectClass> back = readBack(written(first));
    back->InitializeObject(*model);
    EXPECT_EQ(back->record().detail, 4);
    EXPECT_EQ(back->record().macroObject, s.macroObject);
    // Three scenery objects were completed but two macros are counted: the one named by its file
    // name, shared by two of them, and the one named by its full path.
    EXPECT_EQ(model->nUserAPI, 2);
}

// The edit record is a global that TransferToStruct fills and TransferFromStruct takes back.
// Changes to its nested parts must not reach the object in between, or cancelling an edit would
// leave them behind.
TEST_F(SceneryObjectTest, EditRecordIsACopyUntilTakenBack) {
    SceneryObjectClass& object = add(trigger);
    object.TransferToStruct();
    gSceneryObjectStruct.trigger.edit().triggerFuels[0].fType = QStringLiteral("MOGAS");
    gSceneryObjectStruct.attachedObject.edit().BeaconType = QStringLiteral("MILITARY");
    // Just the decimal degrees are changed. Taking the record back works out the other forms from
    // them: 0.25 of a degree is 15 minutes.
    gSceneryObjectStruct.latitude.DecimalDegrees = 47.25;
    EXPECT_EQ(object.record().trigger->triggerFuels[0].fType, QStringLiteral("100"));
    EXPECT_EQ(object.record().attachedObject->BeaconType, QStringLiteral("None"));
    object.TransferFromStruct();
    EXPECT_EQ(object.record().trigger->triggerFuels[0].fType, QStringLiteral("MOGAS"));
    EXPECT_EQ(object.record().attachedObject->BeaconType, QStringLiteral("MILITARY"));
    // The text forms follow the degrees taken back.
    EXPECT_EQ(object.record().latitude.Minutes, 15);
}

// An object turned into a library object keeps the parts of its old kind
// while it stays in memory, so turning it back gives them again; the project
// file keeps the MDL fields of every object but the other parts only of the
// kind it has when saved.
TEST_F(SceneryObjectTest, KindSwitchedAwayKeepsItsPartsUntilSaved) {
    using S = const SceneryObjectStruct&;
    const struct {
        void (*fill)(SceneryObjectStruct&);
        bool (*hasParts)(S);
        // Whether the parts are still there after the object was saved and loaded while it was a
        // library object: true for the MDL fields alone.
        bool savedAsLibraryObject;
    } cases[] = {
        {mdlObject, [](S s) { return s.mdlObject->name == QLatin1String("TOWER_1"); }, true},
        {windsock, [](S s) { return s.windsock->poleHeight == 6; }, false},
        {effect, [](S s) { return s.effect->effectName == QLatin1String("fx_smoke"); }, false},
        {trigger, [](S s) { return s.trigger->triggerFuels.size() == 2; }, false},
    };
    for (const auto& c : cases) {
        SceneryObjectClass& object = add(c.fill);
        const QString kind = object.record().subelement;
        SCOPED_TRACE(kind.toStdString());
        // The saved text serves as a fingerprint of the whole record, so a loss in any saved field
        // shows when the kind is switched back.
        const QStringList before = written(object);
        object.record().subelement = kLibraryObjectKind;
        // Saved and loaded while the kind is the library object; the live object must not be
        // changed by this.
        const std::unique_ptr<SceneryObjectClass> saved = readBack(written(object));
        object.record().subelement = kind;
        EXPECT_EQ(written(object), before);
        EXPECT_TRUE(c.hasParts(object.record()));
        EXPECT_EQ(c.hasParts(saved->record()), c.savedAsLibraryObject);
    }
}

// The kind is written straight into the record, and otype follows at once because it is derived
// from the kind.
TEST_F(SceneryObjectTest, CreateCommandsTypeWordGoesIntoTheRecord) {
    SceneryObjectClass object;
    object.ConstructObject(*model, window, QString());
    presetSceneryObjectType(object, kWindsockKind);
    EXPECT_EQ(object.record().subelement, kWindsockKind);
    EXPECT_EQ(object.otype(), QStringLiteral("WindSock"));
    // The symbol follows only when the object is completed or edited.
    EXPECT_EQ(object.record().symbolKind, kSymbolSquare);
}

// Editing goes through the editor: only OK takes the record back.
TEST_F(SceneryObjectTest, EditingTakesTheRecordBackOnlyAfterOK) {
    // Command3 is the OK button and sets the cancel flag to 0; Command1 leaves without taking
    // anything back and sets it to -1.
    for (const char* button : {"Command1", "Command3"}) {
        SceneryObjectClass& object = add(windsock);
        {
            // The dialog is modal and EditObject does not return until it closes, so the steps to
            // carry out in it have to be registered beforehand.
            ModalDriver driver;
            driver.on(QStringLiteral("frmSceneryObject"), [button](QDialog& d) {
                TypeInto(Child<QLineEdit>(d, QStringLiteral("TextComment")), QStringLiteral("new"));
                Click(Child<QPushButton>(d, QLatin1String(button)));
            });
            object.EditObject(*model, window);
            // Shows that the dialog really opened and the steps ran; otherwise the unchanged
            // comment after Command1 would prove nothing.
            EXPECT_TRUE(driver.done());
        }
        const bool ok = QLatin1String(button) == QLatin1String("Command3");
        EXPECT_EQ(gCancelFlag, ok ? 0 : -1);
        EXPECT_EQ(object.record().comment, ok ? QStringLiteral("new") : QString());
    }
}

// A turn adds the angle and corrects the sum by 360 once if it falls outside 0 to 360, both ends
// included: 359 + 2 = 361 becomes 1 and 0 - 1 becomes 359, but 350 + 10 stays 360.
TEST_F(SceneryObjectTest, RotationWrapsOnceAndMovesAreAbsoluteOrRelative) {
    const struct {
        double heading, by, result;
    } turns[] = {{359, 2, 1}, {0, -1, 359}, {350, 10, 360}, {90, -90, 0}};
    SceneryObjectClass& object = add();
    for (const auto& t : turns) {
        object.record().heading = t.heading;
        object.RotateObject(t.by, *model);
        EXPECT_EQ(object.record().heading, t.result) << t.heading << " " << t.by;
    }
    object.MoveObject(40, -30, *model, 0, 0);
    EXPECT_EQ(object.posX(), 40);
    EXPECT_EQ(object.posY(), -30);
    // An offset other than 0 makes the move relative, and the absolute position is ignored: x
    // stays 40 and y becomes -30 + 5 = -25.
    object.MoveObject(1000, 1000, *model, 0, 5);
    EXPECT_EQ(object.posX(), 40);
    EXPECT_EQ(object.posY(), -25);
    // The geographic position follows the move: south of the reference latitude because y is
    // negative, east of the reference longitude because x is positive.
    EXPECT_LT(object.latitude(), 47.5);
    EXPECT_GT(object.longitude(), 8.5);

    double x = 0, y = 0;
    // Started at 7 so that the zeros expected below must have been written by the call. It returns
    // false yet still gives the object's position.
    int32_t index = 7, radius = 7;
    EXPECT_FALSE(object.GetSelectedPoint(x, y, index, radius));
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, -25);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(radius, 0);
}

// The text takes its number from the order of adding, its name from the kind's own field and its
// position with three decimals. The scale is shown as stored, so the macro object's 0 appears as
// 0.
TEST_F(SceneryObjectTest, TreeNodeDescribesTheKind) {
    const struct {
        void (*fill)(SceneryObjectStruct&);
        const char* text;
    } cases[] = {
        {windsock, "1: - Windsock at (150.250,-20.000) scale: 1"},
        {macroObject, "2: - API HANGAR1.API at (150.250,-20.000) scale: 0"},
        {mdlObject, "3: - Control tower at (150.250,-20.000) scale: 2.5"},
        {libraryObject, "4: - Hangar & tower at (150.250,-20.000) scale: 0.0005"},
    };
    QTreeWidget tree;
    for (const auto& c : cases) {
        SceneryObjectClass& object = add(c.fill);
        object.record().posX = 150.25;
        object.record().posY = -20;
        object.ObjectTree(tree, nullptr);
        // Without a parent the node goes to the top level, and the newest one is the last there.
        EXPECT_EQ(tree.topLevelItem(tree.topLevelItemCount() - 1)->text(0), QLatin1String(c.text));
    }
}

TEST_F(SceneryObjectTest, DeletionAsksByIdentAndLowersTheCounter) {
    SceneryObjectClass& object = add(effect);
    // The answer has to be lined up before the call, because DeleteObject asks its question while
    // it runs. No leaves the counter alone.
    testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(object.DeleteObject(*model));
    EXPECT_EQ(model->n3DObjects, 1);
    testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(object.DeleteObject(*model));
    EXPECT_EQ(model->n3DObjects, 0);
    // The question names the object by its Ident, with the plain number, not by the padded key.
    EXPECT_EQ(testPrompts().lastBox().text, QStringLiteral("Delete Object: SceneryObject 1"));
}

} // namespace
} // namespace vmk::test
