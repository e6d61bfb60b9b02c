// What the frame's edit commands allow once an object is selected on the map:
// one object of every kind clicked in a map window of the frame, and the
// rotate, delete, edge-light, insert and next/previous keys and the pop-up
// item that selects the whole object checked against what the kind allows.
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "editor/map_edit_hooks.h"
#include "editor/map_edit_support.h"
#include "editor/map_in_frame_fixture.h"
#include "editor/object_tree_window.h"
#include "editor/scenery_window.h"
#include "editor/status_panels.h"
#include "platform/tree_node_keys.h"
#include "support/qstring_print.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <set>

namespace vmk::test {
namespace {

// One kind and what its selection allows. The caption is the pop-up item's
// while the kind shows it.
struct SelectRow {
    const char* className;
    const char* objectType; // the type word of a generic scenery object; "" for the others
    bool shown;
    const char* caption;
    bool rotate;
    bool edgeLights;
    bool insertPoint;
    bool nextPrevious;
};

std::ostream& operator<<(std::ostream& out, const SelectRow& row) {
    return out << row.className << ' ' << row.objectType;
}

constexpr bool kOn = true;
constexpr bool kOff = false;

const SelectRow kRows[] = {
    // class, type, item shown, caption, rotate, T, INS, next/previous
    {"AirportClass", "", kOff, "", kOff, kOff, kOff, kOn},
    {"RunwayClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"ILSClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"VORClass", "", kOff, "", kOff, kOff, kOff, kOff},
    {"NDBClass", "", kOff, "", kOff, kOff, kOff, kOff},
    {"ATISClass", "", kOff, "", kOff, kOff, kOff, kOff},
    {"TaxiPointClass", "", kOff, "", kOff, kOff, kOff, kOff},
    {"TaxiSegmentClass", "", kOff, "", kOff, kOff, kOn, kOff},
    {"TaxiParkingClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"TaxiSignClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"TaxiClass", "", kOn, "Select Entire Road/Taxiway", kOff, kOff, kOn, kOn},
    {"ApronClass", "", kOn, "Select Entire Apron", kOff, kOn, kOn, kOn},
    {"HelipadClass", "", kOff, "", kOff, kOff, kOff, kOff},
    {"PositionClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"FuelAreaClass", "", kOff, "", kOff, kOff, kOff, kOff},
    {"SceneryObjectClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"SceneryObjectClass", "API_OBJECT", kOff, "", kOn, kOff, kOff, kOff},
    {"SceneryObjectClass", "WINDSOCK", kOff, "", kOn, kOff, kOff, kOff},
    {"SceneryObjectClass", "EFFECT", kOff, "", kOn, kOff, kOff, kOff},
    {"SceneryObjectClass", "TRIGGER", kOff, "", kOn, kOff, kOff, kOff},
    {"BuildingClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"LineClass", "", kOn, "Select Entire Line", kOff, kOff, kOn, kOn},
    {"MapClass", "", kOff, "", kOff, kOff, kOff, kOff},
    {"ExcludeClass", "", kOn, "Select Entire Exclude Area", kOff, kOff, kOff, kOn},
    {"FlattenClass", "", kOn, "Select Entire Flatten", kOff, kOff, kOn, kOn},
    {"SurfaceTypeClass", "", kOff, "", kOn, kOff, kOff, kOff},
    {"LWMSurfaceClass", "", kOn, "Select Entire LWMSurface", kOn, kOff, kOff, kOff},
};

const char* const kKeys[] = {"Redo", "Undo", "Cut", "Copy", "T", "INS", "xF12", "xF11"};

class SelectInMapWindow : public MapInFrameTest {
protected:
    // Where the test places and clicks its objects: the map's middle.
    static QPoint middle(const frmScenery& map) {
        return {map.picScene->width() / 2, map.picScene->height() / 2};
    }
    // An object of the row's kind, made as the window's create command makes
    // it (at the pointer) and filed in the project without its editor.
    static SceneryObject* addObject(frmScenery& map, const SelectRow& row) {
        std::unique_ptr<SceneryObject> object =
            newObjectOfClass(QString::fromLatin1(row.className));
        if (!object)
            return nullptr;
        const QPoint at = middle(map);
        map.mWindow.Cursor_X = static_cast<float>(at.x());
        map.mWindow.Cursor_Y = static_cast<float>(at.y());
        object->ConstructObject(*map.mScenery, map.mWindow, QString());
        if (*row.objectType)
            editHooks().presetObjectType(*object, QString::fromLatin1(row.objectType));
        object->setActive(true);
        return map.mScenery->objects.AddWithIndexBump(object);
    }
    // A left click at the map pixel.
    static void click(frmScenery& map, QPoint at) {
        Press(map, at);
        Release(map, at);
    }
    QAction* selectEntireItem() const { return item(QStringLiteral("mnuCreateSelectPolygon")); }
    // Every key and the item set against what the row expects, so that the
    // selection must set each of them.
    void setOpposite(const SelectRow& row) {
        const bool expected[] = {
            row.rotate,       row.rotate,      true, true, row.edgeLights, row.insertPoint,
            row.nextPrevious, row.nextPrevious};
        for (size_t i = 0; i < std::size(kKeys); ++i)
            button(QString::fromLatin1(kKeys[i]))->setEnabled(!expected[i]);
        selectEntireItem()->setVisible(!row.shown);
        selectEntireItem()->setText(QStringLiteral("unset"));
    }
    void expectState(const SelectRow& row) {
        EXPECT_EQ(button("Redo")->isEnabled(), row.rotate);
        EXPECT_EQ(button("Undo")->isEnabled(), row.rotate);
        EXPECT_TRUE(button("Cut")->isEnabled());
        EXPECT_TRUE(button("Copy")->isEnabled());
        EXPECT_EQ(button("T")->isEnabled(), row.edgeLights);
        EXPECT_EQ(button("INS")->isEnabled(), row.insertPoint);
        EXPECT_EQ(button("xF12")->isEnabled(), row.nextPrevious);
        EXPECT_EQ(button("xF11")->isEnabled(), row.nextPrevious);
        EXPECT_EQ(selectEntireItem()->isVisible(), row.shown);
        if (row.shown) {
            EXPECT_EQ(selectEntireItem()->text(), QString::fromLatin1(row.caption));
        }
    }
    static const SelectRow& rowOf(const char* className) {
        for (const SelectRow& row : kRows)
            if (QLatin1String(row.className) == QLatin1String(className))
                return row;
        throw std::logic_error(className);
    }
};

class SelectEveryKind : public SelectInMapWindow,
                        public ::testing::WithParamInterface<SelectRow> {};

TEST_P(SelectEveryKind, AClickPutsWhatTheKindAllowsOnTheFrame) {
    const SelectRow& row = GetParam();
    frmScenery* map = open();
    // The window opens with every selection key off.
    for (const char* key : {"Redo", "Undo", "Cut", "T", "INS", "xF12", "xF11"})
        EXPECT_FALSE(button(QString::fromLatin1(key))->isEnabled()) << key;
    SceneryObject* object = addObject(*map, row);
    ASSERT_NE(object, nullptr);
    map->GraphDraw();
    setOpposite(row);

    click(*map, middle(*map));

    ASSERT_EQ(map->mSelectedObject, object);
    expectState(row);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SelectEveryKind, ::testing::ValuesIn(kRows));

TEST_F(SelectInMapWindow, EveryKindTheProgramMakesHasARow) {
    std::set<QString> listed;
    for (const SelectRow& row : kRows)
        listed.insert(QString::fromLatin1(row.className));
    for (const SceneryKind& kind : sceneryKinds())
        if (kind.make) {
            EXPECT_TRUE(listed.count(kind.className)) << kind.className.toStdString();
        }
}

TEST_F(SelectInMapWindow, TheNextSelectionTakesBackWhatTheLastAllowed) {
    frmScenery* map = open();
    SceneryObject* apron = addObject(*map, rowOf("ApronClass"));
    const QPoint apronAt = middle(*map);
    // A runway well away from the apron.
    map->mWindow.Cursor_X = 40;
    map->mWindow.Cursor_Y = 40;
    std::unique_ptr<SceneryObject> made = newObjectOfClass(QStringLiteral("RunwayClass"));
    made->ConstructObject(*map->mScenery, map->mWindow, QString());
    SceneryObject* runway = map->mScenery->objects.AddWithIndexBump(made);
    map->GraphDraw();

    click(*map, apronAt);
    ASSERT_EQ(map->mSelectedObject, apron);
    expectState(rowOf("ApronClass"));
    click(*map, QPoint(40, 40));
    ASSERT_EQ(map->mSelectedObject, runway);
    expectState(rowOf("RunwayClass"));
}

TEST_F(SelectInMapWindow, TheWholeObjectItemKeepsTheKindsCaption) {
    frmScenery* map = open();
    SceneryObject* apron = addObject(*map, rowOf("ApronClass"));
    map->GraphDraw();
    click(*map, middle(*map));
    ASSERT_EQ(map->mSelectedObject, apron);

    selectEntireItem()->trigger();
    EXPECT_TRUE(apron->AllPointsFlag());
    EXPECT_EQ(selectEntireItem()->text(), "De-select Entire Object");
    selectEntireItem()->trigger();
    EXPECT_FALSE(apron->AllPointsFlag());
    EXPECT_EQ(selectEntireItem()->text(), "Select Entire Apron");

    // A zoom ends the whole-object selection; the item offers it again.
    selectEntireItem()->trigger();
    item("mnuViewZoomIn")->trigger();
    EXPECT_FALSE(apron->AllPointsFlag());
    EXPECT_TRUE(selectEntireItem()->isVisible());
    EXPECT_EQ(selectEntireItem()->text(), "Select Entire Apron");
}

TEST_F(SelectInMapWindow, AZoomLeavesTheItemHiddenForAKindWithoutIt) {
    frmScenery* map = open();
    addObject(*map, rowOf("RunwayClass"));
    map->GraphDraw();
    click(*map, middle(*map));
    item("mnuViewZoomIn")->trigger();
    EXPECT_FALSE(selectEntireItem()->isVisible());
    // With nothing selected the item has nothing to offer.
    map->SelectNothing();
    map->ClearSelectAllPoints();
    EXPECT_FALSE(selectEntireItem()->isVisible());
}

TEST_F(SelectInMapWindow, ASelectionFromTheObjectTreeSetsTheKeysToo) {
    frmScenery* map = open();
    SceneryObject* line = addObject(*map, rowOf("LineClass"));
    map->GraphDraw();
    frmObjTree& tree = map->TreeWindow();
    tree.ReMakeTree();
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem* node = findTreeNode(tree.objTree, line->keystring());
    ASSERT_NE(node, nullptr);
    setOpposite(rowOf("LineClass"));

    tree.objTree_NodeClick(node);

    EXPECT_EQ(map->mSelectedObject, line);
    expectState(rowOf("LineClass"));
}

// The status bar names the place of an area's or a line's selected point,
// which has no place of its own, and follows the point keys.
TEST_F(SelectInMapWindow, TheStatusBarShowsTheSelectedPointOfAnAreaOrALine) {
    for (const char* kind : {"FlattenClass", "ExcludeClass", "LineClass"}) {
        SCOPED_TRACE(kind);
        frmScenery* map = open();
        SceneryObject* object = addObject(*map, rowOf(kind));
        ASSERT_NE(object, nullptr);
        map->GraphDraw();
        click(*map, middle(*map));
        ASSERT_EQ(map->mSelectedObject, object);
        const auto placeText = [&] {
            double x = 0;
            double y = 0;
            EXPECT_TRUE(object->SelectedPointPlace(x, y));
            return QStringLiteral(" at (") + userNumber(x, QStringLiteral("#,##0.00")) + ',' +
                   userNumber(y, QStringLiteral("#,##0.00")) + ')';
        };
        const QString first = placeText();
        EXPECT_NE(first, QStringLiteral(" at (0.00,0.00)"));
        EXPECT_TRUE(map->Panel(4)->text().endsWith(first)) << map->Panel(4)->text().toStdString();
        if (button("xF11")->isEnabled()) {
            button("xF11")->trigger();
            const QString next = placeText();
            EXPECT_NE(next, first);
            EXPECT_TRUE(map->Panel(4)->text().endsWith(next)) << map->Panel(4)->text().toStdString();
        }
        map->mScenery->FileModifiedFlag = 0;
        map->FileClose();
    }
}

// A window closed with an object selected leaves nothing to cut or copy.
TEST_F(SelectInMapWindow, CutAndCopyGoOffWhenTheLastProjectCloses) {
    frmScenery* map = open();
    addObject(*map, rowOf("BuildingClass"));
    map->GraphDraw();
    click(*map, middle(*map));
    ASSERT_TRUE(button("Cut")->isEnabled());
    map->mScenery->FileModifiedFlag = 0;
    // The window's own close box: no menu command follows it.
    frame->mdiArea->subWindowList().constFirst()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frame->HasChildren(), 0);
    QCoreApplication::processEvents();
    for (const char* key : {"Cut", "Copy"})
        EXPECT_FALSE(button(QString::fromLatin1(key))->isEnabled()) << key;
    for (const char* name : {"mnuEditCut", "mnuEditCopy", "mnuCreateDelete", "mnuCreateCopy"})
        EXPECT_FALSE(item(QString::fromLatin1(name))->isEnabled()) << name;
}

} // namespace
} // namespace vmk::test
