#pragma once

#include "airport/editor_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

class ATISClass;
class SceneryModelClass;
class WindowClass;

// The ATIS marker editor. It works on gATISStruct: the opener
// (ATISClass::EditObject) copies the marker there, sets mScenery, mWindow and
// mObject and shows it modally. OK checks the form one control at a time and
// only when every check passes stores frequency, range, runways, message,
// visibility and comment, sets the window's ShowNav, gCancelFlag 0 and
// gRedrawFlag -1. Cancel, Esc and the close box set gCancelFlag and
// gRedrawFlag -1. The airport's ATIS frequency is not changed here.
class frmATI : public EditorDialog {
    Q_OBJECT
public:
    explicit frmATI(QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    ATISClass* mObject = nullptr;

    QGroupBox* FrameEmetteur = nullptr;
    QLabel* LabelFrequence = nullptr;
    QLineEdit* TextFrequence = nullptr;
    QLabel* LabelRange = nullptr;
    QLineEdit* TextRange = nullptr;
    QComboBox* ComboRange = nullptr;
    QLabel* LabelPiste = nullptr;
    std::array<QLineEdit*, 4> TextPistes{};
    std::array<QLabel*, 4> LabelPistes{};
    QLabel* LabelTexte = nullptr;
    QLineEdit* TextTexte = nullptr;
    QCheckBox* CheckVisible = nullptr;
    QGroupBox* FrameComment = nullptr;
    QLineEdit* TextComment = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help

    // The checks of OK in their order; a failure is shown, the focus goes to
    // its control and the result is false. When every check passes the range
    // and runway boxes are cut to their whole part ("09" becomes "9").
    bool CheckForm();

private:
    void loadForm() override;
    bool checkAndStore() override;
    void buildControls();
    void setCaptions();
};

// Shows the editor modally on gATISStruct for the marker.
void showATISDialog(SceneryModelClass& nScenery, WindowClass& nWindow, ATISClass& object);

} // namespace vmk
