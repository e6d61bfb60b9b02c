#pragma once

#include "platform/sim_transport.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vmk {

// The link to the simulator add-on: read and write requests at its numbered
// offsets travel in a shared block of request records, all fields
// little-endian 32-bit:
//   read   {1, offset, size, token}  followed by size bytes the add-on fills
//   write  {2, offset, size}         followed by size data bytes
//   end    {0}
// The add-on answers 1 when it served every request.

// Result codes; gFSUIPCStatus holds their texts.
enum SimResult : int32_t {
    kSimOkay = 0,
    kSimAlreadyOpen = 1,
    kSimNoPeer = 2,
    kSimNoMessage = 3,
    kSimNoAtom = 4,
    kSimNoMapping = 5,
    kSimNoView = 6,
    kSimWrongVersion = 7,
    kSimNotRequested = 8,
    kSimNotOpen = 9,
    kSimNothingQueued = 10,
    kSimTimedOut = 11,
    kSimSendFailed = 12,
    kSimBadData = 13,
    kSimNoServer = 14,
    kSimFull = 15,
};

// -1 after a successful ConnectSimLink, 0 after a failed one.
extern int16_t gSimConnected;
// The texts of the result codes 0..15.
extern const std::array<QString, 16> gFSUIPCStatus;
// Simulator names by simulator number 0..8.
extern const std::array<QString, 9> gSimNames;

// The text of a result code; empty for a code outside 0..15.
QString simStatusText(int32_t code);

class SimLink {
public:
    static constexpr int kBlockSize = 0x8000;
    // Requests and their end mark stay within this many bytes of the block.
    static constexpr int kRequestRoom = 0x7F00;

    explicit SimLink(std::shared_ptr<SimTransport> transport);
    ~SimLink();
    SimLink(const SimLink&) = delete;
    SimLink& operator=(const SimLink&) = delete;

    // Closes the link, then carries on over the other transport.
    void setTransport(std::shared_ptr<SimTransport> transport);

    // Forgets the link without releasing anything.
    void ResetSimLink();
    // Finds the add-on, prepares the block and runs the version handshake;
    // `required` is a simulator number, 0 for any. True when the link is open.
    bool OpenSimLink(int32_t required, int32_t& result);
    void CloseSimLink();
    bool isOpen() const { return mOpen; }

    // Queues a read whose bytes land in `destination` (which must hold `size`
    // bytes; an empty one takes nothing) once ProcessSimRequests succeeds.
    bool QueueSimRead(uint32_t offset, uint32_t size, std::span<std::byte> destination,
                      int32_t& result);
    template <class T>
    bool QueueSimRead(uint32_t offset, uint32_t size, T& destination, int32_t& result) {
        return QueueSimRead(offset, size, std::as_writable_bytes(std::span(&destination, 1)),
                            result);
    }
    // Queues a write of `size` bytes taken from `source`.
    bool QueueSimWrite(uint32_t offset, uint32_t size, std::span<const std::byte> source,
                       int32_t& result);
    // Queues a write of the text in the Windows code page, cut or padded with
    // zero bytes to `size`.
    bool QueueSimWriteText(uint32_t offset, uint32_t size, const QString& text, int32_t& result);
    // Sends the queued requests; on success every read destination holds its
    // data, on failure none was touched. The queue starts afresh either way.
    // A send that fails is tried again after 100 ms, up to 10 sends; a peer
    // that answers none of them (hung or gone) closes the link.
    bool ProcessSimRequests(int32_t& result);

    uint32_t FSUIPCVersion() const { return mFSUIPCVersion; }
    // After a successful open: the simulator number (its low 16 bits).
    uint32_t SimulatorVersion() const { return mSimVersion; }

    // How long one send may wait for the add-on, how many sends an exchange
    // makes before it gives up, and the pause before each new try.
    static constexpr std::chrono::milliseconds kSendTimeout{2000};
    static constexpr int kSendTries = 10;
    static constexpr std::chrono::milliseconds kSendRetryPause{100};

private:
    struct Request {
        uint32_t id = 0;
        int position = 0;
        uint32_t offset = 0;
        uint32_t size = 0;
        std::span<std::byte> destination;
    };

    bool queue(const Request& request, int32_t& result);
    bool runHandshake(int32_t& result);
    bool replyMatches(const QByteArray& reply) const;
    void clearQueue();

    std::shared_ptr<SimTransport> mTransport;
    uint32_t mWindow = 0;
    // Found by the older window class, the one the network client also uses.
    bool mThroughOlderWindow = false;
    // The block is prepared and requests may be queued.
    bool mOpen = false;
    QByteArray mBlock;
    int mNext = 0;
    std::vector<Request> mQueued;
    uint32_t mFSUIPCVersion = 0;
    uint32_t mSimVersion = 0;
};

// The program's link, over the platform's transport until another is set.
SimLink& simLink();

// What the last ConnectSimLink found: the result code, the simulator's name
// and the add-on's version text.
struct SimLinkStatus {
    int32_t result = kSimNotOpen;
    QString simName;
    QString versionText;
};
const SimLinkStatus& simLinkStatus();

// Opens the program's link afresh for any simulator; sets gSimConnected and
// returns the text for the live-position bar: "Flight Simulator v:" and the
// simulator's name, or "Flight Simulator Not Running".
QString ConnectSimLink();

// The add-on's version word as text: its four highest hexadecimal digits as
// "d.ddd", then a letter when the low half is not zero (1 gives "a").
QString fsuipcVersionText(uint32_t version);

// value x 2^n when direction is not 0, else value / 2^n with the fraction
// dropped; a result beyond 32 bits throws std::overflow_error("Shift").
// A value of 0 gives 0 for any count.
int32_t Shift(int32_t value, int n, int direction);

} // namespace vmk
