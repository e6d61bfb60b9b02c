#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

#include <QHash>
#include <QPointF>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct LineStruct;

// The editor of one line of objects, filled from gLineStruct (and the
// repeated object's record from gSceneryObjectStruct) when it is made. Its
// vertices keep their exact positions unless a row was edited in the point
// editor; the spacing and its unit stay as they were unless changed. OK and
// XML store the form into gLineStruct; Cancel, Esc and the close box store
// nothing. "Select Object" edits the repeated object in the scenery object
// editor, on gSceneryObjectStruct: the edit reaches the line only with OK.
class frmLineofObjects : public EditorDialog {
    Q_OBJECT
public:
    frmLineofObjects(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                     QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // False, storing nothing, when the spacing is no number.
    bool FormToStruct(LineStruct& record);
    // A double-click on a vertex's row: the point editor on that vertex.
    void ListPoints_DblClick(QTreeWidgetItem* row);

    QLineEdit* txtSpacing = nullptr;
    QComboBox* cboUnits = nullptr;
    QLineEdit* txtObjectName = nullptr;
    QLineEdit* txtObjectID = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* cmdSelect = nullptr;
    TaxiDisplayOptions display;
    QTreeWidget* ListPoints = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help, no action
    QPushButton* cmdXML = nullptr;

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void fillPoints();
    void showRepeatedObject();
    void cmdSelect_Click();
    void cmdXML_Click();

    QStringList mUnitWords;
    // The vertices edited in the point editor, by number, with their new
    // map position.
    QHash<int32_t, QPointF> mEditedPoints;
};

// Shows the line editor modally on gLineStruct for the line.
void showLineEditor(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object);

} // namespace vmk
