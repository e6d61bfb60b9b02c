// The library object selection dialog driven headless, alone and from the
// scenery object editor's "Select Object".
#include "objects/library_object_dialog.h"
#include "objects/scenery_object_dialog_fixture.h"
#include "support/dialog_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace vmk::test {
namespace {

// Rows of the catalogue with a known GUID, and one without.
constexpr int kBarn = 1;
// The row without a GUID. Row numbers start at 1, so 0 is free to mean no row.
constexpr int kBarn2 = 2;
constexpr int kBostonTower = 79;
constexpr int kLocan = 249;
constexpr int kNdb = 250;
constexpr int kNdbHigh = 251;

class LibraryPicker : public SceneryObjectDialogTest {
protected:
    // The tests read GUIDs straight from gLibraryObjects before they open a dialog, so the
    // catalogue has to be filled here.
    void SetUp() override {
        SceneryObjectDialogTest::SetUp();
        InitializeLibraryObjects();
    }
    // The dialog's constructor takes no choice; it comes up with what gLibrarySelection holds, so
    // the global is set before the dialog is made. The name "current" is none of those the tests
    // choose, which lets a later check tell an untouched selection from one that OK has written.
    std::unique_ptr<dlgSelectObject> openPicker(const QString& guid) {
        gLibrarySelection = {QStringLiteral("current"), guid, {}, {}};
        auto dialog = std::make_unique<dlgSelectObject>();
        ShowDialog(*dialog);
        return dialog;
    }
    // Column 0 holds the row number as padded text, hence the trim. An empty selection gives 0.
    static int selectedNumber(const dlgSelectObject& d) {
        const QList<QTreeWidgetItem*> selected = d.lvLibrary->selectedItems();
        return selected.isEmpty() ? 0 : selected.first()->text(0).trimmed().toInt();
    }
};

TEST_F(LibraryPicker, TheCurrentChoiceComesUpSelectedAndChecked) {
    const struct {
        QString guid;
        int selected;
        bool checked;
    } cases[] = {
        {gLibraryObjects.at(kNdb).GUID, kNdb, true},
        {QString(), kBarn, false},
        {QStringLiteral("00000000000000000000000000000000"), kBarn, false},
        // Written in upper case it is another text.
        {gLibraryObjects.at(kNdb).GUID.toUpper(), kBarn, false},
    };
    for (const auto& c : cases) {
        auto d = openPicker(c.guid);
        EXPECT_EQ(selectedNumber(*d), c.selected) << c.guid.toStdString();
        // Falling back to row 1 selects it without a tick: the tick stands for a GUID that
        // matched.
        EXPECT_EQ(d->rowOf(c.selected)->checkState(0) == Qt::Checked, c.checked);
    }
}

TEST_F(LibraryPicker, TypingFindsTheRowWhoseNameHoldsTheText) {
    const struct {
        const char* typed;
        int found;
    } cases[] = {{"ndbh", kNdbHigh}, {"LOGAN", kBostonTower}, {"locan", kLocan}, {"ndb", kNdb}};
    // One dialog serves the whole sequence, so each search begins with the row the last one chose.
    // From 251 the second search has to reach 79, which means rows above the current one are
    // searched too. The text "ndb" also occurs in "ndbhigh", and there row 250 has to win over
    // 251.
    auto d = openPicker(QString());
    for (const auto& c : cases) {
        TypeInto(d->txtFind, QLatin1String(c.typed));
        EXPECT_EQ(selectedNumber(*d), c.found) << c.typed;
    }
}

TEST_F(LibraryPicker, ARowWithoutGUIDIsGreyedAndCannotBeChosen) {
    ASSERT_TRUE(gLibraryObjects.at(kBarn2).GUID.isEmpty());
    // Opening on another row gives the choice a place to stay: after the click and the search it
    // must still be 249, and OK must hand over that row's name.
    auto d = openPicker(gLibraryObjects.at(kLocan).GUID);
    QTreeWidgetItem* greyed = d->rowOf(kBarn2);
    EXPECT_FALSE(greyed->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(greyed->flags() & Qt::ItemIsUserCheckable);
    // Neither a click nor the find box moves the choice there.
    ClickRow(d->lvLibrary, greyed);
    EXPECT_EQ(selectedNumber(*d), kLocan);
    replaceText(d->txtFind, QStringLiteral("ag_barn_2"));
    EXPECT_EQ(selectedNumber(*d), kLocan);
    Click(d->OKButton);
    EXPECT_EQ(gLibrarySelection.Name, QStringLiteral("locan"));
}

// The picker says why rows are grey and which file, in which folder, would
// make them choosable.
TEST_F(LibraryPicker, TheGreyRowsAreExplainedWithTheGUIDFileAndItsFolder) {
    int withoutGuid = 0;
    for (int i = 1; i <= gLibraryObjectCount; ++i)
        withoutGuid += gLibraryObjects.at(i).GUID.isEmpty() ? 1 : 0;
    ASSERT_GT(withoutGuid, 0);
    auto d = openPicker(QString());
    const QString file = QFileInfo(libraryObjectGuidFile()).fileName();
    // QFileInfo gives the path with forward slashes, while the note shows the platform's
    // separators; without the conversion the two would differ on Windows.
    const QString folder = QDir::toNativeSeparators(QFileInfo(libraryObjectGuidFile()).path());
    ASSERT_NE(d->lblNoGUID, nullptr);
    EXPECT_TRUE(d->lblNoGUID->isVisible());
    const QString note = d->lblNoGUID->text();
    EXPECT_TRUE(
        note.contains(QString::number(withoutGuid) + " of " + QString::number(gLibraryObjectCount)))
        << note.toStdString();
    EXPECT_TRUE(note.contains(file)) << note.toStdString();
    EXPECT_TRUE(note.contains(folder)) << note.toStdString();
    const QString tip = d->rowOf(kBarn2)->toolTip(1);
    EXPECT_TRUE(tip.contains(file) && tip.contains("ag_barn_2")) << tip.toStdString();
    EXPECT_TRUE(d->rowOf(kLocan)->toolTip(1).isEmpty());
}

TEST_F(LibraryPicker, OKSetsTheSelectionAndCancelKeepsIt) {
    const QString ndbHigh = gLibraryObjects.at(kNdbHigh).GUID;
    for (const bool ok : {true, false}) {
        auto d = openPicker(QString());
        ClickRow(d->lvLibrary, d->rowOf(kNdbHigh));
        // 7 is neither of the two results, -1 for OK and 0 for Cancel, so a dialog that leaves the
        // flag alone fails in both rounds.
        gOKFlag = 7;
        Click(ok ? d->OKButton : d->CancelButton);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(gOKFlag, ok ? -1 : 0);
        EXPECT_EQ(gLibrarySelection.Name,
                  ok ? QStringLiteral("ndbhigh") : QStringLiteral("current"));
        EXPECT_EQ(gLibrarySelection.GUID, ok ? ndbHigh : QString());
    }
}

TEST_F(LibraryPicker, ATitleClickSortsByItsColumnAndASecondTheOtherWay) {
    auto d = openPicker(QString());
    QHeaderView* header = d->lvLibrary->header();
    // The click goes to the header's viewport because sectionViewportPosition gives its x in those
    // coordinates, scrolling included.
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    QTreeWidget* list = d->lvLibrary;
    const auto firstRow = [&] { return list->topLevelItem(0)->text(0).trimmed().toInt(); };
    EXPECT_EQ(firstRow(), 1);
    // The list starts in number order: a first click turns it round, by
    // text, so " 99" is the greatest number.
    clickTitle(0);
    // Text is decided at the first differing character, so 99 comes above 251 (9 against 2) and
    // also above 9, which is a prefix of it.
    EXPECT_EQ(firstRow(), 99);
    clickTitle(4);
    const QString lowest = list->topLevelItem(0)->text(4);
    const QString highest = list->topLevelItem(list->topLevelItemCount() - 1)->text(4);
    // A newly clicked column starts in ascending order. The strict comparison also requires column
    // 4 to hold different texts, or turning it round would show nothing.
    EXPECT_LT(lowest, highest);
    clickTitle(4);
    EXPECT_EQ(list->topLevelItem(0)->text(4), highest);
}

TEST_F(LibraryPicker, TheEditorTakesTheChosenObjectAndBecomesALibraryObject) {
    SceneryObjectClass& object = add([](SceneryObjectStruct& s) {
        placeAt(s, 47.5, 8.5);
        s.subelement = kUnknownKind;
    });
    auto d = open(object);
    {
        // The picker runs modally inside the click on cmdSelect, so its answer has to be
        // registered before that click.
        ModalDriver driver;
        driver.on(QStringLiteral("dlgSelectObject"), [](QDialog& picker) {
            TypeInto(Child<QLineEdit>(picker, QStringLiteral("txtFind")),
                     QStringLiteral("ndbhigh"));
            Click(Child<QPushButton>(picker, QStringLiteral("OKButton")));
        });
        Click(d->cmdSelect);
        EXPECT_TRUE(driver.done());
    }
    EXPECT_EQ(d->txtObjectName->text(), QStringLiteral("ndbhigh"));
    EXPECT_EQ(d->txtObjectID->text(), gLibraryObjects.at(kNdbHigh).GUID);
    EXPECT_EQ(d->cboType->currentText(), kLibraryObjectKind);
    // The checks above read the form's own fields; those below read the edit record, which is
    // filled once Command3 is clicked.
    Click(d->Command3);
    EXPECT_EQ(gSceneryObjectStruct.subelement, kLibraryObjectKind);
    EXPECT_EQ(gSceneryObjectStruct.objectGUID, gLibraryObjects.at(kNdbHigh).GUID);
    EXPECT_EQ(gLibrarySelection.Name, QStringLiteral("ndbhigh"));
}

} // namespace
} // namespace vmk::test
