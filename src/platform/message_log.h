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
    // A run's frame: it clears the list when it starts, shows it, keeps it
    // from being closed while it goes and shows its lines at once. A log
    // without a window has none of these.
    virtual void clearLines() {}
    virtual void showMessages() {}
    virtual void setCloseEnabled(bool /*enabled*/) {}
    virtual void refresh() {}
};

// The installed log (not owned; null takes it away).
void setMessageLog(MessageLog* log);
MessageLog& messageLog();

} // namespace vmk
