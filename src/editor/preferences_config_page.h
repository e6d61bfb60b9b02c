#pragma once

#include "core/desktop.h"

#include <QList>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vmk {

// The third page of the preferences, "Compile Configuration": the three
// simulator installations. The page edits working copies of them; one is shown
// at a time (optConfig), another may be the active one (optActiveConfig).
class PreferencesConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesConfigPage(QWidget* parent = nullptr);

    void setCaptions(bool french);
    // Takes the working copies and shows the active one.
    void fill(const std::array<ConfigurationClass, 3>& configurations, int activeIndex,
              const DesktopClass& desktop);

    // Stores the controls into the working copy shown.
    void storeShown();
    const std::array<ConfigurationClass, 3>& configurations() const { return mConfigs; }
    int shownIndex() const { return mShown; }
    // The checked optActiveConfig (the shown one when none is checked).
    int activeIndex() const;
    void storeDesktop(DesktopClass& desktop) const;

    QCheckBox* chkFSRunning = nullptr;
    QCheckBox* chkEditScenerycfg = nullptr;
    QList<QRadioButton*> fsVersion;
    QList<QRadioButton*> optConfig;
    QList<QRadioButton*> optActiveConfig;
    QLabel* Label3 = nullptr;
    QLineEdit* txtFSPath = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtBGLPath = nullptr;
    QPushButton* Command6 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* txtAFDBGLPath = nullptr;
    QPushButton* Command16 = nullptr;
    QLabel* Label28 = nullptr;
    QLineEdit* txtExclBGLPath = nullptr;
    QPushButton* Command18 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* txtTexturePath = nullptr;
    QPushButton* Command15 = nullptr;
    QLineEdit* txtUserMacroDirectory = nullptr;
    QPushButton* Command11 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showConfiguration(int n);
    void optConfig_Click(int n);
    void txtTexturePath_GotFocus();

    std::array<ConfigurationClass, 3> mConfigs;
    int mShown = 0;
};

} // namespace vmk
