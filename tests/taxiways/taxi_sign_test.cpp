// The taxiway sign: its record, its element, its outline and hit test, and
// its editor driven headless.
#include "core/globals.h"
#include "core/pixel_geometry.h"
#include "map/drawing_primitives.h"
#include "support/qcolor_print.h"
#include "taxiways/taxi_dialog_driver.h"
#include "taxiways/taxi_sign.h"
#include "taxiways/taxi_sign_dialog.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace vmk::test {
namespace {

// Fixture shared by the sign tests. addSign files a sign in the model, written gives its KRV
// lines, and editSign opens its dialog and runs a lambda on it. The tests set fields through
// record(), which refers to the sign's own data, so a reference taken once also shows later
// changes.
class TaxiSignTest : public TaxiDialogTest {
protected:
    // The raw pointer is taken before the move, because the model takes the object over through a
    // pointer to the base class. The returned reference is good only while the model holds the
    // sign.
    TaxiSignClass& addSign(double x, double y) {
        auto made = std::make_unique<TaxiSignClass>();
        made->ConstructObject(*model, window, QString());
        made->MoveObject(x, y, *model, 0, 0);
        TaxiSignClass* sign = made.get();
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return *sign;
    }
    QStringList written(TaxiSignClass& sign) {
        QStringList lines;
        sign.WriteKRVFile(lines, *model, 0);
        return lines;
    }
    void editSign(TaxiSignClass& sign, const std::function<void(dlgTaxiSign&)>& action) {
        edit<dlgTaxiSign>(sign, QStringLiteral("dlgTaxiSign"), action);
    }
};

TEST_F(TaxiSignTest, RecordIsWrittenAndReadBack) {
    TaxiSignClass& sign = addSign(12.5, -3);
    TaxiSignStruct& s = sign.record();
    s.Heading = 45.5;
    s.Label = QStringLiteral("l[G]d[F\\]m[11R-29L];x");
    s.Size = 4;
    s.Style = 2;
    s.Justification = QStringLiteral("RIGHT");
    s.Comment = QStringLiteral("by the  hold");
    s.DisplayColor = 255;
    s.FillColor = 0;
    // The DISPLAY line joins the layer, DisplayColor and FillColor, here 4, 255 and 0. No layer is
    // set above, so the 4 is what the new sign came with.
    const QStringList lines = written(sign);
    EXPECT_EQ(lines, QStringList({"TAXISIGN 1", "-ICAO = KSEA", "-ACTIVE = True",
                                  "-DISPLAY = 4 255 0", "-POSX = 12.5", "-POSY = -3", "-SIZE = 4",
                                  "-STYLE = 2", "-ORIENTATION = 45.5",
                                  "-LABEL = \"l[G]d[F\\]m[11R-29L];x\"",
                                  "-JUSTIFICATION = RIGHT", "-COMMENT = by the  hold", " "}));

    // This second sign is never filed in the model; its record comes from the lines alone. The
    // order is construct, read, then initialize.
    TaxiSignClass back;
    back.ConstructObject(*model, window, QString());
    ReadLines(back, *model, lines);
    back.InitializeObject(*model);
    // The ";" in the quoted label survives; runs of blanks in the comment become one.
    s.Comment = QStringLiteral("by the hold");
    // The sign outside the model takes over the index of the filed one, so that a difference in
    // the written lines can only come from the record.
    back.setIndex(sign.Index());
    EXPECT_EQ(written(back), written(sign));
}

TEST_F(TaxiSignTest, ReaderKeepsFieldsOnBadValuesAndClampsTheSize) {
    TaxiSignClass sign;
    sign.ConstructObject(*model, window, QString());
    // A value that is no number leaves the field as it was: the second POSX does not disturb the
    // 10. DISPLAY is read part by part, so the bad middle word costs neither the layer 3 nor the
    // fill colour 7. Size 9 comes down to 5, and the three blanks in the unquoted label become
    // one.
    ReadLines(sign, *model,
              {"TAXISIGN 1", "-POSX = 10", "-POSX = abc", "-ORIENTATION = 90", "-SIZE = 9",
               "-DISPLAY = 3 x 7", "-LABEL = l[A]   d[B]"});
    sign.InitializeObject(*model);
    const TaxiSignStruct& s = sign.record();
    EXPECT_EQ(s.posX, 10);
    EXPECT_EQ(s.Heading, 90);
    EXPECT_EQ(s.Size, 5);
    EXPECT_EQ(s.displaylayer, 3);
    EXPECT_EQ(s.FillColor, 7);
    EXPECT_EQ(s.Label, "l[A] d[B]");
}

TEST_F(TaxiSignTest, ElementWritesTheLabelAsTypedAndTheSizeWord) {
    // Complete references, named, decimal or hexadecimal, pass through unchanged. "&ltG" has no
    // semicolon and so is no reference: its "&" is escaped. The fourth label also loses its
    // leading and trailing blank.
    const struct {
        const char* label;
        const char* written;
    } cases[] = {
        {"l[G]d[F\\]", "l[G]d[F\\]"},
        // The references users type for arrows stay as they are.
        {"d&lt;G&gt;", "d&lt;G&gt;"},
        {"d'G&apos;&#62;&#x3E;", "d'G&apos;&#62;&#x3E;"},
        // A bare "&", "<" or '"' is escaped; ">" may stand in a value.
        {" d<G & \"H\"> ", "d&lt;G &amp; &quot;H&quot;>"},
        {"&ltG", "&amp;ltG"},
    };
    TaxiSignClass& sign = addSign(0, 0);
    sign.record().Heading = 90;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sign.record().Label = QString::fromUtf8(c.label);
        // Position (0, 0) comes out as lat 47.5, lon 8.5. Size and justification are not set here,
        // so SIZE3 and LEFT are what a new sign holds.
        const QString xml = sign.CreateXML(*model, 3);
        EXPECT_TRUE(xml.startsWith("   <TaxiwaySign  lat = \"47.5\"  lon = \"8.5\"\r\n"))
            << xml.toStdString();
        EXPECT_TRUE(xml.endsWith(QStringLiteral("\r\n  heading = \"90.0\"  label = \"") +
                                 QString::fromUtf8(c.written) +
                                 "\"  size = \"SIZE3\"  justification = \"LEFT\"/>\r\n"))
            << xml.toStdString();
    }
    // The second argument decides whether there is an element at all: 3 gave one above, 2 gives an
    // empty string.
    EXPECT_EQ(sign.CreateXML(*model, 2), QString());
}

TEST_F(TaxiSignTest, OutlineFollowsTheJustification) {
    // With this origin the sign at (0, 0) lands on pixel (100, 100).
    window.xloc = 100;
    window.yloc = 100;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Both rows hold the same four corners, 4 pixels wide and 12 high. LEFT starts at the opposite
    // corner, as if the board were turned by half a circle: (102, 94) becomes (98, 106). The order
    // matters, because it settles which side is which.
    const struct {
        const char* justification;
        std::array<QPoint, 4> corners;
    } cases[] = {
        {"RIGHT", {QPoint(102, 94), QPoint(98, 94), QPoint(98, 106), QPoint(102, 106)}},
        {"LEFT", {QPoint(98, 106), QPoint(102, 106), QPoint(102, 94), QPoint(98, 94)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justification);
        TaxiSignClass& sign = addSign(0, 0);
        sign.record().Justification = QString::fromLatin1(c.justification);
        QPainter pic(&image);
        sign.DrawObject(pic, nullptr, 0xFFFFFF, window, 0, *model, 13);
        pic.end();
        const TaxiSignStruct& s = sign.record();
        // Segment i starts at corner i, so the four start points give the whole outline in drawing
        // order.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(QPoint(s.OutlineSegments[i].x1, s.OutlineSegments[i].y1), c.corners[i]) << i;
        EXPECT_EQ(s.OutlineBounds.left, 98);
        EXPECT_EQ(s.OutlineBounds.top, 94);
        // The right and bottom bounds lie one past the largest corner, 102 + 1 and 106 + 1, while
        // left and top are the smallest corner itself.
        EXPECT_EQ(s.OutlineBounds.right, 103);
        EXPECT_EQ(s.OutlineBounds.bottom, 107);
    }
}

TEST_F(TaxiSignTest, ThickEdgeAndFillInThePicture) {
    window.xloc = 100;
    window.yloc = 100;
    // A quarter metre per pixel makes 4 pixels of each metre, so the 4 m by 12 m board covers 16
    // by 48 pixels.
    window.ZoomMPerPixel = 0.25;
    // Yellow differs from both the outline and the fill, so an unselected sign drawn in the
    // selection colour would fail the checks below.
    window.Colors.clrSelected = 0x00FFFF;
    TaxiSignClass& sign = addSign(0, 0);
    TaxiSignStruct& s = sign.record();
    s.Justification = QStringLiteral("RIGHT");
    s.DisplayColor = 0x0000FF; // red
    s.FillColor = 0x00FF00;    // green
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter pic(&image);
    sign.DrawObject(pic, nullptr, 0xFFFFFF, window, 0, *model, 13);
    // The painter is ended before the pixels of its image are read.
    pic.end();
    // Corners at x 92 and 108, y 76 and 124: the thick edge runs down x = 92.
    EXPECT_EQ(image.pixelColor(91, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(93, 100), QColor(Qt::red));
    // The opposite edge is thin: pixel 108 is red, but 109 just outside it is still black.
    EXPECT_EQ(image.pixelColor(108, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(109, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(104, 110), QColor(Qt::green));
}

TEST_F(TaxiSignTest, PickedInsideItsBoardEvenBeforeItWasDrawn) {
    TaxiSignClass& sign = addSign(0, 0);
    sign.record().Heading = 90; // the board runs east-west, 12 m by 4 m
    // InDragOutline answers for the latest DistanceFromPoint call, so the distance has to be asked
    // first. The point (5, 1) is inside, as the board reaches 6 m along and 2 m across from its
    // centre.
    sign.DistanceFromPoint(5, 1, 0, 0, 1);
    EXPECT_TRUE(sign.InDragOutline());
    // 3 m across is beyond the 2 m half width. The distance is measured to the centre, hence 3 and
    // not the 1 m to the edge.
    const double far = sign.DistanceFromPoint(0, 3, 0, 0, 1);
    EXPECT_FALSE(sign.InDragOutline());
    EXPECT_EQ(far, 3);
}

TEST_F(TaxiSignTest, RotationWrapsOnlyWhenItChangesTheHeading) {
    TaxiSignClass& sign = addSign(0, 0);
    // 355 + 10 = 365 wraps to 5, and 5 - 10 = -5 wraps to 355. A turn of 0 leaves the stored 360
    // alone instead of making it 0.
    const struct {
        double heading, turn, result;
    } cases[] = {{355, 10, 5}, {5, -10, 355}, {360, 0, 360}};
    for (const auto& c : cases) {
        sign.record().Heading = c.heading;
        sign.RotateObject(c.turn, *model);
        EXPECT_EQ(sign.record().Heading, c.result) << c.heading << " " << c.turn;
    }
    sign.ResetDefaultLayer();
    EXPECT_EQ(sign.displaylayer(), 8);
}

TEST_F(TaxiSignTest, EditorShowsTheSignAndOkWithoutEditsChangesNothing) {
    TaxiSignClass& sign = addSign(12.5, -3);
    TaxiSignStruct& s = sign.record();
    // A heading with this many decimals shows whether OK stores a rounded text from the box in
    // place of the untouched value.
    s.Heading = 33.333333;
    s.Size = 5;
    s.Label = QStringLiteral("l[G]");
    s.Justification = QStringLiteral("CENTER");
    const QStringList before = DocumentSnapshot(*model);
    editSign(sign, [](dlgTaxiSign& d) {
        EXPECT_EQ(d.windowTitle(), "Taxiway Sign ");
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        EXPECT_EQ(d.lblCoord[0]->text(), "Centered at:  12.5000 , -3.0000");
        // The size buttons count from 0, so size 5 is button 4.
        EXPECT_TRUE(d.optSize[4]->isChecked());
        EXPECT_EQ(d.txtLabel->text(), "l[G]");
        // A justification neither item holds opens on LEFT.
        EXPECT_EQ(d.cboJustification->currentText(), "LEFT");
        EXPECT_FALSE(d.Text1->toPlainText().isEmpty());
        // Command3 is the OK button and leaves gCancelFlag at 0; Command1, used in the cancel
        // test, sets it to -1.
        ClickOn(d.Command3);
    });
    s.Justification = QStringLiteral("LEFT");
    EXPECT_EQ(s.Heading, 33.333333);
    EXPECT_EQ(gCancelFlag, 0);
    EXPECT_EQ(DocumentSnapshot(*model).size(), before.size());
}

TEST_F(TaxiSignTest, EditorStoresWhatIsTypedAndRefusesANonNumber) {
    TaxiSignClass& sign = addSign(0, 0);
    editSign(sign, [](dlgTaxiSign& d) {
        TypeText(d.TextOrientation, QStringLiteral("abc"));
        ClickOn(d.Command3);
        // The box keeps the focus and the dialog stays open.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(testPrompts().boxCount(), 1);
        // The decimal comma is accepted: "-350,5" is stored as -350.5.
        TypeText(d.TextOrientation, QStringLiteral("-350,5"));
        ClickOn(d.optSize[0]);
        Choose(d.cboJustification, QStringLiteral("RIGHT"));
        TypeText(d.txtLabel, QStringLiteral("d&lt;B"));
        ClickOn(d.Command3);
    });
    const TaxiSignStruct& s = sign.record();
    EXPECT_EQ(s.Heading, -350.5); // not wrapped
    EXPECT_EQ(s.Size, 1);
    EXPECT_EQ(s.Justification, "RIGHT");
    EXPECT_TRUE(sign.CreateXML(*model, 3).contains("label = \"d&lt;B\"  size = \"SIZE1\""));
}

// The label help selects its whole text when it gets the focus, by the
// keyboard or by a click, so that it can be copied at once.
TEST_F(TaxiSignTest, TheHelpTextSelectsItsTextOnFocus) {
    TaxiSignClass& sign = addSign(0, 0);
    editSign(sign, [](dlgTaxiSign& d) {
        // characterCount includes the final paragraph mark, which a selection cannot cover, hence
        // the - 1.
        const int whole = d.Text1->document()->characterCount() - 1;
        // With an empty text the selection checks below would hold without any selection being
        // made.
        ASSERT_GT(whole, 0);
        d.Text1->setFocus(Qt::TabFocusReason);
        // The wait lets pending events run, so that focus and selection have settled before they
        // are checked.
        QTest::qWait(20);
        ASSERT_TRUE(d.Text1->hasFocus());
        EXPECT_EQ(d.Text1->textCursor().selectionStart(), 0);
        EXPECT_EQ(d.Text1->textCursor().selectionEnd(), whole);
        // Away and back by a click, which would place the cursor where it lands.
        d.txtLabel->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        // A fresh cursor has no selection. Without this step the selection left from the first
        // focus could satisfy the last check.
        d.Text1->setTextCursor(QTextCursor(d.Text1->document()));
        // The click goes to the viewport, the child widget in which a QPlainTextEdit receives its
        // mouse events.
        QTest::mouseClick(d.Text1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::qWait(20);
        EXPECT_TRUE(d.Text1->hasFocus());
        EXPECT_EQ(d.Text1->textCursor().selectionEnd() - d.Text1->textCursor().selectionStart(),
                  whole);
        ClickOn(d.Command1);
    });
}

TEST_F(TaxiSignTest, CancelLeavesTheSign) {
    TaxiSignClass& sign = addSign(0, 0);
    const QStringList before = written(sign);
    editSign(sign, [](dlgTaxiSign& d) {
        TypeText(d.txtLabel, QStringLiteral("l[Z]"));
        ClickOn(d.Command1);
    });
    // The flag shows that the dialog was cancelled, the written lines that the typed label never
    // reached the record.
    EXPECT_EQ(gCancelFlag, -1);
    EXPECT_EQ(written(sign), before);
}

} // namespace
} // namespace vmk::test
