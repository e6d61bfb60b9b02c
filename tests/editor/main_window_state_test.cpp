// Keeping the menus and toolbar in step: SetMenuOptions, SyncMenuToButtons,
// the layer drop-down and the Airport Data submenu.
#include "editor/forward_target.h"
#include "editor/frame_fixture.h"
#include "editor/frame_globals.h"
#include "map/window_class.h"

#include <QTimer>
#include <QToolBar>

namespace vmk::test {

namespace {

// Unchanged stands for a control that SetMenuOptions must leave alone, so its row is checked
// against the state it had before the call instead of a fixed one.
enum class State { On, Off, Unchanged };

struct OptionRow {
    const char* control;
    // Decides in control() whether the name is looked up among the toolbar keys or the menu items.
    bool toolbarKey;
    State withDocument;
    State withoutDocument;
};

// Two rows give the same fixed result in both columns: mnuFileCopyBGL goes off even with a
// document open, and mnuFileLaunchFS goes on even without one. A control that gains or loses its
// dependence on the document needs its row changed here.
const OptionRow kOptionRows[] = {
    {"mnuFileSave", false, State::On, State::Off},
    {"mnuFileSaveAs", false, State::On, State::Off},
    {"mnuFileClose", false, State::On, State::Off},
    {"mnuFileImportBackground", false, State::On, State::Off},
    {"mnuFileGenerateXML", false, State::On, State::Off},
    {"mnuFileGenerateBGL", false, State::On, State::Off},
    {"mnuFileCopyBGL", false, State::Off, State::Off},
    {"mnuFileLaunchFS", false, State::On, State::On},
    {"mnuViewXML", false, State::On, State::Off},
    {"mnuViewCOMPILELog", false, State::On, State::Off},
    {"mnuOptionsFileList", false, State::On, State::Off},
    {"mnuLayers", false, State::On, State::Off},
    {"mnu_Sections", false, State::On, State::Off},
    {"mnuView", false, State::On, State::Off},
    {"mnuEdit", false, State::On, State::Off},
    {"mnuOptions", false, State::On, State::Off},
    {"Save", true, State::On, State::Off},
    {"BGL", true, State::On, State::Off},
    {"ZoomIn", true, State::On, State::Off},
    {"ZoomOut", true, State::On, State::Off},
    {"Center", true, State::On, State::Off},
    {"Measure", true, State::On, State::Off},
    {"Tree", true, State::On, State::Off},
    {"Layers", true, State::On, State::Off},
    {"mnuOptionsPreferences", false, State::On, State::Unchanged},
    {"mnuEditPreferences", false, State::On, State::Unchanged},
    {"mnuEditShiftRotate", false, State::On, State::Unchanged},
    // Everything else keeps its state.
    {"mnuFileNew", false, State::Unchanged, State::Unchanged},
    {"mnuImportBGL", false, State::Unchanged, State::Unchanged},
    {"mnuFileFullCompile", false, State::Unchanged, State::Unchanged},
    {"mnuFilePrintMap", false, State::Unchanged, State::Unchanged},
    {"mnuTools", false, State::Unchanged, State::Unchanged},
    // Nothing to cut or copy without a project, whatever the last selection was.
    {"Cut", true, State::Unchanged, State::Off},
    {"Copy", true, State::Unchanged, State::Off},
    {"mnuEditCut", false, State::Unchanged, State::Off},
    {"mnuEditCopy", false, State::Unchanged, State::Off},
    {"mnuCreateDelete", false, State::Unchanged, State::Off},
    {"mnuCreateCopy", false, State::Unchanged, State::Off},
    {"Quit", true, State::Unchanged, State::Unchanged},
};

class SetMenuOptionsTest : public FrameTest {
protected:
    QAction* control(const OptionRow& row) const {
        return row.toolbarKey ? button(row.control) : item(row.control);
    }
    // Runs SetMenuOptions twice, from all on and from all off, and checks each row.
    void checkRows(bool documentOpen) {
        // Starting from opposite states tells a control that is set from one that is left alone. A
        // row expected On has to come out on from an all-off start too, and an Unchanged row has
        // to come out exactly as it went in.
        for (bool before : {true, false}) {
            for (const OptionRow& row : kOptionRows)
                control(row)->setEnabled(before);
            frame->SetMenuOptions();
            for (const OptionRow& row : kOptionRows) {
                SCOPED_TRACE(row.control);
                const State expected = documentOpen ? row.withDocument : row.withoutDocument;
                // An example: without a document, mnuEditPreferences is Unchanged, so it is
                // expected enabled in the first pass and disabled in the second. mnuFileSave is
                // Off there and is expected disabled in both passes.
                const bool enabled = expected == State::Unchanged ? before : expected == State::On;
                EXPECT_EQ(ownEnabled(control(row)), enabled) << "from " << before;
            }
        }
    }
};

} // namespace

// No window is opened first, so the withoutDocument column applies and the open flag has to read
// 0.
TEST_F(SetMenuOptionsTest, WithoutADocument) {
    checkRows(false);
    EXPECT_EQ(gSceneryOpenFlag, 0);
}

TEST_F(SetMenuOptionsTest, WithADocument) {
    // The lambda is the factory that supplies the new window's target. A BareTarget will do,
    // because the rows depend only on a document being open.
    frame->NewDocumentWindow([] { return new BareTarget; });
    checkRows(true);
    // The flag uses -1 for true, like the view and desktop flags elsewhere in these tests.
    EXPECT_EQ(gSceneryOpenFlag, -1);
}

TEST_F(SetMenuOptionsTest, BackgroundMapCaptionFollowsTheLanguage) {
    // The language number is the index into this list, so the order of the captions matters: 0 is
    // English, 1 French, 2 Spanish and so on up to 5.
    const QStringList captions = {"&Import background map",  "&Importer fond de carte",
                                  "&Importar mapa de fondo", "&Importiere Hintergrund Karte",
                                  "&Importa mappa di fondo", "&Importar Imagem de Fundo"};
    for (int16_t language = 0; language <= 5; ++language) {
        gDesktop.language = language;
        frame->SetMenuOptions();
        EXPECT_EQ(item("mnuFileImportBackground")->text(), captions[language]);
    }
    // 9 has no caption of its own. The loop ended on language 5, so the English text can only come
    // from a real fallback and is not left over from the step before.
    gDesktop.language = 9;
    frame->SetMenuOptions();
    EXPECT_EQ(item("mnuFileImportBackground")->text(), "&Import background map");
}

// ---- SyncMenuToButtons ----

using SyncTest = FrameTest;

TEST_F(SyncTest, EditItemsFollowTheToolbarKeysAndTheClipboard) {
    bool clipboardFull = false;
    // The query captures clipboardFull by reference, so setting the variable in the loops changes
    // what the frame sees at its next sync.
    frmMain::setClipboardQuery([&] { return clipboardFull; });
    WindowClass view;
    for (bool cut : {true, false}) {
        for (bool full : {false, true}) {
            // Cut, clipboard and Measure vary independently, giving eight combinations. An item
            // wired to the wrong source therefore differs from its expected value in at least one
            // of them.
            for (bool measure : {true, false}) {
                SCOPED_TRACE(testing::Message() << cut << full << measure);
                clipboardFull = full;
                button("Cut")->setEnabled(cut);
                // Copy starts out opposite to Cut. That way the check after the sync proves that
                // Copy is set from Cut and does not merely keep a state that happened to match.
                button("Copy")->setEnabled(!cut);
                button("Measure")->setEnabled(measure);
                frame->SyncMenuToButtons(view);
                EXPECT_EQ(button("Copy")->isEnabled(), cut);
                // Paste needs only a full clipboard, not a selection.
                EXPECT_EQ(button("Paste")->isEnabled(), full);
                EXPECT_EQ(item("mnuEditCut")->isEnabled(), cut);
                EXPECT_EQ(item("mnuEditCopy")->isEnabled(), cut);
                EXPECT_EQ(item("mnuEditPaste")->isEnabled(), full);
                // Measure has its own key as source and follows neither the selection nor the
                // clipboard.
                EXPECT_EQ(item("mnuCreateMeasure")->isEnabled(), measure);
                EXPECT_EQ(item("mnuCreateDelete")->isEnabled(), cut);
                EXPECT_EQ(item("mnuCreateCopy")->isEnabled(), cut);
                EXPECT_EQ(item("mnuCreatePaste")->isEnabled(), full);
            }
        }
    }
}

// This test installs no clipboard query, and the sync has to cope with that by switching Paste
// off.
TEST_F(SyncTest, AnUnsetClipboardCountsAsEmpty) {
    frame->SyncMenuToButtons(WindowClass{});
    EXPECT_FALSE(button("Paste")->isEnabled());
}

TEST_F(SyncTest, ViewCheckMarksFollowTheView) {
    struct Flag {
        const char* item;
        // A pointer to member lets the loops below set and compare any of the flags through the
        // same table that names the menu items.
        int16_t WindowClass::*field;
    };
    const Flag flags[] = {
        {"mnuViewNorthArrow", &WindowClass::ShowNorthArrow},
        {"mnuViewGrid", &WindowClass::showGrid},
        {"mnuViewLatLon", &WindowClass::ShowLatLong},
        {"mnuViewPolygons", &WindowClass::ShowPolygons},
        {"mnuViewExclude", &WindowClass::showExclude},
        {"mnuViewFlatten", &WindowClass::showFlatten},
        {"mnuViewRoads", &WindowClass::ShowRoads},
        {"mnuViewNavaids", &WindowClass::ShowNav},
        {"mnuViewCellsAreas", &WindowClass::ShowCellArea},
    };
    // Each flag on alone, so a swapped pair shows.
    for (const Flag& on : flags) {
        // Each round takes a fresh view and clears all the listed flags before setting one, so the
        // defaults of WindowClass cannot influence the result.
        WindowClass view;
        for (const Flag& f : flags)
            view.*f.field = 0;
        view.*on.field = -1;
        frame->SyncMenuToButtons(view);
        // Comparing the two member pointers is true only for the row that was switched on, so each
        // round expects one checked item and all the others unchecked.
        for (const Flag& f : flags)
            EXPECT_EQ(item(f.item)->isChecked(), f.field == on.field) << on.item << " " << f.item;
    }
    // The pan arrow mark comes from gDesktop and not from the view, so it is tested apart with a
    // default view.
    for (int16_t pan : {int16_t(-1), int16_t(0)}) {
        gDesktop.PanArrowFlag = pan;
        frame->SyncMenuToButtons(WindowClass{});
        EXPECT_EQ(item("mnuViewPanArrow")->isChecked(), pan != 0);
    }
}

TEST_F(SyncTest, LayerItemsAndTheDropDownFollowTheLayers) {
    WindowClass view;
    // Only layers 3 and 10 are hidden. The others rely on a new view showing its layers, and 10
    // covers the upper end of the range.
    view.setLayer(3, 0);
    view.setLayer(10, 0);
    frame->SyncMenuToButtons(view);
    for (int i = 1; i <= 10; ++i) {
        const bool shown = i != 3 && i != 10;
        EXPECT_EQ(frame->MenuItem("mnuLayer", i)->isChecked(), shown) << i;
        // The drop-down repeats the menu item's caption and puts "[OFF] " in front while the layer
        // is hidden, so the expected text is built from the menu itself.
        const QString caption = frame->MenuItem("mnuLayer", i)->text();
        EXPECT_EQ(frame->LayersButtonEntry(i)->text(), shown ? caption : "[OFF] " + caption) << i;
    }
    // The loop only compares the two captions with each other. This literal also fixes what they
    // actually say.
    EXPECT_EQ(frame->LayersButtonEntry(3)->text(), "[OFF] Layer 3 - Runways");

    // Showing the layer again must remove the prefix, so the entry has to be rebuilt from the
    // plain caption at each sync.
    view.setLayer(3, -1);
    frame->SyncMenuToButtons(view);
    EXPECT_EQ(frame->LayersButtonEntry(3)->text(), "Layer 3 - Runways");
}

TEST_F(SyncTest, LivePositionControlsFollowTheSetting) {
    // The setting goes on, off and on again, so the last round shows that the timer and the status
    // bar come back after they were stopped and hidden.
    for (int16_t live : {int16_t(-1), int16_t(0), int16_t(-1)}) {
        gDesktop.ShowFSUIPC = live;
        frame->SyncMenuToButtons(WindowClass{});
        EXPECT_EQ(item("mnuViewFSUIPC")->isChecked(), live != 0);
        // isHidden reports the bar's own state. isVisible would also be false whenever the frame
        // itself is not on screen.
        EXPECT_EQ(frame->StatusBar2->isHidden(), live == 0);
        EXPECT_EQ(frame->timFSUIPC->isActive(), live != 0);
        EXPECT_EQ(item("mnuCreateCenterFSUIPC")->isVisible(), live != 0);
    }
}

// ---- Layers outside their range ----

TEST_F(SyncTest, ALayerNumberOutsideItsRangeIsHidden) {
    // The valid layers are 1 to 10. These values lie just below, just above and far beyond that
    // range, and setting one of them must have no effect that a later read can see.
    for (int index : {-1, 0, 11, 32767}) {
        EXPECT_FALSE(frame->LayerItemChecked(index)) << index;
        frame->SetLayerItemChecked(index, true);
        EXPECT_FALSE(frame->LayerItemChecked(index)) << index;
    }
    // A valid layer goes through the same two calls, which shows that they do work inside the
    // range.
    EXPECT_TRUE(frame->LayerItemChecked(1));
    frame->SetLayerItemChecked(1, false);
    EXPECT_FALSE(frame->MenuItem("mnuLayer", 1)->isChecked());

    // Nor does such a number reach the map window.
    auto* target = new ForwardTarget;
    // The pointer is kept outside the factory so that the test can read which calls the frame
    // passed on to the window's target.
    frame->NewDocumentWindow([target] { return target; });
    frame->mnuLayer_Click(0);
    frame->mnuLayer_Click(11);
    frame->Toolbar1_ButtonMenuClick(12);
    EXPECT_TRUE(target->calls.isEmpty());
    // Layer 10 is still in range and arrives as the only recorded call. This also proves the
    // target was connected, so the empty list before it means the other numbers were really held
    // back.
    frame->mnuLayer_Click(10);
    EXPECT_EQ(target->calls, QStringList{"mnuLayer_Click(10)"});
}

// ---- Airport Data ----

using AirportMenuTest = FrameTest;

namespace {
QStringList visibleAirports(frmMain& frame) {
    // Gives the submenu as the user would see it: the visible items in menu order, with "*" after
    // a checked one. Hidden items are skipped because the menu may keep them for later use.
    QStringList out;
    for (QAction* a : frame.Menu("mnuSectionApt")->actions())
        if (a->isVisible())
            out << a->text() + (a->isChecked() ? "*" : "");
    return out;
}
} // namespace

TEST_F(AirportMenuTest, ProjectWithoutAirportsShowsOnlyNew) {
    EXPECT_EQ(visibleAirports(*frame), QStringList{"<new>"});
    // Filling the menu and then emptying it has to lead back to the starting state, with LFPG gone
    // and "<new>" shown again.
    frame->FillAirportMenu({"LFPG"});
    frame->FillAirportMenu({});
    EXPECT_EQ(visibleAirports(*frame), QStringList{"<new>"});
}

TEST_F(AirportMenuTest, AirportsListedFirstChecked) {
    frame->FillAirportMenu({"LFPG", "LFPO", "LFOB"});
    EXPECT_EQ(visibleAirports(*frame), (QStringList{"LFPG*", "LFPO", "LFOB"}));
    // Clearing gives the same result as filling with an empty list: "<new>" replaces the airports.
    frame->ClearAirportmenu();
    EXPECT_EQ(visibleAirports(*frame), QStringList{"<new>"});
}

TEST_F(AirportMenuTest, MoreThanTenAirportsAllGetAnItem) {
    QStringList idents;
    // The number is padded to three digits, so the identifiers run from K001 to K013.
    for (int i = 1; i <= 13; ++i)
        idents << QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0'));
    frame->FillAirportMenu(idents);
    QStringList expected = idents;
    expected[0] += "*";
    EXPECT_EQ(visibleAirports(*frame), expected);

    auto* target = new ForwardTarget;
    frame->NewDocumentWindow([target] { return target; });
    // The index counts from 0, so 12 is the thirteenth item. The target receives the identifier
    // K013 and not the index.
    frame->MenuItem("mnuSectionAirport", 12)->trigger();
    EXPECT_EQ(target->calls, QStringList{"mnuSectionAirport_Click(K013)"});

    // A smaller project afterwards hides the extra items again.
    frame->FillAirportMenu({"K001", "K002"});
    EXPECT_EQ(visibleAirports(*frame), (QStringList{"K001*", "K002"}));
}

TEST_F(AirportMenuTest, SetAirportMenuChecksTheCurrentAirportExactly) {
    frame->FillAirportMenu({"LFPG", "LFPO", "LFOB"});
    gAirportStruct.ICAOIdent = "LFPO";
    frame->SetAirportMenu();
    EXPECT_EQ(visibleAirports(*frame), (QStringList{"LFPG", "LFPO*", "LFOB"}));
    // The comparison respects case. "lfpo" matches no item, and the check mark set for LFPO a
    // moment ago must be cleared as well, which leaves nothing checked.
    gAirportStruct.ICAOIdent = "lfpo";
    frame->SetAirportMenu();
    EXPECT_EQ(visibleAirports(*frame), (QStringList{"LFPG", "LFPO", "LFOB"}));
}

// ---- The frame's own view command ----

TEST_F(SyncTest, PanArrowsSwapTheSetting) {
    // The start value is set here because the command swaps whatever it finds: 0 becomes -1, and
    // the second trigger turns it back to 0.
    gDesktop.PanArrowFlag = 0;
    item("mnuViewPanArrow")->trigger();
    EXPECT_EQ(gDesktop.PanArrowFlag, -1);
    EXPECT_TRUE(item("mnuViewPanArrow")->isChecked());
    item("mnuViewPanArrow")->trigger();
    EXPECT_EQ(gDesktop.PanArrowFlag, 0);
    EXPECT_FALSE(item("mnuViewPanArrow")->isChecked());
}

} // namespace vmk::test
