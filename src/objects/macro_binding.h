#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace vmk {

class SceneryModelClass;
class TextLineFile;
struct APIHeaderStruct;
struct UserAPIStruct;

// Binding the macro files (".api") that scenery objects name to the macro
// objects of their document, and reading a macro file's header.
//
// A scenery object of the macro kind calls MemoUserPoly3D when it is completed
// after a load (its InitializeObject) and when its editor picks a file, with
// its reference text: "@" and the file's path (a built-in "&NAME" becomes
// "@NAME.api" first). It then takes the macro object filed under the key, and
// stores the reference handed back (a replacement chosen for a missing file).

// Missing macro paths and the replacements chosen for them during one load,
// entry k of the one paired with entry k of the other. Emptied by clearMacroRemaps.
extern QStringList gMacroRemapFrom;
extern QStringList gMacroRemapTo;
// The replacement chosen last (its folder is searched first for the next
// missing file); empty at program start.
extern QString gLastMacroRemap;
// Every project load starts with no remembered replacement (gLastMacroRemap stays).
void clearMacroRemaps();

// Shows a line of the binding's progress ("User API Loading: " + file name) in
// the loader's progress window; the loader sets it while its window is up.
extern std::function<void(const QString& text)> gMacroLoadDisplay;

// Binds a macro reference to the document's macro object (UserAPIClass) and
// hands back its key in the document's objects. An existing macro object with
// the reference (compared in upper case) is taken; otherwise a new one is made,
// filed, and filled from the file: found on disk or asked for
// (ResolveMacroPath), its header read (ReadAPIHeader) and the textures its body
// loads collected (AddMacroTexture). macroName comes back as it was given, or
// as "@" and the file found in its place (the replacement the user chose);
// the macro object's APIFile is its upper case. The object stays
// bound with an empty header when the file is given up. gUserAPIStruct holds
// the bound object's record afterwards. A fault shows a box that asks
// "Continue Loading File?"; Cancel sets gAbortFlag.
void MemoUserPoly3D(QString& macroName, QString& key, SceneryModelClass& nScenery);

// Finds a macro file on this machine. path: the stored path (Windows form or
// ours; a relative one is taken from baseFolder, then from the program's
// folder). In turn: the path itself; the file's name in the folder of the
// last replacement; in the MDL folder when the path runs through "\API\"; in
// the user macro folder when it runs through "\USERAPI\"; the replacement
// chosen earlier in this load for the same path; the missing-file dialog. -1
// when a file was found or chosen: path then names it on this machine, and
// recordName is "@" + it, except when the path itself was found (recordName
// is then left as it is). 0 when the user went on without the file or stopped
// the load (gAbortFlag).
int16_t ResolveMacroPath(QString& path, QString& recordName, const QString& baseFolder = QString());

// The file of this machine a macro reference ("@" and a path, or the path
// alone) names, as ResolveMacroPath finds it by the path itself (a relative
// one from baseFolder, then from the program's folder); when there is none,
// where the path would lie (empty for a relative path without baseFolder).
// Nothing is asked.
QString macroFilePath(const QString& reference, const QString& baseFolder);

// Hands the upper-case tokens of each line of an open macro file that holds
// any (";" starting a comment), with the line's number, to visit, until the
// end of the file; false as soon as visit gives false.
bool forEachMacroLine(
    TextLineFile& file,
    const std::function<bool(const QStringList& tokens, int32_t lineNumber)>& visit);

// The key of a macro header line: after its leading ";", the characters up to
// the first blank or comma, in upper case; empty for a line that is no comment.
QString macroHeaderKey(const QString& line);

// Reads the ";" header lines of a macro file into header: every line of the
// file counts, a later line of a key over an earlier one; keys that do not
// read keep their values, as do all fields when the file is missing. The
// document gives the scale of an APISIZE outline.
void ReadAPIHeader(const QString& path, APIHeaderStruct& header, const SceneryModelClass& nScenery);
// Reads one line of a macro file into header as ReadAPIHeader does; an APISIZE
// line, whose outline needs the document's scale, is passed over.
void readAPIHeaderLine(const QString& line, APIHeaderStruct& header);

// Adds a texture the macro loads to the record's header: the name reduced to
// its plain file name, upper case (a name read from a file never leaves the
// texture folder), unless it holds "%" (a macro parameter), is empty or is
// there already. Returns the plain name without its extension.
QString AddMacroTexture(UserAPIStruct& record, const QString& name);

} // namespace vmk
