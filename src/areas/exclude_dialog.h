#pragma once

#include "airport/editor_dialog.h"
#include "areas/area_vertex_list.h"
#include "taxiways/taxi_dialog_support.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct ExcludeStruct;

// The editor of one exclusion area (frmExclude), filled from gExcludeStruct
// when it is made: the eight categories, the four corners (editing one moves
// the corners beside it, so the list stays a rectangle), the display options
// and the comment. OK and XML store the form into gExcludeStruct; Cancel, Esc
// and the close box store nothing. What the user left alone is stored exactly
// as it was.
class frmExclude : public EditorDialog {
    Q_OBJECT
public:
    frmExclude(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
               QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    void FormToStruct(ExcludeStruct& record);

    QGroupBox* FrameComment = nullptr;
    // In the order of kExcludeCategories.
    std::array<QCheckBox*, 8> categories{};
    AreaVertexList vertices;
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
    void moveNeighbours(int row, double x, double y);
};

// Shows the exclusion editor modally on gExcludeStruct for the area.
void showExcludeDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
