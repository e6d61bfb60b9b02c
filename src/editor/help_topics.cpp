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
    if (OpenHelpPage(page))
        return true;
    MsgBox(QStringLiteral("Help is not available: the help page could not be opened in the "
                          "web browser.\r\nThe pages are copied to ") +
               HelpPagesFolder(),
           BoxButtons::OK, BoxIcon::Exclamation, ErrorTitle());
    return false;
}

} // namespace

QString HelpContentsPage() {
    return QStringLiteral("contents.html");
}

QString HelpPageFor(int contextNumber) {
    for (const HelpTopic& topic : kTopics)
        if (topic.context == contextNumber && HelpPageExists(QString::fromLatin1(topic.page)))
            return QString::fromLatin1(topic.page);
    return HelpContentsPage();
}

bool ShowHelpContents() {
    return showPage(HelpContentsPage());
}

bool ShowHelpTopic(int contextNumber) {
    return showPage(HelpPageFor(contextNumber));
}

} // namespace vmk
