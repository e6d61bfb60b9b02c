#pragma once

#include "airport/editor_dialog.h"

#include <array>

class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class SceneryModelClass;
class TaxiClass;
class WindowClass;
struct TaxiStruct;

// The editor of one older taxi path. It works on gTaxiStruct, which the
// opener (TaxiClass::EditObject) fills and takes back unless gCancelFlag is
// -1. The point rows are the working copy of the points until OK or XML; a
// segment edited through its row goes into gTaxiStruct at once. A point whose
// row the user left alone keeps its exact position; a changed row is read
// with "." or "," as decimal separator.
class frmTaxi : public EditorDialog {
    Q_OBJECT
public:
    frmTaxi(SceneryModelClass& scenery, WindowClass& window, TaxiClass* object,
            QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    TaxiClass* mObject = nullptr;

    QLabel* label1 = nullptr;
    QTreeWidget* ListPoints = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QTreeWidget* lstSegments = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 2> optVisible{};
    QComboBox* lstDisplayLayer = nullptr;
    QLineEdit* txtDisplayColor = nullptr;
    QLineEdit* txtFillColor = nullptr;
    QLineEdit* TextComment = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help, hidden
    QPushButton* cmdXML = nullptr;

    // The form into the record: points from the rows, display options, comment.
    void FormToStruct(TaxiStruct& record);
    // The rows of the segment list from gTaxiStruct.
    void FillSegmentList();

    void ListPoints_ItemClick(QTreeWidgetItem* item);
    void lstSegments_ItemClick(QTreeWidgetItem* item);

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void fillPointList();
    void showPointRow(QTreeWidgetItem* row, double x, double y, const QString& type,
                      const QString& orientation);
    void cmdXML_Click();
};

// Shows the editor modally on gTaxiStruct for the path.
void showTaxiDialog(SceneryModelClass& nScenery, WindowClass& nWindow, TaxiClass& object);

} // namespace vmk
