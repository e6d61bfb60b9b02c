/*
 * Edits three configurations through one set of controls. Choosing another set stores the controls
 * into the working copy being left and then loads the chosen one, so mShown must name the copy
 * whose values are on screen. The owner calls fill() first, and storeShown() before reading
 * configurations(), because edits to the displayed set stay in the controls until then. Which set
 * is active is a separate choice, and the Scenery.cfg check box belongs to DesktopClass, so it
 * does not change with the displayed set.
 */
#include "editor/preferences_config_page.h"

#include "editor/preference_values.h"
#include "editor/preferences_browse.h"
#include "editor/preferences_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kConfigNote = QStringLiteral(
    "Select the Configuration set under the Display column for editing.  Under the Active "
    "Column, select the Configuration yu want the program to use now.");

// A folder of a configuration as stored: trimmed, one trailing separator cut.
QString configurationFolder(const QLineEdit* box) {
    // Trimming comes first: blanks typed after a trailing separator would otherwise hide it from
    // the cut.
    return withoutTrailingSeparator(box->text().trimmed());
}

} // namespace

PreferencesConfigPage::PreferencesConfigPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageConfiguration"));

    QGroupBox* options =
        newFrame(this, QStringLiteral("fraCompileOptions"), QStringLiteral("Compile Options"));
    chkFSRunning =
        newCheck(options, QStringLiteral("chkFSRunning"),
                 QStringLiteral("Check for Flight Simulator Open before Installing scenery"));
    chkEditScenerycfg =
        newCheck(options, QStringLiteral("chkEditScenerycfg"),
                 QStringLiteral("Edit the FS Scenery.cfg file upon BGL file installation."));
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(chkFSRunning);
    optionsLayout->addWidget(chkEditScenerycfg);

    QGroupBox* versions =
        newFrame(this, QStringLiteral("fraFSVersion"), QStringLiteral("Flight Simulator Version"));
    // The position in this list is the number kept in ConfigurationClass::fsVersion, for example 6
    // for FS 2002, so reordering the captions changes the meaning of stored values. The ampersands
    // mark shortcut letters and are not displayed.
    fsVersion = namedOptions(versions, QStringLiteral("fsVersion"),
                             {QStringLiteral("&FS 5.1"), QStringLiteral("FS 9&5"),
                              QStringLiteral("FS 9&8"), QStringLiteral("FS &2000"),
                              QStringLiteral("CFS I"), QStringLiteral("CFS II and III"),
                              QStringLiteral("FS 2002"), QStringLiteral("FS 2004")});
    auto* versionsLayout = new QGridLayout(versions);
    // Four rows in two columns: option 5 goes to row 1, column 1.
    for (int i = 0; i < fsVersion.size(); ++i)
        versionsLayout->addWidget(fsVersion[i], i % 4, i / 4);

    QGroupBox* sets =
        newFrame(this, QStringLiteral("fraConfigSets"), QStringLiteral("Configuration Sets"));
    optConfig = namedOptions(sets, QStringLiteral("optConfig"),
                             {QStringLiteral("Configuration A"), QStringLiteral("Configuration B"),
                              QStringLiteral("Configuration C")});
    // These options have no caption because each shares a row with the name in the Displayed
    // column. Being a group of their own, they let one set be displayed while another is active.
    optActiveConfig =
        namedOptions(sets, QStringLiteral("optActiveConfig"), {QString(), QString(), QString()});
    auto* setsLayout = new QGridLayout(sets);
    setsLayout->addWidget(new QLabel(QStringLiteral("Displayed"), sets), 0, 0);
    setsLayout->addWidget(new QLabel(QStringLiteral("Active"), sets), 0, 1);
    for (int i = 0; i < 3; ++i) {
        setsLayout->addWidget(optConfig[i], i + 1, 0);
        setsLayout->addWidget(optActiveConfig[i], i + 1, 1, Qt::AlignHCenter);
    }
    auto* note = newLabel(sets, QStringLiteral("lblConfigNote"), kConfigNote);
    note->setWordWrap(true);
    // Row 0 holds the headings and rows 1 to 3 the sets, so the note takes row 4 across both
    // columns.
    setsLayout->addWidget(note, 4, 0, 1, 2);

    QGroupBox* folders =
        newFrame(this, QStringLiteral("fraFileDirectories"), QStringLiteral("File Directories:"));
    // Design captions in French; setCaptions gives the English.
    Label3 = newLabel(folders, QStringLiteral("Label3"), QStringLiteral("Chemin FS :"));
    txtFSPath = newBox(folders, QStringLiteral("txtFSPath"));
    Command5 = browseButton(folders, QStringLiteral("Command5"));
    Label1 = newLabel(folders, QStringLiteral("Label1"), QStringLiteral("Chemin fichiers BGL :"));
    txtBGLPath = newBox(folders, QStringLiteral("txtBGLPath"));
    Command6 = browseButton(folders, QStringLiteral("Command6"));
    Label25 = newLabel(folders, QStringLiteral("Label25"), QStringLiteral("Fichiers AFD BGL:"));
    txtAFDBGLPath = newBox(folders, QStringLiteral("txtAFDBGLPath"));
    Command16 = browseButton(folders, QStringLiteral("Command16"));
    Label28 = newLabel(folders, QStringLiteral("Label28"), QStringLiteral("Fichiers Exclude BGL:"));
    txtExclBGLPath = newBox(folders, QStringLiteral("txtExclBGLPath"));
    Command18 = browseButton(folders, QStringLiteral("Command18"));
    Label22 = newLabel(folders, QStringLiteral("Label22"), QStringLiteral("Fichiers Texture :"));
    txtTexturePath = newBox(folders, QStringLiteral("txtTexturePath"));
    Command15 = browseButton(folders, QStringLiteral("Command15"));
    auto* foldersLayout = new QVBoxLayout(folders);
    foldersLayout->addLayout(pathRow(Label3, txtFSPath, Command5));
    foldersLayout->addLayout(pathRow(Label1, txtBGLPath, Command6));
    foldersLayout->addLayout(pathRow(Label25, txtAFDBGLPath, Command16));
    foldersLayout->addLayout(pathRow(Label28, txtExclBGLPath, Command18));
    foldersLayout->addLayout(pathRow(Label22, txtTexturePath, Command15));

    QGroupBox* macros = newFrame(this, QStringLiteral("fraUserMacros"),
                                 QStringLiteral("User Custom Macros Directory"));
    txtUserMacroDirectory = newBox(macros, QStringLiteral("txtUserMacroDirectory"));
    Command11 = browseButton(macros, QStringLiteral("Command11"));
    auto* macrosLayout = new QVBoxLayout(macros);
    macrosLayout->addLayout(
        pathRow(new QLabel(QStringLiteral("Path :"), macros), txtUserMacroDirectory, Command11));

    auto* left = new QVBoxLayout;
    left->addWidget(options);
    left->addWidget(versions);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(sets, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(folders);
    layout->addWidget(macros);
    layout->addStretch(1);

    // Switching emits toggled twice, once for the option unchecked and once for the one checked;
    // only the latter may swap the configurations.
    for (int i = 0; i < 3; ++i)
        connect(optConfig[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                optConfig_Click(i);
        });
    // An empty result leaves the box as it was.
    const auto browseFolder = [this](QLineEdit* box) {
        const QString folder = browseForFolder(box->text());
        if (!folder.isEmpty())
            box->setText(folder);
    };
    const QList<QPair<QPushButton*, QLineEdit*>> browsers = {
        {Command5, txtFSPath},       {Command6, txtBGLPath},
        {Command16, txtAFDBGLPath},  {Command18, txtExclBGLPath},
        {Command15, txtTexturePath}, {Command11, txtUserMacroDirectory}};
    // The slot outlives this constructor, so it holds copies of browseFolder and of the box
    // pointer. The box has an initialiser in the capture because a structured binding could not be
    // captured implicitly before C++20.
    for (const auto& [button, box] : browsers)
        connect(button, &QPushButton::clicked, this, [=, box = box] { browseFolder(box); });
    // The page has to hear when this box gains the focus, as that is when a texture folder is
    // proposed.
    txtTexturePath->installEventFilter(this);
}

// Each entry gives the English text first, then the French. The texts are set outright, so the
// call can be repeated whenever the controls are filled again.
void PreferencesConfigPage::setCaptions(bool french) {
    setLanguageCaptions(
        {
            {Label1, QStringLiteral("Default BGL path :"), QStringLiteral("Chemin fichiers BGL :")},
            {Label22, QStringLiteral("Texture Path:"), QStringLiteral("Fichiers Texture :")},
            {Label25, QStringLiteral("AFD BGL Path:"), QStringLiteral("Fichiers AFD BGL:")},
            {Label28, QStringLiteral("Exclude BGL Path:"), QStringLiteral("Fichiers Exclude BGL:")},
            {Label3, QStringLiteral("FS path :"), QStringLiteral("Chemin FS :")},
            {chkEditScenerycfg, QStringLiteral("Edit FS2K Scenery.CFG File when BGL is installed"),
             QStringLiteral("Edit the FS Scenery.cfg file upon BGL file installation.")},
        },
        french);
}

// An index outside 0 to 2 counts as 0. mShown is set before optConfig is checked, because checking
// an option can call optConfig_Click; with mShown already equal to the index that call returns at
// once. Otherwise it would store the controls into one of the fresh copies.
void PreferencesConfigPage::fill(const std::array<ConfigurationClass, 3>& configurations,
                                 int activeIndex, const DesktopClass& desktop) {
    mConfigs = configurations;
    mShown = activeIndex >= 0 && activeIndex <= 2 ? activeIndex : 0;
    showConfiguration(mShown);
    checkOption(optConfig, mShown);
    checkOption(optActiveConfig, mShown);
    showFlag(chkEditScenerycfg, desktop.AutoEditScenery);
}

// Only fills the controls; mShown is left to the callers. A version number with no matching option
// leaves all versions unchecked, which storeShown() allows for.
void PreferencesConfigPage::showConfiguration(int n) {
    const ConfigurationClass& c = mConfigs[static_cast<size_t>(n)];
    showFlag(chkFSRunning, c.CheckFSRunning);
    checkOption(fsVersion, c.fsVersion);
    txtFSPath->setText(c.FSDirectory);
    txtBGLPath->setText(c.BGLDirectory);
    txtAFDBGLPath->setText(c.AFDBGLDirectory);
    txtExclBGLPath->setText(c.ExcludeBGLDirectory);
    txtTexturePath->setText(c.TEXTUREDirectory);
    txtUserMacroDirectory->setText(c.UserMacroDirectory);
}

// Writes to the copy at mShown, so it must run while that index still matches the controls.
// Nothing reaches the settings store from here.
void PreferencesConfigPage::storeShown() {
    ConfigurationClass& c = mConfigs[static_cast<size_t>(mShown)];
    c.FSDirectory = configurationFolder(txtFSPath);
    c.BGLDirectory = configurationFolder(txtBGLPath);
    c.AFDBGLDirectory = configurationFolder(txtAFDBGLPath);
    c.ExcludeBGLDirectory = configurationFolder(txtExclBGLPath);
    c.TEXTUREDirectory = configurationFolder(txtTexturePath);
    // Kept as typed, blanks and all.
    c.UserMacroDirectory = withoutTrailingSeparator(txtUserMacroDirectory->text());
    // With no version checked the result is -1 and the old number stays, so a value the options
    // cannot show is not lost by displaying and storing it.
    const int version = checkedOption(fsVersion);
    if (version >= 0)
        c.fsVersion = static_cast<int16_t>(version);
    c.CheckFSRunning = checkedFlag(chkFSRunning);
}

// The order matters. Going from A to C stores the controls into copy 0, sets mShown to 2 and shows
// copy 2; changing mShown first would write A's folders over C's. A click on the displayed set
// returns early and keeps unsaved typing in the boxes.
void PreferencesConfigPage::optConfig_Click(int n) {
    if (n == mShown)
        return;
    storeShown();
    mShown = n;
    showConfiguration(n);
}

// The fallback keeps the result within 0 to 2 even when checkedOption() gives -1, so it can serve
// as an array index.
int PreferencesConfigPage::activeIndex() const {
    const int active = checkedOption(optActiveConfig);
    return active >= 0 ? active : mShown;
}

// Only this one field is written; the rest of the desktop settings pass through unchanged.
void PreferencesConfigPage::storeDesktop(DesktopClass& desktop) const {
    desktop.AutoEditScenery = checkedFlag(chkEditScenerycfg);
}

// The event is only observed, then handed on, so the box still takes the focus in the usual way.
bool PreferencesConfigPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTexturePath && event->type() == QEvent::FocusIn)
        txtTexturePath_GotFocus();
    return QWidget::eventFilter(watched, event);
}

// A proposal replaces whatever the box holds; without one the text stays. A BGL folder just typed
// or browsed for counts only after storeShown() has copied it, for instance when the displayed set
// is switched.
void PreferencesConfigPage::txtTexturePath_GotFocus() {
    // Proposed from the BGL folder the shown configuration holds, not from the
    // box being edited.
    if (const auto proposal =
            proposedTextureFolder(mConfigs[static_cast<size_t>(mShown)].BGLDirectory))
        txtTexturePath->setText(*proposal);
}

} // namespace vmk
