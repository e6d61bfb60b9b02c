#pragma once

#include "airport/editor_dialog.h"
#include "core/coordinate_types.h"

#include <QList>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct AirportStruct;

// The airport editor (frmAirportData): identity, reference point, elevation,
// magnetic variation, control tower, radio frequencies, fuel services and
// default-scenery deletions of the airport in gAirportStruct, which it fills
// itself from when it is made and stores itself into on OK and on the XML
// preview.
//
// OK refuses a blank ICAO ident. A change of the reference point asks whether
// the airport's objects follow it; they are moved once, when the dialog
// closes with OK (never by a preview that is then cancelled). Cancel, Esc and
// the close box set gCancelFlag -1 and gOKFlag 0; the caller then leaves the
// airport as it was.
class frmAirportData : public EditorDialog {
    Q_OBJECT
public:
    frmAirportData(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                   QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // Stores the controls into the record (gAirportStruct). When the
    // reference point was moved it asks whether the airport's objects are to
    // follow (once for one new position).
    void FormToStruct(AirportStruct& record);

    QCheckBox* chkAirportActive = nullptr;
    QLineEdit* txtICAO = nullptr;
    QLineEdit* txtRegion = nullptr;
    QLineEdit* txtCountry = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtAirport = nullptr;
    QComboBox* ComboLat = nullptr;
    QLineEdit* TextLatDeg = nullptr;
    QLineEdit* TextLatMin = nullptr;
    QComboBox* ComboLon = nullptr;
    QLineEdit* TextLonDeg = nullptr;
    QLineEdit* TextLonMin = nullptr;
    QLabel* lblEquivLat = nullptr;
    QLabel* lblEquivLong = nullptr;
    QLabel* lblNorthing = nullptr;
    QLabel* lblEasting = nullptr;
    QLabel* lblZone = nullptr;
    QLineEdit* TxtSceneAltitude = nullptr;
    QComboBox* ComboSceneAltitude = nullptr;
    QLineEdit* TextSceneCormag = nullptr;
    QLabel* lblFSMagDec = nullptr;
    QPushButton* cmdAirportPosition = nullptr;
    QPushButton* cmdPosition = nullptr;
    QLineEdit* txtTowerLatitude = nullptr;
    QLineEdit* txtTowerLongitude = nullptr;
    QLineEdit* TxtTowerAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QTreeWidget* lvwRadio = nullptr;
    QTreeWidget* lvwServices = nullptr;
    QTreeWidget* lvwTaxiNames = nullptr;
    QCheckBox* chkDeleteRunways = nullptr;
    QCheckBox* chkDeleteFreqs = nullptr;
    QCheckBox* chkDeleteStarts = nullptr;
    QCheckBox* chkDeleteApproaches = nullptr;
    QCheckBox* chkDeleteAprons = nullptr;
    QCheckBox* chkDeleteApronLights = nullptr;
    QCheckBox* chkDeleteHelipads = nullptr;
    QCheckBox* chkDeleteTaxiways = nullptr;
    QGroupBox* fraTower = nullptr;
    QGroupBox* fraRadio = nullptr;
    QGroupBox* fraDeletions = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help (hidden)
    QPushButton* cmdXML = nullptr;
    QPushButton* cmdFreqDefault = nullptr;

protected:
    bool checkAndStore() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void showReferencePoint();
    void FSMagDec();
    void FillRadioList();
    void FillServicesList();
    void FillTaxiNameList();
    void selectRowByText(QTreeWidget* list, const QString& text);
    void chkAirportActive_Click();
    void lvwRadio_Click(QTreeWidgetItem* item);
    void lvwServices_Click(QTreeWidgetItem* item);
    void cmdPosition_Click();
    void cmdAirportPosition_Click();
    void cmdXML_Click();
    void askAboutMovingObjects(const AirportStruct& record);

    // Kept from the filling: the ident and the UTM position the airport had,
    // and the simulator's declination last read for the position controls.
    QString mICAOAtOpen;
    UTMCoordClass mUTMAtOpen;
    std::optional<double> mFSMagDec;
    // The reference point and the tower as the position buttons left them.
    LatLonClass mLatitude;
    LatLonClass mLongitude;
    bool mPositionMoved = false;
    LatLonClass mTowerLatitude;
    LatLonClass mTowerLongitude;
    bool mTowerMoved = false;
    // The answer to the question about moving the airport's objects, for the
    // position it was asked for.
    std::optional<UTMCoordClass> mAnsweredUTM;
    bool mMoveConfirmed = false;
    double mMoveX = 0;
    double mMoveY = 0;
};

} // namespace vmk
