/*
 * Finds the textures that a scenery's macro objects name, installs missing ones into the
 * simulator's Texture folder, and loads a texture file for preview. CheckTextures first rebuilds
 * the shared list gNeededTextures and then sends each name through FindTextureFile, which searches
 * the configured folders and falls back to copying. R8BMP uses the same search for a bare name, so
 * even a preview can install a file. Folder settings are read from the active configuration at
 * every call, and an empty setting travels through the helpers as an empty path that the callers
 * skip.
 */
#include "objects/textures.h"

#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "objects/user_api.h"
#include "platform/file_services.h"
#include "platform/message_log.h"
#include "platform/path_resolver.h"
#include "platform/user_prompts.h"
#include "tables/color_tables.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vmk {

QStringList gNeededTextures{QString()};

namespace {

const QString kNotFound = QStringLiteral(" FILE NOT FOUND ");

// A stored folder as a folder of this machine; empty when none is configured.
QString folderOf(const QString& stored) {
    const QString trimmed = stored.trimmed();
    return trimmed.isEmpty() ? QString() : resolveStoredPath(trimmed);
}

QString inFolder(const QString& folder, const QString& name) {
    // Without this test an empty folder would turn into "/name", a path at the root of the file
    // system.
    return folder.isEmpty() ? QString() : resolveStoredPath(folder + QLatin1Char('/') + name);
}

// The folders a texture is looked for in, in search order.
QStringList candidateFolders() {
    const ConfigurationClass& config = gDesktop.ActiveConfig();
    QStringList folders;
    const QString fs = config.FSDirectory.trimmed();
    // The simulator's folder is optional, and both entries derived from it are left out when it is
    // blank. The order of the appends is the search order, so the first folder holding the name
    // wins.
    if (!fs.isEmpty())
        folders << fs + QStringLiteral("\\Texture");
    const QString bgl = config.BGLDirectory.trimmed();
    // A scenery folder's textures lie beside it in its "Texture" folder; any
    // other BGL folder is searched itself.
    if (bgl.endsWith(QStringLiteral("\\SCENERY"), Qt::CaseInsensitive) ||
        bgl.endsWith(QStringLiteral("/SCENERY"), Qt::CaseInsensitive))
        folders << bgl.left(bgl.size() - 8) + QStringLiteral("\\Texture");
    else if (!bgl.isEmpty())
        folders << bgl;
    if (!config.TEXTUREDirectory.trimmed().isEmpty())
        folders << config.TEXTUREDirectory.trimmed();
    if (!fs.isEmpty())
        folders << fs + QStringLiteral("\\ADDON SCENERY\\Texture");
    return folders;
}

// Needs a simulator folder to copy into and reports failure without one. The message is added only
// after the copy has succeeded.
bool installTexture(const QString& source, const QString& name) {
    const QString fs = gDesktop.ActiveConfig().FSDirectory.trimmed();
    if (fs.isEmpty())
        return false;
    const QString target = inFolder(folderOf(fs + QStringLiteral("\\Texture")), name);
    if (!copyFileReplacing(source, target))
        return false;
    messageLog().addLine(QStringLiteral("Installed Texture file: ") + name +
                         QStringLiteral(" in ") + target);
    return true;
}

QString programTextureFolder() {
    return folderOf(gDesktop.PgmDirectory.trimmed().isEmpty()
                        ? QString()
                        : gDesktop.PgmDirectory + QStringLiteral("/Texture"));
}

} // namespace

bool FindTextureFile(const QString& nameIn, QString& folder) {
    // Set before anything else so that each failing return leaves the marker in folder rather than
    // the caller's old value.
    folder = kNotFound;
    const QString name = plainFileName(nameIn.trimmed());
    if (name.isEmpty())
        return false;
    for (const QString& stored : candidateFolders()) {
        const QString candidate = inFolder(folderOf(stored), name);
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) {
            folder = QFileInfo(candidate).absolutePath();
            return true;
        }
    }
    const QString macros = folderOf(gDesktop.ActiveConfig().UserMacroDirectory);
    for (const QString& source : {inFolder(macros, name), inFolder(programTextureFolder(), name)}) {
        // The copy is the last condition because it changes the disk: it runs only for a source
        // that exists. When it fails, the loop goes on to the next source, so the macro folder
        // comes first and the program's folder second.
        if (!source.isEmpty() && QFileInfo(source).isFile() && installTexture(source, name)) {
            folder = QFileInfo(inFolder(folderOf(gDesktop.ActiveConfig().FSDirectory.trimmed() +
                                                 QStringLiteral("\\Texture")),
                                        name))
                         .absolutePath();
            return true;
        }
    }
    return false;
}

void CollectTextures(SceneryModelClass& scenery) {
    QStringList names;
    for (SceneryObject& object : scenery.objects) {
        // Other object types and macros whose file has not been bound have no header to read.
        const auto* macro = dynamic_cast<const UserAPIClass*>(&object);
        if (!macro || macro->record().Loaded == 0)
            continue;
        for (const QString& texture : macro->record().Header.Textures)
            if (!texture.isEmpty() && !names.contains(texture))
                names << texture;
    }
    // Index 0 is filled with an empty entry to keep the names starting at 1. The list is replaced
    // as a whole, so names from an earlier scenery do not linger.
    gNeededTextures = QStringList{QString()} + names;
}

bool CheckTextures(SceneryModelClass& scenery) {
    CollectTextures(scenery);
    bool allFound = true;
    // Starting at 1 skips the placeholder, so a scenery without macro textures returns true with
    // no prompt.
    for (int i = 1; i < gNeededTextures.size(); ++i) {
        const QString name = gNeededTextures.at(i).trimmed();
        if (name.isEmpty())
            continue;
        QString folder;
        if (FindTextureFile(name, folder))
            continue;
        // Remembered even if the user goes on, so answering Yes to every prompt still ends in
        // false.
        allFound = false;
        const BoxResult answer =
            msgBox(QStringLiteral("WARNING - Texture File: ") + name +
                       QStringLiteral(" Not Found in FlightSim Directory, Scenery Will Not Show "
                                      "Correctly.\r\nContinue Checking Textures?"),
                   BoxButtons::YesNo, BoxIcon::Information, boxTitle());
        if (answer == BoxResult::No)
            return false;
    }
    return allFound;
}

namespace {

// A raw texture: 256 rows of 256 palette indexes, the first row at the bottom
// as in a bitmap; the bitmap template in front of it makes it a bitmap file.
bool readRawTexture(const QString& path, QImage& image) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads at most 65,536 bytes. A shorter file is refused because the bitmap would lack rows,
    // and anything beyond that length is ignored.
    const QByteArray bytes = file.read(256 * 256);
    if (bytes.size() < 256 * 256)
        return false;
    // The header is filled on first need; without it the pixel bytes alone could not be recognised
    // as a bitmap.
    if (gBMPHeader.isEmpty())
        InitializeColorTables();
    return image.loadFromData(gBMPHeader + bytes, "BMP");
}

QString readerDescription(const QByteArray& format, const QImage& image) {
    return QString::fromLatin1(format).toUpper() + QStringLiteral(" image ") +
           QString::number(image.width()) + QStringLiteral(" x ") + QString::number(image.height());
}

} // namespace

bool R8BMP(QImage& image, QString& path, QString& description) {
    const QString name = GetFileName(path);
    if (name.isEmpty()) {
        image = QImage();
        return false;
    }
    if (GetDirectory(path).isEmpty()) {
        QString folder;
        // When the search fails, path still changes to the program's Texture folder. That lets a
        // texture lying there be previewed even though it could not be installed, for example with
        // no simulator folder set.
        path = FindTextureFile(name, folder)
                   ? folder + QLatin1Char('/') + plainFileName(name)
                   : inFolder(programTextureFolder(), plainFileName(name));
    }
    const QString file = resolveStoredPath(path);
    const QFileInfo info(file);
    // Rounds to whole kilobytes, the unit of the table below: 65,536 bytes give 64. A missing file
    // gives 0, and so does one of up to 512 bytes, since a half rounds to the even neighbour.
    const qint64 sizeKB =
        info.isFile() ? static_cast<qint64>(roundHalfEven(info.size() / 1024.0)) : 0;
    // Clears the previous picture before the first test, so a failure cannot leave an old preview
    // standing.
    image = QImage();
    if (sizeKB == 0)
        return false;

    struct Known {
        qint64 size;
        const char* description;
    };
    static const Known known[] = {{23, "Extended Bitmap File 8 bits 128 x 128"},
                                  {64, "Standard r8 Texture File  256 x 256"},
                                  {66, "Normal Bitmap File  -  8 bits 256 x 256"},
                                  {86, "Extended Bitmap File of 8 bits 256 x 256"},
                                  {171, "Extended Bitmap File of 16 bits 256 x 256"},
                                  {342, "Extended Bitmap File of 8 bits 512 x 512"},
                                  {683, "Extended Bitmap File of 16 bits 512 x 512"}};
    for (const Known& k : known) {
        if (k.size != sizeKB)
            continue;
        // The size alone picks the description and the reader. Only 64 means raw pixels; a file of
        // 65,100 bytes also rounds to 64 but is too short for readRawTexture and ends in the
        // message.
        const bool read = sizeKB == 64 ? readRawTexture(file, image) : image.load(file);
        if (!read) {
            msgBox(QStringLiteral("Error in R8BMP 481 Invalid picture: ") + file, BoxButtons::OK,
                   BoxIcon::Information, errorTitle());
            image = QImage();
            return false;
        }
        description = QLatin1String(k.description);
        return true;
    }
    // Any other size: whatever image format Qt can read.
    QImageReader reader(file);
    const QByteArray format = reader.format();
    // Unlike a file of known size, an unreadable one here fails without a message.
    if (!reader.read(&image)) {
        image = QImage();
        return false;
    }
    description = readerDescription(format, image).left(80);
    return true;
}

} // namespace vmk
