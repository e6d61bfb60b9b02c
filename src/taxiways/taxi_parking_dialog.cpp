/*
 * Builds the modal form for one parking spot and moves data between its controls and the edit
 * record gTaxiParkingStruct. The record has to be filled before the dialog is made, because the
 * constructor creates the controls and loads them from it at once. OK and the XML button share one
 * way back, FormToStruct, which also works out the latitude and longitude from the typed X and Y.
 * Nothing here writes into the scenery object's own record; whoever opens the dialog carries the
 * result over.
 */
#include "taxiways/taxi_parking_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_parking_struct.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vmk {

// The list is built on the first call and kept for the rest of the program, so the returned
// reference stays valid.
const QStringList& parkingTypeWords() {
    static const QStringList words{
        QStringLiteral("DOCK_GA"),        QStringLiteral("GATE_HEAVY"),
        QStringLiteral("GATE_MEDIUM"),    QStringLiteral("GATE_SMALL"),
        QStringLiteral("RAMP_CARGO"),     QStringLiteral("RAMP_GA"),
        QStringLiteral("RAMP_GA_LARGE"),  QStringLiteral("RAMP_GA_MEDIUM"),
        QStringLiteral("RAMP_GA_SMALL"),  QStringLiteral("RAMP_MIL_CARGO"),
        QStringLiteral("RAMP_MIL_COMBAT")};
    return words;
}

const QStringList& parkingNameWords() {
    // The lambda runs once, on the first call, and its result is kept. It gives 38 words: 3 fixed
    // ones, 26 gates from GATE_A to GATE_Z, and 9 more.
    static const QStringList words = [] {
        QStringList list{QStringLiteral("DOCK"), QStringLiteral("E_PARKING"),
                         QStringLiteral("GATE")};
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            list.append(QStringLiteral("GATE_") + QLatin1Char(letter));
        list.append({QStringLiteral("NE_PARKING"), QStringLiteral("NONE"),
                     QStringLiteral("N_PARKING"), QStringLiteral("NW_PARKING"),
                     QStringLiteral("PARKING"), QStringLiteral("SE_PARKING"),
                     QStringLiteral("S_PARKING"), QStringLiteral("SW_PARKING"),
                     QStringLiteral("W_PARKING")});
        return list;
    }();
    return words;
}

const QStringList& pushbackWords() {
    static const QStringList words{QStringLiteral("NONE"), QStringLiteral("LEFT"),
                                   QStringLiteral("RIGHT"), QStringLiteral("BOTH")};
    return words;
}

dlgTaxiPark::dlgTaxiPark(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                         QWidget* parent)
    : EditorDialog({QStringLiteral("TaxiParkForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.ok = 0, .cancel = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("dlgTaxiPark"));
    setWindowTitle(QStringLiteral("Parking"));
    // The order matters: Form_Load writes through the control pointers that buildControls sets,
    // and selectAllTextOnFocus comes when the text boxes exist.
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void dlgTaxiPark::buildControls() {
    lblAirport = newAirportLabel(this, QString());
    txtIndex = newBox(this, QStringLiteral("txtIndex"));
    // The index is shown but not editable, and FormToStruct does not read it back, because the XML
    // and the segments name the spot by it.
    txtIndex->setReadOnly(true);
    txtXCoord = newBox(this, QStringLiteral("txtXCoord"));
    txtYCoord = newBox(this, QStringLiteral("txtYCoord"));
    txtRadius = newBox(this, QStringLiteral("txtRadius"));
    TextOrientation = newBox(this, QStringLiteral("TextOrientation"));
    cboType = newList(this, QStringLiteral("cboType"), parkingTypeWords());
    cboName = newList(this, QStringLiteral("cboName"), parkingNameWords());
    cboPushback = newList(this, QStringLiteral("cboPushback"), pushbackWords());
    txtNumber = newBox(this, QStringLiteral("txtNumber"));
    txtAirlineCodes = newBox(this, QStringLiteral("txtAirlineCodes"));
    limitNumber(txtXCoord, QStringLiteral("Airport Coordinate X"), kMapOffsetRange);
    limitNumber(txtYCoord, QStringLiteral("Airport Coordinate Y"), kMapOffsetRange);
    limitNumber(txtRadius, QStringLiteral("Radius"), kLengthRange);
    limitNumber(TextOrientation, QStringLiteral("Orientation"), kHeadingRange);
    // The upper limit is the largest int32_t, the type of the record's Number, so a value within
    // the range fits the field.
    limitNumber(txtNumber, QStringLiteral("Number"), wholeBetween(0, 2147483647));

    auto* grid = new QGridLayout;
    int row = 0;
    // Puts a caption, a control and an optional unit into one grid row. The lambda holds row by
    // reference, so it shares the counter with the rows laid out by hand below. The number passed
    // in only forms the label's object name and says nothing about the row: the first row uses 2,
    // the second 0.
    const auto addRow = [&](int labelIndex, const QString& caption, QWidget* control,
                            QWidget* unit = nullptr) {
        grid->addWidget(newLabel(this, arrayName("lblCoordinate", labelIndex), caption), row, 0);
        grid->addWidget(control, row, 1);
        if (unit)
            grid->addWidget(unit, row, 2);
        ++row;
    };
    addRow(2, QStringLiteral("Parking Point Index:"), txtIndex);
    addRow(0, QStringLiteral("Airport Coordinate X:"), txtXCoord);
    addRow(1, QStringLiteral("Airport Coordinate Y:"), txtYCoord);
    // Radius and orientation are laid out by hand because their labels belong to the lblRadius
    // names, while addRow makes lblCoordinate ones. The row is stepped in the last of the three
    // calls, after caption and box have used it.
    grid->addWidget(newLabel(this, arrayName("lblRadius", 3), QStringLiteral("Radius:")), row, 0);
    grid->addWidget(txtRadius, row, 1);
    grid->addWidget(newLabel(this, arrayName("lblRadius", 0), QStringLiteral("meters")), row++, 2);
    grid->addWidget(newLabel(this, arrayName("lblRadius", 1), QStringLiteral("Orientation:")), row,
                    0);
    grid->addWidget(TextOrientation, row, 1);
    grid->addWidget(newLabel(this, QStringLiteral("LabelOrientationDeg"), QStringLiteral("deg.")),
                    row++, 2);
    addRow(4, QStringLiteral("Type:"), cboType);
    addRow(5, QStringLiteral("Name:"), cboName);
    addRow(7, QStringLiteral("Pushback:"), cboPushback);
    addRow(6, QStringLiteral("Number: "), txtNumber);
    addRow(3, QStringLiteral("Airline Codes:"), txtAirlineCodes);

    QGroupBox* position =
        newFrame(this, QStringLiteral("FrameComment"), QStringLiteral("Position"));
    auto* positionLayout = new QVBoxLayout(position);
    // These labels are children of the frame and start empty; Form_Load fills them.
    for (int i = 0; i < 2; ++i) {
        lblCoord[i] = newLabel(position, arrayName("lblCoord", i));
        positionLayout->addWidget(lblCoord[i]);
    }
    // This has to come before the layout below takes display.Frame3.
    display.build(this, mWindow->Colors.clrBackground);

    OKButton = newButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton = newButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    // OK and Cancel are handed to the base dialog. The XML button is connected separately, as its
    // handler leaves the form open.
    useButtons(OKButton, CancelButton);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAirport);
    layout->addLayout(grid);
    layout->addWidget(position);
    layout->addWidget(display.Frame3);
    layout->addLayout(buttons);
}

// The boxes show shortened numbers, for example 12.34567 as 12.346 for a coordinate and 50.4 as 50
// for a radius. showNumber is given the exact value along with the text, so keep the two arguments
// on the same field.
void dlgTaxiPark::Form_Load() {
    const TaxiParkingStruct& s = gTaxiParkingStruct;
    lblAirport->setText(QStringLiteral("Airport: ") + ownAirportIdent(s.ICAOIdent));
    txtIndex->setText(QString::number(s.Index));
    showNumber(txtXCoord, s.posX, formatNumber(s.posX, QStringLiteral("#0.000")));
    showNumber(txtYCoord, s.posY, formatNumber(s.posY, QStringLiteral("#0.000")));
    lblCoord[0]->setText(latLonDMText(s.latitude));
    lblCoord[1]->setText(latLonDMText(s.longitude));
    showNumber(txtRadius, s.Radius, formatNumber(s.Radius, QStringLiteral("#0")));
    showNumber(TextOrientation, s.Heading, formatNumber(s.Heading, QStringLiteral("#0")));
    txtAirlineCodes->setText(s.AirlineCodes);
    showWord(cboType, s.Type);
    showWord(cboName, s.Name);
    showWord(cboPushback, s.Pushback);
    showNumber(txtNumber, s.Number, formatNumber(s.Number, QStringLiteral("#0")));
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
}

void dlgTaxiPark::FormToStruct(TaxiParkingStruct& s) {
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    s.ICAOIdent = ownAirportIdent(s.ICAOIdent);
    s.posX = numberFrom(txtXCoord);
    s.posY = numberFrom(txtYCoord);
    // This must follow the two lines above: it reads the new posX and posY and rewrites the
    // derived latitude, longitude and UTM position. Without it the record would pair a new place
    // with old coordinates.
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    s.Radius = numberFrom(txtRadius);
    s.AirlineCodes = txtAirlineCodes->text();
    s.Type = wordFrom(cboType, s.Type);
    s.Name = wordFrom(cboName, s.Name);
    s.Pushback = wordFrom(cboPushback, s.Pushback);
    // Text that does not give a whole number, such as an empty box, leaves the record's number as
    // it was.
    if (const std::optional<int32_t> number = typedWholeNumber(txtNumber->text()))
        s.Number = *number;
    // Not wrapped: a typed -10 stays -10.
    s.Heading = numberFrom(TextOrientation);
}

// Returns true in every case, so this step itself does not refuse a form; the ranges are those set
// by limitNumber in buildControls.
bool dlgTaxiPark::checkAndStore() {
    FormToStruct(gTaxiParkingStruct);
    return true;
}

void dlgTaxiPark::cmdXML_Click() {
    // The form is stored first because CreateXML in mode 1 reads gTaxiParkingStruct, so the
    // preview includes what has just been typed. The typed values stay in the edit record
    // afterwards, while the object's own record is not touched here.
    FormToStruct(gTaxiParkingStruct);
    TaxiParkingClass preview;
    // Without an object, the temporary spot serves equally well, since mode 1 does not look at a
    // spot's own fields.
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

void showTaxiParkingDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                           SceneryObject& object) {
    // The call returns when the form is closed. The result of exec is not passed on, so the caller
    // cannot tell OK from Cancel by this function.
    dlgTaxiPark dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
