/*
 * Runs the modal preferences dialog, which loads global and stored settings into four tab pages
 * and writes them back on OK. The pages hold the edits meanwhile, so Cancel normally just drops
 * them. OK checks the entries first, then stores everything and calls ApplyToOpenWindows, if set.
 * Defaults is the exception: it clears the store and resets the globals at once, and
 * mSettingsReset makes a later Cancel refresh the windows too. The scenery and the window may each
 * be null, which limits what is saved.
 */
#include "editor/preferences_dialog.h"

#include "core/desktop.h"
#include "core/desktop_settings.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "editor/menu_languages.h"
#include "editor/preference_values.h"
#include "editor/preferences_colors_page.h"
#include "editor/preferences_config_page.h"
#include "editor/preferences_display_page.h"
#include "editor/preferences_folders_page.h"
#include "map/color_schemes.h"
#include "map/window_settings.h"
#include "platform/file_services.h"
#include "platform/path_resolver.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("OptionsForm");
const QString kResetTitle = QStringLiteral("Reset Confirmation Dialog");
const QString kResetQuestion = QStringLiteral("Warning - All Options and Directory Entries will "
                                              "be reset to Vellumark defaults. \nContinue?");

// Takes a number from 0 to 2, giving "Configuration0" to "Configuration2". Loading and saving both
// build the name here, so they meet in the same section.
QString configurationSection(int n) {
    return QStringLiteral("Configuration") + QString::number(n);
}

// With autoDefault off, none of these buttons answers Enter merely by having the focus; OK does so
// once it is made the default.
QPushButton* dialogButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Makes a missing output folder. A folder stored in Windows form is made where
// Wine keeps that drive; one that maps nowhere on this machine is left alone
// rather than made as a relative folder named "C:".
void createFolderWhenMissing(const QString& folder) {
    if (folder.trimmed().isEmpty())
        return;
    const QString local = isWindowsFormPath(folder) ? resolveStoredPath(folder) : folder;
    // A relative path would be created under whatever directory is current, so only absolute ones
    // go further.
    if (!QDir::isAbsolutePath(local) || QFileInfo(local).isDir())
        return;
    createFolder(local);
}

} // namespace

PreferencesDialog::PreferencesDialog(SceneryModelClass* scenery, WindowClass* window,
                                     QWidget* parent)
    : QDialog(parent), mScenery(scenery), mWindow(window) {
    setObjectName(QStringLiteral("frmPreferences"));
    setModal(true);

    tabOptions = new QTabWidget(this);
    tabOptions->setObjectName(QStringLiteral("tabOptions"));
    displayPage = new PreferencesDisplayPage(tabOptions);
    foldersPage = new PreferencesFoldersPage(tabOptions);
    configPage = new PreferencesConfigPage(tabOptions);
    colorsPage = new PreferencesColorsPage(tabOptions);
    // The order of the tabs is part of the interface: Form_Load picks the page by its position.
    tabOptions->addTab(displayPage, QStringLiteral("Display Options"));
    tabOptions->addTab(foldersPage, QStringLiteral("&Program Directories"));
    tabOptions->addTab(configPage, QStringLiteral("Compile Configuration"));
    tabOptions->addTab(colorsPage, QStringLiteral("Color Schemes"));

    Command1 = dialogButton(this, QStringLiteral("Command1"), QStringLiteral("&Ok"));
    Command2 = dialogButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = dialogButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    cmdDefaults = dialogButton(this, QStringLiteral("cmdDefaults"), QStringLiteral("Defaults"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &PreferencesDialog::reject);
    connect(Command3, &QPushButton::clicked, this, [this] { emit helpRequested(kHelpContext); });
    connect(cmdDefaults, &QPushButton::clicked, this, [this] { cmdDefaults_Click(); });
    // Typing a grid spacing makes Enter mean OK.
    connect(displayPage, &PreferencesDisplayPage::gridSpacingEdited, this,
            [this] { Command1->setDefault(true); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {Command1, Command2, Command3, cmdDefaults})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabOptions, 1);
    layout->addLayout(buttons);

    selectAllTextOnFocus(this);
    // Comes last because it fills the pages and buttons created above.
    Form_Load();
}

// Stands in for a missing window, so the pages can be filled and stored without null checks. What
// lands in mNoWindow is not saved by storeSettings().
WindowClass& PreferencesDialog::window() {
    return mWindow ? *mWindow : mNoWindow;
}

void PreferencesDialog::Form_Load() {
    setWindowTitle(boxTitle(QStringLiteral(" Preferences")));
    // Page numbers start at 1 and tab indexes at 0: a 3 opens Compile Configuration at index 2,
    // while 0 or 7 falls back to the first tab.
    const int page = gDialogParam >= 1 && gDialogParam <= 4 ? gDialogParam : 1;
    tabOptions->setCurrentIndex(page - 1);
    fillControls();
    displayPage->frmFileOptions->setEnabled(mWindow != nullptr);
}

// Used at opening and again after Defaults, so it has to set each page completely from the globals
// and the store, replacing any edits.
void PreferencesDialog::fillControls() {
    const bool french = dialogsUseFrench();
    Command2->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command3->setText(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    displayPage->setCaptions(french);
    foldersPage->setCaptions(french);
    configPage->setCaptions(french);

    displayPage->fill(gDesktop, window(), mScenery);
    foldersPage->fill(gDesktop);
    // The configurations as stored, not as in use: the store is what OK writes back.
    std::array<ConfigurationClass, 3> configurations;
    for (int n = 0; n <= 2; ++n)
        LoadConfiguration(configurations[static_cast<size_t>(n)], configurationSection(n));
    configPage->fill(configurations, gDesktop.ConfigIndex, gDesktop);
    colorsPage->fill(gColorSchemes, window().ColorScheme);
}

// Climbs from the control through its parents to the one that is a tab page and brings that tab
// forward, since a control on a hidden page could not show the focus. A control outside the tabs
// ends the climb at null and is simply focused.
void PreferencesDialog::focusControl(QWidget* control) {
    for (QWidget* page = control; page; page = page->parentWidget()) {
        if (tabOptions->indexOf(page) >= 0) {
            tabOptions->setCurrentWidget(page);
            break;
        }
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->selectAll();
}

// Storing starts only after all three checks pass; a failed one keeps the dialog open. The grid
// and editor checks name the control at fault, which gets the focus, while numbersFit() gives only
// a yes or no.
void PreferencesDialog::Command1_Click() {
    if (!displayPage->numbersFit())
        return;
    if (QWidget* faulty = displayPage->checkGrid()) {
        focusControl(faulty);
        return;
    }
    if (QWidget* faulty = foldersPage->checkEditor()) {
        focusControl(faulty);
        return;
    }
    storeSettings();
    gRedrawFlag = -1;
    // Calling an empty std::function would throw, so the callback is tested first.
    if (ApplyToOpenWindows)
        ApplyToOpenWindows();
    QDialog::accept();
}

// The order carries dependencies. storeShown() comes first because configurations() would
// otherwise lack the edits still in the controls. The active index is set and the configurations
// are reloaded before storeSceneryBGLDirectory() asks for the active configuration, and the
// desktop settings are saved after that.
void PreferencesDialog::storeSettings() {
    configPage->storeShown();
    DesktopClass& desktop = gDesktop;
    WindowClass& view = window();
    displayPage->store(desktop, view);
    foldersPage->store(desktop);
    configPage->storeDesktop(desktop);
    gColorSchemes = colorsPage->schemes();
    desktop.ConfigIndex = static_cast<int16_t>(configPage->activeIndex());
    for (int n = 0; n <= 2; ++n) {
        SaveConfiguration(configPage->configurations()[static_cast<size_t>(n)],
                          configurationSection(n));
        // The configurations in use are read back from the section just written instead of being
        // copied from the page.
        LoadConfiguration(gConfigurations[static_cast<size_t>(n)], configurationSection(n));
    }
    if (mScenery && mWindow)
        storeSceneryBGLDirectory(desktop, view);
    SaveDesktopSettings(desktop);
    // With a scenery the window's settings are saved under its file name; a window alone only has
    // its colours set, and without a window neither happens.
    if (mScenery && mWindow)
        SaveWindowSettings(mScenery->filename, view);
    else if (mWindow)
        SetWindowColors(view);
}

// Needs mScenery to be non-null, which the caller checks. A blank file folder switches
// UseFileBGLDirectory off, so the active configuration's folder is used even if the option was
// chosen. If that is empty too, the scenery gets an empty folder and no directory is made.
void PreferencesDialog::storeSceneryBGLDirectory(const DesktopClass& desktop, WindowClass& view) {
    const QString fileFolder = displayPage->fileBGLPath().trimmed();
    if (fileFolder.isEmpty())
        view.UseFileBGLDirectory = 0;
    const QString folder = withoutTrailingSeparator(
        view.UseFileBGLDirectory ? fileFolder : desktop.ActiveConfig().BGLDirectory);
    mScenery->BGLDirectory = folder;
    createFolderWhenMissing(folder);
}

// Takes effect immediately, not on OK, so once the reset is confirmed and succeeds, Cancel cannot
// bring the old settings back.
void PreferencesDialog::cmdDefaults_Click() {
    if (msgBox(kResetQuestion, BoxButtons::YesNo, BoxIcon::Exclamation, kResetTitle) !=
        BoxResult::Yes)
        return;
    // A failed reset has reported itself; the dialog keeps its values.
    if (!ClearVellumarkRegistry())
        return;
    // A fresh load: every setting its default, the colours the built-in ones
    // (a colour missing from the store keeps the one in memory).
    gDesktop = DesktopClass();
    for (int n = 0; n <= 2; ++n)
        InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
    LoadDesktopSettings(gDesktop);
    mSettingsReset = true;
    // Reads the configurations from the cleared store, so the pages drop their edits and show the
    // defaults.
    fillControls();
}

// Besides the Cancel button, QDialog also comes here for Escape and for closing the window.
void PreferencesDialog::reject() {
    // The reset of Defaults is already in force; the windows are to show it.
    if (mSettingsReset) {
        if (mWindow)
            SetWindowColors(*mWindow);
        gRedrawFlag = -1;
        if (ApplyToOpenWindows)
            ApplyToOpenWindows();
    } else {
        gRedrawFlag = 0;
    }
    QDialog::reject();
}

// Accepting and rejecting both end here, so the placement is saved either way, and before the base
// class hides the dialog.
void PreferencesDialog::done(int result) {
    SaveFormPlacement(kFormKey, this);
    QDialog::done(result);
}

// A spontaneous show comes from the window system, such as after minimising; restoring then would
// undo a move the user made.
void PreferencesDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        RestoreFormPosition(kFormKey, this);
    QDialog::showEvent(event);
}

// Only plain F1 asks for help. Other keys go to QDialog, which handles Enter and Escape.
void PreferencesDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void showPreferences(int16_t page, SceneryModelClass* scenery, WindowClass* window,
                     std::function<void()> applyToOpenWindows, QWidget* parent) {
    // Must be set before the dialog is constructed, because the constructor already reads it to
    // choose the tab.
    gDialogParam = page;
    PreferencesDialog dialog(scenery, window, parent);
    // The constructor does not use the callback, so it can be set here, before exec() starts.
    // exec() blocks until the dialog closes, so the scenery and window need to live only as long
    // as this call.
    dialog.ApplyToOpenWindows = std::move(applyToOpenWindows);
    dialog.exec();
}

} // namespace vmk
