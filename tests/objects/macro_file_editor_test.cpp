// The macro file editor driven headless on a copy of a macro file.
#include "airport/editor_test_support.h"
#include "objects/macro_binding.h"
#include "objects/macro_file_editor.h"
#include "objects/user_api.h"
#include "support/file_helpers.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>

namespace vmk::test {

namespace {

// The build passes the fixtures folder in as a string literal, which the compiler joins to the
// rest of the path. Tests edit a copy of this file, so its contents stay the same from one test to
// the next.
const QString kTowerFixture = QStringLiteral(VMK_FIXTURES_DIR "/macro/tower.api");

// Gives the cell texts of one row from left to right. A row that does not exist has a null item,
// so the loop does not run and the empty list fails the comparison instead of crashing the test.
QStringList rowOf(const QTreeWidget* list, int row) {
    QStringList texts;
    const QTreeWidgetItem* item = list->topLevelItem(row);
    for (int column = 0; item && column < list->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}

// The editor and the macro object exchange data through the global gUserAPIStruct, so the fixture
// keeps the record from before the test and puts it back afterwards. gtest builds a new fixture
// object for each test, which gives each one its own folder and macro.
class MacroFileEditorTest : public EditorTest {
protected:
    // Brings the file, the global record and mMacro to the same state. The base class goes first
    // because the model and the window come from it.
    void SetUp() override {
        EditorTest::SetUp();
        // Taken before anything can fail: gtest runs TearDown even after a fatal failure in SetUp,
        // and TearDown writes mSaved back.
        mSaved = gUserAPIStruct;
        testPrompts().clear();
        mPath = mDir.filePath("tower.api");
        ASSERT_TRUE(QFile::copy(kTowerFixture, mPath));
        // QFile::copy carries the permissions over, so a read-only fixture would give a copy that
        // Save could not write.
        QFile::setPermissions(mPath, QFile::ReadOwner | QFile::WriteOwner);
        mMacro.ConstructObject(*model, window, QString());
        // Fills the record from the new object first. The lines below then replace the path, the
        // layer and the header, and the other fields keep the object's values.
        mMacro.TransferToStruct();
        gUserAPIStruct.APIFile = QStringLiteral("@") + mPath;
        gUserAPIStruct.displaylayer = 4;
        // Reading changes just the fields whose keys it finds, so the reset has to come first or
        // values of an earlier header would stay in the record.
        InitAPIHeader(gUserAPIStruct.Header);
        ReadAPIHeader(mPath, gUserAPIStruct.Header, *model);
        // Hands the finished record back to the object. Without it open(), which starts by copying
        // mMacro into the record, would undo the settings made above.
        mMacro.TransferFromStruct();
    }
    void TearDown() override {
        gUserAPIStruct = mSaved;
        testPrompts().clear();
        EditorTest::TearDown();
    }
    // Reloads the record from mMacro before the dialog is built, so a change made to
    // gUserAPIStruct alone is lost here; pass it on with TransferFromStruct first. The caller owns
    // the editor, which is destroyed at the end of the test body and so before TearDown.
    std::unique_ptr<frmUserAPI> open() {
        mMacro.TransferToStruct();
        auto editor = std::make_unique<frmUserAPI>(*model, window, mMacro);
        ShowDialog(*editor);
        return editor;
    }
    // Reads the file from disk into a header of its own. Checks made on it show what Save wrote,
    // whatever the global record holds.
    APIHeaderStruct fileHeader() const {
        APIHeaderStruct header;
        InitAPIHeader(header);
        ReadAPIHeader(mPath, header, *model);
        return header;
    }

    // Declared as a member so that the folder outlives the test body; its destructor deletes it
    // with the macro file inside.
    QTemporaryDir mDir;
    QString mPath;
    UserAPIClass mMacro;
    UserAPIStruct mSaved;
};

} // namespace

TEST_F(MacroFileEditorTest, ShowsTheHeaderOfTheFile) {
    const auto editor = open();
    EXPECT_EQ(editor->windowTitle(), boxTitle(" UserAPI  1 in test.VMK"));
    EXPECT_EQ(Child<QLineEdit>(*editor, "txtAPIFilename")->text(), "tower.api");
    // The file holds the accent as a Windows-1252 byte, hence the comparison with decoded text.
    EXPECT_EQ(Child<QLineEdit>(*editor, "txtTitle")->text(), QString::fromUtf8("Tour de contrôle"));
    EXPECT_EQ(Child<QLineEdit>(*editor, "txtScale")->text(), "1.50");
    EXPECT_EQ(Child<QLineEdit>(*editor, "TextRange")->text(), "5000");
    EXPECT_EQ(Child<QComboBox>(*editor, "ComboRange")->currentText(), "Feet");
    // The index of the option button is the density value, and the fixture's density reads as 3.
    EXPECT_TRUE(Child<QRadioButton>(*editor, "OptionDet(3)")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(*editor, "txtDefaultParam(1)")->text(), "0.5");
    EXPECT_EQ(Child<QLineEdit>(*editor, "txtUserLabel(2)")->text(), "Colour");
    // The layer is not part of the file's header: this 4 is the one SetUp put into the record.
    EXPECT_EQ(Child<QComboBox>(*editor, "lstDisplayLayer")->currentText(), "4");
    const auto* points = Child<QTreeWidget>(*editor, "ListPoints");
    ASSERT_EQ(points->topLevelItemCount(), 4);
    // Column 0 is the row number, followed by X1, Y1, X2 and Y2. Row 1 is the second side of the
    // square, from (-10, 10) to (10, 10).
    EXPECT_EQ(rowOf(points, 1), (QStringList{"1", "-10", "10", "10", "10"}));
    EXPECT_EQ(rowOf(Child<QTreeWidget>(*editor, "lstTextures"), 1), (QStringList{"1", "ROOF.BMP"}));
    // The column of the parameters' standard values carries the program's own name.
    QStringList captions;
    for (const QLabel* label : editor->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains("Vellumark Standard:")) << captions.join(" | ").toStdString();
}

TEST_F(MacroFileEditorTest, SaveWritesTheFileAndTheRecord) {
    const auto editor = open();
    TypeInto(Child<QLineEdit>(*editor, "txtTitle"), "Big tower");
    TypeInto(Child<QLineEdit>(*editor, "txtDefaultParam(4)"), "x y");
    // A comma is taken as the decimal separator in this box, and the value is read back below as
    // 2.5. In the file itself a comma would end the value.
    TypeInto(Child<QLineEdit>(*editor, "txtScale"), "2,5");
    // Replaces the four lines of the square with the twelve of a cross.
    Click(Child<QPushButton>(*editor, "cmdCross"));
    Click(Child<QPushButton>(*editor, "Command3"));
    EXPECT_FALSE(editor->isVisible());
    // The flags hold -1 for true and 0 for false, so a comparison with 1 would fail.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(gUserAPIStruct.Header.Description, "Big tower");

    // Reopened from the file: every change is there, the parameter of two words whole.
    const APIHeaderStruct back = fileHeader();
    EXPECT_EQ(back.Description, "Big tower");
    EXPECT_EQ(back.DefaultParams[4], "x y");
    EXPECT_EQ(back.DefaultParams[0], "12");
    EXPECT_DOUBLE_EQ(back.DefaultScale, 2.5);
    EXPECT_EQ(back.DefaultRange.unit, "FT");
    EXPECT_EQ(back.DesignLineCount, 12);
    // The list of textures ends with an empty entry after the last name.
    EXPECT_EQ(back.Textures, (QStringList{"TOWER.BMP", "ROOF.BMP", ""}));
    // Save rewrites the header, and the body with its parameter marks has to come through
    // unchanged.
    EXPECT_TRUE(readFile(mPath).contains("Area( 5 %1 %2 %3 )"));
}

// Save Changes writes back what the user changed; a line the user left alone
// stays as the file had it, even where the header's reading keeps less of it
// (a title cut at its comma, a scale written with one decimal, a density in
// small letters).
TEST_F(MacroFileEditorTest, SaveKeepsTheHeaderLinesTheUserLeftAlone) {
    // The escape is the single Windows-1252 byte of the accented o. It ends before the l, which is
    // not a hexadecimal digit.
    const QByteArray title = ";MACRODESC Tour de contr\xF4le, grande";
    // These lines hold more than the record can: twelve parameter descriptions where ten are read,
    // a density in small letters and uneven blanks. Writing them again from the record would
    // change them, so the checks below notice it.
    const QByteArray head = ";DEFAULTSCALE 1.5\r\n"
                            ";DEFAULTPARAMS 12, 0.5, 3\r\n"
                            ";PARAMDESCR Height, Roof slope, Colour, , , , , , , , , spare\r\n"
                            ";DEFAULTRANGE 5000,FT\r\n"
                            ";DEFAULTDENSITY dense\r\n"
                            ";TEXTURES TOWER.BMP, ROOF.BMP\r\n"
                            ";DESIGNSHAPELINES -10,-10,-10,10, -10,10,10,10, 10,10,10,-10, "
                            "10,-10,-10,-10\r\n";
    const QByteArray body = "; A control tower.\r\nArea( 5 %1 %2 %3 )\r\nEndA\r\n";
    // The edit is what the user does in the open editor; the two lines are what the file must then
    // hold for the title and the scale.
    const struct {
        const char* name;
        std::function<void(frmUserAPI&)> edit;
        QByteArray titleLine;
        QByteArray scaleLine;
    } cases[] = {
        {"nothing changed", [](frmUserAPI&) {}, title, ";DEFAULTSCALE 1.5"},
        {"display options only",
         [](frmUserAPI& editor) {
             // Layer and visibility belong to the macro object, so changing them must not cause a
             // header line to be rewritten.
             Child<QComboBox>(editor, "lstDisplayLayer")->setCurrentIndex(6);
             Click(Child<QRadioButton>(editor, "optVisible(1)"));
         },
         title, ";DEFAULTSCALE 1.5"},
        {"the title typed again as it reads",
         [](frmUserAPI& editor) {
             // Typed keys are ASCII only: the box takes the text as a paste would.
             Child<QLineEdit>(editor, "txtTitle")->setText(QString::fromUtf8("Tour de contrôle"));
         },
         title, ";DEFAULTSCALE 1.5"},
        {"a new title",
         [](frmUserAPI& editor) { TypeInto(Child<QLineEdit>(editor, "txtTitle"), "Tour"); },
         ";MACRODESC Tour", ";DEFAULTSCALE 1.5"},
        {"a new scale",
         [](frmUserAPI& editor) { TypeInto(Child<QLineEdit>(editor, "txtScale"), "2"); }, title,
         ";DEFAULTSCALE 2.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testPrompts().clear();
        // The Save of the previous case has changed the file, so each case starts from the same
        // bytes.
        writeFile(mPath, title + "\r\n" + head + body);
        mMacro.TransferToStruct();
        // The same order as in SetUp: reset, read, then hand the record to mMacro, from which
        // open() takes it.
        InitAPIHeader(gUserAPIStruct.Header);
        ReadAPIHeader(mPath, gUserAPIStruct.Header, *model);
        mMacro.TransferFromStruct();
        const auto editor = open();
        c.edit(*editor);
        Click(Child<QPushButton>(*editor, "Command3"));
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(testPrompts().boxCount(), 0);

        // Splitting at the line feed leaves the carriage return on each line, and trimming takes
        // it off.
        QList<QByteArray> lines = readFile(mPath).split('\n');
        for (QByteArray& line : lines)
            line = line.trimmed();
        // Guards the fixed indexes below. In the saved file the title stands at index 3 and the
        // scale right after it.
        ASSERT_GE(lines.size(), 12);
        EXPECT_EQ(lines[3].toStdString(), c.titleLine.toStdString());
        EXPECT_EQ(lines[4].toStdString(), c.scaleLine.toStdString());
        // The other lines as the file had them, each once.
        for (const QByteArray& kept : head.split('\n')) {
            // The split leaves an empty piece after the last line end, and the scale has had its
            // own check above.
            if (kept.trimmed().isEmpty() || kept.startsWith(";DEFAULTSCALE"))
                continue;
            EXPECT_EQ(lines.count(kept.trimmed()), 1) << kept.toStdString();
        }
        // Once a new title is written the old line must be gone, not left beside it.
        EXPECT_EQ(lines.count(title), c.titleLine == title ? 1 : 0);
        EXPECT_TRUE(readFile(mPath).endsWith(body));
    }
}

TEST_F(MacroFileEditorTest, CancelLeavesTheFileAndTheRecord) {
    const QByteArray before = readFile(mPath);
    const auto editor = open();
    // Copied after open(), which refills the record; the comparison at the end is with what the
    // editor started from.
    const UserAPIStruct shown = gUserAPIStruct;
    TypeInto(Child<QLineEdit>(*editor, "txtTitle"), "Changed");
    // Empties the outline in the dialog. The record must still count four lines after Cancel.
    Click(Child<QPushButton>(*editor, "cmdClear"));
    Click(Child<QPushButton>(*editor, "Command1"));
    EXPECT_EQ(gOKFlag, 0);
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(readFile(mPath), before);
    EXPECT_EQ(gUserAPIStruct.Header.Description, shown.Header.Description);
    EXPECT_EQ(gUserAPIStruct.Header.DesignLineCount, 4);
}

TEST_F(MacroFileEditorTest, AFileThatCannotBeWrittenKeepsTheEditorOpen) {
    const auto editor = open();
    // The file disappears while the editor is open. Save has to report it and must not create a
    // new file in its place.
    QFile::remove(mPath);
    Click(Child<QPushButton>(*editor, "Command3"));
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.contains("TOWER.API : this file does not exist."));
    EXPECT_FALSE(QFile::exists(mPath));
    // Save left the dialog open, so the test closes it itself.
    editor->reject();
}

TEST_F(MacroFileEditorTest, OutlineToolsEditTheRows) {
    const auto editor = open();
    auto* points = Child<QTreeWidget>(*editor, "ListPoints");
    Click(Child<QPushButton>(*editor, "cmdSquare"));
    ASSERT_EQ(points->topLevelItemCount(), 4);
    EXPECT_EQ(rowOf(points, 0), (QStringList{"0", "-20", "-20", "-20", "20"}));
    // Resizing gives whole coordinates: 20 grows to 24, and the next click shrinks 24 to 19, not
    // back to 20.
    Click(Child<QPushButton>(*editor, "cmdPlus"));
    EXPECT_EQ(rowOf(points, 0), (QStringList{"0", "-24", "-24", "-24", "24"}));
    Click(Child<QPushButton>(*editor, "cmdMinus"));
    EXPECT_EQ(rowOf(points, 0), (QStringList{"0", "-19", "-19", "-19", "19"}));

    // Delete removes the selected line, Insert puts zeros in front of it.
    points->setFocus();
    points->setCurrentItem(points->topLevelItem(1));
    QTest::keyClick(points, Qt::Key_Delete);
    ASSERT_EQ(points->topLevelItemCount(), 3);
    // Index 1 is X1, after the row number. The line that was in row 2 has moved up.
    EXPECT_EQ(rowOf(points, 1)[1], "19");
    points->setCurrentItem(points->topLevelItem(1));
    QTest::keyClick(points, Qt::Key_Insert);
    ASSERT_EQ(points->topLevelItemCount(), 4);
    EXPECT_EQ(rowOf(points, 1), (QStringList{"1", "0", "0", "0", "0"}));
    // The rows below the inserted one are numbered again.
    EXPECT_EQ(rowOf(points, 2)[0], "2");
    // A typed coordinate reaches the record at Save.
    points->topLevelItem(1)->setText(3, "7");
    Click(Child<QPushButton>(*editor, "Command3"));
    ASSERT_EQ(gUserAPIStruct.Header.DesignLineCount, 4);
    // Column 3 of the list is X2, because the row number takes column 0.
    EXPECT_EQ(gUserAPIStruct.Header.DesignLines[1].X2, 7);
}

// A design line keeps whole 32-bit coordinates: Save refuses any other cell,
// names it, keeps the focus on the list at that cell and leaves the file.
TEST_F(MacroFileEditorTest, SaveRefusesADesignLineTheHeaderCannotHold) {
    const QByteArray before = readFile(mPath);
    // A fraction, a number beyond 32 bits and a text that is no number.
    for (const char* typed : {"12,5", "1e30", "abc"}) {
        // A new editor for each value: open() refills the record from mMacro, so the bad cell of
        // the last pass does not come along.
        const auto editor = open();
        auto* points = Child<QTreeWidget>(*editor, "ListPoints");
        points->topLevelItem(1)->setText(3, QString::fromLatin1(typed));
        Click(Child<QPushButton>(*editor, "Command3"));
        EXPECT_TRUE(editor->isVisible()) << typed;
        ASSERT_EQ(testPrompts().boxCount(), 1) << typed;
        const QString said = testPrompts().lastBox().text;
        EXPECT_TRUE(said.contains("Design line 1 X2")) << said.toStdString();
        EXPECT_EQ(editor->focusWidget(), points) << typed;
        EXPECT_EQ(points->currentItem(), points->topLevelItem(1));
        EXPECT_EQ(points->currentColumn(), 3);
        EXPECT_EQ(readFile(mPath), before) << typed;
        // The box count has to start from zero again, since each pass expects exactly one message.
        testPrompts().clear();
    }
    // The same text with either separator is the same whole number.
    const auto editor = open();
    auto* points = Child<QTreeWidget>(*editor, "ListPoints");
    points->topLevelItem(1)->setText(3, "12,0");
    points->topLevelItem(1)->setText(4, "12.0");
    Click(Child<QPushButton>(*editor, "Command3"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(gUserAPIStruct.Header.DesignLines[1].X2, 12);
    EXPECT_EQ(gUserAPIStruct.Header.DesignLines[1].Y2, 12);
}

// The scale box shows and Save writes every decimal a scale has: neither the
// file's 1.234 nor a typed 0,125 becomes a scale of two decimals.
TEST_F(MacroFileEditorTest, TheScaleKeepsEveryDecimal) {
    QByteArray text = readFile(mPath);
    // If the fixture spelled its scale differently, the replacement below would do nothing and the
    // test would check the wrong number.
    ASSERT_TRUE(text.contains(";DEFAULTSCALE 1.50"));
    writeFile(mPath, text.replace(";DEFAULTSCALE 1.50", ";DEFAULTSCALE 1.234"));
    ReadAPIHeader(mPath, gUserAPIStruct.Header, *model);
    mMacro.TransferFromStruct();

    auto editor = open();
    EXPECT_EQ(Child<QLineEdit>(*editor, "txtScale")->text(), "1.234");
    // Changes a different field, so that Save has something to write while the scale is left
    // alone.
    TypeInto(Child<QLineEdit>(*editor, "txtTitle"), "Big tower");
    Click(Child<QPushButton>(*editor, "Command3"));
    EXPECT_TRUE(readFile(mPath).contains(";DEFAULTSCALE 1.234\r\n"));
    EXPECT_EQ(fileHeader().DefaultScale, 1.234);

    editor = open();
    TypeInto(Child<QLineEdit>(*editor, "txtScale"), "0,125");
    Click(Child<QPushButton>(*editor, "Command3"));
    EXPECT_TRUE(readFile(mPath).contains(";DEFAULTSCALE 0.125\r\n"));
    EXPECT_EQ(fileHeader().DefaultScale, 0.125);
    EXPECT_EQ(gUserAPIStruct.Header.DefaultScale, 0.125);
}

TEST_F(MacroFileEditorTest, ScanTakesTheOutlineFromTheBody) {
    // The header has no outline here, so the rows must come from the three points of the body.
    writeFile(mPath, ";MACRODESC Shed\r\nArea( 5 %1 %2 %3 )\r\nPoints( 1\r\n"
                     " 0 0 0  8 0 0  8 0 6 )\r\nPoly( a 1 2 3 )\r\nEndA\r\n");
    const auto editor = open();
    auto* points = Child<QTreeWidget>(*editor, "ListPoints");
    Click(Child<QPushButton>(*editor, "cmdScan"));
    ASSERT_EQ(points->topLevelItemCount(), 3);
    // Each point is x, y, z, and the outline takes the first and third numbers: 8 0 6 becomes (8,
    // 6). The last row runs from there back to the first point (0, 0).
    EXPECT_EQ(rowOf(points, 2), (QStringList{"2", "8", "6", "0", "0"}));
    // A missing file says so and leaves the rows.
    QFile::remove(mPath);
    Click(Child<QPushButton>(*editor, "cmdScan"));
    EXPECT_EQ(points->topLevelItemCount(), 3);
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_TRUE(testPrompts().lastBox().text.endsWith(" : this file does not exist."));
    editor->reject();
}

TEST_F(MacroFileEditorTest, EditingTheMacroObjectGoesThroughTheEditor) {
    // The handler has to be registered before EditObject, which does not return until the dialog
    // is closed.
    ModalDriver driver;
    driver.on("frmUserAPI", [](QDialog& editor) {
        TypeInto(Child<QLineEdit>(editor, "txtTitle"), "From the map");
        Click(Child<QPushButton>(editor, "Command3"));
    });
    mMacro.EditObject(*model, window);
    EXPECT_TRUE(driver.done());
    // Refills the record from the object, so the check below shows that mMacro itself took the new
    // title and not just the global record.
    mMacro.TransferToStruct();
    EXPECT_EQ(gUserAPIStruct.Header.Description, "From the map");
    EXPECT_EQ(fileHeader().Description, "From the map");
}

} // namespace vmk::test
