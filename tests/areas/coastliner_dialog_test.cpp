// The coastline tool driven headless: loading from the edit record, the
// lists of an outline, OK and the ways of leaving without storing, the
// picture clicks, the sources, its project file and its about box.
#include "airport/editor_test_support.h"
#include "areas/coastliner_about.h"
#include "areas/coastliner_capture.h"
#include "areas/coastliner_dialog.h"
#include "areas/coastliner_session.h"
#include "areas/lwm_surface.h"
#include "areas/lwm_surface_hooks.h"
#include "areas/lwm_surface_struct.h"
#include "platform/url_opener.h"
#include "support/fake_object.h"
#include "support/file_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

namespace vmk::test {

namespace {

// Drives the coastline dialog without a user and checks its widgets, the global record and the
// flags it leaves behind. The fixture puts a sample area into gLWMSurfaceStruct; opening the
// dialog fills the boxes from it and gNewPoints with its outline, and the two lists are built from
// those points. Edits stay in the dialog until Command3 stores them. Create Outline closes the
// dialog with a result of its own, after which a session runs the capture and shows it again.
// Since these globals outlive a dialog, SetUp saves them and TearDown puts them back.
CellPointStruct outlinePoint(double x, double y, int16_t sub) {
    CellPointStruct p;
    p.X = x;
    p.Y = y;
    p.CellX = 123;
    p.CellY = 121;
    p.AreaX = 2;
    p.AreaY = 7;
    p.SubX = sub;
    // The fixed distance of 22 makes the list lines predictable: sub 1 gives "LWMPoint 1, 23". The
    // cast is needed because the sum is an int.
    p.SubY = static_cast<int16_t>(sub + 22);
    p.PointX = static_cast<int16_t>(4600 + sub);
    p.PointY = static_cast<int16_t>(5900 + sub);
    return p;
}

// An area at 47.45 N 122.25 W with an outline of n points.
LWMSurfaceStruct sampleArea(int n) {
    LWMSurfaceStruct s;
    s.Name = QStringLiteral("LWM_003");
    s.Comment = QStringLiteral("lake");
    s.Latitude.DecimalDegrees = 47.45;
    // Works out the separate parts from the decimal degrees; the dialog shows -122.25 as -122
    // degrees and 15 minutes.
    NormalizeLatLon(s.Latitude, QStringLiteral("LAT"));
    s.Longitude.DecimalDegrees = -122.25;
    NormalizeLatLon(s.Longitude, QStringLiteral("LON"));
    s.Altitude = {12.7f, QStringLiteral("FT"), QStringLiteral("AGL")};
    s.VTPLineWidth = 3;
    s.VTPLayer = 4;
    s.VTPType = QStringLiteral("\"1062\"");
    s.DisplayColor = 0x0000FF;
    s.FillColor = 0xFFFFFF;
    for (int i = 0; i < n; ++i)
        s.Points.push_back(outlinePoint(10.0 * i, 5.0 * i, static_cast<int16_t>(i)));
    // NumPoints has to agree with the size of Points, also when n is 0.
    s.NumPoints = n;
    return s;
}

QStringList linesOf(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

// Keeps the global state of the dialog apart between tests and replaces the opening of links with
// a list, so that no browser starts.
class CoastlinerTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        testPrompts().clear();
        // The globals are copied before the sample record overwrites them.
        mSavedRecord = gLWMSurfaceStruct;
        mSavedPoints = gNewPoints;
        mSavedParam = gDialogParam;
        mSavedHooks = lwmSurfaceHooks();
        model->Author = QStringLiteral("A. Writer");
        gLWMSurfaceStruct = sampleArea(4);
        // Answers true, as a successful opening would, and notes the address for the test to
        // check.
        setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture and a capture may refer to locals of the
        // test, so both are removed before the fixture goes away.
        setUrlOpener({});
        setOutlineCapture({});
        lwmSurfaceHooks() = mSavedHooks;
        gLWMSurfaceStruct = mSavedRecord;
        gNewPoints = mSavedPoints;
        gDialogParam = mSavedParam;
        testPrompts().clear();
        // The base goes last, the reverse of the order in SetUp.
        EditorTest::TearDown();
    }

    // The object is the one the edited record is transferred to on OK. Tests that do not look at
    // the transfer leave it null.
    std::unique_ptr<frmCoastliner> open(SceneryObject* object = nullptr) {
        auto dialog = std::make_unique<frmCoastliner>(*model, window, object);
        ShowDialog(*dialog);
        return dialog;
    }

    QList<QUrl> opened;

private:
    LWMSurfaceStruct mSavedRecord;
    NewPointsStruct mSavedPoints;
    int16_t mSavedParam = 0;
    LWMSurfaceHooks mSavedHooks;
};

TEST_F(CoastlinerTest, LoadingShowsTheRecordAndTheListsOfItsOutline) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), " Coastliner4");
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);
    EXPECT_EQ(d->txtprojectname->text(), "LWM_003");
    EXPECT_EQ(d->txtauthorname->text(), "A. Writer");
    EXPECT_EQ(d->txtlatdeg->text(), "47");
    EXPECT_EQ(d->txtlongdeg->text(), "-122");
    // The fraction .25 of a degree makes 15 minutes; the sign stays with the degrees.
    EXPECT_EQ(d->txtlongmin->text(), "15");
    EXPECT_EQ(d->txtAltitude->text(), "12.7");
    // The leading blank is the sign place of a positive number, and the line width has it too.
    EXPECT_EQ(d->cbolayer->currentText(), " 4");
    EXPECT_EQ(d->txtvtplinewidth->text(), " 3");
    EXPECT_EQ(d->cbovtptype->currentText(), "\"1062\"");
    // The fill colour 0xFFFFFF of the sample is shown as a word instead of a number.
    EXPECT_EQ(d->display.txtFillColor->text(), "NONE");
    // Calculate from the reference point; the boxes then from the first point.
    EXPECT_EQ((QStringList{d->lblcellx->text(), d->lblcelly->text(), d->lblareax->text(),
                           d->lblareay->text()}),
              (QStringList{"123", "121", "6", "0"}));
    // The labels hold the area calculated from the reference point, 6 and 0, while the boxes hold
    // that of the first outline point, 2 and 7.
    EXPECT_EQ((QStringList{d->txtcellx->text(), d->txtcelly->text(), d->txtareax->text(),
                           d->txtareay->text()}),
              (QStringList{"123", "121", "2", "7"}));
    // The last outline point gets no line: four points give three lines.
    EXPECT_EQ(linesOf(d->lstLWM),
              (QStringList{"LWMPoint 0, 22", "LWMPoint 1, 23", "LWMPoint 2, 24"}));
    EXPECT_EQ(linesOf(d->lstVTP).first(), "VTPWidePoint  4600, 1 ,  5900, 0");
    EXPECT_EQ(d->lstVTP->item(3)->text(), "VTPWidePointWidth  3");
    // The VTP list has four lines more than the points used, and its box shows two more than them:
    // 3 points give 7 lines and the number 5.
    EXPECT_EQ(d->lstVTP->count(), 7);
    EXPECT_EQ(d->txtlwmnumber->text(), "3");
    EXPECT_EQ(d->txtvtpnumber->text(), "5");
    EXPECT_EQ(gNewPoints.count(), 4);
    // isHidden tells whether the frame itself was hidden, so the answer does not depend on which
    // tab is in front.
    EXPECT_FALSE(d->fraLWMProperties->isHidden());
    d->SSTab1->setCurrentIndex(1);
    Click(d->chkLWMActive);
    EXPECT_TRUE(d->fraLWMProperties->isHidden());
}

TEST_F(CoastlinerTest, OkWithoutEditsKeepsTheRecordAndStoresTheLists) {
    FakeObject area(QStringLiteral("Coastliner"));
    auto d = open(&area);
    // Copied after the opening, so the comparison covers what OK does and not what loading did.
    const LWMSurfaceStruct before = gLWMSurfaceStruct;
    Click(d->Command3);
    EXPECT_FALSE(d->isVisible());
    // OK leaves 0 in gCancelFlag, the other ways out leave -1. The redraw flag is -1 in both
    // cases.
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gRedrawFlag, -1);
    EXPECT_EQ(area.transfersFrom, 1);
    const LWMSurfaceStruct& s = gLWMSurfaceStruct;
    // The altitude went through the text "12.7" and must still give the same number, unit and
    // reference.
    ExpectSame(s.Altitude, before.Altitude, "Altitude");
    EXPECT_EQ(s.NumPoints, 4);
    EXPECT_EQ(s.Points.size(), 4u);
    EXPECT_EQ(s.NumLWMLines, 3);
    EXPECT_EQ(s.LWMLines.at(2), "LWMPoint 2, 24");
    EXPECT_EQ(s.NumVTPLines, 7);
    EXPECT_EQ(s.DisplayColor, before.DisplayColor);
    EXPECT_EQ(s.FillColor, before.FillColor);
    // The stored area comes from the box with 7, not from the calculated label with 0.
    EXPECT_EQ(s.AreaY, 7);
    EXPECT_EQ(s.VTPType, "\"1062\"");
    EXPECT_EQ(s.VTPLineWidth, 3);
    EXPECT_EQ(s.VTPLayer, 4);
}

TEST_F(CoastlinerTest, OkStoresTheEditedValuesAndOnlyTheCodeOfAListEntry) {
    auto d = open();
    // This altitude brings its own unit and reference: the record's FT and AGL turn into M and
    // MSL.
    TypeInto(d->txtAltitude, QStringLiteral("-9999"));
    // An entry consists of a quoted code, a semicolon and a description. The part before the
    // semicolon is stored, without the blank.
    d->cbovtptype->setCurrentIndex(d->cbovtptype->findText("\"1024\" ;unknown/perennial"));
    d->cbolandclass->setEditText(QStringLiteral("\"13\" ;Wooded Wet Swamp"));
    // A layer of 0 is not stored as typed; the record gets 6.
    d->cbolayer->setEditText(QStringLiteral("0"));
    Click(d->LWMask[1]);
    // The second button of this pair stores 0, whereas the second LWMask button above stores 1.
    Click(d->optVTPLinePoly[1]);
    TypeInto(d->txtprojectname, QStringLiteral("Lake"));
    TypeInto(d->txtareax, QStringLiteral("5"));
    Click(d->Command3);
    const LWMSurfaceStruct& s = gLWMSurfaceStruct;
    EXPECT_EQ(s.Altitude.Number, -9999.0f);
    EXPECT_EQ(s.Altitude.unit, "M");
    EXPECT_EQ(s.Altitude.ref, "MSL");
    EXPECT_EQ(s.VTPType, "\"1024\"");
    EXPECT_EQ(s.VTPLandClass, "\"13\"");
    EXPECT_EQ(s.VTPLayer, 6);
    EXPECT_EQ(s.LWMask, 1);
    EXPECT_EQ(s.VTPLinePoly, 0);
    EXPECT_EQ(s.Name, "Lake");
    EXPECT_EQ(s.AreaX, 5);
}

// OK without an outline, Cancel, Esc, the close box and Exit store nothing,
// give the record back its points and never end the program.
TEST_F(CoastlinerTest, EveryWayOutButOkStoresNothing) {
    enum Way { OkWithoutOutline, CancelButton, Esc, CloseBox, Exit };
    bool quitting = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitting = true; });
    for (Way way : {OkWithoutOutline, CancelButton, Esc, CloseBox, Exit}) {
        // Started afresh for each way, so that no pass can profit from what the one before it left
        // behind.
        gLWMSurfaceStruct = sampleArea(4);
        FakeObject area(QStringLiteral("Coastliner"));
        auto d = open(&area);
        // As after a capture that ended in a single point.
        gNewPoints.points = {outlinePoint(1, 1, 1)};
        // Together with the single point above, this is a state in which the record has lost its
        // count. Leaving must bring back the four points from before.
        gLWMSurfaceStruct.NumPoints = 0;
        TypeInto(d->txtcomments, QStringLiteral("typed"));
        // A value the dialog does not use, so the -1 checked below must have been written by it.
        gCancelFlag = gRedrawFlag = 7;
        switch (way) {
        case OkWithoutOutline:
            Click(d->Command3);
            break;
        case CancelButton:
            Click(d->Command1);
            break;
        case Esc:
            QTest::keyClick(d.get(), Qt::Key_Escape);
            break;
        case CloseBox:
            d->close();
            break;
        case Exit:
            d->mnuexit->trigger();
            break;
        }
        EXPECT_FALSE(d->isVisible()) << way;
        // Even OK counts as rejected here, because one point makes no outline.
        EXPECT_EQ(d->result(), QDialog::Rejected) << way;
        EXPECT_EQ(gCancelFlag, -1) << way;
        EXPECT_EQ(gRedrawFlag, -1) << way;
        EXPECT_EQ(area.transfersFrom, 0) << way;
        EXPECT_EQ(gLWMSurfaceStruct.NumPoints, 4) << way;
        EXPECT_EQ(gLWMSurfaceStruct.Points.size(), 4u) << way;
        EXPECT_EQ(gLWMSurfaceStruct.Comment, "lake") << way;
    }
    // Lets a quit that was merely queued take effect before the flag is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(quitting);
}

TEST_F(CoastlinerTest, CreateOutlineEndsTheShowWithTheSpacing) {
    const struct {
        const char* text;
        int16_t spacing;
    } cases[] = {{"25", 25}, {"3", 5}, {"", 5}, {"wide", 5}, {"40 m", 40}};
    // The number at the start of the text counts, so "40 m" gives 40. Anything below 5, and text
    // without a number, gives 5.
    for (const auto& c : cases) {
        auto d = open();
        TypeInto(d->txtPointSpacing, QString::fromLatin1(c.text));
        Click(d->cmdDraw);
        EXPECT_FALSE(d->isVisible()) << c.text;
        // The separate result tells a session to start a capture rather than to end.
        EXPECT_EQ(d->result(), frmCoastliner::kCaptureResult) << c.text;
        EXPECT_EQ(gDialogParam, c.spacing) << c.text;
        // Nothing of the record changes until the session's last OK or Cancel.
        EXPECT_EQ(gLWMSurfaceStruct.NumPoints, 4);
    }
}

TEST_F(CoastlinerTest, CreateOutlineRefusesASpacingTheRecordCannotHold) {
    // The spacing goes into a 16-bit number, which ends at 32767. The second text is too large
    // even for a 64-bit integer, so a check made after a conversion would come too late.
    for (const char* text : {"99999", "1e30"}) {
        auto d = open();
        gDialogParam = 7;
        TypeInto(d->txtPointSpacing, QString::fromLatin1(text));
        Click(d->cmdDraw);
        EXPECT_TRUE(d->isVisible()) << text;
        ASSERT_EQ(testPrompts().boxCount(), 1) << text;
        EXPECT_TRUE(testPrompts().lastBox().text.contains(QLatin1String("Point Spacing")));
        // focusWidget names the child that last asked for the focus and needs no active window,
        // which suits a headless run.
        EXPECT_EQ(d->focusWidget(), d->txtPointSpacing) << text;
        EXPECT_EQ(gDialogParam, 7) << text;
        // Empties the list of boxes, since the next pass expects exactly one again.
        testPrompts().clear();
    }
}

TEST_F(CoastlinerTest, ListsChangeOnlyAtLoadingAndAfterACapture) {
    auto d = open();
    // The answer is queued first because the double click does not return before the input has
    // been answered.
    testPrompts().answerInput(QStringLiteral("; the north shore"));
    d->lstLWM->setCurrentRow(1);
    // The typed line goes in above the item that was clicked, so it lands between the first two
    // points.
    QTest::mouseDClick(d->lstLWM->viewport(), Qt::LeftButton, {},
                       d->lstLWM->visualItemRect(d->lstLWM->item(1)).center());
    EXPECT_EQ(linesOf(d->lstLWM), (QStringList{"LWMPoint 0, 22", "; the north shore",
                                               "LWMPoint 1, 23", "LWMPoint 2, 24"}));
    // The about box over the tool leaves the edited lists alone.
    ModalDriver driver;
    driver.on(QStringLiteral("frmLWMAbout"), [](QDialog& about) {
        auto& box = static_cast<frmLWMAbout&>(about);
        EXPECT_EQ(box.windowTitle(), " About Coastliner4");
        EXPECT_EQ(box.lblTitle->text(), "LWM Module for Vellumark");
        EXPECT_TRUE(box.lblVersion->text().startsWith("Version "));
        Click(box.cmdOK);
    });
    // The trigger returns once the about box has closed, so its handler has to be registered
    // beforehand.
    d->mnuabout->trigger();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(d->lstLWM->count(), 4);
    // A cancelled input inserts nothing; Remove Selected removes the selection.
    testPrompts().answerInput(std::nullopt);
    QTest::mouseDClick(d->lstLWM->viewport(), Qt::LeftButton, {},
                       d->lstLWM->visualItemRect(d->lstLWM->item(0)).center());
    EXPECT_EQ(d->lstLWM->count(), 4);
    d->lstLWM->clearSelection();
    // Rows 0 and 3 are chosen apart from each other: removing the first shifts the other, and the
    // two lines between them must survive.
    d->lstLWM->item(0)->setSelected(true);
    d->lstLWM->item(3)->setSelected(true);
    Click(d->cmdlwmclearlistitem);
    EXPECT_EQ(linesOf(d->lstLWM), (QStringList{"; the north shore", "LWMPoint 1, 23"}));
    // A new outline rebuilds both lists from its points.
    gNewPoints.points = {outlinePoint(0, 0, 9), outlinePoint(5, 5, 8)};
    // Two points give one line, and the line typed in by hand is gone, as the rebuild starts from
    // the points alone.
    d->RebuildLists();
    EXPECT_EQ(linesOf(d->lstLWM), (QStringList{"LWMPoint 9, 31"}));
}

TEST_F(CoastlinerTest, PictureClicksAddListLines) {
    auto d = open();
    // With both lists emptied, the lines below come from the clicks alone.
    Click(d->cmdclearlwmlist);
    Click(d->cmdclearvtplist);
    EXPECT_EQ(d->txtvtpnumber->text(), "");
    TypeInto(d->txtareax, QStringLiteral("2"));
    TypeInto(d->txtareay, QStringLiteral("7"));
    QTest::mouseClick(d->Picture1, Qt::LeftButton, {}, QPoint(12, 34));
    EXPECT_EQ(linesOf(d->lstLWM), (QStringList{"LWMPoint  12,  34"}));
    EXPECT_EQ(d->txtlwmnumber->text(), "1");
    // The numbers fit 4080 plus 255 for each area plus the pixel: 4080 + 510 + 12 is 4602 and 4080
    // + 1785 + 34 is 5899. The first click opens the line with its point twice, once with width 1
    // and once with the chosen width 3, before the point itself.
    EXPECT_EQ(linesOf(d->lstVTP), (QStringList{
                                      "VTPWidePoint  4602, 1,  5899, 0",
                                      "VTPWidePointWidth 1",
                                      "VTPWidePoint  4602, 1,  5899, 0",
                                      "VTPWidePointWidth  3",
                                      "VTPWidePoint  4602, 0,  5899, 0",
                                  }));
    // The box shows two less than the number of lines, here 5 - 2.
    EXPECT_EQ(d->txtvtpnumber->text(), "3");
    QTest::mouseClick(d->Picture1, Qt::RightButton, {}, QPoint(255, 0));
    // A later click adds a single point line, and the right button does the same as the left.
    EXPECT_EQ(d->lstVTP->count(), 6);
    EXPECT_EQ(d->lstVTP->item(5)->text(), "VTPWidePoint  4845, 0,  5865, 0");
    EXPECT_EQ(d->lblx->text(), " 255, ");
    // Polygon mode counts up its own box, and Send NO Data keeps a list empty.
    Click(d->optVTPLinePoly[1]);
    Click(d->chklwmnodata);
    QTest::mouseClick(d->Picture1, Qt::LeftButton, {}, QPoint(2, 1));
    // The two lines come from the first two clicks; the third adds none to this list but still
    // adds one to the other.
    EXPECT_EQ(d->lstLWM->count(), 2);
    EXPECT_EQ(d->lstVTP->item(6)->text(), "VTPPointXY2  4592,  5866");
    // The box stood at 4 for six lines, and polygon mode raises it by one.
    EXPECT_EQ(d->txtvtpnumber->text(), " 5");
}

TEST_F(CoastlinerTest, APictureIsLoadedWithAReminderAndAbsurdAreasAreReported) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("area.bmp"));
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    auto d = open();
    // Cancelled, or a file that is no picture: nothing changes.
    d->cmdload->click();
    const QString notAPicture = folder.filePath(QStringLiteral("notes.bmp"));
    writeFile(notAPicture, "not a picture");
    testPrompts().answerFile(notAPicture);
    d->cmdload->click();
    EXPECT_TRUE(d->Picture1->pixmap().isNull());
    // An unreadable picture is passed over without a message.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    testPrompts().answerFile(path);
    d->cmdload->click();
    EXPECT_FALSE(d->Picture1->pixmap().isNull());
    // The reminder follows a successful loading, so it is the first box of the test.
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().title, "R E M I N D E R");
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("Please make sure the Cell and Area"));

    // An area this large takes the point numbers out of range. The click must then report it and
    // leave the list as it was, not add half of its lines.
    TypeInto(d->txtareax, QStringLiteral("99999"));
    const QStringList before = linesOf(d->lstLWM);
    QTest::mouseClick(d->Picture1, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(testPrompts().boxCount(), 2);
    EXPECT_EQ(testPrompts().lastBox().title, "Error in FillXY");
    EXPECT_EQ(testPrompts().lastBox().icon, BoxIcon::Critical);
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith(
        "The following error occured while calculating the X,Y positions:\r\n"));
    EXPECT_EQ(linesOf(d->lstLWM), before);
    // Enter in the comments neither breaks the line nor closes the dialog.
    TypeInto(d->txtcomments, QStringLiteral("north"));
    QTest::keyClick(d->txtcomments, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtcomments->text(), "north");
    // Nor does Enter in another box press a button.
    QTest::keyClick(d->txtprojectname, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    // The count has not moved since the error box, so neither Enter opened another one.
    EXPECT_EQ(testPrompts().boxCount(), 2);
}

TEST_F(CoastlinerTest, AFillColourOfTheMapBackgroundMeansNoFill) {
    gLWMSurfaceStruct.FillColor = 0x00FFFF;
    // The answers are taken in order: the first double click gets 0x123456 for the display colour,
    // the second 0xFFFFFF for the fill.
    QList<int32_t> answers{0x123456, 0xFFFFFF};
    setColorChooser([&](int32_t) { return std::optional<int32_t>(answers.takeFirst()); });
    auto d = open();
    // 0x00FFFF is 65535 and differs from the background, so it appears as a number.
    EXPECT_EQ(d->display.txtFillColor->text(), " 65535");
    QTest::mouseDClick(d->display.txtDisplayColor, Qt::LeftButton);
    QTest::mouseDClick(d->display.txtFillColor, Qt::LeftButton);
    EXPECT_EQ(d->display.txtFillColor->text(), "NONE");
    EXPECT_EQ(d->display.txtFillColor->palette().color(QPalette::Base), QColor(Qt::white));
    Click(d->Command3);
    EXPECT_EQ(gLWMSurfaceStruct.DisplayColor, 0x123456);
    // NONE is stored as the background colour itself; the record has no separate mark for it.
    EXPECT_EQ(gLWMSurfaceStruct.FillColor, window.Colors.clrBackground);
}

TEST_F(CoastlinerTest, TheCountBoxesTurnRedPastTheirLimits) {
    // 63 points give 62 lines, which is past the limit of both boxes.
    gLWMSurfaceStruct = sampleArea(63);
    auto d = open();
    EXPECT_EQ(d->txtlwmnumber->text(), "62");
    EXPECT_EQ(d->txtlwmnumber->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(d->txtvtpnumber->palette().color(QPalette::Text), QColor(255, 0, 0));
    // The points are replaced directly, as a capture would do, and the rebuild then recounts them.
    gNewPoints.points = QList<CellPointStruct>(33, outlinePoint(0, 0, 1));
    d->RebuildLists();
    // 32 points in Line mode: 36 lines, 34 shown.
    EXPECT_EQ(d->txtvtpnumber->text(), "34");
    // One point fewer: 31 are used, which gives 33 in the VTP box, and the number of the other
    // list returns to black.
    gNewPoints.points = QList<CellPointStruct>(32, outlinePoint(0, 0, 1));
    d->RebuildLists();
    EXPECT_EQ(d->txtvtpnumber->text(), "33");
    EXPECT_EQ(d->txtlwmnumber->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(CoastlinerTest, SourcesAreWrittenFromTheDialogAndShown) {
    QList<LWMSurfaceStruct> written;
    lwmSurfaceHooks().writeLWMSource = [&](const LWMSurfaceStruct& r, SceneryModelClass&) {
        written << r;
        return QStringLiteral("/tmp/LWM_003_LWMSource.ASM");
    };
    lwmSurfaceHooks().writeVTPSource = [&](const LWMSurfaceStruct&, SceneryModelClass&) {
        return QString();
    };
    auto d = open();
    // Viewing before anything was created ends in a message instead of opening a file.
    d->mnuviewlwmsource->trigger();
    ASSERT_EQ(testPrompts().boxCount(), 1);
    EXPECT_EQ(testPrompts().lastBox().text,
              "File hasn't been created yet. If you want to create the file please click "
              "\"Create LWMsource.asm\"");
    TypeInto(d->txtprojectname, QStringLiteral("Shore"));
    Click(d->cmdLWMSource);
    ASSERT_EQ(written.size(), 1);
    // The writer gets a record filled from the dialog, with the new name, while the global record
    // keeps the old one until OK.
    EXPECT_EQ(written.first().Name, "Shore");
    EXPECT_EQ(written.first().NumPoints, 4);
    EXPECT_EQ(gLWMSurfaceStruct.Name, "LWM_003");
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile("/tmp/LWM_003_LWMSource.ASM")}));
    // A source that could not be written says so and is not shown.
    Click(d->cmdVTPSource);
    // One box from the first viewing and two from the failed writing: the failure itself and then
    // the note that there is no file to show.
    EXPECT_EQ(testPrompts().boxCount(), 3);
    EXPECT_TRUE(testPrompts().boxes().at(1).text.startsWith("The VTP source could not be written"));
    EXPECT_TRUE(testPrompts().lastBox().text.startsWith("File hasn't been created yet."));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(CoastlinerTest, ProjectFileGivesBackItsTexts) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shore.dat"));
    auto d = open();
    TypeInto(d->txtcomments, QStringLiteral("north"));
    d->cbolandclass->setEditText(QStringLiteral("\"2\"  ;Low Sparse Grassland"));
    testPrompts().answerFile(path);
    d->mnusaveproject->trigger();
    EXPECT_EQ(d->windowTitle(), " Coastliner4  -  LWM_003");
    const QByteArray bytes = readFile(path);
    // The file holds one text per line with CR and LF, starting with name, author, comment and
    // degrees of latitude.
    EXPECT_TRUE(bytes.startsWith("LWM_003\r\nA. Writer\r\nnorth\r\n47\r\n")) << bytes.toStdString();
    // The texts are kept as the boxes show them, with the leading blanks of the numbers and the
    // full land class entry instead of its code.
    EXPECT_TRUE(bytes.endsWith(" 3\r\n 4\r\n\"2\"  ;Low Sparse Grassland\r\n"));

    auto other = open();
    // Changed first, so that the old values can come from nowhere but the file.
    TypeInto(other->txtcomments, QStringLiteral("changed"));
    TypeInto(other->txtareay, QStringLiteral("30"));
    testPrompts().answerFile(path);
    other->mnuopenproject->trigger();
    EXPECT_EQ(other->txtcomments->text(), "north");
    EXPECT_EQ(other->txtareay->text(), "7");
    EXPECT_EQ(other->cbolandclass->currentText(), "\"2\"  ;Low Sparse Grassland");
    // Opening a project empties the list, yet the outline in gNewPoints keeps its four points.
    EXPECT_EQ(other->lstLWM->count(), 0);
    EXPECT_EQ(other->windowTitle(), " Coastliner4  -  LWM_003 in test.VMK");
    EXPECT_EQ(gNewPoints.count(), 4);
    // A cancelled chooser does nothing; a short file is refused with a box.
    other->mnuopenproject->trigger();
    EXPECT_EQ(other->txtcomments->text(), "north");
    // One line is too few. The refusal must come before the boxes are touched, so the comment is
    // still "north".
    writeFile(path, "x\r\n");
    testPrompts().answerFile(path);
    other->mnuopenproject->trigger();
    EXPECT_EQ(other->txtcomments->text(), "north");
    EXPECT_TRUE(testPrompts().lastBox().text.contains("could not be read"));
}

TEST_F(CoastlinerTest, HelpDocumentsOpenFromTheHelpMenu) {
    auto d = open();
    for (QAction* item : {d->mnuquickstart, d->mnuhelptutorial, d->mnulwmtutorial, d->mnumenu})
        item->trigger();
    QStringList names;
    for (const QUrl& url : opened)
        names << url.fileName();
    EXPECT_EQ(names, (QStringList{"QuickStart.htm", "Help.htm", "lwmtutor.htm", "menu.htm"}));
    // The documents are handed to the opener without a message in between.
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

// The editing session: each Create Outline hands over to the map's capture
// and shows the same dialog again; only its last OK or Cancel ends it.
TEST_F(CoastlinerTest, ASessionLastsUntilOkOrCancel) {
    FakeObject area(QStringLiteral("Coastliner"));
    // The first capture succeeds and the second is abandoned.
    QList<bool> captures{true, false};
    setOutlineCapture([&](WindowClass& view) {
        EXPECT_EQ(&view, &window);
        const bool traced = captures.takeFirst();
        gNewPoints.points = {outlinePoint(0, 0, 40), outlinePoint(1, 1, 41),
                             outlinePoint(2, 2, 42)};
        // The abandoned capture leaves two points behind, so the three expected later show that
        // the session restored them.
        if (!traced)
            gNewPoints.points.removeLast();
        return traced;
    });
    ModalDriver driver;
    // The handlers answer the successive showings of the dialog in the order in which they are
    // registered: capture, capture, then OK.
    driver.on(QStringLiteral("frmCoastliner"), [&](QDialog& dialog) {
        auto& d = static_cast<frmCoastliner&>(dialog);
        TypeInto(d.txtcomments, QStringLiteral("kept across captures"));
        Click(d.cmdDraw);
    });
    driver.on(QStringLiteral("frmCoastliner"), [&](QDialog& dialog) {
        auto& d = static_cast<frmCoastliner&>(dialog);
        // Three captured points give two lines. The comment typed before the capture is still
        // there, because the same dialog is shown again.
        EXPECT_EQ(linesOf(d.lstLWM), (QStringList{"LWMPoint 40, 62", "LWMPoint 41, 63"}));
        EXPECT_EQ(d.txtcomments->text(), "kept across captures");
        // Nothing reaches the object while the session is still going on.
        EXPECT_EQ(area.transfersFrom, 0);
        Click(d.cmdDraw);
    });
    driver.on(QStringLiteral("frmCoastliner"), [&](QDialog& dialog) {
        auto& d = static_cast<frmCoastliner&>(dialog);
        // The abandoned capture gives the dialog its points as they were.
        EXPECT_EQ(gNewPoints.count(), 3);
        EXPECT_EQ(d.lstLWM->count(), 2);
        Click(d.Command3);
    });
    // Runs until the last handler has pressed OK, so the checks below see the finished state.
    runCoastlinerSession(*model, window, area);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.unexpected(), 0);
    // One transfer for the whole session, however many captures it had.
    EXPECT_EQ(area.transfersFrom, 1);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(gLWMSurfaceStruct.NumPoints, 3);
    EXPECT_EQ(gLWMSurfaceStruct.Comment, "kept across captures");
}

TEST_F(CoastlinerTest, ASessionWithoutAMapComesBackAtOnce) {
    FakeObject area(QStringLiteral("Coastliner"));
    ModalDriver driver;
    // No capture is installed in this test, so Create Outline has nothing to hand over to.
    driver.on(QStringLiteral("frmCoastliner"),
              [](QDialog& dialog) { Click(static_cast<frmCoastliner&>(dialog).cmdDraw); });
    driver.on(QStringLiteral("frmCoastliner"), [](QDialog& dialog) {
        auto& d = static_cast<frmCoastliner&>(dialog);
        // The dialog comes back with its outline intact, three lines for the four sample points.
        EXPECT_EQ(d.lstLWM->count(), 3);
        Click(d.Command1);
    });
    runCoastlinerSession(*model, window, area);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(gCancelFlag, -1);
    // Cancel leaves the record with the outline it had before the session.
    EXPECT_EQ(gLWMSurfaceStruct.NumPoints, 4);
}

} // namespace vmk::test
