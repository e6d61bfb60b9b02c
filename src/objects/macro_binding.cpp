#include "objects/macro_binding.h"

#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/project_error.h"
#include "core/project_line_reader.h"
#include "core/scenery_model.h"
#include "objects/missing_macro_dialog.h"
#include "objects/user_api.h"
#include "platform/path_resolver.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vmk {

QStringList gMacroRemapFrom;
QStringList gMacroRemapTo;
QString gLastMacroRemap;
std::function<void(const QString& text)> gMacroLoadDisplay;

void clearMacroRemaps() {
    gMacroRemapFrom.clear();
    gMacroRemapTo.clear();
}

namespace {

const QString kMemoUserPoly3D = QStringLiteral("MemoUserPoly3D");
const QString kReportAddress = QStringLiteral("https://www.vellumark.org/support");
// The point lists of a macro drawing start with the entries 0..50.
constexpr int kMacroPointSlots = 51;
// A design outline never holds more lines than its 16-bit count can number.
constexpr int kMaxDesignLines = std::numeric_limits<int16_t>::max();

// ---------------------------------------------------------------- faults

// The binding's fault box; true when the user goes on (OK), false when the
// load is to stop (Cancel, which sets gAbortFlag).
bool continueAfterFault(const QString& routine, const QString& description, int number) {
    const QString text = QStringLiteral("In ") + routine + QStringLiteral(" Error: ") +
                         description + QLatin1Char(' ') + QString::number(number) +
                         QStringLiteral("\r\nPlease report this error at ") + kReportAddress +
                         QStringLiteral(" \r\n\r\nContinue Loading File?");
    const BoxResult answer = msgBox(text, BoxButtons::OKCancel, BoxIcon::Exclamation, errorTitle());
    gAbortFlag = answer == BoxResult::Cancel ? -1 : 0;
    return gAbortFlag == 0;
}

// ---------------------------------------------------------------- paths

// A stored path as typed: double quotes removed, the first doubled "\" made
// single, trimmed. NormalizePath without the upper case, so that the exact
// name is tried before names that differ only in case.
QString cleanStoredPath(const QString& path) {
    QString result = path;
    result.remove(QLatin1Char('"'));
    const qsizetype doubled = result.indexOf(QStringLiteral("\\\\"));
    if (doubled >= 0)
        result.remove(doubled, 1);
    return result.trimmed();
}

bool isRelativeStoredPath(const QString& path) {
    const bool drive = path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter();
    return !drive && !path.startsWith(QLatin1Char('\\')) && !path.startsWith(QLatin1Char('/'));
}

// The stored path as an existing file of this machine; empty when none. A
// relative path is taken from the base folder, then from the program's folder.
QString locateStoredFile(const QString& stored, const QString& baseFolder) {
    if (stored.isEmpty())
        return {};
    if (!isRelativeStoredPath(stored)) {
        const QString found = resolveStoredPath(stored);
        return FileExists(found) ? found : QString();
    }
    for (const QString& base : {baseFolder, gDesktop.PgmDirectory}) {
        if (base.trimmed().isEmpty())
            continue;
        const QString found = resolveStoredPath(stored, base);
        if (FileExists(found))
            return found;
    }
    return {};
}

// The file of that name in a stored folder; empty when the folder is not set
// or does not hold it.
QString fileInFolder(const QString& folder, const QString& name) {
    if (folder.trimmed().isEmpty() || name.isEmpty())
        return {};
    const QString found = resolveStoredPath(folder + QLatin1Char('\\') + name);
    return FileExists(found) ? found : QString();
}

// The places a moved macro file is looked for before anyone is asked.
QString fallbackMacroFile(const QString& stored) {
    // The name alone: a name of dots would climb out of the folder.
    const QString name = plainFileName(GetFileName(stored));
    QString found = fileInFolder(GetDirectory(gLastMacroRemap), name);
    if (!found.isEmpty())
        return found;
    QString upper = NormalizePath(stored);
    upper.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (upper.contains(QStringLiteral("\\API\\")))
        return fileInFolder(gDesktop.MDLDirectory, name);
    if (upper.contains(QStringLiteral("\\USERAPI\\")))
        return fileInFolder(gDesktop.ActiveConfig().UserMacroDirectory, name);
    return {};
}

bool samePath(const QString& a, const QString& b) {
    return NormalizePath(a) == NormalizePath(b);
}

// The replacement chosen earlier in this load for the same missing path.
QString rememberedReplacement(const QString& stored) {
    for (qsizetype slot = 0; slot < gMacroRemapFrom.size(); ++slot) {
        if (!gMacroRemapFrom.at(slot).isEmpty() && samePath(gMacroRemapFrom.at(slot), stored))
            return gMacroRemapTo.value(slot);
    }
    return {};
}

// Pairs a missing path with its replacement in the first free slot, unless the
// path is paired already.
void rememberReplacement(const QString& stored, const QString& replacement) {
    if (gMacroRemapTo.size() < gMacroRemapFrom.size())
        gMacroRemapTo.resize(gMacroRemapFrom.size());
    for (qsizetype slot = 0; slot < gMacroRemapFrom.size(); ++slot) {
        const QString& from = gMacroRemapFrom.at(slot);
        if (from.isEmpty()) {
            gMacroRemapFrom[slot] = stored;
            gMacroRemapTo[slot] = replacement;
            return;
        }
        if (samePath(from, stored))
            return;
    }
    gMacroRemapFrom.append(stored);
    gMacroRemapTo.resize(gMacroRemapFrom.size() - 1);
    gMacroRemapTo.append(replacement);
}

// The missing-file dialog; the answer is in gOKFlag and gBrowseFilter.
void askForMacroFile(const QString& stored) {
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    gBrowsePath = GetDirectory(gLastMacroRemap);
    gBrowseFilter.clear();
    showMissingMacroDialog(stored);
    QGuiApplication::restoreOverrideCursor();
}

// The file path of a macro reference: without its "@"; a folder part holding
// an "@" (a reference pasted into a path) keeps only what follows it.
QString macroPathOfReference(const QString& reference) {
    QString path = cleanStoredPath(reference);
    if (path.startsWith(QLatin1Char('@')))
        path = cleanStoredPath(path.mid(1));
    const QString folder = GetDirectory(path);
    const qsizetype at = folder.indexOf(QLatin1Char('@'));
    if (at >= 0)
        path = folder.mid(at + 1) + QLatin1Char('\\') + GetFileName(path);
    return path;
}

// ---------------------------------------------------------------- header

struct HeaderLine {
    QString key;
    QStringList parts;
};

// A ";KEY values" line: the key runs to the first blank or comma; the values
// are the rest after that one character, trimmed, one leading comma dropped,
// split at every comma. Nothing for other lines and for a key without values.
// Where the key of a trimmed ";" line ends: its first blank or comma.
qsizetype headerKeyEnd(const QString& line) {
    qsizetype end = 1;
    while (end < line.size() && line[end] != QLatin1Char(' ') && line[end] != QLatin1Char(','))
        ++end;
    return end;
}

std::optional<HeaderLine> splitHeaderLine(const QString& text) {
    const QString line = text.trimmed();
    HeaderLine result;
    result.key = macroHeaderKey(line);
    QString values = line.mid(headerKeyEnd(line) + 1).trimmed();
    if (result.key.isEmpty() || values.isEmpty())
        return std::nullopt;
    if (values.startsWith(QLatin1Char(',')))
        values.remove(0, 1);
    result.parts = values.split(QLatin1Char(','));
    return result;
}

bool hasValue(const QStringList& parts, qsizetype index) {
    return index < parts.size() && !parts.at(index).trimmed().isEmpty();
}

// An outline coordinate: the part's leading number, "." the only decimal
// point, rounded to a whole number (halves to even).
int32_t outlineNumber(const QString& part) {
    return cLng(val(part));
}

void readDensity(const QStringList& parts, APIHeaderStruct& header) {
    QString word = parts.value(0);
    while (!word.isEmpty() && word.back().unicode() < 32)
        word.chop(1);
    static const QStringList kWords = {"VERY SPARSE", "SPARSE", "NORMAL", "DENSE", "VERY DENSE"};
    const qsizetype code = kWords.indexOf(word.trimmed().toUpper());
    if (code >= 0)
        header.DefaultDensity = static_cast<int16_t>(code);
}

void setOutline(APIHeaderStruct& header, std::vector<DesignLineStruct> lines, bool markShape) {
    header.DesignLineCount = static_cast<int16_t>(lines.size());
    if (markShape && !lines.empty())
        header.HasDesignShape = -1;
    header.DesignLines = std::move(lines);
}

// A closed outline through the points x0, y0, x1, y1, ...
void readDesignShape(const QStringList& parts, APIHeaderStruct& header) {
    std::vector<DesignLineStruct> lines;
    for (qsizetype i = 0; hasValue(parts, 2 * i + 1) && i < kMaxDesignLines; ++i) {
        DesignLineStruct line;
        line.X1 = outlineNumber(parts.at(2 * i));
        line.Y1 = outlineNumber(parts.at(2 * i + 1));
        lines.push_back(line);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const DesignLineStruct& next = lines[(i + 1) % lines.size()];
        lines[i].X2 = next.X1;
        lines[i].Y2 = next.Y1;
    }
    setOutline(header, std::move(lines), true);
}

// Independent lines X1, Y1, X2, Y2, ...
void readDesignShapeLines(const QStringList& parts, APIHeaderStruct& header) {
    std::vector<DesignLineStruct> lines;
    for (qsizetype j = 0; hasValue(parts, 4 * j + 3) && j < kMaxDesignLines; ++j) {
        lines.push_back({outlineNumber(parts.at(4 * j)), outlineNumber(parts.at(4 * j + 1)),
                         outlineNumber(parts.at(4 * j + 2)), outlineNumber(parts.at(4 * j + 3))});
    }
    setOutline(header, std::move(lines), true);
}

// A rectangle of the macro's size x, y, centred on its origin and scaled as
// the document is.
void readApiSize(const QStringList& parts, APIHeaderStruct& header,
                 const SceneryModelClass& nScenery) {
    if (parts.size() < 2)
        return;
    const double s = nScenery.ScaleCMper100m;
    const int32_t a = cLng(ParseDecimal(parts.at(0)) / 2 * s);
    const int32_t b = cLng(ParseDecimal(parts.at(1)) / 2 * s);
    const int32_t x[4] = {-a, -a, a, a};
    const int32_t y[4] = {-b, b, b, -b};
    std::vector<DesignLineStruct> lines;
    for (int i = 0; i < 4; ++i)
        lines.push_back({x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4]});
    setOutline(header, std::move(lines), false);
}

void readTextures(const QStringList& parts, APIHeaderStruct& header) {
    QStringList textures;
    for (const QString& part : parts) {
        const QString name = part.trimmed().toUpper();
        if (name.isEmpty())
            break;
        // A name from a file never leaves the texture folder.
        const QString plain = plainFileName(name);
        if (!plain.isEmpty())
            textures.append(plain);
    }
    textures.append(QString());
    header.Textures = textures;
}

void readHeaderLine(const HeaderLine& line, APIHeaderStruct& header,
                    const SceneryModelClass* nScenery) {
    const QStringList& parts = line.parts;
    const QString& key = line.key;
    if (key == QLatin1String("MACRODESC")) {
        header.Description = parts.at(0).trimmed();
    } else if (key == QLatin1String("DEFAULTSCALE")) {
        const double scale = ParseDecimal(parts.at(0));
        header.DefaultScale = std::isfinite(scale) && scale >= 0.01 ? scale : 1;
    } else if (key == QLatin1String("DEFAULTPARAMS")) {
        for (qsizetype i = 0; i < 10 && i < parts.size(); ++i)
            header.DefaultParams[i] = CommaToPoint(parts.at(i)).trimmed();
    } else if (key == QLatin1String("PARAMDESCR")) {
        for (qsizetype i = 0; i < 10 && i < parts.size(); ++i)
            header.ParamDescr[i] = parts.at(i).trimmed();
    } else if (key == QLatin1String("DEFAULTRANGE")) {
        const double range = roundHalfEven(ParseDecimal(parts.at(0)));
        header.DefaultRange.Number = std::isfinite(range) && range >= 1 ? range : 1;
        if (hasValue(parts, 1))
            header.DefaultRange.unit = parts.at(1).trimmed();
    } else if (key == QLatin1String("DEFAULTDENSITY")) {
        readDensity(parts, header);
    } else if (key == QLatin1String("DESIGNSHAPE")) {
        readDesignShape(parts, header);
    } else if (key == QLatin1String("DESIGNSHAPELINES")) {
        readDesignShapeLines(parts, header);
    } else if (key == QLatin1String("TEXTURES")) {
        readTextures(parts, header);
    } else if (nScenery && (key == QLatin1String("APISIZE") || key == QLatin1String("API_SIZE"))) {
        readApiSize(parts, header, *nScenery);
    }
}

// ---------------------------------------------------------------- body

// The texture name inside a token such as "DBA(TEX.BMP)" or "(TEX.BMP)".
QString bitmapNameOfToken(QString token) {
    qsizetype at = token.indexOf(QStringLiteral("DBA("));
    if (at >= 0)
        token = token.mid(at + 1);
    at = token.indexOf(QLatin1Char('('));
    if (at >= 0)
        token = token.mid(at + 1);
    at = token.indexOf(QLatin1Char(')'));
    if (at >= 0)
        token.truncate(at);
    return token;
}

// The companion maps a LOADBITMAP( line asks for by the letters of its third token.
void addCompanionTextures(UserAPIStruct& record, const QString& stem, const QString& letters) {
    for (const QChar letter : letters.toUpper()) {
        QString suffix;
        switch (letter.unicode()) {
        case 'L':
            suffix = QStringLiteral("_LM.BMP");
            break;
        case 'W':
            suffix = QStringLiteral("_WI.BMP");
            break;
        case 'H':
            suffix = QStringLiteral("_HW.BMP");
            break;
        case 'F':
            suffix = QStringLiteral("_FA.BMP");
            break;
        case 'S':
            suffix = QStringLiteral("_SP.BMP");
            break;
        default:
            continue;
        }
        AddMacroTexture(record, stem + suffix);
    }
}

// One line of the macro body; false when the user stopped at a fault.
bool collectLineTextures(const QStringList& tokens, int32_t lineNumber, const QString& path,
                         UserAPIStruct& record) {
    const QString& first = tokens.at(0);
    if (first == QLatin1String("BITMAP(")) {
        if (tokens.size() < 2) {
            return continueAfterFault(
                kMemoUserPoly3D,
                QStringLiteral("Subscript out of range: BITMAP( without a texture name in line ") +
                    QString::number(lineNumber) + QStringLiteral(" of ") + path,
                9);
        }
        AddMacroTexture(record, tokens.at(1));
    } else if (first == QLatin1String("LOADBITMAP(")) {
        if (tokens.size() >= 8)
            addCompanionTextures(record, AddMacroTexture(record, tokens.at(7)), tokens.at(2));
    } else if (first.contains(QStringLiteral(".BMP"))) {
        AddMacroTexture(record, bitmapNameOfToken(first));
    }
    return true;
}

// Every line of the macro body, the last one included; false when the user
// stopped at a fault.
bool collectMacroTextures(const QString& path, UserAPIStruct& record) {
    TextLineFile file;
    QString error;
    if (!file.Open(path, &error)) {
        return continueAfterFault(kMemoUserPoly3D,
                                  QStringLiteral("Path/File access error: ") + path +
                                      QStringLiteral(" cannot be read (") + error +
                                      QLatin1Char(')'),
                                  kPathFileAccessError);
    }
    return forEachMacroLine(file, [&](const QStringList& tokens, int32_t lineNumber) {
        return collectLineTextures(tokens, lineNumber, path, record);
    });
}

UserAPIClass* findMacroObject(const SceneryModelClass& nScenery, const QString& reference) {
    for (auto it = nScenery.objects.begin(); it != nScenery.objects.end(); ++it) {
        auto* macro = dynamic_cast<UserAPIClass*>(&*it);
        if (macro && macro->record().APIFile == reference)
            return macro;
    }
    return nullptr;
}

// A new macro object, filed in the document; null when it cannot be filed.
UserAPIClass* addMacroObject(SceneryModelClass& nScenery) {
    auto made = std::make_unique<UserAPIClass>();
    made->ConstructWithoutWindow(nScenery);
    std::unique_ptr<SceneryObject> object = std::move(made);
    return static_cast<UserAPIClass*>(nScenery.objects.AddWithIndexBump(object));
}

} // namespace

void MemoUserPoly3D(QString& macroName, QString& key, SceneryModelClass& nScenery) {
    const QString reference = macroName.toUpper();
    if (UserAPIClass* bound = findMacroObject(nScenery, reference)) {
        bound->TransferToStruct();
        key = nScenery.objects.KeyOf(bound);
        return;
    }

    UserAPIClass* macro = addMacroObject(nScenery);
    if (!macro) {
        continueAfterFault(kMemoUserPoly3D,
                           QStringLiteral("No free key for the macro object of ") + reference, 457);
        return;
    }
    key = nScenery.objects.KeyOf(macro);
    macro->TransferToStruct();
    // The record is built apart and handed over at the end: the dialog below
    // runs the event loop.
    UserAPIStruct record = gUserAPIStruct;
    record.Loaded = -1;
    record.APIFile = reference;
    record.PointX.assign(kMacroPointSlots, 0);
    record.PointY.assign(kMacroPointSlots, 0);
    // The file is looked for by the name as written; the case counts only
    // when two files differ by it alone.
    QString path = macroPathOfReference(macroName);
    const auto finish = [&] {
        gUserAPIStruct = record;
        macro->TransferFromStruct();
    };

    if (gMacroLoadDisplay)
        gMacroLoadDisplay(QStringLiteral("User API Loading: ") + GetFileName(path));
    InitAPIHeader(record.Header);
    QString bound = reference;
    if (ResolveMacroPath(path, bound, nScenery.filepath) == 0) {
        finish();
        return;
    }
    // A file found elsewhere or chosen in its place is named as found; a
    // name found as written keeps its letters, which a file system that
    // tells case apart needs.
    if (bound != reference)
        macroName = bound;
    record.APIFile = bound.toUpper();
    ReadAPIHeader(path, record.Header, nScenery);
    collectMacroTextures(path, record);
    finish();
}

QString macroFilePath(const QString& reference, const QString& baseFolder) {
    const QString stored = cleanStoredPath(macroPathOfReference(reference));
    if (stored.isEmpty())
        return {};
    const QString found = locateStoredFile(stored, baseFolder);
    if (!found.isEmpty())
        return found;
    if (!isRelativeStoredPath(stored))
        return resolveStoredPath(stored);
    return baseFolder.trimmed().isEmpty() ? QString() : resolveStoredPath(stored, baseFolder);
}

int16_t ResolveMacroPath(QString& path, QString& recordName, const QString& baseFolder) {
    const QString stored = cleanStoredPath(path);
    const QString direct = locateStoredFile(stored, baseFolder);
    if (!direct.isEmpty()) {
        path = direct;
        return -1;
    }
    const QString moved = fallbackMacroFile(stored);
    if (!moved.isEmpty()) {
        path = moved;
        recordName = QLatin1Char('@') + moved;
        return -1;
    }

    QString replacement = rememberedReplacement(stored);
    if (!replacement.isEmpty()) {
        gOKFlag = -1;
    } else {
        askForMacroFile(stored);
        replacement = gBrowseFilter;
    }
    if (gOKFlag == 0 || replacement.isEmpty())
        return 0;
    rememberReplacement(stored, replacement);
    gLastMacroRemap = replacement;
    recordName = QLatin1Char('@') + replacement;
    path = replacement;
    return -1;
}

bool forEachMacroLine(TextLineFile& file,
                      const std::function<bool(const QStringList&, int32_t)>& visit) {
    QStringList tokens;
    int32_t lineCount = 0;
    int tokenCount = 0;
    int16_t endOfFile = 0;
    do {
        ReadMacroLine(tokens, lineCount, tokenCount, endOfFile, file);
        if (tokenCount > 0 && !visit(tokens.mid(0, tokenCount), lineCount))
            return false;
    } while (endOfFile == 0);
    return true;
}

QString macroHeaderKey(const QString& line) {
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char(';')))
        return {};
    return text.mid(1, headerKeyEnd(text) - 1).toUpper();
}

void ReadAPIHeader(const QString& path, APIHeaderStruct& header,
                   const SceneryModelClass& nScenery) {
    QStringList lines;
    const QString file = resolveStoredPath(path);
    if (!FileExists(file) || !readTextFileLines(file, lines))
        return;
    for (const QString& text : lines) {
        if (const std::optional<HeaderLine> line = splitHeaderLine(text))
            readHeaderLine(*line, header, &nScenery);
    }
}

void readAPIHeaderLine(const QString& text, APIHeaderStruct& header) {
    if (const std::optional<HeaderLine> line = splitHeaderLine(text))
        readHeaderLine(*line, header, nullptr);
}

QString AddMacroTexture(UserAPIStruct& record, const QString& name) {
    const QString normalized = NormalizePath(name);
    // Only the file name: a name from a file never leaves the texture folder.
    const QString plain = plainFileName(normalized);
    QString stem = plain;
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        stem.truncate(dot);

    if (plain.isEmpty() || normalized.contains(QLatin1Char('%')))
        return stem;
    QStringList& textures = record.Header.Textures;
    if (textures.contains(plain))
        return stem;
    const qsizetype free = textures.indexOf(QString());
    if (free >= 0) {
        textures[free] = plain;
    } else {
        // Full: five more slots, the name in the first of them.
        const qsizetype first = textures.size();
        textures.resize(first + 5);
        textures[first] = plain;
    }
    return stem;
}

} // namespace vmk
