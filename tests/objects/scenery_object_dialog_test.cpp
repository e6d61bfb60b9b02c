// The scenery object editor: the rules that tie its kind list, tabs and
// symbol options together, OK without edits for every kind, Cancel, typed
// numbers, and the macro file a macro object needs.
#include "objects/scenery_object_dialog_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace vmk::test {
namespace {

// The click goes to the tab bar because tabRect is in the bar's own coordinates. A mouse event
// takes the path of a user's click, which setCurrentIndex would skip.
void clickTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Sets the list by code, so the editor hears of it only when the index really changes: choosing
// the entry that is already current gives no change signal. A missing text ends this helper alone,
// since an ASSERT returns from the function it stands in; the calling test runs on with the list
// unchanged.
void choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

// Gives the lowest checked option from 0 to 7, or -1 when none is on, so a comparison with an
// expected symbol also catches an editor that left every option off.
int symbolOn(const frmSceneryObject& d) {
    for (int k = 0; k < 8; ++k)
        if (d.optSymbol[k]->isChecked())
            return k;
    return -1;
}

struct KindCase {
    QString kind;
    int tab;
    int symbol; // the symbol option on afterwards; the library object's Cross stays otherwise
    bool mdlDefinedOffered;
    const char* preview;
};

// Each kind but Unknown runs twice, once picked in the list and once by a click on its tab, since
// either control has to bring the other along.
TEST_F(SceneryObjectDialogTest, EachKindShowsItsTabSymbolAndPreview) {
    const KindCase cases[] = {
        {kLibraryObjectKind, 0, kSymbolCross, false, "XML"},
        {kWindsockKind, 1, kSymbolWindsock, false, "XML"},
        // The kind the object has already: no rule runs.
        {kEffectKind, 2, kSymbolCross, false, "XML"},
        {kTriggerKind, 3, kSymbolTrigger, false, "XML"},
        {kMDLObjectKind, 4, kSymbolCross, true, "XML"},
        {kMacroObjectKind, 5, kSymbolCross, true, "SCASM"},
        {kUnknownKind, 0, kSymbolCross, false, "XML"},
    };
    for (const bool byTab : {false, true}) {
        for (const KindCase& c : cases) {
            // Unknown shares tab 0 with the library kind and has no tab of its own, so this case
            // can only be reached through the list.
            if (byTab && c.kind == kUnknownKind)
                continue;
            SCOPED_TRACE((byTab ? "tab " : "list ") + c.kind.toStdString());
            SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
                libraryObject(s);
                s.symbolKind = kSymbolCross;
            });
            // Start from another tab, so that the library tab is a change too.
            object.record().subelement = kEffectKind;
            // Set again after add, which runs InitializeObject on the record: the kinds without a
            // symbol of their own are expected to leave the Cross on, so it must be there when the
            // editor opens.
            object.record().symbolKind = kSymbolCross;
            auto d = open(object);
            ASSERT_EQ(d->SSTab1->currentIndex(), 2);
            d->optSymbol[kSymbolCross]->setChecked(true);
            // Meant for the macro kind, which asks for a file when chosen. The clear at the end of
            // the pass drops an unused answer, which would otherwise wait for a later case.
            testPrompts().answerFile(macroFile);
            if (byTab)
                clickTab(d->SSTab1, c.tab);
            else
                choose(d->cboType, c.kind);
            EXPECT_EQ(d->cboType->currentText(), c.kind);
            EXPECT_EQ(d->SSTab1->currentIndex(), c.tab);
            EXPECT_EQ(symbolOn(*d), c.symbol);
            EXPECT_EQ(d->optSymbol[kSymbolMDLDefined]->isVisibleTo(d.get()), c.mdlDefinedOffered);
            EXPECT_EQ(d->cmdXML->text(), QLatin1String(c.preview));
            testPrompts().clear();
        }
    }
}

// Choosing Unknown moves the editor from tab 3 to tab 0, which a library object uses too. A tab
// change can itself set the kind, so this guards against that rule turning the kind just chosen
// into the library kind.
TEST_F(SceneryObjectDialogTest, UnknownChosenOnAnotherTabStaysUnknown) {
    SceneryObjectClass& object = add(trigger);
    auto d = open(object);
    ASSERT_EQ(d->SSTab1->currentIndex(), 3);
    choose(d->cboType, kUnknownKind);
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);
    EXPECT_EQ(d->cboType->currentText(), kUnknownKind);
}

struct SymbolCase {
    int symbol;
    bool sizeBoxes;
    float width;
    float height;
};

// Both sizes start at zero and the click on the symbol has to fill them in. For kSymbolMDLDefined
// the width is the model box's, 4 - (-2) = 6, while the flat depth gives nothing to use and
// becomes 10.
TEST_F(SceneryObjectDialogTest, EachSymbolShowsOrHidesTheSizeAndCompletesAZeroSize) {
    // An MDL object offers every symbol; its box is 6 m wide and flat.
    const SymbolCase cases[] = {
        {kSymbolSquare, true, 10, 10},     {kSymbolTriangle, true, 10, 10},
        {kSymbolRectangle, true, 10, 20},  {kSymbolCross, true, 10, 10},
        {kSymbolWindsock, false, 8, 2},    {kSymbolEffect, false, 10, 10},
        {kSymbolMDLDefined, false, 6, 10},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.symbol);
        SceneryObjectClass& object = add(mdlObject);
        // Starts on a symbol that is in none of the cases, so each click below is a change of
        // option.
        object.record().symbolKind = kSymbolTrigger;
        object.record().displayWidth = object.record().displayHeight = 0;
        object.record().mdlBox.edit().minX = -2;
        object.record().mdlBox.edit().maxX = 4;
        auto d = open(object);
        EXPECT_EQ(d->txtDisplayWidth->text(), QStringLiteral("0.00"));
        Click(d->optSymbol[c.symbol]);
        EXPECT_EQ(d->txtDisplayWidth->isVisibleTo(d.get()), c.sizeBoxes);
        EXPECT_EQ(d->txtDisplayHeigth->isVisibleTo(d.get()), c.sizeBoxes);
        // The size is in the shared record straight after the click, before OK. The second look at
        // the width after Command3 shows that OK keeps it.
        EXPECT_EQ(gSceneryObjectStruct.displayWidth, c.width);
        EXPECT_EQ(gSceneryObjectStruct.displayHeight, c.height);
        Click(d->Command3);
        EXPECT_EQ(gSceneryObjectStruct.symbolKind, c.symbol);
        EXPECT_EQ(gSceneryObjectStruct.displayWidth, c.width);
    }
}

// With a zero size the rectangle would set 10 by 20, as in the table above; a width already typed
// wins. The box keeps the text "15" as typed instead of a reformatted "15.00".
TEST_F(SceneryObjectDialogTest, ASizeTypedStaysWhenAnotherSymbolIsChosen) {
    SceneryObjectClass& object = add(libraryObject);
    auto d = open(object);
    TypeInto(d->txtDisplayWidth, QStringLiteral("15"));
    Click(d->optSymbol[kSymbolRectangle]);
    EXPECT_EQ(d->txtDisplayWidth->text(), QStringLiteral("15"));
    Click(d->Command3);
    EXPECT_EQ(gSceneryObjectStruct.displayWidth, 15);
    EXPECT_EQ(gSceneryObjectStruct.symbolKind, kSymbolRectangle);
}

// ---- OK without edits ----

void olderObject(SceneryObjectStruct& s) {
    placeAt(s, 47.5, 8.5);
    s.subelement = kOlderObjectKind;
    s.objectName = QStringLiteral("Old hangar");
}

void unknownObject(SceneryObjectStruct& s) {
    placeAt(s, 47.5, 8.5);
    s.subelement = kUnknownKind;
    // This heading lies beyond a full turn, and the scale below, a third, has no finite decimal
    // form. Reading the boxes' text back into the record without an edit could change either.
    s.heading = 365.125;
    s.scale = 1.0 / 3;
}

class OKWithoutEdits : public SceneryObjectDialogTest,
                       public ::testing::WithParamInterface<KindFill> {};

// Opens the editor through EditObject, presses OK and compares the result twice: as project lines,
// then field by field without rounding, since a lost last digit might not show in the written
// text.
TEST_P(OKWithoutEdits, LeavesTheRecordAsItWas) {
    SceneryObjectClass& object = add(GetParam().fill);
    const SceneryObjectStruct before = object.record();
    const QStringList lines = written(object);
    {
        // EditObject comes back only after the editor has been answered, so the handler has to be
        // registered before that call. The checks after it make sure that the expected dialog came
        // and no other.
        ModalDriver driver;
        driver.on(QStringLiteral("frmSceneryObject"),
                  [](QDialog& d) { Click(Child<QPushButton>(d, QStringLiteral("Command3"))); });
        object.EditObject(*model, window);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_TRUE(testPrompts().boxes().isEmpty());
    EXPECT_EQ(written(object), lines);
    // Exactly, beyond the digits a project file keeps.
    const SceneryObjectStruct& after = object.record();
    EXPECT_EQ(after.heading, before.heading);
    EXPECT_EQ(after.scale, before.scale);
    EXPECT_EQ(after.altitude.Number, before.altitude.Number);
    EXPECT_EQ(after.displayWidth, before.displayWidth);
    EXPECT_EQ(after.displayHeight, before.displayHeight);
    EXPECT_EQ(after.symbolKind, before.symbolKind);
    EXPECT_EQ(after.detail, before.detail);
    EXPECT_EQ(after.posX, before.posX);
    EXPECT_EQ(after.macroObject, before.macroObject);
    EXPECT_EQ(after.apiParams, before.apiParams);
    EXPECT_EQ(after.mdlBox->maxX, before.mdlBox->maxX);
}

const KindFill kEditedKinds[] = {
    {"library", libraryObject}, {"mdl", mdlObject},     {"macro", macroObject},
    {"windsock", windsock},     {"effect", effect},     {"trigger", trigger},
    {"beacon", beaconObject},   {"older", olderObject}, {"unknown", unknownObject},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, OKWithoutEdits, ::testing::ValuesIn(kEditedKinds), kindName);

// ---- Cancel ----

TEST_F(SceneryObjectDialogTest, CancelEscAndTheCloseBoxLeaveTheObjectAsItWas) {
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) { Click(Child<QPushButton>(d, QStringLiteral("Command1"))); },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d) { d.close(); },
    };
    setColorChooser([](int32_t) { return std::optional<int32_t>(0x0000FF); });
    for (const auto& way : ways) {
        SceneryObjectClass& object = add(trigger);
        const QStringList lines = written(object);
        // One answer for the click on cmdPosition in this pass: it moves the object from 47.5, 8.5
        // to 47.6, 8.6, so that leaving the editor has a changed position to undo.
        positionerAnswers.push_back({Degrees(47.6, "LAT"), Degrees(8.6, "LON"), {}, 0, 0});
        {
            ModalDriver driver;
            driver.on(QStringLiteral("frmSceneryObject"), [&way](QDialog& d) {
                TypeInto(Child<QLineEdit>(d, QStringLiteral("TextComment")), QStringLiteral("x"));
                TypeInto(Child<QLineEdit>(d, QStringLiteral("txtScale")), QStringLiteral("3"));
                Click(Child<QPushButton>(d, QStringLiteral("cmdPosition")));
                // The trigger starts with two fuels. The click on the last row brings up
                // dlgServices, answered by the second handler below, and the tree then has four
                // rows.
                auto* fuels = Child<QTreeWidget>(d, QStringLiteral("lvwTriggers"));
                ClickRow(fuels, fuels->topLevelItem(fuels->topLevelItemCount() - 1));
                EXPECT_EQ(fuels->topLevelItemCount(), 4);
                way(d);
            });
            driver.on(QStringLiteral("dlgServices"),
                      [](QDialog& d) { Click(Child<QPushButton>(d, QStringLiteral("cmdOK"))); });
            object.EditObject(*model, window);
            EXPECT_TRUE(driver.done());
            EXPECT_EQ(driver.unexpected(), 0);
        }
        // A cancelled edit leaves -1 here, an accepted one 0.
        EXPECT_EQ(gCancelFlag, -1);
        EXPECT_EQ(written(object), lines);
        // The edit record is as the editor found it, for a caller that reads it.
        EXPECT_EQ(gSceneryObjectStruct.trigger->triggerFuels.size(), 2);
        EXPECT_EQ(gSceneryObjectStruct.posX, object.record().posX);
    }
}

// ---- Typed values ----

TEST_F(SceneryObjectDialogTest, TypedNumbersTakeEitherDecimalSeparator) {
    using S = const SceneryObjectStruct&;
    const struct {
        const char* box;
        double (*field)(S);
    } boxes[] = {{"txtOrientation", [](S s) { return s.heading; }},
                 {"txtPitch", [](S s) { return s.pitch; }},
                 {"txtBank", [](S s) { return s.bank; }},
                 {"txtScale", [](S s) { return s.scale; }},
                 {"txtHeight", [](S s) { return s.windsock->poleHeight; }},
                 {"textTriggerHeight", [](S s) { return s.trigger->triggerHeight; }}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        // A library object serves for all the boxes, the windsock's and the trigger's too: OK
        // takes over their numbers even when the object is of another kind. 12.5 is exact in
        // binary, so the comparison needs no tolerance.
        SceneryObjectClass& object = add(libraryObject);
        auto d = open(object);
        TypeInto(Child<QLineEdit>(*d, QLatin1String(b.box)), QStringLiteral("12,5"));
        Click(d->Command3);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(b.field(gSceneryObjectStruct), 12.5);
    }
}

TEST_F(SceneryObjectDialogTest, ANonNumberIsRefusedOnItsBox) {
    SceneryObjectClass& object = add(libraryObject);
    auto d = open(object);
    TypeInto(d->txtScale, QStringLiteral("big"));
    // 7 is neither the 0 of an accepted edit nor the -1 of a cancelled one, so finding it again
    // shows that a refused OK left the cancel flag alone.
    gOKFlag = gCancelFlag = 7;
    Click(d->Command3);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text, QStringLiteral("Scale must be numeric."));
    EXPECT_TRUE(d->txtScale->hasFocus());
    EXPECT_EQ(gCancelFlag, 7);
}

// The box takes off one turn only: 725 - 360 = 365, not 5. An OK with the box untouched has to
// keep the stored 725 and not the number shown.
TEST_F(SceneryObjectDialogTest, AStoredHeadingAbove360IsShownTurnedBackAndKept) {
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        libraryObject(s);
        s.heading = 725;
    });
    auto d = open(object);
    EXPECT_EQ(d->txtOrientation->text(), QStringLiteral("365"));
    Click(d->Command3);
    EXPECT_EQ(gSceneryObjectStruct.heading, 725);
}

// ---- Macro objects ----

TEST_F(SceneryObjectDialogTest, AMacroObjectKeepsItsDensityUntilTheMacrosDefaultsAreAsked) {
    // The record's density 4 differs from the macro's default VERY SPARSE, which is option 0, so
    // the test can tell which is in force. The name HANGAR1.API has no folder; the file lies in
    // the document's folder, where SetUp wrote it.
    SceneryObjectClass& object = add(macroObject);
    ASSERT_NE(object.record().macroObject, nullptr);
    auto d = open(object);
    EXPECT_EQ(d->lblMacroTitle->text(), QStringLiteral("Small hangar"));
    EXPECT_TRUE(d->OptionDet[4]->isChecked());
    EXPECT_EQ(d->txtUserParam[11]->text(), QStringLiteral("4"));
    // Box 10: 10 ft above the document's 400 m.
    EXPECT_EQ(d->txtUserParam[10]->text(), QStringLiteral("403.048"));
    // Boxes count from 0 and the record's parameters from 1: box 2 is apiParams[3] and box 5 is
    // apiParams[6]. The default range 5000 M appears as 5 in box 2, replacing the record's 3000,
    // and the first of the macro's default parameters, 1, goes to box 5. Box 11 follows the
    // density, from 4 to 0.
    Click(d->cmdAPIDefaults);
    EXPECT_TRUE(d->OptionDet[0]->isChecked());
    EXPECT_EQ(d->txtUserParam[11]->text(), QStringLiteral("0"));
    EXPECT_EQ(d->txtUserParam[2]->text(), QStringLiteral("5"));
    EXPECT_EQ(d->txtUserParam[5]->text(), QStringLiteral("1"));
    Click(d->Command3);
    EXPECT_EQ(gSceneryObjectStruct.detail, 0);
    EXPECT_EQ(gSceneryObjectStruct.apiParams[3], QStringLiteral("5"));
}

TEST_F(SceneryObjectDialogTest, SwitchingToAMacroObjectAsksForItsMacroFile) {
    SceneryObjectClass& object = add(libraryObject);
    auto d = open(object);
    // No file chosen: the object stays what it was.
    choose(d->cboType, kMacroObjectKind);
    // One prompt came up and got no file, so both the list and the tab must go back. The tab click
    // below has to end the same way.
    EXPECT_EQ(testPrompts().records().size(), 1);
    EXPECT_EQ(d->cboType->currentText(), kLibraryObjectKind);
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);
    clickTab(d->SSTab1, 5);
    EXPECT_EQ(d->cboType->currentText(), kLibraryObjectKind);
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);

    testPrompts().answerFile(macroFile);
    clickTab(d->SSTab1, 5);
    EXPECT_EQ(d->cboType->currentText(), kMacroObjectKind);
    EXPECT_EQ(d->txtAPIFilename->text(), QStringLiteral("HANGAR1.API"));
    EXPECT_EQ(d->lblMacroTitle->text(), QStringLiteral("Small hangar"));
    Click(d->Command3);
    const SceneryObjectStruct& s = gSceneryObjectStruct;
    EXPECT_EQ(s.subelement, kMacroObjectKind);
    // The macro file's full path replaces the library name, and the GUID has to go with that name,
    // or the record would still point at the library model.
    EXPECT_EQ(s.objectName, macroFile);
    EXPECT_TRUE(s.objectGUID.isEmpty());
    ASSERT_NE(s.macroObject, nullptr);
    EXPECT_EQ(s.macroObject->record().Header.Description, QStringLiteral("Small hangar"));
    EXPECT_EQ(s.apiParams[6], QStringLiteral("1"));
}

TEST_F(SceneryObjectDialogTest, ANewMacroObjectAsksForItsFileAtOK) {
    // As the create command makes it: the kind and no file.
    SceneryObjectClass object;
    object.ConstructObject(*model, window, QString());
    // The kind is set on an object that is neither filed in the document nor completed by
    // InitializeObject. It is declared before the dialog, which gets a pointer to it, and so
    // outlives the dialog.
    presetSceneryObjectType(object, kMacroObjectKind);
    auto d = open(object);
    EXPECT_EQ(d->SSTab1->currentIndex(), 5);
    // No file is queued for this OK, so the editor stays open; the same button closes it once an
    // answer is there.
    Click(d->Command3);
    EXPECT_TRUE(d->isVisible());
    testPrompts().answerFile(macroFile);
    Click(d->Command3);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(gSceneryObjectStruct.objectName, macroFile);
}

} // namespace
} // namespace vmk::test
