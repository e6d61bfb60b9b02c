// The map window's editing through the frame: the Create and Sections items
// that follow the project, the Airport Data items, and a whole session from a
// new project to the reopened file.
#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_dialog.h"
#include "airport/editor_test_support.h"
#include "airport/runway.h"
#include "core/scenery_model.h"
#include "editor/frame_fixture.h"
#include "editor/map_edit_support.h"
#include "editor/map_in_frame_fixture.h"
#include "editor/map_test_support.h"
#include "editor/object_clipboard.h"
#include "editor/program_hooks.h"
#include "editor/scenery_window.h"
#include "map/drawing_primitives.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace vmk::test {

// Drives the map window through its frame with menu actions, toolbar clicks and synthetic mouse
// events, then checks the model, the menus and the frame title. The helpers find entries of the
// airport menu by caption and answer the airport editor; a ModalDriver is given its answers before
// the command runs, because the dialog opens inside that call. Making an airport or activating
// another project changes gCurrentAirport and gAirportStruct, which all windows share, so the
// order of opening, creating and activating matters in these tests.
class MapEditInFrame : public MapInFrameTest {
protected:
    // Null both when no document is active and when the active window holds something other than a
    // map.
    frmScenery* activeMap() const {
        QMdiSubWindow* sub = frame->ActiveDocument();
        return sub ? qobject_cast<frmScenery*>(sub->widget()) : nullptr;
    }
    QAction* airportItem(const QString& caption) const {
        // The array's size is not known here, so the walk ends at the first index that yields no
        // item.
        for (int i = 0;; ++i) {
            QAction* a = frame->MenuItem(QStringLiteral("mnuSectionAirport"), i);
            if (!a)
                return nullptr;
            // Hidden entries are passed over, so a caption left on one cannot be taken for an
            // offered airport.
            if (a->isVisible() && a->text() == caption)
                return a;
        }
    }
    QStringList airportCaptions() const {
        QStringList captions;
        for (int i = 0;; ++i) {
            QAction* a = frame->MenuItem(QStringLiteral("mnuSectionAirport"), i);
            if (!a)
                return captions;
            if (a->isVisible())
                captions.append(a->text());
        }
    }
    // The airport editor answered with this ident and OK, or cancelled.
    static void answerAirport(ModalDriver& driver, const QString& ident) {
        // The ident is captured by value, since the handler runs later, after this function has
        // returned. An empty ident stands for Cancel.
        driver.on(QStringLiteral("frmAirportData"), [ident](QDialog& d) {
            if (ident.isEmpty()) {
                d.reject();
                return;
            }
            // The cast is unchecked and relies on the dialog name the handler was registered
            // under.
            auto& form = static_cast<frmAirportData&>(d);
            TypeInto(form.txtICAO, ident);
            Click(form.Command3);
        });
    }
    void newAirport(const QString& ident) {
        ModalDriver driver;
        answerAirport(driver, ident);
        QAction* item = airportItem(QStringLiteral("<new>"));
        // A failed assertion here leaves only this helper, not the calling test, so callers check
        // the resulting airport themselves.
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.unexpected(), 0);
    }
    int airportCount(const SceneryModelClass& s) const {
        int n = 0;
        for (const SceneryObject& object : s.objects)
            n += dynamic_cast<const AirportClass*>(&object) != nullptr;
        return n;
    }
};

TEST_F(MapEditInFrame, AirportCreateItemsFollowTheCurrentAirport) {
    frmScenery* map = open();
    const char* items[] = {"mnuCreateApron",       "mnuCreateHelipad",  "mnuCreateRunway",
                           "mnuCreateTaxi",        "mnuCreateTaxiPark", "mnuCreateTaxiPoint",
                           "mnuCreateTaxiSegment", "mnuCreateTaxiSign", "mnuCreateLocation"};
    // Two blanks instead of an empty string: an ident made only of spaces must count as no
    // airport. The global is set directly, so no airport object is needed, but the menus change
    // only after MajMenuSections runs again.
    gAirportStruct.ICAOIdent = QStringLiteral("  ");
    map->MajMenuSections();
    for (const char* name : items)
        EXPECT_FALSE(ownEnabled(item(name))) << name;
    EXPECT_FALSE(ownEnabled(item("mnuSectionHelipad")));
    EXPECT_FALSE(ownEnabled(frame->MenuItem("mnu_SectionsChoice", 10)));
    gAirportStruct.ICAOIdent = QStringLiteral("LSZH");
    map->MajMenuSections();
    for (const char* name : items)
        EXPECT_TRUE(ownEnabled(item(name))) << name;
    EXPECT_TRUE(ownEnabled(frame->MenuItem("mnu_SectionsChoice", 10)));
    // Sections lists follow the counters.
    EXPECT_FALSE(ownEnabled(frame->MenuItem("mnu_SectionsChoice", 15)));
    map->mScenery->nVor = 1;
    map->MajMenuSections();
    EXPECT_TRUE(ownEnabled(frame->MenuItem("mnu_SectionsChoice", 15)));
}

TEST_F(MapEditInFrame, ACancelledNewAirportKeepsTheCurrentOneAndNewStaysOnOffer) {
    frmScenery* map = open();
    EXPECT_EQ(airportCaptions(), QStringList{"<new>"});
    newAirport(QStringLiteral("LSZH"));
    ASSERT_EQ(airportCount(*map->mScenery), 1);
    AirportClass* first = gCurrentAirport;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(airportCaptions(), (QStringList{"LSZH", "<new>"}));
    // -1 marks the project as changed; the session test sees 0 after a save.
    EXPECT_EQ(map->mScenery->FileModifiedFlag, -1);

    // Cancelling must leave the same airport object current, not just an equal one, hence the
    // pointer comparison as well as the ident and the count.
    newAirport(QString());
    EXPECT_EQ(airportCount(*map->mScenery), 1);
    EXPECT_EQ(gCurrentAirport, first);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "LSZH");
    EXPECT_EQ(airportCaptions(), (QStringList{"LSZH", "<new>"}));

    // An accepted second airport becomes the current one and is listed after the first, with the
    // new entry still last.
    newAirport(QStringLiteral("LSZB"));
    EXPECT_EQ(airportCount(*map->mScenery), 2);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "LSZB");
    EXPECT_EQ(airportCaptions(), (QStringList{"LSZH", "LSZB", "<new>"}));
    EXPECT_TRUE(airportItem(QStringLiteral("LSZB"))->isChecked());
}

TEST_F(MapEditInFrame, PasteButtonFollowsTheClipboard) {
    frmScenery* map = open();
    MarkObject* mark = AddMark(*map->mScenery, 0, 0, "p");
    // The selection is written straight to the field without a click, so the Copy button is
    // enabled by hand too.
    map->mSelectedObject = mark;
    frame->Button(QStringLiteral("Copy"))->setEnabled(true);
    frame->Toolbar1_ButtonClick(QStringLiteral("Copy"));
    EXPECT_TRUE(ownEnabled(button("Paste")));
    // A space typed on the map is expected to leave nothing to paste.
    Key(*map, Qt::Key_Space, {}, QStringLiteral(" "));
    EXPECT_FALSE(ownEnabled(button("Paste")));
}

// A whole session: a new project, an airport and two runways made through the
// commands with their editors answered, one runway dragged with the mouse,
// the project saved and opened again.
TEST_F(MapEditInFrame, NewProjectAirportTwoRunwaysDragSaveAndReopen) {
    // The folder is deleted with this object, so saving and reopening both have to happen within
    // the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Session.VMK"));
    testPrompts().answerFile(path);
    {
        // The block ends this driver before newAirport makes its own, so only one is alive at a
        // time.
        ModalDriver driver;
        driver.on(QStringLiteral("dlgScenery"), [](QDialog& d) {
            TypeInto(d.findChild<QLineEdit*>(QStringLiteral("txtName")), "Session");
            Click(d.findChild<QPushButton*>(QStringLiteral("Command3")));
        });
        frame->mnuFileNew_Click();
        EXPECT_TRUE(driver.done());
    }
    frmScenery* map = activeMap();
    ASSERT_NE(map, nullptr);
    map->parentWidget()->resize(600, 450);
    newAirport(QStringLiteral("LSZH"));
    ASSERT_EQ(gAirportStruct.ICAOIdent, "LSZH");

    const auto createRunwayAt = [&](QPoint pixel) {
        // Stands in for a mouse move: the cursor fields are set before the create command is
        // triggered.
        map->mWindow.Cursor_X = static_cast<float>(pixel.x());
        map->mWindow.Cursor_Y = static_cast<float>(pixel.y());
        ModalDriver driver;
        driver.on(QStringLiteral("frmRunway"),
                  [](QDialog& d) { Click(d.findChild<QPushButton*>(QStringLiteral("Command3"))); });
        map->MajMenuSections();
        QAction* create = item("mnuCreateRunway");
        ASSERT_TRUE(create->isEnabled());
        create->trigger();
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.unexpected(), 0);
    };
    createRunwayAt(QPoint(150, 150));
    createRunwayAt(QPoint(350, 250));
    QList<RunwayClass*> runways;
    for (SceneryObject& object : map->mScenery->objects)
        if (auto* runway = dynamic_cast<RunwayClass*>(&object))
            runways.append(runway);
    ASSERT_EQ(runways.size(), 2);
    EXPECT_EQ(runways[0]->ICAOIdent(), "LSZH");
    // The keys must differ within one airport, since the reopened runways are matched by key
    // below.
    EXPECT_NE(runways[0]->keystring(), runways[1]->keystring());

    // Drag the second runway by its centre.
    map->GraphDraw();
    RunwayClass* dragged = runways[1];
    const double startX = dragged->record().posX;
    const double startY = dragged->record().posY;
    // The press point is worked out from the stored position, not from the pixel used at creation,
    // so it lands on the runway's centre.
    const QPoint centre = *mapToPixel(map->mWindow, startX, startY);
    Press(*map, centre);
    ASSERT_EQ(map->mSelectedObject, dragged);
    // Both moves are offsets from the press point, so the total is 40 pixels and not 20 + 40 = 60.
    MoveHeld(*map, centre + QPoint(20, 0));
    MoveHeld(*map, centre + QPoint(40, 10));
    Release(*map, centre + QPoint(40, 10));
    // Screen y grows downwards and map y upwards, hence the minus sign. At 2 metres per pixel the
    // runway would move 80 metres in x and -20 in y.
    const double zoom = map->mWindow.ZoomMPerPixel;
    EXPECT_NEAR(dragged->record().posX, startX + 40 * zoom, 1e-6);
    EXPECT_NEAR(dragged->record().posY, startY - 10 * zoom, 1e-6);

    struct Kept {
        QString key;
        double x, y;
    };
    // Values are copied out before the window closes, so the comparison does not depend on the old
    // runway objects.
    QList<Kept> before;
    for (RunwayClass* r : runways)
        before.append({r->keystring(), r->record().posX, r->record().posY});

    item("mnuFileSave")->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(map->mScenery->FileModifiedFlag, 0);
    map->parentWidget()->close();

    frame->OpenRecentProject(path);
    frmScenery* reopened = activeMap();
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened, map);
    EXPECT_EQ(airportCount(*reopened->mScenery), 1);
    QList<Kept> after;
    for (SceneryObject& object : reopened->mScenery->objects)
        if (auto* r = dynamic_cast<RunwayClass*>(&object))
            after.append({r->keystring(), r->record().posX, r->record().posY});
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        // Keys and order must match exactly, while positions may differ by up to a centimetre
        // after the trip through the file.
        EXPECT_NEAR(after[i].x, before[i].x, 0.01);
        EXPECT_NEAR(after[i].y, before[i].y, 0.01);
    }
    EXPECT_EQ(reopened->mScenery->name, "Session");
}

} // namespace vmk::test

namespace vmk::test {

TEST_F(MapEditInFrame, RightClickOpensTheContextMenuAndPasteHereUsesItsPoint) {
    frmScenery* map = open();
    // At one metre per pixel, pixel offsets can be read directly as metres.
    map->mWindow.ZoomMPerPixel = 1;
    MarkObject* mark = AddMark(*map->mScenery, 0, 0, "ctx");
    map->GraphDraw();
    const QPoint at = *mapToPixel(map->mWindow, 0, 0);
    Press(*map, at);
    Release(*map, at);
    ASSERT_EQ(map->mSelectedObject, mark);
    // QAction ignores trigger() while it is disabled, so the item is enabled first.
    item("mnuCreateCopy")->setEnabled(true);
    item("mnuCreateCopy")->trigger();
    ASSERT_TRUE(objectOnClipboard());

    // 30 pixels right and 20 up is about 36 metres from the mark, well outside its 8 metre handle.
    // The selection must survive this click, as Edit stays enabled.
    const QPoint target = at + QPoint(30, -20);
    Press(*map, target, Qt::RightButton);
    Release(*map, target, Qt::RightButton);
    EXPECT_TRUE(frame->mnuCreate->isVisible());
    EXPECT_TRUE(item("mnuCreateEdit")->isEnabled());
    // The menu is closed before Paste is triggered, so the clicked point has to outlast it: the
    // copy is expected at (30, 20).
    frame->mnuCreate->close();
    item("mnuCreatePaste")->setEnabled(true);
    item("mnuCreatePaste")->trigger();
    QList<MarkObject*> marks;
    for (SceneryObject& object : map->mScenery->objects)
        if (auto* m = dynamic_cast<MarkObject*>(&object))
            marks.append(m);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_DOUBLE_EQ(marks[1]->rec.x, 30);
    EXPECT_DOUBLE_EQ(marks[1]->rec.y, 20);
    EXPECT_EQ(map->mSelectedObject, mark) << "the pasted copy is not selected";
}

} // namespace vmk::test

namespace vmk::test {

TEST_F(MapEditInFrame, ActivatingAProjectWithoutAirportsDropsAnotherProjectsAirport) {
    frmScenery* first = open();
    newAirport(QStringLiteral("LSZH"));
    ASSERT_TRUE(isCurrentAirportOf(*first->mScenery));
    open();
    // Both globals must be cleared, or airport commands in the second project would see the first
    // one's airport.
    EXPECT_EQ(gCurrentAirport, nullptr);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "");
    EXPECT_EQ(airportCaptions(), QStringList{"<new>"});
    // subWindowList() is in creation order by default, so first() is the first project's window.
    frame->mdiArea->setActiveSubWindow(frame->mdiArea->subWindowList().first());
    EXPECT_TRUE(isCurrentAirportOf(*first->mScenery));
    EXPECT_EQ(airportCaptions(), (QStringList{"LSZH", "<new>"}));
}

} // namespace vmk::test

namespace vmk::test {

// The frame's title belongs to the active project: a title one project's
// airport editor gave the frame does not stay over another project.
TEST_F(MapEditInFrame, TheFrameTitleFollowsTheActiveProject) {
    installProgramHooks();
    // Gives the project the names it would have if loaded from that path, though no such file is
    // read. Qt joins a maximized subwindow's title to the main window's, so the title is set and
    // the window maximized.
    const auto name = [](frmScenery* map, const QString& path) {
        map->mScenery->name = QFileInfo(path).completeBaseName();
        map->mScenery->pathfilename = path;
        map->mScenery->filename = QFileInfo(path).fileName();
        auto* sub = qobject_cast<QMdiSubWindow*>(map->parentWidget());
        sub->setWindowTitle(map->DocumentTitle());
        sub->showMaximized();
    };
    frmScenery* imported = open();
    name(imported, QStringLiteral("/work/a/Imported.vmk"));
    newAirport(QStringLiteral("KAAA"));
    EXPECT_TRUE(frame->windowTitle().contains("/work/a/Imported.vmk"))
        << frame->windowTitle().toStdString();

    frmScenery* other = open();
    name(other, QStringLiteral("/work/b/Airport1.vmk"));
    ASSERT_EQ(activeMap(), other);
    EXPECT_FALSE(frame->windowTitle().contains("Imported")) << frame->windowTitle().toStdString();

    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(imported->parentWidget()));
    EXPECT_TRUE(frame->windowTitle().contains("/work/a/Imported.vmk"))
        << frame->windowTitle().toStdString();
    EXPECT_FALSE(frame->windowTitle().contains("Airport1")) << frame->windowTitle().toStdString();

    // Creating the airport changed the project, so the flag is cleared to close it as an unchanged
    // one.
    imported->mScenery->FileModifiedFlag = 0;
    imported->FileClose();
    // Objects released with deleteLater() are destroyed only when their deferred delete event is
    // delivered, so it is sent explicitly. The imported pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->windowTitle().contains("Imported")) << frame->windowTitle().toStdString();
    removeProgramHooks();
}

} // namespace vmk::test
