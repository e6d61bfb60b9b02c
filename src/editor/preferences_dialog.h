#pragma once

#include "map/window_class.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QPushButton;
class QTabWidget;

namespace vmk {

class DesktopClass;
class PreferencesColorsPage;
class PreferencesConfigPage;
class PreferencesDisplayPage;
class PreferencesFoldersPage;
class SceneryModelClass;

// The preferences (frmPreferences): one tabbed modal dialog over the program's
// settings (gDesktop), the three simulator configurations, the three colour
// schemes, and the view and BGL folder of the calling map window.
//
// The dialog works on copies: OK checks the grid spacing and the text editor,
// then stores everything, writes the settings store and sets gRedrawFlag to -1;
// Cancel, Esc and the close box change nothing, in memory or in the store, and
// set gRedrawFlag to 0. Defaults (after a Yes) empties the settings store and
// loads the defaults into gDesktop, the configurations and the colour schemes
// at once; closing then also redraws, as that reset cannot be taken back.
//
// gDialogParam picks the page to open: 1 display (also for 0 and anything out
// of range), 2 folders and tools, 3 simulator configurations, 4 colours.
// Without a map window (nullptr) the window's options are shown but not stored.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(SceneryModelClass* scenery, WindowClass* window, QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    // Called once new settings are in force (after OK, or on closing after
    // Defaults), so that the open windows take them.
    std::function<void()> ApplyToOpenWindows;

    QTabWidget* tabOptions = nullptr;
    PreferencesDisplayPage* displayPage = nullptr;
    PreferencesFoldersPage* foldersPage = nullptr;
    PreferencesConfigPage* configPage = nullptr;
    PreferencesColorsPage* colorsPage = nullptr;
    QPushButton* Command1 = nullptr;    // OK
    QPushButton* Command2 = nullptr;    // Cancel
    QPushButton* Command3 = nullptr;    // Help
    QPushButton* cmdDefaults = nullptr; // Defaults

    // The help page of the dialog.
    static constexpr int kHelpContext = 402;

signals:
    // Help or F1: the help page with this context number is wanted.
    void helpRequested(int context);

public slots:
    // Cancel, Esc and the close box.
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void fillControls();
    WindowClass& window();
    // Shows the page holding the control and puts the focus on it.
    void focusControl(QWidget* control);
    void storeSettings();
    void storeSceneryBGLDirectory(const DesktopClass& desktop, WindowClass& window);
    void Command1_Click();
    void cmdDefaults_Click();

    // The view shown when no map window was given.
    WindowClass mNoWindow;
    bool mSettingsReset = false;
};

// Opens the preferences modally at a page (gDialogParam), for the map window
// whose document and view are given (nullptr for none).
void showPreferences(int16_t page, SceneryModelClass* scenery, WindowClass* window,
                     std::function<void()> applyToOpenWindows, QWidget* parent = nullptr);

} // namespace vmk
