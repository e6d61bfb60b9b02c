/*
 * Moves the preferences between the settings store and the objects in memory. For the "Desktop"
 * section one table, desktopKeys, drives both directions: readDesktopKey and writeDesktopKey visit
 * the member named by an entry, so a key added to the table is loaded and saved alike. Loading
 * fills the configurations, then the desktop, then the colour schemes; saving leaves the
 * configurations to SaveConfiguration. The resets change the store and not the loaded objects, and
 * end in syncOrReport, which shows a box when the store cannot be written.
 */
#include "core/desktop_settings.h"

#include "core/color_scheme_values.h"
#include "core/desktop_defaults.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/setting_values.h"
#include "platform/settings_store.h"
#include "platform/user_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <variant>
#include <vector>

namespace vmk {

namespace {

const QString kDesktop = QStringLiteral("Desktop");

QString configurationSection(int n) {
    return QStringLiteral("Configuration") + QString::number(n);
}
QString colorSection(int n) {
    return QStringLiteral("Color") + QString::number(n);
}

// ---- Desktop section ------------------------------------------------------

struct RecentSlot {
    // Counts from 1: the table makes slots 1 to 9, and the number goes unchanged to RecentFile and
    // setRecentFile.
    int index;
};
using DesktopField = std::variant<int16_t DesktopClass::*, int32_t DesktopClass::*,
                                  QString DesktopClass::*, RecentSlot>;

// Flag and Number differ only for int16_t members, where one C++ type holds both. 32-bit and text
// members are converted by their type alone, whatever their kind says.
enum class Kind { Flag, Number, Text };

// The table fills this struct by position, so a new member belongs at the end. The bare true and
// false in an entry are read and emptyIsDefault.
struct DesktopKey {
    QString key;
    DesktopField field;
    Kind kind;
    // A function rather than a text, so that a default built on a folder is worked out at each
    // read and not when the table is built.
    QString (*defaultText)();
    // Whether the key is read back; the program folder is always the running one.
    bool read = true;
    // Stored empty text gives the default as well.
    bool emptyIsDefault = false;
    // Rule applied after the key is read.
    void (*afterRead)(DesktopClass&) = nullptr;
};

QString textTrue() {
    return QStringLiteral("True");
}
QString textFalse() {
    return QStringLiteral("False");
}
QString textEmpty() {
    return QString();
}
QString disassemblerDefault() {
    return programFolder() + QStringLiteral("/BGLX/BGLXML.EXE");
}
QString mdlDefault() {
    return userDataFolder() + QStringLiteral("/UserMDL");
}
QString mdlTextureDefault() {
    return userDataFolder() + QStringLiteral("/MDLTexture");
}
// Makes a separate function without arguments for each N, which is the shape defaultText needs:
// number<20> gives "20".
template <int N> QString number() {
    return QString::number(N);
}

void raiseDragRadius(DesktopClass& d) {
    // Everything up to 4 becomes 5, so 3 gives 5 while 5 and the default 8 stay.
    if (d.DragPixels <= 4)
        d.DragPixels = 5;
}
// A language or configuration number we do not have takes the first one.
void checkLanguage(DesktopClass& d) {
    // The bounds match the codes 0 to 5 in dialog_language.h. With a further language they must
    // grow too, or the choice falls back to 0 at the next load.
    if (d.language < 0 || d.language > 5)
        d.language = 0;
}
void checkConfigIndex(DesktopClass& d) {
    // The range is that of the three configurations LoadDesktopSettings reads, so the two must
    // change together.
    if (d.ConfigIndex < 0 || d.ConfigIndex > 2)
        d.ConfigIndex = 0;
}
void shiftIncrDefault(DesktopClass& d) {
    // Only an exact zero is replaced. The rule also runs when the stored text did not convert, so
    // a member that was still 0 ends up as 100.
    if (d.shiftincr == 0)
        d.shiftincr = 100;
}
void ctrlIncrDefault(DesktopClass& d) {
    if (d.ctrlincr == 0)
        d.ctrlincr = 500;
}
void altIncrDefault(DesktopClass& d) {
    if (d.altincr == 0)
        d.altincr = 2000;
}

// Every key of the "Desktop" section after "FirstUseFlag", in the order it is read.
const std::vector<DesktopKey>& desktopKeys() {
    // Built once, at the first call. The entries hold member pointers and not addresses, so the
    // same table serves whichever DesktopClass is passed in.
    static const std::vector<DesktopKey> keys = [] {
        using D = DesktopClass;
        std::vector<DesktopKey> k = {
            {"AutoSaveFlag", &D::AutoSaveFlag, Kind::Flag, textTrue},
            {"AutoReloadFlag", &D::AutoReloadFlag, Kind::Flag, textFalse},
            {"AutoBackupFlag", &D::AutoBackupFlag, Kind::Flag, textTrue},
            {"AutoEditScenery", &D::AutoEditScenery, Kind::Flag, textTrue},
            {"PanArrowFlag", &D::PanArrowFlag, Kind::Flag, textTrue},
            {"PanStep", &D::PanStep, Kind::Number, number<20>},
            {"SelectRadius", &D::SelectPixels, Kind::Number, number<200>},
            {"DragSelectRadius", &D::DragPixels, Kind::Number, number<8>, true, false,
             raiseDragRadius},
            {"XMLWindow", &D::XMLWindowFlag, Kind::Number, number<1>},
            {"Language", &D::language, Kind::Number, number<0>, true, false, checkLanguage},
            {"ShowToolbar", &D::ToolBar, Kind::Flag, textTrue},
            {"ShowFSUIPC", &D::ShowFSUIPC, Kind::Flag, textFalse},
            {"EnglishUnitsFlag", &D::EnglishUnitsFlag, Kind::Flag, textFalse},
            {"CoordinateSystem", &D::CoordinateSystem, Kind::Number, number<0>},
        };
        // ClearVellumarkWindowSettings blanks these same names, RecentFile1 to RecentFile9, in a
        // loop of its own; both loops must cover the same range.
        for (int i = 1; i <= 9; ++i)
            k.push_back({QStringLiteral("RecentFile") + QString::number(i), RecentSlot{i},
                         Kind::Text, textEmpty});
        // A second list, because the recent files have to stand between the two parts in reading
        // order.
        const std::vector<DesktopKey> rest = {
            {"PgmDirectory", &D::PgmDirectory, Kind::Text, programFolder, false},
            {"KRVDirectory", &D::LastKRVDirectory, Kind::Text, programFolder},
            {"ImportDirectory", &D::LastImportDirectory, Kind::Text, programFolder},
            {"BGLImportDirectory", &D::LastBGLImportDirectory, Kind::Text, programFolder},
            {"COMPILERDirectory", &D::CompilerDirectory, Kind::Text, defaultCompilerProgram, true,
             true},
            {"DISASSEMBLERDirectory", &D::DisassemblerDirectory, Kind::Text, disassemblerDefault},
            {"BMP2KDirectory", &D::BMP2KDirectory, Kind::Text, programFolder},
            {"ZipDirectory", &D::ZIPFileDirectory, Kind::Text, defaultZipProgram},
            {"MDLDirectory", &D::MDLDirectory, Kind::Text, mdlDefault, true, true},
            {"MDLTextureDirectory", &D::MDLTextureDirectory, Kind::Text, mdlTextureDefault, true,
             true},
            {"DefaultVMKDirectory", &D::DefaultVMKDirectory, Kind::Text, defaultProjectFolder, true,
             true},
            {"TextEditor", &D::TextEditor, Kind::Text, defaultTextEditor},
            {"ShiftIncr", &D::shiftincr, Kind::Number, number<100>, true, false, shiftIncrDefault},
            {"CtrlIncr", &D::ctrlincr, Kind::Number, number<500>, true, false, ctrlIncrDefault},
            {"AltIncr", &D::altincr, Kind::Number, number<2000>, true, false, altIncrDefault},
            {"ConfigIndex", &D::ConfigIndex, Kind::Number, number<0>, true, false,
             checkConfigIndex},
        };
        k.insert(k.end(), rest.begin(), rest.end());
        return k;
    }();
    return keys;
}

// Joins several lambdas into one callable, and the using line brings all their call operators into
// one overload set. std::visit needs a match for each alternative, so a new type in DesktopField
// does not compile until both visitors below handle it.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Spelled out: not every compiler deduces an aggregate's arguments by itself yet.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

void readDesktopKey(const DesktopKey& entry, DesktopClass& d) {
    QString text =
        entry.read ? ReadSetting(kDesktop, entry.key, entry.defaultText()) : entry.defaultText();
    // This test does not trim, unlike readFolder, so a text of blanks does not bring the default
    // back.
    if (entry.emptyIsDefault && text.isEmpty())
        text = entry.defaultText();
    std::visit(Overloaded{
                   [&](int16_t DesktopClass::*member) {
                       const auto value =
                           entry.kind == Kind::Flag ? flagFromText(text) : int16FromText(text);
                       // A text that does not convert leaves the member's former value and not the
                       // table's default: a bad PanStep does not become 20.
                       if (value)
                           d.*member = *value;
                   },
                   [&](int32_t DesktopClass::*member) {
                       if (const auto value = int32FromText(text))
                           d.*member = *value;
                   },
                   [&](QString DesktopClass::*member) { d.*member = text; },
                   [&](RecentSlot slot) { d.setRecentFile(slot.index, text); },
               },
               entry.field);
    // Runs even when nothing was assigned above, so a value the object already held is brought
    // into range as well.
    if (entry.afterRead)
        entry.afterRead(d);
}

// The read mark is not looked at here: PgmDirectory is written too, although loading ignores what
// is stored for it.
void writeDesktopKey(const DesktopKey& entry, const DesktopClass& d) {
    // Each branch has to return a QString, since std::visit allows a single result type.
    const QString text = std::visit(
        Overloaded{
            [&](int16_t DesktopClass::*member) {
                return entry.kind == Kind::Flag ? flagText(d.*member) : QString::number(d.*member);
            },
            [&](int32_t DesktopClass::*member) { return QString::number(d.*member); },
            [&](QString DesktopClass::*member) { return d.*member; },
            [&](RecentSlot slot) { return d.RecentFile(slot.index); },
        },
        entry.field);
    WriteSetting(kDesktop, entry.key, text);
}

// ---- Configuration sections -----------------------------------------------

// Folders stored by the Windows program use "\"; folders chosen here use "/".
// A folder built from another keeps that folder's separator.
QChar separatorOf(const QString& folder) {
    // "/" is used only when it is the sole kind present: "/opt/fs" gives "/", while "C:\FS", a
    // mixed path and a name without separators give "\".
    return folder.contains('/') && !folder.contains('\\') ? QChar('/') : QChar('\\');
}

// An unset folder gives unset folders below it.
QString appendFolder(const QString& folder, QStringList parts) {
    if (folder.isEmpty())
        return {};
    const QChar sep = separatorOf(folder);
    // The folder must come without a trailing separator, or it would be doubled here; the callers
    // pass folders that went through readFolder.
    return folder + sep + parts.join(sep);
}

QString textureDefault(const QString& bglDirectory) {
    if (bglDirectory.isEmpty())
        return {};
    static const QString scenery = QStringLiteral("SCENERY");
    // The place of the separator before a closing "SCENERY". "C:\FS\SCENERY" has 13 characters, so
    // cut is 13 - 7 - 1 = 5, and the result is "C:\FS\Texture".
    const qsizetype cut = bglDirectory.size() - scenery.size() - 1;
    // cut is tested first because a bare "SCENERY" gives -1, which must not be used as an index.
    // The separator test keeps "C:\MYSCENERY" out; that one gets "\texture" appended instead.
    if (cut >= 0 && bglDirectory.endsWith(scenery, Qt::CaseInsensitive) &&
        (bglDirectory[cut] == '\\' || bglDirectory[cut] == '/'))
        return bglDirectory.left(cut) + bglDirectory[cut] + QStringLiteral("Texture");
    return appendFolder(bglDirectory, {QStringLiteral("texture")});
}

// A trimmed folder; the default when missing or empty; one trailing separator less.
QString readFolder(const QString& section, const QString& key, const QString& defaultFolder) {
    QString text = ReadSetting(section, key).trimmed();
    if (text.isEmpty())
        text = defaultFolder;
    // Done last, so that a default loses its trailing separator too; appendFolder relies on this.
    return withoutTrailingSeparator(text);
}

// ---- Resets ---------------------------------------------------------------

// Writes the reset out; a store that cannot be written is reported.
bool syncOrReport(const QString& routine) {
    int number = 0;
    QString description;
    // Number and description are there for the sync to fill and are shown only when it fails. The
    // box comes up here, so callers need only pass the result on.
    if (syncSettings(&number, &description))
        return true;
    msgBox(QStringLiteral("Error in ") + routine + QStringLiteral(": ") + QString::number(number) +
               ' ' + description,
           BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
    return false;
}

QString sectionPath(const QString& key, const QString& section) {
    // An empty key stands for the top of the store, where joining would leave a leading "\".
    return key.isEmpty() ? section : key + '\\' + section;
}

} // namespace

QString programFolder() {
    // Qt needs the application object for this and gives an empty text before it exists.
    return QCoreApplication::applicationDirPath();
}

QString userDataFolder() {
    // Qt builds this path from the organisation and application names, so they must be set before
    // the settings are loaded. The folder is not created here.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString defaultProjectFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty text when it cannot determine the location; the home folder then stands
    // in.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Does not clear the first-use flag itself. SaveDesktopSettings does, so a run that ends without
// that save gets the same answer at the next load.
int16_t LoadDesktopSettings(DesktopClass& desktop) {
    for (int n = 0; n <= 2; ++n)
        LoadConfiguration(gConfigurations[static_cast<size_t>(n)], configurationSection(n));

    // A stored flag that does not convert counts as "not the first use".
    const int16_t firstUse =
        flagFromText(ReadSetting(kDesktop, QStringLiteral("FirstUseFlag"), QStringLiteral("True")))
            .value_or(kFalse);
    for (const DesktopKey& entry : desktopKeys())
        readDesktopKey(entry, desktop);

    for (int n = 0; n <= 2; ++n)
        loadColorScheme(gColorSchemes[static_cast<size_t>(n)], colorSection(n));
    return firstUse;
}

// Makes no sync call of its own and returns nothing, unlike the resets.
void SaveDesktopSettings(const DesktopClass& desktop) {
    writeFlagSetting(kDesktop, QStringLiteral("FirstUseFlag"), kFalse);
    for (const DesktopKey& entry : desktopKeys())
        writeDesktopKey(entry, desktop);
    for (int n = 0; n <= 2; ++n)
        saveColorScheme(gColorSchemes[static_cast<size_t>(n)], colorSection(n));
}

// The order matters, as each folder's default comes from one read before it. With FSDirectory
// "C:\FS" and nothing else stored, BGLDirectory becomes "C:\FS\ADDON SCENERY\SCENERY" and
// TEXTUREDirectory "C:\FS\ADDON SCENERY\Texture".
void LoadConfiguration(ConfigurationClass& c, const QString& section) {
    // Blanks count as missing. A text that is present but does not convert is not replaced by the
    // default; the field then keeps its value.
    auto orDefault = [&](const QString& key, const QString& defaultText) {
        const QString text = ReadSetting(section, key).trimmed();
        return text.isEmpty() ? defaultText : text;
    };
    if (const auto value = int16FromText(orDefault(QStringLiteral("FSVersion"), "7")))
        c.fsVersion = *value;
    if (const auto value = flagFromText(orDefault(QStringLiteral("CheckFSRunning"), "True")))
        c.CheckFSRunning = *value;
    c.FSDirectory = readFolder(section, QStringLiteral("FSDirectory"), defaultSimulatorFolder());
    const QString addonScenery =
        appendFolder(c.FSDirectory, {QStringLiteral("ADDON SCENERY"), QStringLiteral("SCENERY")});
    c.BGLDirectory = readFolder(section, QStringLiteral("BGLDirectory"), addonScenery);
    c.TEXTUREDirectory =
        readFolder(section, QStringLiteral("TEXTUREDirectory"), textureDefault(c.BGLDirectory));
    c.AFDBGLDirectory = readFolder(section, QStringLiteral("AFDBGLDirectory"), addonScenery);
    // Follows BGLDirectory as just settled, whether that was stored or derived.
    c.ExcludeBGLDirectory =
        readFolder(section, QStringLiteral("ExcludeBGLDirectory"), c.BGLDirectory);
    // Kept as stored, blanks and all; only a missing key takes the default.
    c.UserMacroDirectory =
        withoutTrailingSeparator(ReadSetting(section, QStringLiteral("UserMACRODirectory"),
                                             userDataFolder() + QStringLiteral("/UserAPI")));
}

// Stores the folders as they stand, derived defaults included. After that, a new FSDirectory no
// longer moves the folders below it at loading, because their own keys are filled.
void SaveConfiguration(const ConfigurationClass& c, const QString& section) {
    WriteSetting(section, QStringLiteral("FSVersion"), QString::number(c.fsVersion));
    writeFlagSetting(section, QStringLiteral("CheckFSRunning"), c.CheckFSRunning);
    WriteSetting(section, QStringLiteral("FSDirectory"), c.FSDirectory);
    WriteSetting(section, QStringLiteral("BGLDirectory"), c.BGLDirectory);
    WriteSetting(section, QStringLiteral("AFDBGLDirectory"), c.AFDBGLDirectory);
    WriteSetting(section, QStringLiteral("ExcludeBGLDirectory"), c.ExcludeBGLDirectory);
    WriteSetting(section, QStringLiteral("TEXTUREDirectory"), c.TEXTUREDirectory);
    WriteSetting(section, QStringLiteral("UserMACRODirectory"), c.UserMacroDirectory);
}

bool ClearVellumarkRegistry(const QString& key) {
    // The empty key takes the configurations and colours along with everything else. Objects in
    // memory keep their values, so a later SaveDesktopSettings writes the desktop and colours
    // back.
    if (key.isEmpty())
        clearAllSettings();
    else
        removeSettingsSection(key);
    return syncOrReport(QStringLiteral("ClearVellumarkRegistry"));
}

void ClearVellumarkWindowSettings(const QString& key) {
    // Nothing stored yet (a first start with SHIFT held): nothing to clear.
    if (!settingsSectionExists(key))
        return;
    for (const QString& section : settingsSections(key)) {
        // The search texts must be in capitals to match: "Forms" is tested as "FORMS". They may
        // stand anywhere in the name, so a new section called "Platform" would go as well.
        const QString upper = section.toUpper();
        if (upper.contains(QLatin1String("FORM")) || upper.contains(QLatin1String(".KRV")))
            removeSettingsSection(sectionPath(key, section));
    }
    // Goes to "Desktop" whatever the key is. An empty text loads like a missing one, as the
    // default of these keys is empty. The list in memory stays, and a later SaveDesktopSettings
    // writes it back.
    for (int i = 1; i <= 9; ++i)
        WriteSetting(kDesktop, QStringLiteral("RecentFile") + QString::number(i), QString());
    // The result can be dropped, since a failure has already been shown in the box.
    syncOrReport(QStringLiteral("ClearVellumarkWindowSettings"));
}

bool RemoveVellumarkKey(const QString& key, const QString& valueName) {
    removeSetting(key, valueName);
    return syncOrReport(QStringLiteral("RemoveVellumarkKey"));
}

bool ReadRegistryValue(const QString& keyRoot, const QString& keyName, const QString& subKeyRef,
                       QString& keyVal) {
    Q_UNUSED(keyRoot);
    Q_UNUSED(keyName);
    Q_UNUSED(subKeyRef);
    // A caller that does not check the result must not go on with the text it passed in.
    keyVal.clear();
    return false;
}

} // namespace vmk
