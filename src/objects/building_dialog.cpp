/*
 * Edits gBuildingStruct and, for the roof pad, gHelipadStruct, through a form whose visible boxes
 * follow the building and roof type. The constructor builds the controls and then fills them from
 * the two records, which must therefore be set beforehand. The type and roof handlers serve both
 * the opening fill and real clicks, and their user flag tells the two apart. checkAndStore
 * validates the main sizes before FormToStruct copies the form back, while the position and
 * helipad controls write to the records at once. The building object itself is not changed here.
 */
#include "objects/building_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "airport/navaid_values.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/window_class.h"
#include "objects/building.h"
#include "platform/text_box_selection.h"
#include "taxiways/helipad.h"
#include "taxiways/helipad_dialog.h"
#include "taxiways/helipad_struct.h"
#include "taxiways/roof_helipad.h"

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

// Kept in the order of the unit list's entries, since a chosen entry is turned back into a word by
// position. "FT" stands at index 1, the index unitIndex gives for feet.
const QStringList kAltitudeUnits{QStringLiteral("M"), QStringLiteral("FT"), QStringLiteral("KM"),
                                 QStringLiteral("NM")};
const QString kLengthMessage =
    QStringLiteral("Length must be numeric, greater than zero and less than 1000 tenths of mm.");
const QString kWidthMessage =
    QStringLiteral("Width must be numeric, greater than zero and less than 1000 tenths of mm.");
const QString kFloorsMessage =
    QStringLiteral("Height must be numeric, greater than zero and less than 99 floors.");
const QString kHeadingMessage = QStringLiteral(
    "Heading must be numeric, greater or equal than zero and less than 360 degrees.");
const QString kExplanation = QStringLiteral(
    "Advanced Buildings are defined by layers, starting at the ground Level 1.  For each layer, "
    "a texture, height and pixel values are entered.  The textures shown for Level 1 and Level 3 "
    "show two bands.  Level 1 will be the lower part, Level 3 will be the upper part.  Level 2 "
    "defines windows for the central portion.  The pixel values are used to cause the texture to "
    "repeat or use only part of it.  All textures in FS are 256 x 256 pixels.  Entering numbers "
    "above and below this will affect the repeat and stretching of the texture.  Experimentation "
    "should be used to get the exact effect you want.   More information on the Advance "
    "Buildings with examples is available by pressing Help.");
// Indexed by level number. The names serve as frame titles and as prefixes in refusals, such as
// "Top Layer Height". The gable and face levels share the slope frame and have no name here.
const char* const kLevelNames[4] = {"Bottom Layer", "Window Layer", "Top Layer", "Roof"};

// The texture numbers each list offers, and the preview pictures that exist:
// the two-band pictures of the bottom and top layers come in even numbers.
struct TextureRange {
    int first;
    int last;
};
// Both ends are included, and the first number also converts between texture and list row. In
// 8..83, texture 20 is row 12, and the list has 76 rows.
constexpr TextureRange kListRanges[4] = {{8, 83}, {4, 84}, {8, 83}, {4, 33}};

// Pads to two places, so 8 becomes "08". The result is used both in picture keys and as list
// entries, which are later read back with toInt as decimal numbers.
QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The preview picture a texture number selects; empty when there is none.
QString pictureKey(int level, int n) {
    if (level == kBottomLevel || level == kTopLevel) {
        // Integer division drops the odd unit: 9 / 2 * 2 = 8 gives "L08", and 83 gives "L82". A
        // neighbouring even and odd number thus share one picture and differ only in the band
        // labels.
        const int even = (n / 2) * 2;
        return even >= 8 && even <= 84 ? QStringLiteral("L") + twoDigits(even) : QString();
    }
    // Window textures have a picture for each number, so 5 gives "L05" with no rounding.
    if (level == kWindowLevel)
        return n >= 4 && n <= 84 ? QStringLiteral("L") + twoDigits(n) : QString();
    // Any remaining level is treated as the roof. The number 0, used when no list entry is chosen,
    // gives an empty key here as at the other levels.
    return n >= 4 && n <= 33 ? QStringLiteral("R") + twoDigits(n) : QString();
}

// The unit list's entry for a stored unit word; a lone "F" is feet too.
int unitIndex(const QString& unit) {
    // readAltitudeWords leaves a lone "F" when it splits a word such as "FMSL", so that form has
    // to find the feet entry too.
    return unit.toUpper() == QLatin1String("F") ? 1 : rangeUnitIndex(unit);
}

// The index of the chosen option of a group; previous while the group shows
// what it was filled with, or when none is chosen.
int16_t optionIndexFrom(const QList<QAbstractButton*>& options, int16_t previous) {
    // Checked before looking for a chosen button because a stored number without a button shows
    // none chosen. As long as the group is untouched, that number goes back into the record as it
    // was.
    bool unchanged = true;
    for (const QAbstractButton* option : options)
        unchanged = unchanged && Unchanged(option);
    if (unchanged)
        return previous;
    // The position in the list is the value stored, so the buttons must be passed in the order of
    // the record's numbers.
    for (int k = 0; k < options.size(); ++k)
        if (options.at(k)->isChecked())
            return static_cast<int16_t>(k);
    return previous;
}

// Turns button arrays of different lengths into the one list type that showOptions and
// optionIndexFrom take.
template <std::size_t N> QList<QAbstractButton*> buttonsOf(const std::array<QRadioButton*, N>& a) {
    return QList<QAbstractButton*>(a.begin(), a.end());
}

int16_t wholeFrom(const QLineEdit* box) {
    // For values the record keeps in 16 bits. The level, slope and side boxes are limited to that
    // range when built, and the sizes are checked by ValidateBuilding.
    return cInt(numberFrom(box));
}

} // namespace

frmGenericBuilding::frmGenericBuilding(SceneryModelClass& scenery, WindowClass& window,
                                       SceneryObject* object, QWidget* parent)
    : EditorDialog({QStringLiteral("GenericBldgForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmGenericBuilding"));
    // The controls must exist before Form_Load fills them. The focus helper comes last, when the
    // dialog has its full set of text boxes.
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

// Shows or hides a box together with its caption. A control without an entry in mLabels gets a
// null label and is switched alone, so a new box that can be hidden has to be entered there or its
// caption stays behind.
void frmGenericBuilding::setShown(QWidget* control, bool shown) {
    control->setHidden(!shown);
    if (QLabel* label = mLabels.value(control))
        label->setHidden(!shown);
}

QGroupBox* frmGenericBuilding::buildLevelFrame(int level) {
    auto* frame = newFrame(this, arrayName(QStringLiteral("frameLevel"), level),
                           QString::fromLatin1(kLevelNames[level]));
    const QString refusalName = QString::fromLatin1(kLevelNames[level]) + QLatin1Char(' ');
    auto* grid = new QGridLayout(frame);
    // Adds one captioned box and registers its label for setShown. The field word is more than
    // display text: comparing it with "Height" selects the range, so renaming it would change the
    // limit.
    const auto labeled = [&](QLineEdit* box, const QString& caption, int row, int column,
                             const QString& field) {
        QLabel* label = newLabel(frame, QString(), caption, box);
        mLabels.insert(box, label);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        // Level heights are metres; X, Y and Z whole 16-bit numbers.
        limitNumber(box, refusalName + field,
                    field == QLatin1String("Height") ? between(0, 99999) : kWhole16Range);
    };
    TextLvlHeight[level] = newBox(frame, arrayName(QStringLiteral("TextLvlHeight"), level));
    labeled(TextLvlHeight[level], QStringLiteral("Height :"), 0, 0, QStringLiteral("Height"));
    grid->addWidget(new QLabel(QStringLiteral("meters"), frame), 0, 2);
    lstTexture[level] = newListBox(frame, arrayName(QStringLiteral("lstTexture"), level), {});
    grid->addWidget(lstTexture[level], 1, 0, 3, 2);
    piclevel[level] = newLabel(frame, arrayName(QStringLiteral("piclevel"), level));
    grid->addWidget(piclevel[level], 1, 2);
    if (level == kBottomLevel || level == kTopLevel) {
        // The band arrays have two slots, 0 for the bottom layer and 1 for the top; the other
        // levels have no bands.
        const int k = level == kBottomLevel ? 0 : 1;
        // Four labels make two pairs with the same captions. lstTexture_Click shows the first pair
        // for odd textures and the second for even ones, which tells apart the two numbers that
        // share a picture.
        Band1[k] = newLabel(frame, arrayName(QStringLiteral("Band1"), k), QStringLiteral("1"));
        band2[k] = newLabel(frame, arrayName(QStringLiteral("band2"), k), QStringLiteral("2"));
        band3[k] = newLabel(frame, arrayName(QStringLiteral("band3"), k), QStringLiteral("1"));
        band4[k] = newLabel(frame, arrayName(QStringLiteral("band4"), k), QStringLiteral("2"));
        auto* bands = new QHBoxLayout;
        for (QLabel* band : {Band1[k], band2[k], band3[k], band4[k]})
            bands->addWidget(band);
        grid->addLayout(bands, 2, 2);
    }
    Texttexture[level] = newBox(frame, arrayName(QStringLiteral("Texttexture"), level));
    // The list chooses the texture; the box only shows its number.
    Texttexture[level]->setReadOnly(true);
    QLabel* textureLabel =
        newLabel(frame, QString(),
                 level == kRoofLevel ? QStringLiteral("Roof Texture:") : QStringLiteral("Texture:"),
                 Texttexture[level]);
    // Not entered in mLabels, since the texture boxes of these four levels are never hidden.
    grid->addWidget(textureLabel, 4, 0);
    grid->addWidget(Texttexture[level], 4, 1);
    TextX[level] = newBox(frame, arrayName(QStringLiteral("TextX"), level));
    TextY[level] = newBox(frame, arrayName(QStringLiteral("TextY"), level));
    TextZ[level] = newBox(frame, arrayName(QStringLiteral("TextZ"), level));
    labeled(TextX[level], QStringLiteral("X:"), 5, 0, QStringLiteral("X"));
    labeled(TextY[level], QStringLiteral("Y:"), 6, 0, QStringLiteral("Y"));
    labeled(TextZ[level], QStringLiteral("Z:"), 7, 0, QStringLiteral("Z"));
    // Follows the current row rather than mouse clicks, so moving through the list with the
    // keyboard updates the number and preview as well.
    connect(lstTexture[level], &QListWidget::currentRowChanged, this,
            [this, level] { lstTexture_Click(level); });
    return frame;
}

// The gable and face of the sloped roofs.
QGroupBox* frmGenericBuilding::buildSlopeFrame() {
    auto* frame = newFrame(this, QStringLiteral("frameSlope"), QString());
    auto* grid = new QGridLayout(frame);
    // Advanced by each labeled call through its reference capture, so the order of the calls below
    // is the order of the rows on the form.
    int row = 0;
    // The limit is chosen from the wording of the field: a name ending in "Texture" gets the
    // 32-bit range, "Width" and "Depth" get metres, and anything else whole 16-bit numbers. A
    // renamed field can silently fall into another range.
    const auto labeled = [&](QLineEdit* box, const QString& caption, const QString& field) {
        QLabel* label = newLabel(frame, QString(), caption, box);
        mLabels.insert(box, label);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
        // Textures are whole 32-bit numbers, X, Y and Z whole 16-bit ones,
        // the top's width and depth metres.
        limitNumber(
            box, field,
            field.endsWith(QLatin1String("Texture")) ? wholeBetween(-2147483648.0, 2147483647.0)
            : field == QLatin1String("Width") || field == QLatin1String("Depth") ? between(0, 99999)
                                                                                 : kWhole16Range);
    };
    for (int level : {kGableLevel, kFaceLevel}) {
        Texttexture[level] = newBox(frame, arrayName(QStringLiteral("Texttexture"), level));
        TextX[level] = newBox(frame, arrayName(QStringLiteral("TextX"), level));
        TextY[level] = newBox(frame, arrayName(QStringLiteral("TextY"), level));
    }
    // Only the gable gets a Z box; none is made for the face, which is why showLevels and
    // FormToStruct pass over its Z.
    TextZ[kGableLevel] = newBox(frame, arrayName(QStringLiteral("TextZ"), kGableLevel));
    labeled(Texttexture[kGableLevel], QStringLiteral("Texture:"), QStringLiteral("Gable Texture"));
    labeled(TextX[kGableLevel], QStringLiteral("X:"), QStringLiteral("Gable X"));
    labeled(TextY[kGableLevel], QStringLiteral("Gable Y:"), QStringLiteral("Gable Y"));
    labeled(TextZ[kGableLevel], QStringLiteral("Gable Z:"), QStringLiteral("Gable Z"));
    labeled(Texttexture[kFaceLevel], QStringLiteral("Texture:"), QStringLiteral("Face Texture"));
    labeled(TextX[kFaceLevel], QStringLiteral("Face X:"), QStringLiteral("Face X"));
    labeled(TextY[kFaceLevel], QStringLiteral("Face Y:"), QStringLiteral("Face Y"));
    Textrwidth = newBox(frame, QStringLiteral("Textrwidth"));
    Textrdepth = newBox(frame, QStringLiteral("Textrdepth"));
    labeled(Textrwidth, QStringLiteral("Width:"), QStringLiteral("Width"));
    labeled(Textrdepth, QStringLiteral("Depth:"), QStringLiteral("Depth"));
    return frame;
}

QGroupBox* frmGenericBuilding::buildTypeFrames() {
    frameType = newFrame(this, QStringLiteral("frameType"), QStringLiteral("Building Type"));
    // The button number is stored as buildingType, so the captions must keep the order of those
    // numbers.
    const char* const types[3] = {"Rectangular", "Pyramidal", "POLY - n poly sided building"};
    auto* typeGrid = new QGridLayout(frameType);
    for (int k = 0; k < 3; ++k) {
        optAdvBldg[k] = newOption(frameType, arrayName(QStringLiteral("optAdvBldg"), k),
                                  QString::fromLatin1(types[k]));
        typeGrid->addWidget(optAdvBldg[k], k, 0, 1, 2);
        // Qt sends clicked for a user's action but not for setChecked. Filling the form therefore
        // does not run the handler, and Form_Load calls it itself with false.
        connect(optAdvBldg[k], &QRadioButton::clicked, this,
                [this, k] { optAdvBldg_Click(k, true); });
    }
    TextPolySides = newBox(frameType, QStringLiteral("TextPolySides"));
    QLabel* sides =
        newLabel(frameType, QStringLiteral("Label3"), QStringLiteral("Sides"), TextPolySides);
    mLabels.insert(TextPolySides, sides);
    limitNumber(TextPolySides, QStringLiteral("Sides"), kWhole16Range);
    typeGrid->addWidget(sides, 3, 0);
    typeGrid->addWidget(TextPolySides, 3, 1);

    // The roof buttons need a parent of their own: Qt makes radio buttons with the same parent
    // exclude each other, so in frameType directly a roof choice would clear the building type.
    frameRoof = newFrame(frameType, QStringLiteral("frameRoof"), QStringLiteral("Roof Type"));
    const char* const roofs[4] = {"Flat Roof", "Peaked Roof", "Ridge Roof", "Slant Roof"};
    auto* roofGrid = new QVBoxLayout(frameRoof);
    for (int k = 0; k < 4; ++k) {
        optRoof[k] = newOption(frameRoof, arrayName(QStringLiteral("optRoof"), k),
                               QString::fromLatin1(roofs[k]));
        roofGrid->addWidget(optRoof[k]);
        connect(optRoof[k], &QRadioButton::clicked, this, [this, k] { optRoof_Click(k, true); });
    }
    typeGrid->addWidget(frameRoof, 4, 0, 1, 2);
    chkHelipad =
        newCheck(frameType, QStringLiteral("chkHelipad"), QStringLiteral("Helipad on Roof"));
    cmdEditHelipad =
        newButton(frameType, QStringLiteral("cmdEditHelipad"),
                  dialogsUseFrench() ? QStringLiteral("&Editer") : QStringLiteral("Edit"));
    typeGrid->addWidget(chkHelipad, 5, 0);
    typeGrid->addWidget(cmdEditHelipad, 5, 1);
    // Uses clicked, so ticking the box while the form is filled does not create a pad.
    connect(chkHelipad, &QCheckBox::clicked, this, [this] { chkHelipad_Click(); });
    connect(cmdEditHelipad, &QPushButton::clicked, this, [this] { cmdEditHelipad_Click(); });
    return frameType;
}

void frmGenericBuilding::buildControls() {
    const bool french = dialogsUseFrench();
    QGroupBox* typeFrame = buildTypeFrames();
    QGroupBox* levels[4];
    for (int level = 0; level < 4; ++level)
        levels[level] = frameLevel[level] = buildLevelFrame(level);
    QGroupBox* slope = buildSlopeFrame();

    FrameDimension = newFrame(this, QStringLiteral("FrameDimension"),
                              french ? QStringLiteral("Dimensions and orientation")
                                     : QStringLiteral("Size and heading"));
    auto* size = new QGridLayout(FrameDimension);
    // Assigns the new box to the member passed by reference and returns its label, which only the
    // heading row keeps. These rows stay visible for every building type, so their labels are not
    // registered in mLabels.
    const auto sizeRow = [&](QLineEdit*& box, const char* name, const char* labelName,
                             const QString& caption, const QString& unit, int row) {
        box = newBox(FrameDimension, QLatin1String(name));
        QLabel* label = newLabel(FrameDimension, QLatin1String(labelName), caption, box);
        size->addWidget(label, row, 0);
        size->addWidget(box, row, 1);
        size->addWidget(new QLabel(unit, FrameDimension), row, 2);
        return label;
    };
    sizeRow(TextLongueur, "TextLongueur", "LabelLongueur", QStringLiteral("Length :"),
            QStringLiteral("m"), 0);
    sizeRow(TextLargeur, "TextLargeur", "LabelLargeur", QStringLiteral("Width :"),
            QStringLiteral("m"), 1);
    sizeRow(TextHauteur, "TextHauteur", "LabelHauteur", QStringLiteral("Height :"),
            QStringLiteral("floors"), 2);
    LabelOrientation =
        sizeRow(TextOrientation, "TextOrientation", "LabelOrientation",
                french ? QStringLiteral("Orientation :") : QStringLiteral("Heading :"),
                QStringLiteral("degrees"), 3);
    // The same four texts are used again by ValidateBuilding when a value is out of range.
    makeNumeric(TextLongueur, kLengthMessage);
    makeNumeric(TextLargeur, kWidthMessage);
    makeNumeric(TextHauteur, kFloorsMessage);
    makeNumeric(TextOrientation, kHeadingMessage);
    txtICAO = newBox(FrameDimension, QStringLiteral("txtICAO"));
    size->addWidget(new QLabel(QStringLiteral("ICAO ID:"), FrameDimension), 4, 0);
    size->addWidget(txtICAO, 4, 1);
    size->addWidget(new QLabel(QStringLiteral("Optional"), FrameDimension), 4, 2);

    fraAltitude = newFrame(this, QStringLiteral("fraAltitude"),
                           french ? QStringLiteral("Altitude") : QStringLiteral("Altitude:"));
    TextAltitude = newBox(fraAltitude, QStringLiteral("TextAltitude"));
    limitNumber(TextAltitude, QStringLiteral("Altitude"), kAltitudeRange);
    ComboAltitude = newList(fraAltitude, QStringLiteral("ComboAltitude"));
    fillRangeUnits(ComboAltitude);
    optAGL =
        newOption(fraAltitude, QStringLiteral("optAGL"), QStringLiteral("Above Ground Level "));
    optMSL = newOption(fraAltitude, QStringLiteral("optMSL"), QStringLiteral("Mean Sea Level"));
    auto* altitude = new QGridLayout(fraAltitude);
    altitude->addWidget(TextAltitude, 0, 0);
    altitude->addWidget(ComboAltitude, 0, 1);
    altitude->addWidget(optAGL, 1, 0);
    altitude->addWidget(optMSL, 1, 1);

    FrameDetail =
        newFrame(this, QStringLiteral("FrameDetail"),
                 french ? QStringLiteral("Detail Level") : QStringLiteral("Detail level"));
    const char* const details[5] = {"Very sparse", "Sparse", "Normal", "Dense", "Very dense"};
    auto* detail = new QVBoxLayout(FrameDetail);
    // The index, 0 to 4, is the detail number stored in the record.
    for (int k = 0; k < 5; ++k) {
        OptionDet[k] = newOption(FrameDetail, arrayName(QStringLiteral("OptionDet"), k),
                                 QString::fromLatin1(details[k]));
        detail->addWidget(OptionDet[k]);
    }

    FrameComment = newFrame(this, QStringLiteral("FrameComment"),
                            french ? QStringLiteral("Position") : QStringLiteral("Comment"));
    auto* coords = new QVBoxLayout(FrameComment);
    for (int k = 0; k < 2; ++k) {
        lblCoord[k] = newLabel(FrameComment, arrayName(QStringLiteral("lblCoord"), k));
        coords->addWidget(lblCoord[k]);
    }

    // Comes before the connections below, which use the default colour button and the comment box
    // created by this call.
    display.build(this, mWindow->Colors.clrBackground);
    display.Frame3->setTitle(QStringLiteral("Display Options"));
    Label4 = newLabel(this, QStringLiteral("Label4"), kExplanation);
    Label4->setWordWrap(true);

    cmdPosition = newButton(this, QStringLiteral("cmdPosition"), QStringLiteral("&Position"));
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"), cancelCaption());
    Command2 = newButton(this, QStringLiteral("Command2"), helpCaption());
    useButtons(Command3, Command1);
    connect(cmdPosition, &QPushButton::clicked, this, [this] { cmdPosition_Click(); });
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    connect(display.cmdDefaultColor, &QPushButton::clicked, this,
            [this] { cmdDefaultColor_Click(); });
    // Typing a size, the heading, the comment or the altitude makes OK the default.
    for (QLineEdit* box : {TextLongueur, TextLargeur, TextHauteur, TextOrientation,
                           display.TextComment, TextAltitude})
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });

    auto* top = new QHBoxLayout;
    top->addWidget(typeFrame);
    for (QGroupBox* level : levels)
        top->addWidget(level);
    top->addWidget(slope);
    auto* middle = new QHBoxLayout;
    middle->addWidget(FrameDimension);
    middle->addWidget(fraAltitude);
    middle->addWidget(FrameDetail);
    middle->addWidget(display.Frame3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPosition);
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    // The finished rows are stacked from top to bottom: type and levels, sizes and display
    // options, coordinates, the explanation, then the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(FrameComment);
    layout->addWidget(Label4);
    layout->addLayout(buttons);
}

void frmGenericBuilding::Form_Load() {
    BuildingStruct& s = gBuildingStruct;
    setWindowTitle(QStringLiteral("Building ") + Str(mObject ? mObject->Index() : 0) +
                   QStringLiteral(" in ") + mScenery->filename);
    display.show(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    showNumber(TextLongueur, s.length, QString::number(s.length));
    showNumber(TextLargeur, s.width, QString::number(s.width));
    showNumber(TextHauteur, s.floors, QString::number(s.floors));
    showText(txtICAO, s.ICAOIdent);
    // Takes one full turn off in the edit record itself, so 450 is shown and kept as 90.
    if (s.heading > 360)
        s.heading -= 360;
    showNumber(TextOrientation, s.heading, numText(s.heading));
    showNumber(TextAltitude, s.altitude.Number, singleText(s.altitude.Number));
    showChoice(ComboAltitude, unitIndex(s.altitude.unit), s.altitude.unit);
    // The comparison ignores case, and any reference other than MSL selects above ground level.
    const bool msl = s.altitude.ref.toUpper() == QLatin1String("MSL");
    showOptions({optAGL, optMSL}, msl ? 1 : 0, s.altitude.ref);
    // An index of -1 leaves every button unchosen. A stored detail of 7 is shown that way, and
    // optionIndexFrom gives the 7 back unless the user picks a level.
    showOptions(buttonsOf(OptionDet), s.detail >= 0 && s.detail < 5 ? s.detail : -1, s.detail);
    showCoordinates(true);
    const bool knownType = s.buildingType >= 0 && s.buildingType < 3;
    showOptions(buttonsOf(optAdvBldg), knownType ? s.buildingType : -1, s.buildingType);
    // The type handler runs before the roof handler: it first shows the boxes of all four levels,
    // and for a rectangular building the roof type then decides which of them remain.
    if (knownType)
        optAdvBldg_Click(s.buildingType, false);
    const bool knownRoof = s.roofType >= 0 && s.roofType < 4;
    showOptions(buttonsOf(optRoof), knownRoof ? s.roofType : -1, s.roofType);
    if (knownRoof)
        optRoof_Click(s.roofType, false);
    // The lists have to be filled before lstTexture_Click runs at the end, as it reads their
    // current entry.
    showTextureLists();
    showLevels();
    // The tick comes from the pad's edit record, not from the building object.
    showCheck(chkHelipad, gHelipadStruct.active);
    cmdEditHelipad->setHidden(!chkHelipad->isChecked());
    // The lists were filled with their signals blocked, so the previews are brought up to date
    // here. A listed texture also gets its two-digit form, turning "8" into "08", while an
    // unlisted one keeps the number showLevels wrote.
    for (int level = 0; level < 4; ++level)
        lstTexture_Click(level);
}

void frmGenericBuilding::showTextureLists() {
    const BuildingStruct& s = gBuildingStruct;
    for (int level = 0; level < 4; ++level) {
        QListWidget* list = lstTexture[level];
        // Clearing and selecting would otherwise send row changes and run lstTexture_Click on a
        // half-filled list.
        const QSignalBlocker quiet(list);
        list->clear();
        const TextureRange range = kListRanges[level];
        for (int n = range.first; n <= range.last; ++n)
            list->addItem(twoDigits(n));
        const int texture = s.levels[level].texture;
        // Texture 20 in the 8..83 list selects row 12; texture 90 is not offered and selects
        // nothing, which later tells FormToStruct to leave the stored number alone.
        const bool listed = texture >= range.first && texture <= range.last;
        list->setCurrentRow(listed ? texture - range.first : -1);
    }
    // Until a texture of the list is chosen the previews show the first pictures.
    piclevel[kBottomLevel]->setText(QStringLiteral("L08"));
    piclevel[kWindowLevel]->setText(QStringLiteral("L05"));
    piclevel[kTopLevel]->setText(QStringLiteral("L08"));
    piclevel[kRoofLevel]->setText(QStringLiteral("R04"));
}

void frmGenericBuilding::showLevels() {
    const BuildingStruct& s = gBuildingStruct;
    // Takes int16 and int32 fields alike by way of double, and skips a null box.
    const auto whole = [](QLineEdit* box, double value) {
        if (box)
            showNumber(box, value, QString::number(value));
    };
    // Covers all levels, though not every level has every box: heights exist for the first four
    // only, and the Z box is missing for the last. These conditions must match the boxes made in
    // buildLevelFrame and buildSlopeFrame.
    for (int level = 0; level < kBuildingLevels; ++level) {
        const BuildingLevelStruct& l = s.levels[level];
        if (level < 4)
            showNumber(TextLvlHeight[level], l.height, singleText(l.height));
        whole(Texttexture[level], l.texture);
        whole(TextX[level], l.X);
        whole(TextY[level], l.Y);
        if (level < 5)
            whole(TextZ[level], l.Z);
    }
    showNumber(Textrwidth, s.topSizeX, singleText(s.topSizeX));
    showNumber(Textrdepth, s.topSizeZ, singleText(s.topSizeZ));
    whole(TextPolySides, s.sides);
}

// Reads the edit record, so a new position must be stored there first. The opening form uses the
// worded text; after a position change the coordinates appear in brackets, indented by 14 spaces.
void frmGenericBuilding::showCoordinates(bool withWords) {
    const BuildingStruct& s = gBuildingStruct;
    lblCoord[0]->setText(centeredAtText(s.posX, s.posY));
    if (withWords)
        lblCoord[1]->setText(latLonLabelText(s.latitude, s.longitude));
    else
        lblCoord[1]->setText(QString(14, QLatin1Char(' ')) + QStringLiteral("[ ") +
                             latLonDMText(s.latitude) + QLatin1Char(' ') +
                             latLonDMText(s.longitude) + QStringLiteral(" ]"));
}

void frmGenericBuilding::optAdvBldg_Click(int index, bool user) {
    // Starts by showing everything a previous type may have hidden; the lines below then only need
    // to take away what the new type does not use.
    for (int level = 0; level < 4; ++level) {
        setShown(TextLvlHeight[level], true);
        setShown(TextY[level], true);
        setShown(TextZ[level], true);
    }
    const bool rectangular = index == kRectangularBuilding;
    const bool multiSided = index == kMultiSidedBuilding;
    frameRoof->setHidden(!rectangular);
    // Hidden for each of the types: the bottom and top layers offer only X and Z at most.
    setShown(TextY[kBottomLevel], false);
    setShown(TextY[kTopLevel], false);
    // A multi-sided building loses Z on the window and top layers but keeps the roof's Y; the
    // other two types keep those Z boxes and lose the roof's Y.
    if (multiSided) {
        setShown(TextZ[kWindowLevel], false);
        setShown(TextZ[kTopLevel], false);
    } else {
        setShown(TextY[kRoofLevel], false);
    }
    setShown(TextLvlHeight[kRoofLevel], multiSided);
    // Only a click resets the roof height; the opening fill leaves it to the stored value.
    if (user)
        TextLvlHeight[kRoofLevel]->setText(QStringLiteral("0"));
    setShown(TextPolySides, multiSided);
    // The gable and face belong to the sloped roofs of rectangular buildings. For a rectangular
    // one these boxes are left to roofVisibility.
    if (!rectangular) {
        for (QLineEdit* box : {TextY[kGableLevel], TextZ[kGableLevel], Texttexture[kGableLevel],
                               TextX[kFaceLevel], TextY[kFaceLevel], Texttexture[kFaceLevel]})
            setShown(box, false);
    }
    if (index != kMultiSidedBuilding)
        chkHelipad->setHidden(!rectangular);
    // Hidden whatever the type, but still filled by showLevels and read by FormToStruct, so the
    // record's top sizes pass through them.
    for (QLineEdit* box : {Textrwidth, Textrdepth})
        setShown(box, false);
    // A rectangular building chosen again shows the boxes of its roof.
    if (user && rectangular)
        for (int k = 0; k < 4; ++k)
            if (optRoof[k]->isChecked())
                roofVisibility(k);
}

void frmGenericBuilding::optRoof_Click(int index, bool user) {
    roofVisibility(index);
    if (!user)
        return;
    // A clicked flat roof has no height and a peaked one starts at 10. Ridge and slant roofs keep
    // the height already in the box.
    if (index == kFlatRoof)
        TextLvlHeight[kRoofLevel]->setText(QStringLiteral("0"));
    else if (index == kPeakedRoof)
        TextLvlHeight[kRoofLevel]->setText(QStringLiteral("10"));
}

// Shows the boxes one roof type needs: a peaked roof uses its height and Y, a ridge roof its
// height and the gable boxes, and a slant roof those plus the face boxes. A flat roof hides the
// height and offers the helipad instead.
void frmGenericBuilding::roofVisibility(int index) {
    const bool flat = index == kFlatRoof;
    const bool peaked = index == kPeakedRoof;
    const bool slant = index == kSlantRoof;
    // A slant roof counts as gabled too, since it needs the gable values in addition to its face.
    const bool gabled = index == kRidgeRoof || slant;
    setShown(TextLvlHeight[kRoofLevel], !flat);
    setShown(TextY[kRoofLevel], peaked);
    setShown(TextY[kGableLevel], gabled);
    setShown(TextZ[kGableLevel], gabled);
    if (!flat)
        setShown(Texttexture[kGableLevel], gabled);
    setShown(TextX[kFaceLevel], slant);
    setShown(TextY[kFaceLevel], slant);
    if (!flat)
        setShown(Texttexture[kFaceLevel], slant);
    chkHelipad->setHidden(!flat);
    for (QLineEdit* box : {Textrwidth, Textrdepth})
        setShown(box, false);
}

void frmGenericBuilding::lstTexture_Click(int level) {
    const QListWidgetItem* item = lstTexture[level]->currentItem();
    // With no current entry the number is 0, which has no picture. The method then returns with
    // the box and the preview unchanged, so an unlisted texture stays visible as a number.
    const int n = item ? item->text().toInt() : 0;
    if (item)
        Texttexture[level]->setText(item->text());
    const QString key = pictureKey(level, n);
    if (key.isEmpty())
        return;
    piclevel[level]->setText(key);
    if (level == kBottomLevel || level == kTopLevel) {
        const int k = level == kBottomLevel ? 0 : 1;
        // Textures 8 and 9 both show picture L08: 9 brings up Band1 and band2, 8 brings up band3
        // and band4.
        const bool odd = n % 2 != 0;
        Band1[k]->setHidden(!odd);
        band2[k]->setHidden(!odd);
        band3[k]->setHidden(odd);
        band4[k]->setHidden(odd);
    }
}

void frmGenericBuilding::chkHelipad_Click() {
    const bool ticked = chkHelipad->isChecked();
    cmdEditHelipad->setHidden(!ticked);
    if (!ticked) {
        // Only the flag is cleared; the pad's other values stay in the record.
        gHelipadStruct.active = 0;
        return;
    }
    if (gHelipadStruct.active == 0) {
        gHelipadStruct.active = -1;
        // Works from the stored building values, so sizes typed since then are not yet used.
        // FormToStruct makes the pad again from the new ones.
        MakeRoofHelipad(roofValuesOf(gBuildingStruct), gHelipadStruct, *mScenery);
    }
}

void frmGenericBuilding::cmdEditHelipad_Click() {
    // The cast gives null when there is no object or it is not a building, and the helipad dialog
    // is then opened without a pad object.
    auto* building = dynamic_cast<BuildingClass*>(mObject);
    frmHelipad dialog(*mScenery, *mWindow, building ? building->roofHelipad() : nullptr, this);
    dialog.exec();
}

void frmGenericBuilding::cmdPosition_Click() {
    BuildingStruct& s = gBuildingStruct;
    // The new position is written straight into the edit record through the references. A false
    // result leaves the coordinate labels as they are.
    if (!positionByLatLon(*mScenery, *mWindow, s.latitude, s.longitude, s.posX, s.posY, s.utm))
        return;
    showCoordinates(false);
}

void frmGenericBuilding::cmdXML_Click() {
    // CreateXML in mode 1 reads gBuildingStruct, so the typed values must be stored there first
    // for the code window to show them.
    FormToStruct();
    // Stands in when the dialog has no object: mode 1 takes its values from the global record, so
    // an empty building is enough to call it on.
    BuildingClass preview;
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

void frmGenericBuilding::cmdDefaultColor_Click() {
    // Entry 4 is layer 5, the layer ResetDefaultLayer sets. Only the controls change here; the
    // record follows when FormToStruct runs.
    display.lstDisplayLayer->setCurrentIndex(4);
    showColorBox(display.txtDisplayColor, mWindow->Colors.clrBuilding);
    showFillColorBox(display.txtFillColor, mWindow->Colors.clrAdvBldgFill,
                     mWindow->Colors.clrBackground);
}

bool frmGenericBuilding::ValidateBuilding() {
    const QString title = errorTitle();
    const struct {
        QLineEdit* box;
        double low;
        double high;
        const QString& message;
        // Empty: any number; else the record keeps whole numbers and a typed
        // fraction is refused naming this field rather than cut.
        const char* wholeField;
    } checks[] = {
        {TextLongueur, 1, 9999, kLengthMessage, "Length"},
        {TextLargeur, 1, 9999, kWidthMessage, "Width"},
        {TextHauteur, 1, 99, kFloorsMessage, "Height"},
        {TextOrientation, 0, 359, kHeadingMessage, nullptr},
    };
    // Stops at the first failure, so one message appears and names the topmost bad field. The
    // range is tested before the fraction: a length of 0.5 is refused as too small and 12.5 as not
    // whole, while a heading of 12.5 passes.
    for (const auto& check : checks) {
        const double value = numberFrom(check.box);
        if (value < check.low || value > check.high) {
            showCheckFailure(check.message, title, check.box);
            return false;
        }
        if (check.wholeField && typedFraction(check.box)) {
            showCheckFailure(wholeRefusal(QLatin1String(check.wholeField)), title, check.box);
            return false;
        }
    }
    return true;
}

void frmGenericBuilding::FormToStruct() {
    BuildingStruct& s = gBuildingStruct;
    display.store(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    // Passing the current value lets a number without a button survive an edit that does not touch
    // the group.
    s.detail = optionIndexFrom(buttonsOf(OptionDet), s.detail);
    s.heading = numberFrom(TextOrientation);
    s.ICAOIdent = txtICAO->text();
    s.altitude.unit = choiceFrom(ComboAltitude, kAltitudeUnits, s.altitude.unit);
    s.altitude.ref = optionFrom(optAGL, QStringLiteral("AGL"), QStringLiteral("MSL"));
    s.altitude.Number = static_cast<float>(numberFrom(TextAltitude));
    s.length = wholeFrom(TextLongueur);
    s.width = wholeFrom(TextLargeur);
    s.floors = wholeFrom(TextHauteur);
    s.buildingType = optionIndexFrom(buttonsOf(optAdvBldg), s.buildingType);
    s.roofType = optionIndexFrom(buttonsOf(optRoof), s.roofType);
    // Covers the four levels that have a texture list and a height box. The gable and face have
    // neither and are stored separately below.
    for (int level = 0; level < 4; ++level) {
        BuildingLevelStruct& l = s.levels[level];
        l.height = static_cast<float>(numberFrom(TextLvlHeight[level]));
        // A texture the list does not offer stays as it was.
        if (const QListWidgetItem* item = lstTexture[level]->currentItem())
            l.texture = item->text().toInt();
        l.X = wholeFrom(TextX[level]);
        l.Y = wholeFrom(TextY[level]);
        l.Z = wholeFrom(TextZ[level]);
    }
    s.topSizeX = static_cast<float>(numberFrom(Textrwidth));
    s.topSizeZ = static_cast<float>(numberFrom(Textrdepth));
    s.sides = wholeFrom(TextPolySides);
    BuildingLevelStruct& gable = s.levels[kGableLevel];
    gable.Y = wholeFrom(TextY[kGableLevel]);
    gable.Z = wholeFrom(TextZ[kGableLevel]);
    // Texture boxes of the slope frame accept 32-bit numbers, so cLng is used here instead of the
    // 16-bit wholeFrom.
    gable.texture = cLng(numberFrom(Texttexture[kGableLevel]));
    BuildingLevelStruct& face = s.levels[kFaceLevel];
    face.X = wholeFrom(TextX[kFaceLevel]);
    face.Y = wholeFrom(TextY[kFaceLevel]);
    face.texture = cLng(numberFrom(Texttexture[kFaceLevel]));
    // Has to come after the fields above, because roofValuesOf reads the new size, heading,
    // altitude and level heights from the record. A building that is not rectangular, or has the
    // box unticked, ends with an inactive pad.
    if (s.buildingType != kRectangularBuilding || !chkHelipad->isChecked()) {
        gHelipadStruct.active = 0;
    } else {
        gHelipadStruct.active = -1;
        MakeRoofHelipad(roofValuesOf(s), gHelipadStruct, *mScenery);
    }
}

bool frmGenericBuilding::checkAndStore() {
    // A refusal returns before anything is copied, so the edit records keep their values.
    if (!ValidateBuilding())
        return false;
    FormToStruct();
    return true;
}

void showBuildingDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    // The constructor reads gBuildingStruct and gHelipadStruct, so both must hold this object's
    // values before the call. Results are left in those records for TransferFromStruct to take
    // back.
    frmGenericBuilding dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
