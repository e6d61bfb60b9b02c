/*
 * Calls the operations of the object used when nothing is selected and checks that nothing comes
 * of them. The first test runs one object through a shared model, window, image and tree, looking
 * for traces after the calls: text returned, pixels changed, tree items added, the cancel flag set
 * or a prompt shown. The second writes properties and reads them back as zero, false or empty
 * text.
 */
#include "core/blank_object.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "support/test_prompts.h"

#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk {

// Where nothing is selected the map window calls every operation on the null
// object; none may change anything, ask anything or draw anything.
TEST(BlankClassTest, EveryOperationDoesNothing) {
    SceneryModelClass model;
    WindowClass window;
    BlankClass blank;
    // The flag is global, so it is zeroed here for the check after EditObject to speak for this
    // test alone.
    gCancelFlag = 0;

    EXPECT_EQ(blank.otype(), "NOTHING");
    EXPECT_TRUE(isNothing(&blank));
    EXPECT_TRUE(isNothing(nullptr));
    auto copy = blank.Duplicate();
    // A null copy also fails here, because dynamic_cast of a null pointer gives null.
    ASSERT_NE(dynamic_cast<BlankClass*>(copy.get()), nullptr);

    EXPECT_EQ(blank.CreateSCASM(model, 7), "");
    EXPECT_EQ(blank.CreateXML(model, 2), "");
    blank.ConstructObject(model, window, QString());
    EXPECT_EQ(model.nAirport, 1);
    EXPECT_EQ(blank.Index(), 0);
    EXPECT_FALSE(blank.DeleteObject(model));
    EXPECT_EQ(blank.DistanceFromPoint(10, 10, 5, 5, 1), 0);
    EXPECT_FALSE(blank.InDragOutline());

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QImage shares its pixels until one copy is painted on, so this copy keeps the white image.
    const QImage before = image;
    {
        // The block ends the painter before the image is compared.
        QPainter pic(&image);
        blank.DrawObject(pic, nullptr, 0, window, -1, model, 7);
    }
    EXPECT_EQ(image, before);

    blank.EditObject(model, window);
    EXPECT_EQ(gCancelFlag, 0);
    blank.MoveObject(5, 5, model, 1, 1);
    blank.ReadKRVFile(
        model, {QString(), QStringLiteral("-ACTIVE"), QStringLiteral("="), QStringLiteral("True")});
    blank.SetSelectMenuOptions(window);
    EXPECT_EQ(blank.Ident(), "");
    EXPECT_FALSE(blank.InsertPoint(model, window));
    blank.InitializeObject(model);
    blank.TransferToStruct();
    blank.TransferFromStruct();
    QStringList lines;
    blank.WriteKRVFile(lines, model, 0);
    // Both calls append to the same list, so a line from either value of the last argument would
    // show.
    blank.WriteKRVFile(lines, model, 1);
    EXPECT_TRUE(lines.isEmpty());
    blank.RotateObject(20, model);
    blank.CheckParameters(window);
    blank.MoveNext();
    blank.MovePrevious();
    double x = 7, y = 7;
    int32_t index = 7, radius = 7;
    EXPECT_FALSE(blank.GetSelectedPoint(x, y, index, radius));
    blank.ResetDefaultLayer();
    blank.ResetColors(0, window);
    QTreeWidget tree;
    // The tree owns the item and deletes it.
    auto* root = new QTreeWidgetItem(&tree);
    blank.SelectionList(tree);
    blank.ObjectTree(tree, root);
    EXPECT_EQ(root->childCount(), 0);
    blank.UpdateCoordsFromLatLon(model);
    // Checked last so that it covers the whole sequence above.
    EXPECT_TRUE(test::testPrompts().records().isEmpty());
}

TEST(BlankClassTest, PropertiesIgnoreWritesAndReadEmpty) {
    BlankClass blank;
    // The values written differ from the expected readings, so a setter that stored anything would
    // be noticed.
    blank.setLatitude(45);
    blank.setLongitude(5);
    blank.setICAOIdent(QStringLiteral("LFLY"));
    blank.setAirportObjectFlag(true);
    blank.setAllPointsFlag(true);
    blank.setInDragOutline(true);
    blank.setIndex(4);
    blank.setActive(true);
    blank.setDisplaylayer(3);
    blank.setPosX(10);
    blank.setPosY(20);
    EXPECT_EQ(blank.latitude(), 0);
    EXPECT_EQ(blank.longitude(), 0);
    EXPECT_EQ(blank.ICAOIdent(), "");
    EXPECT_FALSE(blank.AirportObjectFlag());
    EXPECT_FALSE(blank.AllPointsFlag());
    EXPECT_FALSE(blank.InDragOutline());
    EXPECT_EQ(blank.Index(), 0);
    EXPECT_FALSE(blank.active());
    EXPECT_EQ(blank.displaylayer(), 0);
    EXPECT_EQ(blank.keystring(), "");
    EXPECT_EQ(blank.posX(), 0);
    EXPECT_EQ(blank.posY(), 0);
}

} // namespace vmk
