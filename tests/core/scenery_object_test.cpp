/*
 * Checks the small rules that scenery objects share: wrapping a heading, choosing a drawing mode,
 * editing through a global record, asking before a delete, turning a click into map metres and
 * resetting a layer. A FakeObject stands for a real kind wherever an object is needed. The edit
 * tests pass data through gFakeStruct and the outcome through gCancelFlag, both global. The delete
 * test sets the answer in testPrompts() before the question is asked, then reads back the box that
 * was shown.
 */
#include "core/globals.h"
#include "core/scenery_model.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "support/fake_object.h"
#include "support/test_prompts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vmk {

struct TurnCase {
    double heading;
    double orientation;
    double result;
};

class RotateHeadingTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RotateHeadingTest, WrapsIntoZeroTo360) {
    const TurnCase& c = GetParam();
    EXPECT_DOUBLE_EQ(rotateHeading(c.heading, c.orientation), c.result)
        << c.heading << " by " << c.orientation;
}

// Both ends of the range can occur: 340 + 20 stays 360, while 0 and 0 stay 0. Turns of several
// circles are reduced too: 90 + 1000 = 1090, less three circles gives 10, and 90 - 1000 = -910,
// plus three circles gives 170.
INSTANTIATE_TEST_SUITE_P(Cases, RotateHeadingTest,
                         ::testing::Values(TurnCase{350, 20, 10}, TurnCase{10, -20, 350},
                                           TurnCase{340, 20, 360}, TurnCase{0, 0, 0},
                                           TurnCase{0, -1, 359}, TurnCase{359.5, 1, 0.5},
                                           TurnCase{90, 360, 90}, TurnCase{90, -360, 90},
                                           TurnCase{90, 1000, 10}, TurnCase{90, -1000, 170}));

// Exclusive-or drawing is how the selection and drag outlines appear and
// vanish: the same figure drawn twice leaves the picture as it was.
TEST(DrawModeTest, XorDrawnTwiceRestoresThePicture) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    const QImage before = image;
    QPainter pic(&image);
    // With smoothing requested, the edge pixels must still cancel exactly, because the last check
    // compares the whole picture.
    pic.setRenderHint(QPainter::Antialiasing, true);
    setDrawMode(pic, 7);
    pic.setPen(QPen(QColor(255, 255, 0), 2));
    pic.drawLine(2, 3, 37, 25);
    pic.drawEllipse(QPoint(20, 15), 6, 6);
    EXPECT_NE(image, before);
    pic.drawLine(2, 3, 37, 25);
    pic.drawEllipse(QPoint(20, 15), 6, 6);
    pic.end();
    EXPECT_EQ(image, before);
}

TEST(DrawModeTest, CopyPenPaintsAndZeroKeepsTheMode) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter pic(&image);
    // Mode 7 is set first so that the following 0 has something to keep; on a fresh painter a
    // reset could pass unnoticed.
    setDrawMode(pic, 7);
    setDrawMode(pic, 0);
    EXPECT_EQ(pic.compositionMode(), QPainter::RasterOp_SourceXorDestination);
    setDrawMode(pic, 13);
    EXPECT_EQ(pic.compositionMode(), QPainter::CompositionMode_SourceOver);
    pic.fillRect(QRect(0, 0, 10, 10), QColor(1, 2, 3));
    pic.end();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(1, 2, 3));
}

class EditPatternTest : public ::testing::Test {
protected:
    // The flag is global, so a cancel left by one test would otherwise decide the next one.
    void SetUp() override { gCancelFlag = 0; }
    void TearDown() override { gCancelFlag = 0; }
    test::FakeObject object;
};

TEST_F(EditPatternTest, OkTakesTheEditedRecordBack) {
    object.rec.comment = QStringLiteral("before");
    runEditor(object, [] {
        EXPECT_EQ(test::gFakeStruct.comment, "before"); // the editor sees the object's record
        test::gFakeStruct.comment = QStringLiteral("after");
        gCancelFlag = 0;
    });
    EXPECT_EQ(object.rec.comment, "after");
}

TEST_F(EditPatternTest, CancelLeavesTheObjectAsItWas) {
    object.rec.comment = QStringLiteral("before");
    runEditor(object, [] {
        test::gFakeStruct.comment = QStringLiteral("changed, then cancelled");
        gCancelFlag = -1;
    });
    EXPECT_EQ(object.rec.comment, "before");
    // A count of 0 shows that the record was never copied back, not that it was copied and then
    // restored.
    EXPECT_EQ(object.transfersFrom, 0);
}

TEST(DeleteQuestionTest, YesLowersTheCounterNoKeepsIt) {
    SceneryModelClass model;
    model.nVor = 3;
    test::FakeObject vor(QStringLiteral("VOR"), 3);
    auto& prompts = test::testPrompts();
    prompts.answerBox(BoxResult::No);
    EXPECT_FALSE(vor.DeleteObject(model));
    EXPECT_EQ(model.nVor, 3);
    const BoxRequest box = prompts.lastBox();
    EXPECT_EQ(box.text, "Delete Object: Fake3");
    EXPECT_EQ(box.title, boxTitle(" Delete Confirmation"));
    EXPECT_EQ(box.title, "Vellumark Version 4.0 Build 0 Delete Confirmation");
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
    EXPECT_EQ(box.buttons, BoxButtons::YesNo);
    prompts.answerBox(BoxResult::Yes);
    EXPECT_TRUE(vor.DeleteObject(model));
    EXPECT_EQ(model.nVor, 2);
}

TEST(ConstructPlacementTest, NewObjectsGoUnderTheLastClick) {
    WindowClass window;
    window.xloc = 100;
    window.yloc = 50;
    window.ZoomMPerPixel = 2;
    window.Cursor_X = 110;
    window.Cursor_Y = 40;
    // East is (110 - 100) * 2 = 20 and north is (50 - 40) * 2 = 20; the row difference is taken
    // the other way round.
    const QPointF at = cursorMapPosition(window);
    EXPECT_DOUBLE_EQ(at.x(), 20); // east of the reference point
    EXPECT_DOUBLE_EQ(at.y(), 20); // north: pixel rows grow downwards
}

TEST(DefaultLayerTest, ResetTakesTheKindsLayer) {
    test::FakeObject runway(QStringLiteral("Runway"));
    // Starts from a layer other than the expected 3, so the result can come only from the reset.
    runway.setDisplaylayer(9);
    runway.ResetDefaultLayer();
    EXPECT_EQ(runway.displaylayer(), 3);
}

} // namespace vmk
