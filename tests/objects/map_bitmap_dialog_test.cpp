/*
 * Drives the background map dialog with mouse and key events and checks its controls, the shared
 * record gMapStruct and the map object behind it. The fixture fills a folder with usable and
 * broken pictures, and open copies the map's record into gMapStruct before showing the dialog.
 * Preview buttons can change both record and map before Ok, so the opening record is kept to prove
 * that Cancel restores them. How the dialog ended is read from gOKFlag, gCancelFlag and
 * gRedrawFlag. EditObject blocks while its dialog is up, so there a timer plays the user's steps.
 */
#include "objects/map_bitmap_dialog.h"

#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "objects/map_bitmap_fixture.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace vmk {

namespace {

using test::testPrompts;

// A folder of pictures, a document holding one map on area.bmp, and the
// dialog opened on that map.
class MapDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Language 0 gives the English captions that the tests compare. It is a global that
        // outlives the fixture, so TearDown sets it again.
        gDesktop.language = 0;
        // The sizes differ in shape to test the preview's fit, and mono.bmp differs in colors. Two
        // .bmp files hold no usable picture, and notes.txt is there to be left out of the list.
        area = test::writePicture(dir.filePath("area.bmp"), test::testPicture(40, 20));
        test::writePicture(dir.filePath("wide.bmp"), test::testPicture(1000, 250));
        test::writePicture(dir.filePath("mono.bmp"),
                           test::testPicture(16, 8).convertToFormat(QImage::Format_Mono));
        test::writePicture(dir.filePath("photo.png"), test::testPicture(8, 8), "PNG");
        test::writePicture(dir.filePath("sub/inner.bmp"), test::testPicture(8, 8));
        test::writeNotAPicture(dir.filePath("text.bmp"));
        test::writeZeroSizeBitmap(dir.filePath("zero.bmp"));
        test::writeBytes(dir.filePath("notes.txt"), "notes");

        window.ZoomMPerPixel = 1;
        map.ConstructObject(*scenery, window, QString());
        // A map's record is changed by way of gMapStruct: copy it out, set fields, copy it back.
        // Fields not set here keep what ConstructObject gave them.
        map.TransferToStruct();
        gMapStruct.path = area;
        gMapStruct.BitmapScale = 12.5;
        gMapStruct.posX = -3;
        gMapStruct.posY = 4.5;
        gMapStruct.width = 40;
        gMapStruct.height = 20;
        gMapStruct.comment = "north up";
        map.TransferFromStruct();
        // The callback holds this fixture's address, so TearDown has to replace it before the
        // fixture is gone.
        setMapPreviewRedraw([this] { ++redraws; });
        // Starting at -1 lets a test tell Ok, which sets the flag to 0, from Cancel, which leaves
        // it alone.
        gOKFlag = -1;
        gCancelFlag = 0;
        gRedrawFlag = 0;
    }
    void TearDown() override {
        setMapPreviewRedraw({});
        gDesktop.language = 0;
        gOKFlag = 0;
        gCancelFlag = 0;
        gRedrawFlag = 0;
    }

    // Opens the dialog as EditObject does: the map's record in gMapStruct.
    void open() {
        map.TransferToStruct();
        // Taken before the dialog exists, so it holds the values that Cancel must bring back.
        opening = gMapStruct;
        gCancelFlag = 0;
        dialog = std::make_unique<frmMap>();
        // The constructor takes none of these, so they are set before show lets the dialog handle
        // its first events.
        dialog->mScenery = scenery.get();
        dialog->mWindow = &window;
        dialog->mObject = &map;
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // A wrong name is reported here, so the log names the missing control before the caller uses
    // the null pointer.
    template <typename T> T* control(const char* name) {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks a button; an option button on its round box, which is what
    // takes the click.
    void click(const char* name) {
        QAbstractButton* button = control<QAbstractButton>(name);
        const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
        // With a null point, QTest clicks the middle of the button.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          option ? QPoint(6, button->height() / 2) : QPoint());
    }
    void type(const char* box, const QString& text) {
        QLineEdit* edit = control<QLineEdit>(box);
        edit->setFocus();
        // The old text is selected so that typing replaces it. An empty text sends no keys at all,
        // so the selection has to be removed with Delete.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
    }
    // Clicks a file of the file list, as the user does.
    void chooseFile(const QString& name, bool twice = false) {
        QListWidget* list = dialog->File1;
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // The item is scrolled into view first, because its rectangle is in viewport coordinates
        // and the click must land inside the visible part. The click goes to the viewport, which
        // is the widget that receives an item view's mouse events.
        list->scrollToItem(found.first());
        const QPoint at = list->visualItemRect(found.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QStringList fileNames() const {
        QStringList names;
        for (int i = 0; i < dialog->File1->count(); ++i)
            names << dialog->File1->item(i)->text();
        return names;
    }
    QString currentFile() const {
        const QListWidgetItem* item = dialog->File1->currentItem();
        return item ? item->text() : QString();
    }
    // Without a picture the label's pixmap is null and its size is 0 x 0.
    QSize previewSize() const { return dialog->PictureTexture->pixmap().size(); }

    // Members are destroyed in reverse order, so the dialog goes before the map, window and
    // scenery it points to, and the model guard goes after them all.
    test::FlatModelGuard flat;
    QTemporaryDir dir;
    QString area;
    std::unique_ptr<SceneryModelClass> scenery = test::flatScenery();
    WindowClass window;
    MapClass map;
    MapStruct opening;
    std::unique_ptr<frmMap> dialog;
    int redraws = 0;
};

// Compares field by field without stopping, so one run shows all the fields that differ.
void expectSameRecord(const MapStruct& a, const MapStruct& b) {
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.displaylayer, b.displaylayer);
    EXPECT_DOUBLE_EQ(a.BitmapScale, b.BitmapScale);
    EXPECT_DOUBLE_EQ(a.posX, b.posX);
    EXPECT_DOUBLE_EQ(a.posY, b.posY);
    EXPECT_DOUBLE_EQ(a.latitude.DecimalDegrees, b.latitude.DecimalDegrees);
    EXPECT_DOUBLE_EQ(a.longitude.DecimalDegrees, b.longitude.DecimalDegrees);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.comment, b.comment);
}

} // namespace

TEST_F(MapDialogTest, OpensOnTheMapsRecordAndPicture) {
    open();
    EXPECT_EQ(dialog->objectName(), "frmMap");
    EXPECT_EQ(dialog->windowTitle(), boxTitle(" Import background map"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(control<QLabel>("lblPattern")->text(), "Pattern : *.bmp");
    EXPECT_EQ(control<QLabel>("lblScale")->text(), "&Scale :");
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Ok");
    EXPECT_TRUE(control<QPushButton>("Command3")->isDefault());
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Cancel");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "&Help");
    EXPECT_EQ(control<QPushButton>("cmdShow")->text(), "Refresh Map");

    // The scale is shown with four decimals and the offsets with one.
    EXPECT_EQ(control<QLineEdit>("TextGeneralEchelle")->text(), "12.5000");
    EXPECT_EQ(control<QLineEdit>("txtXOffset")->text(), "-3.0");
    EXPECT_EQ(control<QLineEdit>("txtYOffset")->text(), "4.5");
    EXPECT_TRUE(control<QLineEdit>("TextGeneralEchelle")->hasFocus());
    EXPECT_TRUE(control<QRadioButton>("optVisible(0)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("optVisible(1)")->isChecked());
    EXPECT_EQ(control<QComboBox>("lstDisplayLayer")->currentText(), "10");
    // The layers count from 1 to 10, so list index 2 stands for layer 3 in the Ok test.
    EXPECT_EQ(control<QComboBox>("lstDisplayLayer")->count(), 10);
    EXPECT_EQ(control<QLineEdit>("TextComment")->text(), "north up");

    // The lists stand on the picture's folder with the picture chosen and previewed.
    EXPECT_EQ(dialog->currentFolder(), QDir::cleanPath(dir.path()));
    // The list goes by the file name's ending, so the two broken .bmp files are shown. The text
    // file and the subfolder are not.
    EXPECT_EQ(fileNames(), (QStringList{"area.bmp", "mono.bmp", "photo.png", "text.bmp", "wide.bmp",
                                        "zero.bmp"}));
    EXPECT_EQ(currentFile(), "area.bmp");
    EXPECT_EQ(control<QLabel>("LabelBitmap")->text(),
              "Image : 40 x 20 pixels, 16.7 million colors");
    // The picture is scaled to fit a square of 256 and keeps its shape: 40 x 20 times 6.4 gives
    // 256 x 128.
    EXPECT_EQ(previewSize(), QSize(256, 128));
    EXPECT_EQ(control<QLabel>("PictureTexture")->size(), QSize(256, 256));
    // Opening the dialog must neither redraw the map nor show a message.
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(MapDialogTest, FrenchButtonsAndATooSmallScale) {
    gDesktop.language = 1;
    // The change has to reach the map itself, because open fills gMapStruct from the map again.
    map.TransferToStruct();
    gMapStruct.BitmapScale = 0.01;
    map.TransferFromStruct();
    open();
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "&Annuler");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "A&ide");
    // Ok and the window title read the same in both languages.
    EXPECT_EQ(control<QPushButton>("Command3")->text(), "&Ok");
    EXPECT_EQ(dialog->windowTitle(), boxTitle(" Import background map"));
    // A scale of 0.01 or less is shown as 1; Cancel still gives the old one back.
    EXPECT_EQ(control<QLineEdit>("TextGeneralEchelle")->text(), "1.0000");
    click("Command1");
    EXPECT_DOUBLE_EQ(gMapStruct.BitmapScale, 0.01);
}

TEST_F(MapDialogTest, ChoosingAFileDescribesAndPreviewsIt) {
    open();
    struct Case {
        const char* file;
        QString label;
        QSize preview;
    };
    // The preview's longer side becomes 256 whether the picture shrinks or grows: 1000 x 250
    // becomes 256 x 64, and 16 x 8 becomes 256 x 128.
    const Case cases[] = {
        {"wide.bmp", "Image : 1000 x 250 pixels, 16.7 million colors", QSize(256, 64)},
        {"mono.bmp", "Image : 16 x 8 pixels, 2 colors", QSize(256, 128)},
        {"photo.png", "Image : 8 x 8 pixels, 16.7 million colors", QSize(256, 256)},
        // A file that is no usable picture shows nothing.
        {"text.bmp", "", QSize(0, 0)},
        {"zero.bmp", "", QSize(0, 0)},
    };
    // All the files are chosen in one open dialog. The broken ones come after good ones, so the
    // label and preview of the last good file must be cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        chooseFile(c.file);
        EXPECT_EQ(currentFile(), c.file);
        EXPECT_EQ(control<QLabel>("LabelBitmap")->text(), c.label);
        EXPECT_EQ(previewSize(), c.preview);
    }
    // Choosing alone changes neither the record nor the map.
    expectSameRecord(gMapStruct, opening);
    expectSameRecord(map.record(), opening);
    EXPECT_EQ(redraws, 0);
}

TEST_F(MapDialogTest, PreviewButtonsShowTheChangeOnTheMapAtOnce) {
    open();
    struct Case {
        const char* button;
        double dx, dy, dScale;
    };
    // An arrow moves the map by 2, and plus and minus change the scale by 0.1. Plus lowers the
    // number: 12.5 becomes 12.4.
    const Case cases[] = {
        {"cmdUp", 0, 2, 0},    {"cmdDown", 0, -2, 0},   {"cmdLeft", -2, 0, 0},
        {"cmdRight", 2, 0, 0}, {"cmdPlus", 0, 0, -0.1}, {"cmdMinus", 0, 0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The steps add up in the same dialog, so each is measured from the state just before its
        // click.
        const MapStruct before = gMapStruct;
        const int redrawsBefore = redraws;
        click(c.button);
        EXPECT_DOUBLE_EQ(gMapStruct.posX, before.posX + c.dx);
        EXPECT_DOUBLE_EQ(gMapStruct.posY, before.posY + c.dy);
        // 0.1 has no exact binary form, so the sum is compared with a small tolerance.
        EXPECT_NEAR(gMapStruct.BitmapScale, before.BitmapScale + c.dScale, 1e-12);
        expectSameRecord(map.record(), gMapStruct);
        EXPECT_EQ(redraws, redrawsBefore + 1);
        EXPECT_EQ(control<QLineEdit>("txtXOffset")->text(), FormatDecimal(gMapStruct.posX, "#0.0"));
        EXPECT_EQ(control<QLineEdit>("txtYOffset")->text(), FormatDecimal(gMapStruct.posY, "#0.0"));
        EXPECT_EQ(control<QLineEdit>("TextGeneralEchelle")->text(),
                  FormatDecimal(gMapStruct.BitmapScale, "#0.0000"));
    }
    // Refresh Map takes the three boxes.
    type("TextGeneralEchelle", "20,5");
    type("txtXOffset", "150");
    type("txtYOffset", "-75.5");
    click("cmdShow");
    EXPECT_DOUBLE_EQ(map.record().BitmapScale, 20.5);
    EXPECT_DOUBLE_EQ(map.record().posX, 150);
    EXPECT_DOUBLE_EQ(map.record().posY, -75.5);
    // Six from the buttons in the loop and one from Refresh Map.
    EXPECT_EQ(redraws, 7);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MapDialogTest, PreviewShowsANewlyChosenFile) {
    open();
    chooseFile("wide.bmp");
    // Choosing a file does not touch the map by itself. The next preview click hands over its path
    // and pixel size together with the new offset.
    click("cmdRight");
    EXPECT_EQ(map.record().path, QDir(dir.path()).filePath("wide.bmp"));
    EXPECT_EQ(map.record().width, 1000);
    EXPECT_EQ(map.record().height, 250);
}

TEST_F(MapDialogTest, PlusStopsBeforeAScaleOfNothing) {
    map.TransferToStruct();
    // One step down would give 0.05 - 0.1 = -0.05, so the click must do nothing. The start lies
    // above 0.01, which keeps it from being shown as 1.
    gMapStruct.BitmapScale = 0.05;
    map.TransferFromStruct();
    open();
    click("cmdPlus");
    EXPECT_DOUBLE_EQ(gMapStruct.BitmapScale, 0.05);
    EXPECT_EQ(redraws, 0);
}

TEST_F(MapDialogTest, ArrowsBeforeAnyFileChangeOnlyTheRecord) {
    map.TransferToStruct();
    // With no path there is no picture to preview, so the arrows have nothing to draw.
    gMapStruct.path.clear();
    map.TransferFromStruct();
    open();
    EXPECT_EQ(control<QLabel>("LabelBitmap")->text(), "");
    click("cmdUp");
    click("cmdRight");
    EXPECT_DOUBLE_EQ(gMapStruct.posY, 6.5);
    EXPECT_DOUBLE_EQ(gMapStruct.posX, -1);
    EXPECT_DOUBLE_EQ(map.record().posY, 4.5);
    // The record has moved to 6.5, but the box and the map still hold 4.5.
    EXPECT_EQ(control<QLineEdit>("txtYOffset")->text(), "4.5");
    EXPECT_EQ(redraws, 0);
}

TEST_F(MapDialogTest, OkTakesTheChosenFileAndTheBoxes) {
    open();
    chooseFile("wide.bmp");
    type("TextGeneralEchelle", "25");
    type("txtXOffset", "100");
    type("txtYOffset", "-50,5");
    // This is the option for a hidden map. It makes active 0 in the record.
    click("optVisible(1)");
    control<QComboBox>("lstDisplayLayer")->setCurrentIndex(2);
    type("TextComment", "hangar area");
    click("Command3");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(gCancelFlag, 0);
    // Ok asks for a redraw through the flag, and the caller acts on it.
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(gOKFlag, 0);
    EXPECT_EQ(gMapStruct.path, QDir(dir.path()).filePath("wide.bmp"));
    EXPECT_EQ(gMapStruct.width, 1000);
    EXPECT_EQ(gMapStruct.height, 250);
    EXPECT_DOUBLE_EQ(gMapStruct.BitmapScale, 25);
    EXPECT_DOUBLE_EQ(gMapStruct.posX, 100);
    EXPECT_DOUBLE_EQ(gMapStruct.posY, -50.5);
    EXPECT_EQ(gMapStruct.active, 0);
    EXPECT_EQ(gMapStruct.displaylayer, 3);
    EXPECT_EQ(gMapStruct.comment, "hangar area");
    // The latitude and longitude follow the new position.
    MapClass check;
    // The position is read back through a second map built from the record, since looking at
    // gMapStruct.posX again would only repeat the typed number.
    check.TransferFromStruct();
    check.InitializeObject(*scenery);
    EXPECT_NEAR(check.posX(), 100, 1e-6);
    EXPECT_NEAR(check.posY(), -50.5, 1e-6);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(MapDialogTest, DoubleClickOnAFileIsOk) {
    open();
    chooseFile("mono.bmp", true);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gMapStruct.path, QDir(dir.path()).filePath("mono.bmp"));
    // The width shows that the picture itself was read, not only its path taken.
    EXPECT_EQ(gMapStruct.width, 16);
}

TEST_F(MapDialogTest, CancelEscAndTheCloseBoxPutEverythingBack) {
    // Each way of closing gets a dialog of its own. The map is back in its opening state after
    // each round, so the next one starts from the same values.
    for (const char* how : {"Command1", "Esc", "close box"}) {
        SCOPED_TRACE(how);
        open();
        chooseFile("wide.bmp");
        click("cmdRight");
        click("cmdMinus");
        type("TextComment", "changed");
        // If the preview had not changed the map, the restore check at the end would pass without
        // proving anything.
        ASSERT_NE(map.record().path, opening.path); // the preview reached the map
        // The flags are set just before closing, so what they hold afterwards comes from the close
        // and not from the preview clicks.
        gOKFlag = -1;
        gCancelFlag = 0;
        gRedrawFlag = 0;
        if (QString(how) == "Esc")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else if (QString(how) == "close box")
            dialog->close();
        else
            click(how);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(gCancelFlag, -1);
        // The preview has already drawn the changed map, so even Cancel has to ask for a redraw.
        EXPECT_EQ(gRedrawFlag, -1);
        EXPECT_EQ(gOKFlag, -1);
        expectSameRecord(gMapStruct, opening);
        expectSameRecord(map.record(), opening);
    }
}

TEST_F(MapDialogTest, ScaleIsCheckedOnOk) {
    struct Case {
        const char* typed;
        bool passes;
        QString shown; // the box's text after the check
        QString message;
    };
    const QString message = "Scale value must be numeric, greater than 0 and less than 500 pixels.";
    // The limit of 500 itself passes and 500.01 does not. An empty box is turned into 0 and then
    // refused as 0. Text that is no number gets the same message with one more space at its end.
    const Case cases[] = {
        {"500", true, "500", ""},
        {"12,5", true, "12,5", ""},
        {"500.01", false, "500.01", message},
        {"0", false, "0", message},
        {"-1", false, "-1", message},
        {"", false, "0", message},
        {"abc", false, "abc", message + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Prompts are cleared for each case so that the count of one below belongs to this case
        // alone.
        testPrompts().clear();
        open();
        type("TextGeneralEchelle", c.typed);
        click("Command3");
        EXPECT_EQ(control<QLineEdit>("TextGeneralEchelle")->text(), c.shown);
        if (c.passes) {
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(testPrompts().boxCount(), 0);
            continue;
        }
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, c.message);
        EXPECT_EQ(testPrompts().lastBox().title, "Vellumark");
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
        EXPECT_EQ(testPrompts().lastBox().buttons, BoxButtons::OK);
        EXPECT_TRUE(control<QLineEdit>("TextGeneralEchelle")->hasFocus());
        // A refused Ok is not a Cancel: the dialog stays open with the focus on the scale box,
        // ready for another try.
        EXPECT_EQ(gCancelFlag, 0);
        // The dialog is still open after a refusal, so it is closed here before the next case
        // opens its own.
        dialog->reject();
    }
}

TEST_F(MapDialogTest, UnusablePicturesAreRefusedOnOk) {
    struct Case {
        const char* file;
        QString text;
    };
    // The null name stands for no chosen file, which gives error 53. A file that exists but cannot
    // be read as a picture gives error 481.
    const Case cases[] = {
        {"text.bmp", "Error Loading Background Bitmap, 481 Invalid picture"},
        {"zero.bmp", "Error Loading Background Bitmap, 481 Invalid picture"},
        {nullptr, "Error Loading Background Bitmap, 53 File not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        testPrompts().clear();
        open();
        // clearSelection takes away the selection but leaves Qt's current item in place, so the
        // third case shows that Ok goes by the selection.
        if (c.file)
            chooseFile(c.file);
        else
            dialog->File1->clearSelection();
        click("Command3");
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, c.text);
        EXPECT_EQ(testPrompts().lastBox().title, errorTitle());
        EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
        // Nothing was taken.
        expectSameRecord(gMapStruct, opening);
        EXPECT_EQ(gCancelFlag, 0);
        dialog->reject();
    }
}

TEST_F(MapDialogTest, FoldersAreChangedInTheFolderList) {
    open();
    QTreeWidget* folders = dialog->Dir1;
    // The search is recursive because the folder sits deep in the tree, below its parents.
    const auto found = folders->findItems("sub", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    folders->scrollToItem(found.first());
    const QPoint at = folders->visualItemRect(found.first()).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(dialog->currentFolder(), QDir(dir.path()).filePath("sub"));
    EXPECT_EQ(fileNames(), QStringList{"inner.bmp"});
    // The map's picture is not in this folder, so the new list starts with no file chosen.
    EXPECT_EQ(currentFile(), "");
}

TEST_F(MapDialogTest, StoredWindowsPathIsFoundAndKept) {
    const QString prefix = dir.filePath("prefix");
    // In a Wine prefix, drive C: is the folder drive_c, so C:\MAPS\AREA.BMP is looked for under
    // it. The names on disk differ in case from the stored path, so the search has to ignore case.
    test::ScopedEnv env("WINEPREFIX", prefix);
    test::writePicture(prefix + "/drive_c/Maps/Area.bmp", test::testPicture(30, 10));
    map.TransferToStruct();
    gMapStruct.path = "C:\\MAPS\\AREA.BMP";
    map.TransferFromStruct();
    open();
    EXPECT_EQ(dialog->currentFolder(), prefix + "/drive_c/Maps");
    EXPECT_EQ(currentFile(), "Area.bmp");
    EXPECT_EQ(control<QLabel>("LabelBitmap")->text(),
              "Image : 30 x 10 pixels, 16.7 million colors");
    click("Command3");
    EXPECT_FALSE(dialog->isVisible());
    // The same file keeps the path as the project stored it.
    EXPECT_EQ(gMapStruct.path, "C:\\MAPS\\AREA.BMP");
    // The path stays as stored, but the size is taken anew: the map was set up with a width of 40.
    EXPECT_EQ(gMapStruct.width, 30);
}

namespace {

// Answers the dialog while EditObject shows it modally: each step runs once
// the dialog is up, in order.
class MapDialogDriver {
public:
    // The timer fires inside the event loop of the modal dialog, so the driver has to be built
    // before the call that opens it. The connected lambda holds this, so a driver must stay where
    // it was made.
    explicit MapDialogDriver(std::deque<std::function<void(frmMap&)>> steps)
        : mSteps(std::move(steps)) {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start();
    }

private:
    // Runs at most one step per tick, which lets the dialog handle the events of one step before
    // the next. While some other window is the modal one, the cast gives null and the steps wait.
    void poll() {
        auto* dialog = qobject_cast<frmMap*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The steps have run out and the dialog is still open. Rejecting it lets EditObject
        // return, so the test fails on its checks instead of waiting forever.
        if (mSteps.empty()) {
            dialog->reject(); // never hang
            return;
        }
        auto step = std::move(mSteps.front());
        // The step leaves the queue before it runs, so no later tick can run it again.
        mSteps.pop_front();
        step(*dialog);
    }

    QTimer mTimer;
    std::deque<std::function<void(frmMap&)>> mSteps;
};

void clickIn(frmMap& dialog, const char* name) {
    // Clicks through the button's own method, which needs no mouse position.
    dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

} // namespace

TEST_F(MapDialogTest, EditObjectTakesTheRecordOnlyOnOk) {
    map.TransferToStruct();
    const MapStruct before = gMapStruct;
    {
        // A preview, then Cancel: the map is exactly as it was.
        MapDialogDriver driver(
            {[](frmMap& d) { clickIn(d, "cmdRight"); }, [](frmMap& d) { clickIn(d, "Command1"); }});
        // This returns only after the dialog has closed. The driver's block ends right after it,
        // because a driver with no steps left would reject the dialog of the next edit.
        map.EditObject(*scenery, window);
    }
    EXPECT_EQ(gCancelFlag, -1);
    expectSameRecord(map.record(), before);
    {
        // Only the offset is changed here, so the path checked below must still be the map's own
        // picture after Ok.
        MapDialogDriver driver({[](frmMap& d) { d.txtXOffset->setText("42"); },
                                [](frmMap& d) { clickIn(d, "Command3"); }});
        map.EditObject(*scenery, window);
    }
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_DOUBLE_EQ(map.record().posX, 42);
    EXPECT_EQ(map.record().path, area);
    EXPECT_FALSE(map.DrawingFailed());
}

} // namespace vmk
