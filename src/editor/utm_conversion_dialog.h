#pragma once

#include "core/coordinate_types.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

// The free-standing converter window of the Tools menu: UTM or national grid
// coordinates to latitude/longitude and back, for a datum and grid chosen
// from the lists. Modeless; the frame sets mDatum and mGrid before showing it.
class frmUTMConversion : public QDialog {
    Q_OBJECT
public:
    explicit frmUTMConversion(QWidget* parent = nullptr);

    // Datum and grid list positions selected when the window opens (0 or less: 1).
    int16_t mDatum = 1;
    int16_t mGrid = 1;

public slots:
    void Command1_Click();    // "UTM to Lat/Long --->"
    void Command2_Click();    // "<----  Lat/Long to UTM"
    void cmdCalcZone_Click(); // zone number from the central meridian
    void cmdClear_Click();
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void loadForm();

    bool mLoaded = false; // cleared by closing: the next opening starts afresh
    UTMCoordClass mUTM;
    LatLonClass mLat;
    LatLonClass mLon;

    QLineEdit* txtNorthing = nullptr;
    QLineEdit* txtEasting = nullptr;
    QLineEdit* txtZone = nullptr;
    QLineEdit* txtZoneCM = nullptr;
    QLineEdit* txtAltitude = nullptr;
    QLineEdit* txtLat = nullptr;
    QLineEdit* txtLong = nullptr;
    QComboBox* cmbGeoid = nullptr;
    QComboBox* cmbGrid = nullptr;
    QLabel* lblEquivLat = nullptr;
    QLabel* lblEquivLong = nullptr;
    QLabel* lblAltitude = nullptr;
};

} // namespace vmk
