/*
 * Runs the modal editor for one airport start position. The constructor builds the controls, fills
 * them from gPositionStruct and then sets up text selection on focus; the object passed in
 * supplies only the title's number and the XML text. FormToStruct carries the controls back into
 * the record, both for checkAndStore and for the XML button. Map metres are the master position in
 * both directions, so latitude, longitude and UTM are worked out again from posX and posY on each
 * load and store.
 */
#include "taxiways/start_position_dialog.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "taxiways/start_position.h"
#include "taxiways/start_position_struct.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

constexpr int32_t kHelpContext = 780;
// The order matters: Form_Load picks index 1 for feet and 0 for other units, and FormToStruct
// reads the index back against this list.
const QStringList kAltitudeUnits{QStringLiteral("M"), QStringLiteral("FT")};

} // namespace

// Only pointers are kept, so the scenery, window and object must outlive the dialog. The object
// may be null: the title then shows 0 and the XML button uses a temporary start.
dlgStartPoint::dlgStartPoint(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                             QWidget* parent)
    : EditorDialog({QStringLiteral("LocationForm"),
                    EditorDialog::Placement::Position,
                    kHelpContext,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("dlgStartPoint"));
    // Form_Load writes into the controls made here, so it can't run first.
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

// Makes the controls first and places them afterwards. Qt's default Tab order follows creation,
// not layout: the buttons are made as OK, Cancel, Help, XML but stand in the row as XML, Help,
// Cancel, OK. Moving a creation line can therefore change keyboard movement without changing the
// picture.
void dlgStartPoint::buildControls() {
    lblAirport = newAirportLabel(this, QString());
    cboType = newList(this, QStringLiteral("cboType"),
                      {QStringLiteral("RUNWAY"), QStringLiteral("HELIPAD")});
    txtXCoord = newBox(this, QStringLiteral("txtXCoord"));
    txtYCoord = newBox(this, QStringLiteral("txtYCoord"));
    TextAltitude = navaidTextBox(QStringLiteral("TextAltitude"), this, 5);
    ComboAltitude = newList(this, QStringLiteral("ComboAltitude"));
    fillAltitudeUnits(ComboAltitude);
    cboRunway = newList(this, QStringLiteral("cboRunway"), runwayNumberWords());
    cboDesignator = newList(this, QStringLiteral("cboDesignator"), runwayDesignatorWords());
    TextOrientation = newBox(this, QStringLiteral("TextOrientation"));
    limitNumber(txtXCoord, QStringLiteral("Airport Coordinate X"), kMapOffsetRange);
    limitNumber(txtYCoord, QStringLiteral("Airport Coordinate Y"), kMapOffsetRange);
    limitNumber(TextAltitude, QStringLiteral("Altitude"), kAltitudeRange);
    limitNumber(TextOrientation, QStringLiteral("Heading"), kHeadingRange);

    auto* grid = new QGridLayout;
    int row = 0;
    // Captures row by reference, so each call fills the next grid row: Type is row 0 and Altitude
    // row 3, with its unit list as the third widget in column 2.
    const auto addRow = [&](const QString& caption, QWidget* control, QWidget* third = nullptr) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(control, row, 1);
        if (third)
            grid->addWidget(third, row, 2);
        ++row;
    };
    addRow(QStringLiteral("Type:"), cboType);
    addRow(QStringLiteral("Airport Coordinate X:"), txtXCoord);
    addRow(QStringLiteral("Airport Coordinate Y:"), txtYCoord);
    addRow(QStringLiteral("Altitude:"), TextAltitude, ComboAltitude);
    addRow(QStringLiteral("Runway:"), cboRunway, cboDesignator);
    addRow(QStringLiteral("Heading:"), TextOrientation,
           new QLabel(QStringLiteral("degrees (True North)"), this));

    QGroupBox* position =
        newFrame(this, QStringLiteral("FramePosition"), QStringLiteral("Position"));
    auto* positionLayout = new QVBoxLayout(position);
    for (int i = 0; i < 2; ++i) {
        lblCoord[i] = newLabel(position, arrayName("lblCoord", i));
        positionLayout->addWidget(lblCoord[i]);
    }
    // Must come before the connections and the layout below, which use its TextComment and Frame3.
    display.build(this, mWindow->Colors.clrBackground);

    Command3 = newButton(this, QStringLiteral("Command3"), okCaption());
    Command1 = newButton(this, QStringLiteral("Command1"), cancelCaption());
    Command2 = newButton(this, QStringLiteral("Command2"), helpCaption());
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    useButtons(Command3, Command1, Command2);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    // textEdited fires for typing but not for setText, so filling the form leaves the default
    // button alone; typing a comment or heading makes Enter press OK.
    for (QLineEdit* box : {display.TextComment, TextOrientation})
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAirport);
    layout->addLayout(grid);
    layout->addWidget(position);
    layout->addWidget(display.Frame3);
    layout->addLayout(buttons);
}

// Besides filling the controls, this refreshes the derived coordinates inside gPositionStruct
// itself, so they change even when the dialog is later cancelled.
void dlgStartPoint::Form_Load() {
    PositionStruct& s = gPositionStruct;
    setWindowTitle(QStringLiteral("Airport Start Point ") +
                   QString::number(mObject ? mObject->Index() : 0));
    lblAirport->setText(QStringLiteral("Airport: ") + gAirportStruct.ICAOIdent);
    showNumber(txtXCoord, s.posX, formatNumber(s.posX, QStringLiteral("#0.000")));
    showNumber(txtYCoord, s.posY, formatNumber(s.posY, QStringLiteral("#0.000")));
    // Runs before the two labels are set, because they show the latitude and longitude it works
    // out.
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    lblCoord[0]->setText(latLonDMText(s.latitude));
    lblCoord[1]->setText(latLonDMText(s.longitude));
    // An altitude of 0 or less gives an empty box and no chosen unit. Above 0, "ft" and "F" both
    // select index 1 because the unit is compared in upper case, and other units select index 0.
    if (s.Altitude.Number > 0) {
        showNumber(TextAltitude, s.Altitude.Number, singleText(s.Altitude.Number));
        const QString unit = s.Altitude.unit.toUpper();
        showChoice(ComboAltitude, unit == QLatin1String("FT") || unit == QLatin1String("F") ? 1 : 0,
                   s.Altitude.unit);
    } else {
        showNumber(TextAltitude, s.Altitude.Number, QString());
        showChoice(ComboAltitude, -1, s.Altitude.unit);
    }
    showNumber(TextOrientation, s.Heading, numText(s.Heading));
    showWord(cboType, s.Type);
    showWord(cboRunway, s.Number);
    showWord(cboDesignator, s.Designator);
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
}

// The record is both source and target: its present values are handed to the list and display
// reads as the previous ones. It must therefore already hold the start being edited, not a blank
// record.
void dlgStartPoint::FormToStruct(PositionStruct& s) {
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    s.Altitude.Number = static_cast<float>(numberFrom(TextAltitude));
    s.Altitude.unit = choiceFrom(ComboAltitude, kAltitudeUnits, s.Altitude.unit);
    // The form has no choice of reference, so whatever the record held before is replaced.
    s.Altitude.ref = QStringLiteral("MSL");
    s.ICAOIdent = gAirportStruct.ICAOIdent;
    s.posX = numberFrom(txtXCoord);
    s.posY = numberFrom(txtYCoord);
    // Needs the posX and posY just stored; called earlier, it would derive the coordinates of the
    // old place.
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    s.Type = wordFrom(cboType, s.Type);
    s.Number = wordFrom(cboRunway, s.Number);
    s.Designator = wordFrom(cboDesignator, s.Designator);
    s.Heading = numberFrom(TextOrientation);
}

// Makes no check of its own and reports success each time.
bool dlgStartPoint::checkAndStore() {
    FormToStruct(gPositionStruct);
    return true;
}

// The boxes are tested before anything is stored, so a failed test leaves gPositionStruct as it
// was. The form is then stored because mode 1 writes the element from that record, which keeps the
// new values while the dialog stays open.
void dlgStartPoint::cmdXML_Click() {
    if (!numericBoxesHoldNumbers(this))
        return;
    FormToStruct(gPositionStruct);
    PositionClass preview;
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

// The caller must fill gPositionStruct first, since the constructor loads it. The result of exec
// is not passed on.
void showStartPointDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                          SceneryObject& object) {
    dlgStartPoint dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
