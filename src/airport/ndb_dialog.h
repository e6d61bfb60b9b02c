#pragma once

#include "airport/ndb_struct.h"
#include "airport/station_dialog.h"

namespace vmk {

class NDBClass;

// The NDB editor. It works on gNDBStruct: the opener (NDBClass::EditObject)
// copies the beacon there, sets mScenery, mWindow and mObject and shows it
// modally; OK stores the form into gNDBStruct after its checks, sets the
// window's ShowNav, gCancelFlag 0 and gRedrawFlag -1.
class frmNDB : public StationDialog {
    Q_OBJECT
public:
    explicit frmNDB(QWidget* parent = nullptr);

    NDBClass* mObject = nullptr;

    QGroupBox* fraType = nullptr;
    std::array<QRadioButton*, 4> optNDB{};
    QLineEdit* txtMagVar = nullptr;

    // Shows a record in the controls (the altitude frame and the UTM point of
    // the declination label may complete the record).
    void StructToForm(NDBStruct& record);
    // Stores the controls into a record.
    void FormToStruct(NDBStruct& record);

protected:
    void Form_Load() override;
    void storeForm() override;
    QString previewXML() override;
    void cmdPosition_Click() override;
    Checks checks() const override;

private:
    void setCaptions();
};

// Shows the editor modally on gNDBStruct for the beacon.
void showNDBDialog(SceneryModelClass& nScenery, WindowClass& nWindow, NDBClass& object);

} // namespace vmk
