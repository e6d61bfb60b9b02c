#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct HelipadStruct;

// The editor of one helipad (also a building's roof pad), filled from
// gHelipadStruct when it is made. OK and XML store the form into
// gHelipadStruct; the position button changes the pad's place there at
// once; Cancel, Esc and the close box leave the pad as it was.
class frmHelipad : public EditorDialog {
    Q_OBJECT
public:
    frmHelipad(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
               QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // The controls into a record; its airport and position stay as they are.
    void FormToStruct(HelipadStruct& record);

    QGroupBox* FrameDimension = nullptr;
    QLabel* LabelLongueur = nullptr;
    QLineEdit* TextLongueur = nullptr;
    QComboBox* ComboLongueur = nullptr;
    QLabel* LabelLargeur = nullptr;
    QLineEdit* TextLargeur = nullptr;
    QComboBox* ComboLargeur = nullptr;
    QLabel* LabelOrientation = nullptr;
    QLineEdit* TextOrientation = nullptr;
    QLineEdit* txtLatitude = nullptr;
    QLineEdit* txtLongitude = nullptr;
    QGroupBox* fraAltitude = nullptr;
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QRadioButton* optAGL = nullptr;
    QRadioButton* optMSL = nullptr;
    QLabel* lblSceneAltitude = nullptr;
    QGroupBox* Frame1 = nullptr;
    QListWidget* lstSurface = nullptr;
    QListWidget* lstType = nullptr;
    QCheckBox* chkTransparent = nullptr;
    QCheckBox* chkClosed = nullptr;
    QLineEdit* txtColor = nullptr;
    QPushButton* cmdColor = nullptr;
    QCheckBox* chkCreateStart = nullptr;
    QCheckBox* chkInvisibleRunway = nullptr;
    TaxiDisplayOptions display;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help, hidden
    QPushButton* cmdXML = nullptr;
    QPushButton* cmdPosition = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    bool sizeGiven();
    void showPadColor(int32_t color);
    void showCentre();
    void cmdXML_Click();
    void cmdPosition_Click();
    void cmdColor_Click();
    void cmdDefaultColor_Click();

    // The pad colour txtColor shows (red + 256 x green + 65536 x blue).
    int32_t mPadColor = 0;
};

// Shows the helipad editor modally on gHelipadStruct for the pad.
void showHelipadDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
