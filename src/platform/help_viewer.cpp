#include "platform/help_viewer.h"

#include "platform/url_opener.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

// The resources of a static library are registered by hand.
static void registerHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace vmk {

namespace {

const QString kResourceFolder = QStringLiteral(":/help");

void ensureRegistered() {
    static const bool registered = [] {
        registerHelpResources();
        return true;
    }();
    Q_UNUSED(registered);
}

bool copyOut(const QString& resource, const QString& target) {
    QFile in(resource);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = in.readAll();
    // An unchanged copy is left alone, so an open browser tab keeps its file.
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return true;
    existing.close();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(content);
    return out.commit();
}

} // namespace

QString helpPagesFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("help"));
}

bool helpPageExists(const QString& page) {
    ensureRegistered();
    // Only plain names of the help folder: a name never reaches outside it.
    if (page.isEmpty() || page.contains(QLatin1Char('/')) || page.startsWith(QLatin1Char('.')))
        return false;
    return QFileInfo(kResourceFolder + QLatin1Char('/') + page).isFile();
}

bool openHelpPage(const QString& page) {
    if (!helpPageExists(page))
        return false;
    const QString folder = helpPagesFolder();
    if (!QDir().mkpath(folder))
        return false;
    QDirIterator pages(kResourceFolder, QDir::Files);
    while (pages.hasNext()) {
        const QString resource = pages.next();
        if (!copyOut(resource, QDir(folder).filePath(QFileInfo(resource).fileName())))
            return false;
    }
    return openInDesktopBrowser(QUrl::fromLocalFile(QDir(folder).filePath(page)));
}

} // namespace vmk
