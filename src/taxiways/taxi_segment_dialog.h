#pragma once

#include "airport/editor_dialog.h"
#include "taxiways/taxi_dialog_support.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct TaxiSegmentStruct;

// The editor of one taxiway segment, filled from gTaxiSegmentStruct when it
// is made. The end lists offer the points (for a "PARKING" segment, at the
// end, the parking spots) of the segment's own airport by their Index. OK
// stores the form into gTaxiSegmentStruct once both ends name objects of the
// airport and differ; XML stores it and shows the preview; Cancel, Esc and the
// close box store nothing.
class dlgTaxiSegment : public EditorDialog {
    Q_OBJECT
public:
    dlgTaxiSegment(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                   QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    void FormToStruct(TaxiSegmentStruct& record);

    QLabel* lblAirport = nullptr;
    QComboBox* cboType = nullptr;
    QLabel* lblStart = nullptr;
    QComboBox* cboStartPt = nullptr;
    QLineEdit* txtStartGUID = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cboEndPt = nullptr;
    QLineEdit* txtEndGUID = nullptr;
    QListWidget* lstSurface = nullptr;
    QLabel* LabelLargeur = nullptr;
    QLineEdit* TextLargeur = nullptr;
    QComboBox* ComboLargeur = nullptr;
    QLineEdit* txtWeightLimit = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cboRunway = nullptr;
    QComboBox* cboDesignator = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* chkCenterLine = nullptr;
    QCheckBox* chkCenterlineLights = nullptr;
    QCheckBox* chkDrawSurface = nullptr; // hidden, shown only
    QCheckBox* chkDrawDetail = nullptr;  // hidden, shown only
    std::array<QGroupBox*, 2> Frame1{};  // left edge, right edge
    std::array<QListWidget*, 2> lstEdgeLine{};
    std::array<QCheckBox*, 2> chkEdgeLights{};
    TaxiDisplayOptions display;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help, hidden
    QPushButton* cmdXML = nullptr;

protected:
    bool checkAndStore() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class EndKind { None, Points, Parking };

    void buildControls();
    void Form_Load();
    void setCaptions();
    void fillNumbers(QComboBox* list, bool parking) const;
    void fillEndList(EndKind kind);
    void cboType_LostFocus();
    void cboStartPt_LostFocus();
    void cboEndPt_LostFocus();
    void showTypeFields();
    bool typeIsParking() const;
    bool anyParkingSpot() const;
    QString endLookup(int32_t index, bool parking, double& x, double& y) const;
    bool CheckEnds();
    void cmdXML_Click();

    QString mIdent; // the segment's own airport
    EndKind mEndKind = EndKind::None;
    bool mClosing = false;
};

// The words of the surface list, in their order.
const QStringList& taxiSurfaceWords();

// Shows the segment editor modally on gTaxiSegmentStruct for the segment.
void showTaxiSegmentDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                           SceneryObject& object);

} // namespace vmk
