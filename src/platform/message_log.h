#pragma once

#include <QString>

namespace vmk {

// The program's message list as the long runs (generation, compile runs,
// installation) report into it: lines, bold lines, and whether a run is
// going. The message window implements it and becomes the program's log when
// it is created; until then, and in a run without any window, the lines go
// nowhere.
class MessageLog {
public:
    virtual ~MessageLog() = default;
    // Removes every line.
    virtual void ClearLines() = 0;
    // Appends a line at the end.
    virtual int AddLine(const QString& text) = 0;
    // Appends the separating line, a single blank.
    virtual int AddBlankLine() = 0;
    // Appends a line in bold, scrolled into view.
    virtual int AddBoldLine(const QString& text) = 0;
    // Closing the list is refused while a run is going.
    virtual void SetCloseEnabled(bool enabled) = 0;
    // Brings the list to the front without waiting.
    virtual void ShowMessages() = 0;
    // Shows the lines so far at once (long runs keep the event loop busy).
    virtual void Refresh() = 0;
};

// The log in force: the one set last, or one that keeps nothing.
MessageLog& messageLog();
// Installs a log (nullptr: the one that keeps nothing). The caller keeps it
// alive while it is installed.
void setMessageLog(MessageLog* log);

} // namespace vmk
