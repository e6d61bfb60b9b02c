// The taxi path editor driven headless through its controls.
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_driver.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_path_dialog.h"
#include "taxiways/taxiway_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

namespace vmk::test {

namespace {

// The form edits the global gTaxiStruct and not the path itself. Tests therefore read gTaxiStruct
// after OK and turn to path->record() only to see what EditObject let through.
class TaxiPathDialogTest : public TaxiwayTest {
protected:
    // The airport has to exist before ConstructObject, since a new path takes its ICAO identifier
    // from it.
    void SetUp() override {
        TaxiwayTest::SetUp();
        gDesktop.language = 0;
        addAirport(QStringLiteral("KSEA"));
        model->filename = QStringLiteral("field.vmk");
        path = std::make_unique<TaxiClass>();
        path->ConstructObject(*model, window, QString());
        TaxiStruct& s = path->record();
        // A constructed path has two points, so the count is raised by hand for the third.
        s.NumPoints = 3;
        // Both numbers lose digits on screen: 12.3456 shows as 12.35 and -0.004 as 0.00. A form
        // that stored its own rounded text would be caught by them.
        pathPoint(s, 1).posX = 12.3456;
        pathPoint(s, 1).posY = -0.004;
        pathPoint(s, 2).posX = 40.125;
        // Taken by value, so it stays good even if asking for point 3 makes the list of points
        // grow.
        const TaxiPointStruct second = pathPoint(s, 2);
        pathPoint(s, 3) = second;
        pathPoint(s, 3).posX = 80;
        pathPoint(s, 3).Type = QStringLiteral("HOLD_SHORT");
        s.DisplayColor = 0x123456;
        s.Comment = QStringLiteral("west lane");
        path->InitializeObject(*model);
        // The hook captures this fixture, so TearDown has to clear it before the fixture goes
        // away.
        setCodeWindowHook([this](const QString& text) { previews.append(text); });
    }
    void TearDown() override {
        // The form was given a plain pointer to the path, so it is destroyed first.
        dialog.reset();
        path.reset();
        // Hooks are set through free functions and outlive the test. One left behind would be
        // called in the next test.
        setCodeWindowHook({});
        setTaxiEditorHook(TaxiEditor::Point, {});
        setTaxiEditorHook(TaxiEditor::Segment, {});
        TaxiwayTest::TearDown();
    }

    // TransferToStruct fills gTaxiStruct before the form is built on it. The form is shown without
    // EditObject, so control stays with the test and the global can be read while the form is
    // still open.
    void open() {
        path->TransferToStruct();
        dialog = std::make_unique<frmTaxi>(*model, window, path.get());
        ShowForTest(dialog.get());
    }
    QTreeWidget* list(const char* name) {
        return Control<QTreeWidget>(dialog.get(), QString::fromLatin1(name));
    }
    void click(const char* name) { Click(dialog.get(), QString::fromLatin1(name)); }
    // Turns a record into its section lines, so that two records can be compared in every written
    // field at once. It overwrites gTaxiStruct on the way, so call it before open() or after the
    // last check of that global. The parameter is a copy, which lets gTaxiStruct itself be passed
    // in.
    QStringList written(TaxiStruct record) {
        TaxiClass copy;
        gTaxiStruct = record;
        copy.TransferFromStruct();
        QStringList lines;
        copy.WriteKRVFile(lines, *model, 0);
        return lines;
    }

    std::unique_ptr<TaxiClass> path;
    std::unique_ptr<frmTaxi> dialog;
    QStringList previews;
};

// Three points give two legs, so the second leg row joins points 2 and 3. Row numbers carry a
// leading blank, as in " 1".
TEST_F(TaxiPathDialogTest, ShowsOneRowPerPointAndPerLeg) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "Taxiway  1 in field.vmk");
    QTreeWidget* points = list("ListPoints");
    ASSERT_EQ(points->topLevelItemCount(), 3);
    EXPECT_EQ(points->topLevelItem(0)->text(0), " 1");
    EXPECT_EQ(points->topLevelItem(0)->text(1), "12.35");
    // -0.004 rounds to zero and must then lose its minus sign too.
    EXPECT_EQ(points->topLevelItem(0)->text(2), "0.00");
    EXPECT_EQ(points->topLevelItem(2)->text(3), "HOLD_SHORT");
    QTreeWidget* legs = list("lstSegments");
    ASSERT_EQ(legs->topLevelItemCount(), 2);
    EXPECT_EQ(legs->topLevelItem(1)->text(0), " 2");
    EXPECT_EQ(legs->topLevelItem(1)->text(1), "2 - 3");
    // The leg to the added third point has the same 10 M width that a new path's first leg gets.
    EXPECT_EQ(legs->topLevelItem(1)->text(4), "10 M");
    EXPECT_EQ(legs->topLevelItem(1)->text(9), "True");
    EXPECT_EQ(Control<QPushButton>(dialog.get(), "Command1")->text(), "&Cancel");
    EXPECT_FALSE(Control<QPushButton>(dialog.get(), "Command2")->isVisible());
}

// No cell was touched, so 12.3456 must not come back as the 12.35 in its row.
TEST_F(TaxiPathDialogTest, OkWithoutEditsStoresExactlyWhatItShowed) {
    const QStringList before = written(path->record());
    open();
    click("Command3");
    EXPECT_EQ(gCancelFlag, 0);
    // These flags use -1 for set and 0 for not set.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(written(gTaxiStruct), before);
}

TEST_F(TaxiPathDialogTest, AChangedPositionIsReadWithACommaOrAPoint) {
    open();
    list("ListPoints")->topLevelItem(0)->setText(1, QStringLiteral("12,5"));
    list("ListPoints")->topLevelItem(1)->setText(2, QStringLiteral("-3.25"));
    click("Command3");
    EXPECT_EQ(gTaxiStruct.Points[0].posX, 12.5);
    EXPECT_EQ(gTaxiStruct.Points[0].posY, -0.004);
    EXPECT_EQ(gTaxiStruct.Points[1].posY, -3.25);
}

TEST_F(TaxiPathDialogTest, APointEditedInThePointDialogChangesItsRowOnly) {
    setTaxiEditorHook(TaxiEditor::Point,
                      [](SceneryModelClass&, WindowClass&, SceneryObject& shown) {
                          // The point dialog is given a point, whatever it does with it.
                          EXPECT_NE(dynamic_cast<TaxiPointClass*>(&shown), nullptr);
                          // The editor gets the stored value, which has one decimal more than the
                          // row can show.
                          EXPECT_EQ(gTaxiPointStruct.posX, 40.125);
                          // Shown as 41.00 but expected in full after OK, so the row cannot be the
                          // only place where the form keeps it.
                          gTaxiPointStruct.posX = 41.0049;
                          gTaxiPointStruct.Type = QStringLiteral("ILS_HOLD_SHORT");
                          gTaxiPointStruct.Comment = QStringLiteral("dropped");
                          // Leaves the flag as OK in the real point dialog does. The form takes
                          // this as an accepted edit.
                          gCancelFlag = 0;
                      });
    open();
    QTreeWidget* points = list("ListPoints");
    dialog->ListPoints_ItemClick(points->topLevelItem(1));
    EXPECT_EQ(points->topLevelItem(1)->text(1), "41.00");
    EXPECT_EQ(points->topLevelItem(1)->text(3), "ILS_HOLD_SHORT");
    EXPECT_EQ(points->topLevelItem(0)->text(1), "12.35");
    // Nothing reaches the path before OK.
    EXPECT_EQ(gTaxiStruct.Points[1].posX, 40.125);
    click("Command3");
    EXPECT_EQ(gTaxiStruct.Points[1].posX, 41.0049);
    EXPECT_EQ(gTaxiStruct.Points[1].Type, "ILS_HOLD_SHORT");
    // Position and type come over from the point dialog, the comment does not.
    EXPECT_EQ(gTaxiStruct.Points[1].Comment, "");
    EXPECT_EQ(gTaxiStruct.Points[0].posX, 12.3456);
}

// Unlike a point, which waits for OK, an accepted leg is in gTaxiStruct as soon as the click
// handler returns.
TEST_F(TaxiPathDialogTest, ALegEditedInTheSegmentDialogGoesIntoTheRecordAtOnce) {
    setTaxiEditorHook(TaxiEditor::Segment,
                      [](SceneryModelClass&, WindowClass&, SceneryObject& shown) {
                          EXPECT_NE(dynamic_cast<TaxiSegmentClass*>(&shown), nullptr);
                          gTaxiSegmentStruct.Width = 23;
                          gTaxiSegmentStruct.StartIndex = 7; // the leg keeps joining its own points
                          gCancelFlag = 0;
                      });
    open();
    dialog->lstSegments_ItemClick(list("lstSegments")->topLevelItem(1));
    EXPECT_EQ(gTaxiStruct.Segments[1].Width, 23);
    EXPECT_EQ(gTaxiStruct.Segments[1].StartIndex, 2);
    EXPECT_EQ(list("lstSegments")->topLevelItem(1)->text(4), "23 M");
    // The edited row must still be the current one after its text was renewed.
    EXPECT_EQ(list("lstSegments")->currentItem()->text(0), " 2");
}

// The leg edit has already reached gTaxiStruct when Cancel is pressed, so EditObject must not copy
// that global back into the path.
TEST_F(TaxiPathDialogTest, CancelLeavesThePathAsItWas) {
    const QStringList before = written(path->record());
    setTaxiEditorHook(TaxiEditor::Segment, [](SceneryModelClass&, WindowClass&, SceneryObject&) {
        gTaxiSegmentStruct.Width = 23;
        gCancelFlag = 0;
    });
    // Set up before EditObject, because that call does not return until the form has been closed.
    WhileModal<frmTaxi>([](frmTaxi& shown) {
        shown.lstSegments_ItemClick(shown.lstSegments->topLevelItem(0));
        shown.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    path->EditObject(*model, window);
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(written(path->record()), before);
}

TEST_F(TaxiPathDialogTest, TheXMLButtonShowsAnEmptyText) {
    open();
    click("cmdXML");
    // One empty entry proves that the preview was called once. Without a call the list itself
    // would be empty.
    EXPECT_EQ(previews, QStringList{QString()});
}

// The unreadable colour must not hold up the rest: the comment typed beside it is still stored by
// the same OK.
TEST_F(TaxiPathDialogTest, AColourBoxThatHoldsNoNumberKeepsTheColour) {
    open();
    Type(dialog.get(), QStringLiteral("txtDisplayColor"), QStringLiteral("green"));
    Type(dialog.get(), QStringLiteral("TextComment"), QStringLiteral("east lane"));
    click("Command3");
    EXPECT_EQ(gTaxiStruct.DisplayColor, 0x123456);
    EXPECT_EQ(gTaxiStruct.Comment, "east lane");
}

} // namespace

} // namespace vmk::test
