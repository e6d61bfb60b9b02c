#pragma once

#include "airport/station_dialog.h"
#include "airport/vor_struct.h"

class QListWidget;

namespace vmk {

class VORClass;

// The VOR editor. It works on gVORStruct: the opener (VORClass::EditObject)
// copies the VOR there, sets mScenery, mWindow and mObject and shows it
// modally; OK stores the form into gVORStruct after its checks, sets the
// window's ShowNav, gCancelFlag 0 and gRedrawFlag -1.
class frmVOR : public StationDialog {
    Q_OBJECT
public:
    explicit frmVOR(QWidget* parent = nullptr);

    VORClass* mObject = nullptr;

    QListWidget* lstType = nullptr;
    QGroupBox* fraStationKind = nullptr;
    std::array<QRadioButton*, 5> optVOR{};
    QLineEdit* TextSceneCormag = nullptr; // magnetic variation

    // Shows a record in the controls (a stored magnetic variation of 0 first
    // becomes the current airport's; the altitude frame and the UTM point of
    // the declination label may complete the record).
    void StructToForm(VORStruct& record);
    // Stores the controls into a record.
    void FormToStruct(VORStruct& record);

protected:
    void Form_Load() override;
    void storeForm() override;
    QString previewXML() override;
    void cmdPosition_Click() override;
    Checks checks() const override;

private:
    void setCaptions();
    void showStationKind(int16_t kind);
};

// Shows the editor modally on gVORStruct for the VOR.
void showVORDialog(SceneryModelClass& nScenery, WindowClass& nWindow, VORClass& object);

} // namespace vmk
