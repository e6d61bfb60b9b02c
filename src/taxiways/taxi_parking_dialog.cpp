#include "taxiways/taxi_parking_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/coordinates.h"
#include "core/globals.h"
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

const QStringList& ParkingTypeWords() {
    static const QStringList words{
        QStringLiteral("DOCK_GA"),        QStringLiteral("GATE_HEAVY"),
        QStringLiteral("GATE_MEDIUM"),    QStringLiteral("GATE_SMALL"),
        QStringLiteral("RAMP_CARGO"),     QStringLiteral("RAMP_GA"),
        QStringLiteral("RAMP_GA_LARGE"),  QStringLiteral("RAMP_GA_MEDIUM"),
        QStringLiteral("RAMP_GA_SMALL"),  QStringLiteral("RAMP_MIL_CARGO"),
        QStringLiteral("RAMP_MIL_COMBAT")};
    return words;
}

const QStringList& ParkingNameWords() {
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

const QStringList& PushbackWords() {
    static const QStringList words{QStringLiteral("NONE"), QStringLiteral("LEFT"),
                                   QStringLiteral("RIGHT"), QStringLiteral("BOTH")};
    return words;
}

dlgTaxiPark::dlgTaxiPark(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                         QWidget* parent)
    : EditorDialog(QStringLiteral("TaxiParkForm"), 0, false, parent), mScenery(&scenery),
      mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("dlgTaxiPark"));
    setWindowTitle(QStringLiteral("Parking"));
    buildControls();
    Form_Load();
    SelectAllTextOnFocus(this);
}

void dlgTaxiPark::buildControls() {
    lblAirport = NewAirportLabel(this, QString());
    txtIndex = NewBox(this, QStringLiteral("txtIndex"));
    txtIndex->setReadOnly(true);
    txtXCoord = NewBox(this, QStringLiteral("txtXCoord"));
    txtYCoord = NewBox(this, QStringLiteral("txtYCoord"));
    txtRadius = NewBox(this, QStringLiteral("txtRadius"));
    TextOrientation = NewBox(this, QStringLiteral("TextOrientation"));
    cboType = NewList(this, QStringLiteral("cboType"), ParkingTypeWords());
    cboName = NewList(this, QStringLiteral("cboName"), ParkingNameWords());
    cboPushback = NewList(this, QStringLiteral("cboPushback"), PushbackWords());
    txtNumber = NewBox(this, QStringLiteral("txtNumber"));
    txtAirlineCodes = NewBox(this, QStringLiteral("txtAirlineCodes"));

    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](int labelIndex, const QString& caption, QWidget* control,
                            QWidget* unit = nullptr) {
        grid->addWidget(NewLabel(this, ArrayName("lblCoordinate", labelIndex), caption), row, 0);
        grid->addWidget(control, row, 1);
        if (unit)
            grid->addWidget(unit, row, 2);
        ++row;
    };
    addRow(2, QStringLiteral("Parking Point Index:"), txtIndex);
    addRow(0, QStringLiteral("Airport Coordinate X:"), txtXCoord);
    addRow(1, QStringLiteral("Airport Coordinate Y:"), txtYCoord);
    grid->addWidget(NewLabel(this, ArrayName("lblRadius", 3), QStringLiteral("Radius:")), row, 0);
    grid->addWidget(txtRadius, row, 1);
    grid->addWidget(NewLabel(this, ArrayName("lblRadius", 0), QStringLiteral("meters")), row++, 2);
    grid->addWidget(NewLabel(this, ArrayName("lblRadius", 1), QStringLiteral("Orientation:")), row,
                    0);
    grid->addWidget(TextOrientation, row, 1);
    grid->addWidget(NewLabel(this, QStringLiteral("LabelOrientationDeg"), QStringLiteral("deg.")),
                    row++, 2);
    addRow(4, QStringLiteral("Type:"), cboType);
    addRow(5, QStringLiteral("Name:"), cboName);
    addRow(7, QStringLiteral("Pushback:"), cboPushback);
    addRow(6, QStringLiteral("Number: "), txtNumber);
    addRow(3, QStringLiteral("Airline Codes:"), txtAirlineCodes);

    QGroupBox* position =
        NewFrame(this, QStringLiteral("FrameComment"), QStringLiteral("Position"));
    auto* positionLayout = new QVBoxLayout(position);
    for (int i = 0; i < 2; ++i) {
        lblCoord[i] = NewLabel(position, ArrayName("lblCoord", i));
        positionLayout->addWidget(lblCoord[i]);
    }
    display.build(this, mWindow->Colors.clrBackground);

    OKButton = NewButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton = NewButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    cmdXML = NewButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Cancel(); });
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

void dlgTaxiPark::Form_Load() {
    const TaxiParkingStruct& s = gTaxiParkingStruct;
    lblAirport->setText(QStringLiteral("Airport: ") + OwnAirportIdent(s.ICAOIdent));
    txtIndex->setText(QString::number(s.Index));
    ShowNumber(txtXCoord, s.posX, FormatNumber(s.posX, QStringLiteral("#0.000")));
    ShowNumber(txtYCoord, s.posY, FormatNumber(s.posY, QStringLiteral("#0.000")));
    lblCoord[0]->setText(s.latitude.DM);
    lblCoord[1]->setText(s.longitude.DM);
    ShowNumber(txtRadius, s.Radius, FormatNumber(s.Radius, QStringLiteral("#0")));
    ShowNumber(TextOrientation, s.Heading, FormatNumber(s.Heading, QStringLiteral("#0")));
    txtAirlineCodes->setText(s.AirlineCodes);
    ShowWord(cboType, s.Type);
    ShowWord(cboName, s.Name);
    ShowWord(cboPushback, s.Pushback);
    txtNumber->setText(FormatNumber(s.Number, QStringLiteral("#0")));
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
}

void dlgTaxiPark::FormToStruct(TaxiParkingStruct& s) {
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    s.ICAOIdent = OwnAirportIdent(s.ICAOIdent);
    s.posX = NumberFrom(txtXCoord);
    s.posY = NumberFrom(txtYCoord);
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    s.Radius = NumberFrom(txtRadius);
    s.AirlineCodes = txtAirlineCodes->text();
    s.Type = WordFrom(cboType, s.Type);
    s.Name = WordFrom(cboName, s.Name);
    s.Pushback = WordFrom(cboPushback, s.Pushback);
    if (const std::optional<int32_t> number = TypedWholeNumber(txtNumber->text()))
        s.Number = *number;
    // Not wrapped: a typed -10 stays -10.
    s.Heading = NumberFrom(TextOrientation);
}

void dlgTaxiPark::OKButton_Click() {
    FormToStruct(gTaxiParkingStruct);
    gOKFlag = -1;
    gRedrawFlag = -1;
    gCancelFlag = 0;
    done(QDialog::Accepted);
}

void dlgTaxiPark::Cancel() {
    gOKFlag = 0;
    gCancelFlag = -1;
    done(QDialog::Rejected);
}

void dlgTaxiPark::cmdXML_Click() {
    FormToStruct(gTaxiParkingStruct);
    TaxiParkingClass preview;
    ShowCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

void ShowTaxiParkingDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                           SceneryObject& object) {
    dlgTaxiPark dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
