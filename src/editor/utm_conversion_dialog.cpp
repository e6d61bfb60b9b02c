/*
 * Converts between UTM and latitude/longitude in a non-modal window, in either direction.
 * Command1_Click and Command2_Click each read the boxes, feed a fresh CoordinateConverter and
 * write the results into the boxes of the other side, so the output of one conversion can be the
 * input of the next. The grid and datum lists pass their index straight to the converter. loadForm
 * sets those lists on the first show and closeEvent resets the window, with mLoaded telling
 * showEvent whether a setup is due.
 */
#include "editor/utm_conversion_dialog.h"

#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/typed_number.h"
#include "core/utm.h"
#include "platform/coordinate_converter.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

namespace {

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(130); // room for a northing with five decimals
    return edit;
}

QLabel* makeResult(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(140);
    return label;
}

// With auto-default off for each button, Enter in a box starts no conversion and does not close
// the window.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmUTMConversion::frmUTMConversion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUTMConversion"));
    setWindowTitle(QStringLiteral("UTM Coords to Lat/Long Conversion"));
    setModal(false);
    // The tables must be filled before buildControls copies them into the two lists.
    if (gGridNames.isEmpty() || gDatumNames.isEmpty())
        InitUTMTables();
    buildControls();
    selectAllTextOnFocus(this);
}

void frmUTMConversion::buildControls() {
    txtNorthing = makeEdit(this, "txtNorthing");
    txtEasting = makeEdit(this, "txtEasting");
    txtZone = makeEdit(this, "txtZone");
    txtZoneCM = makeEdit(this, "txtZoneCM");
    txtAltitude = makeEdit(this, "txtAltitude");
    txtAltitude->setText(QStringLiteral("0"));
    txtLat = makeEdit(this, "txtLat");
    txtLong = makeEdit(this, "txtLong");
    cmbGeoid = new QComboBox(this);
    cmbGeoid->setObjectName(QStringLiteral("cmbGeoid"));
    cmbGrid = new QComboBox(this);
    cmbGrid->setObjectName(QStringLiteral("cmbGrid"));
    lblEquivLat = makeResult(this, "lblEquivLat");
    lblEquivLong = makeResult(this, "lblEquivLong");
    lblAltitude = makeResult(this, "lblAltitude");

    auto* utmSide = new QGridLayout;
    int row = 0;
    // Each pair deduces to the same type, a C string and a QLineEdit pointer, so the list can be
    // looped over. row ends at 5, which puts Calc Zone under the five boxes.
    for (const auto& [caption, edit] :
         {std::pair{"Northing:", txtNorthing}, std::pair{"Easting:", txtEasting},
          std::pair{"Zone", txtZone}, std::pair{"Zone Central Meridian", txtZoneCM},
          std::pair{"Altitude", txtAltitude}}) {
        utmSide->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        utmSide->addWidget(edit, row++, 1);
    }
    auto* calcZone = makeButton(this, "cmdCalcZone", QStringLiteral("Calc Zone"));
    utmSide->addWidget(calcZone, row++, 1);

    auto* geoSide = new QGridLayout;
    geoSide->addWidget(new QLabel(QStringLiteral("Latitude:"), this), 0, 0);
    geoSide->addWidget(txtLat, 0, 1);
    geoSide->addWidget(lblEquivLat, 1, 1);
    geoSide->addWidget(new QLabel(QStringLiteral("Longitude:"), this), 2, 0);
    geoSide->addWidget(txtLong, 2, 1);
    geoSide->addWidget(lblEquivLong, 3, 1);
    geoSide->addWidget(lblAltitude, 4, 1);

    auto* toLatLon = makeButton(this, "Command1", QStringLiteral("UTM to Lat/Long --->"));
    auto* toUTM = makeButton(this, "Command2", QStringLiteral("<----  Lat/Long to UTM"));
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(toLatLon);
    middle->addWidget(toUTM);
    middle->addStretch();

    auto* sides = new QHBoxLayout;
    sides->addLayout(utmSide);
    sides->addLayout(middle);
    sides->addLayout(geoSide);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Geoid Datum:"), this), 0, 0);
    lists->addWidget(cmbGeoid, 0, 1);
    lists->addWidget(new QLabel(QStringLiteral("UTM Grid:"), this), 1, 0);
    lists->addWidget(cmbGrid, 1, 1);
    lists->setColumnStretch(1, 1);

    auto* clear = makeButton(this, "cmdClear", QStringLiteral("Clear"));
    auto* close = makeButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // The order of the names matters: the index of the chosen entry is what setGrid and SetDatum
    // receive, so sorting or filtering either list would select a different grid or datum.
    cmbGrid->addItems(gGridNames);
    cmbGeoid->addItems(gDatumNames);

    connect(toLatLon, &QPushButton::clicked, this, &frmUTMConversion::Command1_Click);
    connect(toUTM, &QPushButton::clicked, this, &frmUTMConversion::Command2_Click);
    connect(calcZone, &QPushButton::clicked, this, &frmUTMConversion::cmdCalcZone_Click);
    connect(clear, &QPushButton::clicked, this, &frmUTMConversion::cmdClear_Click);
    connect(close, &QPushButton::clicked, this, &frmUTMConversion::cmdClose_Click);
}

// Values of zero or less become 1, so entry 0 is not picked by default. A number past the end of
// the list also shows entry 1: with 10 entries, 9 is kept and 10 falls back.
void frmUTMConversion::loadForm() {
    if (mGrid <= 0)
        mGrid = 1;
    if (mDatum <= 0)
        mDatum = 1;
    cmbGrid->setCurrentIndex(mGrid < cmbGrid->count() ? mGrid : 1);
    cmbGeoid->setCurrentIndex(mDatum < cmbGeoid->count() ? mDatum : 1);
    mLoaded = true;
}

void frmUTMConversion::showEvent(QShowEvent* event) {
    // A window that was only hidden keeps its entries; after a close mLoaded is false and the
    // lists are set again.
    if (!mLoaded)
        loadForm();
    QDialog::showEvent(event);
}

void frmUTMConversion::closeEvent(QCloseEvent* event) {
    // Closing unloads the window: the next opening shows it as new.
    cmdClear_Click();
    // Clear leaves the result labels and the altitude alone, so they are reset here.
    lblEquivLat->clear();
    lblEquivLong->clear();
    lblAltitude->clear();
    txtAltitude->setText(QStringLiteral("0"));
    mLoaded = false;
    QDialog::closeEvent(event);
}

void frmUTMConversion::Command1_Click() {
    const double northing = ParseDecimal(txtNorthing->text());
    const double easting = ParseDecimal(txtEasting->text());
    if (txtZone->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("ERROR - Zone required for UTM Conversion"));
        return;
    }
    const QString zone = txtZone->text();
    mUTM.Zone = utmZoneFromText(zone);
    mUTM.ZoneCM = utmZoneCentralMeridian(zone);
    // Replaces whatever was typed as the central meridian, and does so even if the conversion
    // below fails.
    txtZoneCM->setText(QString::number(mUTM.ZoneCM));
    try {
        CoordinateConverter converter;
        // Altitude, grid, zone, coordinates and datum all go in before the first result is read.
        converter.SetAltitude(ParseDecimal(txtAltitude->text()), 0);
        converter.setGrid(static_cast<int16_t>(cmbGrid->currentIndex()));
        converter.setZone(utmZoneNumber(zone));
        converter.setEasting(easting);
        converter.setNorthing(northing);
        converter.SetDatum(static_cast<int16_t>(cmbGeoid->currentIndex()));
        // Clearing removes the previous result. The converter then fills degrees, minutes, seconds
        // and Char, and NormalizeLatLon supplies the DecimalDegrees shown in the boxes.
        ClearLatLon(mLat);
        converter.GetLatitude(mLat.Degrees, mLat.Minutes, mLat.Seconds, mLat.Char);
        NormalizeLatLon(mLat, QStringLiteral("LAT"));
        ClearLatLon(mLon);
        converter.GetLongitude(mLon.Degrees, mLon.Minutes, mLon.Seconds, mLon.Char);
        NormalizeLatLon(mLon, QStringLiteral("LON"));
        txtLat->setText(displayNumber(mLat.DecimalDegrees));
        txtLong->setText(displayNumber(mLon.DecimalDegrees));
        lblEquivLat->setText(latLonDMSText(mLat));
        lblEquivLong->setText(latLonDMSText(mLon));
        lblAltitude->setText(FormatDecimal(converter.GetAltitude(0), QStringLiteral("#.0#")));
    } catch (const CoordinateConverterError& error) {
        // A failure while reading the coordinates leaves the earlier latitude and longitude on
        // show.
        msgBox(error.description());
    }
}

void frmUTMConversion::Command2_Click() {
    // The reverse of Command1_Click: DecimalDegrees is the input, and NormalizeLatLon works out
    // the degrees, minutes and seconds that the converter takes. The altitude plays no part in
    // this direction.
    ClearLatLon(mLat);
    ClearLatLon(mLon);
    mLat.DecimalDegrees = ParseDecimal(txtLat->text());
    mLon.DecimalDegrees = ParseDecimal(txtLong->text());
    try {
        CoordinateConverter converter;
        converter.SetDatum(static_cast<int16_t>(cmbGeoid->currentIndex()));
        NormalizeLatLon(mLat, QStringLiteral("LAT"));
        NormalizeLatLon(mLon, QStringLiteral("LON"));
        converter.SetLatitude(mLat.Degrees, mLat.Minutes, mLat.Seconds, mLat.Char);
        converter.SetLongitude(mLon.Degrees, mLon.Minutes, mLon.Seconds, mLon.Char);
        // Shown before easting and northing are asked for, so these labels may already be new when
        // the conversion fails and the UTM boxes keep their old values.
        lblEquivLat->setText(latLonDMSText(mLat));
        lblEquivLong->setText(latLonDMSText(mLon));
        converter.setGrid(static_cast<int16_t>(cmbGrid->currentIndex()));
        mUTM.Easting = converter.Easting();
        mUTM.Northing = converter.Northing();
        const QString zone = converter.Zone();
        mUTM.Zone = utmZoneFromText(zone);
        mUTM.ZoneCM = utmZoneCentralMeridian(zone);
        txtNorthing->setText(FormatDecimal(mUTM.Northing, QStringLiteral("0.#####")));
        txtEasting->setText(FormatDecimal(mUTM.Easting, QStringLiteral("0.#####")));
        txtZone->setText(zone);
        // National grids without zones have no central meridian to show.
        txtZoneCM->setText(zone.isEmpty() ? QString() : QString::number(mUTM.ZoneCM));
    } catch (const CoordinateConverterError& error) {
        msgBox(error.description());
    }
}

// Finds the zone from its central meridian: -75 gives 108 / 6 = 18, and 3 gives 186 / 6 = 31.
// Truncation holds the zone up to the next central meridian, so -70 also gives 18; the formula
// suits a central meridian, not just any longitude.
void frmUTMConversion::cmdCalcZone_Click() {
    // A central meridian that is not a number leaves the zone as it is.
    if (const auto meridian = typedNumber(txtZoneCM->text()))
        txtZone->setText(numText(std::trunc((*meridian + 183) / 6)));
}

// Also run by closeEvent. The altitude, the result labels and the grid and datum choices stay.
void frmUTMConversion::cmdClear_Click() {
    txtLat->clear();
    txtLong->clear();
    txtNorthing->clear();
    txtEasting->clear();
    txtZone->clear();
    txtZoneCM->clear();
}

// Goes through close so that closeEvent does the reset, as with the close box.
void frmUTMConversion::cmdClose_Click() {
    close();
}

} // namespace vmk
