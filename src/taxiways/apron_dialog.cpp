/*
 * Edits one apron through a modal form backed by the shared record gApronStruct. Opening the form
 * builds the widgets, copies the record into them and lists the vertices with freshly derived
 * geographic positions. OK, through checkAndStore, and the XML button, through cmdXML_Click, both
 * end in FormToStruct, which checks the number box before it writes anything. The caller must
 * therefore have filled gApronStruct before the dialog is constructed, and finds the result there
 * afterwards.
 */
#include "taxiways/apron_dialog.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/utm.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "taxiways/apron_struct.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vmk {

namespace {

// An edited apron moves to the current airport. With no current airport (no
// ident at all) it keeps its own rather than losing it.
QString editedApronAirport(const QString& recordIdent) {
    // Trimming serves the test only: an ident made of blanks counts as none, while a real one is
    // returned just as it is held.
    return gAirportStruct.ICAOIdent.trimmed().isEmpty() ? recordIdent : gAirportStruct.ICAOIdent;
}

} // namespace

// Form_Load writes through the control pointers, which are null until buildControls has run, so
// the order of these calls matters. Scenery, window and object are kept as bare pointers that the
// dialog does not own; they must outlive it. The object may be null: the title then shows index 0
// and the XML button shows no preview.
frmApron::frmApron(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                   QWidget* parent)
    : EditorDialog({QStringLiteral("ApronForm"),
                    EditorDialog::Placement::PositionAndSize,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.ok = 0, .cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmApron"));
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void frmApron::buildControls() {
    lblAirport = newAirportLabel(this, QString());
    lstSurface = new QListWidget(this);
    lstSurface->setObjectName(QStringLiteral("lstSurface"));
    // The list holds the same upper-case words that the record's Surface stores, ASPHALT being its
    // default, so they stay untranslated in the French dialog too.
    lstSurface->addItems(apronSurfaceWords());
    // Widths as the list is first shown; the first column is 600 twips.
    ListPoints = newReportList(
        this, QStringLiteral("ListPoints"),
        {QStringLiteral("Num"), QStringLiteral("Map X"), QStringLiteral("Map Y"),
         QStringLiteral("Taxi Lights"), QStringLiteral("Latitude"), QStringLiteral("Longitude"),
         QStringLiteral("UTM Northing"), QStringLiteral("UTM Easting"), QStringLiteral("UTM Zone"),
         QStringLiteral("Latitude"), QStringLiteral("Longitude")},
        {600, 1500, 1500, 1125, 2250, 2250, 2250, 2250, 2250, 2250, 2250});
    chkDrawSurface =
        newCheck(this, QStringLiteral("chkDrawSurface"), QStringLiteral("Draw Surface"));
    chkDrawDetail = newCheck(this, QStringLiteral("chkDrawDetail"), QStringLiteral("Draw Detail"));
    txtSpacing = newBox(this, QStringLiteral("txtSpacing"));
    limitNumber(txtSpacing, QStringLiteral("Edge Light Spacing"), wholeBetween(0, 99999));
    display.build(this, mWindow->Colors.clrBackground);
    // This form has no defaults for its colours.
    display.cmdDefaultColor->hide();

    const bool french = dialogsUseFrench();
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"),
                         french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"),
                         french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    // A hidden widget takes no room in a Qt layout, so Help can stay in the button row below
    // without leaving a gap.
    Command2->hide();
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    useButtons(Command3, Command1);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });

    // The surface list spans rows 1 to 4 of column 0, the checks and the spacing share columns 1
    // to 3, and the display frame fills column 4 over all five rows. A new row has to extend both
    // spans.
    auto* options = new QGridLayout;
    options->addWidget(newLabel(this, QStringLiteral("lblSurface"), QStringLiteral("Surface:")), 0,
                       0);
    options->addWidget(lstSurface, 1, 0, 4, 1);
    options->addWidget(chkDrawSurface, 1, 1, 1, 2);
    options->addWidget(chkDrawDetail, 2, 1, 1, 2);
    options->addWidget(
        newLabel(this, QStringLiteral("lblSpacing"), QStringLiteral("Edge Light Spacing:")), 3, 1);
    options->addWidget(txtSpacing, 3, 2);
    options->addWidget(newLabel(this, QStringLiteral("lblSpacingUnit"), QStringLiteral("m")), 3, 3);
    options->addWidget(display.Frame3, 0, 4, 5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAirport);
    layout->addWidget(ListPoints);
    layout->addLayout(options);
    layout->addLayout(buttons);
}

// The English title joins index and file name, as in "Apron 4 in " followed by the name; the
// French branch shows neither.
void frmApron::Form_Load() {
    const ApronStruct& s = gApronStruct;
    if (dialogsUseFrench())
        setWindowTitle(QStringLiteral("Apron Definition Dialog"));
    else
        setWindowTitle(QStringLiteral("Apron ") + QString::number(mObject ? mObject->Index() : 0) +
                       QStringLiteral(" in ") + mScenery->filename);
    // Goes through the same function as FormToStruct, so the label names the airport that a store
    // would write, which can differ from the record's present one.
    lblAirport->setText(QStringLiteral("Airport: ") + editedApronAirport(s.ICAOIdent));
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    showCheck(chkDrawDetail, s.DrawDetail);
    showCheck(chkDrawSurface, s.DrawSurface);
    showNumber(txtSpacing, s.Spacing, formatNumber(s.Spacing, QStringLiteral("#.0")));
    showWord(lstSurface, s.Surface);
    fillPoints();
}

// One row per vertex, its latitude, longitude and UTM derived on the way.
void frmApron::fillPoints() {
    // Taken as non-const because the derived latitude, longitude and UTM of each used vertex are
    // refreshed in the record itself, already when the form opens.
    ApronStruct& s = gApronStruct;
    ListPoints->clear();
    const int32_t n = usedApronVertices(s);
    for (int32_t i = 1; i <= n; ++i) {
        VertexStruct& v = s.Points[static_cast<size_t>(i - 1)];
        XYToLatLon(*mScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
        // Constructing the item with the tree as its parent appends it as a row and hands its
        // ownership to the tree.
        auto* row = new QTreeWidgetItem(ListPoints);
        // The cells must keep the order of the eleven headings given in buildControls. Latitude
        // and longitude appear twice, in columns 4 and 5 and again in 9 and 10, in two text forms.
        // The lights column reads True for any nonzero flag.
        const QStringList cells{QString::number(i),
                                formatNumber(v.posX, QStringLiteral("#0.0000")),
                                formatNumber(v.posY, QStringLiteral("#0.0000")),
                                v.flag != 0 ? QStringLiteral("True") : QStringLiteral("False"),
                                latLonDMText(v.latitude),
                                latLonDMText(v.longitude),
                                numText(v.utm.Northing),
                                numText(v.utm.Easting),
                                utmZoneText(v.utm.Zone),
                                latLonDMSText(v.latitude),
                                latLonDMSText(v.longitude)};
        for (int c = 0; c < cells.size(); ++c)
            row->setText(c, cells.at(c));
    }
}

// Copies the form into the record. The number check comes before the first write, so a refusal
// leaves the record untouched; past that point nothing fails and the result is true.
bool frmApron::FormToStruct(ApronStruct& s) {
    // OK checks the numeric boxes first; the XML button comes here directly.
    if (!numericBoxesHoldNumbers(this))
        return false;
    const std::optional<double> spacing = strictNumberFrom(txtSpacing);
    s.ICAOIdent = editedApronAirport(s.ICAOIdent);
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    s.DrawDetail = checkFrom(chkDrawDetail, 1);
    s.DrawSurface = checkFrom(chkDrawSurface, 1);
    s.Surface = wordFrom(lstSurface, s.Surface);
    // An untouched box keeps the stored spacing. A typed number is rounded with halves to even, so
    // 2.5 would give 2 and 3.5 would give 4, then held within 2.0e9 either way so that the cast
    // fits an int32_t, whose largest value is 2147483647.
    if (spacing && !Unchanged(txtSpacing))
        s.Spacing = static_cast<int32_t>(std::clamp(roundHalfEven(*spacing), -2.0e9, 2.0e9));
    // The vertices keep their exact positions: the list shows them rounded.
    const int32_t n = usedApronVertices(s);
    // Brings the derived positions into line with posX and posY. Entries beyond the used vertices
    // are spare and left alone.
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = s.Points[static_cast<size_t>(i)];
        XYToLatLon(*mScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
    }
    return true;
}

bool frmApron::checkAndStore() {
    return FormToStruct(gApronStruct);
}

void frmApron::cmdXML_Click() {
    // The store stands first in the condition, so without an object the record is still updated
    // and only the preview is skipped. A refused number stops both.
    if (!FormToStruct(gApronStruct) || !mObject)
        return;
    // Pass 1 is the editor's preview, for which appendApronXML gives the Apron element and the
    // edge lights together.
    showCodeWindow(mObject->CreateXML(*mScenery, 1));
}

// Blocks until the dialog closes. The result of exec is dropped, so the caller is not told here
// whether OK or Cancel ended it.
void showApronDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    frmApron dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
