#pragma once

#include "core/coordinate_types.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

class SceneryModelClass;
class WindowClass;

// The positioner ("Object Positioner"): one position shown at once as map X/Y,
// as latitude/longitude in degrees and decimal minutes and as UTM. Whichever
// side the user types in is converted to the others by Refresh (also Esc) and
// by OK. It works on gCoordinate: the opener fills the part gPositionMode names
// (1 map X/Y, 2 latitude/longitude), shows the dialog modally and, when gOKFlag
// is -1 afterwards, takes the position back. OK sets gOKFlag -1 and gCancelFlag
// 0; Cancel and the close box set gOKFlag 0 and gCancelFlag -1 and put
// gCoordinate back as it was when the dialog opened.
class frmPosition : public QDialog {
    Q_OBJECT
public:
    explicit frmPosition(QWidget* parent = nullptr);

    // Set by the opener before every showing: the document whose reference
    // point, scale and datum the conversions use, the map window's view (kept,
    // not used) and the reference UTM position shown (as a rule the document's utm).
    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    UTMCoordClass mRefUTM;

    QLineEdit* txtXCoord = nullptr;
    QLineEdit* txtYCoord = nullptr;
    QLineEdit* txtNS = nullptr;
    QLineEdit* TextLatDeg = nullptr;
    QLineEdit* TextLatMin = nullptr;
    QLabel* lblEquivLat = nullptr;
    QLineEdit* txtEW = nullptr;
    QLineEdit* TextLonDeg = nullptr;
    QLineEdit* TextLonMin = nullptr;
    QLabel* lblEquivLong = nullptr;
    QLabel* lblNorthing = nullptr;
    QLabel* lblEasting = nullptr;
    QLabel* lblZone = nullptr;
    QLabel* lblRefNorthing = nullptr;
    QLabel* lblRefEasting = nullptr;
    QLabel* lblRefZone = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* cmdFSUIPC = nullptr;

public slots:
    void cmdRefresh_Click();
    void Command3_Click();
    void Command1_Click();
    void cmdFSUIPC_Click();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void activate();
    // The conversion from the side typed in last; errors are ignored.
    void convertFromSource();
    // Every field and label from gCoordinate.
    void showCoordinate();
    void xTyped();
    void yTyped();
    void latitudeTyped();
    void longitudeTyped();
    void typed();

    // -1: the X/Y fields are the source of the next conversion; 0: the
    // latitude/longitude fields are.
    int16_t mUpdateSourceFlag = -1;
    // Whether the latitude / longitude fields were typed in since the last conversion.
    bool mLatTyped = false;
    bool mLonTyped = false;
    // gCoordinate as the opener handed it, for Cancel.
    CoordinateClass mOpening;
};

// The opener's pattern: sets the dialog's fields and shows it modally. The
// caller fills gCoordinate and gPositionMode first and reads gOKFlag after.
void showPositioner(SceneryModelClass* scenery, WindowClass* window, const UTMCoordClass& refUTM);

// The same on a coordinate of the caller's (the editors' positioner hook):
// gCoordinate and gPositionMode are handed over and, on OK, coordinate is
// taken back. True on OK.
bool editPosition(SceneryModelClass& scenery, WindowClass& window, const UTMCoordClass& refUTM,
                  int16_t positionMode, CoordinateClass& coordinate);

} // namespace vmk
