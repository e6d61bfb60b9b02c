/*
 * Fills a modal form from the shared edit record gHelipadStruct and writes it back there.
 * Construction makes the controls first and then loads them; from then on the form holds the
 * pending values until OK or the XML button stores them through FormToStruct. Two things bypass
 * that path: the centre position, which is written into the record as soon as the positioner is
 * accepted, and the pad colour, which is kept as a number in mPadColor because its text box merely
 * displays it. Storing takes place only after the length and width boxes are found filled.
 */
#include "taxiways/helipad_dialog.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "airport/surface_words.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "taxiways/ground_dialog_support.h"
#include "taxiways/helipad.h"
#include "taxiways/helipad_struct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

// Words handed to choiceFrom for the three unit lists. Their order has to agree with the rows
// fillAltitudeUnits makes and with the index feetIndex gives on loading, or a stored unit would
// differ from the one shown.
const QStringList kUnitWords{QStringLiteral("M"), QStringLiteral("FT")};

// Packs the bytes with red lowest: {255, 128, 0} gives 255 + 128 x 256 = 33023. The bytes widen to
// int before the shift, so no bits are lost and the result stays within 0..0xFFFFFF. FormToStruct
// takes the number apart again in the same order.
int32_t colorOfBytes(const std::array<uint8_t, 3>& rgb) {
    return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

} // namespace

// The order in the body matters: Form_Load writes through the control pointers, which are null
// until buildControls has run. Scenery, window and object are kept as plain pointers, so they must
// outlive the dialog. The object may be null; the title then shows number 0 and the XML preview
// uses a temporary pad.
frmHelipad::frmHelipad(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                       QWidget* parent)
    : EditorDialog({QStringLiteral("HelipadForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmHelipad"));
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

// Makes the controls, their connections and their layout, but sets no values from the record; that
// is left to Form_Load. The language flag switches just the title of the size frame and its three
// labels. Controls have a frame or the dialog as parent, and Qt deletes them with it.
void frmHelipad::buildControls() {
    const bool french = dialogsUseFrench();
    FrameDimension = newFrame(this, QStringLiteral("FrameDimension"),
                              french ? QStringLiteral("Dimensions and orientation")
                                     : QStringLiteral("Size and heading"));
    LabelLongueur = newLabel(FrameDimension, QStringLiteral("LabelLongueur"),
                             french ? QStringLiteral("Longueur :") : QStringLiteral("&Length :"));
    TextLongueur = newBox(FrameDimension, QStringLiteral("TextLongueur"));
    ComboLongueur = newList(FrameDimension, QStringLiteral("ComboLongueur"));
    LabelLargeur = newLabel(FrameDimension, QStringLiteral("LabelLargeur"),
                            french ? QStringLiteral("Largeur :") : QStringLiteral("&Width :"));
    TextLargeur = newBox(FrameDimension, QStringLiteral("TextLargeur"));
    ComboLargeur = newList(FrameDimension, QStringLiteral("ComboLargeur"));
    LabelOrientation =
        newLabel(FrameDimension, QStringLiteral("LabelOrientation"),
                 french ? QStringLiteral("Orientation :") : QStringLiteral("&Heading :"));
    TextOrientation = newBox(FrameDimension, QStringLiteral("TextOrientation"));
    limitNumber(TextLongueur, QStringLiteral("Length"), kLengthRange);
    limitNumber(TextLargeur, QStringLiteral("Width"), kLengthRange);
    limitNumber(TextOrientation, QStringLiteral("Heading"), kHeadingRange);
    // The & in the English captions needs a buddy to work: Alt+L then moves the focus to the
    // length box. The French captions carry no &, so they give no such shortcut.
    LabelLongueur->setBuddy(TextLongueur);
    LabelLargeur->setBuddy(TextLargeur);
    LabelOrientation->setBuddy(TextOrientation);
    txtLatitude = newBox(FrameDimension, QStringLiteral("txtLatitude"));
    txtLongitude = newBox(FrameDimension, QStringLiteral("txtLongitude"));
    // The centre is derived from the map position and FormToStruct does not read these boxes, so
    // text typed here would be lost. The position button is the way to change it.
    makeReadOnly(txtLatitude);
    makeReadOnly(txtLongitude);
    auto* size = new QGridLayout(FrameDimension);
    size->addWidget(LabelLongueur, 0, 0);
    size->addWidget(TextLongueur, 0, 1);
    size->addWidget(ComboLongueur, 0, 2);
    size->addWidget(LabelLargeur, 1, 0);
    size->addWidget(TextLargeur, 1, 1);
    size->addWidget(ComboLargeur, 1, 2);
    size->addWidget(LabelOrientation, 2, 0);
    size->addWidget(TextOrientation, 2, 1);
    size->addWidget(new QLabel(QStringLiteral("deg Magnetic"), FrameDimension), 2, 2);
    size->addWidget(new QLabel(QStringLiteral("Center Latitude:"), FrameDimension), 3, 0);
    size->addWidget(txtLatitude, 3, 1, 1, 2);
    size->addWidget(new QLabel(QStringLiteral("Center Longitude:"), FrameDimension), 4, 0);
    size->addWidget(txtLongitude, 4, 1, 1, 2);

    fraAltitude = newFrame(this, QStringLiteral("fraAltitude"), QStringLiteral("Altitude"));
    TextAltitude = navaidTextBox(QStringLiteral("TextAltitude"), fraAltitude, 4);
    limitNumber(TextAltitude, QStringLiteral("Altitude"), kAltitudeRange);
    ComboAltitude = newList(fraAltitude, QStringLiteral("ComboAltitude"));
    // Qt makes radio buttons of the same parent exclusive, so sharing fraAltitude is what makes
    // choosing one of the two clear the other.
    optAGL =
        newOption(fraAltitude, QStringLiteral("optAGL"), QStringLiteral("Above Ground Level "));
    optMSL = newOption(fraAltitude, QStringLiteral("optMSL"), QStringLiteral("Mean Sea Level"));
    lblSceneAltitude = newLabel(fraAltitude, QStringLiteral("lblSceneAltitude"));
    auto* altitude = new QGridLayout(fraAltitude);
    altitude->addWidget(TextAltitude, 0, 0);
    altitude->addWidget(ComboAltitude, 0, 1);
    altitude->addWidget(optAGL, 1, 0);
    altitude->addWidget(optMSL, 1, 1);
    altitude->addWidget(lblSceneAltitude, 2, 0, 1, 2);
    // The three lists get the same rows, which lets kUnitWords serve for all of them when the form
    // is stored.
    for (QComboBox* units : {ComboLongueur, ComboLargeur, ComboAltitude})
        fillAltitudeUnits(units);

    Frame1 = newFrame(this, QStringLiteral("Frame1"), QStringLiteral("Appearance"));
    lstSurface = newListBox(Frame1, QStringLiteral("lstSurface"), groundSurfaceWords());
    lstType = newListBox(Frame1, QStringLiteral("lstType"), helipadTypeWords());
    chkTransparent =
        newCheck(Frame1, QStringLiteral("chkTransparent"), QStringLiteral("Transparent"));
    chkClosed = newCheck(Frame1, QStringLiteral("chkClosed"), QStringLiteral("Closed"));
    txtColor = newBox(Frame1, QStringLiteral("txtColor"));
    // Read-only because mPadColor, not this text, is what gets stored; a typed colour would have
    // no effect.
    txtColor->setReadOnly(true);
    cmdColor = newButton(Frame1, QStringLiteral("cmdColor"), QStringLiteral("Select Color"));
    chkCreateStart = newCheck(Frame1, QStringLiteral("chkCreateStart"),
                              QStringLiteral("Create Helipad Start Position at Helipad"));
    chkInvisibleRunway = newCheck(Frame1, QStringLiteral("chkInvisibleRunway"),
                                  QStringLiteral("Create Underlying Invisible Runway "));
    auto* appearance = new QGridLayout(Frame1);
    appearance->addWidget(lstSurface, 0, 0, 4, 1);
    appearance->addWidget(lstType, 0, 1);
    appearance->addWidget(chkTransparent, 1, 1);
    appearance->addWidget(chkClosed, 2, 1);
    appearance->addWidget(new QLabel(QStringLiteral("Default Color:"), Frame1), 4, 0);
    appearance->addWidget(txtColor, 4, 1);
    appearance->addWidget(cmdColor, 5, 1);
    appearance->addWidget(chkCreateStart, 6, 0, 1, 2);
    appearance->addWidget(chkInvisibleRunway, 7, 0, 1, 2);

    // Comes before the connection to cmdDefaultColor and the placing of Frame3 further down, since
    // both use members of display that must exist by then.
    display.build(this, mWindow->Colors.clrBackground);

    Command3 = newButton(this, QStringLiteral("Command3"), okCaption());
    Command1 = newButton(this, QStringLiteral("Command1"), cancelCaption());
    Command2 = newButton(this, QStringLiteral("Command2"), helpCaption());
    // The hidden button still goes into the row below; a Qt layout gives no space to a hidden
    // widget, so no gap appears.
    Command2->hide();
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    cmdPosition = newButton(this, QStringLiteral("cmdPosition"), QStringLiteral("&Position"));
    // Command3 is OK and Command1 is Cancel, whatever their numbers suggest. Their clicks are left
    // to the base dialog, which is why no connection for them follows here.
    useButtons(Command3, Command1);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    connect(cmdPosition, &QPushButton::clicked, this, [this] { cmdPosition_Click(); });
    connect(cmdColor, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(display.cmdDefaultColor, &QPushButton::clicked, this,
            [this] { cmdDefaultColor_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addWidget(cmdPosition);
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(FrameDimension);
    left->addWidget(fraAltitude);
    columns->addLayout(left);
    columns->addWidget(Frame1);
    // This layout alone is given the dialog as parent. The rows and columns above are made without
    // one and are adopted when addLayout takes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(display.Frame3);
    layout->addLayout(buttons);
}

// Copies the edit record into the controls, so the caller must have filled gHelipadStruct
// beforehand. Loading also touches the record, because showCentre works out latitude and longitude
// in it again.
void frmHelipad::Form_Load() {
    HelipadStruct& s = gHelipadStruct;
    setWindowTitle(QStringLiteral("Vellumark ") + gAppVersion.VersionText +
                   QStringLiteral(" Helipad ") + QString::number(mObject ? mObject->Index() : 0) +
                   QStringLiteral(" in ") + mScenery->filename);
    // Taken from the airport's record and converted to metres whatever its unit: an airport at
    // 1000 FT reads about 304.8. It is there for comparison and is not stored back.
    lblSceneAltitude->setText(
        QStringLiteral("Scenery Altitude = ") +
        numText(ConvertToMeters(gAirportStruct.altitude.Number, gAirportStruct.altitude.unit)) +
        QStringLiteral(" meters"));
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    // The altitude is a float. Widened to double, 0.1 would become 0.10000000149, so its text
    // comes from singleText and not from numText as for the other numbers.
    showNumber(TextAltitude, s.Altitude.Number, singleText(s.Altitude.Number));
    showChoice(ComboAltitude, feetIndex(s.Altitude.unit), s.Altitude.unit);
    // An exact, case-sensitive match: a reference that is not "MSL", an empty one included,
    // selects the above-ground option.
    const bool msl = s.Altitude.ref == QLatin1String("MSL");
    showOptions({optAGL, optMSL}, msl ? 1 : 0, s.Altitude.ref);
    showNumber(TextLongueur, s.Length.Number, numText(s.Length.Number));
    showChoice(ComboLongueur, feetIndex(s.Length.unit), s.Length.unit);
    showNumber(TextLargeur, s.Width.Number, numText(s.Width.Number));
    showChoice(ComboLargeur, feetIndex(s.Width.unit), s.Width.unit);
    showNumber(TextOrientation, s.Heading, numText(s.Heading));
    showCheck(chkClosed, s.Closed);
    showCheck(chkTransparent, s.Transparent);
    // Also sets mPadColor. Without this, OK would store black for a pad whose colour the user did
    // not touch.
    showPadColor(colorOfBytes(s.PadColor));
    showCheck(chkCreateStart, s.StartPosition);
    showCheck(chkInvisibleRunway, s.InvisibleRunway);
    showCentre();
    showWord(lstType, s.Type);
    showWord(lstSurface, s.Surface);
}

// Keeps the number and the box in step. Set the colour through here, since changing the box alone
// would leave the old colour to be stored.
void frmHelipad::showPadColor(int32_t color) {
    mPadColor = color;
    showColorBox(txtColor, color);
}

// The map position leads and the geographic one follows. The conversion works on the record's own
// fields, so a call changes gHelipadStruct as well as the two boxes. It has to run again after
// posX or posY changes.
void frmHelipad::showCentre() {
    HelipadStruct& s = gHelipadStruct;
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    txtLatitude->setText(latLonDMText(s.latitude));
    txtLongitude->setText(latLonDMText(s.longitude));
}

// Moves the form into the record without testing it, so callers run sizeGiven first. Fields
// without a control here, such as Texture and ICAOIdent, keep their values.
void frmHelipad::FormToStruct(HelipadStruct& s) {
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    s.Length.Number = numberFrom(TextLongueur);
    s.Length.unit = choiceFrom(ComboLongueur, kUnitWords, s.Length.unit);
    s.Width.Number = numberFrom(TextLargeur);
    s.Width.unit = choiceFrom(ComboLargeur, kUnitWords, s.Width.unit);
    s.Altitude.Number = static_cast<float>(numberFrom(TextAltitude));
    s.Altitude.ref = optionFrom(optAGL, QStringLiteral("AGL"), QStringLiteral("MSL"));
    s.Altitude.unit = choiceFrom(ComboAltitude, kUnitWords, s.Altitude.unit);
    // The number passed is the value for a ticked box, and it differs by field: 1 for these two,
    // -1 for Closed and Transparent below. Code that tests the flags has to allow for both forms.
    s.StartPosition = checkFrom(chkCreateStart, 1);
    s.InvisibleRunway = checkFrom(chkInvisibleRunway, 1);
    // Not wrapped: a typed 370 stays 370; only turning on the map wraps it.
    s.Heading = numberFrom(TextOrientation);
    // The reverse of colorOfBytes, lowest byte first: 33023 gives red 255, green 33023 / 256 = 128
    // and blue 0. Masking before the cast keeps the higher colours out of each byte.
    s.PadColor = {static_cast<uint8_t>(mPadColor & 0xFF),
                  static_cast<uint8_t>((mPadColor >> 8) & 0xFF),
                  static_cast<uint8_t>((mPadColor >> 16) & 0xFF)};
    s.Closed = checkFrom(chkClosed, -1);
    s.Transparent = checkFrom(chkTransparent, -1);
    s.Surface = wordFrom(lstSurface, s.Surface);
    s.Type = wordFrom(lstType, s.Type);
}

// The && stops at an empty length, so the width is not looked at until the length has been filled
// in.
bool frmHelipad::sizeGiven() {
    // A pad without a length or width has no size: those two are never empty.
    return boxNotEmpty(TextLongueur, QStringLiteral("Length")) &&
           boxNotEmpty(TextLargeur, QStringLiteral("Width"));
}

// Testing comes before storing, so a false answer leaves gHelipadStruct exactly as it was.
bool frmHelipad::checkAndStore() {
    if (!sizeGiven())
        return false;
    FormToStruct(gHelipadStruct);
    return true;
}

// Checks for itself that the boxes hold numbers, because this click does not go through
// checkAndStore. The form is stored before the text is made, since the preview (mode 1) is built
// from the edit record. That is also why an empty HelipadClass can stand in when there is no
// object.
void frmHelipad::cmdXML_Click() {
    if (!numericBoxesHoldNumbers(this) || !sizeGiven())
        return;
    FormToStruct(gHelipadStruct);
    HelipadClass preview;
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

void frmHelipad::cmdPosition_Click() {
    HelipadStruct& s = gHelipadStruct;
    // The positioner works on this copy. When it returns false the function leaves early and the
    // record still has its old position.
    CoordinateClass coordinate;
    coordinate.CoordX = s.posX;
    coordinate.CoordY = s.posY;
    if (!showPositioner(*mScenery, *mWindow, gAirportStruct.utm, 1, coordinate))
        return;
    s.posX = coordinate.CoordX;
    s.posY = coordinate.CoordY;
    // Must follow the two assignments, as it converts the position now in the record.
    showCentre();
}

// The test asks whether a colour was chosen, not whether it is nonzero, so black (0) is accepted.
// With no choice, both the number and the box stay as they were.
void frmHelipad::cmdColor_Click() {
    if (const std::optional<int32_t> chosen = chooseColor(mPadColor, this))
        showPadColor(*chosen);
}

// Resets the display layer, outline and fill in the controls alone; the record gets them when the
// form is next stored. The pad colour is not part of this.
void frmHelipad::cmdDefaultColor_Click() {
    // Layer 4, not the kind's default layer 3.
    display.lstDisplayLayer->setCurrentIndex(3);
    showColorBox(display.txtDisplayColor, mWindow->Colors.clrRunwayOutline);
    // The background colour is passed both as the fill and as the colour to compare with, because
    // a fill equal to the background means no fill.
    showFillColorBox(display.txtFillColor, mWindow->Colors.clrBackground,
                     mWindow->Colors.clrBackground);
}

// Blocks until the dialog closes; the dialog and its controls are gone on return. The result of
// exec is dropped, so the caller is not told here whether OK or Cancel ended it.
void showHelipadDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    frmHelipad dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
