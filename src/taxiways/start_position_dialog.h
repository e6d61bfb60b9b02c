#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct PositionStruct;

// The editor of one start position, filled from gPositionStruct when it is
// made. OK and XML store the form into gPositionStruct; Cancel, Esc and the
// close box store nothing.
class dlgStartPoint : public EditorDialog {
    Q_OBJECT
public:
    dlgStartPoint(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                  QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // The controls into a record; the start moves to the current airport.
    void FormToStruct(PositionStruct& record);

    QLabel* lblAirport = nullptr;
    QComboBox* cboType = nullptr;
    QLineEdit* txtXCoord = nullptr;
    QLineEdit* txtYCoord = nullptr;
    std::array<QLabel*, 2> lblCoord{}; // latitude, longitude
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QComboBox* cboRunway = nullptr;
    QComboBox* cboDesignator = nullptr;
    QLineEdit* TextOrientation = nullptr;
    TaxiDisplayOptions display;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help
    QPushButton* cmdXML = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void cmdXML_Click();
};

// Shows the start position editor modally on gPositionStruct for the start.
void showStartPointDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
