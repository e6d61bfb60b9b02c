#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct TaxiPointStruct;

// The editor of one taxiway point, filled from gTaxiPointStruct when it is
// made. OK and XML store the form into gTaxiPointStruct; Cancel, Esc and the
// close box store nothing. object is the edited point, null when the taxi
// path editor opens the dialog on one of its own points.
class dlgTaxiPoint : public EditorDialog {
    Q_OBJECT
public:
    dlgTaxiPoint(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                 QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    void FormToStruct(TaxiPointStruct& record);

    QLabel* lblAirport = nullptr;
    QLineEdit* txtIndex = nullptr;
    QLineEdit* txtXCoord = nullptr;
    QLineEdit* txtYCoord = nullptr;
    std::array<QLabel*, 2> lblCoord{}; // latitude, longitude
    std::array<QRadioButton*, 3> optType{};
    std::array<QRadioButton*, 2> optOrientation{};
    QLineEdit* txtGUID = nullptr;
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

// Shows the point editor modally on gTaxiPointStruct for the point.
void showTaxiPointDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
