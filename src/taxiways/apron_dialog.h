#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct ApronStruct;

// The editor of one apron, filled from gApronStruct when it is made. The
// vertices are edited on the map; here they are listed with their positions
// in every form and kept exactly as they are. OK and XML store the form into
// gApronStruct; Cancel, Esc and the close box store nothing.
class frmApron : public EditorDialog {
    Q_OBJECT
public:
    frmApron(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
             QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // False, storing nothing, when the spacing is no number (refused as every
    // numeric box is).
    bool FormToStruct(ApronStruct& record);

    QLabel* lblAirport = nullptr;
    QListWidget* lstSurface = nullptr;
    QTreeWidget* ListPoints = nullptr;
    QCheckBox* chkDrawSurface = nullptr;
    QCheckBox* chkDrawDetail = nullptr;
    QLineEdit* txtSpacing = nullptr;
    TaxiDisplayOptions display;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help, hidden
    QPushButton* cmdXML = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void fillPoints();
    void cmdXML_Click();
};

// Shows the apron editor modally on gApronStruct for the apron.
void showApronDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
