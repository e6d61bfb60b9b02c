#pragma once

#include <QString>

namespace vmk {

// The program's message list, where long runs (generation, compilation,
// installation) report their steps line by line. The program installs its
// window once; while none is installed the lines go nowhere, so a run needs
// no window.
class MessageLog {
public:
    virtual ~MessageLog() = default;
    // Appends a line at the end; a bold line is also scrolled into view.
    virtual void addLine(const QString& text, bool bold = false) = 0;
};

// The installed log (not owned; null takes it away).
void SetMessageLog(MessageLog* log);
MessageLog& messageLog();

} // namespace vmk
