/*
 * Checks the dialog that lists a project's objects of one kind: its caption, columns and rows, and
 * what each way of closing it leaves behind. A test files objects in the map window's project,
 * sets the keyword in gSelectionType and opens the list, which builds its rows from the project.
 * Choosing a row sets mSelectedObject on the map window, and gOKFlag and gRedrawFlag tell the
 * caller whether to open the editor and redraw. These are globals, as are the records the object
 * classes exchange data with, so the fixture saves or clears them around each test.
 */
#include "airport/airport.h"
#include "airport/atis.h"
#include "airport/ils.h"
#include "airport/navaid_dialog_driver.h"
#include "airport/ndb.h"
#include "airport/runway.h"
#include "airport/vor.h"
#include "core/desktop.h"
#include "core/selection_list_kinds.h"
#include "editor/scenery_window_fixture.h"
#include "editor/selection_list_window.h"
#include "objects/map_bitmap.h"
#include "platform/url_opener.h"
#include "support/fake_object.h"
#include "support/fake_tool_copy.h"
#include "support/test_prompts.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace vmk::test {

// The selection list of a map window (home pixel 190, 140, 2 m per pixel)
// whose project holds objects of every kind built so far.
class SelectionListWindow : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        // The records are global and outlive a test, so they are copied here and put back in
        // TearDown. Otherwise values from one test could turn up in the next.
        mSavedVOR = gVORStruct;
        mSavedNDB = gNDBStruct;
        mSavedATIS = gATISStruct;
        mSavedRunway = gRunwayStruct;
        mSavedILS = gILSStruct;
        mSavedMap = gMapStruct;
        mSavedLanguage = gDesktop.language;
        testPrompts().clear();
        // Fixes the centre and the scale by hand, so that the expected positions can be worked
        // out: an object 100 m east lies 100 / 2 = 50 pixels from the centre.
        view().OriginX = 190;
        view().OriginY = 140;
        view().ZoomMPerPixel = 2;
        gOKFlag = gRedrawFlag = 0;
    }
    void TearDown() override {
        gVORStruct = mSavedVOR;
        gNDBStruct = mSavedNDB;
        gATISStruct = mSavedATIS;
        gRunwayStruct = mSavedRunway;
        gILSStruct = mSavedILS;
        gMapStruct = mSavedMap;
        gDesktop.language = mSavedLanguage;
        gSelectionType.clear();
        gOKFlag = gRedrawFlag = 0;
        // The base class is taken down last, mirroring SetUp, where it comes first.
        MapWindowTest::TearDown();
    }

    // Files an object in the project under the given index and returns a reference to it there.
    // The project owns it from then on, so tests may compare the address with mSelectedObject and
    // change the record in place.
    template <class Kind> Kind& file(std::unique_ptr<Kind> object, int32_t index) {
        object->setIndex(index);
        // AddWithIndexBump takes a named pointer to the base type, so the object is first moved
        // into one. The cast back is sound because the object was created as a Kind.
        std::unique_ptr<SceneryObject> owned = std::move(object);
        return static_cast<Kind&>(*scenery().objects.AddWithIndexBump(owned));
    }
    // Builds a runway that differs between tests only in its index, numbers and designators. The
    // other values are fixed, and the row tests expect them word for word.
    RunwayClass& addRunway(int32_t index, const char* primary, const char* primaryDesignator,
                           const char* secondary, const char* secondaryDesignator) {
        auto object = std::make_unique<RunwayClass>();
        RunwayStruct& r = object->record();
        r.ICAOIdent = QStringLiteral("LSZH");
        r.PrimaryNumber = QLatin1String(primary);
        r.PrimaryDesignator = QLatin1String(primaryDesignator);
        r.SecondaryNumber = QLatin1String(secondary);
        r.SecondaryDesignator = QLatin1String(secondaryDesignator);
        r.Length = {2500, QStringLiteral("M")};
        r.Comment = QStringLiteral("main");
        r.displaylayer = 4;
        // Metres from the reference point: at 2 m per pixel this is 50 pixels right and 30 up, the
        // shift the centring checks look for.
        r.posX = 100;
        r.posY = 60;
        return file(std::move(object), index);
    }

    // The list opened for a keyword, shown modelessly for the test.
    std::unique_ptr<frmSelOb> openList(const QString& keyword) {
        // The constructor is given no keyword, so the global has to be set before the dialog is
        // created.
        gSelectionType = keyword;
        auto list = std::make_unique<frmSelOb>(window.get());
        ShowForTest(list.get());
        return list;
    }
    static QStringList headers(frmSelOb& list) {
        QStringList texts;
        QTreeWidgetItem* header = list.ListView1->headerItem();
        for (int i = 0; i < list.ListView1->columnCount(); ++i)
            texts << header->text(i);
        return texts;
    }
    static QStringList row(frmSelOb& list, int index) {
        QStringList texts;
        QTreeWidgetItem* item = list.ListView1->topLevelItem(index);
        // A row that does not exist gives an empty list, so the comparison in the test fails with
        // a message and nothing is read through a null pointer.
        for (int i = 0; item && i < list.ListView1->columnCount(); ++i)
            texts << item->text(i);
        return texts;
    }
    static void clickRow(frmSelOb& list, int index, bool twice = false) {
        QTreeWidget* view = list.findChild<QTreeWidget*>("ListView1");
        // The rectangle is in the coordinates of the viewport, so the click has to be sent there
        // and not to the tree widget itself. The list must already be shown, or the row has no
        // place on screen.
        const QPoint at = view->visualItemRect(view->topLevelItem(index)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        // A double click follows a plain one, as with a real mouse, so the row is already chosen
        // when the second event arrives.
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }

private:
    VORStruct mSavedVOR;
    NDBStruct mSavedNDB;
    ATISStruct mSavedATIS;
    RunwayStruct mSavedRunway;
    ILSStruct mSavedILS;
    MapStruct mSavedMap;
    int16_t mSavedLanguage = 0;
};

TEST_F(SelectionListWindow, CaptionsAndColumnsOfTheKeywords) {
    struct Case {
        const char* keyword;
        const char* caption;
        QStringList columns;
    };
    // Keywords fall into three groups: those with a caption and their own columns, Polygon with a
    // caption but only the number column, and those that keep the general caption.
    const Case cases[] = {
        {"Runway",
         "Runway selection",
         {"No.", "Airport", "Runway", "Length", "Display Layer", "Active", "Comment"}},
        {"ILS", "ILS selection", {"No.", "Airport", "Runway ID", "Frequency", "Comment"}},
        {"VOR", "VOR selection", {"No.", "ID", "Frequency", "Display Layer", "Active", "Comment"}},
        {"NDB", "NDB selection", {"No.", "ID", "Frequency", "Display Layer", "Active", "Comment"}},
        {"ATIS", "Atis selection", {"No.", "Frequency", "Display Layer", "Active", "Comment"}},
        {"MAP", "Background Bitmap selection", {"No.", "Filename", "Scale", "Active"}},
        {"Windsock",
         "Windsocks Selection",
         {"No.", "Object", "Scale", "Display Layer", "Active", "Comment"}},
        {"TaxiPark",
         "Taxiway Parking Area selection",
         {"No.", "Airport", "Name", "Number", "Type", "Radius", "Airline Codes", "Latitude",
          "Longitude"}},
        {"Polygon", "Polygon selection", {"No."}},
        // Keywords without a row keep the designed caption.
        {"SurfaceType", "Selection", {"No."}},
        {"Airport", "Selection", {"No."}},
    };
    for (const Case& c : cases) {
        auto list = openList(QLatin1String(c.keyword));
        EXPECT_EQ(list->windowTitle(), QLatin1String(c.caption)) << c.keyword;
        EXPECT_EQ(headers(*list), c.columns) << c.keyword;
        // The project is empty here, so captions and columns have to come from the keyword alone.
        EXPECT_EQ(list->ListView1->topLevelItemCount(), 0) << c.keyword;
    }
}

TEST_F(SelectionListWindow, RowsOfEveryKindBuiltSoFar) {
    addRunway(3, "09", "L", "27", "R");
    // A designator of NONE is left out of the text: this runway reads 09 - 27, the one before it
    // 09L - 27R.
    addRunway(4, "09", "NONE", "27", "NONE");
    auto vor = std::make_unique<VORClass>();
    vor->record().ident = QStringLiteral("KLO");
    vor->record().frequency = 114.85;
    vor->record().comment = QStringLiteral("Kloten");
    vor->record().displaylayer = 6;
    file(std::move(vor), 2);
    auto ndb = std::make_unique<NDBClass>();
    // The ident column is exactly five characters wide. This seven character ident is cut to ZH
    // and three spaces, while KLO above is filled up with two.
    ndb->record().ident = QStringLiteral("ZH    X");
    ndb->record().frequency = 369.5;
    // Gives No in the Active column; the VOR and the ATIS leave the flag at its default and show
    // Yes.
    ndb->record().active = 0;
    file(std::move(ndb), 1);
    auto atis = std::make_unique<ATISClass>();
    atis->record().frequency = 128.525;
    file(std::move(atis), 7);
    // Starts from a fresh record, so nothing left in the global by earlier code gets into the
    // bitmap object.
    gMapStruct = MapStruct{};
    // The list shows only the part after the last backslash, here zurich.bmp.
    gMapStruct.path = QStringLiteral("C:\\Maps\\zurich.bmp");
    gMapStruct.BitmapScale = 2.5;
    gMapStruct.active = 0;
    auto map = std::make_unique<MapClass>();
    // The bitmap object takes its data from the global record, so the fields above have to be
    // filled in before this call.
    map->TransferFromStruct();
    file(std::move(map), 1);
    // An airport appears in no list (the Airport Data menu lists airports).
    auto airport = std::make_unique<AirportClass>();
    airport->record().ICAOIdent = QStringLiteral("LSZH");
    file(std::move(airport), 1);

    struct Case {
        const char* keyword;
        std::vector<QStringList> rows;
    };
    const Case cases[] = {
        {"Runway",
         {{"3", "LSZH", "09L - 27R", "2500M", "4", "Yes", "main"},
          {"4", "LSZH", "09 - 27", "2500M", "4", "Yes", "main"}}},
        {"VOR", {{"2", "KLO  ", "114.85 Mhz", "6", "Yes", "Kloten"}}},
        {"NDB", {{"1", "ZH   ", "369.5 Khz", "7", "No", ""}}},
        {"ATIS", {{"7", "128.525 Mhz", "7", "Yes", ""}}},
        {"MAP", {{"1", "zurich.bmp", "2.5", "No"}}},
    };
    for (const Case& c : cases) {
        auto list = openList(QLatin1String(c.keyword));
        // Stops the test if the count is wrong, as the loop below would otherwise compare rows
        // that are not there.
        ASSERT_EQ(list->ListView1->topLevelItemCount(), static_cast<int>(c.rows.size()))
            << c.keyword;
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(row(*list, static_cast<int>(i)), c.rows[i]) << c.keyword << " row " << i;
    }
}

TEST_F(SelectionListWindow, IlsListGivesTwoRowsPerRunwayAndTheStandAloneILS) {
    RunwayClass& first = addRunway(1, "09", "NONE", "27", "NONE");
    RunwayClass& second = addRunway(2, "16", "NONE", "34", "NONE");
    // A reference into the runway already filed, so the project's own object is changed. Only the
    // primary end of the first runway gets an active ILS.
    ILSStruct& on = first.record().PrimaryILS.record();
    on.active = -1;
    on.Frequency = 110.5;
    on.ICAOIdent = QStringLiteral("LSZH");
    on.RunwayName = QStringLiteral("09");
    on.Comments = QStringLiteral("CAT III");
    auto ils = std::make_unique<ILSClass>();
    ils->record().active = -1;
    ils->record().Frequency = 109.9;
    ils->record().ICAOIdent = QStringLiteral("LSZH");
    ils->record().RunwayName = QStringLiteral("28");
    file(std::move(ils), 5);

    auto list = openList(QStringLiteral("ILS"));
    // Two runways give two rows each, primary end first, whether or not an ILS is active there.
    // The ILS filed on its own adds one: 2 x 2 + 1 = 5.
    ASSERT_EQ(list->ListView1->topLevelItemCount(), 5);
    EXPECT_EQ(row(*list, 0), (QStringList{"1", "LSZH", "09", "110.5 Mhz", "CAT III"}));
    // The secondary end of the first runway: no frequency, and the comment column says that it is
    // not active.
    EXPECT_EQ(row(*list, 1).mid(3), (QStringList{"", "NOT ACTIVE"}));
    EXPECT_EQ(row(*list, 2).at(0), QStringLiteral("2"));
    EXPECT_EQ(row(*list, 3).at(0), QStringLiteral("2"));
    EXPECT_EQ(row(*list, 3).at(4), QStringLiteral("NOT ACTIVE"));
    EXPECT_EQ(row(*list, 4), (QStringList{"5", "LSZH", "28", "109.9 Mhz", ""}));

    // Either row of a runway selects the runway.
    clickRow(*list, 3);
    list->Command3->click();
    EXPECT_EQ(window->mSelectedObject, &second);
}

TEST_F(SelectionListWindow, EditObjectSelectsCentresAndAsksForTheEditor) {
    RunwayClass& runway = addRunway(1, "09", "NONE", "27", "NONE");
    auto list = openList(QStringLiteral("Runway"));
    // A double click does the work of Edit Object: it selects, centres and closes the dialog as
    // accepted.
    clickRow(*list, 0, true);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->result(), QDialog::Accepted);
    EXPECT_EQ(window->mSelectedObject, &runway);
    EXPECT_EQ(view().xloc, 190 - 50);
    // The runway lies 60 / 2 = 30 pixels above the reference point, and screen y grows downwards,
    // so the reference point moves down by 30.
    EXPECT_EQ(view().yloc, 140 + 30);
    // -1 asks the caller to open the editor for the selected object.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gRedrawFlag, -1);
}

TEST_F(SelectionListWindow, ButtonsAndKeysSetTheFlagsTheCallerReads) {
    RunwayClass& runway = addRunway(1, "09", "NONE", "27", "NONE");
    struct Case {
        const char* how;
        bool selects;
        int16_t ok;
    };
    // Select and Enter both choose the runway, but only Enter asks for the editor. The other three
    // leave the selection empty although a row was clicked.
    const Case cases[] = {{"Select", true, 0},
                          {"Enter", true, -1},
                          {"Cancel", false, 0},
                          {"Esc", false, 0},
                          {"close box", false, 0}};
    for (const Case& c : cases) {
        // Clears the runway chosen in the previous round, which would otherwise make the
        // cancelling cases look as if they had selected it.
        window->SelectNothing();
        // A value that no way of closing sets, so the check below proves that the flag was written
        // each time, also where 0 is expected.
        gOKFlag = 99;
        gRedrawFlag = 0;
        auto list = openList(QStringLiteral("Runway"));
        clickRow(*list, 0);
        const QString how = QLatin1String(c.how);
        if (how == QLatin1String("Select"))
            list->findChild<QPushButton*>("Command3")->click();
        else if (how == QLatin1String("Cancel"))
            list->findChild<QPushButton*>("Command1")->click();
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(list->ListView1, Qt::Key_Return);
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(list->ListView1, Qt::Key_Escape);
        else
            list->close();
        EXPECT_FALSE(list->isVisible()) << c.how;
        EXPECT_EQ(gOKFlag, c.ok) << c.how;
        // A redraw is asked for in all five cases, cancelling included.
        EXPECT_EQ(gRedrawFlag, -1) << c.how;
        EXPECT_EQ(window->mSelectedObject == &runway, c.selects) << c.how;
    }
}

TEST_F(SelectionListWindow, EditWithoutAChosenRowKeepsTheSelection) {
    RunwayClass& runway = addRunway(1, "09", "NONE", "27", "NONE");
    window->mSelectedObject = &runway;
    view().xloc = 5;
    auto list = openList(QStringLiteral("Runway"));
    // Takes away the chosen row before Edit Object is pressed. The old selection and the view then
    // stay as they were, but the flag still asks for the editor.
    list->ListView1->clearSelection();
    list->Command4->click();
    EXPECT_EQ(window->mSelectedObject, &runway);
    EXPECT_EQ(view().xloc, 5);
    EXPECT_EQ(gOKFlag, -1);
}

TEST_F(SelectionListWindow, ButtonCaptionsFollowTheLanguageTheCaptionStays) {
    struct Case {
        int16_t language;
        QStringList captions;
    };
    const Case cases[] = {
        {0, {"&Edit Object", "&Select", "&Cancel", "&Help"}},
        {1, {"Edition", "&Sélection", "&Annuler", "A&ide"}},
    };
    for (const Case& c : cases) {
        gDesktop.language = c.language;
        auto list = openList(QStringLiteral("VOR"));
        QStringList captions;
        // The order matches the captions in the cases: edit, select, cancel, help. The buttons are
        // found by object name because their texts change with the language.
        for (const char* name : {"Command4", "Command3", "Command1", "Command2"})
            captions << list->findChild<QPushButton*>(name)->text();
        EXPECT_EQ(captions, c.captions) << c.language;
        EXPECT_EQ(list->windowTitle(), QStringLiteral("VOR selection"));
        // Edit Object is the default button in both languages, which fits Enter asking for the
        // editor while Select does not.
        EXPECT_TRUE(list->Command4->isDefault());
    }
}

TEST_F(SelectionListWindow, HelpButtonAndF1OpenTheHelpAndKeepTheList) {
    // The help pages are laid out in a cache of the test's own.
    QTemporaryDir cache;
    // Has to be in place before help is opened, as that is when the pages are laid out.
    ScopedEnv cacheHome{"XDG_CACHE_HOME", cache.path()};
    QList<QUrl> opened;
    // Records the address and reports success, so no browser is started during the test.
    setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    auto list = openList(QStringLiteral("VOR"));
    list->findChild<QPushButton*>("Command2")->click();
    QTest::keyClick(list->ListView1, Qt::Key_F1);
    // The opener holds a reference to the local list of addresses, so it is removed before that
    // goes out of scope. This stands ahead of the ASSERT, which would leave the test early on
    // failure.
    setUrlOpener({});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.at(0).toString().endsWith(QStringLiteral(".html")));
    EXPECT_TRUE(list->isVisible());
}

// A kind built later lists its objects by adding its reader to its keyword.
// (The keyword of dynamic objects, which no kind fills, so no other test sees the reader.)
TEST_F(SelectionListWindow, LaterKindsExtendTheirKeyword) {
    const QString kind = QStringLiteral("TestDynamic");
    std::unique_ptr<SceneryObject> dynamic = std::make_unique<FakeObject>(kind, 4);
    scenery().objects.AddWithIndexBump(dynamic);
    // The reader stays registered after the test, so it must answer only for its own kind.
    addSelectionRowReader(QStringLiteral("Dynamic"),
                          [kind](SceneryObject& object) -> std::vector<SelectionRow> {
                              // Readers are handed objects of other kinds too; an empty result
                              // means that the object adds no row.
                              if (object.otype() != kind)
                                  return {};
                              return {{QString::number(object.Index()), {}, object.keystring()}};
                          });
    auto list = openList(QStringLiteral("Dynamic"));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Dynamic object selection"));
    ASSERT_EQ(list->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(row(*list, 0), (QStringList{"4"}));
    // A keyword for which no rows are known gives an empty result, even though the project holds
    // an object.
    EXPECT_EQ(selectionListRows(QStringLiteral("SceneryObject"), scenery().objects).size(), 0u);
}

TEST_F(SelectionListWindow, TheMapWindowOpensTheListModallyAndRedraws) {
    RunwayClass& runway = addRunway(1, "09", "NONE", "27", "NONE");
    // Has to be set up before the list is opened, because ShowSelectionList does not return until
    // the dialog closes; the function runs while it is open.
    WhileModal<frmSelOb>([](frmSelOb& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Runway selection"));
        // Making the row current is enough to choose it; no mouse click is needed.
        list.ListView1->setCurrentItem(list.ListView1->topLevelItem(0));
        list.Command4->click();
    });
    // Returns true after the edit button, and the runway is then selected and centred in the map
    // window that opened the list.
    EXPECT_TRUE(window->ShowSelectionList(QStringLiteral("Runway")));
    EXPECT_EQ(window->mSelectedObject, &runway);
    EXPECT_EQ(view().xloc, 190 - 50);
}

} // namespace vmk::test
