/*
 * Shows the airport held in gAirportStruct and writes the user's changes back into it. Form_Load
 * fills the controls; the two positions are also kept in members, because their boxes show just a
 * text of them. FormToStruct reads the controls back for the XML preview as well as for OK, so it
 * can run several times in one dialog. The frequency and services dialogs work on the lists of
 * gAirportStruct directly. checkAndStore tests the ident, stores, asks its questions and moves the
 * airport's objects last. Undoing a cancelled edit is left to the caller.
 */
#include "airport/airport_dialog.h"

#include "airport/airport_struct.h"
#include "airport/comm_dialog.h"
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/services_dialog.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/simulator_environment.h"
#include "core/utm.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

namespace {

const QString kNotActiveNote =
    QStringLiteral("With the Airport Object not Active, no runways, taxis, helipads, com "
                   "frequencies, tower, or other objects which are sub-objects to the airport "
                   "will be compiled.  ");
const QString kUTMPattern = QStringLiteral("0,000.000");
const QString kMovePattern = QStringLiteral("0,000.00");
// The order matches the unit lists of both altitude boxes: index 0 is metres, index 1 feet. A list
// in another order would store the wrong unit without any error.
const QStringList kUnitCodes{QStringLiteral("M"), QStringLiteral("FT")};

// The stored unit words that the airport's lists show as feet.
bool isFeetWord(const QString& unit) {
    // Case does not matter here. Any other word, an empty unit included, shows as metres.
    const QString word = unit.toUpper();
    return word == QLatin1String("FT") || word == QLatin1String("F");
}

// The positions are taken by value, so whatever LatLonToUTM does to its arguments stays out of the
// record they came from.
UTMCoordClass utmOf(LatLonClass lat, LatLonClass lon, SceneryModelClass& scenery) {
    UTMCoordClass utm;
    LatLonToUTM(lat, lon, utm, scenery);
    return utm;
}

// Degree-and-minute text of a point that may not be completed yet.
QString dmOf(LatLonClass value, const char* kind) {
    // The completion is done on the parameter's own copy; the caller's value stays as it was.
    if (!value.Normalized)
        NormalizeLatLon(value, QLatin1String(kind));
    return latLonDMText(value);
}

// The new row belongs to the list, which deletes it when it is cleared. The tag ties the row to
// its entry: it is the entry's place counted from 1, and 0 marks the row for a new one.
QTreeWidgetItem* addRow(QTreeWidget* list, const QStringList& texts, int tag) {
    auto* row = new QTreeWidgetItem(list, texts);
    row->setData(0, Qt::UserRole, tag);
    return row;
}

// No row and a row without a tag both give 0, the same as the <new> row, so callers have one case
// to leave out.
int tagOf(const QTreeWidgetItem* row) {
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

// An altitude box with its unit list: the stored altitude while both are
// unchanged; otherwise the typed number, feet or metres, above sea level.
AltitudeClass altitudeFrom(const QLineEdit* box, const QComboBox* units,
                           const AltitudeClass& stored) {
    // Both have to be untouched, because building the value anew would change it: a stored unit F
    // would come back as FT, and the reference would become MSL.
    if (Unchanged(box) && Unchanged(units))
        return stored;
    AltitudeClass altitude;
    altitude.Number = static_cast<float>(numberFrom(box));
    // The number is not converted when just the unit changes: 100 in metres switched to feet is
    // stored as 100 feet. With no unit chosen, M is handed over as the fallback.
    altitude.unit = choiceFrom(units, kUnitCodes, kUnitCodes.constFirst());
    altitude.ref = QStringLiteral("MSL");
    return altitude;
}

} // namespace

frmAirportData::frmAirportData(SceneryModelClass& scenery, WindowClass& window,
                               SceneryObject* object, QWidget* parent)
    : EditorDialog({QStringLiteral("AirportDataForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = 0},
                    {.ok = 0, .cancel = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmAirportData"));
    // The controls must exist before the limits are attached to them and before Form_Load fills
    // them from the record.
    buildControls();
    limitNumber(TxtSceneAltitude, QStringLiteral("Altitude"), kAltitudeRange);
    limitNumber(TextSceneCormag, QStringLiteral("Mag Var"), kHeadingRange);
    limitNumber(TxtTowerAltitude, QStringLiteral("Tower Altitude"), kAltitudeRange);
    Form_Load();
    selectAllTextOnFocus(this);
}

// Creates the controls, connects them and lays them out. No value of the airport is read here;
// that is left to Form_Load. The controls belong to their frames and the frames to the dialog, so
// nothing needs deleting by hand.
void frmAirportData::buildControls() {
    // The order counts: index 0 stands for north or east and index 1 for south or west, which
    // showReferencePoint sets and FSMagDec reads as the sign.
    const QStringList hemispheresLat{QStringLiteral("North"), QStringLiteral("South")};
    const QStringList hemispheresLon{QStringLiteral("East"), QStringLiteral("West")};

    // Identity
    auto* fraData = newFrame(this, QStringLiteral("fraData"), QStringLiteral("Airport Data"));
    chkAirportActive =
        newCheck(fraData, QStringLiteral("chkAirportActive"), QStringLiteral("Airport Active"));
    txtICAO = newBox(fraData, QStringLiteral("txtICAO"), 20);
    txtRegion = newBox(fraData, QStringLiteral("txtRegion"), 20);
    txtCountry = newBox(fraData, QStringLiteral("txtCountry"), 20);
    txtState = newBox(fraData, QStringLiteral("txtState"), 20);
    txtCity = newBox(fraData, QStringLiteral("txtCity"), 20);
    txtAirport = newBox(fraData, QStringLiteral("txtAirport"), 20);
    auto* data = new QGridLayout(fraData);
    data->addWidget(chkAirportActive, 0, 0, 1, 2);
    const std::pair<const char*, QLineEdit*> identity[] = {
        {"ICAO:", txtICAO},   {"Name:", txtAirport},    {"City:", txtCity},
        {"State:", txtState}, {"Country:", txtCountry}, {"Region:", txtRegion}};
    // Row 0 is taken by the active box, which spans both columns.
    int row = 1;
    for (const auto& [caption, box] : identity) {
        data->addWidget(new QLabel(QLatin1String(caption), fraData), row, 0);
        data->addWidget(box, row++, 1);
    }

    // Reference point
    auto* fraReference =
        newFrame(this, QStringLiteral("fraReference"), QStringLiteral("Airport Reference Point"));
    ComboLat = newList(fraReference, QStringLiteral("ComboLat"), hemispheresLat);
    TextLatDeg = newBox(fraReference, QStringLiteral("TextLatDeg"));
    TextLatMin = newBox(fraReference, QStringLiteral("TextLatMin"));
    ComboLon = newList(fraReference, QStringLiteral("ComboLon"), hemispheresLon);
    TextLonDeg = newBox(fraReference, QStringLiteral("TextLonDeg"));
    TextLonMin = newBox(fraReference, QStringLiteral("TextLonMin"));
    // The reference point changes only through "Change Airport Position".
    for (QComboBox* list : {ComboLat, ComboLon})
        list->setEnabled(false);
    // A read-only box can still get and lose the focus. The event filter uses that moment to work
    // out the declination again.
    for (QLineEdit* box : {TextLatDeg, TextLatMin, TextLonDeg, TextLonMin}) {
        box->setReadOnly(true);
        box->installEventFilter(this);
    }
    lblEquivLat = newLabel(fraReference, QStringLiteral("lblEquivLat"));
    lblEquivLong = newLabel(fraReference, QStringLiteral("lblEquivLong"));
    lblNorthing = newLabel(fraReference, QStringLiteral("lblNorthing"));
    lblEasting = newLabel(fraReference, QStringLiteral("lblEasting"));
    lblZone = newLabel(fraReference, QStringLiteral("lblZone"));
    TxtSceneAltitude = newBox(fraReference, QStringLiteral("TxtSceneAltitude"));
    ComboSceneAltitude = newList(fraReference, QStringLiteral("ComboSceneAltitude"),
                                 {QStringLiteral("Meters"), QStringLiteral("Feet")});
    TextSceneCormag = newBox(fraReference, QStringLiteral("TextSceneCormag"));
    lblFSMagDec = newLabel(fraReference, QStringLiteral("lblFSMagDec"));
    cmdAirportPosition = newButton(fraReference, QStringLiteral("cmdAirportPosition"),
                                   QStringLiteral("Change Airport Position"));
    auto* reference = new QGridLayout(fraReference);
    reference->addWidget(new QLabel(QStringLiteral("Latitude:"), fraReference), 0, 0);
    reference->addWidget(ComboLat, 0, 1);
    reference->addWidget(TextLatDeg, 0, 2);
    reference->addWidget(TextLatMin, 0, 3);
    reference->addWidget(lblEquivLat, 0, 4);
    reference->addWidget(new QLabel(QStringLiteral("Longitude:"), fraReference), 1, 0);
    reference->addWidget(ComboLon, 1, 1);
    reference->addWidget(TextLonDeg, 1, 2);
    reference->addWidget(TextLonMin, 1, 3);
    reference->addWidget(lblEquivLong, 1, 4);
    reference->addWidget(lblNorthing, 2, 0, 1, 2);
    reference->addWidget(lblEasting, 2, 2, 1, 2);
    reference->addWidget(lblZone, 2, 4);
    reference->addWidget(new QLabel(QStringLiteral("Altitude:"), fraReference), 3, 0);
    reference->addWidget(TxtSceneAltitude, 3, 1);
    reference->addWidget(ComboSceneAltitude, 3, 2);
    reference->addWidget(new QLabel(QStringLiteral("Mag Var:"), fraReference), 4, 0);
    reference->addWidget(TextSceneCormag, 4, 1);
    reference->addWidget(lblFSMagDec, 4, 2, 1, 3);
    reference->addWidget(cmdAirportPosition, 5, 0, 1, 2);

    // Tower
    fraTower = newFrame(this, QStringLiteral("fraTower"), QStringLiteral("Control Tower Position"));
    txtTowerLatitude = newBox(fraTower, QStringLiteral("txtTowerLatitude"));
    txtTowerLongitude = newBox(fraTower, QStringLiteral("txtTowerLongitude"));
    // The tower boxes show text only; the position itself is held in mTowerLatitude and
    // mTowerLongitude and changes through the positioner.
    makeReadOnly(txtTowerLatitude);
    makeReadOnly(txtTowerLongitude);
    TxtTowerAltitude = newBox(fraTower, QStringLiteral("TxtTowerAltitude"));
    // Left empty here, because its words depend on the dialog language; Form_Load fills it.
    ComboAltitude = newList(fraTower, QStringLiteral("ComboAltitude"));
    cmdPosition =
        newButton(fraTower, QStringLiteral("cmdPosition"), QStringLiteral("Tower Position"));
    auto* tower = new QGridLayout(fraTower);
    tower->addWidget(new QLabel(QStringLiteral("Latitude:"), fraTower), 0, 0);
    tower->addWidget(txtTowerLatitude, 0, 1, 1, 2);
    tower->addWidget(new QLabel(QStringLiteral("Longitude:"), fraTower), 1, 0);
    tower->addWidget(txtTowerLongitude, 1, 1, 1, 2);
    tower->addWidget(new QLabel(QStringLiteral("Altitude:"), fraTower), 2, 0);
    tower->addWidget(TxtTowerAltitude, 2, 1);
    tower->addWidget(ComboAltitude, 2, 2);
    tower->addWidget(cmdPosition, 3, 0, 1, 3);

    // Radio frequencies and services
    fraRadio = newFrame(this, QStringLiteral("fraRadio"), QStringLiteral("Radio Frequencies"));
    lvwRadio =
        newReportList(fraRadio, QStringLiteral("lvwRadio"),
                      {QStringLiteral("Type"), QStringLiteral("Frequency"), QStringLiteral("Name")},
                      {1500, 1500, 4000});
    cmdFreqDefault =
        newButton(fraRadio, QStringLiteral("cmdFreqDefault"), QStringLiteral("&Defaults"));
    auto* radio = new QVBoxLayout(fraRadio);
    radio->addWidget(lvwRadio);
    radio->addWidget(cmdFreqDefault);
    auto* fraServices = newFrame(this, QStringLiteral("fraServices"), QStringLiteral("Services"));
    lvwServices = newReportList(
        fraServices, QStringLiteral("lvwServices"),
        {QStringLiteral("Service"), QStringLiteral("Type"), QStringLiteral("Availability")},
        {1500, 1500, 4000});
    (new QVBoxLayout(fraServices))->addWidget(lvwServices);

    // Deletions and taxiway names
    fraDeletions =
        newFrame(this, QStringLiteral("fraDeletions"), QStringLiteral("Default Scenery Deletions"));
    // There is no box for DeleteAirport itself; FormToStruct leaves that flag to
    // updateDeleteAirport.
    chkDeleteRunways = newCheck(fraDeletions, QStringLiteral("chkDeleteRunways"),
                                QStringLiteral("Delete All Runways"));
    chkDeleteApproaches = newCheck(fraDeletions, QStringLiteral("chkDeleteApproaches"),
                                   QStringLiteral("Delete All Approaches"));
    chkDeleteApronLights = newCheck(fraDeletions, QStringLiteral("chkDeleteApronLights"),
                                    QStringLiteral("Delete All Apron Lights"));
    chkDeleteAprons = newCheck(fraDeletions, QStringLiteral("chkDeleteAprons"),
                               QStringLiteral("Delete All Aprons"));
    chkDeleteFreqs = newCheck(fraDeletions, QStringLiteral("chkDeleteFreqs"),
                              QStringLiteral("Delete All Frequencies"));
    chkDeleteHelipads = newCheck(fraDeletions, QStringLiteral("chkDeleteHelipads"),
                                 QStringLiteral("Delete All Helipads"));
    chkDeleteStarts = newCheck(fraDeletions, QStringLiteral("chkDeleteStarts"),
                               QStringLiteral("Delete All Starts"));
    chkDeleteTaxiways = newCheck(fraDeletions, QStringLiteral("chkDeleteTaxiways"),
                                 QStringLiteral("Delete All Taxiways"));
    auto* deletions = new QGridLayout(fraDeletions);
    int k = 0;
    for (QCheckBox* box :
         {chkDeleteRunways, chkDeleteApproaches, chkDeleteApronLights, chkDeleteAprons,
          chkDeleteFreqs, chkDeleteHelipads, chkDeleteStarts, chkDeleteTaxiways}) {
        // Fills one column of four from top to bottom before starting the next: the fifth box has
        // k = 4 and goes to row 0, column 1.
        deletions->addWidget(box, k % 4, k / 4);
        ++k;
    }
    auto* fraTaxiNames =
        newFrame(this, QStringLiteral("fraTaxiNames"), QStringLiteral("Taxiway Names"));
    lvwTaxiNames =
        newReportList(fraTaxiNames, QStringLiteral("lvwTaxiNames"),
                      {QStringLiteral("Taxi Name"), QStringLiteral("Index")}, {1500, 1000});
    (new QVBoxLayout(fraTaxiNames))->addWidget(lvwTaxiNames);

    // Buttons
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("&Help"));
    Command2->hide();
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));

    connect(chkAirportActive, &QCheckBox::clicked, this, [this] { chkAirportActive_Click(); });
    connect(lvwRadio, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvwRadio_Click(item); });
    connect(lvwServices, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvwServices_Click(item); });
    connect(cmdPosition, &QPushButton::clicked, this, [this] { cmdPosition_Click(); });
    connect(cmdAirportPosition, &QPushButton::clicked, this,
            [this] { cmdAirportPosition_Click(); });
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    // Command3 is OK and Command1 is Cancel, so the numbers in the names run against the order of
    // the arguments.
    useButtons(Command3, Command1);

    // The row layouts start without an owner; adding them to the main layout below hands them over
    // to it.
    auto* top = new QHBoxLayout;
    top->addWidget(fraData);
    top->addWidget(fraReference);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fraTower);
    middle->addWidget(fraRadio);
    middle->addWidget(fraServices);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraDeletions);
    bottom->addWidget(fraTaxiNames);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* note = newLabel(this, QStringLiteral("lblNotActive"), kNotActiveNote);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

// Copies the record into the controls and the members that remember the state at opening;
// gAirportStruct itself is read and not changed. Some steps depend on earlier ones: the unit list
// needs its words before one is chosen, and the declination reads boxes that showReferencePoint
// fills.
void frmAirportData::Form_Load() {
    const AirportStruct& s = gAirportStruct;
    const bool french = dialogsUseFrench();
    setWindowTitle(boxTitle(QStringLiteral(" Vellumark Airport Dialog in ") + mScenery->filename));
    Command1->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2->setText(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    Command3->setText(QStringLiteral("&Ok"));
    // Metres stay first and feet second in either language, so the index means the same in
    // kUnitCodes.
    ComboAltitude->clear();
    ComboAltitude->addItems(french ? QStringList{QStringLiteral("Mètres"), QStringLiteral("Pieds")}
                                   : QStringList{QStringLiteral("Meters"), QStringLiteral("Feet")});

    // Kept for checkAndStore, which compares it with the typed ident, puts it back when the change
    // is refused, and uses it to find the objects to move.
    mICAOAtOpen = s.ICAOIdent;
    showCheck(chkAirportActive, s.active);
    // Setting a check box from code does not raise its clicked signal, so the frames are shown or
    // hidden by a direct call.
    chkAirportActive_Click();

    mLatitude = s.latitude;
    mLongitude = s.longitude;
    showReferencePoint();
    // Worked out from latitude and longitude instead of taken from s.utm, so that it comes from
    // the same calculation as the moved position. askAboutMovingObjects compares the two exactly,
    // and a stored value that differed in the last digit would look like a move.
    mUTMAtOpen = utmOf(s.latitude, s.longitude, *mScenery);
    lblNorthing->setText(QStringLiteral("Northing: ") + formatNumber(s.utm.Northing, kUTMPattern) +
                         QStringLiteral(" m"));
    lblEasting->setText(QStringLiteral("Easting: ") + formatNumber(s.utm.Easting, kUTMPattern) +
                        QStringLiteral(" m"));
    lblZone->setText(QStringLiteral("Zone: ") + utmZoneText(s.utm.Zone));

    // An airport below sea level shows its (negative) elevation too.
    if (s.altitude.Number != 0) {
        showNumber(TxtSceneAltitude, s.altitude.Number, singleText(s.altitude.Number));
        showChoice(ComboSceneAltitude, isFeetWord(s.altitude.unit) ? 1 : 0, s.altitude.unit);
    } else {
        // An altitude of 0 is shown as an empty box with no unit chosen. The stored number and
        // unit are still handed over, so that an untouched box gives the stored altitude back on
        // OK.
        showNumber(TxtSceneAltitude, s.altitude.Number, QString());
        showChoice(ComboSceneAltitude, -1, s.altitude.unit);
    }
    // The box shows three decimals, 3.142 for 3.14159, while showNumber also receives the full
    // value.
    showNumber(TextSceneCormag, s.MagVar, formatNumber(s.MagVar, QStringLiteral("#0.000")));
    FSMagDec();

    txtRegion->setText(s.Region);
    txtCountry->setText(s.Country);
    txtState->setText(s.State);
    txtCity->setText(s.City);
    txtAirport->setText(s.Name);
    txtICAO->setText(s.ICAOIdent);

    FillRadioList();
    FillServicesList();
    FillTaxiNameList();

    mTowerLatitude = s.TowerLatitude;
    mTowerLongitude = s.TowerLongitude;
    // The tower's position is shown only with an altitude above 0. Otherwise the boxes are empty,
    // but the two members above still hold the stored position, and the positioner starts from it.
    if (s.TowerAltitude.Number > 0) {
        txtTowerLatitude->setText(dmOf(s.TowerLatitude, "LAT"));
        txtTowerLongitude->setText(dmOf(s.TowerLongitude, "LON"));
        showNumber(TxtTowerAltitude, s.TowerAltitude.Number, singleText(s.TowerAltitude.Number));
        const QString unit = s.TowerAltitude.unit;
        showChoice(ComboAltitude, unit == QLatin1String("FT") || unit == QLatin1String("F") ? 1 : 0,
                   unit);
    } else {
        txtTowerLatitude->clear();
        txtTowerLongitude->clear();
        showNumber(TxtTowerAltitude, s.TowerAltitude.Number, QString());
        showChoice(ComboAltitude, -1, s.TowerAltitude.unit);
    }

    showCheck(chkDeleteRunways, s.DeleteRunways);
    showCheck(chkDeleteFreqs, s.DeleteFrequencies);
    showCheck(chkDeleteStarts, s.DeleteStarts);
    showCheck(chkDeleteApproaches, s.DeleteApproaches);
    showCheck(chkDeleteAprons, s.DeleteAprons);
    showCheck(chkDeleteApronLights, s.DeleteApronLights);
    showCheck(chkDeleteHelipads, s.DeleteHelipads);
    showCheck(chkDeleteTaxiways, s.DeleteTaxiways);
}

// Hemisphere lists, degree and minute boxes and equivalent texts of the
// reference point as the dialog holds it.
void frmAirportData::showReferencePoint() {
    // Any letter but N, an unset one too, selects south; for the longitude any letter but E
    // selects west.
    ComboLat->setCurrentIndex(mLatitude.Char.toUpper() == u'N' ? 0 : 1);
    TextLatDeg->setText(displayNumber(mLatitude.Degrees));
    // The dialog has no box for seconds, so they are shown as part of the minutes: 30 minutes 36
    // seconds appear as 30.6.
    TextLatMin->setText(displayNumber(mLatitude.decimalMinutesSeconds()));
    ComboLon->setCurrentIndex(mLongitude.Char.toUpper() == u'E' ? 0 : 1);
    TextLonDeg->setText(displayNumber(mLongitude.Degrees));
    TextLonMin->setText(displayNumber(mLongitude.decimalMinutesSeconds()));
    lblEquivLat->setText(latLonEquivalentText(mLatitude));
    lblEquivLong->setText(latLonEquivalentText(mLongitude));
}

// The simulator's declination at the whole degrees the position controls
// show; kept for the check on OK.
void frmAirportData::FSMagDec() {
    double lat = ParseDecimal(TextLatDeg->text()) + ParseDecimal(TextLatMin->text()) / 60;
    double lon = ParseDecimal(TextLonDeg->text()) + ParseDecimal(TextLonMin->text()) / 60;
    // The sign is applied after degrees and minutes are added, so that the minutes count away from
    // the equator: 47 degrees 30.6 minutes south gives -47.51, not -46.49. The longitude is
    // treated the same way.
    if (ComboLat->currentIndex() == 1)
        lat = -lat;
    if (ComboLon->currentIndex() == 1)
        lon = -lon;
    // The result may be empty when there is no declination to be had; checkAndStore then leaves
    // out its comparison.
    mFSMagDec = GetMagDec(cInt(lat), cInt(lon));
    lblFSMagDec->setText(fsMagDecText(mFSMagDec, QStringLiteral("#.000")));
}

bool frmAirportData::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == TextLatDeg || watched == TextLatMin ||
                                              watched == TextLonDeg || watched == TextLonMin))
        FSMagDec();
    // The event is passed on in every case; the declination is a side effect and must not keep the
    // box from handling its loss of focus.
    return EditorDialog::eventFilter(watched, event);
}

void frmAirportData::FillRadioList() {
    lvwRadio->clear();
    // Entries are tagged from 1 upwards, which leaves 0 for the <new> row at the end. FormToStruct
    // goes back from a tag to the entry at tag - 1.
    int tag = 0;
    for (const CommClass& comm : gAirportStruct.Frequencies)
        addRow(lvwRadio,
               {comm.ctype, formatNumber(comm.freq, QStringLiteral("000.000#")), comm.name}, ++tag);
    addRow(lvwRadio, {QStringLiteral("<new>"), QString(), QString()}, 0);
}

void frmAirportData::FillServicesList() {
    fillServicesList(lvwServices, gAirportStruct.Services);
}

void frmAirportData::FillTaxiNameList() {
    lvwTaxiNames->clear();
    int position = 0;
    for (const QString& name : gAirportStruct.TaxiwayNames) {
        ++position;
        addRow(lvwTaxiNames, {name, QString::number(position)}, position);
    }
}

// Picks the first row with this text, so with two frequencies of one type the upper one is
// selected. Without a match the selection stays as it is.
void frmAirportData::selectRowByText(QTreeWidget* list, const QString& text) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == text) {
            list->setCurrentItem(list->topLevelItem(i));
            return;
        }
    }
}

// The frames are merely hidden. FormToStruct still reads the controls in them, so an airport that
// is switched to not active keeps its tower, frequencies and deletion flags.
void frmAirportData::chkAirportActive_Click() {
    const bool active = chkAirportActive->isChecked();
    fraTower->setVisible(active);
    fraRadio->setVisible(active);
    fraDeletions->setVisible(active);
}

void frmAirportData::lvwRadio_Click(QTreeWidgetItem* item) {
    if (!item)
        return;
    // The text is copied before the dialog opens, because FillRadioList clears the list and
    // deletes the clicked row; item must not be used after that. If the entry's type was changed,
    // the old text may match no row.
    const QString text = item->text(0);
    dlgComm dialog(static_cast<int16_t>(tagOf(item)), this);
    dialog.exec();
    if (gOKFlag != 0) {
        FillRadioList();
        selectRowByText(lvwRadio, text);
    }
}

void frmAirportData::lvwServices_Click(QTreeWidgetItem* item) {
    editServicesRow(lvwServices, item, gAirportStruct.Services, this);
}

void frmAirportData::cmdPosition_Click() {
    // The positioner works on a copy, so leaving it without a result changes neither the members
    // nor the boxes.
    CoordinateClass coordinate;
    CopyLatLon(mTowerLatitude, coordinate.lat);
    CopyLatLon(mTowerLongitude, coordinate.lon);
    if (!showPositioner(*mScenery, *mWindow, mScenery->utm, 2, coordinate))
        return;
    mTowerLatitude = coordinate.lat;
    mTowerLongitude = coordinate.lon;
    // Without this mark FormToStruct keeps the tower position of the record, so opening and
    // closing the dialog does not alter it.
    mTowerMoved = true;
    txtTowerLatitude->setText(dmOf(mTowerLatitude, "LAT"));
    txtTowerLongitude->setText(dmOf(mTowerLongitude, "LON"));
}

void frmAirportData::cmdAirportPosition_Click() {
    CoordinateClass coordinate;
    CopyLatLon(mLatitude, coordinate.lat);
    CopyLatLon(mLongitude, coordinate.lon);
    if (!showPositioner(*mScenery, *mWindow, mScenery->utm, 2, coordinate))
        return;
    mLatitude = coordinate.lat;
    mLongitude = coordinate.lon;
    // Both values are completed before showReferencePoint, which reads the hemisphere letter,
    // degrees and minutes from them.
    NormalizeLatLon(mLatitude, QStringLiteral("LAT"));
    NormalizeLatLon(mLongitude, QStringLiteral("LON"));
    // Set even when the same place was chosen again; askAboutMovingObjects compares the positions
    // and finds out whether there was a real move.
    mPositionMoved = true;
    showReferencePoint();
    // The declination follows when a position box loses the focus.
    const UTMCoordClass utm = utmOf(mLatitude, mLongitude, *mScenery);
    lblNorthing->setText(QStringLiteral("Northing: ") + formatNumber(utm.Northing, kUTMPattern) +
                         QStringLiteral(" m"));
    lblEasting->setText(QStringLiteral("Easting: ") + formatNumber(utm.Easting, kUTMPattern) +
                        QStringLiteral(" m"));
    lblZone->setText(QStringLiteral("Zone: ") + utmZoneText(utm.Zone));
}

// Writes the controls into the record. Both callers pass gAirportStruct itself, so record and the
// global are one object here, and the order of reading and writing its lists matters. The XML
// preview calls it as well, so each step has to stand being repeated in one dialog.
void frmAirportData::FormToStruct(AirportStruct& record) {
    record.active = checkFrom(chkAirportActive, -1);
    record.Region = txtRegion->text();
    record.Country = txtCountry->text();
    record.State = txtState->text();
    record.City = txtCity->text();
    record.Name = txtAirport->text();
    // Idents are matched as exact text, so blanks around the typed one are dropped and its letters
    // raised: " kxyz " becomes KXYZ.
    record.ICAOIdent = txtICAO->text().trimmed().toUpper();

    // Every row stands for one entry of the lists the frequency and services
    // dialogs keep up to date: all are kept, two frequencies of one type too.
    QList<CommClass> comms;
    // Tag 0 is the <new> row and is left out. The upper limit keeps a row whose entry is gone from
    // reading past the end of the list.
    for (int i = 0; i < lvwRadio->topLevelItemCount(); ++i)
        if (const int tag = tagOf(lvwRadio->topLevelItem(i));
            tag > 0 && tag <= gAirportStruct.Frequencies.size())
            comms.append(gAirportStruct.Frequencies.at(tag - 1));
    // Assigned after the loop, because the loop still reads the old list through gAirportStruct.
    record.Frequencies = comms;
    record.Services = servicesOfList(lvwServices, gAirportStruct.Services);

    // The record's own altitude goes in as the stored value and comes back as it is when box and
    // unit list were not touched.
    record.TowerAltitude = altitudeFrom(TxtTowerAltitude, ComboAltitude, record.TowerAltitude);
    if (mTowerMoved) {
        record.TowerLatitude = mTowerLatitude;
        record.TowerLongitude = mTowerLongitude;
    }
    record.altitude = altitudeFrom(TxtSceneAltitude, ComboSceneAltitude, record.altitude);

    // The boxes show a shortened text of the position. Taking the values from the members, and
    // only after a move, keeps the stored latitude and longitude at full precision.
    if (mPositionMoved) {
        record.latitude = mLatitude;
        record.longitude = mLongitude;
        record.utm = utmOf(mLatitude, mLongitude, *mScenery);
    }
    // Done without a move as well, so that posX, posY and utm agree with the latitude and
    // longitude in the record.
    LatLonToXY(*mScenery, record.latitude, record.longitude, record.posX, record.posY, record.utm);
    askAboutMovingObjects(record);

    record.MagVar = numberFrom(TextSceneCormag);
    record.DeleteRunways = checkFrom(chkDeleteRunways, -1);
    record.DeleteFrequencies = checkFrom(chkDeleteFreqs, -1);
    record.DeleteStarts = checkFrom(chkDeleteStarts, -1);
    record.DeleteApproaches = checkFrom(chkDeleteApproaches, -1);
    record.DeleteAprons = checkFrom(chkDeleteAprons, -1);
    record.DeleteApronLights = checkFrom(chkDeleteApronLights, -1);
    record.DeleteHelipads = checkFrom(chkDeleteHelipads, -1);
    record.DeleteTaxiways = checkFrom(chkDeleteTaxiways, -1);
    // Comes after the deletion flags above, so that it sees their new values.
    updateDeleteAirport(record);
}

// One question per new position: a preview followed by OK asks once, and the
// objects move once, when the dialog closes with OK.
void frmAirportData::askAboutMovingObjects(const AirportStruct& record) {
    if (!mPositionMoved)
        return;
    const UTMCoordClass moved = utmOf(record.latitude, record.longitude, *mScenery);
    // The airport is back where it was when the dialog opened. An earlier yes is withdrawn, so OK
    // moves nothing, and the answered position is forgotten, so that a later move to that same
    // place asks again.
    if (moved.Easting == mUTMAtOpen.Easting && moved.Northing == mUTMAtOpen.Northing) {
        mMoveConfirmed = false;
        mAnsweredUTM.reset();
        return;
    }
    // This position has been answered already, and the answer stands, yes or no. The exact
    // comparison works because an unchanged latitude and longitude give the same UTM values each
    // time.
    if (mAnsweredUTM && mAnsweredUTM->Easting == moved.Easting &&
        mAnsweredUTM->Northing == moved.Northing)
        return;
    const QString text = QStringLiteral("Airport Position was moved from UTM: ") +
                         formatNumber(mUTMAtOpen.Easting, kMovePattern) + QStringLiteral(" , ") +
                         formatNumber(mUTMAtOpen.Northing, kMovePattern) + QStringLiteral(" to ") +
                         formatNumber(moved.Easting, kMovePattern) + QStringLiteral(" , ") +
                         formatNumber(moved.Northing, kMovePattern) + QStringLiteral("\r\n") +
                         QStringLiteral("Update all Airport Scenery Object Positions?");
    mMoveConfirmed = msgBox(text, BoxButtons::YesNo, BoxIcon::Exclamation,
                            QStringLiteral("Airport Object Update")) == BoxResult::Yes;
    // Measured from the position at opening, not from the last preview, because the objects have
    // not moved yet. If the easting goes from 500,000 to 500,250 for a preview and then to
    // 500,400, the offset is 400, not 150.
    mMoveX = moved.Easting - mUTMAtOpen.Easting;
    mMoveY = moved.Northing - mUTMAtOpen.Northing;
    mAnsweredUTM = moved;
}

void frmAirportData::cmdXML_Click() {
    // CreateXML in mode 1 reads gAirportStruct, so the controls have to be stored there first.
    // This can raise the question about moving the objects, and it happens without the check for a
    // blank ident that OK makes.
    FormToStruct(gAirportStruct);
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : QString());
}

// Runs the checks for OK; false means that the entries were not accepted. A blank ident is refused
// before anything is stored. The later questions change single values of the stored record, so
// they have to come after FormToStruct.
bool frmAirportData::checkAndStore() {
    if (txtICAO->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("ERROR - ICAO Identifyer cannot be blank!"), BoxButtons::OK,
               BoxIcon::Critical, QStringLiteral("Vellumark Error Message"));
        txtICAO->setFocus();
        return false;
    }
    FormToStruct(gAirportStruct);

    // A difference of up to 0.1 passes without a question: against a declination of 3, an entry of
    // 3.05 is left alone and 3.25 asks. With no declination at hand there is nothing to compare.
    if (mFSMagDec && std::fabs(gAirportStruct.MagVar - *mFSMagDec) > 0.1) {
        const QString text = QStringLiteral("WARNING - The entered Magnetic Variation is not the "
                                            "same as Flight Simulator Magnetic Variation for this "
                                            "location.") +
                             QStringLiteral("\r\n") + QStringLiteral("Make these values the same?");
        if (msgBox(text, BoxButtons::YesNo, BoxIcon::Information,
                   boxTitle(QStringLiteral(" Warning Message"))) == BoxResult::Yes)
            gAirportStruct.MagVar = *mFSMagDec;
    }

    showFrameTitle(gAppVersion.VersionText + QStringLiteral(" - ") + gAirportStruct.Name +
                   QStringLiteral(" - ") + mScenery->pathfilename);

    // An airport opened without an ident has nothing to change from, so no question is asked.
    // FormToStruct raises letters to upper case, so an ident stored as kxyz counts as changed even
    // when its box was not touched.
    if (!mICAOAtOpen.isEmpty() && mICAOAtOpen != gAirportStruct.ICAOIdent) {
        const QString text =
            QStringLiteral("CONFIRM - Do you want to change the ICAO Identifier for this airport "
                           "from ") +
            mICAOAtOpen + QStringLiteral(" to ") + gAirportStruct.ICAOIdent + QStringLiteral(" ?");
        // A no puts back the ident alone; the other changes made in the dialog stay in the record.
        if (msgBox(text, BoxButtons::YesNo, BoxIcon::Exclamation,
                   QStringLiteral("Vellumark Confirmation Dialog")) == BoxResult::No)
            gAirportStruct.ICAOIdent = mICAOAtOpen;
    }

    // The objects are those of the airport as it was opened (its ident may
    // be about to change; the caller then carries the new one to them).
    if (mMoveConfirmed)
        moveAirportObjectsBy(
            *mScenery, mICAOAtOpen.trimmed().isEmpty() ? gAirportStruct.ICAOIdent : mICAOAtOpen,
            mMoveX, mMoveY);

    return true;
}

} // namespace vmk
