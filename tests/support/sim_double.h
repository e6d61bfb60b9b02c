#pragma once

#include "platform/sim_transport.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace vmk::test {

// A simulator add-on in the test's own process. It answers the link's block
// as the add-on does: every read request gets the bytes at its offset, every
// write request puts its bytes there, and the answer is 1. Its offsets start
// with a genuine add-on of version 3.612 inside the 2004 simulator.
class SimDouble final : public SimTransport {
public:
    SimDouble();

    // The class name of the window it shows: "UIPCMAIN", "FS98MAIN", or
    // empty for no window at all.
    QString windowClass = QStringLiteral("UIPCMAIN");
    // The step of preparing the block that fails (Ready: none).
    BlockStep failingStep = BlockStep::Ready;
    // A hung add-on never answers; a vanished one cannot be reached.
    bool hung = false;
    bool vanished = false;
    // The first so many sends time out before it answers.
    int unansweredSends = 0;
    // The answer it gives to a block.
    uint32_t answer = 1;
    // Changes the block after it was served, before it goes back.
    std::function<void(QByteArray&)> tamper;

    // The add-on's memory at its offsets.
    void setWord(uint32_t offset, uint32_t value);
    void setHalfWord(uint32_t offset, uint16_t value);
    uint32_t word(uint32_t offset) const;
    uint16_t halfWord(uint32_t offset) const;

    // What the link did with it. The client's version word, written at
    // 0x330A, is kept apart: that offset goes on reading the simulator mark.
    int clientVersion = -1;
    int sends = 0;
    int pauses = 0;
    bool blockOpen = false;
    QString messageName;
    QString blockName;
    std::chrono::milliseconds lastTimeout{0};
    std::chrono::milliseconds lastPause{0};

    uint32_t findWindow(const QString& className) override;
    BlockStep openBlock(const QString& message, const QString& block, int size) override;
    void closeBlock() override;
    Reply send(uint32_t window, QByteArray& block, std::chrono::milliseconds timeout) override;
    void pause(std::chrono::milliseconds duration) override;

private:
    void serve(QByteArray& block);
    QByteArray mMemory;
};

} // namespace vmk::test
