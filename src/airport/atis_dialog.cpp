#include "airport/atis_dialog.h"

#include "airport/atis.h"
#include "airport/navaid_dialog_support.h"
#include "airport/navaid_values.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/units.h"
#include "editor/help_topics.h"
#include "editor/menu_languages.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

namespace {

constexpr int kHelpContext = 790;
constexpr double kLowestRange = 1000; // metres
constexpr double kHighestRange = 255000;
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
    button->setAutoDefault(false);
    return button;
}

QString wholePart(double value) {
    return NumText(std::floor(value));
}

} // namespace

frmATI::frmATI(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmATI"));
    setModal(true);
    buildControls();
    SelectAllTextOnFocus(this);
}

void frmATI::buildControls() {
    FrameEmetteur = new QGroupBox(this);
    FrameEmetteur->setObjectName(QStringLiteral("FrameEmetteur"));
    LabelFrequence = label(QStringLiteral("LabelFrequence"), this);
    TextFrequence = NavaidTextBox(QStringLiteral("TextFrequence"), this);
    LabelRange = label(QStringLiteral("LabelRange"), this);
    TextRange = NavaidTextBox(QStringLiteral("TextRange"), this, 4);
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
    for (int i = 0; i < 4; ++i) {
        TextPistes[i] = NavaidTextBox(QStringLiteral("TextPistes(%1)").arg(i), this, 2);
        LabelPistes[i] = label(QStringLiteral("LabelPistes(%1)").arg(i), this);
        runways->addWidget(TextPistes[i], i + 1, 0);
        runways->addWidget(LabelPistes[i], i + 1, 1);
    }

    LabelTexte = label(QStringLiteral("LabelTexte"), this);
    TextTexte = NavaidTextBox(QStringLiteral("TextTexte"), this, 255);
    LabelTexte->setBuddy(TextTexte);
    CheckVisible = new QCheckBox(this);
    CheckVisible->setObjectName(QStringLiteral("CheckVisible"));
    FrameComment = new QGroupBox(this);
    FrameComment->setObjectName(QStringLiteral("FrameComment"));
    TextComment = NavaidTextBox(QStringLiteral("TextComment"), this, 80);
    (new QVBoxLayout(FrameComment))->addWidget(TextComment);

    Command3 = pushButton(QStringLiteral("Command3"), this);
    Command1 = pushButton(QStringLiteral("Command1"), this);
    Command2 = pushButton(QStringLiteral("Command2"), this);

    // Typing in any box makes Enter mean OK.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmATI::reject);
    connect(Command2, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });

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

void frmATI::setCaptions() {
    const bool french = DialogsUseFrench();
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
    Command1->setText(CancelCaption());
    Command2->setText(HelpCaption());
    Command3->setText(OKCaption());
    FillRangeUnits(ComboRange);
}

void frmATI::Form_Load() {
    CenterForm(this);
    setCaptions();
    const ATISStruct& s = gATISStruct;
    TextFrequence->setText(FormatDecimal(s.frequency, QStringLiteral("000.000")));
    TextRange->setText(NumText(s.range.Number));
    ComboRange->setCurrentIndex(RangeUnitIndex(s.range.unit));
    const QString runways[4] = {s.runway1, s.runway2, s.runway3, s.runway4};
    for (int i = 0; i < 4; ++i)
        TextPistes[i]->setText(runways[i]);
    TextTexte->setText(s.message);
    CheckVisible->setChecked(s.visible != 0);
    TextComment->setText(s.comment);
    unsetCursor();
}

bool frmATI::CheckForm() {
    const QString title = ErrorTitle();
    const double frequency = ParseDecimal(TextFrequence->text());
    if (!(frequency >= 113.5 && frequency <= 135.95)) {
        ShowCheckFailure(QStringLiteral("Frequency must be numeric, from 113.50 to 135.95 Mhz."),
                         title, TextFrequence);
        return false;
    }
    const std::optional<double> range = TypedNumber(TextRange->text());
    const double metres = range ? ConvertToMeters(*range, ComboRange->currentText()) : 0;
    if (!range || !(metres >= kLowestRange && metres <= kHighestRange)) {
        ShowCheckFailure(QStringLiteral("Range must be numeric, greater or equal than 1 km and "
                                        "less than 255 km."),
                         title, TextRange);
        return false;
    }
    std::array<double, 4> runways{};
    for (size_t i = 0; i < TextPistes.size(); ++i) {
        const std::optional<double> runway = TypedNumber(TextPistes[i]->text());
        if (!runway || !(*runway >= 1 && *runway <= 36)) {
            ShowCheckFailure(QStringLiteral("Runway ID must be numeric, from 01 to 36."), title,
                             TextPistes[i]);
            return false;
        }
        runways[i] = *runway;
    }
    if (TextTexte->text().trimmed().isEmpty()) {
        ShowCheckFailure(QStringLiteral("Atis message is mandatory."), title, TextTexte);
        return false;
    }
    // Cut only once every check has passed: a failed OK leaves the boxes as typed.
    TextRange->setText(wholePart(*range));
    for (size_t i = 0; i < TextPistes.size(); ++i)
        TextPistes[i]->setText(wholePart(runways[i]));
    return true;
}

void frmATI::Command3_Click() {
    if (!CheckForm())
        return;
    ATISStruct& s = gATISStruct;
    s.frequency = ParseDecimal(TextFrequence->text());
    s.range.Number = ParseDecimal(TextRange->text());
    s.range.unit = RangeUnitWord(ComboRange->currentIndex());
    QString* runways[4] = {&s.runway1, &s.runway2, &s.runway3, &s.runway4};
    for (int i = 0; i < 4; ++i)
        *runways[i] = FixedWidthText(TextPistes[i]->text(), 3);
    s.message = TextTexte->text();
    s.visible = CheckBoxValue(CheckVisible->isChecked(), s.visible);
    s.comment = TextComment->text();
    gCancelFlag = kFalse;
    if (mWindow)
        mWindow->ShowNav = kTrue;
    QDialog::accept();
    gRedrawFlag = kTrue;
}

void frmATI::reject() {
    gCancelFlag = kTrue;
    QDialog::reject();
    gRedrawFlag = kTrue;
}

void frmATI::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || mLoaded)
        return;
    mLoaded = true;
    Form_Load();
}

void frmATI::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelpTopic(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowATISDialog(SceneryModelClass& nScenery, WindowClass& nWindow, ATISClass& object) {
    frmATI dialog;
    dialog.mScenery = &nScenery;
    dialog.mWindow = &nWindow;
    dialog.mObject = &object;
    dialog.exec();
}

} // namespace vmk
