/*
 * Checks the link to a flight simulator against SimDouble, a transport that plays the peer in
 * memory and can be told to fail. A link is opened with a handshake, requests are queued, and one
 * call sends them as a block and hands the reply back. The tests follow that order and look at the
 * result code, whether the link is still open and whether the shared block was released. The last
 * groups cover the program-wide link behind ConnectSimLink, the status texts and the Shift helper.
 */
#include "core/sim_link.h"
#include "support/sim_double.h"

#include <QCoreApplication>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace vmk {
namespace {

using test::SimDouble;
using Step = SimTransport::BlockStep;

class SimLinkTest : public ::testing::Test {
protected:
    // Declared before the link, which is constructed from it; members are initialized in the order
    // of declaration.
    std::shared_ptr<SimDouble> sim = std::make_shared<SimDouble>();
    SimLink link{sim};
    int32_t result = -1;
};

// ---------------------------------------------------------------------------
// Opening

struct OpenCase {
    const char* name;
    std::function<void(SimDouble&)> prepare;
    // With 0 any simulator will do; another number must equal the version the peer reports, so 7
    // is accepted here and 6 is refused.
    int32_t required;
    int32_t result;
};

class SimLinkOpening : public SimLinkTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SimLinkOpening, GivesTheResultAndLeavesNothingBehindAFailure) {
    const OpenCase& c = GetParam();
    c.prepare(*sim);
    const bool opened = link.OpenSimLink(c.required, result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(opened, c.result == kSimOkay);
    EXPECT_EQ(link.isOpen(), opened);
    // A failed opening must also release the block, at whichever step it stopped.
    EXPECT_EQ(sim->blockOpen, opened);
}

const auto noChange = [](SimDouble&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, SimLinkOpening,
    ::testing::Values(
        OpenCase{"Genuine", noChange, 0, kSimOkay},
        OpenCase{"RequiredSimulatorRuns", noChange, 7, kSimOkay},
        OpenCase{"OtherSimulatorRequired", noChange, 6, kSimNotRequested},
        OpenCase{"OlderWindow", [](SimDouble& s) { s.windowClass = "FS98MAIN"; }, 0, kSimOkay},
        OpenCase{"NoWindow", [](SimDouble& s) { s.windowClass.clear(); }, 0, kSimNoPeer},
        OpenCase{"NoMessage", [](SimDouble& s) { s.failingStep = Step::NoMessage; }, 0,
                 kSimNoMessage},
        OpenCase{"NoAtom", [](SimDouble& s) { s.failingStep = Step::NoAtom; }, 0, kSimNoAtom},
        OpenCase{"NoMapping", [](SimDouble& s) { s.failingStep = Step::NoMapping; }, 0,
                 kSimNoMapping},
        OpenCase{"NoView", [](SimDouble& s) { s.failingStep = Step::NoView; }, 0, kSimNoView},
        OpenCase{"NotTheSimulatorMark", [](SimDouble& s) { s.setWord(0x3308, 0x12340007); }, 0,
                 kSimWrongVersion},
        OpenCase{"NotTheMarkThroughTheOlderWindow",
                 [](SimDouble& s) {
                     // The same wrong mark gives a different result through this window:
                     // kSimNoServer here, kSimWrongVersion through the usual one.
                     s.windowClass = "FS98MAIN";
                     s.setWord(0x3308, 0x12340007);
                 },
                 0, kSimNoServer},
        OpenCase{"OldestVersionRefused", [](SimDouble& s) { s.setWord(0x3304, 0x19980004); }, 0,
                 kSimWrongVersion},
        OpenCase{"NextVersionAccepted", [](SimDouble& s) { s.setWord(0x3304, 0x19980005); }, 0,
                 kSimOkay},
        OpenCase{"HungPeer", [](SimDouble& s) { s.hung = true; }, 0, kSimTimedOut},
        OpenCase{"VanishedPeer", [](SimDouble& s) { s.vanished = true; }, 0, kSimSendFailed},
        OpenCase{"RefusedBlock", [](SimDouble& s) { s.answer = 0; }, 0, kSimBadData}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimLinkTest, OpeningNamesTheBlockAfterTheProcessAndTellsTheVersions) {
    ASSERT_TRUE(link.OpenSimLink(0, result));
    EXPECT_EQ(sim->messageName, QStringLiteral("FSASMLIB:IPC"));
    // The process number is written in upper-case hexadecimal, so process 6699 would give
    // "FSASMLIB:IPC:1A2B:1".
    EXPECT_EQ(sim->blockName,
              QStringLiteral("FSASMLIB:IPC:%1:1")
                  .arg(QString::number(QCoreApplication::applicationPid(), 16).toUpper()));
    EXPECT_EQ(link.SimulatorVersion(), 7u);
    EXPECT_EQ(link.FSUIPCVersion(), 0x36120000u);
    // Both versions came on the first try; the client named its version.
    EXPECT_EQ(sim->sends, 1);
    EXPECT_EQ(sim->pauses, 1);
    EXPECT_EQ(sim->clientVersion, 0);
}

TEST_F(SimLinkTest, HandshakeTriesFiveTimesWhileTheVersionsAreMissing) {
    // A zero word here counts as a version not yet delivered, so the handshake asks again, with a
    // pause for every send, and gives up after five.
    sim->setWord(0x3304, 0);
    EXPECT_FALSE(link.OpenSimLink(0, result));
    EXPECT_EQ(result, kSimWrongVersion);
    EXPECT_EQ(sim->sends, 5);
    EXPECT_EQ(sim->pauses, 5);
}

TEST_F(SimLinkTest, OpeningTwiceIsRefusedAndKeepsTheLink) {
    ASSERT_TRUE(link.OpenSimLink(0, result));
    EXPECT_FALSE(link.OpenSimLink(0, result));
    EXPECT_EQ(result, kSimAlreadyOpen);
    EXPECT_TRUE(link.isOpen());
}

// ---------------------------------------------------------------------------
// Exchanges on an open link: a read of 4 bytes at 0x560 and a write of 2
// bytes at 0x0BC0 in one block.

struct ExchangeCase {
    const char* name;
    std::function<void(SimDouble&)> prepare;
    int32_t result;
    // Bad data in a reply leaves the link open; a send that keeps failing closes it.
    bool linkStaysOpen;
};

class SimLinkExchange : public SimLinkTest, public ::testing::WithParamInterface<ExchangeCase> {
protected:
    void SetUp() override {
        // The link is opened before the case prepares its fault, so that the handshake succeeds
        // and the fault strikes the exchange.
        ASSERT_TRUE(link.OpenSimLink(0, result));
        sim->setWord(0x560, 0x01020304);
    }
};

TEST_P(SimLinkExchange, ReadsAndWritesOrTouchesNothing) {
    const ExchangeCase& c = GetParam();
    c.prepare(*sim);
    // A value the peer never delivers, so a destination written in spite of a failure would show.
    int32_t destination = 0x55;
    const uint16_t flaps = 0x1234;
    ASSERT_TRUE(link.QueueSimRead(0x560, 4, destination, result));
    ASSERT_TRUE(link.QueueSimWrite(0x0BC0, 2, std::as_bytes(std::span(&flaps, 1)), result));
    const bool done = link.ProcessSimRequests(result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(done, c.result == kSimOkay);
    // It is all or nothing: when the reply is rejected, even a read that looks intact must not
    // reach its destination.
    EXPECT_EQ(destination, done ? 0x01020304 : 0x55);
    EXPECT_EQ(link.isOpen(), c.linkStaysOpen);
    EXPECT_EQ(sim->blockOpen, c.linkStaysOpen);
    // The queue starts afresh whatever happened.
    EXPECT_FALSE(link.ProcessSimRequests(result));
    EXPECT_EQ(result, c.linkStaysOpen ? kSimNothingQueued : kSimNotOpen);
}

// Overwrites four bytes in little-endian order; the block must reach at least four bytes past the
// given offset.
void setReplyWord(QByteArray& block, int at, uint32_t value) {
    qToLittleEndian(value, block.data() + at);
}

// The offsets follow the block's layout: the read takes 16 bytes of header and 4 of data, then the
// write takes 12 and 2. Offset 0 is the read's id and offset 8 its size, and a cut at 18 bytes
// falls inside the read's data.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimLinkExchange,
    ::testing::Values(
        ExchangeCase{"Served", noChange, kSimOkay, true},
        ExchangeCase{"UnknownId",
                     [](SimDouble& s) { s.tamper = [](QByteArray& b) { setReplyWord(b, 0, 7); }; },
                     kSimBadData, true},
        ExchangeCase{
            "ReadClaimsMoreBytes",
            [](SimDouble& s) { s.tamper = [](QByteArray& b) { setReplyWord(b, 8, 0x7000); }; },
            kSimBadData, true},
        ExchangeCase{"ShortBlock",
                     [](SimDouble& s) { s.tamper = [](QByteArray& b) { b.truncate(18); }; },
                     kSimBadData, true},
        ExchangeCase{
            "OversizedBlock",
            [](SimDouble& s) { s.tamper = [](QByteArray& b) { b.append(QByteArray(64, 'x')); }; },
            kSimBadData, true},
        ExchangeCase{"EndMarkLost",
                     [](SimDouble& s) {
                         // The end mark follows both requests, at 16 + 4 + 12 + 2 = 34; any value
                         // but the expected one means the list of requests does not end where it
                         // should.
                         s.tamper = [](QByteArray& b) { setReplyWord(b, 16 + 4 + 12 + 2, 1); };
                     },
                     kSimBadData, true},
        ExchangeCase{"BadAnswer", [](SimDouble& s) { s.answer = 2; }, kSimBadData, true},
        // The next nine sends time out; the tenth, the last try, is answered.
        ExchangeCase{"AnsweredOnTheLastTry", [](SimDouble& s) { s.unansweredSends = s.sends + 9; },
                     kSimOkay, true},
        ExchangeCase{"HungPeer", [](SimDouble& s) { s.hung = true; }, kSimTimedOut, false},
        ExchangeCase{"VanishedPeer", [](SimDouble& s) { s.vanished = true; }, kSimSendFailed,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimLinkTest, WritesReachThePeerAndAHungPeerWaitsOnlyTheTimeAllowed) {
    ASSERT_TRUE(link.OpenSimLink(0, result));
    const uint16_t flaps = 0x1234;
    ASSERT_TRUE(link.QueueSimWrite(0x0BC0, 2, std::as_bytes(std::span(&flaps, 1)), result));
    // Four characters go into a field of six bytes, and the half word at 0x3384 shows that the
    // rest is filled with zeros.
    ASSERT_TRUE(link.QueueSimWriteText(0x3380, 6, QStringLiteral("Caf\u00e9"), result));
    ASSERT_TRUE(link.ProcessSimRequests(result));
    EXPECT_EQ(sim->halfWord(0x0BC0), 0x1234);
    EXPECT_EQ(sim->word(0x3380), 0xE9666143u); // "Caf" and e-acute in the Windows code page
    EXPECT_EQ(sim->halfWord(0x3384), 0);
    EXPECT_EQ(sim->lastTimeout, SimLink::kSendTimeout);
}

TEST_F(SimLinkTest, AFailedSendIsTriedAgainUpToTenSendsBeforeTheLinkCloses) {
    int32_t destination = 0;
    for (const bool vanished : {false, true}) {
        ASSERT_TRUE(link.OpenSimLink(0, result));
        // Opening has already counted a send and a pause, so the counters are cleared to cover the
        // exchange alone.
        sim->sends = sim->pauses = 0;
        sim->hung = !vanished;
        sim->vanished = vanished;
        ASSERT_TRUE(link.QueueSimRead(0x560, 4, destination, result));
        EXPECT_FALSE(link.ProcessSimRequests(result));
        EXPECT_EQ(result, vanished ? kSimSendFailed : kSimTimedOut);
        EXPECT_EQ(sim->sends, 10);
        // The pauses lie between the sends, so ten sends have nine, with none after the last.
        EXPECT_EQ(sim->pauses, 9);
        EXPECT_EQ(sim->lastPause, std::chrono::milliseconds(100));
        EXPECT_FALSE(link.isOpen());
        // The peer must answer again, or the next opening would fail in its handshake.
        sim->hung = sim->vanished = false;
    }
    // A peer that answers the third send serves the requests.
    ASSERT_TRUE(link.OpenSimLink(0, result));
    sim->setWord(0x560, 77);
    sim->sends = 0;
    sim->unansweredSends = 2;
    ASSERT_TRUE(link.QueueSimRead(0x560, 4, destination, result));
    EXPECT_TRUE(link.ProcessSimRequests(result));
    EXPECT_EQ(sim->sends, 3);
    EXPECT_EQ(destination, 77);
    EXPECT_TRUE(link.isOpen());
}

TEST_F(SimLinkTest, QueueingNeedsAnOpenLinkRoomAndADestinationOfTheSize) {
    std::array<std::byte, 4> four{};
    EXPECT_FALSE(link.QueueSimRead(0x560, 4, four, result));
    EXPECT_EQ(result, kSimNotOpen);
    EXPECT_FALSE(link.ProcessSimRequests(result));
    EXPECT_EQ(result, kSimNotOpen);

    ASSERT_TRUE(link.OpenSimLink(0, result));
    // Eight bytes do not fit a destination of four, so the request is refused before anything is
    // queued.
    EXPECT_FALSE(link.QueueSimRead(0x560, 8, four, result));
    EXPECT_EQ(result, kSimBadData);
    EXPECT_FALSE(link.QueueSimWrite(0x560, 8, four, result));
    EXPECT_EQ(result, kSimBadData);
    EXPECT_FALSE(link.QueueSimRead(0, SimLink::kRequestRoom, {}, result));
    EXPECT_EQ(result, kSimFull);
    // The 20 bytes left over are the read's 16-byte header and the 4-byte end mark, so this
    // request fills the room exactly. Even a read of no bytes needs a header, and the next one is
    // refused.
    EXPECT_TRUE(link.QueueSimRead(0, SimLink::kRequestRoom - 20, {}, result));
    EXPECT_FALSE(link.QueueSimRead(0, 0, {}, result));
    EXPECT_EQ(result, kSimFull);
}

// ---------------------------------------------------------------------------
// The program's connection

class ConnectSimLinkTest : public ::testing::Test {
protected:
    // simLink() is shared by the whole program, so the double is put in for each test and the
    // system's transport is put back afterwards.
    void SetUp() override { simLink().setTransport(sim); }
    void TearDown() override {
        simLink().setTransport(systemSimTransport());
        gSimConnected = 0;
    }
    std::shared_ptr<SimDouble> sim = std::make_shared<SimDouble>();
};

TEST_F(ConnectSimLinkTest, NamesTheSimulatorAndOpensAgainOverAnOpenLink) {
    // The second pass starts with the link still open. OpenSimLink alone would refuse that, so
    // ConnectSimLink has to deal with the old link first.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(ConnectSimLink(), QStringLiteral("Flight Simulator v:FS2004"));
        EXPECT_EQ(gSimConnected, -1);
        EXPECT_EQ(simLinkStatus().versionText, QStringLiteral("3.612"));
    }
}

TEST_F(ConnectSimLinkTest, WithoutASimulatorSaysItIsNotRunning) {
    sim->windowClass.clear();
    // Set to connected beforehand, so that the 0 checked below must come from the failed attempt.
    gSimConnected = -1;
    EXPECT_EQ(ConnectSimLink(), QStringLiteral("Flight Simulator Not Running"));
    EXPECT_EQ(gSimConnected, 0);
    EXPECT_EQ(simLinkStatus().result, kSimNoPeer);
}

TEST_F(ConnectSimLinkTest, ThisPlatformsTransportFindsNoSimulator) {
    simLink().setTransport(systemSimTransport());
    EXPECT_EQ(ConnectSimLink(), QStringLiteral("Flight Simulator Not Running"));
    EXPECT_EQ(simStatusText(simLinkStatus().result),
              QStringLiteral("Cannot link to FSUIPC or WideClient"));
}

TEST(SimLinkTexts, VersionTextAndStatusTexts) {
    EXPECT_EQ(fsuipcVersionText(0x36120000), QStringLiteral("3.612"));
    // The upper half is read digit by digit, 3612 becoming 3.612, and the lower half adds a
    // letter: 1 gives a, 2 gives b and 0 gives none.
    EXPECT_EQ(fsuipcVersionText(0x36120001), QStringLiteral("3.612a"));
    EXPECT_EQ(fsuipcVersionText(0x29990002), QStringLiteral("2.999b"));
    EXPECT_EQ(simStatusText(kSimOkay), QStringLiteral("Okay"));
    EXPECT_EQ(simStatusText(kSimFull),
              QStringLiteral("Read or Write request cannot be added, memory for Process is full"));
    // A code without a text gives an empty string and not an error.
    EXPECT_EQ(simStatusText(16), QString());
}

TEST(SimLinkShift, MultipliesOrDividesByAPowerOfTwo) {
    EXPECT_EQ(Shift(3, 4, 1), 48);
    EXPECT_EQ(Shift(49, 4, 0), 3);
    // Division rounds towards zero: -49 / 16 is about -3.06 and gives -3, where a plain arithmetic
    // right shift would give -4.
    EXPECT_EQ(Shift(-49, 4, 0), -3);
    // Twice 0x40000000 is 2147483648, one more than a signed 32-bit integer can hold.
    EXPECT_THROW(Shift(0x40000000, 1, 1), std::overflow_error);
    // Counts beyond any power of two: 0 stays 0, a division gives 0 and a
    // multiplication of anything else overflows.
    EXPECT_EQ(Shift(0, 5000, 1), 0);
    EXPECT_EQ(Shift(0, -5000, 0), 0);
    EXPECT_EQ(Shift(12345, 5000, 0), 0);
    EXPECT_THROW(Shift(1, 5000, 1), std::overflow_error);
}

} // namespace
} // namespace vmk
