#pragma once

#include "airport/dialog_controls.h"
#include "airport/editor_dialog.h"
#include "core/coordinate_types.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct ILSStruct;

// The editor of a stand-alone ILS (frmILS), filled from gILSStruct when it is
// made. OK stores the dialog into gILSStruct only when the ILS is inactive or
// passes ValidateILS; a refused OK stores nothing and leaves the dialog open.
// Cancel, Esc and the close box set gCancelFlag -1 and gRedrawFlag 0.
class frmILS : public EditorDialog {
    Q_OBJECT
public:
    frmILS(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
           QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // The dialog into a record.
    void FormToStruct(ILSStruct& record);
    // The checks of an active ILS, in order; the first failure says so in a
    // box, puts the focus on its box and gives false.
    bool ValidateILS();

    QCheckBox* chkActive = nullptr;
    QLineEdit* textfreq = nullptr;
    QLineEdit* textrange = nullptr;
    QComboBox* ComboRange = nullptr;
    QLineEdit* TextNomDebut1 = nullptr; // ident
    QLineEdit* TextNomDebut2 = nullptr; // name
    QCheckBox* CheckNoGlideDebut = nullptr;
    QCheckBox* CheckNoLocDebut = nullptr;
    QCheckBox* CheckNoDmeDebut = nullptr;
    QCheckBox* CheckDmeLocDebut = nullptr;
    QCheckBox* checkBackCourse = nullptr;
    std::array<QRadioButton*, 3> optDME{}; // No DME, DME at TDZ, DME at localizer
    QLabel* lblRwy = nullptr;
    // Index 0 the localizer, 1 the glide slope.
    std::array<QGroupBox*, 2> FrameReference{};
    std::array<PositionControls, 2> mPosition{};
    std::array<QLabel*, 2> lblEquivLat{};
    std::array<QLabel*, 2> lblEquivLong{};
    std::array<QLabel*, 2> lblCoords{};
    std::array<QPushButton*, 2> cmdPosition{};
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboLocAltitude = nullptr;
    QLineEdit* TextOrientation = nullptr;
    QLineEdit* TextCormag = nullptr;
    QLineEdit* TextAngle = nullptr;
    QLineEdit* TxtWidth = nullptr;
    QComboBox* lstDisplayLayer = nullptr;
    QLineEdit* txtDisplayColor = nullptr;
    QLineEdit* txtFillColor = nullptr;
    QLineEdit* TextComment = nullptr;
    std::array<QRadioButton*, 2> optVisible{};
    QLabel* lblFSMagDec = nullptr;
    QLabel* LabelFreqDebut = nullptr;
    QLabel* LabelAngleDebut = nullptr;
    QLabel* LabelRangeDebut = nullptr;
    QLabel* LabelID = nullptr;
    QLabel* LabelNom = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdSCASM = nullptr;
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help
    QPushButton* Command3 = nullptr; // OK

protected:
    bool checkAndStore() override;
    void numberRefused() override;

private:
    // A reference point as the dialog holds it: as filled (from its map
    // X/Y) or as the positioner placed it.
    struct Point {
        LatLonClass lat;
        LatLonClass lon;
        UTMCoordClass utm;
        double x = 0;
        double y = 0;
    };

    void buildControls();
    // The boxes that take numbers only, and what each refusal says.
    void declareNumbers();
    QGroupBox* buildReferenceFrame(int i, const QString& caption);
    void Form_Load();
    void showPoint(int i);
    void storePoint(int i, LatLonClass& lat, LatLonClass& lon, double& x, double& y,
                    UTMCoordClass& utm);
    void cmdPosition_Click(int i);
    void cmdDefault_Click();
    void cmdSCASM_Click();
    bool refuse(QLineEdit* box, const QString& message);

    std::array<Point, 2> mPoint{};
};

} // namespace vmk
