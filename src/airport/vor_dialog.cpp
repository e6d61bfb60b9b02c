/*
 * Lets the user edit one VOR station through the shared record gVORStruct, so the VORClass object
 * itself is not written here. showVORDialog hands over the scenery, window and object, Form_Load
 * fills the controls through StructToForm, and storeForm writes them back through FormToStruct.
 * gVORStruct must already hold the station when the dialog opens. The XML preview and the Position
 * command work on the same record, and a new position goes into it at once, without passing
 * through FormToStruct.
 */
#include "airport/vor_dialog.h"

#include "airport/airport_struct.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "airport/navaid_values.h"
#include "airport/vor.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("VORForm");
constexpr int kHelpContext = 800;
// A second value for a DME alone. It is displayed as option 4, and FormToStruct then stores 4, so
// a 9 does not outlast a stored form.
constexpr int16_t kOlderDMEOnly = 9;

// Only the decimal degrees are carried over; NormalizeLatLon works on this fresh value, so the
// caller's coordinate stays untouched.
LatLonClass normalized(const LatLonClass& value, const char* kind) {
    LatLonClass result;
    result.DecimalDegrees = value.DecimalDegrees;
    NormalizeLatLon(result, QLatin1String(kind));
    return result;
}

} // namespace

frmVOR::frmVOR(QWidget* parent)
    : StationDialog(kFormKey, Placement::Position, kHelpContext, QStringLiteral("frmVOR"),
                    QStringLiteral("TextSceneCormag"), parent) {
    // Another name for the base dialog's variation box, not a second control.
    TextSceneCormag = magVarBox();
    frequencyUnit()->setText(QStringLiteral("Mhz"));
    magVarUnit()->setText(QStringLiteral("degrees (East is Negative)"));

    lstType = new QListWidget(this);
    lstType->setObjectName(QStringLiteral("lstType"));
    lstType->addItems({QStringLiteral("LOW"), QStringLiteral("HIGH"), QStringLiteral("TERMINAL"),
                       QStringLiteral("VOT")});
    lstType->setSelectionMode(QAbstractItemView::SingleSelection);

    fraStationKind = new QGroupBox(this);
    fraStationKind->setObjectName(QStringLiteral("fraStationKind"));
    auto* kinds = new QVBoxLayout(fraStationKind);
    auto* group = new QButtonGroup(this);
    const QStringList captions{QStringLiteral("VOR Only"), QStringLiteral("VOR DME"),
                               QStringLiteral("TACAN"), QStringLiteral("VORTAC"),
                               QStringLiteral("DME Only (No VOR)")};
    // The button ids 0 to 4 are the stationKind values themselves. showStationKind and
    // FormToStruct rely on this, so the captions must keep their order.
    for (int i = 0; i < 5; ++i) {
        optVOR[i] = new QRadioButton(captions[i], this);
        optVOR[i]->setObjectName(QStringLiteral("optVOR(%1)").arg(i));
        group->addButton(optVOR[i], i);
        kinds->addWidget(optVOR[i]);
    }
    kindColumn()->addWidget(new QLabel(QStringLiteral("Type :"), this));
    kindColumn()->addWidget(lstType);
    kindColumn()->addWidget(fraStationKind);
}

void frmVOR::setCaptions() {
    if (dialogsUseFrench()) {
        setWindowTitle(QStringLiteral("VOR"));
        FrameEmetteur->setTitle(QStringLiteral("Emetteur"));
        LabelFrequence->setText(QStringLiteral("Fréquence :"));
        LabelRange->setText(QStringLiteral("Portée :"));
        LabelNom->setText(QStringLiteral("Indicatif && nom :"));
        LabelMagVar->setText(QStringLiteral("Cor. ma&g. :"));
        CheckVisible->setText(QStringLiteral("VOR Visible"));
    } else {
        // The number is read from mObject, which therefore has to be set before the form loads;
        // without an object the title ends in 0.
        setWindowTitle(QStringLiteral("VOR ") + Str(mObject ? mObject->Index() : 0));
        FrameEmetteur->setTitle(QStringLiteral("Transmitter"));
        LabelFrequence->setText(QStringLiteral("Frequency :"));
        LabelRange->setText(QStringLiteral("Range :"));
        LabelNom->setText(QStringLiteral("ID && name :"));
        LabelMagVar->setText(QStringLiteral("&Mag. Var. :"));
        CheckVisible->setText(QStringLiteral("Visible :"));
    }
    setButtonCaptions();
}

void frmVOR::Form_Load() {
    setCaptions();
    // The unit lists are filled before StructToForm, which looks up the station's range unit among
    // the ComboRange entries.
    fillUnitLists();
    StructToForm(gVORStruct);
    unsetCursor();
}

void frmVOR::showStationKind(int16_t kind) {
    const int shown = kind == kOlderDMEOnly ? 4 : kind;
    QButtonGroup* group = optVOR[0]->group();
    if (shown >= 0 && shown <= 4) {
        optVOR[shown]->setChecked(true);
        return;
    }
    // A kind of no option shows none.
    group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for this loop and restored after it.
    for (QRadioButton* option : optVOR)
        option->setChecked(false);
    group->setExclusive(true);
}

void frmVOR::StructToForm(VORStruct& s) {
    fillDisplayOptions(s.active, s.displaylayer, s.color, s.fillColor, s.comment);
    TextFrequence->setText(FormatDecimal(s.frequency, QStringLiteral("000.00")));
    showStationKind(s.stationKind);
    TextRange->setText(Str(s.range.Number));
    // The exact spelling is tried first; rangeUnitIndex is asked only when no entry matches,
    // because findText then gives -1.
    int unit = ComboRange->findText(s.range.unit, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (unit < 0)
        unit = rangeUnitIndex(s.range.unit);
    ComboRange->setCurrentIndex(unit);
    TextNom1->setText(s.ident);
    TextNom2->setText(s.name);
    CheckVisible->setChecked(s.visible != 0);
    // Zero counts as "not set", and the record itself is changed, not just the box. With an
    // airport variation of -3, a station stored with 0 opens showing -3.
    if (s.magvar == 0)
        s.magvar = gAirportStruct.MagVar;
    TextSceneCormag->setText(numText(s.magvar));
    txtRegion->setText(s.region);
    const auto types = lstType->findItems(s.type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A class that is not in the list selects nothing here, and FormToStruct then leaves s.type
    // alone.
    if (!types.isEmpty())
        lstType->setCurrentItem(types.first());
    fillAltitudeFrame(s.altitude);
    showFSMagDec(s.posX, s.posY, s.latitude, s.longitude, s.utm);
    showPosition(s.posX, s.posY, s.latitude, s.longitude);
}

// Order matters here: the kind is stored before the DME flags are derived from it, and the
// altitude and range before they are copied into the DME.
void frmVOR::FormToStruct(VORStruct& s) {
    storeDisplayOptions(s.active, s.displaylayer, s.color, s.fillColor, s.comment);
    s.frequency = ParseDecimal(TextFrequence->text());
    // checkedId is -1 when no option is checked, so a kind that showStationKind could not display,
    // such as 7, is kept.
    if (const int kind = optVOR[0]->group()->checkedId(); kind >= 0)
        s.stationKind = static_cast<int16_t>(kind);
    setDMEFlagsOfKind(s);
    s.range.Number = ParseDecimal(TextRange->text());
    s.range.unit = rangeUnitWord(ComboRange->currentIndex());
    // The widths 5 and 24 are those of the record's fixed-width ident and name.
    s.ident = fixedWidthText(TextNom1->text(), 5);
    s.name = fixedWidthText(TextNom2->text(), 24);
    // At most two characters are kept, in capitals: "k12" becomes "K1".
    s.region = txtRegion->text().left(2).toUpper();
    // A class of no entry (none is chosen) is kept as it is.
    if (const QListWidgetItem* type = lstType->currentItem(); type && type->isSelected())
        s.type = type->text();
    s.visible = checkBoxValue(CheckVisible->isChecked(), s.visible);
    s.angle = 0;
    s.altitude = gAirportStruct.altitude;
    s.magvar = ParseDecimal(TextSceneCormag->text());
    s.dme.altitude = s.altitude;
    // The DME receives normalised copies, while the station's own latitude and longitude stay as
    // they were.
    s.dme.latitude = normalized(s.latitude, "LAT");
    s.dme.longitude = normalized(s.longitude, "LON");
    s.dme.range = s.range;
}

void frmVOR::storeForm() {
    FormToStruct(gVORStruct);
}

// Mode 1 takes the values from gVORStruct. An empty scenery and a temporary VORClass stand in when
// the dialog was given none, so a preview does not depend on the opener.
QString frmVOR::previewXML() {
    SceneryModelClass scratch;
    SceneryModelClass& scenery = mScenery ? *mScenery : scratch;
    if (mObject)
        return mObject->CreateXML(scenery, 1);
    return VORClass().CreateXML(scenery, 1);
}

void frmVOR::cmdPosition_Click() {
    if (!mScenery || !mWindow)
        return;
    VORStruct& s = gVORStruct;
    // The coordinates are passed straight from the record. When no position is taken, the function
    // returns before the labels are touched.
    if (!positionByLatLon(*mScenery, *mWindow, s.latitude, s.longitude, s.posX, s.posY, s.utm))
        return;
    lblCoord[0]->setText(centeredAtText(s.posX, s.posY));
    lblCoord[1]->setText(QString(14, QLatin1Char(' ')) + QStringLiteral("[ ") +
                         latLonDMText(s.latitude) + QLatin1Char(' ') + latLonDMText(s.longitude) +
                         QStringLiteral(" ]"));
}

// The two limits and the frequency message state the same range, so they have to be changed
// together.
StationDialog::Checks frmVOR::checks() const {
    return {108,
            117.95,
            QStringLiteral("Frequency must be numeric, from 108.00 to 117.95 Mhz."),
            QStringLiteral("VOR ID is mandatory."),
            QStringLiteral("VOR name is mandatory."),
            QStringLiteral("Vellumark")};
}

// The pointers are set before exec, since loading the form reads mObject. The dialog does not own
// them; it lives on the stack and is gone when this call returns.
void showVORDialog(SceneryModelClass& nScenery, WindowClass& nWindow, VORClass& object) {
    frmVOR dialog;
    dialog.mScenery = &nScenery;
    dialog.mWindow = &nWindow;
    dialog.mObject = &object;
    dialog.exec();
}

} // namespace vmk
