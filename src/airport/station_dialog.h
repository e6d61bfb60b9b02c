#pragma once

#include "core/coordinate_types.h"

#include "airport/editor_dialog.h"

#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vmk {

class SceneryModelClass;
class WindowClass;

// What the VOR and NDB editors share: the transmitter frame (frequency,
// range, ident and name, region, visibility), the magnetic variation, the
// altitude frame (shown only), the position labels and button, the display
// options, and the OK, Cancel, Help and XML buttons with the dialog's life:
// OK checks the form one control at a time, stores it only when every check
// passes and sets gCancelFlag 0 and gRedrawFlag -1; Cancel, Esc and the close
// box set gCancelFlag and gRedrawFlag -1 and store nothing.
class StationDialog : public EditorDialog {
    Q_OBJECT
public:
    // Set by the opener before the dialog is shown.
    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;

    QGroupBox* FrameEmetteur = nullptr;
    QLabel* LabelFrequence = nullptr;
    QLineEdit* TextFrequence = nullptr;
    QLabel* LabelRange = nullptr;
    QLineEdit* TextRange = nullptr;
    QComboBox* ComboRange = nullptr;
    QLabel* LabelNom = nullptr;
    QLineEdit* TextNom1 = nullptr;
    QLineEdit* TextNom2 = nullptr;
    QLineEdit* txtRegion = nullptr;
    QCheckBox* CheckVisible = nullptr;
    QGroupBox* fraMagVar = nullptr;
    QLabel* LabelMagVar = nullptr;
    QLabel* lblFSMagDec = nullptr;
    QGroupBox* fraAltitude = nullptr;
    QLineEdit* TextAltitude = nullptr;
    QComboBox* ComboAltitude = nullptr;
    QRadioButton* optAGL = nullptr;
    QRadioButton* optMSL = nullptr;
    QLabel* lblSceneAltitude = nullptr;
    std::array<QLabel*, 2> lblCoord{};
    std::array<QRadioButton*, 2> optVisible{}; // Active, Hidden
    QComboBox* lstDisplayLayer = nullptr;
    QLineEdit* txtDisplayColor = nullptr;
    QLineEdit* txtFillColor = nullptr;
    QLineEdit* TextComment = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help (hidden)
    QPushButton* cmdXML = nullptr;
    QPushButton* cmdPosition = nullptr;

    // The checks of OK in their order; a failure is shown, the focus goes to
    // its control and the result is false. When every check passes the range
    // box is cut to its whole part.
    bool CheckForm();

protected:
    // The limits and texts of the checks.
    struct Checks {
        double lowestFrequency = 0;
        double highestFrequency = 0;
        QString frequencyMessage;
        QString identMessage;
        QString nameMessage;
        QString title;
    };

    // magVarBoxName: the object name of the magnetic-variation box.
    StationDialog(const QString& formKey, Placement placement, int32_t helpContext,
                  const QString& objectName, const QString& magVarBoxName, QWidget* parent);

    QLineEdit* magVarBox() const { return mMagVarBox; }
    // The unit beside the frequency ("Mhz", "Khz") and the magnetic variation.
    QLabel* frequencyUnit() const { return mFrequencyUnit; }
    QLabel* magVarUnit() const { return mMagVarUnit; }
    // The column the kind's own class controls go into.
    QVBoxLayout* kindColumn() const { return mKindColumn; }

    // Captions, lists and filling, once, when the dialog is first shown.
    virtual void Form_Load() = 0;
    // The form into the kind's edit record.
    virtual void storeForm() = 0;
    // The pass-1 XML of the edited object (after storeForm).
    virtual QString previewXML() = 0;
    virtual void cmdPosition_Click() = 0;
    virtual Checks checks() const = 0;

    // The scheme's background colour, the fill colour "NONE" stands for.
    int32_t backgroundColor() const;
    void setButtonCaptions();
    void fillUnitLists();
    void fillDisplayOptions(int16_t active, int16_t displaylayer, int32_t color, int32_t fillColor,
                            const QString& comment);
    // Layer: unchanged while no layer is chosen; colours: unchanged when the
    // box does not hold a whole number.
    void storeDisplayOptions(int16_t& active, int16_t& displaylayer, int32_t& color,
                             int32_t& fillColor, QString& comment) const;
    // Sets the reference to "AGL" first when the number is 0.
    void fillAltitudeFrame(AltitudeClass& altitude);
    void showPosition(double posX, double posY, const LatLonClass& latitude,
                      const LatLonClass& longitude);
    // The station's UTM point (the document's reference plus its map offset)
    // into utm, and the simulator's declination at the station.
    void showFSMagDec(double posX, double posY, const LatLonClass& latitude,
                      const LatLonClass& longitude, UTMCoordClass& utm);

private:
    void loadForm() final;
    // CheckForm, then the form into the record; the map then shows the navaids.
    bool checkAndStore() final;
    void buildControls(const QString& magVarBoxName);
    void cmdXML_Click();

    QLineEdit* mMagVarBox = nullptr;
    QLabel* mFrequencyUnit = nullptr;
    QLabel* mMagVarUnit = nullptr;
    QVBoxLayout* mKindColumn = nullptr;
};

} // namespace vmk
