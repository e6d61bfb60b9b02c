#include "editor/web_links.h"

#include "editor/browser_window.h"

#include <QStringList>

namespace vmk {

namespace {

// The program's own pages all live under this address.
const QString kOwnSite = QStringLiteral("https://vellumark.example.org");

const QStringList& internetHelpAddresses() {
    static const QStringList addresses{
        kOwnSite + QStringLiteral("/documentation/faq.html"), // Documentation and FAQ
        kOwnSite + QStringLiteral("/suggestions.html"),       // Suggestion for Development
        kOwnSite + QStringLiteral("/bug-report.html"),        // Bug Report
        kOwnSite + QStringLiteral("/forum/"),                 // Discussion Forum
    };
    return addresses;
}

const QStringList& linkAddresses() {
    static const QStringList addresses{
        QString(),                              // the support-website item has no page of its own
        kOwnSite + QStringLiteral("/support/"), // support site and discussion group
        QStringLiteral("https://www.flightsimulator.com/"),    // Microsoft Flight Simulator Website
        QStringLiteral("https://www.flightsim.com/"),          // CFS and FS2000 Scenery
        QStringLiteral("https://www.fsdeveloper.com/"),        // freeware compilers, disassemblers
        QStringLiteral("https://www.gimp.org/"),               // graphics tools
        QStringLiteral("https://www.fsdeveloper.com/wiki/"),   // scenery design help and tools
        QStringLiteral("https://ourairports.com/"),            // Actual Airport Information
        QStringLiteral("https://library.avsim.net/"),          // Scenery Hall of Fame
        QStringLiteral("https://www.avsim.com/"),              // flight-simulation community
        QStringLiteral("https://www.simflight.com/"),          // flight-simulation news
        QStringLiteral("https://forums.flightsimulator.com/"), // flight-simulation forums
        QStringLiteral("https://www.7-zip.org/"),              // zip archive tool
        QStringLiteral("https://infozip.sourceforge.net/"),    // self-extracting archive tool
    };
    return addresses;
}

QString addressAt(const QStringList& addresses, int index) {
    return (index >= 1 && index <= addresses.size()) ? addresses[index - 1] : QString();
}

} // namespace

QString internetHelpAddress(int index) {
    return addressAt(internetHelpAddresses(), index);
}

QString linkAddress(int index) {
    return addressAt(linkAddresses(), index);
}

BrowserWindow* openBrowserWindow(const QString& address) {
    if (address.isEmpty())
        return nullptr;
    auto* window = new BrowserWindow;
    window->StartingAddress = address;
    window->show();
    return window;
}

} // namespace vmk
