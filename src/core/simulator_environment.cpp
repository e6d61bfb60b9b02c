/*
 * Reads files of the active configuration's simulator folder, starts that simulator, and derives
 * file names and a file choice that editors share. Paths into the folder are built in one helper,
 * which gives an empty path when no folder is set, so each reader has to cope with that. Both
 * scenery.cfg lookups share one reading step and one walk and differ in how they report a miss or
 * a failed read. The declination lookup seeks straight to one value in a fixed-layout table
 * instead of loading it. Nothing is cached, so a changed configuration takes effect on the next
 * call.
 */
#include "core/simulator_environment.h"

#include "core/desktop.h"
#include "core/desktop_defaults.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "platform/path_resolver.h"
#include "platform/process_runner.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QFile>
#include <QtEndian>

namespace vmk {

namespace {

// magdec.bgl: a 136-byte header, then 360 columns (longitude 0..359) of 181
// rows (latitude -90..90) of 16-bit signed little-endian values.
constexpr qint64 kMagDecHeader = 136;
// One longitude column takes 181 x 2 = 362 bytes.
constexpr qint64 kMagDecColumn = 181 * 2;
// 136 + 360 x 362 = 130456 bytes, the least size GetMagDec accepts.
constexpr qint64 kMagDecSize = kMagDecHeader + 360 * kMagDecColumn;

// A file of the active simulator's folder; empty when no folder is set.
QString simulatorFile(const QString& inside) {
    // The emptiness test comes before joining: with no folder, "\scenery.cfg" alone would look
    // like a path from the root.
    const QString folder = gDesktop.ActiveConfig().FSDirectory.trimmed();
    return folder.isEmpty() ? QString() : resolveStoredPath(folder + inside);
}

QString sceneryCfgPath() {
    return simulatorFile(QStringLiteral("\\scenery.cfg"));
}

// One walk through scenery.cfg for an area title.
struct SceneryCfgWalk {
    // When found is true, layer belongs to the matching area and sectionLine is its header.
    // Otherwise sectionLine is the last header in the file, in upper case like every line the walk
    // compares.
    bool found = false;
    int16_t layer = 0;
    // Starts at 0, so negative layers do not lower it. After a match it covers just the lines read
    // up to there.
    int16_t highest = 0;
    QString sectionLine;
};

// Walks the lines once and stops at the first area that has both the wanted title and a layer.
// Case is ignored by raising both sides to upper case.
SceneryCfgWalk walkSceneryCfg(const QStringList& lines, const QString& title) {
    SceneryCfgWalk walk;
    const QString wanted = title.toUpper();
    QString areaTitle;
    QString areaLayer;
    for (const QString& raw : lines) {
        const QString line = raw.toUpper();
        if (line.startsWith(QLatin1Char('['))) {
            // Title and layer are forgotten at each header; otherwise an area without a Layer line
            // would take over the layer of the area before it.
            areaTitle.clear();
            areaLayer.clear();
            walk.sectionLine = line;
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq >= 0) {
            // The first "=" splits the line, so a value may itself contain "=". Blanks around the
            // key are dropped, but those in the value stay and count when titles are compared.
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).left(99);
            if (key == QLatin1String("TITLE")) {
                areaTitle = value;
            } else if (key == QLatin1String("LAYER")) {
                areaLayer = value;
                walk.highest = std::max(walk.highest, cInt(val(value)));
            }
        }
        // Tested after each line because Title and Layer may come in either order; the match falls
        // on whichever of the two is read second.
        if (!areaLayer.isEmpty() && areaTitle == wanted) {
            walk.found = true;
            walk.layer = cInt(val(areaLayer));
            return walk;
        }
    }
    return walk;
}

// Reads scenery.cfg; false with the file's error number and text when it cannot.
bool readSceneryCfg(QStringList& lines, int& errorNumber, QString& errorText) {
    QFile file(sceneryCfgPath());
    if (!file.open(QIODevice::ReadOnly)) {
        errorNumber = static_cast<int>(file.error());
        errorText = file.errorString();
        return false;
    }
    // The file is decoded as Windows-1252, so accented area titles compare correctly with the
    // program's own text.
    lines = splitLines(decodeWindows1252(file.readAll()));
    return true;
}

} // namespace

// Version 7 keeps the table in a deeper folder than the other versions. The result is empty when
// no simulator folder is set.
QString magDecFilePath() {
    return simulatorFile(gDesktop.ActiveConfig().fsVersion == 7
                             ? QStringLiteral("\\scenery\\Base\\Scenery\\magdec.bgl")
                             : QStringLiteral("\\scenery\\magdec.bgl"));
}

// Computes the byte position of one value and reads its two bytes. Each failure gives an empty
// result, not 0, because 0 is a valid declination.
std::optional<double> GetMagDec(int16_t latitude, int16_t longitude) {
    if (latitude < -90 || latitude > 90 || longitude < -180 || longitude > 359)
        return std::nullopt;
    // West longitudes wrap into the table's 0..359 columns: -1 becomes 359. For latitude 0 and
    // longitude -1 the offset is 136 + 359 x 362 + 90 x 2 = 130274.
    const qint64 column = longitude < 0 ? longitude + 360 : longitude;
    const qint64 offset = kMagDecHeader + column * kMagDecColumn + (latitude + 90) * 2;
    // Without a simulator folder there is no table to read (and no name to open).
    const QString path = magDecFilePath();
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    // A file shorter than the whole table is not the simulator's: no value from it.
    if (!file.open(QIODevice::ReadOnly) || file.size() < kMagDecSize || !file.seek(offset))
        return std::nullopt;
    const QByteArray bytes = file.read(2);
    if (bytes.size() != 2)
        return std::nullopt;
    // The full signed 16-bit range stands for -180 to just under 180 degrees. A stored 1000 is
    // 5.4931640625 degrees east and comes out as -5.493.
    const int16_t stored = qFromLittleEndian<qint16>(bytes.constData());
    // East is positive in the file and negative in the program. v x 360 / 65536
    // x 1000 is exact in a double, so the halfway cases really are halfway.
    const double thousandths = -(stored * 360.0 / 65536.0) * 1000.0;
    return roundHalfEven(thousandths) / 1000.0;
}

QString fsMagDecText(std::optional<double> declination, const QString& pattern) {
    const QString lead = QStringLiteral("Magnetic Declination in FS is: ");
    if (!declination)
        return lead + QStringLiteral("not available");
    return lead + formatNumber(*declination, pattern) + QStringLiteral(" (East is Negative)");
}

QString MagDecText(double latitude, double longitude) {
    return fsMagDecText(GetMagDec(cInt(latitude), cInt(longitude)));
}

// A return of 0 can mean a missing file, a read error, an unknown title or an area whose layer is
// 0. Callers that must tell these apart can use FindSceneryArea.
int16_t LoadSceneryCFG(const QString& title) {
    // Tested apart from the read so that a wrong folder setting gets its own message, while other
    // failures show the error number and text.
    if (!FileExists(sceneryCfgPath())) {
        msgBox(QStringLiteral("Error - Cannot Load FS Scenery.CFG file.  Check for correct Flight "
                              "Simulator Directory in your Options/Preferences. "),
               BoxButtons::OK, BoxIcon::Information, errorTitle());
        return 0;
    }
    QStringList lines;
    int number = 0;
    QString text;
    if (!readSceneryCfg(lines, number, text)) {
        msgBox(QStringLiteral("Error in LoadSceneryCFG ") + QString::number(number) +
                   QLatin1Char(' ') + text,
               BoxButtons::OK, BoxIcon::Information, errorTitle());
        return 0;
    }
    const SceneryCfgWalk walk = walkSceneryCfg(lines, title);
    return walk.found ? walk.layer : int16_t(0);
}

// Shows no box; the caller judges by the return value and by layer. On a read error sectionLine
// keeps what the caller had in it.
bool FindSceneryArea(const QString& title, int16_t& layer, QString& sectionLine) {
    QStringList lines;
    int number = 0;
    QString text;
    if (!readSceneryCfg(lines, number, text)) {
        layer = 99;
        return false;
    }
    const SceneryCfgWalk walk = walkSceneryCfg(lines, title);
    sectionLine = walk.sectionLine;
    layer = walk.found ? walk.layer : walk.highest;
    return walk.found;
}

// The result is the stored path, not yet resolved for this machine. Version 7 with folder "C:\FS"
// gives "C:\FS\FS9.exe".
QString simulatorProgram(const ConfigurationClass& config) {
    // The program file each simulator version starts from.
    static const char* const kPrograms[] = {nullptr,   "FLTSIM95.exe", "FLTSIM98.exe", "FS2000.exe",
                                            "CFS.exe", "CFS2.exe",     "FS2002.exe",   "FS9.exe"};
    // The range check must stay in step with the table: index 0 holds a null pointer and 7 is the
    // last entry.
    if (config.fsVersion < 1 || config.fsVersion > 7 || config.FSDirectory.trimmed().isEmpty())
        return {};
    return config.FSDirectory + QLatin1Char('\\') +
           QLatin1String(kPrograms[static_cast<size_t>(config.fsVersion)]);
}

void StartSimulator() {
    const ConfigurationClass& config = gDesktop.ActiveConfig();
    // The version is tested first, so another version returns quietly without the folder setting
    // being looked at.
    if (config.fsVersion != 7 || !requireSetting(config.FSDirectory, kSimulatorFolder))
        return;
    const ProcessResult result = ProcessRunner::startDetached(
        ProcessCommand(simulatorProgram(config)).inFolder(config.FSDirectory));
    if (result.outcome == ProcessResult::Outcome::FailedToStart) {
        const bool combat = config.fsVersion == 4 || config.fsVersion == 5;
        msgBox((combat ? QStringLiteral("Error Starting Combat Flight Simulator ")
                       : QStringLiteral("Error Starting Flight Simulator ")) +
                   QStringLiteral("\r\n") + QString::number(result.errorCode) + QLatin1Char(' ') +
                   result.errorText,
               BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
    }
}

// Overwrites all the derived names, so it has to run again whenever RootFilename changes.
void SetOutputFilenames(SceneryModelClass& scenery) {
    const QString& root = scenery.RootFilename;
    scenery.SceneryXCLFilename = root + QStringLiteral(".xcl");
    scenery.XMLFilename = root + QStringLiteral(".XML");
    scenery.BGLFilename = root + QStringLiteral(".bgl");
    scenery.ExcludeBGLFilename = root + QStringLiteral("_Exclude.bgl");
    scenery.ExcludeSCASMFilename = root + QStringLiteral("_Exclude.SCA");
    // The exclude root uses at most four characters of the name, with dots and blanks made "_":
    // "My Airport" gives "My_A_EX".
    QString exclude = root.size() < 5 ? root : root.left(4);
    exclude.replace(QLatin1Char('.'), QLatin1Char('_'));
    exclude.replace(QLatin1Char(' '), QLatin1Char('_'));
    scenery.ExcludeFilenameRoot = exclude + QStringLiteral("_EX");
}

bool SelectAPIFile() {
    // The dialogs speak French only for the French language setting.
    const QString filter = gDesktop.language == 1
                               ? QStringLiteral("Fichiers API (*.api);;Tous les fichiers (*.*)")
                               : QStringLiteral("API files (*.api);;All files (*.*)");
    // The folder of the last choice wins; the configured macro folder serves until there is one.
    const QString folder = !gLastAPIDirectory.isEmpty()
                               ? gLastAPIDirectory
                               : resolveStoredPath(gDesktop.ActiveConfig().UserMacroDirectory);
    const QString chosen = openFileName(QString(), folder, filter);
    if (chosen.isEmpty())
        return false;
    gAPIFilename = chosen;
    gLastAPIDirectory = GetDirectory(chosen);
    return true;
}

} // namespace vmk
