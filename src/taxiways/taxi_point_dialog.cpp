/*
 * Edits one taxiway point in a modal dialog. The controls are filled from gTaxiPointStruct and
 * written back to that same global record, both on a successful check and before an XML preview,
 * so the caller has to load the record before opening the dialog and read the result from it
 * afterwards. The object passed in serves only to build the preview. Latitude, longitude and UTM
 * are derived from the map position on loading and again on storing.
 */
#include "taxiways/taxi_point_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_point_struct.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vmk {

namespace {

// The order matches the optType buttons: Form_Load uses an index into this list to pick a button,
// and FormToStruct maps the button back to the word. A new type has to be added at the same place
// in both, and in the captions.
const QStringList kTypes{QStringLiteral("NORMAL"), QStringLiteral("HOLD_SHORT"),
                         QStringLiteral("ILS_HOLD_SHORT")};

} // namespace

dlgTaxiPoint::dlgTaxiPoint(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                           QWidget* parent)
    : EditorDialog({QStringLiteral("TaxiPointForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.ok = 0, .cancel = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    // The controls must exist before Form_Load, which writes into them without checking for null.
    setObjectName(QStringLiteral("dlgTaxiPoint"));
    setWindowTitle(QStringLiteral("Taxiway Point"));
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void dlgTaxiPoint::buildControls() {
    lblAirport = newAirportLabel(this, QString());
    txtIndex = newBox(this, QStringLiteral("txtIndex"));
    txtIndex->setReadOnly(true);
    txtXCoord = newBox(this, QStringLiteral("txtXCoord"));
    txtYCoord = newBox(this, QStringLiteral("txtYCoord"));
    limitNumber(txtXCoord, QStringLiteral("Airport Coordinate X"), kMapOffsetRange);
    limitNumber(txtYCoord, QStringLiteral("Airport Coordinate Y"), kMapOffsetRange);
    auto* coordinates = new QGridLayout;
    // The label numbers don't follow the rows: the index label in row 0 is number 2, while X and Y
    // are 0 and 1.
    coordinates->addWidget(
        newLabel(this, arrayName("lblCoordinate", 2), QStringLiteral("Point Index:")), 0, 0);
    coordinates->addWidget(txtIndex, 0, 1);
    coordinates->addWidget(
        newLabel(this, arrayName("lblCoordinate", 0), QStringLiteral("Airport Coordinate X:")), 1,
        0);
    coordinates->addWidget(txtXCoord, 1, 1);
    coordinates->addWidget(
        newLabel(this, arrayName("lblCoordinate", 1), QStringLiteral("Airport Coordinate Y:")), 2,
        0);
    coordinates->addWidget(txtYCoord, 2, 1);

    QGroupBox* position =
        newFrame(this, QStringLiteral("FrameComment"), QStringLiteral("Position"));
    auto* positionLayout = new QVBoxLayout(position);
    // Label 0 shows latitude and label 1 longitude, as Form_Load fills them; editing X or Y
    // doesn't refresh them here.
    for (int i = 0; i < 2; ++i) {
        lblCoord[i] = newLabel(position, arrayName("lblCoord", i));
        positionLayout->addWidget(lblCoord[i]);
    }

    QGroupBox* types = newFrame(this, QStringLiteral("Frame1"), QStringLiteral("Point Type:"));
    auto* typeLayout = new QVBoxLayout(types);
    const QStringList typeCaptions{QStringLiteral("Normal"), QStringLiteral("Hold Short"),
                                   QStringLiteral("ILS Hold Short")};
    for (int i = 0; i < 3; ++i) {
        optType[i] = newOption(types, arrayName("optType", i), typeCaptions[i]);
        typeLayout->addWidget(optType[i]);
    }
    // Orientation has its own group box because Qt makes radio buttons exclusive among siblings;
    // under one parent, choosing a type would clear the orientation.
    QGroupBox* orientation =
        newFrame(this, QStringLiteral("Frame2"), QStringLiteral("Orientation:"));
    auto* orientationLayout = new QVBoxLayout(orientation);
    optOrientation[0] =
        newOption(orientation, arrayName("optOrientation", 0), QStringLiteral("Forward"));
    optOrientation[1] =
        newOption(orientation, arrayName("optOrientation", 1), QStringLiteral("Reverse"));
    for (QRadioButton* option : optOrientation)
        orientationLayout->addWidget(option);

    txtGUID = newBox(this, QStringLiteral("txtGUID"));
    txtGUID->setReadOnly(true);
    display.build(this, mWindow->Colors.clrBackground);

    OKButton = newButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton = newButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    useButtons(OKButton, CancelButton);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });

    auto* options = new QHBoxLayout;
    options->addWidget(types);
    options->addWidget(orientation);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(OKButton);
    // Installed as the dialog's layout, this one takes ownership of the nested layouts, which were
    // created without a parent.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAirport);
    layout->addLayout(coordinates);
    layout->addWidget(position);
    layout->addLayout(options);
    layout->addWidget(txtGUID);
    layout->addWidget(display.Frame3);
    layout->addLayout(buttons);
}

void dlgTaxiPoint::Form_Load() {
    TaxiPointStruct& s = gTaxiPointStruct;
    lblAirport->setText(QStringLiteral("Airport: ") + ownAirportIdent(s.ICAOIdent));
    txtIndex->setText(QString::number(s.Index));
    // The full value is handed over along with its text of three decimals, so 12.34567 appears as
    // 12.346.
    showNumber(txtXCoord, s.posX, formatNumber(s.posX, QStringLiteral("#0.000")));
    showNumber(txtYCoord, s.posY, formatNumber(s.posY, QStringLiteral("#0.000")));
    // Opening the dialog already overwrites the record's latitude, longitude and UTM with values
    // computed from X and Y.
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    lblCoord[0]->setText(latLonDMText(s.latitude));
    lblCoord[1]->setText(latLonDMText(s.longitude));
    // An unknown type shows (and is stored as) the first.
    const int type = std::max<int>(0, static_cast<int>(kTypes.indexOf(s.Type)));
    // indexOf gives 1 for HOLD_SHORT and -1 for a word not in the list; the maximum with 0 keeps
    // that -1 from indexing outside optType.
    optType[type]->setChecked(true);
    // Only the exact word REVERSE selects the second button; other text selects Forward and is
    // stored as FORWARD.
    optOrientation[s.Orientation == QLatin1String("REVERSE") ? 1 : 0]->setChecked(true);
    txtGUID->setText(s.GUID);
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
}

// Index and GUID are left alone, since their boxes are read-only.
void dlgTaxiPoint::FormToStruct(TaxiPointStruct& s) {
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    s.ICAOIdent = ownAirportIdent(s.ICAOIdent);
    s.posX = numberFrom(txtXCoord);
    s.posY = numberFrom(txtYCoord);
    // Has to come after both coordinates are stored, or the geographic position would belong to
    // the old place.
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    if (optType[0]->isChecked())
        s.Type = kTypes[0];
    else if (optType[1]->isChecked())
        s.Type = kTypes[1];
    else
        s.Type = kTypes[2];
    // Form_Load checked one button in each group and exclusivity keeps it so, which lets a single
    // test decide here, as the last else does for the type.
    s.Orientation =
        optOrientation[0]->isChecked() ? QStringLiteral("FORWARD") : QStringLiteral("REVERSE");
}

// Accepts whatever the form holds: this step refuses nothing itself and always reports success.
bool dlgTaxiPoint::checkAndStore() {
    FormToStruct(gTaxiPointStruct);
    return true;
}

// Stores the form first so that the preview shows edits not yet confirmed with OK. The edit record
// keeps those values once the preview has been shown.
void dlgTaxiPoint::cmdXML_Click() {
    FormToStruct(gTaxiPointStruct);
    // Mode 1 builds the element from the edit record, whoever opened the dialog.
    TaxiPointClass preview;
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

// exec blocks until the dialog closes, so the stack object and the references it points to outlive
// its use; its result code is not passed on.
void showTaxiPointDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    dlgTaxiPoint dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
