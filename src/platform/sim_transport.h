#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

namespace vmk {

// How the simulator link reaches the simulator add-on: finding its window,
// preparing the named shared block the requests travel in, and handing that
// block over with the link's message. The client owns the block's bytes and
// the rules of the request records; a transport only carries them.
class SimTransport {
public:
    // Which step of preparing the block failed, if any.
    enum class BlockStep { Ready, NoMessage, NoAtom, NoMapping, NoView };

    struct Reply {
        enum class Outcome {
            Answered, // the peer took the block and answered
            TimedOut, // the peer did not answer within the time allowed
            Failed,   // the message could not be delivered (the peer is gone)
        };
        Outcome outcome = Outcome::Failed;
        // The peer's answer; 1 means every request was served.
        uint32_t value = 0;
        // The system's error code for a failed delivery, 0 when it gave none.
        int systemError = 0;
    };

    virtual ~SimTransport() = default;

    // The peer's window of that class name, 0 when none runs.
    virtual uint32_t findWindow(const QString& className) = 0;
    // Registers the link's message and makes the named shared block of `size`
    // bytes ready; on a failure nothing prepared is left behind.
    virtual BlockStep openBlock(const QString& messageName, const QString& blockName, int size) = 0;
    // Releases what openBlock prepared; harmless when nothing is.
    virtual void closeBlock() = 0;
    // Hands the block to the window and waits at most `timeout` for the
    // answer; an answered block comes back in `block` as the peer left it.
    virtual Reply send(uint32_t window, QByteArray& block, std::chrono::milliseconds timeout) = 0;
    // Waits between two tries of the opening handshake.
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

// The transport of this platform: no simulator add-on runs beside a Linux
// program, so it finds no window and the link reports the simulator as not
// running.
std::shared_ptr<SimTransport> systemSimTransport();

} // namespace vmk
