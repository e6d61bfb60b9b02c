/*
 * Exchanges data with a running flight simulator through the FSUIPC add-on, by packing reads and
 * writes into one block and sending it to the add-on's window. The link must be opened first;
 * requests are then queued, and ProcessSimRequests sends the whole queue at once. Read results
 * reach their destinations during that call, so the destinations must live until then. The block,
 * the request list and the fill position describe the same queue and have to change together.
 * ConnectSimLink drives the one shared link and records the outcome for the rest of the program.
 */
#include "core/sim_link.h"

#include "platform/text_codec.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace vmk {

// Holds 0 without a link and -1 with one, so test it against 0 and not against 1.
int16_t gSimConnected = 0;

// The status code is the index into this list, so the order must not change.
const std::array<QString, 16> gFSUIPCStatus = {
    QStringLiteral("Okay"),
    QStringLiteral("Attempt to Open when already Open"),
    QStringLiteral("Cannot link to FSUIPC or WideClient"),
    QStringLiteral("Failed to Register common message with Windows"),
    QStringLiteral("Failed to create Atom for mapping filename"),
    QStringLiteral("Failed to create a file mapping object"),
    QStringLiteral("Failed to open a view to the file map"),
    QStringLiteral("Incorrect version of FSUIPC, or not FSUIPC"),
    QStringLiteral("Sim is not version requested"),
    QStringLiteral("Call cannot execute, link not Open"),
    QStringLiteral("Call cannot execute: no requests accumulated"),
    QStringLiteral("IPC timed out all retries"),
    QStringLiteral("IPC sendmessage failed all retries"),
    QStringLiteral("IPC request contains bad data"),
    QStringLiteral("Maybe running on WideClient, but FS not running on Server, or wrong FSUIPC"),
    QStringLiteral("Read or Write request cannot be added, memory for Process is full"),
};

// Indexed by the simulator number the add-on reports, so a new name belongs at the place of its
// number.
const std::array<QString, 9> gSimNames = {
    QStringLiteral("Any"),    QStringLiteral("FS98"),   QStringLiteral("FS2K"),
    QStringLiteral("CFS2"),   QStringLiteral("CFS1"),   QStringLiteral("FLY"),
    QStringLiteral("FS2002"), QStringLiteral("FS2004"), QStringLiteral("FSYETANOTHER"),
};

QString simStatusText(int32_t code) {
    // A negative code or one past the list gives an empty text instead of reading outside the
    // array.
    return code >= 0 && code < static_cast<int32_t>(gFSUIPCStatus.size()) ? gFSUIPCStatus[code]
                                                                          : QString();
}

namespace {

constexpr uint32_t kReadId = 1;
constexpr uint32_t kWriteId = 2;
// Four 32-bit words: id, offset, size and the read's number in the queue. A write header has the
// first three only. The data follows its header directly in both cases.
constexpr int kReadHeader = 16;
constexpr int kWriteHeader = 12;
// The end mark is a zero word where the next id would stand; it cannot be taken for a request
// because the ids are 1 and 2.
constexpr int kEndMark = 4;

// The add-on's version words and the word where a client names its own.
constexpr uint32_t kFSUIPCVersionOffset = 0x3304;
constexpr uint32_t kSimVersionOffset = 0x3308;
constexpr uint32_t kClientVersionOffset = 0x330A;
constexpr uint32_t kSimVersionMark = 0xFADE;
constexpr uint32_t kOldestFSUIPC = 0x19980004;
// With the pause after each try, an add-on that answers but leaves its versions at 0 holds up
// opening for at least 5 x 100 = 500 ms.
constexpr int kHandshakeTries = 5;
constexpr std::chrono::milliseconds kHandshakePause{100};

void putWord(QByteArray& block, int position, uint32_t value) {
    // The position need not be a multiple of four: a 2-byte write at the start puts the next
    // header at 14. No bounds are checked here; queue has made sure there is room.
    qToLittleEndian(value, block.data() + position);
}

// Each process names its block after itself, so two programs never share one.
QString blockName() {
    // Process 0x1A2B gets "FSASMLIB:IPC:1A2B:1".
    return QStringLiteral("FSASMLIB:IPC:") +
           QString::number(QCoreApplication::applicationPid(), 16).toUpper() + QStringLiteral(":1");
}

int32_t blockStepResult(SimTransport::BlockStep step) {
    switch (step) {
    case SimTransport::BlockStep::Ready:
        return kSimOkay;
    case SimTransport::BlockStep::NoMessage:
        return kSimNoMessage;
    case SimTransport::BlockStep::NoAtom:
        return kSimNoAtom;
    case SimTransport::BlockStep::NoMapping:
        return kSimNoMapping;
    case SimTransport::BlockStep::NoView:
        return kSimNoView;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new step is left out.
    return kSimNoMapping;
}

} // namespace

// The transport must not be null: closing calls it without a test, and the destructor closes.
SimLink::SimLink(std::shared_ptr<SimTransport> transport)
    : mTransport(std::move(transport)), mBlock(kBlockSize, '\0') {}

SimLink::~SimLink() {
    CloseSimLink();
}

void SimLink::setTransport(std::shared_ptr<SimTransport> transport) {
    // Closed first, so that the block is released by the transport that opened it. The link has to
    // be opened again afterwards.
    CloseSimLink();
    mTransport = std::move(transport);
}

// Forgets the window and the queue without releasing the transport's block; CloseSimLink is what
// gives that back.
void SimLink::ResetSimLink() {
    mWindow = 0;
    mOpen = false;
    clearQueue();
}

void SimLink::clearQueue() {
    // The bytes of the block stay as they were, which is why a read clears its own data area when
    // it is queued.
    mNext = 0;
    mQueued.clear();
}

void SimLink::CloseSimLink() {
    mWindow = 0;
    clearQueue();
    // Released even when the link was only forgotten, so nothing stays behind.
    mTransport->closeBlock();
    mOpen = false;
}

bool SimLink::OpenSimLink(int32_t required, int32_t& result) {
    // Zero means "not answered yet" to the handshake, so values from an earlier opening must not
    // remain.
    mFSUIPCVersion = 0;
    mSimVersion = 0;
    if (mOpen) {
        result = kSimAlreadyOpen;
        return false;
    }
    mThroughOlderWindow = false;
    mWindow = mTransport->findWindow(QStringLiteral("UIPCMAIN"));
    if (mWindow == 0) {
        mWindow = mTransport->findWindow(QStringLiteral("FS98MAIN"));
        // Remembered for one purpose: if the peer turns out not to be genuine, it decides which of
        // two errors is reported.
        mThroughOlderWindow = true;
    }
    if (mWindow == 0) {
        result = kSimNoPeer;
        return false;
    }
    result = blockStepResult(
        mTransport->openBlock(QStringLiteral("FSASMLIB:IPC"), blockName(), kBlockSize));
    if (result != kSimOkay) {
        CloseSimLink();
        return false;
    }
    // Set before the handshake, since queueing and sending refuse to work on a closed link. The
    // failure paths below close it again.
    mOpen = true;
    clearQueue();

    if (!runHandshake(result)) {
        CloseSimLink();
        return false;
    }
    // Also catches a handshake that used up its tries without an answer, because versions still at
    // 0 fail both tests.
    const bool genuine = (mSimVersion >> 16) == kSimVersionMark && mFSUIPCVersion > kOldestFSUIPC;
    if (!genuine) {
        result = mThroughOlderWindow ? kSimNoServer : kSimWrongVersion;
        CloseSimLink();
        return false;
    }
    // The mark has been checked, so only the number is kept: 0xFADE0007 becomes 7, which is
    // "FS2004" in gSimNames.
    mSimVersion &= 0xFFFF;
    // A required number of 0 accepts whichever simulator answers.
    if (required != 0 && static_cast<uint32_t>(required) != mSimVersion) {
        result = kSimNotRequested;
        CloseSimLink();
        return false;
    }
    result = kSimOkay;
    return true;
}

bool SimLink::runHandshake(int32_t& result) {
    const std::array<std::byte, 2> clientVersion{};
    for (int attempt = 0; attempt < kHandshakeTries; ++attempt) {
        // Queued afresh in each round, because a finished exchange empties the queue.
        if (!QueueSimRead(kFSUIPCVersionOffset, 4, mFSUIPCVersion, result) ||
            !QueueSimRead(kSimVersionOffset, 4, mSimVersion, result))
            return false;
        if (!QueueSimWrite(kClientVersionOffset, 2, clientVersion, result) && attempt == 0)
            return false;
        if (!ProcessSimRequests(result))
            return false;
        mTransport->pause(kHandshakePause);
        // One version alone is not enough, as both are needed for the test that follows in
        // OpenSimLink.
        if (mFSUIPCVersion != 0 && mSimVersion != 0)
            break;
    }
    return true;
}

bool SimLink::queue(const Request& request, int32_t& result) {
    if (!mOpen) {
        result = kSimNotOpen;
        return false;
    }
    const int header = request.id == kReadId ? kReadHeader : kWriteHeader;
    // Added up in 64 bits so that a huge size cannot wrap round and seem to fit. Room for the end
    // mark is counted each time but not used up: a first 2-byte write needs 0 + 2 + 12 + 4 = 18,
    // yet the next request starts at 14.
    const int64_t needed = int64_t(mNext) + request.size + header + kEndMark;
    if (needed > kRequestRoom) {
        result = kSimFull;
        return false;
    }
    // The add-on never sees where a read lands: the header carries only the
    // read's number in the queue, and the copy is made from our own list.
    putWord(mBlock, mNext, request.id);
    putWord(mBlock, mNext + 4, request.offset);
    putWord(mBlock, mNext + 8, request.size);
    // Numbers start at 1, leaving 0 for a read without a destination. The number is taken before
    // the request joins the list, hence the + 1.
    if (request.id == kReadId)
        putWord(mBlock, mNext + 12,
                request.destination.empty() ? 0 : static_cast<uint32_t>(mQueued.size() + 1));
    Request queued = request;
    // The start of the header, from which the reply check and the copying of results find this
    // request again.
    queued.position = mNext;
    mQueued.push_back(queued);
    mNext += header + static_cast<int>(request.size);
    result = kSimOkay;
    return true;
}

bool SimLink::QueueSimRead(uint32_t offset, uint32_t size, std::span<std::byte> destination,
                           int32_t& result) {
    // A destination that is too short is refused, but an empty one is allowed: its data is fetched
    // and dropped. On a closed link the test is skipped so that queue reports the link as not
    // open.
    if (mOpen && !destination.empty() && destination.size() < size) {
        result = kSimBadData;
        return false;
    }
    // Noted first, because queue moves the fill position on.
    const int start = mNext;
    if (!queue({kReadId, 0, offset, size,
                destination.first(std::min<size_t>(destination.size(), size))},
               result))
        return false;
    // Clears what an earlier exchange left in the block. It must follow a successful queue, which
    // has proved that size bytes fit.
    std::memset(mBlock.data() + start + kReadHeader, 0, size);
    return true;
}

bool SimLink::QueueSimWrite(uint32_t offset, uint32_t size, std::span<const std::byte> source,
                            int32_t& result) {
    if (mOpen && source.size() < size) {
        result = kSimBadData;
        return false;
    }
    const int start = mNext;
    if (!queue({kWriteId, 0, offset, size, {}}, result))
        return false;
    // The data is copied at once, so the caller may change or free the source right after this
    // call, unlike the destination of a read.
    std::memcpy(mBlock.data() + start + kWriteHeader, source.data(), size);
    return true;
}

bool SimLink::QueueSimWriteText(uint32_t offset, uint32_t size, const QString& text,
                                int32_t& result) {
    QByteArray bytes = encodeWindows1252(text);
    // Cut or filled with zeros to exactly size bytes: "AB" with size 4 gives A, B, 0, 0, and with
    // size 1 gives A. A text that fills the size has no closing zero.
    bytes.resize(std::min<qsizetype>(bytes.size(), size));
    bytes.append(QByteArray(static_cast<qsizetype>(size) - bytes.size(), '\0'));
    return QueueSimWrite(offset, size, std::as_bytes(std::span(bytes.constData(), bytes.size())),
                         result);
}

bool SimLink::replyMatches(const QByteArray& reply) const {
    // The add-on may fill the reads' data and nothing else: every header and
    // the end mark must come back as they went, in a block of the same size.
    if (reply.size() != mBlock.size())
        return false;
    for (const Request& request : mQueued) {
        const int header = request.id == kReadId ? kReadHeader : kWriteHeader;
        if (std::memcmp(reply.constData() + request.position, mBlock.constData() + request.position,
                        header) != 0)
            return false;
    }
    return std::memcmp(reply.constData() + mNext, mBlock.constData() + mNext, kEndMark) == 0;
}

bool SimLink::ProcessSimRequests(int32_t& result) {
    if (!mOpen) {
        result = kSimNotOpen;
        return false;
    }
    if (mNext == 0) {
        result = kSimNothingQueued;
        return false;
    }
    // Written only now, when the last request is known; the room test in queue has kept four bytes
    // for it.
    putWord(mBlock, mNext, 0);
    QByteArray exchanged;
    SimTransport::Reply reply;
    // A send that fails or times out is tried again after a pause, up to
    // kSendTries sends in all; each one hands over the block as queued.
    for (int send = 1; send <= kSendTries; ++send) {
        // A fresh copy for each send, as the exchange may change it. The original block stays
        // untouched and serves as the pattern for replyMatches.
        exchanged = mBlock;
        reply = mTransport->send(mWindow, exchanged, kSendTimeout);
        // The last send leaves the loop at once, so no pause is spent when nothing follows it.
        if (reply.outcome == SimTransport::Reply::Outcome::Answered || send == kSendTries)
            break;
        mTransport->pause(kSendRetryPause);
    }
    if (reply.outcome != SimTransport::Reply::Outcome::Answered) {
        // A peer that still hangs or is gone would block every later exchange.
        result = reply.outcome == SimTransport::Reply::Outcome::Failed && reply.systemError != 0
                     ? kSimSendFailed
                     : kSimTimedOut;
        CloseSimLink();
        return false;
    }
    // Here the peer did answer, so the link stays open and only the queue is dropped; the caller
    // can queue again without reopening.
    if (reply.value != 1 || !replyMatches(exchanged)) {
        result = kSimBadData;
        clearQueue();
        return false;
    }
    // Results are copied after the whole reply has passed its checks, so a failed exchange leaves
    // the destinations unchanged.
    for (const Request& request : mQueued) {
        if (request.id == kReadId && !request.destination.empty())
            std::memcpy(request.destination.data(),
                        exchanged.constData() + request.position + kReadHeader,
                        request.destination.size());
    }
    clearQueue();
    result = kSimOkay;
    return true;
}

SimLink& simLink() {
    // Created at the first call and closed by its destructor when the program ends. The link has
    // no lock of its own, so calls from several threads must be kept apart.
    static SimLink link(systemSimTransport());
    return link;
}

namespace {
SimLinkStatus& statusRecord() {
    static SimLinkStatus status;
    return status;
}
} // namespace

// The reference stays valid, but the next ConnectSimLink overwrites the record behind it; copy it
// to keep the old values.
const SimLinkStatus& simLinkStatus() {
    return statusRecord();
}

QString ConnectSimLink() {
    SimLink& link = simLink();
    // An open link is released before the next opening: a forgotten block
    // would keep its name, and opening under that name again fails.
    link.CloseSimLink();
    link.ResetSimLink();
    SimLinkStatus& status = statusRecord();
    // Emptied before the attempt, so a failed one does not show the name and version of an earlier
    // connection.
    status = SimLinkStatus{};
    int32_t result = kSimOkay;
    const bool opened = link.OpenSimLink(0, result);
    status.result = result;
    if (!opened) {
        gSimConnected = 0;
        return QStringLiteral("Flight Simulator Not Running");
    }
    const uint32_t number = link.SimulatorVersion();
    // A number past the list, 9 or higher, still counts as connected, but with an empty name.
    status.simName = number < gSimNames.size() ? gSimNames[number] : QString();
    status.versionText = fsuipcVersionText(link.FSUIPCVersion());
    gSimConnected = -1;
    return QStringLiteral("Flight Simulator v:") + status.simName;
}

QString fsuipcVersionText(uint32_t version) {
    auto digit = [version](int shift) {
        return QString::number((version >> shift) & 0xF, 16).toUpper();
    };
    // Four hexadecimal digits from the high word: 0x30750003 gives "3.075".
    QString text = digit(28) + '.' + digit(24) + digit(20) + digit(16);
    if ((version & 0xFFFF) != 0)
        text += QChar(u'a' + static_cast<int>(version & 0xFF) - 1);
    return text;
}

int32_t Shift(int32_t value, int n, int direction) {
    // Nothing shifted stays nothing, whatever the count: 0 times an endless
    // factor would be no number at all.
    if (value == 0)
        return 0;
    const double factor = std::ldexp(1.0, n);
    // A direction other than 0 shifts left, 0 shifts right, and a negative n reverses either.
    // Right shifts cut towards zero: -5 by 1 gives -2, where the >> operator would give -3.
    const double shifted = direction != 0 ? value * factor : std::trunc(value / factor);
    // Tested while still a double, because converting a value out of range is undefined. 1 shifted
    // left by 31 is 2147483648 and throws, while -1 by 31 just fits.
    if (shifted > std::numeric_limits<int32_t>::max() ||
        shifted < std::numeric_limits<int32_t>::min())
        throw std::overflow_error("Shift");
    return static_cast<int32_t>(shifted);
}

} // namespace vmk
