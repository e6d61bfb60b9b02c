#pragma once

#include "airport/editor_dialog.h"
#include "areas/area_vertex_list.h"
#include "taxiways/taxi_dialog_support.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct FlattenStruct;

// The editor of one flatten area (frmFlatten), filled from gFlattenStruct
// when it is made: the elevation in metres or feet (always above mean sea
// level), the vertices (each row edits only itself), the display options and
// the comment. OK and SCASM store the form into gFlattenStruct; Cancel, Esc
// and the close box store nothing. What the user left alone is stored exactly
// as it was: an elevation whose box and unit were not touched keeps its
// number, unit and reference.
class frmFlatten : public EditorDialog {
    Q_OBJECT
public:
    frmFlatten(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
               QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // False, storing nothing, when the elevation is no number.
    bool FormToStruct(FlattenStruct& record);

    QGroupBox* FrameComment = nullptr;
    QLineEdit* TextAlt = nullptr;
    QComboBox* ComboAlt = nullptr;
    AreaVertexList vertices;
    TaxiDisplayOptions display;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help
    QPushButton* cmdSCASM = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void cmdSCASM_Click();
};

// Shows the flatten editor modally on gFlattenStruct for the area.
void showFlattenDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
