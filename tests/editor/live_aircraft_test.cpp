// The live-position bar: the simulator's values converted and worded in the
// panels, the aircraft on the active map, and what the user sees when no
// simulator answers or it stops answering.
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "core/sim_link.h"
#include "editor/editor_globals.h"
#include "editor/frame_fixture.h"
#include "editor/live_aircraft.h"
#include "editor/map_picture.h"
#include "editor/map_test_support.h"
#include "editor/scenery_window.h"
#include "support/qstring_print.h"
#include "support/sim_double.h"
#include "support/test_prompts.h"
#include "tables/color_tables.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>

namespace vmk {
namespace {

// value is already the converted result: the conversion is called while the case list is built,
// and the test body just compares the two numbers.
struct ConversionCase {
    const char* name;
    double value;
    double expected;
};

class AircraftConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(AircraftConversion, GivesDegreesAndMetres) {
    EXPECT_NEAR(GetParam().value, GetParam().expected, 1e-9);
}

// The expected values follow from the units. A latitude unit is 90/10001750 degree, so 4000000
// gives 35.9937. The fraction counts in parts of 2^32, so 1 << 30 is a quarter. Longitude and
// heading divide the circle into 2^32 parts, and heading -1 wraps to one part below 360. Variation
// has 65536 parts to the circle: -256 * 360 / 65536 = -1.40625. Elevation counts 256 to the metre,
// so 512 is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AircraftConversion,
    ::testing::Values(
        ConversionCase{"NorthLatitude", aircraftLatitude(4000000, 0), 35.9937011023},
        ConversionCase{"SouthLatitude", aircraftLatitude(-4000000, 0), -35.9937011023},
        // The fraction goes the way of the whole part's sign.
        ConversionCase{"SouthFraction", aircraftLatitude(-4000000, 1 << 30),
                       -4000000.25 * 8.998425275576774e-6},
        ConversionCase{"WestLongitude", aircraftLongitude(-1461452800, 0), -122.49755859375},
        ConversionCase{"HeadingWraps", aircraftHeading(-1), 360 - 8.381903171539307e-8},
        ConversionCase{"Variation", aircraftMagneticVariation(-256), -1.40625},
        ConversionCase{"Elevation", aircraftGroundElevation(512), 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The frame's bar against the simulator double

constexpr uint32_t kHeading100 = 1193046471; // 100 degrees true

class LivePositionTest : public test::FrameTest {
protected:
    void prepare() override {
        // The simulator double is in place before the frame is built, so the frame never talks to
        // the system's transport.
        simLink().setTransport(sim);
        InitializeColorTables();
        // The aircraft at a known place: N35 59.622, W122 29.854, 100 degrees
        // true, variation 1.406 degrees west, ground 2 m up, on asphalt.
        sim->setWord(0x0564, 4000000);
        sim->setWord(0x0560, 0);
        // Negative values are stored as their two's complement bits; the reading side has to take
        // the word as signed again to get a western longitude.
        sim->setWord(0x056C, static_cast<uint32_t>(-1461452800));
        sim->setWord(0x0568, 0);
        sim->setWord(0x0580, kHeading100);
        sim->setHalfWord(0x02A0, static_cast<uint16_t>(-256));
        sim->setWord(0x0020, 512);
        sim->setWord(0x31E8, 4);
    }
    void TearDown() override {
        // The frame and its timer go first, while the double is still the transport; after that
        // the system's transport comes back and the globals, which outlive the fixture, are
        // zeroed.
        test::FrameTest::TearDown();
        simLink().setTransport(systemSimTransport());
        gSimConnected = 0;
        gAircraftLat = gAircraftLon = LatLonClass{};
        gAircraftX = gAircraftY = gAircraftHeading = gAircraftDrawnHeading = 0;
    }

    QString panel(int i) const { return frame->Panel(i)->text(); }
    QStringList panels() const {
        QStringList texts;
        // The panels are numbered from 1, and there are seven.
        for (int i = 1; i <= 7; ++i)
            texts << panel(i);
        return texts;
    }
    // The menu item is a toggle, so a second call switches the bar off again.
    void switchOn() { item(QStringLiteral("mnuViewFSUIPC"))->trigger(); }
    // Calls the timer's handler directly, so a test decides when a tick happens and does not wait
    // for the clock.
    void tick() { frame->timFSUIPC_Timer(); }

    test::SchemeGuard schemes;
    // Shared with the link, which keeps using the double while the test changes its answers. It is
    // created with the fixture, before prepare() writes to it.
    std::shared_ptr<test::SimDouble> sim = std::make_shared<test::SimDouble>();
};

TEST_F(LivePositionTest, PanelsShowTheAircraftFromAKnownPosition) {
    switchOn();
    EXPECT_TRUE(frame->StatusBar2->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->timFSUIPC->isActive());
    tick();
    // The minutes are the decimals times 60: 0.9937011023 * 60 = 59.62206614. Magnetic heading is
    // true heading minus the variation, and west counts as negative: 100 + 1.406 = 101.406.
    EXPECT_EQ(panels(), QStringList({QStringLiteral("Flight Simulator v:FS2004"),
                                     QStringLiteral("Latitude: N35 59.62206614  "),
                                     QStringLiteral("Longitude: W122 29.85351563  "),
                                     QStringLiteral("Heading: 100.00 True 101.406 Mag  "),
                                     QStringLiteral("Mag Decl: -1.406\u00b0  "),
                                     QStringLiteral("Ground Elev: 2.000m  "),
                                     QStringLiteral("Surface Type: ASPHALT  ")}));
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
}

TEST_F(LivePositionTest, SurfaceCodesWithoutANameAreShownAsTheyCome) {
    switchOn();
    // Codes 31 and -1 are not in the table, while 27 is in it with an empty name. A number that is
    // not negative is written with a space where the minus sign would stand, hence two spaces
    // before 31 and one before -1.
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {{31, "Unknown Surface:  31  "},
                 {-1, "Unknown Surface: -1  "},
                 {27, "Surface Type:   "},
                 {0, "Surface Type: CONCRETE  "}};
    for (const auto& c : cases) {
        sim->setWord(0x31E8, static_cast<uint32_t>(c.code));
        tick();
        EXPECT_EQ(panel(7), QString::fromLatin1(c.text)) << c.code;
    }
}

TEST_F(LivePositionTest, NoSimulatorIsToldOnceAndTheTicksStaySilent) {
    // Without a window class the link finds no simulator window to send to, so the count of sends
    // stays at 0 below.
    sim->windowClass.clear();
    frame->ResetLivePosition(); // the frame's activation: never a box
    EXPECT_EQ(test::testPrompts().boxCount(), 0);
    switchOn();
    // The one box belongs to switching on; the ticks that follow must not add another.
    for (int i = 0; i < 4; ++i)
        tick();
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_TRUE(test::testPrompts().lastBox().text.startsWith(
        QStringLiteral("Flight Simulator Not Running: Cannot link to FSUIPC or WideClient.")));
    EXPECT_EQ(panels(), QStringList({QStringLiteral("Flight Simulator Not Running"), "", "", "", "",
                                     "", ""}));
    EXPECT_EQ(sim->sends, 0);
}

TEST_F(LivePositionTest, APeerThatStopsAnsweringClosesTheLinkAndStopsTheTimer) {
    // One round for each way of failing: a hung peer times out, and a vanished one makes the
    // sending itself fail. Just one of the two flags is set in a round, and the second panel tells
    // them apart.
    for (const bool hung : {true, false}) {
        switchOn();
        ASSERT_EQ(gSimConnected, -1);
        tick();
        sim->hung = hung;
        sim->vanished = !hung;
        // Connecting and the good tick have already sent messages, so the tries are counted from
        // here.
        const int sendsBefore = sim->sends;
        tick();
        // Ten sends, one try and nine retries, before the link closes.
        EXPECT_EQ(sim->sends, sendsBefore + SimLink::kSendTries);
        EXPECT_EQ(panel(1), QStringLiteral("ERROR Reading FSUIPC"));
        EXPECT_EQ(panel(2), hung ? QStringLiteral("IPC timed out all retries")
                                 : QStringLiteral("IPC sendmessage failed all retries"));
        EXPECT_EQ(panel(3), QString());
        EXPECT_FALSE(frame->timFSUIPC->isActive());
        EXPECT_EQ(gSimConnected, 0);
        EXPECT_EQ(test::testPrompts().boxCount(), 0);
        // A click on the bar connects again once the simulator is back.
        sim->hung = sim->vanished = false;
        QTest::mouseClick(frame->Panel(3), Qt::LeftButton);
        EXPECT_EQ(panel(1), QStringLiteral("Flight Simulator v:FS2004"));
        EXPECT_TRUE(frame->timFSUIPC->isActive());
        switchOn(); // off again for the next round
    }
}

TEST_F(LivePositionTest, BadDataIsShownAndTheNextTickTriesAgain) {
    switchOn();
    // The peer still replies, but with a result that marks the request as bad. Unlike a timeout
    // this leaves the timer running, so the next good answer fills the panels again without a
    // click.
    sim->answer = 0;
    tick();
    EXPECT_EQ(panel(1), QStringLiteral("ERROR Reading FSUIPC"));
    EXPECT_EQ(panel(2), QStringLiteral("IPC request contains bad data"));
    EXPECT_TRUE(frame->timFSUIPC->isActive());
    sim->answer = 1;
    tick();
    EXPECT_EQ(panel(7), QStringLiteral("Surface Type: ASPHALT  "));
}

TEST_F(LivePositionTest, SwitchingOffHidesTheBarAndStopsTheTimer) {
    switchOn();
    // The second trigger undoes the first: the setting, the check mark, the bar, the timer and the
    // related Create item all have to follow.
    switchOn();
    EXPECT_EQ(gDesktop.ShowFSUIPC, 0);
    EXPECT_FALSE(item(QStringLiteral("mnuViewFSUIPC"))->isChecked());
    EXPECT_FALSE(frame->StatusBar2->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->timFSUIPC->isActive());
    EXPECT_FALSE(item(QStringLiteral("mnuCreateCenterFSUIPC"))->isVisible());
}

TEST_F(LivePositionTest, TheSymbolOnTheActiveMapIsErasedWithoutATrace) {
    frmScenery* map = nullptr;
    frame
        ->NewDocumentWindow([&] {
            // The window is made inside the function the frame calls, and map keeps a plain
            // pointer to it for the checks; the frame holds the window.
            map = new frmScenery;
            return map;
        })
        ->resize(500, 400);
    // The map is centred on the place the double reports first, so the aircraft's offsets in
    // metres are measured from there.
    map->mScenery->centerLat.DecimalDegrees = aircraftLatitude(4000000, 0);
    NormalizeLatLon(map->mScenery->centerLat, QStringLiteral("LAT"));
    map->mScenery->centerLon.DecimalDegrees = aircraftLongitude(-1461452800, 0);
    NormalizeLatLon(map->mScenery->centerLon, QStringLiteral("LON"));
    map->GraphMain();
    // A deep copy from before the bar is switched on, the picture that has to come back pixel for
    // pixel.
    const QImage clean = map->picScene->Picture().copy();

    switchOn();
    // A latitude unit is about one metre, 90 degrees being 10001750 units, so 90 units more put
    // gAircraftY near 90.
    sim->setWord(0x0564, 4000090); // some 90 m north of the reference point
    tick();
    ASSERT_EQ(frame->ActiveDocument()->widget(), map);
    EXPECT_NEAR(gAircraftY, 90, 1);
    EXPECT_NE(map->picScene->Picture(), clean);
    // That is 100000 units, about 100 km, north of the centre. The old symbol has to be wiped and
    // the new one falls outside the picture, so what remains must equal the clean copy.
    sim->setWord(0x0564, 4100000); // far off the map
    tick();
    EXPECT_EQ(map->picScene->Picture(), clean);
}

} // namespace
} // namespace vmk
