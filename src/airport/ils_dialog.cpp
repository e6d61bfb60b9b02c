/*
 * Builds and runs the modal editor of an ILS on the shared edit record gILSStruct. The constructor
 * creates the controls, declares the numeric rules and then loads the record; OK validates an
 * active ILS and writes the form back. The two reference points are kept beyond their boxes in
 * mPoint, so that a point nobody retyped is stored exactly and not from its displayed degrees and
 * minutes. Index 0 means the localizer and index 1 the glide slope in all the paired arrays. The
 * source preview also writes the form into the edit record, without validation.
 */
#include "airport/ils_dialog.h"

#include "airport/airport.h"
#include "airport/editor_hooks.h"
#include "airport/ils_struct.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/units.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

constexpr int32_t kHelpContext = 742;
// The order counts here and in kElevationUnits: Form_Load selects entries by index, 0 for KM or M
// and 1 for NM or FT, and choiceFrom is given the same lists.
const QStringList kRangeUnits{QStringLiteral("KM"), QStringLiteral("NM")};
const QStringList kElevationUnits{QStringLiteral("M"), QStringLiteral("FT")};
// This text and the two after it serve twice: as the message declared with the numeric box and as
// the refusal in ValidateILS. The limits they name must match the comparisons there.
const QString kFrequencyMessage =
    QStringLiteral("Frequency must be numeric, from 108.00 to 117.95 Mhz.");
const QString kAngleMessage = QStringLiteral("Glide angle must be numeric, from 1 to 25 degrees.");
const QString kRangeMessage =
    QStringLiteral("Range must be numeric, greater or equal than 1 km and less than 255 km.");

// Layers 1 to 10 sit at indexes 0 to 9, so an index is always the layer less one.
QStringList layerItems() {
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items.append(QString::number(i));
    return items;
}

} // namespace

// OK leaves gCancelFlag 0 and gRedrawFlag -1, Cancel the reverse; gOKFlag has no value in either
// set and keeps what it held. Scenery, window and object are kept as plain pointers, so they must
// outlive the dialog. The object may be null, in which case the preview shows an empty text.
frmILS::frmILS(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
               QWidget* parent)
    : EditorDialog({QStringLiteral("ILSForm"),
                    EditorDialog::Placement::Position,
                    kHelpContext,
                    {.cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = 0}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmILS"));
    // The order matters: the rules and the loading use the controls, so these must exist first,
    // and the select-on-focus step comes once all the boxes are there.
    buildControls();
    declareNumbers();
    Form_Load();
    selectAllTextOnFocus(this);
}

// Builds the part that both reference points share: position boxes, equivalent texts, map
// coordinates and the Position button. It fills grid rows 0 to 2 only, and buildControls adds the
// rows of each point from row 3 on.
QGroupBox* frmILS::buildReferenceFrame(int i, const QString& caption) {
    QGroupBox* frame = newFrame(this, arrayName("FrameReference", i), caption);
    PositionControls& p = mPosition[i];
    p.latHemisphere = newList(frame, arrayName("ComboLat", i));
    p.latDegrees = newBox(frame, arrayName("TextLatDeg", i));
    p.latMinutes = newBox(frame, arrayName("TextLatMin", i));
    p.lonHemisphere = newList(frame, arrayName("ComboLon", i));
    p.lonDegrees = newBox(frame, arrayName("TextLonDeg", i));
    p.lonMinutes = newBox(frame, arrayName("TextLonMin", i));
    lblEquivLat[i] = newLabel(frame, arrayName("lblEquivLat", i));
    lblEquivLong[i] = newLabel(frame, arrayName("lblEquivLong", i));
    lblCoords[i] = newLabel(frame, arrayName("lblCoords", i));
    cmdPosition[i] = newButton(frame, arrayName("cmdPosition", i), QStringLiteral("&Position"));
    // The index is captured by value, as the lambda runs long after this call has returned.
    connect(cmdPosition[i], &QPushButton::clicked, this, [this, i] { cmdPosition_Click(i); });
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Lat:"), frame), 0, 0);
    grid->addWidget(p.latHemisphere, 0, 1);
    grid->addWidget(p.latDegrees, 0, 2);
    grid->addWidget(p.latMinutes, 0, 3);
    grid->addWidget(lblEquivLat[i], 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Long:"), frame), 1, 0);
    grid->addWidget(p.lonHemisphere, 1, 1);
    grid->addWidget(p.lonDegrees, 1, 2);
    grid->addWidget(p.lonMinutes, 1, 3);
    grid->addWidget(lblEquivLong[i], 1, 4);
    grid->addWidget(lblCoords[i], 2, 0, 1, 3);
    grid->addWidget(cmdPosition[i], 2, 3, 1, 2);
    return frame;
}

// Creates every control with its first caption, partly in French; Form_Load replaces those
// captions when the dialogs use another language. No record values are read here.
void frmILS::buildControls() {
    chkActive = newCheck(this, QStringLiteral("chkActive"), QStringLiteral("Active"));
    lblRwy = newLabel(this, QStringLiteral("lblRwy"));
    LabelFreqDebut = newLabel(this, QStringLiteral("LabelFreqDebut"), QStringLiteral("Fréquence"));
    textfreq = newBox(this, QStringLiteral("textfreq"));
    LabelRangeDebut = newLabel(this, QStringLiteral("LabelRangeDebut"), QStringLiteral("Portée"));
    textrange = newBox(this, QStringLiteral("textrange"), 4);
    ComboRange = newList(this, QStringLiteral("ComboRange"));
    LabelID = newLabel(this, QStringLiteral("LabelID"), QStringLiteral("Indicatif :"));
    TextNomDebut1 = newBox(this, QStringLiteral("TextNomDebut1"), 5);
    LabelNom = newLabel(this, QStringLiteral("LabelNom"), QStringLiteral("Nom :"));
    TextNomDebut2 = newBox(this, QStringLiteral("TextNomDebut2"), 24);
    CheckNoGlideDebut =
        newCheck(this, QStringLiteral("CheckNoGlideDebut"), QStringLiteral("Sans Glide"));
    CheckNoLocDebut = newCheck(this, QStringLiteral("CheckNoLocDebut"), QStringLiteral("Sans Loc"));
    CheckNoDmeDebut = newCheck(this, QStringLiteral("CheckNoDmeDebut"), QStringLiteral("Sans DME"));
    CheckDmeLocDebut =
        newCheck(this, QStringLiteral("CheckDmeLocDebut"), QStringLiteral("DME sur Loc"));
    // The three optDME buttons carry the DME choice, and FormToStruct reads those. These two boxes
    // are therefore disabled and hidden, though Form_Load still gives them captions.
    for (QCheckBox* unused : {CheckNoDmeDebut, CheckDmeLocDebut}) {
        unused->setEnabled(false);
        unused->hide();
    }
    checkBackCourse =
        newCheck(this, QStringLiteral("checkBackCourse"), QStringLiteral("BackCourse"));
    auto* fraDME = newFrame(this, QStringLiteral("fraDME"), QStringLiteral("DME"));
    // The index is the meaning: 0 no DME, 1 at the touchdown zone, 2 at the localizer. Form_Load
    // and FormToStruct depend on this order.
    optDME[0] = newOption(fraDME, arrayName("optDME", 0), QStringLiteral("No DME"));
    optDME[1] =
        newOption(fraDME, arrayName("optDME", 1), QStringLiteral("DME at Touchdown Zone (TDZ)"));
    optDME[2] = newOption(fraDME, arrayName("optDME", 2), QStringLiteral("DME at Localizer"));
    auto* dme = new QVBoxLayout(fraDME);
    for (QRadioButton* option : optDME)
        dme->addWidget(option);

    QGroupBox* localizer = buildReferenceFrame(0, QStringLiteral("Point de référence Localizer"));
    QGroupBox* glide = buildReferenceFrame(1, QStringLiteral("Point de référence Glide Slope"));
    FrameReference = {localizer, glide};
    TextAltitude = newBox(localizer, QStringLiteral("TextAltitude"), 5);
    ComboLocAltitude = newList(localizer, QStringLiteral("ComboLocAltitude"));
    TextOrientation = newBox(localizer, QStringLiteral("TextOrientation"));
    TextCormag = newBox(localizer, QStringLiteral("TextCormag"), 5);
    lblFSMagDec = newLabel(localizer, QStringLiteral("lblFSMagDec"));
    // The cast holds because buildReferenceFrame gave the frame a QGridLayout; a different layout
    // there would make it invalid, here and for the glide slope frame below.
    auto* locGrid = static_cast<QGridLayout*>(localizer->layout());
    locGrid->addWidget(new QLabel(QStringLiteral("Altitude (MSL):"), localizer), 3, 0);
    locGrid->addWidget(TextAltitude, 3, 1);
    locGrid->addWidget(ComboLocAltitude, 3, 2);
    locGrid->addWidget(new QLabel(QStringLiteral("Heading:"), localizer), 4, 0);
    locGrid->addWidget(TextOrientation, 4, 1);
    locGrid->addWidget(new QLabel(QStringLiteral("Mag Var:"), localizer), 5, 0);
    locGrid->addWidget(TextCormag, 5, 1);
    locGrid->addWidget(lblFSMagDec, 6, 0, 1, 5);
    LabelAngleDebut = newLabel(glide, QStringLiteral("LabelAngleDebut"), QStringLiteral("Angle "));
    TextAngle = newBox(glide, QStringLiteral("TextAngle"), 5);
    TxtWidth = newBox(glide, QStringLiteral("TxtWidth"), 4);
    auto* gsGrid = static_cast<QGridLayout*>(glide->layout());
    gsGrid->addWidget(LabelAngleDebut, 3, 0);
    gsGrid->addWidget(TextAngle, 3, 1);
    gsGrid->addWidget(new QLabel(QStringLiteral("Width:"), glide), 4, 0);
    gsGrid->addWidget(TxtWidth, 4, 1);

    auto* display = newFrame(this, QStringLiteral("Frame2"), QStringLiteral("Display Options"));
    lstDisplayLayer = newList(display, QStringLiteral("lstDisplayLayer"), layerItems());
    txtDisplayColor = newBox(display, QStringLiteral("txtDisplayColor"));
    txtFillColor = newBox(display, QStringLiteral("txtFillColor"));
    cmdDefault = newButton(display, QStringLiteral("cmdDefault"), QStringLiteral("Defaults"));
    auto* hidden = newFrame(display, QStringLiteral("fraVisible"), QString());
    optVisible[0] = newOption(hidden, arrayName("optVisible", 0), QStringLiteral("Active"));
    optVisible[1] = newOption(hidden, arrayName("optVisible", 1), QStringLiteral("Hidden"));
    // Form_Load checks these two separately. With auto-exclusion, checking one would clear the
    // other, while an active value such as 1, neither 0 nor -1, has both checked.
    for (QRadioButton* option : optVisible)
        option->setAutoExclusive(false);
    hidden->hide();
    auto* displayGrid = new QGridLayout(display);
    displayGrid->addWidget(new QLabel(QStringLiteral("Layer:"), display), 0, 0);
    displayGrid->addWidget(lstDisplayLayer, 0, 1);
    displayGrid->addWidget(new QLabel(QStringLiteral("Display Color"), display), 1, 0);
    displayGrid->addWidget(txtDisplayColor, 1, 1);
    displayGrid->addWidget(new QLabel(QStringLiteral("Fill Color"), display), 2, 0);
    displayGrid->addWidget(txtFillColor, 2, 1);
    displayGrid->addWidget(cmdDefault, 3, 0, 1, 2);
    TextComment = newBox(this, QStringLiteral("TextComment"), 80);

    cmdSCASM = newButton(this, QStringLiteral("cmdSCASM"), QStringLiteral("SCASM"));
    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("&Annuler"));
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("A&ide"));
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));

    // The callback puts a picked colour into its box. The fill box also needs the window's
    // background colour, which FormToStruct passes again when it reads the box.
    makeColorBox(txtDisplayColor, [this](int32_t color) { showColorBox(txtDisplayColor, color); });
    makeColorBox(txtFillColor, [this](int32_t color) {
        showFillColorBox(txtFillColor, color, mWindow->Colors.clrBackground);
    });
    // Typing in one of these boxes makes OK the button that Enter presses. textEdited is emitted
    // for the user's typing only, so the setText calls in Form_Load and ValidateILS do not trigger
    // it.
    for (QLineEdit* box :
         {textfreq, TextNomDebut1, TextNomDebut2, textrange, TextAngle, TextCormag})
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdSCASM, &QPushButton::clicked, this, [this] { cmdSCASM_Click(); });
    // Command3 is OK, Command1 is Cancel and Command2 is Help; the base class connects them to its
    // ways of closing and to the help.
    useButtons(Command3, Command1, Command2);

    auto* station = new QGridLayout;
    station->addWidget(chkActive, 0, 0);
    station->addWidget(lblRwy, 0, 1);
    station->addWidget(LabelFreqDebut, 1, 0);
    station->addWidget(textfreq, 1, 1);
    station->addWidget(LabelRangeDebut, 2, 0);
    station->addWidget(textrange, 2, 1);
    station->addWidget(ComboRange, 2, 2);
    station->addWidget(LabelID, 3, 0);
    station->addWidget(TextNomDebut1, 3, 1);
    station->addWidget(LabelNom, 4, 0);
    station->addWidget(TextNomDebut2, 4, 1, 1, 2);
    station->addWidget(CheckNoLocDebut, 5, 0);
    station->addWidget(CheckNoGlideDebut, 5, 1);
    station->addWidget(checkBackCourse, 5, 2);
    station->addWidget(fraDME, 6, 0, 1, 3);
    auto* left = new QVBoxLayout;
    left->addLayout(station);
    left->addWidget(display);
    left->addWidget(new QLabel(QStringLiteral("Comment:"), this));
    left->addWidget(TextComment);
    auto* right = new QVBoxLayout;
    right->addWidget(localizer);
    right->addWidget(glide);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSCASM);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    // Installing the outer layout on the dialog also puts the nested columns and the button row
    // under its control.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

// Fills the form from gILSStruct, so that record must be loaded before the dialog is constructed.
// The lists get their entries first, since the later showChoice calls select by index.
void frmILS::Form_Load() {
    ILSStruct& s = gILSStruct;
    const bool french = dialogsUseFrench();
    setWindowTitle(QStringLiteral("ILS Runway ") + s.RunwayName + QStringLiteral(" in ") +
                   mScenery->filename);
    for (int i = 0; i < 2; ++i) {
        mPosition[i].latHemisphere->addItems({QStringLiteral("North"), QStringLiteral("South")});
        mPosition[i].lonHemisphere->addItems({QStringLiteral("East"), QStringLiteral("West")});
    }
    ComboRange->addItems(kRangeUnits);
    ComboLocAltitude->addItems(kElevationUnits);
    // The controls were built with the French captions, so only the other case needs new ones.
    if (!french) {
        LabelFreqDebut->setText(QStringLiteral("Frequency"));
        LabelAngleDebut->setText(QStringLiteral("Glide ang."));
        LabelRangeDebut->setText(QStringLiteral("Range"));
        LabelID->setText(QStringLiteral("ID and name"));
        LabelNom->setText(QStringLiteral("Name"));
        CheckNoDmeDebut->setText(QStringLiteral("Without DME"));
        CheckNoLocDebut->setText(QStringLiteral("Without Loc"));
        CheckNoGlideDebut->setText(QStringLiteral("Without Glide"));
        CheckDmeLocDebut->setText(QStringLiteral("DME at Loc"));
        FrameReference[0]->setTitle(QStringLiteral("Reference Point - Localizer Location"));
        FrameReference[1]->setTitle(QStringLiteral("Reference Point - Touchdown Zone"));
    }
    Command1->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2->setText(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    Command3->setText(QStringLiteral("&Ok"));

    optVisible[0]->setChecked(s.active != 0);
    optVisible[1]->setChecked(s.active != -1);
    // Layer 5 selects index 4. A layer outside 1 to 10 selects no entry and only its number is
    // passed on; FormToStruct then keeps the stored layer unless an entry is chosen.
    showChoice(lstDisplayLayer,
               s.displaylayer >= 1 && s.displaylayer <= 10 ? s.displaylayer - 1 : -1,
               QString::number(s.displaylayer));
    showColorBox(txtDisplayColor, s.DisplayColor);
    showFillColorBox(txtFillColor, s.FillColor, mWindow->Colors.clrBackground);

    TextComment->setText(s.Comments);
    lblRwy->setText(QStringLiteral("Rwy ") + s.RunwayName);
    showNumber(TextOrientation, s.Heading, numText(s.Heading));
    showNumber(TextAltitude, s.LocElevation.Number, singleText(s.LocElevation.Number));
    // A unit that begins with F in either case selects FT; anything else, an empty unit included,
    // selects M. The record's own spelling is passed along as well.
    showChoice(ComboLocAltitude,
               s.LocElevation.unit.startsWith(QLatin1Char('F'), Qt::CaseInsensitive) ? 1 : 0,
               s.LocElevation.unit);

    // A variation of 0 counts as not set and takes the airport's value. This changes the edit
    // record itself, so gAirportStruct must hold the right airport by now.
    if (s.MagVar == 0)
        s.MagVar = gAirportStruct.MagVar;
    showNumber(TextCormag, s.MagVar, formatNumber(s.MagVar, QStringLiteral("#0.000")));

    showNumber(textfreq, s.Frequency, formatNumber(s.Frequency, QStringLiteral("000.000")));
    showNumber(TextAngle, s.GlideAngle, numText(s.GlideAngle));
    showNumber(TxtWidth, s.Width, numText(s.Width));
    showNumber(textrange, s.Range.Number, numText(s.Range.Number));
    // Either spelling of KM or NM shows (and is stored as) the list's word;
    // any other unit is kept as it is unless another entry is chosen.
    const qsizetype rangeUnit = kRangeUnits.indexOf(s.Range.unit.toUpper());
    // With the unit nm the index is 1 and NM is shown. A unit that is in neither spelling gives
    // -1, which selects entry 0 but passes the record's own unit on.
    showChoice(ComboRange, rangeUnit == 1 ? 1 : 0,
               rangeUnit >= 0 ? kRangeUnits.at(rangeUnit) : s.Range.unit);

    TextNomDebut1->setText(s.Ident);
    TextNomDebut2->setText(s.Name);

    // The points are taken by X and Y; the record's latitude and longitude are not read.
    mPoint[0].x = s.LocX;
    mPoint[0].y = s.LocY;
    mPoint[0].utm = s.LocUTM;
    mPoint[1].x = s.GSX;
    mPoint[1].y = s.GSY;
    mPoint[1].utm = s.GSUTM;
    for (int i = 0; i < 2; ++i) {
        Point& p = mPoint[i];
        // Latitude, longitude and UTM are computed afresh from X and Y, so all the forms of a
        // point agree before it is shown. The UTM copied above is overwritten here.
        XYToLatLon(*mScenery, p.x, p.y, p.lat, p.lon, p.utm);
        showPoint(i);
    }

    // NoDME is tested first and wins: with both flags set the choice is 0. Without it, DMEAtLoc
    // gives 2, and neither flag gives 1.
    showOptions({optDME[0], optDME[1], optDME[2]}, s.NoDME != 0 ? 0 : (s.DMEAtLoc != 0 ? 2 : 1),
                QVariant());
    showCheck(CheckNoLocDebut, s.NoLoc);
    showCheck(CheckNoGlideDebut, s.NoGlide);
    showCheck(chkActive, s.active);
    lblFSMagDec->setText(AirportMagDecText());
}

// Refreshes everything on the form that shows point i. Call it after each change of mPoint[i], or
// the boxes and labels keep showing the old place.
void frmILS::showPoint(int i) {
    const Point& p = mPoint[i];
    showLatLon(mPosition[i], p.lat, p.lon);
    lblEquivLat[i]->setText(latLonDMSText(p.lat));
    lblEquivLong[i]->setText(latLonDMSText(p.lon));
    lblCoords[i]->setText(coordsText(p.x, p.y));
}

// A point the user did not retype keeps its exact place; typed degrees and
// minutes give a new place on the map.
void frmILS::storePoint(int i, LatLonClass& lat, LatLonClass& lon, double& x, double& y,
                        UTMCoordClass& utm) {
    // Copies the kept point whole. Going through the boxes would reduce it to the precision of the
    // displayed minutes and shift it a little at every OK.
    if (latLonUnchanged(mPosition[i])) {
        const Point& p = mPoint[i];
        lat = p.lat;
        lon = p.lon;
        utm = p.utm;
        x = p.x;
        y = p.y;
        return;
    }
    // The record's latitude and longitude are filled first, because the map position and UTM are
    // then converted from them. mPoint keeps the old place.
    latLonFrom(mPosition[i], lat, lon);
    LatLonToXY(*mScenery, lat, lon, x, y, utm);
}

// Writes the whole form into the record without checking it; checkAndStore does the checking
// first. Values the user left alone are kept in several places, so that mere display does not
// alter the record. The glide slope's elevation has no box here and is not touched.
void frmILS::FormToStruct(ILSStruct& record) {
    record.active = checkFrom(chkActive, -1);
    record.Comments = TextComment->text();
    // Index 4 is stored as layer 5. An untouched list or one without a selection keeps the
    // record's layer, which may lie outside 1 to 10.
    if (!Unchanged(lstDisplayLayer) && lstDisplayLayer->currentIndex() >= 0)
        record.displaylayer = static_cast<int16_t>(lstDisplayLayer->currentIndex() + 1);
    record.DisplayColor = colorFrom(txtDisplayColor, record.DisplayColor);
    record.FillColor = fillColorFrom(txtFillColor, mWindow->Colors.clrBackground, record.FillColor);
    record.Frequency = numberFrom(textfreq);
    record.GlideAngle = numberFrom(TextAngle);
    record.Width = numberFrom(TxtWidth);
    record.Ident = TextNomDebut1->text();
    record.Name = TextNomDebut2->text();
    record.Heading = numberFrom(TextOrientation);
    // Number and unit belong together, so a change to either stores both. If neither changed, the
    // record keeps its exact altitude. The altitude's reference is left as it is in both cases.
    if (!Unchanged(TextAltitude) || !Unchanged(ComboLocAltitude)) {
        record.LocElevation.Number = static_cast<float>(numberFrom(TextAltitude));
        record.LocElevation.unit =
            choiceFrom(ComboLocAltitude, kElevationUnits, record.LocElevation.unit);
    }
    // Only a changed choice rewrites the two flags, so a record that had both set keeps them if
    // the user leaves the DME alone. The touchdown zone choice clears both; the localizer choice
    // sets DMEAtLoc only.
    if (!Unchanged(optDME[0]) || !Unchanged(optDME[1]) || !Unchanged(optDME[2])) {
        record.NoDME = Flag(optDME[0]->isChecked());
        record.DMEAtLoc = Flag(optDME[2]->isChecked());
    }
    record.NoGlide = checkFrom(CheckNoGlideDebut, -1);
    record.NoLoc = checkFrom(CheckNoLocDebut, -1);
    record.Range.Number = numberFrom(textrange);
    // The record's present unit goes in as the fallback, so a unit that is not in the list can
    // survive an untouched choice.
    record.Range.unit = choiceFrom(ComboRange, kRangeUnits, record.Range.unit);
    record.MagVar = numberFrom(TextCormag);
    // Index 1 goes to the glide slope fields and index 0 to the localizer fields; swapping them
    // would exchange the two places.
    storePoint(1, record.GSLatitude, record.GSLongitude, record.GSX, record.GSY, record.GSUTM);
    storePoint(0, record.LocLatitude, record.LocLongitude, record.LocX, record.LocY, record.LocUTM);
}

// Declares which boxes must hold numbers. The base class tests them on OK before checkAndStore
// runs, so the rules here apply to an inactive ILS too, while the limits in ValidateILS apply to
// an active one only.
void frmILS::declareNumbers() {
    makeNumeric(textfreq, kFrequencyMessage);
    makeNumeric(textrange, kRangeMessage);
    makeNumeric(TextAngle, kAngleMessage);
    limitNumber(TxtWidth, QStringLiteral("Glide Slope Width"), between(0, 360));
    limitNumber(TextAltitude, QStringLiteral("Localizer Altitude"), kAltitudeRange);
    limitNumber(TextOrientation, QStringLiteral("Heading"), kHeadingRange);
    limitNumber(TextCormag, QStringLiteral("Mag Var"), kHeadingRange);
    makePositionNumeric(mPosition[0], QStringLiteral("Localizer"));
    makePositionNumeric(mPosition[1], QStringLiteral("Glide Slope"));
}

// Shows the message, puts the focus on the box at fault and returns false, so that a check can
// report and fail in one return statement.
bool frmILS::refuse(QLineEdit* box, const QString& message) {
    msgBox(message, BoxButtons::OK, BoxIcon::Critical, errorTitle());
    box->setFocus();
    return false;
}

// Stops at the first failure, so the user sees one message at a time. It may rewrite the angle and
// range boxes but never touches the record.
bool frmILS::ValidateILS() {
    const double frequency = numberFrom(textfreq);
    // Both ends are allowed: 108 and 117.95 pass, 107.9 and 118 are refused.
    if (frequency < 108 || frequency > 117.95)
        return refuse(textfreq, kFrequencyMessage);
    // An empty angle becomes 0 in the box, which the next test refuses because it lies below 1.
    if (TextAngle->text().isEmpty())
        TextAngle->setText(QStringLiteral("0"));
    const double angle = numberFrom(TextAngle);
    if (angle < 1 || angle > 25)
        return refuse(TextAngle, kAngleMessage);
    const double range = numberFrom(textrange);
    // The limits are in metres, so the number is converted with the chosen unit first. At 1852 m
    // to the nautical mile, 137 NM is 253724 m and passes, while 138 NM is 255576 m and is
    // refused.
    const double meters =
        ConvertToMeters(range, choiceFrom(ComboRange, kRangeUnits, gILSStruct.Range.unit));
    // The lower limit is included and the upper is not: 1 km passes, 254 km passes and 255 km is
    // refused.
    if (meters < 1000 || meters >= 255000)
        return refuse(textrange, kRangeMessage);
    // The range keeps whole numbers: a fraction is refused rather than cut.
    if (typedFraction(textrange))
        return refuse(textrange, wholeRefusal(QStringLiteral("Range")));
    // Puts the number in its plain form, so that 027 becomes 27 in the box. A text already in that
    // form is not set again.
    const QString whole = numText(fix(range));
    if (textrange->text() != whole)
        textrange->setText(whole);
    // Blanks alone count as empty. The trimming is for this test only, and FormToStruct stores the
    // text as typed; the same holds for the name below.
    if (TextNomDebut1->text().trimmed().isEmpty())
        return refuse(TextNomDebut1, QStringLiteral("ILS ID is mandatory."));
    if (TextNomDebut2->text().trimmed().isEmpty())
        return refuse(TextNomDebut2, QStringLiteral("ILS name is mandatory."));
    return true;
}

// Leaves the two flags as Cancel would, although the dialog stays open. gOKFlag is not changed. A
// later successful OK sets both flags again.
void frmILS::numberRefused() {
    gRedrawFlag = 0;
    gCancelFlag = -1;
}

bool frmILS::checkAndStore() {
    // Only an inactive ILS or one that passes the checks is stored: a refused
    // OK changes nothing.
    if (chkActive->isChecked() && !ValidateILS()) {
        // The base class calls this itself when a numeric box refuses; calling it here gives a
        // failed check of the dialog's own the same flags.
        numberRefused();
        return false;
    }
    // Reached with an inactive ILS as well, which may thus be stored with an empty ident or a
    // frequency outside the limits.
    FormToStruct(gILSStruct);
    return true;
}

// Stores the form in the edit record before asking the object for its text, so the preview can
// reflect what is on the screen. ValidateILS is not run, and the edit record keeps these values
// even if the dialog is cancelled afterwards.
void frmILS::cmdSCASM_Click() {
    FormToStruct(gILSStruct);
    showCodeWindow(mObject ? mObject->CreateSCASM(*mScenery, 1) : QString());
}

// Changes the controls only; the record follows when FormToStruct next runs. Index 4 is layer 5,
// and outline and fill both get the window's ILS colour.
void frmILS::cmdDefault_Click() {
    lstDisplayLayer->setCurrentIndex(4);
    showColorBox(txtDisplayColor, mWindow->Colors.clrILS);
    showFillColorBox(txtFillColor, mWindow->Colors.clrILS, mWindow->Colors.clrBackground);
}

// Starts the positioner in mode 1, which expects X and Y to be filled in, with the airport's UTM
// as reference. Cancel returns before mPoint is touched.
void frmILS::cmdPosition_Click(int i) {
    Point& p = mPoint[i];
    CoordinateClass coordinate;
    coordinate.CoordX = p.x;
    coordinate.CoordY = p.y;
    if (!showPositioner(*mScenery, *mWindow, gAirportStruct.utm, 1, coordinate))
        return;
    p.x = coordinate.CoordX;
    p.y = coordinate.CoordY;
    // Only X and Y are taken from the positioner; latitude, longitude and UTM are derived from
    // them, as in Form_Load. The record receives the new place later, through storePoint.
    XYToLatLon(*mScenery, p.x, p.y, p.lat, p.lon, p.utm);
    showPoint(i);
}

} // namespace vmk
