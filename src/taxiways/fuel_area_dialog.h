#pragma once

#include "airport/editor_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct FuelAreaStruct;

// The editor of one fuel area, filled from gFuelAreaStruct when it is made.
// OK checks the width and stores the form into gFuelAreaStruct; Cancel, Esc
// and the close box store nothing.
class frmFuel : public EditorDialog {
    Q_OBJECT
public:
    frmFuel(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
            QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    QGroupBox* FrameDimension = nullptr;
    QLabel* LabelLargeur = nullptr;
    QLineEdit* TextLargeur = nullptr;
    QComboBox* ComboLargeur = nullptr;
    QGroupBox* FrameComment = nullptr;
    QLineEdit* TextComment = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
};

// Shows the fuel area editor modally on gFuelAreaStruct for the area.
void showFuelAreaDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
