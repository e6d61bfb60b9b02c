// The line editor driven headless through its named controls: opened by the
// line's EditObject, answered while it waits.
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "objects/line_editor.h"
#include "objects/line_fixture.h"
#include "support/test_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace vmk::test {
namespace {

using LineAction = std::function<void(frmLineofObjects&)>;

// Selecting everything first makes the keys replace the old text. Key strokes also pass through
// the box's validator, which setText does not consult.
void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

class LineEditorTest : public LineTest {
protected:
    // Language 0 is set because the tests compare titles and messages with English text; TearDown
    // puts the saved one back.
    void SetUp() override {
        LineTest::SetUp();
        mSavedLanguage = gDesktop.language;
        gDesktop.language = 0;
        model->filename = QStringLiteral("field.vmk");
        // Coordinates such as 80.33335 have more digits than the vertex list shows, so a value
        // read back from its shown text would differ from the stored one. The model owns the line;
        // this pointer is good as long as the model keeps it.
        line = &addLine({{0.123456, 0}, {100, 0.000049}, {100, 80.33335}}, libraryObject);
        LineStruct& s = line->record();
        s.spacing = {12.3456, QStringLiteral("M")};
        s.comment = QStringLiteral("Apron fence");
        s.selectedPoint = 2;
        // 7 is a value the editor does not set, so a later -1 or 0 must have been written by it.
        gOKFlag = gCancelFlag = gRedrawFlag = 7;
    }
    void TearDown() override {
        // A hook may capture local variables of its test by reference, so none may outlive that
        // test.
        setPointEditorHook({});
        setCodeWindowHook({});
        gDesktop.language = mSavedLanguage;
        LineTest::TearDown();
    }
    // Edits the line through EditObject; action answers the editor once it
    // is on the screen.
    void edit(const LineAction& action) {
        bool answered = false;
        QTimer poll;
        poll.setInterval(5);
        // EditObject blocks in the dialog's own event loop, so the answer has to come from a timer
        // that fires inside that loop. Ticks before the dialog is the active modal window and
        // visible do nothing.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<frmLineofObjects*>(QApplication::activeModalWidget());
            if (answered || !dialog || !dialog->isVisible())
                return;
            // Set before the action runs, so a tick during or after it returns at once and the
            // editor is answered a single time.
            answered = true;
            action(*dialog);
            // An action that only looks leaves the dialog open; without this EditObject would not
            // return.
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        line->EditObject(*model, window);
        EXPECT_TRUE(answered);
    }
    QStringList saved() { return written(*line); }

    LineClass* line = nullptr;

private:
    int16_t mSavedLanguage = 0;
};

TEST_F(LineEditorTest, ShowsTheLineItsObjectAndItsVertices) {
    edit([&](frmLineofObjects& d) {
        EXPECT_EQ(d.windowTitle(), "Line of Scenery Objects  1 in field.vmk");
        EXPECT_EQ(d.txtSpacing->text(), "12.3456") << "shown whole, typing is limited";
        EXPECT_EQ(d.cboUnits->currentText(), "Meters");
        EXPECT_EQ(d.txtObjectName->text(), "Hangar & tower");
        EXPECT_EQ(d.txtObjectID->text(), "0123456789abcdef0123456789abcdef");
        EXPECT_EQ(d.Label15->text(), "Object ID:");
        EXPECT_EQ(d.display.TextComment->text(), "Apron fence");
        EXPECT_TRUE(d.display.optVisible[0]->isChecked());
        EXPECT_EQ(d.display.lstDisplayLayer->currentText(), "6");
        ASSERT_EQ(d.ListPoints->topLevelItemCount(), 3);
        ASSERT_EQ(d.ListPoints->columnCount(), 6);
        const QTreeWidgetItem* third = d.ListPoints->topLevelItem(2);
        EXPECT_EQ(third->text(0), " 3");
        EXPECT_EQ(third->text(1), "100.00");
        EXPECT_EQ(third->text(2), "80.33");
        // The length of the segment that ends at this vertex: from (100, 0.000049) to (100,
        // 80.33335) is 80.33. The first vertex ends no segment, so its cell is empty.
        EXPECT_EQ(third->text(3), "80.33");
        EXPECT_EQ(d.ListPoints->topLevelItem(0)->text(3), "");
    });
}

TEST_F(LineEditorTest, OkWithoutEditsChangesNothing) {
    // Done before the snapshots, so whatever it sets is already part of the values compared later.
    line->InitializeObject(*model);
    const QStringList before = saved();
    const LineStruct exact = line->record();
    edit([](frmLineofObjects& d) { click(d.Command3); });
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(saved(), before);
    for (int i = 0; i < 3; ++i) {
        // Compared exactly: 0.123456 would not survive a trip through a text with two decimals.
        EXPECT_EQ(line->record().points[i].posX, exact.points[i].posX);
        EXPECT_EQ(line->record().points[i].posY, exact.points[i].posY);
    }
    EXPECT_EQ(line->record().spacing.Number, 12.3456);
    EXPECT_EQ(line->record().spacing.unit, "M") << "the unit word stays as stored";
    EXPECT_EQ(line->record().selectedPoint, 2);
}

TEST_F(LineEditorTest, CancelLeavesTheLineUnchanged) {
    const QStringList before = saved();
    // Returning true accepts the new x, so Cancel has a really edited vertex to discard along with
    // the typed fields.
    setPointEditorHook([](double& x, double&) {
        x = 1;
        return true;
    });
    edit([](frmLineofObjects& d) {
        type(d.display.TextComment, "typed");
        type(d.txtSpacing, "50");
        d.cboUnits->setCurrentIndex(1);
        d.ListPoints_DblClick(d.ListPoints->topLevelItem(0));
        click(d.Command1);
    });
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(saved(), before);
}

TEST_F(LineEditorTest, OkTakesEditedValuesAndOnlyTheEditedVertex) {
    setPointEditorHook([](double& x, double& y) {
        // Item 1 of the list is points[1], whose x is 100; another value would mean the wrong
        // vertex was handed over.
        EXPECT_EQ(x, 100);
        x = 123.456;
        y = -7.25;
        return true;
    });
    const VertexStruct first = line->record().points[0];
    edit([](frmLineofObjects& d) {
        // A comma is accepted as the decimal sign: "7,5" is stored as 7.5.
        type(d.txtSpacing, "7,5");
        d.cboUnits->setCurrentIndex(1);
        d.ListPoints_DblClick(d.ListPoints->topLevelItem(1));
        // The row shows a rounded 123.5 while the record below gets 123.456, so OK must take the
        // vertex itself and not its text.
        EXPECT_EQ(d.ListPoints->topLevelItem(1)->text(1), "123.5");
        click(d.Command3);
    });
    const LineStruct& s = line->record();
    EXPECT_EQ(s.spacing.Number, 7.5);
    EXPECT_EQ(s.spacing.unit, "Feet");
    EXPECT_EQ(s.points[0].posX, first.posX);
    EXPECT_EQ(s.points[1].posX, 123.456);
    EXPECT_EQ(s.points[1].posY, -7.25);
    // The vertex lay just north of the centre at y 0.000049; at y -7.25 it is south of it, so its
    // latitude has to be computed again from the new position.
    EXPECT_LT(s.points[1].latitude.DecimalDegrees, model->centerLat.DecimalDegrees);
}

TEST_F(LineEditorTest, RefusesASpacingThatIsNoNumber) {
    edit([](frmLineofObjects& d) {
        testPrompts().clear();
        type(d.txtSpacing, "ab");
        click(d.Command3);
        // A refused spacing keeps the form open for correction, so the test has to leave through
        // Command1.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, "Object Spacing must be numeric.");
        click(d.Command1);
    });
    EXPECT_EQ(line->record().spacing.Number, 12.3456);
    testPrompts().clear();
}

TEST_F(LineEditorTest, PreviewShowsEachCopyOfTheFormsLine) {
    QStringList shown;
    setCodeWindowHook([&](const QString& text) { shown.append(text); });
    edit([](frmLineofObjects& d) {
        // 1000 is longer than both segments, so each of the three vertices gets one copy and no
        // more stand between them. The stored spacing of 12.3456 would give far more, which shows
        // that the preview uses the form's value.
        type(d.txtSpacing, "1000");
        click(d.cmdXML);
        click(d.Command1);
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.at(0).startsWith("\r\n<!-- Line of Objects  1 -->\r\n"));
    EXPECT_EQ(shown.at(0).count("<SceneryObject\r\n"), 3);
}

} // namespace
} // namespace vmk::test
