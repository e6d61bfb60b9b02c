#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct SurfaceTypeStruct;

// The editor of one surface area (frmSurface), filled from gSurfaceTypeStruct
// when it is made: the surface type with its sizes (and the heading of an
// invisible runway), the altitude, the visual range, the display options and
// the comment. Choosing another type refills the size boxes from the record;
// "None" hides the area with no size, any other type makes it active. OK
// and "SCASM Code" store the form into gSurfaceTypeStruct; Cancel, Esc and
// the close box store nothing. What the user left alone is stored exactly as
// it was.
class frmSurface : public EditorDialog {
    Q_OBJECT
public:
    frmSurface(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
               QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // False, storing nothing, when a numeric box holds no number.
    bool FormToStruct(SurfaceTypeStruct& record);

    std::array<QRadioButton*, 5> optSurfaceType{};
    QLineEdit* txtSurfLength = nullptr;
    QLineEdit* txtSurfWidth = nullptr;
    QLineEdit* TxtSurfOrient = nullptr;
    QLabel* LabelLongueur = nullptr;
    QLabel* LabelLargeur = nullptr;
    QLabel* LabelOrientation = nullptr;
    QGroupBox* fraAltitude = nullptr;
    QRadioButton* optAGL = nullptr;
    QRadioButton* optMSL = nullptr;
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QLabel* lblSceneAltitude = nullptr;
    QLineEdit* TextRange = nullptr;
    QComboBox* ComboRange = nullptr;
    QLabel* LabelRange = nullptr;
    TaxiDisplayOptions display;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help (no action)
    QPushButton* cmdSCASM = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    QGroupBox* buildTypeFrame();
    QGroupBox* buildAltitudeFrame();
    void Form_Load();
    void optSurfaceType_Click(int index);
    void cmdSCASM_Click();
    int chosenType() const;
};

// Shows the surface editor modally on gSurfaceTypeStruct for the area.
void showSurfaceTypeDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                           SceneryObject& object);

} // namespace vmk
