/*
 * Builds, fills and reads back the modal editor of one taxiway sign. The form never works on the
 * sign object itself: it loads from the shared record gTaxiSignStruct, which has to hold the sign
 * before the dialog is made, and stores into that same record. Construction makes the controls
 * first and then loads them. OK and the XML button both go through FormToStruct, which rejects an
 * orientation that is not a number before it changes the record. The airport ident comes from
 * gAirportStruct, on show as well as on store.
 */
#include "taxiways/taxi_sign_dialog.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "taxiways/taxi_sign.h"
#include "taxiways/taxi_sign_struct.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

// The text goes to the dialog through setPlainText, so entities such as &lt; and &apos; appear
// literally, just as the user has to type them. Shown as rich text they would turn into the bare
// characters the help warns against.
QString taxiSignLabelHelp() {
    return QStringLiteral(
        "A sign shows one or more components, taken from the label one after the other. Each "
        "component begins with a letter that gives its kind:\r\n"
        "   l  location sign: yellow lettering on black\r\n"
        "   d  direction sign: black lettering on yellow\r\n"
        "   m  runway sign: white lettering on red\r\n"
        "   i  distance marker: white lettering on black\r\n"
        "The letter is followed by the characters to display: l[G] is the location sign of "
        "taxiway G, l[AE] that of taxiway AE.\r\n"
        "On a location sign, brackets round the characters draw the black outline round them "
        "(without them there is a line above and below only); on direction and runway signs "
        "they widen the spacing at both ends.\r\n"
        "Arrows and symbols of direction signs:\r\n"
        "   ^  straight ahead\r\n"
        "   &lt;  left      &gt;  right\r\n"
        "   ` or ' (also &apos;)  ahead and right\r\n"
        "   /  back and left      \\  back and right\r\n"
        "   |  divider      =  ILS hold short      #  hold short\r\n"
        "   x  no entry      .  dot      v  backward arrow      _  a space\r\n"
        "Never type the less-than and greater-than characters themselves: write &lt and &gt "
        "instead (with their closing semicolon).\r\n"
        "Arrows may stand on either side of the taxiway designator: d/G, dG/ and d/G/ are all "
        "valid.\r\n"
        "Example: l[G]d[F\\]m[11R-29L] says: on taxiway G, at runway 11R/29L, taxiway F back "
        "and to the right.");
}

// The order matters: Form_Load writes through the control pointers, which stay null until
// buildControls has run.
dlgTaxiSign::dlgTaxiSign(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                         QWidget* parent)
    : EditorDialog({QStringLiteral("TaxiSignForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.ok = 0, .cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("dlgTaxiSign"));
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
    selectAllTextOnFocusOf(Text1);
}

// Every control gets the dialog or one of its frames as parent, so Qt deletes them with the dialog
// and the raw pointers need no clean-up.
void dlgTaxiSign::buildControls() {
    lblAirport = newAirportLabel(this, QString());
    FrameDimension =
        newFrame(this, QStringLiteral("FrameDimension"), QStringLiteral("Taxiway Sign"));
    TextOrientation = newBox(FrameDimension, QStringLiteral("TextOrientation"));
    txtLabel = newBox(FrameDimension, QStringLiteral("txtLabel"));
    limitNumber(TextOrientation, QStringLiteral("Orientation"), kHeadingRange);
    // The item texts are themselves the values stored in the record, so they must not be
    // translated. LEFT has to stay at index 0, where Form_Load falls back.
    cboJustification = newList(FrameDimension, QStringLiteral("cboJustification"),
                               {QStringLiteral("LEFT"), QStringLiteral("RIGHT")});
    auto* grid = new QGridLayout(FrameDimension);
    grid->addWidget(newLabel(FrameDimension, QStringLiteral("LabelOrientation"),
                             QStringLiteral("Orientation :")),
                    0, 0);
    grid->addWidget(TextOrientation, 0, 1);
    grid->addWidget(
        newLabel(FrameDimension, QStringLiteral("LabelOrientationDeg"), QStringLiteral("deg.")), 0,
        2);
    grid->addWidget(newLabel(FrameDimension, QStringLiteral("lblLabel"), QStringLiteral("Label:")),
                    1, 0);
    grid->addWidget(txtLabel, 1, 1, 1, 2);
    grid->addWidget(
        newLabel(FrameDimension, arrayName("lblCoordinate", 7), QStringLiteral("Justification:")),
        2, 0);
    grid->addWidget(cboJustification, 2, 1);

    Frame1 = newFrame(this, QStringLiteral("Frame1"), QStringLiteral("SIZE"));
    auto* sizes = new QHBoxLayout(Frame1);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        // Index i stands for size i + 1: optSize[2] is captioned "Size 3" and stores 3. Form_Load
        // and FormToStruct rely on the same offset.
        optSize[i] =
            newOption(Frame1, arrayName("optSize", i), QStringLiteral("Size %1").arg(i + 1));
        group->addButton(optSize[i], i);
        sizes->addWidget(optSize[i]);
    }

    // The position is shown in labels only, so this dialog cannot move the sign; Form_Load fills
    // them.
    QGroupBox* position =
        newFrame(this, QStringLiteral("FrameComment"), QStringLiteral("Position"));
    auto* positionLayout = new QVBoxLayout(position);
    for (int i = 0; i < 2; ++i) {
        lblCoord[i] = newLabel(position, arrayName("lblCoord", i));
        positionLayout->addWidget(lblCoord[i]);
    }

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setStyleSheet(QStringLiteral("background: white"));
    Text1->setPlainText(taxiSignLabelHelp());

    display.build(this, mWindow->Colors.clrBackground);

    // The captions of Command1 to Command3 given here are provisional, as setCaptions sets them
    // again for the dialog language; cmdXML keeps its own.
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("&Help"));
    // Hidden and in no layout, yet it must exist because setCaptions still sets its text.
    Command2->hide();
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    useButtons(Command3, Command1);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* left = new QVBoxLayout;
    left->addWidget(FrameDimension);
    left->addWidget(Frame1);
    left->addWidget(position);
    left->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(Text1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAirport);
    layout->addLayout(middle, 1);
    layout->addWidget(display.Frame3);
    layout->addLayout(buttons);
}

// Only the window title and the Cancel and Help buttons depend on the language; the frames and
// field labels stay as buildControls made them.
void dlgTaxiSign::setCaptions() {
    if (dialogsUseFrench()) {
        setWindowTitle(QStringLiteral("Taxi Signs Dialog"));
        Command1->setText(QStringLiteral("&Annuler"));
        Command2->setText(QStringLiteral("A&ide"));
    } else {
        setWindowTitle(QStringLiteral("Taxiway Sign "));
        Command1->setText(QStringLiteral("&Cancel"));
        Command2->setText(QStringLiteral("&Help"));
    }
    Command3->setText(QStringLiteral("&Ok"));
}

void dlgTaxiSign::Form_Load() {
    setCaptions();
    TaxiSignStruct& s = gTaxiSignStruct;
    lblAirport->setText(QStringLiteral("Airport: ") + gAirportStruct.ICAOIdent);
    // Works out the geographic position from the map position before the labels below show it.
    // This happens on opening, whichever button closes the dialog later.
    XYToLatLon(*mScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    lblCoord[0]->setText(centeredAtText(s.posX, s.posY));
    lblCoord[1]->setText(latLonLabelText(s.latitude, s.longitude));
    showNumber(TextOrientation, s.Heading, numText(s.Heading));
    txtLabel->setText(s.Label);
    // A size outside 1..5 has no button: none is set and storing keeps it.
    if (s.Size >= 1 && s.Size <= 5)
        optSize[s.Size - 1]->setChecked(true);
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    // LEFT is chosen first so that a justification matching neither item still leaves a valid
    // choice. A record with "CENTER" shows LEFT, and storing the form then writes LEFT.
    cboJustification->setCurrentIndex(0);
    const int justification = cboJustification->findText(s.Justification, Qt::MatchExactly);
    if (justification >= 0)
        cboJustification->setCurrentIndex(justification);
    unsetCursor();
}

// The heading is parsed before anything is assigned, so a failure leaves the record wholly
// unchanged. Position and Style have no input here and keep their values.
bool dlgTaxiSign::FormToStruct(TaxiSignStruct& s) {
    const std::optional<double> heading = strictNumberFrom(TextOrientation);
    if (!heading) {
        showCheckFailure(QStringLiteral("Orientation must be a number."), errorTitle(),
                         TextOrientation);
        return false;
    }
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    // The sign takes the current airport's ident, whatever ident the record held before.
    s.ICAOIdent = gAirportStruct.ICAOIdent;
    // Not wrapped: a typed 370 stays 370.
    s.Heading = *heading;
    s.Justification = cboJustification->currentText();
    // With no button checked the loop assigns nothing: a record of size 7 stays 7 unless the user
    // picks a size.
    for (int i = 0; i < 5; ++i)
        if (optSize[i]->isChecked()) {
            s.Size = static_cast<int16_t>(i + 1);
            break;
        }
    // Stored exactly as typed, with no check of the component syntax.
    s.Label = txtLabel->text();
    return true;
}

bool dlgTaxiSign::checkAndStore() {
    return FormToStruct(gTaxiSignStruct);
}

// The form is stored first because CreateXML in mode 1 takes its values from gTaxiSignStruct, not
// from the controls. A rejected orientation therefore shows no code window.
void dlgTaxiSign::cmdXML_Click() {
    if (!FormToStruct(gTaxiSignStruct))
        return;
    // Stands in when the dialog was made without an object; a blank sign is enough, since the
    // values come from the shared record.
    TaxiSignClass preview;
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

// Returns once the dialog is closed and does not pass on how it was closed; stored edits are found
// in gTaxiSignStruct.
void showTaxiSignDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    dlgTaxiSign dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
