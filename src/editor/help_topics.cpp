/*
 * Turns a help context number into a page file and opens it, telling the user when that fails.
 * Both show functions go through showPage, so its result reaches their callers.
 */
#include "editor/help_topics.h"

#include "core/globals.h"
#include "platform/help_viewer.h"
#include "platform/user_prompts.h"

namespace vmk {

namespace {

struct HelpTopic {
    int context;
    const char* page;
};

const HelpTopic kTopics[] = {
    {kHelpTroubleshooting, "troubleshooting.html"},
    {kHelpHotKeys, "hotkeys.html"},
};

bool showPage(const QString& page) {
    if (openHelpPage(page))
        return true;
    msgBox(QStringLiteral("Help is not available: the help page could not be opened in the "
                          "web browser.\r\nThe pages are copied to ") +
               helpPagesFolder(),
           BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
    return false;
}

} // namespace

QString helpContentsPage() {
    return QStringLiteral("contents.html");
}

QString helpPageFor(int contextNumber) {
    // A listed page counts only if its file exists: 850 gives troubleshooting.html, but
    // contents.html when that file is gone, as does an unlisted number such as 999.
    for (const HelpTopic& topic : kTopics)
        if (topic.context == contextNumber && helpPageExists(QString::fromLatin1(topic.page)))
            return QString::fromLatin1(topic.page);
    return helpContentsPage();
}

bool showHelpContents() {
    return showPage(helpContentsPage());
}

bool showHelpTopic(int contextNumber) {
    return showPage(helpPageFor(contextNumber));
}

} // namespace vmk
