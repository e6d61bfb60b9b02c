#include "platform/sim_transport.h"

#include <QThread>

namespace vmk {

namespace {

// The add-on's window and the message it answers exist only inside a
// running simulator on its own system; here there is never one to find.
class NoSimulatorTransport final : public SimTransport {
public:
    uint32_t findWindow(const QString&) override { return 0; }
    BlockStep openBlock(const QString&, const QString&, int) override {
        return BlockStep::NoMessage;
    }
    void closeBlock() override {}
    Reply send(uint32_t, QByteArray&, std::chrono::milliseconds) override { return {}; }
    void pause(std::chrono::milliseconds duration) override {
        QThread::msleep(static_cast<unsigned long>(duration.count()));
    }
};

} // namespace

std::shared_ptr<SimTransport> systemSimTransport() {
    return std::make_shared<NoSimulatorTransport>();
}

} // namespace vmk
