#include "platform/message_log.h"

namespace vmk {

namespace {

class DiscardingLog final : public MessageLog {
public:
    void ClearLines() override {}
    int AddLine(const QString&) override { return -1; }
    int AddBlankLine() override { return -1; }
    int AddBoldLine(const QString&) override { return -1; }
    void SetCloseEnabled(bool) override {}
    void ShowMessages() override {}
    void Refresh() override {}
};

DiscardingLog gDiscardingLog;
MessageLog* gLog = nullptr;

} // namespace

MessageLog& messageLog() {
    return gLog ? *gLog : gDiscardingLog;
}

void setMessageLog(MessageLog* log) {
    gLog = log;
}

} // namespace vmk
