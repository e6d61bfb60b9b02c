#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct TaxiSignStruct;

// The editor of one taxiway sign, filled from gTaxiSignStruct when it is made,
// with a help text on the label's syntax beside it. OK and XML store the form
// into gTaxiSignStruct; Cancel, Esc and the close box store nothing.
class dlgTaxiSign : public EditorDialog {
    Q_OBJECT
public:
    dlgTaxiSign(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // False, storing nothing, when the orientation is not a number.
    bool FormToStruct(TaxiSignStruct& record);

    QLabel* lblAirport = nullptr;
    QGroupBox* FrameDimension = nullptr;
    QLineEdit* TextOrientation = nullptr;
    QLineEdit* txtLabel = nullptr;
    QComboBox* cboJustification = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> optSize{};
    std::array<QLabel*, 2> lblCoord{}; // centre in metres, latitude and longitude
    QPlainTextEdit* Text1 = nullptr;
    TaxiDisplayOptions display;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help, hidden
    QPushButton* cmdXML = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void setCaptions();
    void Form_Load();
    void cmdXML_Click();
};

// The help text on the label syntax the dialog shows.
QString taxiSignLabelHelp();

// Shows the sign editor modally on gTaxiSignStruct for the sign.
void showTaxiSignDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
