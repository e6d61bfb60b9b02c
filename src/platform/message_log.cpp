/*
 * Keeps one program-wide log pointer, with a silent log behind it so that callers always get a
 * usable reference.
 */
#include "platform/message_log.h"

namespace vmk {

namespace {

class NoLog : public MessageLog {
public:
    void addLine(const QString&, bool) override {}
};

MessageLog* gLog = nullptr;

} // namespace

void setMessageLog(MessageLog* log) {
    gLog = log;
}

MessageLog& messageLog() {
    static NoLog nowhere;
    return gLog ? *gLog : nowhere;
}

} // namespace vmk
