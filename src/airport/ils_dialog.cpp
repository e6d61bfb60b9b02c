#include "airport/ils_dialog.h"

#include "airport/airport.h"
#include "airport/editor_hooks.h"
#include "airport/ils_struct.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/units.h"
#include "editor/menu_languages.h"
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
const QStringList kRangeUnits{QStringLiteral("KM"), QStringLiteral("NM")};
const QStringList kElevationUnits{QStringLiteral("M"), QStringLiteral("FT")};

QStringList layerItems() {
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items.append(QString::number(i));
    return items;
}

} // namespace

frmILS::frmILS(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
               QWidget* parent)
    : EditorDialog(QStringLiteral("ILSForm"), kHelpContext, false, parent), mScenery(&scenery),
      mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmILS"));
    buildControls();
    Form_Load();
    SelectAllTextOnFocus(this);
}

QGroupBox* frmILS::buildReferenceFrame(int i, const QString& caption) {
    QGroupBox* frame = NewFrame(this, ArrayName("FrameReference", i), caption);
    PositionControls& p = mPosition[i];
    p.latHemisphere = NewList(frame, ArrayName("ComboLat", i));
    p.latDegrees = NewBox(frame, ArrayName("TextLatDeg", i));
    p.latMinutes = NewBox(frame, ArrayName("TextLatMin", i));
    p.lonHemisphere = NewList(frame, ArrayName("ComboLon", i));
    p.lonDegrees = NewBox(frame, ArrayName("TextLonDeg", i));
    p.lonMinutes = NewBox(frame, ArrayName("TextLonMin", i));
    lblEquivLat[i] = NewLabel(frame, ArrayName("lblEquivLat", i));
    lblEquivLong[i] = NewLabel(frame, ArrayName("lblEquivLong", i));
    lblCoords[i] = NewLabel(frame, ArrayName("lblCoords", i));
    cmdPosition[i] = NewButton(frame, ArrayName("cmdPosition", i), QStringLiteral("&Position"));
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

void frmILS::buildControls() {
    chkActive = NewCheck(this, QStringLiteral("chkActive"), QStringLiteral("Active"));
    lblRwy = NewLabel(this, QStringLiteral("lblRwy"));
    LabelFreqDebut = NewLabel(this, QStringLiteral("LabelFreqDebut"), QStringLiteral("Fréquence"));
    textfreq = NewBox(this, QStringLiteral("textfreq"));
    LabelRangeDebut = NewLabel(this, QStringLiteral("LabelRangeDebut"), QStringLiteral("Portée"));
    textrange = NewBox(this, QStringLiteral("textrange"), 4);
    ComboRange = NewList(this, QStringLiteral("ComboRange"));
    LabelID = NewLabel(this, QStringLiteral("LabelID"), QStringLiteral("Indicatif :"));
    TextNomDebut1 = NewBox(this, QStringLiteral("TextNomDebut1"), 5);
    LabelNom = NewLabel(this, QStringLiteral("LabelNom"), QStringLiteral("Nom :"));
    TextNomDebut2 = NewBox(this, QStringLiteral("TextNomDebut2"), 24);
    CheckNoGlideDebut =
        NewCheck(this, QStringLiteral("CheckNoGlideDebut"), QStringLiteral("Sans Glide"));
    CheckNoLocDebut = NewCheck(this, QStringLiteral("CheckNoLocDebut"), QStringLiteral("Sans Loc"));
    CheckNoDmeDebut = NewCheck(this, QStringLiteral("CheckNoDmeDebut"), QStringLiteral("Sans DME"));
    CheckDmeLocDebut =
        NewCheck(this, QStringLiteral("CheckDmeLocDebut"), QStringLiteral("DME sur Loc"));
    for (QCheckBox* unused : {CheckNoDmeDebut, CheckDmeLocDebut}) {
        unused->setEnabled(false);
        unused->hide();
    }
    checkBackCourse =
        NewCheck(this, QStringLiteral("checkBackCourse"), QStringLiteral("BackCourse"));
    auto* fraDME = NewFrame(this, QStringLiteral("fraDME"), QStringLiteral("DME"));
    optDME[0] = NewOption(fraDME, ArrayName("optDME", 0), QStringLiteral("No DME"));
    optDME[1] =
        NewOption(fraDME, ArrayName("optDME", 1), QStringLiteral("DME at Touchdown Zone (TDZ)"));
    optDME[2] = NewOption(fraDME, ArrayName("optDME", 2), QStringLiteral("DME at Localizer"));
    auto* dme = new QVBoxLayout(fraDME);
    for (QRadioButton* option : optDME)
        dme->addWidget(option);

    QGroupBox* localizer = buildReferenceFrame(0, QStringLiteral("Point de référence Localizer"));
    QGroupBox* glide = buildReferenceFrame(1, QStringLiteral("Point de référence Glide Slope"));
    FrameReference = {localizer, glide};
    TextAltitude = NewBox(localizer, QStringLiteral("TextAltitude"), 5);
    ComboLocAltitude = NewList(localizer, QStringLiteral("ComboLocAltitude"));
    TextOrientation = NewBox(localizer, QStringLiteral("TextOrientation"));
    TextCormag = NewBox(localizer, QStringLiteral("TextCormag"), 5);
    lblFSMagDec = NewLabel(localizer, QStringLiteral("lblFSMagDec"));
    auto* locGrid = static_cast<QGridLayout*>(localizer->layout());
    locGrid->addWidget(new QLabel(QStringLiteral("Altitude (MSL):"), localizer), 3, 0);
    locGrid->addWidget(TextAltitude, 3, 1);
    locGrid->addWidget(ComboLocAltitude, 3, 2);
    locGrid->addWidget(new QLabel(QStringLiteral("Heading:"), localizer), 4, 0);
    locGrid->addWidget(TextOrientation, 4, 1);
    locGrid->addWidget(new QLabel(QStringLiteral("Mag Var:"), localizer), 5, 0);
    locGrid->addWidget(TextCormag, 5, 1);
    locGrid->addWidget(lblFSMagDec, 6, 0, 1, 5);
    LabelAngleDebut = NewLabel(glide, QStringLiteral("LabelAngleDebut"), QStringLiteral("Angle "));
    TextAngle = NewBox(glide, QStringLiteral("TextAngle"), 5);
    TxtWidth = NewBox(glide, QStringLiteral("TxtWidth"), 4);
    auto* gsGrid = static_cast<QGridLayout*>(glide->layout());
    gsGrid->addWidget(LabelAngleDebut, 3, 0);
    gsGrid->addWidget(TextAngle, 3, 1);
    gsGrid->addWidget(new QLabel(QStringLiteral("Width:"), glide), 4, 0);
    gsGrid->addWidget(TxtWidth, 4, 1);

    auto* display = NewFrame(this, QStringLiteral("Frame2"), QStringLiteral("Display Options"));
    lstDisplayLayer = NewList(display, QStringLiteral("lstDisplayLayer"), layerItems());
    txtDisplayColor = NewBox(display, QStringLiteral("txtDisplayColor"));
    txtFillColor = NewBox(display, QStringLiteral("txtFillColor"));
    cmdDefault = NewButton(display, QStringLiteral("cmdDefault"), QStringLiteral("Defaults"));
    auto* hidden = NewFrame(display, QStringLiteral("fraVisible"), QString());
    optVisible[0] = NewOption(hidden, ArrayName("optVisible", 0), QStringLiteral("Active"));
    optVisible[1] = NewOption(hidden, ArrayName("optVisible", 1), QStringLiteral("Hidden"));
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
    TextComment = NewBox(this, QStringLiteral("TextComment"), 80);

    cmdSCASM = NewButton(this, QStringLiteral("cmdSCASM"), QStringLiteral("SCASM"));
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("&Annuler"));
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("A&ide"));
    Command3 = NewButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));

    MakeColorBox(txtDisplayColor, [this](int32_t color) { ShowColorBox(txtDisplayColor, color); });
    MakeColorBox(txtFillColor, [this](int32_t color) {
        ShowFillColorBox(txtFillColor, color, mWindow->Colors.clrBackground);
    });
    for (QLineEdit* box :
         {textfreq, TextNomDebut1, TextNomDebut2, textrange, TextAngle, TextCormag})
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdSCASM, &QPushButton::clicked, this, [this] { cmdSCASM_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(Command2, &QPushButton::clicked, this, [] { ShowHelpContext(kHelpContext); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

void frmILS::Form_Load() {
    ILSStruct& s = gILSStruct;
    const bool french = DialogsUseFrench();
    setWindowTitle(QStringLiteral("ILS Runway ") + s.RunwayName + QStringLiteral(" in ") +
                   mScenery->filename);
    for (int i = 0; i < 2; ++i) {
        mPosition[i].latHemisphere->addItems({QStringLiteral("North"), QStringLiteral("South")});
        mPosition[i].lonHemisphere->addItems({QStringLiteral("East"), QStringLiteral("West")});
    }
    ComboRange->addItems(kRangeUnits);
    ComboLocAltitude->addItems(kElevationUnits);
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
    ShowChoice(lstDisplayLayer,
               s.displaylayer >= 1 && s.displaylayer <= 10 ? s.displaylayer - 1 : -1,
               QString::number(s.displaylayer));
    ShowColorBox(txtDisplayColor, s.DisplayColor);
    ShowFillColorBox(txtFillColor, s.FillColor, mWindow->Colors.clrBackground);

    TextComment->setText(s.Comments);
    lblRwy->setText(QStringLiteral("Rwy ") + s.RunwayName);
    ShowNumber(TextOrientation, s.Heading, NumText(s.Heading));
    ShowNumber(TextAltitude, s.LocElevation.Number, SingleText(s.LocElevation.Number));
    ShowChoice(ComboLocAltitude,
               s.LocElevation.unit.startsWith(QLatin1Char('F'), Qt::CaseInsensitive) ? 1 : 0,
               s.LocElevation.unit);

    if (s.MagVar == 0)
        s.MagVar = gAirportStruct.MagVar;
    ShowNumber(TextCormag, s.MagVar, FormatNumber(s.MagVar, QStringLiteral("#0.000")));

    ShowNumber(textfreq, s.Frequency, FormatNumber(s.Frequency, QStringLiteral("000.000")));
    ShowNumber(TextAngle, s.GlideAngle, NumText(s.GlideAngle));
    ShowNumber(TxtWidth, s.Width, NumText(s.Width));
    ShowNumber(textrange, s.Range.Number, NumText(s.Range.Number));
    // Either spelling of KM or NM shows (and is stored as) the list's word;
    // any other unit is kept as it is unless another entry is chosen.
    const qsizetype rangeUnit = kRangeUnits.indexOf(s.Range.unit.toUpper());
    ShowChoice(ComboRange, rangeUnit == 1 ? 1 : 0,
               rangeUnit >= 0 ? kRangeUnits.at(rangeUnit) : s.Range.unit);

    TextNomDebut1->setText(s.Ident);
    TextNomDebut2->setText(s.Name);

    mPoint[0].x = s.LocX;
    mPoint[0].y = s.LocY;
    mPoint[0].utm = s.LocUTM;
    mPoint[1].x = s.GSX;
    mPoint[1].y = s.GSY;
    mPoint[1].utm = s.GSUTM;
    for (int i = 0; i < 2; ++i) {
        Point& p = mPoint[i];
        XYToLatLon(*mScenery, p.x, p.y, p.lat, p.lon, p.utm);
        showPoint(i);
    }

    ShowOptions({optDME[0], optDME[1], optDME[2]}, s.NoDME != 0 ? 0 : (s.DMEAtLoc != 0 ? 2 : 1),
                QVariant());
    ShowCheck(CheckNoLocDebut, s.NoLoc);
    ShowCheck(CheckNoGlideDebut, s.NoGlide);
    ShowCheck(chkActive, s.active);
    lblFSMagDec->setText(AirportMagDecText());
}

void frmILS::showPoint(int i) {
    const Point& p = mPoint[i];
    ShowLatLon(mPosition[i], p.lat, p.lon);
    lblEquivLat[i]->setText(p.lat.DMS);
    lblEquivLong[i]->setText(p.lon.DMS);
    lblCoords[i]->setText(CoordsText(p.x, p.y));
}

// A point the user did not retype keeps its exact place; typed degrees and
// minutes give a new place on the map.
void frmILS::storePoint(int i, LatLonClass& lat, LatLonClass& lon, double& x, double& y,
                        UTMCoordClass& utm) {
    if (LatLonUnchanged(mPosition[i])) {
        const Point& p = mPoint[i];
        lat = p.lat;
        lon = p.lon;
        utm = p.utm;
        x = p.x;
        y = p.y;
        return;
    }
    LatLonFrom(mPosition[i], lat, lon);
    LatLonToXY(*mScenery, lat, lon, x, y, utm);
}

void frmILS::FormToStruct(ILSStruct& record) {
    record.active = CheckFrom(chkActive, -1);
    record.Comments = TextComment->text();
    if (!Unchanged(lstDisplayLayer) && lstDisplayLayer->currentIndex() >= 0)
        record.displaylayer = static_cast<int16_t>(lstDisplayLayer->currentIndex() + 1);
    record.DisplayColor = ColorFrom(txtDisplayColor, record.DisplayColor);
    record.FillColor = FillColorFrom(txtFillColor, mWindow->Colors.clrBackground, record.FillColor);
    record.Frequency = NumberFrom(textfreq);
    record.GlideAngle = NumberFrom(TextAngle);
    record.Width = NumberFrom(TxtWidth);
    record.Ident = TextNomDebut1->text();
    record.Name = TextNomDebut2->text();
    record.Heading = NumberFrom(TextOrientation);
    if (!Unchanged(TextAltitude) || !Unchanged(ComboLocAltitude)) {
        record.LocElevation.Number = static_cast<float>(NumberFrom(TextAltitude));
        record.LocElevation.unit =
            ChoiceFrom(ComboLocAltitude, kElevationUnits, record.LocElevation.unit);
    }
    if (!Unchanged(optDME[0]) || !Unchanged(optDME[1]) || !Unchanged(optDME[2])) {
        record.NoDME = Flag(optDME[0]->isChecked());
        record.DMEAtLoc = Flag(optDME[2]->isChecked());
    }
    record.NoGlide = CheckFrom(CheckNoGlideDebut, -1);
    record.NoLoc = CheckFrom(CheckNoLocDebut, -1);
    record.Range.Number = NumberFrom(textrange);
    record.Range.unit = ChoiceFrom(ComboRange, kRangeUnits, record.Range.unit);
    record.MagVar = NumberFrom(TextCormag);
    storePoint(1, record.GSLatitude, record.GSLongitude, record.GSX, record.GSY, record.GSUTM);
    storePoint(0, record.LocLatitude, record.LocLongitude, record.LocX, record.LocY, record.LocUTM);
}

bool frmILS::refuse(QLineEdit* box, const QString& message) {
    MsgBox(message, BoxButtons::OK, BoxIcon::Critical, ErrorTitle());
    box->setFocus();
    return false;
}

bool frmILS::ValidateILS() {
    const double frequency = NumberFrom(textfreq);
    if (frequency < 108 || frequency > 117.95)
        return refuse(textfreq,
                      QStringLiteral("Frequency must be numeric, from 108.00 to 117.95 Mhz."));
    if (TextAngle->text().isEmpty())
        TextAngle->setText(QStringLiteral("0"));
    const double angle = NumberFrom(TextAngle);
    if (angle < 1 || angle > 25)
        return refuse(TextAngle,
                      QStringLiteral("Glide angle must be numeric, from 1 to 25 degrees."));
    const double range = NumberFrom(textrange);
    const double meters =
        ConvertToMeters(range, ChoiceFrom(ComboRange, kRangeUnits, gILSStruct.Range.unit));
    if (meters < 1000 || meters >= 255000)
        return refuse(textrange, QStringLiteral("Range must be numeric, greater or equal than 1 "
                                                "km and less than 255 km."));
    const QString whole = NumText(Fix(range));
    if (textrange->text() != whole)
        textrange->setText(whole);
    if (TextNomDebut1->text().trimmed().isEmpty())
        return refuse(TextNomDebut1, QStringLiteral("ILS ID is mandatory."));
    if (TextNomDebut2->text().trimmed().isEmpty())
        return refuse(TextNomDebut2, QStringLiteral("ILS name is mandatory."));
    return true;
}

void frmILS::Command3_Click() {
    // Only an inactive ILS or one that passes the checks is stored: a refused
    // OK changes nothing.
    if (chkActive->isChecked() && !ValidateILS()) {
        gRedrawFlag = 0;
        gCancelFlag = -1;
        return;
    }
    FormToStruct(gILSStruct);
    gCancelFlag = 0;
    gRedrawFlag = -1;
    done(QDialog::Accepted);
}

void frmILS::Cancel() {
    gCancelFlag = -1;
    gRedrawFlag = 0;
    done(QDialog::Rejected);
}

void frmILS::cmdSCASM_Click() {
    FormToStruct(gILSStruct);
    ShowCodeWindow(mObject ? mObject->CreateSCASM(*mScenery, 1) : QString());
}

void frmILS::cmdDefault_Click() {
    lstDisplayLayer->setCurrentIndex(4);
    ShowColorBox(txtDisplayColor, mWindow->Colors.clrILS);
    ShowFillColorBox(txtFillColor, mWindow->Colors.clrILS, mWindow->Colors.clrBackground);
}

void frmILS::cmdPosition_Click(int i) {
    Point& p = mPoint[i];
    CoordinateClass coordinate;
    coordinate.CoordX = p.x;
    coordinate.CoordY = p.y;
    if (!ShowPositioner(*mScenery, *mWindow, gAirportStruct.utm, 1, coordinate))
        return;
    p.x = coordinate.CoordX;
    p.y = coordinate.CoordY;
    XYToLatLon(*mScenery, p.x, p.y, p.lat, p.lon, p.utm);
    showPoint(i);
}

} // namespace vmk
