/*
 * Builds and runs the modal editor for one surface area. The constructor creates the controls and
 * then fills them from the global record gSurfaceTypeStruct; checkAndStore and the "SCASM Code"
 * button both write the form back to that record through FormToStruct. The chosen surface type
 * steers the rest: it enables, clears and relabels the size boxes on a click, and at a store it
 * decides visibility and which sizes are kept. The object passed in is used for its number in the
 * title and for the code window, and its fields are not set directly here.
 */
#include "areas/surface_type_dialog.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "areas/surface_type_struct.h"
#include "core/dialog_language.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace vmk {

namespace {

// The words stored in the record, in the same order as the captions in unitItems and the indexes
// from altitudeUnitIndex. Reordering one list alone would store a wrong unit: row 1 has to be FT
// here and feet in both languages.
const QStringList kUnitWords{QStringLiteral("M"), QStringLiteral("FT"), QStringLiteral("KM"),
                             QStringLiteral("NM")};

// Captions for display alone; the record receives the entry of kUnitWords, so a saved unit does
// not depend on the dialog's language.
QStringList unitItems() {
    if (dialogsUseFrench())
        return {QStringLiteral("Mètres"), QStringLiteral("Pieds"), QStringLiteral("Kilomètres"),
                QStringLiteral("Miles nautiques")};
    return {QStringLiteral("Meters"), QStringLiteral("Feet"), QStringLiteral("Kilometers"),
            QStringLiteral("Nautical miles")};
}

// The altitude's unit list entry: the word as stored, letter case counting.
int altitudeUnitIndex(const QString& unit) {
    // F is taken as feet as well as FT. Anything not matched, an empty word or a lower-case "ft"
    // included, falls through to entry 0, metres.
    if (unit == QLatin1String("FT") || unit == QLatin1String("F"))
        return 1;
    if (unit == QLatin1String("KM"))
        return 2;
    if (unit == QLatin1String("NM"))
        return 3;
    return 0;
}

// The range's unit list entry: the word in any letter case.
int rangeUnitIndex(const QString& unit) {
    // indexOf gives -1 for an unknown word, which the max turns into entry 0, metres: "ft" becomes
    // FT and gives 1, while "yd" gives -1 and then 0.
    const int index = static_cast<int>(kUnitWords.indexOf(unit.toUpper()));
    return std::max(index, 0);
}

// A whole number of metres or degrees as typed: halves to even.
template <class Whole> Whole typedWhole(const QLineEdit* box) {
    // Clamping to the limits of the target type comes before the cast, since an out-of-range
    // conversion would be undefined. For int16_t, 40000 becomes 32767; 2.5 rounds to 2 and 3.5 to
    // 4.
    return static_cast<Whole>(std::clamp(roundHalfEven(numberFrom(box)),
                                         double(std::numeric_limits<Whole>::min()),
                                         double(std::numeric_limits<Whole>::max())));
}

QLabel* blueNote(QWidget* parent, const QString& name, const QString& text) {
    QLabel* note = newLabel(parent, name, text);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: blue;"));
    return note;
}

} // namespace

frmSurface::frmSurface(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                       QWidget* parent)
    : EditorDialog({QStringLiteral("SurfaceForm"),
                    EditorDialog::Placement::PositionAndSize,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.ok = 0, .cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmSurface"));
    // The order matters: Form_Load writes into widgets that buildControls creates, so it cannot
    // run earlier.
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

QGroupBox* frmSurface::buildTypeFrame() {
    auto* frame = newFrame(this, QStringLiteral("fraSurfaceType"), QStringLiteral("Surface Type"));
    // The position in this list is the surface type itself: chosenType returns the button's index,
    // FormToStruct stores it as surfaceType, and Form_Load uses the stored number to pick the
    // button. A caption moved without its kSurface constant would change the meaning of saved
    // areas.
    const char* captions[] = {"Asphalt, Concrete", "Dirt, Grass", "Water", "Invisible Runway",
                              "None"};
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 5; ++i) {
        optSurfaceType[static_cast<size_t>(i)] = newOption(
            frame, arrayName(QStringLiteral("optSurfaceType"), i), QLatin1String(captions[i]));
        grid->addWidget(optSurfaceType[static_cast<size_t>(i)], i, 0);
        // The index is captured by value because the loop variable no longer exists when a click
        // arrives.
        connect(optSurfaceType[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optSurfaceType_Click(i); });
    }
    txtSurfLength = newBox(frame, QStringLiteral("txtSurfLength"));
    txtSurfWidth = newBox(frame, QStringLiteral("txtSurfWidth"));
    TxtSurfOrient = newBox(frame, QStringLiteral("TxtSurfOrient"));
    // The record keeps whole metres and degrees: a fraction is refused rather
    // than rounded.
    limitNumber(txtSurfLength, QStringLiteral("X Width"), wholeBetween(1, 99999));
    limitNumber(txtSurfWidth, QStringLiteral("Y Height"), wholeBetween(1, 99999));
    // The heading may be negative, and the whole range fits the int16_t it is converted to on
    // storing.
    limitNumber(TxtSurfOrient, QStringLiteral("Heading"), wholeBetween(-360, 360));
    // These captions are starting values; optSurfaceType_Click replaces them once a type other
    // than "None" is chosen or loaded.
    LabelLongueur = newLabel(frame, QStringLiteral("LabelLongueur"), QStringLiteral("X Width:"));
    LabelLargeur = newLabel(frame, QStringLiteral("LabelLargeur"), QStringLiteral("Y - Height :"));
    LabelOrientation =
        newLabel(frame, QStringLiteral("LabelOrientation"), QStringLiteral("Heading:"));
    grid->addWidget(LabelLongueur, 0, 1);
    grid->addWidget(txtSurfLength, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("meters"), frame), 0, 3);
    grid->addWidget(LabelLargeur, 1, 1);
    grid->addWidget(txtSurfWidth, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("meters"), frame), 1, 3);
    grid->addWidget(LabelOrientation, 2, 1);
    grid->addWidget(TxtSurfOrient, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("deg True"), frame), 2, 3);
    // Spans two rows and three columns, filling the space beside the last two type buttons, which
    // have no size box of their own.
    grid->addWidget(blueNote(frame, QStringLiteral("lblTypeNote"),
                             QStringLiteral("Selecting a Surface Type will harden the surface "
                                            "under taxiways in a rectangle surrounding the "
                                            "polygon")),
                    3, 1, 2, 3);
    return frame;
}

// Holds the altitude with its reference and unit, and the visual range with its own unit. Both
// unit lists get the same captions, so one word list, kUnitWords, serves both when the form is
// stored.
QGroupBox* frmSurface::buildAltitudeFrame() {
    fraAltitude = newFrame(this, QStringLiteral("fraAltitude"), QStringLiteral("Altitude"));
    optAGL =
        newOption(fraAltitude, QStringLiteral("optAGL"), QStringLiteral("Above Ground Level "));
    optMSL =
        newOption(fraAltitude, QStringLiteral("optMSL"), QStringLiteral("Above Mean Sea Level"));
    TextAltitude = newBox(fraAltitude, QStringLiteral("TextAltitude"));
    limitNumber(TextAltitude, QStringLiteral("Altitude"), kAltitudeRange);
    ComboAltitude = newList(fraAltitude, QStringLiteral("ComboAltitude"), unitItems());
    // The caption is a placeholder that Form_Load overwrites with the airport's altitude and unit.
    lblSceneAltitude = newLabel(fraAltitude, QStringLiteral("lblSceneAltitude"),
                                QStringLiteral("General Scenery Altitude is: "));
    lblSceneAltitude->setStyleSheet(QStringLiteral("color: purple;"));
    TextRange = newBox(fraAltitude, QStringLiteral("TextRange"));
    limitNumber(TextRange, QStringLiteral("Visual Range"), kLengthRange);
    ComboRange = newList(fraAltitude, QStringLiteral("ComboRange"), unitItems());
    LabelRange = newLabel(fraAltitude, QStringLiteral("LabelRange"),
                          QStringLiteral("Visual Range:"), TextRange);
    auto* grid = new QGridLayout(fraAltitude);
    grid->addWidget(optAGL, 0, 0);
    grid->addWidget(optMSL, 0, 1, 1, 2);
    grid->addWidget(TextAltitude, 1, 0);
    grid->addWidget(ComboAltitude, 1, 1);
    grid->addWidget(lblSceneAltitude, 2, 0, 1, 3);
    grid->addWidget(LabelRange, 3, 0);
    grid->addWidget(TextRange, 3, 1);
    grid->addWidget(ComboRange, 3, 2);
    grid->addWidget(blueNote(fraAltitude, QStringLiteral("lblAltitudeNote"),
                             QStringLiteral("Entering any Altitude will force the use of SCASM "
                                            "RefPoint( 2 command which may improve stability")),
                    4, 0, 1, 3);
    return fraAltitude;
}

void frmSurface::buildControls() {
    const bool french = dialogsUseFrench();
    QGroupBox* types = buildTypeFrame();
    QGroupBox* altitude = buildAltitudeFrame();
    // Has to come before the layout code below, which places display.Frame3, and before Form_Load,
    // which fills the display controls.
    display.build(this, mWindow->Colors.clrBackground);
    display.cmdDefaultColor->hide();
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"),
                         french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"),
                         french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    cmdSCASM = newButton(this, QStringLiteral("cmdSCASM"), QStringLiteral("SCASM Code"));
    // Command3 is the OK button and Command1 is Cancel; the numbers in the names do not follow
    // their order on the form.
    useButtons(Command3, Command1);
    connect(cmdSCASM, &QPushButton::clicked, this, [this] { cmdSCASM_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSCASM);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* middle = new QHBoxLayout;
    middle->addWidget(altitude);
    middle->addWidget(display.Frame3);
    // Constructed on the dialog, this layout becomes its top-level one and takes over the nested
    // layouts added to it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(types);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    layout->addWidget(newLabel(this, QStringLiteral("lblDragNote"),
                               QStringLiteral("Note:  you cannot drag the corners of a surfacetype "
                                              "object to position.  Instead, select the object and "
                                              "use the ALT/CTRL/SHIFT -Arrow keys to position.")));
}

void frmSurface::Form_Load() {
    const SurfaceTypeStruct& s = gSurfaceTypeStruct;
    if (dialogsUseFrench()) {
        setWindowTitle(QStringLiteral("Ground Surface Type Dialog"));
    } else {
        // The object may be null, in which case the title shows number 0.
        setWindowTitle(QStringLiteral("Surface Area: ") + Str(mObject ? mObject->Index() : 0) +
                       QStringLiteral(" in ") + mScenery->filename);
        LabelRange->setText(QStringLiteral("&Visual range:"));
    }
    lblSceneAltitude->setText(QStringLiteral("Scenery Altitude = ") +
                              singleText(gAirportStruct.altitude.Number) + QLatin1Char(' ') +
                              gAirportStruct.altitude.unit);
    display.show(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    // The altitude is a float and goes through singleText, while the range below is a double and
    // goes through Str, with the outer blanks removed.
    showNumber(TextAltitude, s.altitude.Number, singleText(s.altitude.Number));
    showChoice(ComboAltitude, altitudeUnitIndex(s.altitude.unit), s.altitude.unit);
    // Any reference other than MSL, an empty one included, counts as above ground level.
    showOptions({optAGL, optMSL}, s.altitude.ref == QLatin1String("MSL") ? 1 : 0, s.altitude.ref);
    // A stored type outside the five buttons becomes -1. The size boxes are then not filled from
    // the record, and if no button is checked by the time of a store, FormToStruct leaves the
    // stored type as it was.
    const int type =
        s.surfaceType >= kSurfaceHard && s.surfaceType <= kSurfaceNone ? s.surfaceType : -1;
    showOptions({optSurfaceType[0], optSurfaceType[1], optSurfaceType[2], optSurfaceType[3],
                 optSurfaceType[4]},
                type, s.surfaceType);
    // Checking a radio button from code does not emit clicked, so the handler is called directly
    // to enable, label and fill the size boxes for the loaded type.
    if (type >= 0)
        optSurfaceType_Click(type);
    showChoice(ComboRange, rangeUnitIndex(s.range.unit), s.range.unit);
    showNumber(TextRange, s.range.Number, Str(s.range.Number).trimmed());
}

// The size boxes follow the type: refilled from the record, so a type chosen
// again drops what was typed and not stored.
void frmSurface::optSurfaceType_Click(int index) {
    const SurfaceTypeStruct& s = gSurfaceTypeStruct;
    const bool none = index == kSurfaceNone;
    const bool runway = index == kSurfaceRunway;
    // Length and width are open for every type but "None", and the heading for an invisible runway
    // alone, matching FormToStruct, which sets the heading of other types to 0.
    txtSurfLength->setEnabled(!none);
    txtSurfWidth->setEnabled(!none);
    TxtSurfOrient->setEnabled(runway);
    // Returning here leaves the captions of the previous type in place. The record is not touched,
    // so going back from "None" to "Water" before a store brings the old size back.
    if (none) {
        for (QLineEdit* box : {txtSurfLength, txtSurfWidth, TxtSurfOrient})
            box->clear();
        return;
    }
    // The same two boxes serve both meanings: length and width along a runway's heading, or the x
    // and y extents of an unturned rectangle.
    LabelLongueur->setText(runway ? QStringLiteral("Length:") : QStringLiteral("X-Width:"));
    LabelLargeur->setText(runway ? QStringLiteral("Width:") : QStringLiteral("Y - Heigth:"));
    LabelOrientation->setText(runway ? QStringLiteral("Heading:") : QString());
    showNumber(txtSurfLength, s.length, formatNumber(s.length, QStringLiteral("#0")));
    showNumber(txtSurfWidth, s.width, formatNumber(s.width, QStringLiteral("#0")));
    showNumber(TxtSurfOrient, s.orientation, formatNumber(s.orientation, QStringLiteral("#0")));
}

// Returns the index of the checked button, which equals the surface type, or -1 when none is
// checked.
int frmSurface::chosenType() const {
    for (size_t i = 0; i < optSurfaceType.size(); ++i)
        if (optSurfaceType[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

bool frmSurface::FormToStruct(SurfaceTypeStruct& s) {
    // OK checks the numeric boxes first; "SCASM Code" comes here directly.
    if (!numericBoxesHoldNumbers(this))
        return false;
    // Must run before the type is handled, because it also sets s.active, which the chosen type
    // then overrides. In the other order the Active/Hidden choice would win.
    display.store(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    const int type = chosenType();
    if (type >= 0) {
        // The type decides at every store whether the area is shown, over the
        // Active/Hidden choice: an area of type "None" is always hidden.
        s.surfaceType = static_cast<int16_t>(type);
        s.active = type == kSurfaceNone ? kFalse : kTrue;
        // "None" has no size, so what an earlier type stored is wiped. Together with the heading
        // reset below, this keeps values from staying behind in boxes the user can no longer edit.
        if (type == kSurfaceNone) {
            s.length = 0;
            s.width = 0;
        }
        if (type != kSurfaceRunway)
            s.orientation = 0;
    }
    // Runs after the resets above. A box left as it was shown keeps the number already in the
    // record. Changing a 300 x 30 runway with heading 90 to "Water" keeps 300 and 30, sets the
    // heading to 0 and makes the area active.
    if (s.surfaceType != kSurfaceNone) {
        if (!Unchanged(txtSurfLength))
            s.length = typedWhole<int32_t>(txtSurfLength);
        if (!Unchanged(txtSurfWidth))
            s.width = typedWhole<int32_t>(txtSurfWidth);
        if (s.surfaceType == kSurfaceRunway && !Unchanged(TxtSurfOrient))
            s.orientation = typedWhole<int16_t>(TxtSurfOrient);
    }
    // Range and altitude are stored for every type, "None" included.
    s.range.Number = numberFrom(TextRange);
    s.range.unit = choiceFrom(ComboRange, kUnitWords, s.range.unit);
    // The record holds a float, so a typed number keeps about seven significant digits.
    s.altitude.Number = static_cast<float>(numberFrom(TextAltitude));
    s.altitude.unit = choiceFrom(ComboAltitude, kUnitWords, s.altitude.unit);
    // These are the words Form_Load compares with when it picks the button, so the two places have
    // to agree.
    s.altitude.ref = optionFrom(optAGL, QStringLiteral("AGL"), QStringLiteral("MSL"));
    return true;
}

bool frmSurface::checkAndStore() {
    // A false result means a numeric box did not pass the check and the record has not been
    // changed.
    return FormToStruct(gSurfaceTypeStruct);
}

void frmSurface::cmdSCASM_Click() {
    // The form is stored first, into the same record that OK writes, and the code window opens
    // only if that succeeded and there is an object to ask.
    if (FormToStruct(gSurfaceTypeStruct) && mObject)
        showCodeWindow(mObject->CreateSCASM(*mScenery, 1));
}

void showSurfaceTypeDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                           SceneryObject& object) {
    // The dialog lives on the stack and exec blocks until it closes, so the references passed in
    // need to stay valid just for this call. The outcome is left in gSurfaceTypeStruct, and the
    // result of exec is not used.
    frmSurface dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
