/*
 * Imports scenery from an XML file in stages: the file is scanned into a scratch document, its
 * objects become checkable rows, and the checked ones are copied into the target document mXML.
 * takeFile sets the path, cmdScan_Click replaces mScratch and refills both lists, cmdSelect_Click
 * checks the object rows near the centre, and cmdImport_Click clears or keeps the target and
 * copies. Rows hold keys into mScratch, so the lists and the scratch document must change
 * together. mBusy bars a second operation while a scan or import runs, and gOKFlag records whether
 * the dialog ended with an import.
 */
#include "editor/xml_import_dialog.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "core/busy_pointer.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "core/utm.h"
#include "editor/frame_globals.h"
#include "editor/xml_import_copy.h"
#include "editor/xml_import_rows.h"
#include "generation/xml_import.h"
#include "map/window_class.h"
#include "platform/progress_display.h"
#include "platform/settings_store.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("XMLImportForm");
const QString kSection = QStringLiteral("Forms\\XMLImportForm");
const QString kLastFileKey = QStringLiteral("LastXMLFile");
// cmdSelect_Click uses the number 2000 beside this text when the box holds no usable radius, so
// the two have to be changed together.
const QString kDefaultRadius = QStringLiteral("2000");
const QString kNoFileCaption = QStringLiteral("Press BROWSE to Select a XML File to Import");
const QString kErrorTitle = QStringLiteral("Vellumark XML Import Error");

const QString kInstructions = QStringLiteral(
    "Instructions:\n\n"
    "1.  Select the XML file with the Browse Button.\n\n"
    "2.  Click on \"Scan XML File\" to scan all objects in the XML file and build the list of "
    "airports and scenery objects.\n\n"
    "3.  Select the airport to import by checking the box next to the name.  You will see this "
    "airport's center coordinates show in the Search Criteria box.\n\n"
    "4.  Enter a search radius and press the Select button to perform a search of all scenery "
    "objects within the coverage distance of the airport.\n\n"
    "5.  Press the Import button to move the selected scenery to the Vellumark screen.");

// Where a row keeps the key of its object in the scratch document.
constexpr int kKeyRole = Qt::UserRole + 1;

// Twips to pixels at the usual 15 twips a pixel.
int twips(int value) {
    // Integer division drops the remainder: 1500 gives 100 pixels and 2500 gives 166.
    return value / 15;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the
    // text boxes would then press one of them.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const char* name, const QString& caption = QString()) {
    auto* l = new QLabel(caption);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit* box(const char* name) {
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    return b;
}

QRadioButton* option(const QString& name, const QString& caption) {
    auto* o = new QRadioButton(caption);
    o->setObjectName(name);
    return o;
}

QTreeWidget* listView(const char* name, const QStringList& columns, const QList<int>& widths) {
    auto* list = new QTreeWidget;
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, twips(widths[i]));
    // With sorting on, a row added later is put in its sorted place at once; fillLists turns this
    // off while it adds rows.
    list->setSortingEnabled(true);
    list->header()->setSortIndicatorShown(true);
    return list;
}

QString counted(int count) {
    return formatNumber(count, QStringLiteral("##0"));
}

// A value of the centre boxes: degrees, decimal minutes and the hemisphere.
LatLonClass centreValue(const QLineEdit* degrees, const QLineEdit* minutes, bool negative,
                        const char* kind) {
    LatLonClass value;
    ClearLatLon(value);
    // The sign is applied after the minutes are added, so that they lead away from zero in both
    // hemispheres: 47 degrees and 30 minutes give 47.5 in the north and -47.5 in the south.
    const double magnitude = ParseDecimal(degrees->text()) + ParseDecimal(minutes->text()) / 60;
    value.DecimalDegrees = negative ? -magnitude : magnitude;
    // The second letter of kind tells the axes apart: 'A' in "LAT" gives N or S, while the 'O' in
    // "LON" gives E or W.
    value.Char = negative ? (kind[1] == 'A' ? u'S' : u'W') : (kind[1] == 'A' ? u'N' : u'E');
    NormalizeLatLon(value, QLatin1String(kind));
    return value;
}

// The scan's progress on the dialog's bar.
class BarProgress final : public ProgressDisplay {
public:
    explicit BarProgress(QProgressBar* bar) : mBar(bar) {}
    void SetFileName(const QString&) override {}
    void SetStep(const QString&) override {}
    void SetPercent(int percent) override {
        if (mBar)
            mBar->setValue(percent);
    }
    void Refresh() override {
        // repaint() draws at once. update() would wait for the event loop, which does not get
        // control back until the synchronous scan returns or runs it itself.
        if (mBar)
            mBar->repaint();
    }

private:
    // Becomes null when the bar is destroyed, which is why both calls test it first.
    QPointer<QProgressBar> mBar;
};

// The importer works in the shared current-airport record: the map window's
// current airport is put back as it was once the scan has run.
class CurrentAirportKept {
public:
    CurrentAirportKept() : mAirport(gCurrentAirport) {
        if (mAirport)
            writeBackCurrentAirport();
        // Taken after the write-back, so the airport object holds its pending edits as well as
        // this copy. With no current airport the shared record is still copied and put back.
        mRecord = gAirportStruct;
    }
    ~CurrentAirportKept() {
        // Pointer and record go back as a pair: the record must belong to the airport that the
        // pointer names.
        gCurrentAirport = mAirport;
        gAirportStruct = mRecord;
    }
    // A copy would restore the globals a second time when it is destroyed, perhaps over later
    // changes.
    CurrentAirportKept(const CurrentAirportKept&) = delete;
    CurrentAirportKept& operator=(const CurrentAirportKept&) = delete;

private:
    AirportClass* mAirport;
    AirportStruct mRecord;
};

// Minutes to six decimals (a few millimetres): the split of a decimal value
// leaves digits of no meaning past them.
QString minutesText(double minutes) {
    // The sign is dropped because the North/South and East/West buttons carry the hemisphere.
    return numText(roundTo(std::fabs(minutes), 6));
}

// Why Select left objects unchecked: a user importing a new scenery would
// otherwise lose them without a word.
QString notSelectedText(const QStringList& names, const QString& radius) {
    // With no names the result is empty, and cmdSelect_Click hides the label in that case. With 8
    // names the first six are written out, followed by "and 2 more".
    if (names.isEmpty())
        return {};
    constexpr int kNamed = 6;
    QString list = names.mid(0, kNamed).join(QStringLiteral(", "));
    if (names.size() > kNamed)
        list += QStringLiteral(" and %1 more").arg(names.size() - kNamed);
    const QString count = names.size() == 1 ? QStringLiteral("1 object lies")
                                            : QStringLiteral("%1 objects lie").arg(names.size());
    return count +
           QStringLiteral(" outside the search radius of %1 m and will not be imported: %2. Check "
                          "their rows, or enter a larger radius and press Select.")
               .arg(radius, list);
}

} // namespace

frmXMLImport::frmXMLImport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmXMLImport"));
    // Installs the standard importer. buildControls has to come before Form_Load, which sets texts
    // and states on the finished controls.
    setScanFunction(nullptr);
    buildControls();
    Form_Load();
}

frmXMLImport::~frmXMLImport() = default;

// A null function selects the standard importer. That one captures this dialog so it can fill
// mReport; a function passed in is not handed the report and has to deliver its results through
// the scenery and window arguments.
void frmXMLImport::setScanFunction(ScanFunction scan) {
    if (!scan)
        scan = [this](SceneryModelClass& scenery, WindowClass& window, const QString& path,
                      ProgressDisplay* progress) {
            ImportXMLFile(scenery, window, path, progress, &mReport);
        };
    mScan = std::move(scan);
}

// Creates the controls without parents; adding them to a layout that belongs to a widget gives
// them one, and with it an owner. The signals are connected last, when the controls they use
// exist. Initial texts and visibility are left to Form_Load.
void frmXMLImport::buildControls() {
    Label1 = label("Label1", QStringLiteral("Filename:"));
    Label2 = label("Label2", kNoFileCaption);
    cmdBrowse = button("cmdBrowse", QStringLiteral("Browse"));
    txtInstructions = new QPlainTextEdit(kInstructions);
    txtInstructions->setObjectName(QStringLiteral("txtInstructions"));
    txtInstructions->setReadOnly(true);

    Frame2 = new QGroupBox(QStringLiteral("Import File Option"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    OptionClear[0] = option(QStringLiteral("OptionClear0"),
                            QStringLiteral("Clear Airport and Start a New Scenery File"));
    OptionClear[1] = option(QStringLiteral("OptionClear1"),
                            QStringLiteral("Add this scenery to the current Airport scenery"));
    auto* clearLayout = new QVBoxLayout(Frame2);
    clearLayout->addWidget(OptionClear[0]);
    clearLayout->addWidget(OptionClear[1]);

    FrameReference = new QGroupBox(QStringLiteral("Scenery Object Search Criteria"));
    FrameReference->setObjectName(QStringLiteral("FrameReference"));
    optionNS[0] = option(QStringLiteral("optionNS0"), QStringLiteral("North"));
    optionNS[1] = option(QStringLiteral("optionNS1"), QStringLiteral("South"));
    optionEW[0] = option(QStringLiteral("optionEW0"), QStringLiteral("East"));
    optionEW[1] = option(QStringLiteral("optionEW1"), QStringLiteral("West"));
    TextLatDeg = box("TextLatDeg");
    TextLatMin = box("TextLatMin");
    TextLonDeg = box("TextLonDeg");
    TextLonMin = box("TextLonMin");
    TxtCoverage = box("TxtCoverage");
    cmdSelect = button("cmdSelect", QStringLiteral("Select"));
    lblChecked = label("lblChecked");
    // Radio buttons exclude one another among the children of one parent. The two pairs therefore
    // get a container each; placed directly in FrameReference, the four would form one group and
    // choosing East would clear North.
    auto* nsGroup = new QWidget;
    auto* nsLayout = new QHBoxLayout(nsGroup);
    nsLayout->setContentsMargins(0, 0, 0, 0);
    nsLayout->addWidget(optionNS[0]);
    nsLayout->addWidget(optionNS[1]);
    auto* ewGroup = new QWidget;
    auto* ewLayout = new QHBoxLayout(ewGroup);
    ewLayout->setContentsMargins(0, 0, 0, 0);
    ewLayout->addWidget(optionEW[0]);
    ewLayout->addWidget(optionEW[1]);
    // A label shows its "&" as a mnemonic only with a buddy: Alt+L and Alt+G
    // go to the degree boxes.
    auto* latitudeCaption = label("lblLatitudeCaption", QStringLiteral("&Latitude :"));
    latitudeCaption->setBuddy(TextLatDeg);
    auto* longitudeCaption = label("lblLongitudeCaption", QStringLiteral("Lon&gitude :"));
    longitudeCaption->setBuddy(TextLonDeg);
    // The radius box holds five digits and more, in any style.
    TxtCoverage->setMinimumWidth(
        TxtCoverage->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    auto* search = new QGridLayout(FrameReference);
    search->addWidget(latitudeCaption, 0, 0);
    search->addWidget(nsGroup, 0, 1);
    search->addWidget(TextLatDeg, 0, 2);
    search->addWidget(new QLabel(QStringLiteral("deg.")), 0, 3);
    search->addWidget(TextLatMin, 0, 4);
    search->addWidget(new QLabel(QStringLiteral("min.")), 0, 5);
    search->addWidget(longitudeCaption, 1, 0);
    search->addWidget(ewGroup, 1, 1);
    search->addWidget(TextLonDeg, 1, 2);
    search->addWidget(new QLabel(QStringLiteral("deg.")), 1, 3);
    search->addWidget(TextLonMin, 1, 4);
    search->addWidget(new QLabel(QStringLiteral("min.")), 1, 5);
    search->addWidget(new QLabel(QStringLiteral("Search Radius")), 2, 0);
    search->addWidget(TxtCoverage, 2, 2);
    search->addWidget(new QLabel(QStringLiteral("meters from Center Point")), 2, 3, 1, 3);
    search->addWidget(cmdSelect, 3, 0);
    search->addWidget(lblChecked, 3, 1, 1, 5);
    lblNotSelected = label("lblNotSelected");
    lblNotSelected->setWordWrap(true);
    lblNotSelected->hide();
    search->addWidget(lblNotSelected, 4, 0, 1, 6);

    Frame1 = new QGroupBox(QStringLiteral("XML File Objects"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblLatitude = label("lblLatitude");
    lblLongitude = label("lblLongitude");
    lblCoverage = label("lblCoverage");
    auto* summary = new QGridLayout(Frame1);
    summary->addWidget(new QLabel(QStringLiteral("Center Latitude:")), 0, 0);
    summary->addWidget(lblLatitude, 0, 1);
    summary->addWidget(new QLabel(QStringLiteral("Center Longitude:")), 1, 0);
    summary->addWidget(lblLongitude, 1, 1);
    lblCoverageCaption = label("lblCoverageCaption");
    summary->addWidget(lblCoverageCaption, 2, 0);
    summary->addWidget(lblCoverage, 2, 1);
    // The index is the slot of lblObjCount that showScanSummary fills, so it has to agree with the
    // indexes used there. The position in this array decides just the row on screen.
    const struct {
        int index;
        const char* caption;
    } counts[] = {{4, "Airports"}, {2, "VOR"}, {5, "Buildings"}, {7, "3D Objects"}, {3, "NDB"}};
    int row = 0;
    for (const auto& c : counts) {
        lblObjCount[c.index] = new QLabel;
        lblObjCount[c.index]->setObjectName(QStringLiteral("lblObjCount%1").arg(c.index));
        summary->addWidget(new QLabel(QLatin1String(c.caption)), row, 2);
        summary->addWidget(lblObjCount[c.index], row++, 3);
    }
    txtImportNotes = new QPlainTextEdit;
    txtImportNotes->setObjectName(QStringLiteral("txtImportNotes"));
    txtImportNotes->setReadOnly(true);
    txtImportNotes->setMaximumHeight(80);
    txtImportNotes->hide();
    // The loop has left row one past the last count, so with five counts in rows 0 to 4 the notes
    // take row 5 across all four columns.
    summary->addWidget(txtImportNotes, row, 0, 1, 4);

    lvwAirports =
        listView("lvwAirports",
                 {"ICAO", "Name", "City", "State", "Country", "Region", "Latitude", "Longitude"},
                 {1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500});
    lvwObjects =
        listView("lvwObjects",
                 {"Index", "Object Name", "Latitude", "Longitude", "Altitude", "Scale", "GUID"},
                 {800, 2500, 1800, 1800, 1000, 1000, 4500});
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(lvwAirports, QStringLiteral("Airports"));
    SSTab1->addTab(lvwObjects, QStringLiteral("Scenery Objects"));

    fraAirport = new QGroupBox(QStringLiteral("Airport Object Details"));
    fraAirport->setObjectName(QStringLiteral("fraAirport"));
    lblAirportLatitude = label("lblAirportLatitude");
    lblAirportLongitude = label("lblAirportLongitude");
    lblAirportElevation = label("lblAirportElevation");
    auto* details = new QGridLayout(fraAirport);
    details->addWidget(new QLabel(QStringLiteral("Latitude:")), 0, 0);
    details->addWidget(lblAirportLatitude, 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Longitude:")), 1, 0);
    details->addWidget(lblAirportLongitude, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Elevation:")), 2, 0);
    details->addWidget(lblAirportElevation, 2, 1);
    // The order has to match the array that countAirportDetails returns, because
    // lvwAirports_DblClick writes count i into label i.
    const char* detailCaptions[] = {"Runways",    "Helipads",    "ILS",
                                    "Aprons",     "Taxi Points", "Taxi Segments",
                                    "Taxi Signs", "Taxi Names",  "Taxi Parking Areas"};
    for (int i = 0; i < 9; ++i) {
        lblAirportCount[i] = new QLabel;
        lblAirportCount[i]->setObjectName(QStringLiteral("lblAirportCount%1").arg(i));
        // Five captions go down a column pair before the next pair starts: index 4 lands in row 4,
        // columns 2 and 3, and index 6 in row 1, columns 4 and 5.
        details->addWidget(new QLabel(QLatin1String(detailCaptions[i])), i % 5, 2 + 2 * (i / 5));
        details->addWidget(lblAirportCount[i], i % 5, 3 + 2 * (i / 5));
    }

    barProgress = new QProgressBar;
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setRange(0, 100);
    Label3 = label("Label3", QStringLiteral("Double-Click on Airport to see details..."));
    cmdScan = button("cmdScan", QStringLiteral("Scan XML File"));
    cmdImport = button("cmdImport", QStringLiteral("Import XML"));
    Command2 = button("Command2", QStringLiteral("Close"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Label1);
    fileRow->addWidget(Label2, 1);
    fileRow->addWidget(cmdBrowse);
    // The instructions keep a readable width when the scan summary appears
    // beside them.
    txtInstructions->setMinimumWidth(txtInstructions->fontMetrics().horizontalAdvance(
        QStringLiteral("Select the airport to import by")));
    auto* top = new QGridLayout;
    top->setColumnStretch(0, 1);
    top->addWidget(txtInstructions, 0, 0, 2, 1);
    top->addWidget(Frame2, 0, 1);
    top->addWidget(FrameReference, 1, 1);
    top->addWidget(Frame1, 0, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label3);
    buttons->addWidget(barProgress, 1);
    buttons->addWidget(cmdScan);
    buttons->addWidget(cmdImport);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(top);
    layout->addWidget(fraAirport);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
    resize(760, 640);

    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    // clicked is sent for a user's click and not for setChecked(), so the preset made in Form_Load
    // does not run the handler.
    connect(OptionClear[1], &QRadioButton::clicked, this, [this] { OptionClear_Click(1); });
    connect(OptionClear[0], &QRadioButton::clicked, this, [this] { OptionClear_Click(0); });
    connect(cmdScan, &QPushButton::clicked, this, [this] { cmdScan_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(lvwAirports, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        lvwAirports->setCurrentItem(item);
        lvwAirports_Click();
    });
    connect(lvwAirports, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // lvwAirports_DblClick works from the current item, so the row that was hit is made
        // current first.
        lvwAirports->setCurrentItem(item);
        lvwAirports_DblClick();
    });
    selectAllTextOnFocus(this);
}

// Puts the controls in their state before a scan. It runs once, from the constructor; what has to
// happen at a later showing belongs in Form_Activate. The frames and lists hidden here appear when
// a scan or a double-click has something to put in them.
void frmXMLImport::Form_Load() {
    setWindowTitle(boxTitle(QStringLiteral(" XML IMPORT")));
    Command2->setText(gDesktop.language == 1 ? QStringLiteral("&Annuler")
                                             : QStringLiteral("&Cancel"));
    cmdImport->setText(QStringLiteral("&IMPORT XML"));
    lblCoverageCaption->setText(gDesktop.language == 1 ? QStringLiteral("Couverture :")
                                                       : QStringLiteral("Coverage :"));
    for (QLineEdit* b : {TextLatDeg, TextLatMin, TextLonDeg, TextLonMin})
        b->clear();
    OptionClear[0]->setChecked(true);
    optionNS[0]->setChecked(true);
    optionEW[0]->setChecked(true);
    mFileName.clear();
    cmdScan->setEnabled(false);
    cmdImport->setEnabled(false);
    Frame1->hide();
    fraAirport->hide();
    Label3->hide();
    lvwAirports->hide();
    lvwObjects->hide();
    barProgress->hide();
    LoadLibraryObjectsList();
}

void frmXMLImport::showEvent(QShowEvent* event) {
    Form_Activate();
    QDialog::showEvent(event);
}

// Runs whenever the dialog is shown and offers the file remembered from the last scan or import.
// Without a remembered file the controls stay as they are. With one, Import is switched off, so a
// dialog opened again needs a new scan even though the rows of the earlier one may still be
// listed.
void frmXMLImport::Form_Activate() {
    RestoreFormPlacement(kFormKey, this);
    const QString last = ReadSetting(kSection, kLastFileKey);
    if (last.trimmed().isEmpty())
        return;
    takeFile(last);
    gDesktop.LastImportDirectory = mImportFolder;
    // Being shown while a scan or import runs must not make Scan available again.
    cmdScan->setEnabled(!mBusy);
    cmdImport->setEnabled(false);
    cmdScan->setFocus();
}

// Sets the path and the parts derived from it together, so they describe the same file. The root
// name stops at the first dot: "field.v2.xml" gives "field". Rows of an earlier scan are left
// alone here; cmdBrowse_Click clears them itself.
void frmXMLImport::takeFile(const QString& path) {
    mFilePath = path;
    mFileName = GetFileName(path);
    mImportFolder = GetDirectory(path);
    mRootName = mFileName.section(QLatin1Char('.'), 0, 0);
    Label2->setText(mFileName);
}

void frmXMLImport::resizeEvent(QResizeEvent* event) {
    SSTab1->setCurrentIndex(0);
    QDialog::resizeEvent(event);
}

void frmXMLImport::keyPressEvent(QKeyEvent* event) {
    // Esc presses Select, the form's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdSelect->click();
        // QDialog's own key handling would answer Esc by rejecting the dialog, so the event must
        // not be passed on.
        return;
    }
    QDialog::keyPressEvent(event);
}

// The window's close box arrives here through QDialog, so it gets the same busy check and
// placement saving as the button.
void frmXMLImport::reject() {
    Command2_Click();
}

void frmXMLImport::Command2_Click() {
    if (mBusy)
        return;
    gOKFlag = kFalse;
    SaveFormPlacement(kFormKey, this);
    // The call names the base class on purpose: a plain reject() would come back to this method
    // through the override and recurse.
    QDialog::reject();
}

// Sets the flag as well as the buttons, because closing can be asked for without a button:
// reject() leads to Command2_Click, which tests the flag. Passing false enables all four buttons,
// Import included, so a caller that wants one off has to say so afterwards.
void frmXMLImport::setBusy(bool busy) {
    mBusy = busy;
    for (QPushButton* b : {cmdBrowse, cmdScan, cmdImport, Command2})
        b->setEnabled(!busy);
}

void frmXMLImport::cmdBrowse_Click() {
    if (mBusy)
        return;
    const QString chosen =
        openFileName(QString(), gDesktop.LastImportDirectory,
                     QStringLiteral("XML (*.xml *.XML *.txt *.TXT);;All files (*)"));
    if (chosen.isEmpty()) {
        // Cancelling the file box keeps the earlier file, its rows and the state of the buttons.
        Label2->setText(mFileName.isEmpty() ? kNoFileCaption : mFileName);
        return;
    }
    takeFile(chosen);
    gDesktop.LastImportDirectory = mImportFolder;
    cmdScan->setEnabled(true);
    cmdScan->setFocus();
    // The rows belong to the file scanned before. They are removed and Import is switched off
    // until the new file has been scanned.
    cmdImport->setEnabled(false);
    lvwAirports->clear();
    lvwObjects->clear();
    lblChecked->clear();
    lblNotSelected->hide();
}

// Writes a centre in the form that centreValue reads back: unsigned degrees and minutes, with the
// hemisphere on the buttons. A longitude with Degrees -122 and the letter W is shown as 122 with
// West chosen. A letter other than N or E selects South or West.
void frmXMLImport::showCentre(const LatLonClass& latitude, const LatLonClass& longitude) {
    TextLatDeg->setText(numText(std::fabs(latitude.Degrees)));
    TextLatMin->setText(minutesText(latitude.decimalMinutesSeconds()));
    (latitude.Char == u'N' ? optionNS[0] : optionNS[1])->setChecked(true);
    TextLonDeg->setText(numText(std::fabs(longitude.Degrees)));
    TextLonMin->setText(minutesText(longitude.decimalMinutesSeconds()));
    (longitude.Char == u'E' ? optionEW[0] : optionEW[1])->setChecked(true);
}

// Choosing to add to the current scenery offers the target's own centre for the search; choosing a
// new scenery leaves the boxes alone. The rows keep their check marks until Select is pressed. A
// radius already typed is kept.
void frmXMLImport::OptionClear_Click(int index) {
    if (index != 1 || !mXML)
        return;
    showCentre(mXML->centerLat, mXML->centerLon);
    if (TxtCoverage->text().isEmpty())
        TxtCoverage->setText(kDefaultRadius);
}

void frmXMLImport::cmdScan_Click() {
    if (mBusy)
        return;
    if (mFileName.trimmed().isEmpty()) {
        msgBox(QStringLiteral("Error - You must select a XML file to Import"), BoxButtons::OK,
               BoxIcon::Information, kErrorTitle);
        return;
    }
    setBusy(true);
    // The rows go before mScratch is replaced, since their keys refer to the old scratch document.
    lvwAirports->clear();
    lvwObjects->clear();
    lblChecked->clear();
    lblNotSelected->clear();
    lblNotSelected->hide();
    fraAirport->hide();
    // The scan gets a window state and a document of its own, so the target document and its map
    // window are not what it fills.
    mScratchWindow = std::make_unique<WindowClass>();
    mScratchWindow->SetWindowColors();
    mScratch = std::make_unique<SceneryModelClass>();
    ResetSceneryModel(*mScratch);
    barProgress->setValue(0);
    barProgress->show();
    // Notes from an earlier scan must not appear under this one.
    mReport = {};
    {
        // The inner block limits how long this object lives: its destructor puts the current
        // airport back before the summary and lists are built, and also if the scan throws.
        const CurrentAirportKept kept;
        BarProgress progress(barProgress);
        mScan(*mScratch, *mScratchWindow, mFilePath, &progress);
    }
    barProgress->hide();
    showScanSummary();
    fillLists();
    rememberXmlImportFile(mFilePath);
    // This enables Import too, so the test on the row counts has to follow it.
    setBusy(false);
    // A scan that found nothing to list leaves nothing to import: its notes
    // say what the file held.
    cmdImport->setEnabled(lvwAirports->topLevelItemCount() + lvwObjects->topLevelItemCount() > 0);
    Label3->show();
    lvwAirports->show();
    lvwObjects->show();
    SSTab1->setCurrentIndex(0);
}

void frmXMLImport::showScanSummary() {
    const SceneryModelClass& s = *mScratch;
    lblLatitude->setText(latLonDMText(s.centerLat));
    lblLongitude->setText(latLonDMText(s.centerLon));
    lblCoverage->setText(formatNumber(s.LatRange, QStringLiteral("#.000")));
    lblObjCount[2]->setText(counted(s.nVor));
    lblObjCount[3]->setText(counted(s.nNDB));
    lblObjCount[4]->setText(counted(s.nAirport));
    lblObjCount[5]->setText(counted(s.nBldg));
    lblObjCount[7]->setText(counted(s.n3DObjects));
    showCentre(s.centerLat, s.centerLon);
    // A radius above zero entered before the scan is kept; the centre boxes, in contrast, were
    // just overwritten with the centre of the scanned file.
    if (ParseDecimal(TxtCoverage->text()) <= 0)
        TxtCoverage->setText(kDefaultRadius);
    txtImportNotes->setPlainText(mReport.lines().join(QLatin1Char('\n')));
    txtImportNotes->setVisible(!mReport.isEmpty());
    Frame1->show();
}

void frmXMLImport::fillLists() {
    // Sorting is off while rows are added, so that they are not moved about one by one; it is
    // switched on again below and each list is sorted once.
    lvwAirports->setSortingEnabled(false);
    lvwObjects->setSortingEnabled(false);
    for (auto it = mScratch->objects.begin(); it != mScratch->objects.end(); ++it) {
        QStringList texts = importAirportRow(*it);
        QTreeWidget* list = lvwAirports;
        if (texts.isEmpty()) {
            texts = importObjectRow(*it);
            list = lvwObjects;
        }
        // An object that neither function describes gets no row of its own. It can still be
        // imported, because copyImportedObjects brings along the objects that carry the ident of a
        // checked airport.
        if (texts.isEmpty())
            continue;
        auto* row = new QTreeWidgetItem(texts);
        // The row stores the key rather than its position, because sorting moves rows. objectOfRow
        // turns the key back into the object.
        row->setData(0, kKeyRole, it.key());
        row->setCheckState(0, Qt::Unchecked);
        list->addTopLevelItem(row);
    }
    lvwAirports->setSortingEnabled(true);
    lvwAirports->sortByColumn(0, Qt::AscendingOrder);
    lvwObjects->setSortingEnabled(true);
    // Column 2 is the latitude. The cells hold strings, so the order is that of the text and not
    // of the numbers.
    lvwObjects->sortByColumn(2, Qt::AscendingOrder);
}

// Gives null for a missing row or before the first scan. Callers also test the result of the key
// lookup, so a row without an object is passed over or treated as not selected.
SceneryObject* frmXMLImport::objectOfRow(const QTreeWidgetItem* row) const {
    if (!row || !mScratch)
        return nullptr;
    return mScratch->objects.Item(row->data(0, kKeyRole).toString());
}

// Takes the first checked airport in the order shown, which need not be the row just clicked: with
// the first and third rows checked, the first stays the centre. Running Select then sets the check
// marks of the object rows anew, replacing those made by hand. With no airport checked, the centre
// and the object rows stay as they are.
void frmXMLImport::lvwAirports_Click() {
    for (int i = 0; i < lvwAirports->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvwAirports->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        auto* airport = dynamic_cast<AirportClass*>(objectOfRow(row));
        if (!airport)
            return;
        mCenterLat = airport->record().latitude;
        mCenterLon = airport->record().longitude;
        NormalizeLatLon(mCenterLat, QStringLiteral("LAT"));
        NormalizeLatLon(mCenterLon, QStringLiteral("LON"));
        // cmdSelect_Click reads the centre back from the boxes, so they must be filled before it
        // is called. mCenterLat and mCenterLon end up with the values as rounded for display.
        showCentre(mCenterLat, mCenterLon);
        cmdSelect_Click();
        return;
    }
}

void frmXMLImport::lvwAirports_DblClick() {
    QTreeWidgetItem* selected = lvwAirports->currentItem();
    if (!selected || !mScratch)
        return;
    // The airport is found by the ident in the first column, and the search stops at the first
    // match in the scratch document.
    const QString ident = selected->text(0);
    for (SceneryObject& object : mScratch->objects) {
        auto* airport = dynamic_cast<AirportClass*>(&object);
        if (!airport || airport->record().ICAOIdent != ident)
            continue;
        const AirportStruct& r = airport->record();
        const std::array<int, 9> counts = countAirportDetails(*airport, *mScratch);
        fraAirport->setTitle(ident + QStringLiteral(" Airport Details"));
        for (int i = 0; i < 9; ++i)
            lblAirportCount[i]->setText(counted(counts[static_cast<size_t>(i)]));
        lblAirportLatitude->setText(latLonDMText(r.latitude));
        lblAirportLongitude->setText(latLonDMText(r.longitude));
        lblAirportElevation->setText(displayNumber(r.altitude.Number) + QLatin1Char(' ') +
                                     r.altitude.unit);
        fraAirport->show();
        return;
    }
}

void frmXMLImport::cmdSelect_Click() {
    // The boxes are the source of the centre, whether an airport, a scan or the user filled them.
    mCenterLat = centreValue(TextLatDeg, TextLatMin, !optionNS[0]->isChecked(), "LAT");
    mCenterLon = centreValue(TextLonDeg, TextLonMin, !optionEW[0]->isChecked(), "LON");
    double radius = ParseDecimal(TxtCoverage->text());
    if (radius <= 0) {
        // The value used is also written to the box, because the message about unselected objects
        // quotes the box's text as the radius.
        TxtCoverage->setText(kDefaultRadius);
        radius = 2000;
    }
    const double d = selectHalfSide(radius);
    int count = 0;
    QStringList outside;
    for (int i = 0; i < lvwObjects->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvwObjects->topLevelItem(i);
        const SceneryObject* object = objectOfRow(row);
        const bool take =
            object && withinSelectSquare(object->latitude(), object->longitude(),
                                         mCenterLat.DecimalDegrees, mCenterLon.DecimalDegrees, d);
        // The mark is set both ways, so rows checked by hand outside the area lose their mark.
        // Airport rows are not touched.
        row->setCheckState(0, take ? Qt::Checked : Qt::Unchecked);
        count += take ? 1 : 0;
        if (!take)
            outside << row->text(1).trimmed();
    }
    // With ten rows of which three are taken, this reads "3 Objects Selected", while the label
    // below names six of the other seven and adds "and 1 more".
    lblChecked->setText(QLatin1Char(' ') + QString::number(count) +
                        QStringLiteral(" Objects Selected"));
    lblNotSelected->setText(notSelectedText(outside, TxtCoverage->text().trimmed()));
    lblNotSelected->setVisible(!outside.isEmpty());
}

void frmXMLImport::FindSelectedCenter(double& latitude, double& longitude) const {
    // The limits start inside out, south above north and west above east. If they are still so at
    // the end, no usable coordinate was found and the result for that axis is 0.
    double south = 90, north = -90, west = 180, east = -180;
    for (const QTreeWidget* list : {lvwAirports, lvwObjects}) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            if (row->checkState(0) != Qt::Checked)
                continue;
            const SceneryObject* object = objectOfRow(row);
            if (!object)
                continue;
            // A zero coordinate counts as not set and is left out; latitude and longitude are
            // judged separately, so one can count without the other.
            if (const double lat = object->latitude(); lat != 0) {
                south = std::min(south, lat);
                north = std::max(north, lat);
            }
            if (const double lon = object->longitude(); lon != 0) {
                west = std::min(west, lon);
                east = std::max(east, lon);
            }
        }
    }
    // This is the middle of the extent and not the average: latitudes 47.0, 47.2 and 48.0 give
    // 47.5, however many objects lie near 47.
    latitude = south <= north ? (south + north) / 2 : 0;
    longitude = west <= east ? (west + east) / 2 : 0;
}

QString frmXMLImport::newProjectPath() const {
    // The project is named after the XML file; a name some file already has
    // gets a number, so that a later save never overwrites that file. It stays
    // in the folder of the project it replaces, or, when the window held no
    // project file yet, goes beside the XML file: both folders are there, so
    // File > Save works at once.
    const QString folder =
        QFileInfo(mXML->pathfilename.isEmpty() ? mFilePath : mXML->pathfilename).absolutePath();
    // completeBaseName() cuts at the last dot, unlike mRootName: "field.v2.xml" becomes
    // "field.v2_Import.vmk", and if that exists the next name tried is "field.v2_Import2.vmk".
    const QString base = QFileInfo(mFileName).completeBaseName() + QStringLiteral("_Import");
    QString path = joinPath(folder, base + QStringLiteral(".vmk"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = joinPath(folder, base + QString::number(n) + QStringLiteral(".vmk"));
    return path;
}

// Returns false if the user cancels, with the document still untouched. The question is skipped
// when no askSave is set, when nothing was modified or when the document has no objects; an answer
// other than "cancel" lets the clearing go ahead.
bool frmXMLImport::clearTarget() {
    // Clearing loses the document's changes: they may be saved first.
    if (askSave && mXML->FileModifiedFlag != 0 && !mXML->objects.isEmpty() &&
        askSave() == QLatin1String("cancel"))
        return false;
    // Asked before the reset, while the document still has the objects among which the current
    // airport may be.
    const bool currentHere = isCurrentAirportOf(*mXML);
    // newProjectPath looks at the path of the project being replaced, so it is called before the
    // document is reset.
    mXML->filename = newProjectPath();
    ResetSceneryModel(*mXML);
    if (currentHere)
        resetCurrentAirport();
    mXML->name = mFileName + QStringLiteral(" Import");
    double latitude = 0, longitude = 0;
    // The checked rows refer to the scratch document, which the reset does not affect. This centre
    // lasts if just scenery objects are imported; copyImportedObjects moves it to each airport it
    // copies into a new scenery.
    FindSelectedCenter(latitude, longitude);
    ClearLatLon(mXML->centerLat);
    mXML->centerLat.DecimalDegrees = latitude;
    NormalizeLatLon(mXML->centerLat, QStringLiteral("LAT"));
    ClearLatLon(mXML->centerLon);
    mXML->centerLon.DecimalDegrees = longitude;
    NormalizeLatLon(mXML->centerLon, QStringLiteral("LON"));
    UpdateMetersPerSecond(*mXML);
    LatLonToUTM(mXML->centerLat, mXML->centerLon, mXML->utm, *mXML);
    return true;
}

void frmXMLImport::copyCheckedRows() {
    ImportChoice choice;
    choice.newScenery = OptionClear[0]->isChecked();
    // Collects the checked objects in the order shown. The order matters for airports: the last
    // one copied becomes the current airport, so sorting the list differently can change which one
    // that is.
    const auto checked = [this](const QTreeWidget* list, QList<SceneryObject*>& into) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
                if (SceneryObject* object = objectOfRow(list->topLevelItem(i)))
                    into.push_back(object);
    };
    checked(lvwAirports, choice.airports);
    checked(lvwObjects, choice.objects);

    // The copies travel through the shared edit records: the target's current
    // airport is stored first, and the airport copied last becomes current.
    AirportClass* before = isCurrentAirportOf(*mXML) ? gCurrentAirport : nullptr;
    if (before)
        writeBackCurrentAirport();
    // Copied after the write-back and before the copying reuses the shared record, so that it can
    // be restored if no airport is imported.
    const AirportStruct beforeRecord = gAirportStruct;
    // Remembers a current airport that does not belong to the target document, so that an import
    // without airports can make it current again.
    AirportClass* const other = before ? nullptr : gCurrentAirport;
    // While the shared record carries the data of one imported object after another, no airport
    // may count as its owner.
    gCurrentAirport = nullptr;
    const ImportCopyResult copied = copyImportedObjects(*mXML, *mWindow, *mScratch, choice);
    if (copied.lastAirport) {
        // The record and the pointer are set together here and in the other branch, so the shared
        // record matches the airport that is current afterwards.
        gAirportStruct = copied.lastAirport->record();
        gCurrentAirport = copied.lastAirport;
    } else {
        gAirportStruct = beforeRecord;
        gCurrentAirport = before ? before : other;
    }
    gSceneryOpenFlag = kTrue;
    // Zero is taken as not set. The value comes from the shared record, which by now is that of
    // the last imported airport, or the earlier record if no airport was copied.
    if (mXML->MagVar == 0)
        mXML->MagVar = gAirportStruct.MagVar;
    UpdateImportedCoordinates(*mXML);
    KeepImportedIlsPlaces(*mXML, copied.copies);
    // Segments are joined to points and parking spots after the coordinates above have been
    // updated, because linking needs the map positions of the copies.
    linkImportedSegments(*mXML, copied.copies);
    // Objects passed over because they had already been copied are not in this number.
    if (copied.notFiled > 0)
        msgBox(QString::number(copied.notFiled) +
                   QStringLiteral(" objects could not be added to the scenery: their keys are "
                                  "in use."),
               BoxButtons::OK, BoxIcon::Exclamation, kErrorTitle);
}

void frmXMLImport::cmdImport_Click() {
    if (mBusy || !mXML || !mWindow)
        return;
    if (lvwAirports->topLevelItemCount() == 0 && lvwObjects->topLevelItemCount() == 0) {
        // A scanned file of nothing the program reads says what it held.
        if (mScratch && !mReport.notImported.isEmpty())
            msgBox(QStringLiteral("Nothing in ") + mFileName +
                       QStringLiteral(" can be imported.\r\n") +
                       mReport.lines().join(QStringLiteral("\r\n")),
                   BoxButtons::OK, BoxIcon::Information, kErrorTitle);
        else
            msgBox(QStringLiteral("Error - You must Scan the XML File first before Importing"),
                   BoxButtons::OK, BoxIcon::Information, kErrorTitle);
        return;
    }
    setBusy(true);
    BusyPointer busy;
    // clearTarget runs just for a new scenery, and its false, meaning the user cancelled, skips
    // the copying. When adding, the target's objects stay and go is true.
    const bool go = !OptionClear[0]->isChecked() || clearTarget();
    // The window takes its file paths again from the file name: an import
    // added to a project leaves the project's own full path there.
    if (go && !OptionClear[0]->isChecked() && !mXML->pathfilename.isEmpty())
        mXML->filename = mXML->pathfilename;
    if (go) {
        rememberXmlImportFile(mFilePath);
        copyCheckedRows();
        gOKFlag = kTrue;
        mXML->FileModifiedFlag = kTrue;
    }
    // After a cancelled clearing the dialog stays open with its rows and check marks, ready for
    // another try.
    setBusy(false);
    if (go) {
        // accept() does not pass through Command2_Click, so the placement has to be saved here as
        // well.
        SaveFormPlacement(kFormKey, this);
        accept();
    }
}

// The one dialog is kept between openings, and with it the last scan and the radius. If it is
// deleted, the QPointer becomes null and the next call makes a new one. The caller has to supply
// mXML and mWindow, without which Import does nothing.
frmXMLImport& xmlImportDialog() {
    static QPointer<frmXMLImport> dialog;
    if (!dialog)
        dialog = new frmXMLImport;
    return *dialog;
}

// Form_Activate reads this value at the next showing and treats a blank one as no file.
void rememberXmlImportFile(const QString& path) {
    WriteSetting(kSection, kLastFileKey, path);
}

} // namespace vmk
