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
struct TaxiParkingStruct;

// The editor of one parking spot, filled from gTaxiParkingStruct when it is
// made. OK and XML store the form into gTaxiParkingStruct; Cancel, Esc and
// the close box store nothing.
class dlgTaxiPark : public EditorDialog {
    Q_OBJECT
public:
    dlgTaxiPark(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    void FormToStruct(TaxiParkingStruct& record);

    QLabel* lblAirport = nullptr;
    QLineEdit* txtIndex = nullptr;
    QLineEdit* txtXCoord = nullptr;
    QLineEdit* txtYCoord = nullptr;
    std::array<QLabel*, 2> lblCoord{}; // latitude, longitude
    QLineEdit* txtRadius = nullptr;
    QLineEdit* TextOrientation = nullptr;
    QComboBox* cboType = nullptr;
    QComboBox* cboName = nullptr;
    QComboBox* cboPushback = nullptr;
    QLineEdit* txtNumber = nullptr;
    QLineEdit* txtAirlineCodes = nullptr;
    TaxiDisplayOptions display;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* cmdXML = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void cmdXML_Click();
};

// The words of the three lists, in their order.
const QStringList& parkingTypeWords();
const QStringList& parkingNameWords();
const QStringList& pushbackWords();

// Shows the parking editor modally on gTaxiParkingStruct for the spot.
void showTaxiParkingDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                           SceneryObject& object);

} // namespace vmk
