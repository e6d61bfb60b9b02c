#pragma once

#include "airport/editor_dialog.h"
#include "objects/scenery_object_struct.h"
#include "taxiways/taxi_dialog_support.h"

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
class SceneryObjectClass;
class WindowClass;
struct APIHeaderStruct;

// The editor of one generic scenery object (frmSceneryObject): a library
// object, an MDL model, a macro call, a windsock, an effect or a trigger. It
// is filled from gSceneryObjectStruct when made and works on that record
// only: OK (and the preview) store the form into it; the position, the MDL
// entry, the fuel list and the pole and sock colours change it at once.
// Cancel, Esc and the close box put the record back as it was when the
// editor opened. A control the user left alone gives back exactly the value
// it was filled from, so OK without edits stores the record it showed.
//
// The kind list and the tabs follow each other: choosing a kind shows its
// tab, showing a tab chooses its kind. A kind word the list does not hold is
// offered as an extra entry and kept. Choosing the macro kind for an object
// that calls no macro yet asks for the macro file; without one the kind goes
// back to what it was.
class frmSceneryObject : public EditorDialog {
    Q_OBJECT
public:
    frmSceneryObject(SceneryModelClass& scenery, WindowClass& window, SceneryObjectClass* object,
                     QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    // The object edited; the source preview asks it for its text.
    SceneryObjectClass* mObject = nullptr;

    // The form into the record (OK and the source preview).
    void FormToStruct(SceneryObjectStruct& s);

    QComboBox* cboType = nullptr;
    QTabWidget* SSTab1 = nullptr;

    QGroupBox* fraSymbol = nullptr;
    std::array<QRadioButton*, 8> optSymbol{};
    QLabel* lblDisplayWidth = nullptr;
    QLineEdit* txtDisplayWidth = nullptr;
    QLabel* lblDisplayHeigth = nullptr;
    QLineEdit* txtDisplayHeigth = nullptr;

    QGroupBox* FrameDimension = nullptr;
    QLineEdit* txtScale = nullptr;
    QLineEdit* txtOrientation = nullptr;
    QLineEdit* txtPitch = nullptr;
    QLineEdit* txtBank = nullptr;
    QLineEdit* txtICAO = nullptr;

    QGroupBox* FrameComment = nullptr;
    std::array<QLabel*, 2> lblCoord{};
    QPushButton* cmdPosition = nullptr;

    QGroupBox* FrameDetail = nullptr;
    std::array<QRadioButton*, 5> OptionDet{};

    QGroupBox* fraAltitude = nullptr;
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QRadioButton* optMSL = nullptr;
    QRadioButton* optAGL = nullptr;

    // Active/Hidden, layer, the two colour boxes, the comment, "Defaults".
    TaxiDisplayOptions display;

    QPushButton* cmdXML = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Help
    QPushButton* Command1 = nullptr; // Cancel

    // Tab 0, library object; the beacon lists count for every kind.
    QLineEdit* txtObjectName = nullptr;
    QLineEdit* txtObjectID = nullptr;
    QPushButton* cmdSelect = nullptr;
    QComboBox* cmbBeaconType = nullptr;
    QComboBox* cmbBeaconBase = nullptr;
    // Tab 1, windsock.
    QLineEdit* txtHeight = nullptr;
    QLineEdit* Textlength = nullptr;
    QLineEdit* textPoleColor = nullptr;
    QLineEdit* textSockColor = nullptr;
    QCheckBox* chkLighted = nullptr;
    // Tab 2, effect.
    QLineEdit* textEffectName = nullptr;
    QLineEdit* textEffectParams = nullptr;
    // Tab 3, trigger.
    QComboBox* cmbTriggerType = nullptr;
    QLineEdit* textTriggerHeight = nullptr;
    QTreeWidget* lvwTriggers = nullptr;
    // Tab 4, MDL model.
    QLineEdit* txtMDLDescription = nullptr;
    QLineEdit* txtMDLName = nullptr;
    QLineEdit* txtMDLSourcefile = nullptr;
    QPushButton* cmdMDLSelect = nullptr;
    QPushButton* Command9 = nullptr; // Browse
    QPushButton* cmdMDL = nullptr;   // MDL Info
    QCheckBox* chkMDLinBGL = nullptr;
    QLabel* Label13 = nullptr; // the missing-file warning
    QLabel* lblxSize = nullptr;
    QLabel* lblySize = nullptr;
    QLabel* lblZSize = nullptr;
    // Tab 5, macro call.
    QLineEdit* txtAPIFilename = nullptr;
    QLineEdit* txtAPIFilePath = nullptr;
    QPushButton* Command5 = nullptr; // Select
    QPushButton* Command4 = nullptr; // Edit
    QPushButton* cmdAPIDefaults = nullptr;
    QPushButton* cmdDefaults = nullptr;
    QLabel* lblMacroTitle = nullptr;
    std::array<QLineEdit*, 20> txtUserParam{};
    std::array<QLabel*, 10> lblUser{};

protected:
    bool checkAndStore() override;
    void Cancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window (scenery_object_dialog.cpp).
    void buildControls();
    QWidget* buildLibraryTab();
    QWidget* buildWindsockTab();
    QWidget* buildEffectTab();
    QWidget* buildTriggerTab();
    QWidget* buildMDLTab();
    QWidget* buildMacroTab();
    void connectControls();

    // Filling it (scenery_object_dialog_load.cpp).
    void Form_Load();
    void showKind(const QString& kind);
    void showPosition();
    void showModelFile();
    // The model file's box into the record and the three box labels.
    void showMDLBox();
    // The record's display size in the size boxes; a typed size stays
    // unless evenTyped.
    void showSize(bool evenTyped);
    void fillMacroParameters(const APIHeaderStruct& header, bool densityFromMacro);
    // fromRecord: the boxes stand for the record's parameters, each left
    // alone giving its stored value back.
    void rememberMacroParameters(bool fromRecord);
    void fillTriggerList();
    static void paintPartColor(QLineEdit* box, const RGBBytes& rgb);

    // The rules that tie the controls together, the actions and the reading
    // back (scenery_object_dialog_actions.cpp).
    void applyKindRule(int index);
    void applySymbolRule(int symbol);
    void cboType_Click(int index);
    void SSTab1_Click(int tab);
    void optSymbol_Click(int index);
    void cmdPosition_Click();
    void cmdXML_Click();
    void cmdSelect_Click();
    void cmdMDLSelect_Click();
    void Command9_Click();
    void cmdMDL_Click();
    // The macro file choice; true when a file was chosen and bound.
    bool Command5_Click();
    void Command4_Click();
    void cmdAPIDefaults_Click();
    void lvwTriggers_Click(QTreeWidgetItem* row);
    void pickPartColor(QLineEdit* box, RGBBytes& part);
    const APIHeaderStruct& macroHeader() const;
    AltitudeClass altitudeOnForm() const;
    int16_t detailOnForm() const;
    QString currentKind() const;

    // The record as the editor found it, for Cancel.
    SceneryObjectStruct mOpened;
    // The macro file this object calls: its own, or the one chosen here.
    QString mMacroFile;
    // The kind list entry last applied, to go back to after a refused switch.
    int mKindIndex = 0;
    // The parameter boxes as filled, and the record's values behind them:
    // a box left alone gives its value back.
    std::array<QString, 20> mShownParams;
    bool mParamsFromRecord = false;
    bool mLoading = true;
};

// Shows the editor modally on gSceneryObjectStruct; true when closed with OK.
bool showSceneryObjectDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                             SceneryObjectClass& object);

} // namespace vmk
