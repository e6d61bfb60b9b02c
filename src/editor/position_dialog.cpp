/*
 * Edits one position in a modal dialog, working directly on the shared gCoordinate. Each keystroke
 * stores an acceptable number there at once and marks its side as the source; the other forms stay
 * stale until convertFromSource runs, on a showing, Refresh, the aircraft button or OK.
 * gCoordinate and gPositionMode must be filled before the dialog is shown, because the show event
 * leads to activate, which reads them. The outcome goes back through gOKFlag, and mOpening is the
 * copy that reject restores.
 */
#include "editor/position_dialog.h"

#include "airport/dialog_controls.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/typed_number.h"
#include "core/utm.h"
#include "editor/editor_globals.h"
#include "platform/text_box_selection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("PositionForm");
const QString kXYPattern = QStringLiteral("0.0000");
const QString kDegreesPattern = QStringLiteral("0");
const QString kMinutesPattern = QStringLiteral("0.00000");
const QString kUTMPattern = QStringLiteral("0,000.000");

QLineEdit* makeEdit(QWidget* parent, const char* name, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(width);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const char* name, int width = 0) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        label->setMinimumWidth(width);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // No button answers Enter: a typed value is taken by Refresh or OK only.
    button->setAutoDefault(false);
    return button;
}

// The boxes of a position and what each may hold: a point on the map, and
// degrees and minutes of a place on the Earth (the hemisphere letters give
// the sign).
struct PositionBox {
    QLineEdit* frmPosition::*box;
    const char* field;
    NumberRange range;
};
// The order matters twice: latitudeTyped and longitudeTyped pick their ranges by index (2 and 3, 4
// and 5), and OK checks the boxes from top to bottom. A row inserted before the end shifts those
// indexes.
const PositionBox kPositionBoxes[] = {
    {&frmPosition::txtXCoord, "Coordinate X", kMapOffsetRange},
    {&frmPosition::txtYCoord, "Coordinate Y", kMapOffsetRange},
    {&frmPosition::TextLatDeg, "Latitude degrees", between(0, 90)},
    {&frmPosition::TextLatMin, "Latitude minutes", {0, 60, true, false}},
    {&frmPosition::TextLonDeg, "Longitude degrees", between(0, 180)},
    {&frmPosition::TextLonMin, "Longitude minutes", {0, 60, true, false}},
};

// The number typed into a box when it is one the box may hold; a text that
// is no number, or a number outside the range, leaves the stored value as it
// was (OK refuses the latter).
std::optional<double> typedIn(const QLineEdit* box, const NumberRange& range) {
    const std::optional<double> value = typedNumber(box->text());
    if (value && !inRange(*value, range))
        return std::nullopt;
    return value;
}

// A UTM value with at least four integer digits, thousands separators and three decimals.
QString utmText(double value) {
    return formatNumber(value, kUTMPattern);
}

// Starts typing into one coordinate: from now on it is rebuilt from its
// degrees and decimal minutes, the seconds folded into the minutes.
void beginTyping(LatLonClass& value, bool& typedFlag) {
    if (typedFlag)
        return;
    // Typed minutes replace Minutes alone, so seconds left in place would be counted on top of
    // them. 30 min 15 s becomes 30.25 min and 0 s. The flag limits this to the first edit after a
    // conversion.
    value.Minutes = value.decimalMinutesSeconds();
    value.Seconds = 0;
    typedFlag = true;
}

// Rebuilds a typed coordinate from its degrees, decimal minutes and letter,
// then splits it again into whole degrees, minutes and seconds.
void rebuildTyped(LatLonClass& value, const QString& kind) {
    // Clears the decimal value of the last conversion, which no longer agrees with the typed
    // parts. The two identical calls below are the two steps named above, so both are needed.
    value.DecimalDegrees = 0;
    value.Seconds = 0;
    NormalizeLatLon(value, kind);
    NormalizeLatLon(value, kind);
}

} // namespace

frmPosition::frmPosition(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmPosition"));
    setWindowTitle(QStringLiteral("Object Positioner"));
    setModal(true);
    buildControls();
    selectAllTextOnFocus(this);
}

void frmPosition::buildControls() {
    txtXCoord = makeEdit(this, "txtXCoord", 110);
    txtYCoord = makeEdit(this, "txtYCoord", 110);
    txtNS = makeEdit(this, "txtNS", 24);
    TextLatDeg = makeEdit(this, "TextLatDeg", 40);
    TextLatMin = makeEdit(this, "TextLatMin", 80);
    lblEquivLat = makeLabel(this, "lblEquivLat", 140);
    txtEW = makeEdit(this, "txtEW", 24);
    TextLonDeg = makeEdit(this, "TextLonDeg", 40);
    TextLonMin = makeEdit(this, "TextLonMin", 80);
    lblEquivLong = makeLabel(this, "lblEquivLong", 140);
    // The hemisphere letters come from the position, never from typing.
    txtNS->setReadOnly(true);
    txtEW->setReadOnly(true);
    txtNS->setMaximumWidth(32);
    txtEW->setMaximumWidth(32);

    lblNorthing = makeLabel(this, "lblNorthing", 170);
    lblEasting = makeLabel(this, "lblEasting", 170);
    lblZone = makeLabel(this, "lblZone");
    lblRefNorthing = makeLabel(this, "lblRefNorthing", 170);
    lblRefEasting = makeLabel(this, "lblRefEasting", 170);
    lblRefZone = makeLabel(this, "lblRefZone");

    cmdRefresh = makeButton(this, "cmdRefresh", QStringLiteral("&Refresh Positions"));
    Command3 = makeButton(this, "Command3", QStringLiteral("&OK"));
    Command1 = makeButton(this, "Command1", QStringLiteral("&Cancel"));
    cmdFSUIPC = makeButton(this, "cmdFSUIPC", QStringLiteral("Flt Sim Position"));

    auto* xy = new QGridLayout;
    xy->addWidget(new QLabel(QStringLiteral("Coordinate X:"), this), 0, 0);
    xy->addWidget(txtXCoord, 0, 1);
    xy->addWidget(new QLabel(QStringLiteral("Coordinate Y:"), this), 1, 0);
    xy->addWidget(txtYCoord, 1, 1);
    xy->setColumnStretch(2, 1);

    auto* geo = new QGridLayout;
    const auto addRow = [this, geo](int row, const QString& caption, QLineEdit* letter,
                                    QLineEdit* degrees, QLineEdit* minutes, QLabel* equivalent) {
        geo->addWidget(new QLabel(caption, this), row, 0);
        geo->addWidget(letter, row, 1);
        geo->addWidget(degrees, row, 2);
        geo->addWidget(new QLabel(QStringLiteral("deg."), this), row, 3);
        geo->addWidget(minutes, row, 4);
        geo->addWidget(new QLabel(QStringLiteral("min."), this), row, 5);
        geo->addWidget(equivalent, row, 6);
    };
    addRow(0, QStringLiteral("Latitude:"), txtNS, TextLatDeg, TextLatMin, lblEquivLat);
    addRow(1, QStringLiteral("Longitude:"), txtEW, TextLonDeg, TextLonMin, lblEquivLong);

    auto* utm = new QGridLayout;
    utm->addWidget(new QLabel(QStringLiteral("Position UTM:"), this), 0, 0);
    utm->addWidget(lblNorthing, 1, 0);
    utm->addWidget(lblEasting, 2, 0);
    utm->addWidget(lblZone, 3, 0);
    utm->addWidget(new QLabel(QStringLiteral("Reference UTM:"), this), 0, 1);
    utm->addWidget(lblRefNorthing, 1, 1);
    utm->addWidget(lblRefEasting, 2, 1);
    utm->addWidget(lblRefZone, 3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdFSUIPC);
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(xy);
    layout->addLayout(geo);
    layout->addLayout(utm);
    layout->addLayout(buttons);
    // Holds the dialog at its layout's size hint: it grows when a label text gets longer, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // textEdited fires for the user's edits only, not for setText. With textChanged,
    // showCoordinate filling the boxes would run these handlers, switch the source side and
    // replace exact values by the rounded ones on display.
    connect(txtXCoord, &QLineEdit::textEdited, this, [this] { xTyped(); });
    connect(txtYCoord, &QLineEdit::textEdited, this, [this] { yTyped(); });
    connect(TextLatDeg, &QLineEdit::textEdited, this, [this] { latitudeTyped(); });
    connect(TextLatMin, &QLineEdit::textEdited, this, [this] { latitudeTyped(); });
    connect(TextLonDeg, &QLineEdit::textEdited, this, [this] { longitudeTyped(); });
    connect(TextLonMin, &QLineEdit::textEdited, this, [this] { longitudeTyped(); });
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPosition::cmdRefresh_Click);
    connect(Command3, &QPushButton::clicked, this, &frmPosition::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &frmPosition::Command1_Click);
    connect(cmdFSUIPC, &QPushButton::clicked, this, &frmPosition::cmdFSUIPC_Click);
}

// A spontaneous show event comes from the window system, for example when a minimized window is
// restored. It must not run activate, which would take a half-edited position as the new mOpening.
void frmPosition::showEvent(QShowEvent* event) {
    // Each opening starts afresh from what the opener handed over.
    if (!event->spontaneous())
        activate();
    QDialog::showEvent(event);
}

void frmPosition::activate() {
    RestoreFormPlacement(kFormKey, this);
    // Copied before the refresh below, which rewrites gCoordinate; taken later, Cancel would hand
    // back converted values instead of the opener's own.
    mOpening = gCoordinate;
    mLatTyped = false;
    mLonTyped = false;
    // The reference does not change while the dialog is open, so its labels are filled here and
    // not in showCoordinate.
    lblRefNorthing->setText(QStringLiteral("Northing: ") + utmText(mRefUTM.Northing));
    lblRefEasting->setText(QStringLiteral("Easting: ") + utmText(mRefUTM.Easting));
    lblRefZone->setText(QStringLiteral("Zone: ") + utmZoneText(mRefUTM.Zone));
    // Refresh below rewrites every field; only the source side matters here.
    mUpdateSourceFlag = gPositionMode == 2 ? kFalse : kTrue;
    // Fills in the side the opener left out: mode 2 derives X/Y and UTM from latitude and
    // longitude, and any other mode starts from X/Y. It also leaves Refresh disabled until
    // something is typed.
    cmdRefresh_Click();
    cmdFSUIPC->setEnabled(gDesktop.ShowFSUIPC != 0);
}

// The source changes even if the text was not accepted. The next Refresh then converts from the
// stored X and Y, and the last accepted number reappears in the box.
void frmPosition::xTyped() {
    if (const auto value = typedIn(txtXCoord, kMapOffsetRange))
        gCoordinate.CoordX = *value;
    mUpdateSourceFlag = kTrue;
    typed();
}

void frmPosition::yTyped() {
    if (const auto value = typedIn(txtYCoord, kMapOffsetRange))
        gCoordinate.CoordY = *value;
    mUpdateSourceFlag = kTrue;
    typed();
}

void frmPosition::latitudeTyped() {
    LatLonClass& lat = gCoordinate.lat;
    // Must come before the boxes are read: run afterwards, it would add the old seconds to the
    // minutes just typed. Both boxes are read whichever one was edited, so changing only the
    // degrees also takes the minutes as displayed, to five decimals.
    beginTyping(lat, mLatTyped);
    // A text that is not a number leaves the stored value as it was.
    if (const auto degrees = typedIn(TextLatDeg, kPositionBoxes[2].range))
        lat.Degrees = *degrees;
    if (const auto minutes = typedIn(TextLatMin, kPositionBoxes[3].range))
        lat.Minutes = *minutes;
    mUpdateSourceFlag = kFalse;
    typed();
}

void frmPosition::longitudeTyped() {
    LatLonClass& lon = gCoordinate.lon;
    // Longitude has its own flag, so typing here does not cause the latitude to be rebuilt from
    // its rounded display.
    beginTyping(lon, mLonTyped);
    if (const auto degrees = typedIn(TextLonDeg, kPositionBoxes[4].range))
        lon.Degrees = *degrees;
    if (const auto minutes = typedIn(TextLonMin, kPositionBoxes[5].range))
        lon.Minutes = *minutes;
    mUpdateSourceFlag = kFalse;
    typed();
}

void frmPosition::typed() {
    // Undoes the disabling in cmdRefresh_Click. Esc depends on this state too, as it clicks
    // Refresh only while the button is enabled.
    cmdRefresh->setEnabled(true);
}

void frmPosition::convertFromSource() {
    // Without a document nothing can be converted: gCoordinate keeps the parts typed so far, and
    // the typed flags stay set.
    if (!mScenery)
        return;
    CoordinateClass& c = gCoordinate;
    // The side touched last wins as a whole. If a latitude is typed and then an X, this branch
    // writes over lat, lon and utm, and the typed latitude is lost.
    if (mUpdateSourceFlag != 0) {
        XYToLatLon(*mScenery, c.CoordX, c.CoordY, c.lat, c.lon, c.utm);
    } else {
        // A coordinate not typed in keeps its exact value; a typed one is
        // rebuilt from the degrees and decimal minutes the user sees.
        if (mLatTyped)
            rebuildTyped(c.lat, QStringLiteral("LAT"));
        else
            NormalizeLatLon(c.lat, QStringLiteral("LAT"));
        if (mLonTyped)
            rebuildTyped(c.lon, QStringLiteral("LON"));
        else
            NormalizeLatLon(c.lon, QStringLiteral("LON"));
        // Needs both coordinates finished, since X, Y and UTM are written from the pair together.
        LatLonToXY(*mScenery, c.lat, c.lon, c.CoordX, c.CoordY, c.utm);
    }
    // Cleared after either branch. The values may have been split into minutes and seconds again,
    // so the next edit has to fold them anew.
    mLatTyped = false;
    mLonTyped = false;
}

void frmPosition::showCoordinate() {
    const CoordinateClass& c = gCoordinate;
    txtXCoord->setText(FormatDecimal(c.CoordX, kXYPattern));
    txtYCoord->setText(FormatDecimal(c.CoordY, kXYPattern));
    txtNS->setText(hemisphereText(c.lat).toString());
    TextLatDeg->setText(FormatDecimal(c.lat.Degrees, kDegreesPattern));
    // The box holds minutes with the seconds included, while the label beside it shows them apart:
    // 30 min 15 s is 30.25 here, written with five decimals.
    TextLatMin->setText(FormatDecimal(c.lat.decimalMinutesSeconds(), kMinutesPattern));
    lblEquivLat->setText(latLonDMSText(c.lat));
    txtEW->setText(hemisphereText(c.lon).toString());
    TextLonDeg->setText(FormatDecimal(c.lon.Degrees, kDegreesPattern));
    TextLonMin->setText(FormatDecimal(c.lon.decimalMinutesSeconds(), kMinutesPattern));
    lblEquivLong->setText(latLonDMSText(c.lon));
    lblNorthing->setText(QStringLiteral("Northing: ") + utmText(c.utm.Northing));
    lblEasting->setText(QStringLiteral("Easting: ") + utmText(c.utm.Easting));
    lblZone->setText(QStringLiteral("Zone: ") + utmZoneText(c.utm.Zone));
}

void frmPosition::cmdRefresh_Click() {
    convertFromSource();
    showCoordinate();
    cmdRefresh->setEnabled(false);
}

void frmPosition::Command3_Click() {
    // Checks the texts and not the stored values, because typedIn drops a number outside the range
    // silently. With 95 typed over a latitude of 45, gCoordinate still holds 45, and OK would
    // return that while the box shows 95. The first refusal leaves the dialog open with its flags
    // unchanged.
    for (const PositionBox& p : kPositionBoxes)
        if (refuseNumberOutside(this->*p.box, QLatin1String(p.field), p.range))
            return;
    // Converts whatever was typed since the last Refresh, so pressing Refresh before OK is not
    // required. The fields are not redrawn, as the dialog closes next.
    convertFromSource();
    gCancelFlag = kFalse;
    gOKFlag = kTrue;
    SaveFormPlacement(kFormKey, this);
    QDialog::accept();
}

void frmPosition::Command1_Click() {
    // QDialog calls the same virtual reject for the close box, so both ways out share one restore.
    reject();
}

void frmPosition::reject() {
    // Cancel and the close box: the opener's position comes back untouched.
    gCoordinate = mOpening;
    gOKFlag = kFalse;
    gCancelFlag = kTrue;
    SaveFormPlacement(kFormKey, this);
    QDialog::reject();
}

void frmPosition::keyPressEvent(QKeyEvent* event) {
    // Esc is the Refresh key of this dialog: it converts what was typed and
    // leaves the dialog open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdRefresh->isEnabled())
            cmdRefresh->click();
        // Also reached when Refresh is disabled. Passing that Esc on to QDialog would reject the
        // dialog and discard the edits.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPosition::cmdFSUIPC_Click() {
    // The letters are set directly because latitudeTyped and longitudeTyped read only degrees and
    // minutes, yet the rebuild takes the hemisphere from the letter. The numbers go through the
    // boxes, and since setText does not fire textEdited, both handlers are called by hand before
    // the conversion.
    gCoordinate.lat.Char = gAircraftLat.Char;
    gCoordinate.lon.Char = gAircraftLon.Char;
    TextLatDeg->setText(displayNumber(gAircraftLat.Degrees));
    TextLatMin->setText(displayNumber(gAircraftLat.decimalMinutesSeconds()));
    TextLonDeg->setText(displayNumber(gAircraftLon.Degrees));
    TextLonMin->setText(displayNumber(gAircraftLon.decimalMinutesSeconds()));
    // As if typed: the aircraft's latitude and longitude become the source.
    latitudeTyped();
    longitudeTyped();
    cmdRefresh_Click();
}

void showPositioner(SceneryModelClass* scenery, WindowClass* window, const UTMCoordClass& refUTM) {
    frmPosition dialog;
    // These members must be set before exec, whose show event runs activate and with it the first
    // conversion.
    dialog.mScenery = scenery;
    dialog.mWindow = window;
    dialog.mRefUTM = refUTM;
    dialog.exec();
}

bool editPosition(SceneryModelClass& scenery, WindowClass& window, const UTMCoordClass& refUTM,
                  int16_t positionMode, CoordinateClass& coordinate) {
    gCoordinate = coordinate;
    gPositionMode = positionMode;
    // Clears a -1 left by an earlier use of this shared flag, so that only an OK given in this run
    // counts.
    gOKFlag = 0;
    showPositioner(&scenery, &window, refUTM);
    if (gOKFlag != -1)
        return false;
    // Copies the whole position, so the caller gets X/Y, latitude, longitude and UTM whatever the
    // mode. On any other outcome its coordinate stays untouched.
    coordinate = gCoordinate;
    return true;
}

} // namespace vmk
