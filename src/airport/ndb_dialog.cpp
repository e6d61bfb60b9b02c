/*
 * Builds the NDB editor and moves values between its controls and the shared record gNDBStruct.
 * showNDBDialog hands over the scenery, window and object and runs the form; Form_Load fills the
 * controls from the record, and storeForm writes them back. The positioner changes gNDBStruct
 * directly, and the XML preview is made from that same record, so it shows what was last stored
 * there and not what is merely typed.
 */
#include "airport/ndb_dialog.h"

#include "airport/airport_struct.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "airport/navaid_values.h"
#include "airport/ndb.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("NDBForm");
constexpr int kHelpContext = 810;
// The class words of the four options.
const QStringList& classWords() {
    // The order is that of the option buttons and their group ids: position 1 is "H" and belongs
    // to optNDB[1]. The stored word comes from this list, not from the caption, which has a blank
    // in "COMPASS POINT" where the word has an underscore.
    static const QStringList words{QStringLiteral("COMPASS_POINT"), QStringLiteral("H"),
                                   QStringLiteral("HH"), QStringLiteral("MH")};
    return words;
}

} // namespace

frmNDB::frmNDB(QWidget* parent)
    : StationDialog(kFormKey, Placement::PositionAndSize, kHelpContext, QStringLiteral("frmNDB"),
                    QStringLiteral("txtMagVar"), parent) {
    txtMagVar = magVarBox();
    frequencyUnit()->setText(QStringLiteral("Khz"));
    fraMagVar->setTitle(QStringLiteral("Magnetic Variation"));

    fraType = new QGroupBox(QStringLiteral("Type:"), this);
    fraType->setObjectName(QStringLiteral("fraType"));
    auto* types = new QVBoxLayout(fraType);
    auto* group = new QButtonGroup(this);
    const QStringList captions{QStringLiteral("COMPASS POINT"), QStringLiteral("H"),
                               QStringLiteral("HH"), QStringLiteral("MH")};
    for (int i = 0; i < 4; ++i) {
        optNDB[i] = new QRadioButton(captions[i], this);
        optNDB[i]->setObjectName(QStringLiteral("optNDB(%1)").arg(i));
        // The id equals the position in classWords(), which lets FormToStruct use checkedId() as
        // an index.
        group->addButton(optNDB[i], i);
        types->addWidget(optNDB[i]);
    }
    kindColumn()->addWidget(fraType);
}

void frmNDB::setCaptions() {
    if (dialogsUseFrench()) {
        setWindowTitle(QStringLiteral("Ndb"));
        FrameEmetteur->setTitle(QStringLiteral("Emetteur"));
        LabelFrequence->setText(QStringLiteral("Fréquence :"));
        LabelRange->setText(QStringLiteral("Portée :"));
        LabelNom->setText(QStringLiteral("Indicatif && nom :"));
    } else {
        // Without an object the title shows the number 0.
        setWindowTitle(QStringLiteral("NDB ") + Str(mObject ? mObject->Index() : 0));
        FrameEmetteur->setTitle(QStringLiteral("Transmitter"));
        LabelFrequence->setText(QStringLiteral("Frequency :"));
        LabelRange->setText(QStringLiteral("Range :"));
        LabelNom->setText(QStringLiteral("ID && name :"));
    }
    CheckVisible->setText(QStringLiteral("Visible :"));
    setButtonCaptions();
}

void frmNDB::Form_Load() {
    setCaptions();
    // Has to come before StructToForm, since setCurrentIndex() cannot select anything in an empty
    // list.
    fillUnitLists();
    StructToForm(gNDBStruct);
    unsetCursor();
}

void frmNDB::StructToForm(NDBStruct& s) {
    fillDisplayOptions(s.active, s.displaylayer, s.color, s.fillColor, s.comment);
    TextFrequence->setText(FormatDecimal(s.frequency, QStringLiteral("000.000")));
    showPosition(s.posX, s.posY, s.latitude, s.longitude);
    TextRange->setText(numText(s.range.Number));
    ComboRange->setCurrentIndex(rangeUnitIndex(s.range.unit));
    TextNom1->setText(s.ident);
    TextNom2->setText(s.name);
    txtRegion->setText(s.region);
    // Any other class word shows the compass point.
    const int type = static_cast<int>(classWords().indexOf(s.type));
    // indexOf() gives -1 for an unknown word, so -1 and 0 both check the first button. Storing the
    // form then replaces the unknown word with "COMPASS_POINT".
    optNDB[type > 0 ? type : 0]->setChecked(true);
    fillAltitudeFrame(s.altitude);
    txtMagVar->setText(FormatDecimal(s.magvar, QStringLiteral("#0.000")));
    showFSMagDec(s.posX, s.posY, s.latitude, s.longitude, s.utm);
    CheckVisible->setChecked(s.visible != 0);
}

// Leaves the position fields alone, because cmdPosition_Click has already put them into the
// record.
void frmNDB::FormToStruct(NDBStruct& s) {
    storeDisplayOptions(s.active, s.displaylayer, s.color, s.fillColor, s.comment);
    s.frequency = ParseDecimal(TextFrequence->text());
    s.range.Number = ParseDecimal(TextRange->text());
    s.range.unit = rangeUnitWord(ComboRange->currentIndex());
    s.ident = fixedWidthText(TextNom1->text(), 5);
    s.name = fixedWidthText(TextNom2->text(), 24);
    s.visible = checkBoxValue(CheckVisible->isChecked(), s.visible);
    s.magvar = ParseDecimal(txtMagVar->text());
    // The group is not kept in a member, so it is reached through the first button. With nothing
    // checked the id is -1, which falls back to the first class word.
    const int type = optNDB[0]->group()->checkedId();
    s.type = classWords().value(type > 0 ? type : 0);
    // Taken from gAirportStruct and not from s, so that record must hold the beacon's altitude by
    // the time the form is stored.
    s.altitude = gAirportStruct.altitude;
    // "lfx" becomes "LF", and an empty box stores an empty region.
    s.region = txtRegion->text().left(2).toUpper();
}

void frmNDB::storeForm() {
    FormToStruct(gNDBStruct);
}

// Mode 1 reads gNDBStruct, so a temporary NDBClass gives the same text when no object is set. The
// scratch scenery only fills the reference parameter, which NDBClass::CreateXML does not use.
QString frmNDB::previewXML() {
    SceneryModelClass scratch;
    SceneryModelClass& scenery = mScenery ? *mScenery : scratch;
    if (mObject)
        return mObject->CreateXML(scenery, 1);
    return NDBClass().CreateXML(scenery, 1);
}

void frmNDB::cmdPosition_Click() {
    if (!mScenery || !mWindow)
        return;
    // The positioner gets a separate coordinate, so a false result leaves the record as it was.
    CoordinateClass coordinate;
    coordinate.CoordX = gNDBStruct.posX;
    coordinate.CoordY = gNDBStruct.posY;
    if (!showPositioner(*mScenery, *mWindow, gAirportStruct.utm, 1, coordinate))
        return;
    NDBStruct& s = gNDBStruct;
    s.posX = coordinate.CoordX;
    s.posY = coordinate.CoordY;
    if (mScenery)
        XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    // Comes after the conversion, because it shows latitude and longitude along with the map
    // position.
    showPosition(s.posX, s.posY, s.latitude, s.longitude);
}

StationDialog::Checks frmNDB::checks() const {
    // Filled by position: lowest and highest frequency, three messages, then the title. The first
    // message repeats both limits as text, so a changed limit must be changed there too.
    return {200,
            1699.9,
            QStringLiteral("Frequency must be numeric, from 200 to 1699.9 Khz."),
            QStringLiteral("Ndb ID is mandatory."),
            QStringLiteral("Ndb name is mandatory."),
            errorTitle()};
}

void showNDBDialog(SceneryModelClass& nScenery, WindowClass& nWindow, NDBClass& object) {
    frmNDB dialog;
    // The pointers are borrowed and must be set before exec(): setCaptions takes the number in the
    // title from mObject, and cmdPosition_Click does nothing without a scenery and a window.
    dialog.mScenery = &nScenery;
    dialog.mWindow = &nWindow;
    dialog.mObject = &object;
    dialog.exec();
}

} // namespace vmk
