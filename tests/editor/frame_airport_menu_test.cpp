// The frame's Airport Data menu follows the active project's airports, and the
// current airport always belongs to the project worked on.
#include "airport/airport.h"
#include "core/scenery_model.h"
#include "editor/frame_fixture.h"
#include "editor/scenery_window.h"
#include "support/qstring_print.h"

#include <QMdiSubWindow>

namespace vmk::test {
namespace {

class ActiveAirportListTest : public FrameTest {
protected:
    void TearDown() override {
        // The added airports may leave a project marked as modified. The marks are cleared before
        // the base class takes the frame down, so that no window closes with unsaved changes.
        for (QMdiSubWindow* sub : frame->mdiArea->subWindowList())
            if (auto* map = qobject_cast<frmScenery*>(sub->widget()))
                map->mScenery->FileModifiedFlag = 0;
        FrameTest::TearDown();
        // Comes last, once the windows are gone: gCurrentAirport is a plain pointer and must not
        // outlive the airport it points to.
        resetCurrentAirport();
    }

    frmScenery* openWindow() {
        frame->OpenImportWindow();
        return qobject_cast<frmScenery*>(frame->ActiveDocument()->widget());
    }

    // Adds the airport to the project only. The menu does not follow until it is loaded again or a
    // window is activated.
    static AirportClass& addAirport(frmScenery& map, const QString& ident) {
        auto object = std::make_unique<AirportClass>();
        object->ConstructObject(*map.mScenery, map.mWindow, QString());
        // Set after ConstructObject(), so the test's own ident and name stand whatever the
        // construction filled in.
        object->record().ICAOIdent = ident;
        object->record().Name = ident + QStringLiteral(" field");
        // The call below takes the pointer as a named variable, so it is first moved into one of
        // the base type. The project then owns the airport, and the returned reference lasts as
        // long as it stays there.
        std::unique_ptr<SceneryObject> owned = std::move(object);
        return static_cast<AirportClass&>(*map.mScenery->objects.AddWithIndexBump(owned));
    }

    // The visible airport items as "ident" or "[ident]" when checked.
    QStringList airportItems() const {
        QStringList items;
        // There is no count to go by: the loop ends at the first index without an item. Hidden
        // items are passed over, not taken as the end.
        for (int i = 0;; ++i) {
            QAction* item = frame->MenuItem(QStringLiteral("mnuSectionAirport"), i);
            if (!item)
                return items;
            if (item->isVisible())
                items << (item->isChecked() ? '[' + item->text() + ']' : item->text());
        }
    }
};

TEST_F(ActiveAirportListTest, ListsTheAirportsAndMakesTheFirstCurrent) {
    frmScenery* map = openWindow();
    AirportClass& first = addAirport(*map, QStringLiteral("LSZH"));
    addAirport(*map, QStringLiteral("LSGG"));
    // A leftover ident that has to be replaced by that of the first airport, LSZH.
    gAirportStruct.ICAOIdent = QStringLiteral("XXXX");
    frame->LoadAirportMenu(*map->mScenery);
    EXPECT_EQ(airportItems(), QStringList({"[LSZH]", "LSGG", "<new>"}));
    EXPECT_EQ(gCurrentAirport, &first);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "LSZH");
    EXPECT_EQ(gAirportStruct.Name, "LSZH field");
}

TEST_F(ActiveAirportListTest, ActivatingAWindowShowsItsAirports) {
    frmScenery* withAirports = openWindow();
    AirportClass& zurich = addAirport(*withAirports, QStringLiteral("LSZH"));
    // The new window becomes the active one, so going back to the first is a real change of
    // window.
    frmScenery* without = openWindow();
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(withAirports->parentWidget()));
    EXPECT_EQ(airportItems(), QStringList({"[LSZH]", "<new>"}));
    EXPECT_EQ(gCurrentAirport, &zurich);

    // A project without airports: "<new>" alone, and the other project's
    // airport is current no more, so new objects never take its ident.
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(without->parentWidget()));
    EXPECT_EQ(airportItems(), QStringList({"<new>"}));
    EXPECT_EQ(gCurrentAirport, nullptr);
    EXPECT_TRUE(gAirportStruct.ICAOIdent.isEmpty());
    // The airport itself was not touched.
    EXPECT_EQ(zurich.record().ICAOIdent, "LSZH");
}

TEST_F(ActiveAirportListTest, AProjectBeingReadKeepsItsCurrentAirport) {
    frmScenery* loading = openWindow();
    AirportClass& beingRead = addAirport(*loading, QStringLiteral("KNEW"));
    frmScenery* other = openWindow();
    addAirport(*other, QStringLiteral("KOLD"));
    // Opening windows may have moved the current airport, so the state of a half-read project is
    // set up by hand.
    resetCurrentAirport();
    gCurrentAirport = &beingRead;
    gAirportStruct = beingRead.record();
    // The mark is on the project that owns the current airport, not on the one passed to the menu.
    loading->mScenery->LoadInProgress = true;
    // Another window is activated while the project is read.
    frame->LoadAirportMenu(*other->mScenery);
    EXPECT_EQ(gCurrentAirport, &beingRead);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "KNEW");
    loading->mScenery->LoadInProgress = false;
    // The same call as before now moves on to KOLD, so it was the mark alone that held KNEW in
    // place.
    frame->LoadAirportMenu(*other->mScenery);
    EXPECT_EQ(gAirportStruct.ICAOIdent, "KOLD");
}

} // namespace
} // namespace vmk::test
