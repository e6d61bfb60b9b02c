#pragma once

#include <QList>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vmk {

class DesktopClass;
class SceneryModelClass;
class WindowClass;

// The first page of the preferences, "Display Options": the program's desktop
// options and the view options of the calling map window. It shows values and
// gives them back; nothing is changed before the dialog stores them.
class PreferencesDisplayPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesDisplayPage(QWidget* parent = nullptr);

    // French design captions, or the English ones.
    void setCaptions(bool french);
    void fill(const DesktopClass& desktop, const WindowClass& window,
              const SceneryModelClass* scenery);

    // The grid check of OK. A checked grid box gets its text replaced by the
    // number read from it; a spacing out of range is refused with its message.
    // An unchecked box gets "0". Returns the control to put the focus on, or
    // nullptr when the value is accepted.
    QWidget* checkGrid();
    // The pan step and the two radii keep their rules for a small value or a
    // text that is no number; a number too large for the setting to hold is
    // refused here (its box named, the focus on it): false then.
    bool numbersFit();

    void store(DesktopClass& desktop, WindowClass& window) const;
    QString fileBGLPath() const;

    // Desktop options
    QGroupBox* fraDesktopOptions = nullptr;
    QCheckBox* chkPanArrows = nullptr;
    QLineEdit* txtPanStep = nullptr;
    QLineEdit* txtSelectPixels = nullptr;
    QLineEdit* txtDragPixels = nullptr;
    QGroupBox* fraEditingStep = nullptr;
    QLineEdit* txtShiftIncr = nullptr;
    QLineEdit* txtCtrlIncr = nullptr;
    QLineEdit* txtAltIncr = nullptr;
    QCheckBox* CheckAirToolBar = nullptr;
    QCheckBox* chkFSUIPC = nullptr;
    QCheckBox* CheckSave = nullptr;
    QCheckBox* chkAutoReload = nullptr;
    QCheckBox* chkAutoBackup = nullptr;
    QCheckBox* chkZoomGrid = nullptr;
    QCheckBox* chkXMLWindow = nullptr;
    QGroupBox* fraConversion = nullptr;
    QList<QRadioButton*> optConversion;

    // Options of the calling window
    QGroupBox* frmFileOptions = nullptr;
    QCheckBox* CheckAirStatusBar = nullptr;
    QCheckBox* CheckAirScrollBars = nullptr;
    QCheckBox* CheckGrille = nullptr;
    QLineEdit* TextGrille = nullptr;
    QLabel* Grille1 = nullptr;
    QCheckBox* CheckLat = nullptr;
    QCheckBox* CheckTexture = nullptr;
    QCheckBox* CheckAirPolPoint = nullptr;
    QCheckBox* chkShowExclude = nullptr;
    QCheckBox* chkShowFlatten = nullptr;
    QCheckBox* checkColor = nullptr;
    QCheckBox* chkShowCornerIndex = nullptr;
    QCheckBox* chkSaveBGLDirectory = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* txtFileBGLPath = nullptr;
    QPushButton* Command14 = nullptr;
    QGroupBox* fraFileColor = nullptr;
    QList<QRadioButton*> optFileColor;

signals:
    // The user changed the grid spacing.
    void gridSpacingEdited();

private:
    void buildDesktopOptions();
    void buildFileOptions();
    void chkPanArrows_Click();
    void CheckGrille_Click();
    void Command14_Click();

    // The values the two check boxes bring back when they are ticked again.
    int32_t mPanStep = 0;
    int32_t mGridSpace = 0;
};

} // namespace vmk
