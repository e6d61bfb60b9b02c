/*
 * Plays the add-on's side of the transport inside the test, with no real window or shared block.
 * findWindow hands out a fixed handle, openBlock has to succeed before send will serve anything,
 * and send passes the block to serve, which works through its requests against a 64 KB memory. The
 * public switches make chosen steps fail, and the counters and last values record what the caller
 * did.
 */
#include "support/sim_double.h"

#include <QtEndian>
#include <cstring>

namespace vmk::test {

namespace {
constexpr uint32_t kWindow = 0x51A;
constexpr int kMemorySize = 0x10000;

uint32_t wordAt(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<uint32_t>(bytes.constData() + at);
}
} // namespace

SimDouble::SimDouble() : mMemory(kMemorySize, '\0') {
    setWord(0x3304, 0x36120000);
    // Stored little-endian, so the half word at 0x3308 reads 0x0007 and the one at 0x330A reads
    // 0xFADE.
    setWord(0x3308, 0xFADE0007);
}

void SimDouble::setWord(uint32_t offset, uint32_t value) {
    qToLittleEndian(value, mMemory.data() + offset);
}

void SimDouble::setHalfWord(uint32_t offset, uint16_t value) {
    qToLittleEndian(value, mMemory.data() + offset);
}

uint32_t SimDouble::word(uint32_t offset) const {
    return wordAt(mMemory, offset);
}

uint16_t SimDouble::halfWord(uint32_t offset) const {
    return qFromLittleEndian<uint16_t>(mMemory.constData() + offset);
}

uint32_t SimDouble::findWindow(const QString& className) {
    return className == windowClass ? kWindow : 0;
}

SimTransport::BlockStep SimDouble::openBlock(const QString& message, const QString& block, int) {
    // A block of the same name that still exists cannot be made again.
    if (blockOpen)
        return BlockStep::NoMapping;
    // A failing step leaves blockOpen and the recorded names as they were.
    if (failingStep != BlockStep::Ready)
        return failingStep;
    messageName = message;
    blockName = block;
    blockOpen = true;
    return BlockStep::Ready;
}

void SimDouble::closeBlock() {
    blockOpen = false;
}

SimTransport::Reply SimDouble::send(uint32_t window, QByteArray& block,
                                    std::chrono::milliseconds timeout) {
    ++sends;
    lastTimeout = timeout;
    // The count has already gone up, so with unansweredSends at 2 the first two calls time out and
    // the third is served. The time-out is reported at once, without waiting, and leaves block and
    // memory untouched.
    if (hung || sends <= unansweredSends)
        return {Reply::Outcome::TimedOut, 0, 0};
    if (vanished || window != kWindow || !blockOpen)
        return {Reply::Outcome::Failed, 0, 1400}; // the system's "invalid window"
    serve(block);
    if (tamper)
        tamper(block);
    return {Reply::Outcome::Answered, answer, 0};
}

// Returns at once, so retries cost a test no time.
void SimDouble::pause(std::chrono::milliseconds duration) {
    ++pauses;
    lastPause = duration;
}

void SimDouble::serve(QByteArray& block) {
    qsizetype at = 0;
    while (at + 4 <= block.size()) {
        const uint32_t id = wordAt(block, at);
        // Any other id ends the walk; requests served before it keep their effect.
        if (id != 1 && id != 2)
            return;
        const uint32_t offset = wordAt(block, at + 4);
        const uint32_t size = wordAt(block, at + 8);
        // The data follows a 16-byte head in a read request and a 12-byte head in a write request.
        // A two-byte write at 0 therefore puts the next request at 14.
        const qsizetype data = at + (id == 1 ? 16 : 12);
        if (offset + size > kMemorySize || data + size > block.size())
            return;
        if (id == 1)
            std::memcpy(block.data() + data, mMemory.constData() + offset, size);
        else if (offset == 0x330A && size == 2)
            clientVersion = qFromLittleEndian<uint16_t>(block.constData() + data);
        else
            std::memcpy(mMemory.data() + offset, block.constData() + data, size);
        at = data + size;
    }
}

} // namespace vmk::test
