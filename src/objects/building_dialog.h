#pragma once

#include "airport/editor_dialog.h"
#include "objects/building_struct.h"
#include "taxiways/taxi_dialog_support.h"

#include <QHash>
#include <array>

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

// The editor of one generic building, filled from gBuildingStruct and
// gHelipadStruct (its roof pad) when it is made. OK checks the size and
// heading and stores the form into both records; the position button, the
// "Helipad on Roof" box and the pad's own editor change the records at once;
// Cancel, Esc and the close box leave the object to keep what it had. A value
// the user left alone is stored exactly as it was shown, whatever the box,
// list or option shows of it.
class frmGenericBuilding : public EditorDialog {
    Q_OBJECT
public:
    frmGenericBuilding(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                       QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // The controls into the records, without the checks (the XML button).
    void FormToStruct();

    QGroupBox* frameType = nullptr;
    std::array<QRadioButton*, 3> optAdvBldg{};
    QLineEdit* TextPolySides = nullptr;
    QGroupBox* frameRoof = nullptr;
    std::array<QRadioButton*, 4> optRoof{};
    std::array<QGroupBox*, 4> frameLevel{};
    std::array<QLineEdit*, 4> TextLvlHeight{};
    std::array<QListWidget*, 4> lstTexture{};
    std::array<QLabel*, 4> piclevel{};
    // Band markers over the two-band previews of levels 0 and 2.
    std::array<QLabel*, 2> Band1{}, band2{}, band3{}, band4{};
    std::array<QLineEdit*, kBuildingLevels> Texttexture{};
    std::array<QLineEdit*, kBuildingLevels> TextX{};
    std::array<QLineEdit*, kBuildingLevels> TextY{};
    std::array<QLineEdit*, 5> TextZ{};
    QLineEdit* Textrwidth = nullptr;
    QLineEdit* Textrdepth = nullptr;
    QCheckBox* chkHelipad = nullptr;
    QPushButton* cmdEditHelipad = nullptr;
    QGroupBox* FrameDimension = nullptr;
    QLineEdit* TextLongueur = nullptr;
    QLineEdit* TextLargeur = nullptr;
    QLineEdit* TextHauteur = nullptr;
    QLineEdit* TextOrientation = nullptr;
    QLabel* LabelOrientation = nullptr;
    QLineEdit* txtICAO = nullptr;
    QGroupBox* fraAltitude = nullptr;
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QRadioButton* optAGL = nullptr;
    QRadioButton* optMSL = nullptr;
    QGroupBox* FrameDetail = nullptr;
    std::array<QRadioButton*, 5> OptionDet{};
    QGroupBox* FrameComment = nullptr;
    std::array<QLabel*, 2> lblCoord{};
    TaxiDisplayOptions display;
    QLabel* Label4 = nullptr;
    QPushButton* cmdPosition = nullptr;
    QPushButton* cmdXML = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help: does nothing

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    QGroupBox* buildLevelFrame(int level);
    QGroupBox* buildSlopeFrame();
    QGroupBox* buildTypeFrames();
    void Form_Load();
    void showLevels();
    void showTextureLists();
    void showCoordinates(bool withWords);
    // Shows or hides a control with its label.
    void setShown(QWidget* control, bool shown);
    void optAdvBldg_Click(int index, bool user);
    void optRoof_Click(int index, bool user);
    void roofVisibility(int index);
    void lstTexture_Click(int level);
    void chkHelipad_Click();
    void cmdEditHelipad_Click();
    void cmdPosition_Click();
    void cmdXML_Click();
    void cmdDefaultColor_Click();
    bool ValidateBuilding();

    QHash<QWidget*, QLabel*> mLabels;
};

// Shows the building editor modally on gBuildingStruct and gHelipadStruct.
void showBuildingDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
