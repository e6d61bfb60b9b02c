/*
 * Lets the user edit the ATIS marker record held in gATISStruct. The constructor builds the
 * controls without captions; loading the form then adds the captions and copies the record into
 * the boxes. OK runs the checks, which also rewrite the range and runway boxes as whole numbers,
 * and only then are the boxes read back into the record. Because the record is global, the caller
 * must have filled it before the dialog opens and finds the result there afterwards.
 */
#include "airport/atis_dialog.h"

#include "airport/atis.h"
#include "airport/navaid_dialog_support.h"
#include "airport/navaid_values.h"
#include "core/dialog_language.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

namespace {

constexpr int kHelpContext = 790;
// The bounds are in metres because CheckForm converts the typed range with the chosen unit before
// comparing, so 0.5 km becomes 500 and is refused.
constexpr double kLowestRange = 1000; // metres
constexpr double kHighestRange = 255000;
const QString kFrequencyMessage =
    QStringLiteral("Frequency must be numeric, from 113.50 to 135.95 Mhz.");
const QString kRangeMessage =
    QStringLiteral("Range must be numeric, greater or equal than 1 km and less than 255 km.");
const QString kRunwayMessage = QStringLiteral("Runway ID must be numeric, from 01 to 36.");
// The order must match runway1 to runway4 of the record, because text i labels runway box i.
const QStringList& windTexts() {
    static const QStringList texts{
        QStringLiteral("(0 to 89 deg. winds)"), QStringLiteral("(90 to 179 deg. winds)"),
        QStringLiteral("(180 to 269 deg. winds)"), QStringLiteral("(270 to 359 deg. winds)")};
    return texts;
}

QLabel* label(const QString& name, QWidget* parent) {
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    return text;
}

QPushButton* pushButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // Without this Qt would make a button the default one as soon as it has the focus, and Enter
    // would press it.
    button->setAutoDefault(false);
    return button;
}

// CheckForm calls this only for values of at least 1, where rounding down simply drops the
// fraction: 9.7 gives 9.
QString wholePart(double value) {
    return numText(std::floor(value));
}

} // namespace

frmATI::frmATI(QWidget* parent)
    : EditorDialog({QString(),
                    Placement::None,
                    kHelpContext,
                    {.cancel = kFalse, .redraw = kTrue},
                    {.cancel = kTrue, .redraw = kTrue}},
                   parent) {
    setObjectName(QStringLiteral("frmATI"));
    // The control pointers are null until this call, so marking the boxes as numeric has to come
    // after it.
    buildControls();
    makeNumeric(TextFrequence, kFrequencyMessage);
    makeNumeric(TextRange, kRangeMessage);
    for (QLineEdit* runway : TextPistes)
        makeNumeric(runway, kRunwayMessage);
    selectAllTextOnFocus(this);
}

// Creates the controls and their layouts but leaves most texts empty, since setCaptions supplies
// them per language. Every text box must exist before the loop over findChildren below, or typing
// in it would not make OK the default button. The search is recursive, so boxes that a group box's
// layout has taken over as children are found too.
void frmATI::buildControls() {
    FrameEmetteur = new QGroupBox(this);
    FrameEmetteur->setObjectName(QStringLiteral("FrameEmetteur"));
    LabelFrequence = label(QStringLiteral("LabelFrequence"), this);
    TextFrequence = navaidTextBox(QStringLiteral("TextFrequence"), this);
    LabelRange = label(QStringLiteral("LabelRange"), this);
    TextRange = navaidTextBox(QStringLiteral("TextRange"), this, 4);
    ComboRange = new QComboBox(this);
    ComboRange->setObjectName(QStringLiteral("ComboRange"));
    LabelFrequence->setBuddy(TextFrequence);
    LabelRange->setBuddy(TextRange);
    auto* transmitter = new QGridLayout(FrameEmetteur);
    transmitter->addWidget(LabelFrequence, 0, 0);
    transmitter->addWidget(TextFrequence, 0, 1);
    transmitter->addWidget(new QLabel(QStringLiteral("Mhz"), this), 0, 2);
    transmitter->addWidget(LabelRange, 1, 0);
    transmitter->addWidget(TextRange, 1, 1);
    transmitter->addWidget(ComboRange, 1, 2);

    LabelPiste = label(QStringLiteral("LabelPiste"), this);
    auto* runways = new QGridLayout;
    runways->addWidget(LabelPiste, 0, 0, 1, 2);
    // Box i, label i and grid row i + 1 belong together; row 0 holds the heading.
    for (int i = 0; i < 4; ++i) {
        TextPistes[i] = navaidTextBox(QStringLiteral("TextPistes(%1)").arg(i), this, 2);
        LabelPistes[i] = label(QStringLiteral("LabelPistes(%1)").arg(i), this);
        runways->addWidget(TextPistes[i], i + 1, 0);
        runways->addWidget(LabelPistes[i], i + 1, 1);
    }

    LabelTexte = label(QStringLiteral("LabelTexte"), this);
    TextTexte = navaidTextBox(QStringLiteral("TextTexte"), this, 255);
    LabelTexte->setBuddy(TextTexte);
    CheckVisible = new QCheckBox(this);
    CheckVisible->setObjectName(QStringLiteral("CheckVisible"));
    FrameComment = new QGroupBox(this);
    FrameComment->setObjectName(QStringLiteral("FrameComment"));
    TextComment = navaidTextBox(QStringLiteral("TextComment"), this, 80);
    (new QVBoxLayout(FrameComment))->addWidget(TextComment);

    Command3 = pushButton(QStringLiteral("Command3"), this);
    Command1 = pushButton(QStringLiteral("Command1"), this);
    Command2 = pushButton(QStringLiteral("Command2"), this);

    // Typing in any box makes Enter mean OK.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });
    useButtons(Command3, Command1, Command2);

    auto* message = new QHBoxLayout;
    message->addWidget(LabelTexte);
    message->addWidget(TextTexte, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {Command3, Command1, Command2})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FrameEmetteur);
    layout->addLayout(runways);
    layout->addLayout(message);
    layout->addWidget(CheckVisible);
    layout->addWidget(FrameComment);
    layout->addLayout(buttons);
}

// Called from loadForm rather than from the constructor because the English title needs mObject,
// which showATISDialog sets only after construction. A null mObject gives number 0.
void frmATI::setCaptions() {
    const bool french = dialogsUseFrench();
    // The French dialog keeps the texts it was designed with.
    if (french) {
        setWindowTitle(QStringLiteral("ATIS"));
        FrameEmetteur->setTitle(QStringLiteral("Transmitter"));
        LabelFrequence->setText(QStringLiteral("Frequency:"));
        LabelRange->setText(QStringLiteral("Range:"));
        LabelPiste->setText(QStringLiteral("Active Runways:"));
        FrameComment->setTitle(QStringLiteral("Description"));
    } else {
        setWindowTitle(QStringLiteral("ATIS ") + Str(mObject ? mObject->Index() : 0));
        FrameEmetteur->setTitle(QStringLiteral("Transmitter"));
        LabelFrequence->setText(QStringLiteral("Frequency :"));
        LabelRange->setText(QStringLiteral("Range :"));
        LabelPiste->setText(QStringLiteral("Active runways :"));
        FrameComment->setTitle(QStringLiteral("Comment"));
    }
    for (int i = 0; i < 4; ++i)
        LabelPistes[i]->setText(windTexts()[i]);
    LabelTexte->setText(QStringLiteral("Message :"));
    CheckVisible->setText(QStringLiteral("Visible :"));
    Command1->setText(cancelCaption());
    Command2->setText(helpCaption());
    Command3->setText(okCaption());
    // The unit list has to be filled before loadForm selects the record's unit in it.
    fillRangeUnits(ComboRange);
}

void frmATI::loadForm() {
    CenterForm(this);
    setCaptions();
    const ATISStruct& s = gATISStruct;
    // The text has three decimals, so 118 shows as 118.000, and checkAndStore later reads the
    // frequency back from this text.
    TextFrequence->setText(FormatDecimal(s.frequency, QStringLiteral("000.000")));
    TextRange->setText(numText(s.range.Number));
    ComboRange->setCurrentIndex(rangeUnitIndex(s.range.unit));
    // Gathers the four separate fields so that one index serves the field, its box and its wind
    // label.
    const QString runways[4] = {s.runway1, s.runway2, s.runway3, s.runway4};
    for (int i = 0; i < 4; ++i)
        TextPistes[i]->setText(runways[i]);
    TextTexte->setText(s.message);
    // A non-zero value of either sign ticks the box.
    CheckVisible->setChecked(s.visible != 0);
    TextComment->setText(s.comment);
    unsetCursor();
}

bool frmATI::CheckForm() {
    const QString title = errorTitle();
    const double frequency = ParseDecimal(TextFrequence->text());
    // Written as a negated "inside" test so that a value that is not a number is refused as well;
    // both ends are allowed.
    if (!(frequency >= 113.5 && frequency <= 135.95)) {
        showCheckFailure(kFrequencyMessage, title, TextFrequence);
        return false;
    }
    const std::optional<double> range = typedNumber(TextRange->text());
    // A text that is no number gives 0 metres here, but the test below refuses it through the
    // empty range before that 0 matters.
    const double metres = range ? ConvertToMeters(*range, ComboRange->currentText()) : 0;
    if (!range || !(metres >= kLowestRange && metres <= kHighestRange)) {
        showCheckFailure(kRangeMessage, title, TextRange);
        return false;
    }
    // The range keeps whole numbers: a fraction is refused rather than cut.
    if (typedFraction(TextRange)) {
        showCheckFailure(wholeRefusal(QStringLiteral("Range")), title, TextRange);
        return false;
    }
    // Keeps the parsed numbers until the end, so the boxes can be rewritten without parsing them
    // again. The upper limit applies before the cut: 36.5 is refused, while 9.7 passes and becomes
    // 9.
    std::array<double, 4> runways{};
    for (size_t i = 0; i < TextPistes.size(); ++i) {
        const std::optional<double> runway = typedNumber(TextPistes[i]->text());
        if (!runway || !(*runway >= 1 && *runway <= 36)) {
            showCheckFailure(kRunwayMessage, title, TextPistes[i]);
            return false;
        }
        runways[i] = *runway;
    }
    // A message of blanks alone counts as empty, but an accepted message is stored with its blanks
    // as typed.
    if (TextTexte->text().trimmed().isEmpty()) {
        showCheckFailure(QStringLiteral("Atis message is mandatory."), title, TextTexte);
        return false;
    }
    // Cut only once every check has passed: a failed OK leaves the boxes as typed.
    TextRange->setText(wholePart(*range));
    for (size_t i = 0; i < TextPistes.size(); ++i)
        TextPistes[i]->setText(wholePart(runways[i]));
    return true;
}

// Relies on CheckForm having already rewritten the range and runway boxes: the texts read here are
// the whole numbers, not what was typed. After a failed check the record is left untouched.
bool frmATI::checkAndStore() {
    if (!CheckForm())
        return false;
    ATISStruct& s = gATISStruct;
    s.frequency = ParseDecimal(TextFrequence->text());
    s.range.Number = ParseDecimal(TextRange->text());
    s.range.unit = rangeUnitWord(ComboRange->currentIndex());
    QString* runways[4] = {&s.runway1, &s.runway2, &s.runway3, &s.runway4};
    // The record holds runways as texts of 3 characters, so the one or two digits in the box are
    // brought to that width.
    for (int i = 0; i < 4; ++i)
        *runways[i] = fixedWidthText(TextPistes[i]->text(), 3);
    s.message = TextTexte->text();
    s.visible = checkBoxValue(CheckVisible->isChecked(), s.visible);
    s.comment = TextComment->text();
    // The window is null when the dialog is created without showATISDialog, and the record is then
    // stored without setting the flag.
    if (mWindow)
        mWindow->ShowNav = kTrue;
    return true;
}

// The three pointers are set before exec because the title and the stored window flag depend on
// them. The dialog lives only for this call and nothing is returned, so the caller learns the
// outcome from the global flags.
void showATISDialog(SceneryModelClass& nScenery, WindowClass& nWindow, ATISClass& object) {
    frmATI dialog;
    dialog.mScenery = &nScenery;
    dialog.mWindow = &nWindow;
    dialog.mObject = &object;
    dialog.exec();
}

} // namespace vmk
