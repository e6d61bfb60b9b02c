/*
 * Edits the width and comment of the fuel area held in gFuelAreaStruct. The constructor builds the
 * controls and loads them from that record; checkAndStore later judges the width in metres and
 * writes all fields back only if it passes. Units travel as words in the record and as row numbers
 * in the list, with kUnitWords translating between the two.
 */
#include "taxiways/fuel_area_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/navaid_dialog_support.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"
#include "taxiways/fuel_area_struct.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vmk {

namespace {

constexpr int32_t kHelpContext = 760;
// The position of a word is its row in ComboLargeur, so this order must match the rows that
// fillRangeUnits adds.
const QStringList kUnitWords{QStringLiteral("M"), QStringLiteral("FT"), QStringLiteral("KM"),
                             QStringLiteral("NM")};
constexpr double kSmallestWidth = 10;   // metres
constexpr double kLargestWidth = 10000; // metres

// Matches without regard to case, so "ft" gives 1. An unknown or missing unit falls back to 0, the
// row for metres.
int unitIndex(const QString& unit) {
    const int index = kUnitWords.indexOf(unit.toUpper());
    return index < 0 ? 0 : index;
}

} // namespace

// The controls must exist before Form_Load fills them. The scenery, window and object are not
// owned and have to outlive the dialog.
frmFuel::frmFuel(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                 QWidget* parent)
    : EditorDialog({QStringLiteral("FuelForm"),
                    EditorDialog::Placement::Position,
                    kHelpContext,
                    {.cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmFuel"));
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void frmFuel::buildControls() {
    const bool french = dialogsUseFrench();
    FrameDimension = newFrame(this, QStringLiteral("FrameDimension"),
                              french ? QStringLiteral("Dimension") : QStringLiteral("Size"));
    TextLargeur = navaidTextBox(QStringLiteral("TextLargeur"), FrameDimension, 4);
    LabelLargeur = newLabel(FrameDimension, QStringLiteral("LabelLargeur"),
                            french ? QStringLiteral("Largeur :") : QStringLiteral("Width :"));
    ComboLargeur = newList(FrameDimension, QStringLiteral("ComboLargeur"));
    fillRangeUnits(ComboLargeur);
    auto* size = new QHBoxLayout(FrameDimension);
    size->addWidget(LabelLargeur);
    size->addWidget(TextLargeur);
    size->addWidget(ComboLargeur);

    FrameComment = newFrame(this, QStringLiteral("FrameComment"),
                            french ? QStringLiteral("Description") : QStringLiteral("Comment"));
    TextComment = navaidTextBox(QStringLiteral("TextComment"), FrameComment, 80);
    auto* comment = new QVBoxLayout(FrameComment);
    comment->addWidget(TextComment);

    Command3 = newButton(this, QStringLiteral("Command3"), okCaption());
    Command1 = newButton(this, QStringLiteral("Command1"), cancelCaption());
    Command2 = newButton(this, QStringLiteral("Command2"), helpCaption());
    useButtons(Command3, Command1, Command2);
    // textEdited fires for the user's typing but not for setText, so loading the form does not
    // trigger this. Once either box is edited, OK is the default button again and Enter presses
    // it.
    for (QLineEdit* box : {TextLargeur, TextComment})
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FrameDimension);
    layout->addWidget(FrameComment);
    layout->addLayout(buttons);
}

void frmFuel::Form_Load() {
    const FuelAreaStruct& s = gFuelAreaStruct;
    // The file name belongs to the English title only; the conditional operator takes the whole
    // sum as its second choice.
    setWindowTitle(dialogsUseFrench() ? QStringLiteral("Aire carburant")
                                      : QStringLiteral("Fuel Area in ") + mScenery->filename);
    showNumber(TextLargeur, s.Width.Number, numText(s.Width.Number));
    // The list gets both the row and the word as stored, so a unit spelled in lower case still
    // selects its row.
    showChoice(ComboLargeur, unitIndex(s.Width.unit), s.Width.unit);
    TextComment->setText(s.Comment);
}

// Validates first and stores last: each refusal returns before the record is touched, so it never
// holds a new number with an old unit.
bool frmFuel::checkAndStore() {
    FuelAreaStruct& s = gFuelAreaStruct;
    // An emptied box is turned into 0, which then fails the range check below and gets the same
    // message as any other width that is too small.
    if (TextLargeur->text().trimmed().isEmpty())
        TextLargeur->setText(QStringLiteral("0"));
    // The width judged is the width stored: the number as typed (or as it
    // was, when left alone) in the unit chosen.
    const std::optional<double> width = Unchanged(TextLargeur)
                                            ? std::optional<double>(numberFrom(TextLargeur))
                                            : strictNumberFrom(TextLargeur);
    const QString unit = choiceFrom(ComboLargeur, kUnitWords, s.Width.unit);
    // In the unit the list shows: a word read from a file in lower case
    // ("ft") is kept, and judged as the list's word.
    const QString shown = kUnitWords.value(std::max(ComboLargeur->currentIndex(), 0));
    // The 0 only fills in for a missing number; the test below refuses that case through width
    // itself.
    const double metres = width ? ConvertToMeters(*width, shown) : 0;
    // The limits apply after conversion: 30 FT is about 9.1 m and is refused, while 33 FT is about
    // 10.1 m and passes.
    if (!width || metres < kSmallestWidth || metres > kLargestWidth) {
        msgBox(QStringLiteral("Width value must be numeric,  greater or equal than 10 m and less "
                              "than 10 km."),
               BoxButtons::OK, BoxIcon::Critical, errorTitle());
        // Puts the user back in the box with its text selected, so typing replaces the refused
        // value.
        TextLargeur->setFocus();
        TextLargeur->selectAll();
        return false;
    }
    s.Width.Number = *width;
    s.Width.unit = unit;
    s.Comment = TextComment->text();
    return true;
}

// Expects gFuelAreaStruct to be filled already, since the constructor reads it. The call returns
// once the dialog is closed, without reporting which button closed it.
void showFuelAreaDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    frmFuel dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
