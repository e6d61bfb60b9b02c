#pragma once

#include "airport/dialog_controls.h"
#include "airport/editor_dialog.h"
#include "airport/ils_struct.h"
#include "airport/runway_struct.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// The runway editor (frmRunway): the runway in gRunwayStruct and the two ILS
// of its ends, in five tabs. It works on copies (mRunway and mILS) while it is
// open; only OK writes gRunwayStruct and the runway's two ILS, and only after
// ValidateRunway passed. Cancel, Esc and the close box set gCancelFlag -1 and
// gRedrawFlag -1.
//
// The number box follows a typed heading; the end labels and the ILS tab
// captions follow the number. The ILS tabs are derived again from the runway
// when one of them is shown after the length, width, heading or number was
// typed. A VASI's default distances are filled in when it is switched on for
// the first time, and again only when the runway's length, width or
// displaced threshold really changed.
class frmRunway : public EditorDialog {
    Q_OBJECT
public:
    frmRunway(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
              QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // The form's working copies of the runway and of its two ILS (index 0 the
    // primary end), and whether the runway's size, heading or number was typed
    // since the ILS tabs were last derived.
    RunwayStruct mRunway;
    std::array<ILSStruct, 2> mILS{};
    bool mRunwayChanged = false;

    // The form into a runway record; the working ILS are derived again from
    // it and take the ILS tabs.
    void FormToStruct(RunwayStruct& record);
    // ILS tab t into an ILS record.
    void FormToILSTab(ILSStruct& record, int t);
    // Both ILS tabs from the working ILS.
    void ILSTabsToForm();
    // Length, width, heading and number, in order; the first failure says so
    // in a box, puts the focus on its box and gives false.
    bool ValidateRunway();

    // ---- Controls (index: runway end, 0 primary, 1 secondary) ----
    QTabWidget* SSTab1 = nullptr;
    std::array<QRadioButton*, 2> optVisible{};
    QComboBox* lstDisplayLayer = nullptr;
    QLineEdit* txtDisplayColor = nullptr;
    QLineEdit* txtFillColor = nullptr;
    QLineEdit* textcomment = nullptr;
    QLabel* lblAirport = nullptr;
    QPushButton* cmdXML = nullptr;
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help
    QPushButton* Command3 = nullptr; // OK

    // Runway tab
    QLabel* LabelLongueur = nullptr;
    QLineEdit* TextLongueur = nullptr;
    QComboBox* ComboLongueur = nullptr;
    QLabel* LabelLargeur = nullptr;
    QLineEdit* TextLargeur = nullptr;
    QComboBox* ComboLargeur = nullptr;
    QLabel* LabelOrientation = nullptr;
    QLineEdit* textorientation = nullptr;
    QLabel* LabelId = nullptr;
    QLineEdit* TextId1 = nullptr;
    QComboBox* ComboId2 = nullptr;
    QLineEdit* txtLatitude = nullptr;
    QLineEdit* txtLongitude = nullptr;
    QPushButton* cmdPosition = nullptr;
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QRadioButton* optMSL = nullptr;
    QRadioButton* optAGL = nullptr;
    QComboBox* lstSurface = nullptr;
    QLabel* LabelType2 = nullptr;
    QComboBox* cmbCenter = nullptr;
    QComboBox* cmbEdge = nullptr;
    QLineEdit* txtPatternAlt = nullptr;
    QComboBox* cmbPattern = nullptr;
    std::array<QRadioButton*, 2> optPrimaryPattern{};   // 0 "Right Hand", 1 "Left Hand"
    std::array<QRadioButton*, 2> optSecondaryPattern{}; // 0 "Right Hand", 1 "Left Hand"
    std::array<QCheckBox*, 2> chkPatternTO{};
    std::array<QCheckBox*, 2> chkPatternLanding{};
    std::array<QCheckBox*, 7> CheckType1{};
    QCheckBox* checkRedCenterline = nullptr;
    QCheckBox* chkEdgePavement = nullptr;
    QCheckBox* chkSingleEnd = nullptr;
    QCheckBox* chkRunwayStart = nullptr;
    QLineEdit* txtMagVar = nullptr;
    QLabel* Label12 = nullptr;

    // Lights and threshold tab
    QLabel* LabelDebut = nullptr;
    QLabel* LabelFin = nullptr;
    struct EndControls {
        QLabel* lblRwySide = nullptr;
        QCheckBox* chkTDZ = nullptr;
        QCheckBox* chkEndLights = nullptr;
        QCheckBox* chkREIL = nullptr;
        QLabel* LabelSignal = nullptr; // LabelSignalDebut / LabelSignalFin
        QComboBox* comboApproachLights = nullptr;
        QLabel* LabelSeuil = nullptr; // LabelSeuilDebut1 / LabelSeuilFin1
        QLineEdit* textStrobes = nullptr;
        QCheckBox* chkRwyClosed = nullptr;
        QCheckBox* chkSTOL = nullptr;
        QLineEdit* TextDisplaced = nullptr;
        QComboBox* cmbThreshhold = nullptr;
        QComboBox* cmbThresholdSurface = nullptr;
        QLineEdit* textBlastPad = nullptr;
        QComboBox* cmbBlast = nullptr;
        QComboBox* cmbBlastSurface = nullptr;
        QLineEdit* TextStopway = nullptr;
        QComboBox* cmbStopway = nullptr;
        QComboBox* cmbOverrunSurface = nullptr;
    };
    std::array<EndControls, 2> mEnd{};

    // ILS tabs (tab 2 + e)
    struct ILSTab {
        QGroupBox* FrameSeuil = nullptr;
        QLabel* lblILS = nullptr;
        QLabel* LabelInactive = nullptr;
        QCheckBox* chkActive = nullptr;
        QLabel* labelFreq = nullptr;
        QLineEdit* textfreq = nullptr;
        QLabel* Labelrange = nullptr;
        QLineEdit* textrange = nullptr;
        QComboBox* ComboRange = nullptr;
        QLabel* lblILSId = nullptr;
        QLineEdit* textILSID = nullptr;
        QLabel* Labelnom = nullptr;
        QLineEdit* textILSName = nullptr;
        QCheckBox* checknoloc = nullptr;
        QCheckBox* checknoglide = nullptr;
        QCheckBox* checkBackcourse = nullptr;
        QCheckBox* checknodme = nullptr;
        QCheckBox* checkdmeloc = nullptr;
        QRadioButton* optNoDME = nullptr;
        QRadioButton* optDMELOC = nullptr;
        QRadioButton* optDMETDZ = nullptr;
        // Inner, middle, outer marker: chkIM/chkMM/chkOM, textIM.., ComboIMark..
        std::array<QCheckBox*, 3> chkMarker{};
        std::array<QLineEdit*, 3> textMarker{};
        std::array<QComboBox*, 3> ComboMarker{};
        QGroupBox* FrameLoc = nullptr;
        PositionControls loc;
        QLineEdit* textLocAltitude = nullptr;
        QComboBox* ComboLocAltitude = nullptr;
        QLineEdit* textLocCorMag = nullptr;
        QLineEdit* textLocOrientation = nullptr;
        QLabel* lblfsmagdec = nullptr;
        QLabel* lblLocCoords = nullptr;
        QLabel* lblEquivLocLat = nullptr;
        QLabel* lblEquivLocLong = nullptr;
        QPushButton* cmdLocDefault = nullptr;
        QPushButton* cmdLocPosition = nullptr;
        QGroupBox* FrameGS = nullptr;
        PositionControls gs;
        QLabel* LabelGSAngle = nullptr;
        QLineEdit* textGSAngle = nullptr;
        QLineEdit* textGSWidth = nullptr;
        QLabel* lblGSCoords = nullptr;
        QLabel* lblEquivGSLat = nullptr;
        QLabel* lblEquivGSLong = nullptr;
        QPushButton* cmdGSDefault = nullptr;
        QPushButton* cmdGSPosition = nullptr;
    };
    std::array<ILSTab, 2> mTab{};

    // VASI and PAPI tab
    struct VasiControls {
        QCheckBox* CheckVasi = nullptr;
        QTreeWidget* lstVASI = nullptr;
        QComboBox* ComboVASISide = nullptr;
        QLineEdit* txtVasiAngle = nullptr;
        QLineEdit* txtVASISide = nullptr;
        QComboBox* cmbVASISide = nullptr;
        QLineEdit* txtVASIDist = nullptr;
        QComboBox* cmbVASIDist = nullptr;
        QLineEdit* txtVASISpace = nullptr;
        QComboBox* cmbVASISpace = nullptr;
    };
    std::array<VasiControls, 2> mVasi{};
    QPushButton* cmdVasiPosition = nullptr;

    // The VASI types and their descriptions, in the order of the VASI lists.
    static const QStringList& VasiTypes();

protected:
    bool checkAndStore() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (runway_dialog.cpp)
    void buildControls();
    QWidget* buildRunwayTab();
    QWidget* buildLightsTab();
    QWidget* buildILSTab(int e);
    QWidget* buildVasiTab();
    // The boxes that take numbers only, and what each refusal says.
    void declareNumbers();
    void connectHandlers();
    QStringList lengthUnitWords() const;

    // Filling (runway_dialog_fill.cpp)
    void Form_Load();
    void setCaptions();
    void VasiEndToForm(int i);
    void ILSTabToForm(int e);
    void MarkersToForm(const ILSStruct& record, int e);
    void showILSPoint(int e, bool localizer);

    // Storing (runway_dialog_store.cpp)
    AirportDistanceClass lengthFrom(const QLineEdit* box, const QComboBox* units,
                                    const AirportDistanceClass& stored) const;

    // Handlers (runway_dialog.cpp)
    void textorientation_Change();
    void TextId1_Change();
    void TextId1_LostFocus();
    void SSTab1_Click(int tab);
    void deriveILSTabs();
    void CheckVasi_Click(int i);
    void lstVASI_ItemCheck(int i, QTreeWidgetItem* item);
    void chkActive_Click(int e);
    void SetVasiDefaults(int i);
    void sizeLostFocus();
    void TextDisplaced_LostFocus(int i);
    double widthInMeters() const;
    double lengthInMeters() const;
    void cmdPosition_Click();
    void cmdILSPosition_Click(int e, bool localizer);
    void cmdILSDefault_Click(int e, bool localizer);
    void cmdXML_Click();
    bool refuse(QLineEdit* box, const QString& message);

    // What the ILS tabs showed of values they store whole.
    std::array<AltitudeClass, 2> mShownLocElevation{};
    std::array<std::array<AirportDistanceClass, 3>, 2> mShownBeacons{};
    // VASI defaults: whether each end's VASI has been on in this dialog, and
    // the sizes (metres) last seen when their boxes lost the focus.
    std::array<bool, 2> mVasiWasOn{};
    double mSeenLength = 0;
    double mSeenWidth = 0;
    std::array<double, 2> mSeenThreshold{};
    bool mLoading = false;
};

} // namespace vmk
