/*
 * Builds the modal editor of a flatten area and carries values between its controls and
 * gFlattenStruct. The constructor creates the controls and fills them; OK (through checkAndStore)
 * and the SCASM button both come back through FormToStruct, which can refuse the form. Number,
 * unit and reference of the altitude are stored as one group, and only when the box or the unit
 * list was touched.
 */
#include "areas/flatten_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "areas/area_dialog_support.h"
#include "areas/flatten_struct.h"
#include "core/dialog_language.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The words kept in the record, in the order of the entries of ComboAlt: 0 is metres, 1 is feet.
// They do not change with the dialog's language.
const QStringList kUnitWords{QStringLiteral("M"), QStringLiteral("FT")};

} // namespace

frmFlatten::frmFlatten(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                       QWidget* parent)
    : EditorDialog({QStringLiteral("FlattenForm"),
                    EditorDialog::Placement::PositionAndSize,
                    kAreaHelpContext,
                    {.cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmFlatten"));
    // Must run before Form_Load, which writes into the controls made here.
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void frmFlatten::buildControls() {
    const bool french = dialogsUseFrench();
    FrameComment = newFrame(this, QStringLiteral("FrameComment"),
                            french ? QStringLiteral("Description") : QStringLiteral("Comment"));
    TextAlt = newBox(FrameComment, QStringLiteral("TextAlt"));
    TextAlt->setAlignment(Qt::AlignRight);
    limitNumber(TextAlt, QStringLiteral("Altitude"), kAltitudeRange);
    // Only the captions differ between the languages. Form_Load and FormToStruct go by position,
    // so metres must stay first in both lists.
    ComboAlt = newList(FrameComment, QStringLiteral("ComboAlt"),
                       french ? QStringList{QStringLiteral("Mètres"), QStringLiteral("Pieds")}
                              : QStringList{QStringLiteral("Meters"), QStringLiteral("Feet")});
    auto* altitude = new QHBoxLayout(FrameComment);
    altitude->addWidget(newLabel(FrameComment, QStringLiteral("lblAltitude"),
                                 QStringLiteral("Altitude (MSL):"), TextAlt));
    altitude->addWidget(TextAlt);
    altitude->addWidget(ComboAlt);

    // No rowEdited handler is set, so moving one vertex leaves its neighbours where they are.
    vertices.build(this, *mScenery);
    buildAreaDisplay(display, this, mWindow->Colors.clrBackground);

    AreaButtons buttons = newAreaButtons(this, QStringLiteral("cmdSCASM"), QStringLiteral("SCASM"));
    Command3 = buttons.ok;
    Command1 = buttons.cancel;
    Command2 = buttons.help;
    cmdSCASM = buttons.code;
    useButtons(Command3, Command1, Command2);
    connect(cmdSCASM, &QPushButton::clicked, this, [this] { cmdSCASM_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(FrameComment);
    top->addWidget(display.Frame3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(vertices.ListPoints);
    layout->addWidget(newPointListNote(this));
    layout->addLayout(buttons.row);
}

void frmFlatten::Form_Load() {
    FlattenStruct& s = gFlattenStruct;
    setWindowTitle(areaCaption(QStringLiteral("Flatten Area"), mObject, *mScenery));
    const QString unit = s.altitude.unit.trimmed();
    // A trimmed unit starting with F or f selects feet, so "ft" and "Feet" both give entry 1;
    // everything else, an empty unit included, shows as metres.
    showChoice(ComboAlt, unit.startsWith(QLatin1Char('F'), Qt::CaseInsensitive) ? 1 : 0,
               s.altitude.unit);
    // The short text goes along with the number, so that a stored 12.3 appears as 12.3 and not
    // with the extra digits of a float widened to a double.
    showNumber(TextAlt, s.altitude.Number, singleText(s.altitude.Number));
    display.show(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    vertices.fill(s);
}

bool frmFlatten::FormToStruct(FlattenStruct& s) {
    // OK checks the numeric boxes first; the SCASM button comes here directly.
    if (!numericBoxesHoldNumbers(this))
        return false;
    // Box and unit are judged together, since a number means nothing without its unit. Changing
    // only the unit does not convert the number: 100 M becomes 100 FT. The check above comes
    // before this first write, so a refused form leaves the record whole.
    if (!Unchanged(TextAlt) || !Unchanged(ComboAlt)) {
        s.altitude.Number = static_cast<float>(numberFrom(TextAlt));
        s.altitude.unit = choiceFrom(ComboAlt, kUnitWords, s.altitude.unit);
        // The dialog's elevation is always above mean sea level.
        s.altitude.ref = QStringLiteral("MSL");
    }
    display.store(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    vertices.store(s);
    return true;
}

// Hands a refusal by FormToStruct on to the base class as its answer.
bool frmFlatten::checkAndStore() {
    return FormToStruct(gFlattenStruct);
}

// The order of the tests matters: after a refused number no text is made, so the window never
// shows a block of the older values. Otherwise mode 1 reads gFlattenStruct, which has just been
// written.
void frmFlatten::cmdSCASM_Click() {
    if (FormToStruct(gFlattenStruct) && mObject)
        showCodeWindow(mObject->CreateXML(*mScenery, 1));
}

// gFlattenStruct must be filled for this area beforehand, because the constructor reads it. Edits
// end up in that record; no line here copies them into the object.
void showFlattenDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    frmFlatten dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
