/*
 * Shows and edits a project's reference data: position, altitude, magnetic variation, author, name
 * and description. showSceneryReferenceDialog hands over the project, and the first show fills the
 * boxes from it and remembers their texts. OK checks the numbers first and then writes to the
 * project, replacing position, altitude and variation only where the text was edited. Cancelling
 * writes nothing to the project. The outcome goes to the rest of the program through gOKFlag,
 * gCancelFlag and gRedrawFlag, not through a return value.
 */
#include "editor/scenery_reference_dialog.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/setting_values.h"
#include "core/simulator_environment.h"
#include "core/typed_number.h"
#include "core/utm.h"
#include "editor/main_window.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

namespace {

// Used both to restore and to save the window's placement; the two calls must share one key for a
// saved position to be found again.
const QString kFormKey = QStringLiteral("SceneryDataForm");
const QString kMagDecWarning =
    QStringLiteral("WARNING - The entered Magnetic Variation is not the same as Flight Simulator "
                   "Magnetic Variation for this location.\r\nMake these values the same?");
const QString kDatumNote = QStringLiteral("Datum and Grid are fixed by Vellumark to be the same "
                                          "as used by Flight Simulator (in this version).");
// What a typed number may look like is the same everywhere: "." or "," as the
// decimal separator. The boxes below say what they expect when they refuse a text.
const QString kLatitudeInvalid =
    QStringLiteral("The latitude must be given as degrees and minutes of 0 or more, at most 90 "
                   "degrees in all, with \".\" or \",\" as decimal separator.");
const QString kLongitudeInvalid =
    QStringLiteral("The longitude must be given as degrees and minutes of 0 or more, at most 180 "
                   "degrees in all, with \".\" or \",\" as decimal separator.");
const QString kAltitudeInvalid =
    QStringLiteral("The altitude must be a number, with \".\" or \",\" as decimal separator.");
const QString kMagVarInvalid = QStringLiteral(
    "The magnetic variation must be a number of degrees, with \".\" or \",\" as decimal "
    "separator.");

// These must match the order in which loadForm adds the entries. Reordering a list there without
// changing them would swap hemispheres or units when the form is stored.
constexpr int kNorth = 0; // list positions: "North"/"South", "East"/"West", "Meters"/"Feet"
constexpr int kEast = 0;
constexpr int kFeet = 1;

// A width of 0 sets no maximum, so the box may grow with its layout column.
QLineEdit* makeEdit(QWidget* parent, const char* name, int width = 0) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        edit->setMaximumWidth(width);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

// An "&" in the caption makes the next letter a shortcut that moves the focus to the buddy. This
// is why the latitude and longitude labels point at the hemisphere list, the first control of
// their line.
QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// A typed number: empty is 0; nothing when the text is not a number.
std::optional<double> boxNumber(const QLineEdit* box) {
    // Blanks alone count as empty, so validateForm lets such a box pass as 0. storeForm
    // dereferences the result without a test and relies on that check having been made.
    if (box->text().trimmed().isEmpty())
        return 0.0;
    return typedNumber(box->text());
}

// The whole-degree position the simulator's declination table is read at.
int16_t wholeDegrees(const QLineEdit* degrees, const QLineEdit* minutes, bool negative) {
    // The boxes hold no sign, so it is added last from the hemisphere: 33 degrees 20 minutes south
    // is 33 + 20 / 60 = 33.33, whole 33, returned as -33.
    const int16_t whole = cInt(ParseDecimal(degrees->text()) + ParseDecimal(minutes->text()) / 60);
    return negative ? static_cast<int16_t>(-whole) : whole;
}

// The reference coordinate as typed: letter, degrees and decimal minutes,
// completed and split into whole degrees, minutes and seconds.
void storeCoordinate(LatLonClass& value, QChar letter, double degrees, double minutes,
                     const QString& kind) {
    value.Char = letter;
    value.Degrees = degrees;
    value.Minutes = minutes;
    // The minutes box carries the seconds as its fraction, 30.5 being 30 minutes 30 seconds.
    // Seconds left from the old position would count on top of that, so they are cleared before
    // the parts are worked out anew.
    value.Seconds = 0;
    value.DecimalDegrees = 0;
    NormalizeLatLon(value, kind); // decimal degrees from the parts
    NormalizeLatLon(value, kind); // the parts from the decimal degrees
}

// Makes one comparable text of the three controls, such as "0|45|30.5" for 45 degrees 30.5 minutes
// north. The bars keep 4 and 51 apart from 45 and 1. Since texts are compared and not numbers,
// retyping 30.5 as 30.50 counts as an edit.
QString coordinateTexts(const QComboBox* hemisphere, const QLineEdit* degrees,
                        const QLineEdit* minutes) {
    return QString::number(hemisphere->currentIndex()) + QLatin1Char('|') + degrees->text() +
           QLatin1Char('|') + minutes->text();
}

} // namespace

dlgScenery::dlgScenery(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("dlgScenery"));
    setModal(true);
    // loadForm fills the grid and datum lists from these tables, so they have to be there before
    // the dialog is shown.
    if (gGridNames.isEmpty() || gDatumNames.isEmpty())
        InitUTMTables();
    buildControls();
    selectAllTextOnFocus(this);
}

// Creates the controls first and lays them out afterwards. Qt's default tab order follows the
// order of creation, so the block at the top decides how Tab walks through the boxes, whatever
// cell they are put in below. Texts and list entries are not set here but in loadForm.
void dlgScenery::buildControls() {
    ComboLat = makeList(this, "ComboLat");
    TextLatDeg = makeEdit(this, "TextLatDeg", 60);
    TextLatMin = makeEdit(this, "TextLatMin", 110);
    lblEquivLat = makeLabel(this, "lblEquivLat");
    ComboLon = makeList(this, "ComboLon");
    TextLonDeg = makeEdit(this, "TextLonDeg", 60);
    TextLonMin = makeEdit(this, "TextLonMin", 110);
    lblEquivLong = makeLabel(this, "lblEquivLong");
    lblNorthing = makeLabel(this, "lblNorthing");
    lblEasting = makeLabel(this, "lblEasting");
    lblZone = makeLabel(this, "lblZone");
    TxtSceneAltitude = makeEdit(this, "TxtSceneAltitude", 110);
    ComboSceneAltitude = makeList(this, "ComboSceneAltitude");
    TextSceneCormag = makeEdit(this, "TextSceneCormag", 110);
    lblFSMagDec = makeLabel(this, "lblFSMagDec");
    txtAuthor = makeEdit(this, "txtAuthor");
    txtName = makeEdit(this, "txtName");
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    // Tab leaves the description for the next control instead of typing a tab character into it.
    txtDescription->setTabChangesFocus(true);
    txtDescription->setMaximumHeight(80);
    cmbGeoid = makeList(this, "cmbGeoid");
    cmbGrid = makeList(this, "cmbGrid");
    // Datum and grid are shown, not chosen.
    cmbGeoid->setEnabled(false);
    cmbGrid->setEnabled(false);

    Command3 = new QPushButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // A hidden button takes no room in the row, though it is created and laid out like the others.
    cmdHelp->setVisible(false);
    // Without this, QDialog would make one of the buttons the default, and Enter pressed in a text
    // box would click it.
    for (QPushButton* button : {Command3, Command1, cmdHelp})
        button->setAutoDefault(false);

    auto* point = new QGridLayout;
    // The last call of each grid line carries row++. A control added after that call would land
    // one line lower, so new cells belong before it.
    int row = 0;
    point->addWidget(buddyLabel(QStringLiteral("&Latitude :"), ComboLat, this), row, 0);
    point->addWidget(ComboLat, row, 1);
    point->addWidget(TextLatDeg, row, 2);
    point->addWidget(new QLabel(QStringLiteral("deg."), this), row, 3);
    point->addWidget(TextLatMin, row, 4);
    point->addWidget(new QLabel(QStringLiteral("min."), this), row, 5);
    point->addWidget(lblEquivLat, row++, 6);
    point->addWidget(buddyLabel(QStringLiteral("Lon&gitude :"), ComboLon, this), row, 0);
    point->addWidget(ComboLon, row, 1);
    point->addWidget(TextLonDeg, row, 2);
    point->addWidget(new QLabel(QStringLiteral("deg."), this), row, 3);
    point->addWidget(TextLonMin, row, 4);
    point->addWidget(new QLabel(QStringLiteral("min."), this), row, 5);
    point->addWidget(lblEquivLong, row++, 6);
    auto* utm = new QHBoxLayout;
    utm->addWidget(lblNorthing);
    utm->addWidget(lblEasting);
    utm->addWidget(lblZone);
    utm->addStretch();
    point->addLayout(utm, row++, 0, 1, 7);
    point->addWidget(buddyLabel(QStringLiteral("A&ltitude (MSL) :"), TxtSceneAltitude, this), row,
                     0);
    point->addWidget(TxtSceneAltitude, row, 1, 1, 2);
    point->addWidget(ComboSceneAltitude, row++, 3, 1, 2);
    point->addWidget(buddyLabel(QStringLiteral("Magnetic Var:"), TextSceneCormag, this), row, 0);
    point->addWidget(TextSceneCormag, row, 1, 1, 2);
    point->addWidget(new QLabel(QStringLiteral("deg."), this), row++, 3);
    point->addWidget(lblFSMagDec, row++, 0, 1, 7);
    auto* pointFrame = new QGroupBox(QStringLiteral("Scenery Reference Point"), this);
    pointFrame->setLayout(point);

    auto* project = new QGridLayout;
    project->addWidget(buddyLabel(QStringLiteral("Author:"), txtAuthor, this), 0, 0);
    project->addWidget(txtAuthor, 0, 1);
    project->addWidget(buddyLabel(QStringLiteral("Name:"), txtName, this), 1, 0);
    project->addWidget(txtName, 1, 1);
    project->addWidget(buddyLabel(QStringLiteral("Description:"), txtDescription, this), 2, 0,
                       Qt::AlignTop);
    project->addWidget(txtDescription, 2, 1);

    auto* conversion = new QGridLayout;
    conversion->addWidget(new QLabel(QStringLiteral("Geoid Datum:"), this), 0, 0);
    conversion->addWidget(cmbGeoid, 0, 1);
    conversion->addWidget(new QLabel(QStringLiteral("UTM Grid:"), this), 1, 0);
    conversion->addWidget(cmbGrid, 1, 1);
    auto* note = new QLabel(kDatumNote, this);
    note->setWordWrap(true);
    conversion->addWidget(note, 2, 0, 1, 2);
    conversion->setColumnStretch(1, 1);
    auto* conversionFrame = new QGroupBox(QStringLiteral("Coordinate Conversion"), this);
    conversionFrame->setLayout(conversion);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);
    buttons->addWidget(cmdHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pointFrame);
    layout->addLayout(project);
    layout->addWidget(conversionFrame);
    layout->addLayout(buttons);
    // The window takes the size its layout asks for and cannot be resized by hand. It adjusts
    // itself when loadForm puts longer texts into the labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command3, &QPushButton::clicked, this, &dlgScenery::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &dlgScenery::Command1_Click);
}

// Fills the form here and not in the constructor, because mScenery is set only after construction.
// Spontaneous show events come from the window system, for example when a minimized window is
// restored, and must not move the dialog. mLoaded keeps a second show from overwriting what has
// been typed.
void dlgScenery::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (!mLoaded)
            loadForm();
        RestoreFormPlacement(kFormKey, this);
    }
    QDialog::showEvent(event);
}

void dlgScenery::loadForm() {
    mLoaded = true;
    Command1->setText(QStringLiteral("&Cancel"));
    cmdHelp->setText(QStringLiteral("&Help"));
    Command3->setText(QStringLiteral("&Ok"));
    ComboSceneAltitude->clear();
    ComboSceneAltitude->addItems({QStringLiteral("Meters"), QStringLiteral("Feet")});
    // QComboBox selects the first entry when items are added to an empty list; -1 takes that
    // selection back.
    ComboSceneAltitude->setCurrentIndex(-1);
    ComboLat->clear();
    ComboLat->addItems({QStringLiteral("North"), QStringLiteral("South")});
    ComboLon->clear();
    ComboLon->addItems({QStringLiteral("East"), QStringLiteral("West")});
    cmbGrid->clear();
    cmbGrid->addItems(gGridNames);
    cmbGeoid->clear();
    cmbGeoid->addItems(gDatumNames);
    // Without a project just the captions and lists are set, and OK then behaves like Cancel.
    if (!mScenery)
        return;
    const SceneryModelClass& s = *mScenery;
    setWindowTitle(boxTitle(QStringLiteral(" Scenery Reference Data Dialog")) +
                   QStringLiteral(" in ") + s.filename);

    // A stored position that is not a list position selects nothing.
    const auto listPosition = [](const QString& stored, const QComboBox* list) {
        // Refuses text that is no number as well as numbers outside the list: with three entries
        // the positions are 0 to 2, so a stored "3" gives -1.
        const auto index = int16FromText(stored);
        return index && *index >= 0 && *index < list->count() ? int(*index) : -1;
    };
    cmbGrid->setCurrentIndex(listPosition(s.UTMGrid, cmbGrid));
    cmbGeoid->setCurrentIndex(listPosition(s.Datum, cmbGeoid));

    // Letters other than N, in either case, show as South; the longitude below treats E and West
    // the same way.
    ComboLat->setCurrentIndex(s.centerLat.Char.toUpper() == u'N' ? kNorth : 1);
    TextLatDeg->setText(displayNumber(s.centerLat.Degrees));
    TextLatMin->setText(displayNumber(s.centerLat.decimalMinutesSeconds()));
    ComboLon->setCurrentIndex(s.centerLon.Char.toUpper() == u'E' ? kEast : 1);
    TextLonDeg->setText(displayNumber(s.centerLon.Degrees));
    TextLonMin->setText(displayNumber(s.centerLon.decimalMinutesSeconds()));
    lblEquivLat->setText(latLonEquivalentText(s.centerLat));
    lblEquivLong->setText(latLonEquivalentText(s.centerLon));
    lblNorthing->setText(QStringLiteral("Northing: ") +
                         FormatDecimal(s.utm.Northing, QStringLiteral("0.0#####")) +
                         QStringLiteral(" m"));
    lblEasting->setText(QStringLiteral(" Easting: ") +
                        FormatDecimal(s.utm.Easting, QStringLiteral("0.0#####")) +
                        QStringLiteral(" m"));
    lblZone->setText(QStringLiteral("  Zone: ") + utmZoneText(s.utm.Zone));

    if (s.altitude.Number > 0) {
        TxtSceneAltitude->setText(singleText(s.altitude.Number));
        // "FT" and "F" in either case mean feet; other units are shown as meters.
        const QString unit = s.altitude.unit.toUpper();
        ComboSceneAltitude->setCurrentIndex(
            unit == QLatin1String("FT") || unit == QLatin1String("F") ? kFeet : 0);
    }
    TextSceneCormag->setText(FormatDecimal(s.MagVar, QStringLiteral("#0.000")));
    // Has to follow the filling of the coordinate boxes and hemisphere lists, because it reads the
    // position from them and not from the project.
    showDeclination();
    txtAuthor->setText(s.Author);
    txtName->setText(s.name);
    txtDescription->setPlainText(s.description);

    // The texts are remembered once the boxes are filled, and storeForm compares against them.
    // Taken earlier, they would make untouched boxes look edited, and the rounded display text
    // would replace the stored values.
    mLoadedLat = coordinateTexts(ComboLat, TextLatDeg, TextLatMin);
    mLoadedLon = coordinateTexts(ComboLon, TextLonDeg, TextLonMin);
    mLoadedAltitude = TxtSceneAltitude->text();
    mLoadedAltitudeUnit = ComboSceneAltitude->currentIndex();
    mLoadedMagVar = TextSceneCormag->text();
}

void dlgScenery::showDeclination() {
    // Read once, for the point the dialog opened with; a missing or unreadable
    // table gives no value and the label says so.
    const int16_t lat = wholeDegrees(TextLatDeg, TextLatMin, ComboLat->currentIndex() != kNorth);
    const int16_t lon = wholeDegrees(TextLonDeg, TextLonMin, ComboLon->currentIndex() != kEast);
    // Kept for Command3_Click, which compares it with the stored variation. Without a value, that
    // comparison and its question are left out.
    mFSMagDec = GetMagDec(lat, lon);
    lblFSMagDec->setText(fsMagDecText(mFSMagDec, QStringLiteral("#.000")));
}

// Checks the boxes from top to bottom and stops at the first one refused, so the user sees one
// message at a time. It changes nothing in the project, which lets a refused OK leave the dialog
// open with the document as it was.
bool dlgScenery::validateForm() {
    // Returns false in each case, so that a check can show the message, select the faulty text and
    // fail in one statement.
    const auto refuse = [](const QString& message, QLineEdit* box) {
        msgBox(message, BoxButtons::OK, BoxIcon::Exclamation, boxTitle());
        box->setFocus();
        box->selectAll();
        return false;
    };
    const auto coordinateOK = [&](QLineEdit* degreesBox, QLineEdit* minutesBox, double limit,
                                  const QString& message) {
        const auto degrees = boxNumber(degreesBox);
        // Negative values are refused because the hemisphere list gives the sign.
        if (!degrees || *degrees < 0)
            return refuse(message, degreesBox);
        const auto minutes = boxNumber(minutesBox);
        if (!minutes || *minutes < 0)
            return refuse(message, minutesBox);
        // The limit holds for the sum: 90 degrees 0 minutes passes, 90 degrees 6 minutes makes
        // 90.1 and is refused. Minutes of 60 or more are accepted within it, so 45 degrees 90
        // minutes is 46.5 degrees.
        if (*degrees + *minutes / 60 > limit)
            return refuse(message, degreesBox);
        return true;
    };
    if (!coordinateOK(TextLatDeg, TextLatMin, 90, kLatitudeInvalid))
        return false;
    if (!coordinateOK(TextLonDeg, TextLonMin, 180, kLongitudeInvalid))
        return false;
    // Only the form of the number is checked here and for the variation below; negative values
    // pass in both.
    if (!boxNumber(TxtSceneAltitude))
        return refuse(kAltitudeInvalid, TxtSceneAltitude);
    if (!boxNumber(TextSceneCormag))
        return refuse(kMagVarInvalid, TextSceneCormag);
    return true;
}

// Needs a project and a form that validateForm has accepted, since the numbers are dereferenced
// unchecked. Both coordinates are stored before LatLonToUTM runs, because the UTM position is
// worked out from them.
void dlgScenery::storeForm() {
    SceneryModelClass& s = *mScenery;
    // A box left as it was filled keeps the document's own value, not the
    // rounded text it showed.
    if (TxtSceneAltitude->text() != mLoadedAltitude ||
        ComboSceneAltitude->currentIndex() != mLoadedAltitudeUnit)
        s.altitude.Number = static_cast<float>(*boxNumber(TxtSceneAltitude));
    s.altitude.unit =
        ComboSceneAltitude->currentIndex() == kFeet ? QStringLiteral("FT") : QStringLiteral("M");
    s.altitude.ref = QStringLiteral("MSL");

    // The hemisphere is part of the compared text, so changing only North to South also stores the
    // coordinate anew.
    if (coordinateTexts(ComboLat, TextLatDeg, TextLatMin) != mLoadedLat)
        storeCoordinate(s.centerLat, ComboLat->currentIndex() == kNorth ? u'N' : u'S',
                        *boxNumber(TextLatDeg), *boxNumber(TextLatMin), QStringLiteral("LAT"));
    if (coordinateTexts(ComboLon, TextLonDeg, TextLonMin) != mLoadedLon)
        storeCoordinate(s.centerLon, ComboLon->currentIndex() == kEast ? u'E' : u'W',
                        *boxNumber(TextLonDeg), *boxNumber(TextLonMin), QStringLiteral("LON"));
    // A failed conversion has said so in its own box; the rest is stored all the same.
    LatLonToUTM(s.centerLat, s.centerLon, s.utm, s);

    if (TextSceneCormag->text() != mLoadedMagVar)
        s.MagVar = *boxNumber(TextSceneCormag);
    s.Author = txtAuthor->text();
    s.name = txtName->text();
    s.description = txtDescription->toPlainText();
    // The lists are locked: a document whose stored position is no list position keeps it.
    if (cmbGeoid->currentIndex() >= 0)
        s.Datum = QString::number(cmbGeoid->currentIndex());
    if (cmbGrid->currentIndex() >= 0)
        s.UTMGrid = QString::number(cmbGrid->currentIndex());
}

void dlgScenery::Command3_Click() {
    // With no project there is nothing to check or store, so the dialog closes as cancelled.
    if (!mScenery) {
        reject();
        return;
    }
    if (!validateForm())
        return;
    storeForm();
    SceneryModelClass& s = *mScenery;
    // Looks at the variation after storeForm has written it. With a table value of 12.25, a stored
    // 12.3 is 0.05 away and passes without a question, while 12.5 is 0.25 away and asks. Yes takes
    // the table value, and another answer keeps the stored one.
    if (mFSMagDec && std::fabs(s.MagVar - *mFSMagDec) > 0.1 &&
        msgBox(kMagDecWarning, BoxButtons::YesNo, BoxIcon::Information,
               boxTitle(QStringLiteral(" Warning Message"))) == BoxResult::Yes)
        s.MagVar = *mFSMagDec;
    if (frmMain* frame = mainFrame()) {
        if (gAppVersion.VersionText.isEmpty())
            initAppVersion();
        // Built after storeForm, so the title shows the name just entered.
        frame->SetDocumentCaption(gAppVersion.VersionText + QStringLiteral(" - ") + s.name +
                              QStringLiteral(" - ") + s.pathfilename);
    }
    gCancelFlag = kFalse;
    gOKFlag = kTrue;
    // accept() hides the dialog and tells exec() to end, but exec() returns only after this
    // handler has finished. gRedrawFlag is therefore set before the caller of the dialog goes on.
    QDialog::accept();
    gRedrawFlag = kTrue;
}

void dlgScenery::Command1_Click() {
    reject();
}

// QDialog sends Esc and the close box here as well, so overriding this one method sets the flags
// for each way of cancelling.
void dlgScenery::reject() {
    // Cancel, Esc and the close box: nothing is stored.
    gCancelFlag = kTrue;
    gOKFlag = kFalse;
    gRedrawFlag = kFalse;
    QDialog::reject();
}

// Both accept() and reject() end in done(), which makes this the one place to save the placement.
// It is saved before QDialog::done hides the window.
void dlgScenery::done(int result) {
    SaveFormPlacement(kFormKey, this);
    QDialog::done(result);
}

// The project must be set before exec(), because the show event fills the form from it. The dialog
// lives on the stack, so its pointer to the project does not outlast the call; callers learn the
// outcome from the global flags.
void showSceneryReferenceDialog(SceneryModelClass& scenery) {
    dlgScenery dialog;
    dialog.mScenery = &scenery;
    dialog.exec();
}

} // namespace vmk
