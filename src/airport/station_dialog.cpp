/*
 * Provides the common part of the station editors: it builds the controls, shows and stores the
 * shared values and checks the input. What differs between kinds of station comes from checks,
 * Form_Load, storeForm and previewXML. The constructor only builds; loadForm then attaches the
 * number checks to the boxes and fills the form. On OK, checkAndStore runs CheckForm and stores
 * the form only if it passes. mWindow and mScenery may be null, and the methods that use them test
 * for that.
 */
#include "airport/station_dialog.h"

#include "airport/navaid_dialog_support.h"
#include "airport/navaid_values.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/simulator_environment.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "core/utm.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

namespace {

const QString kRangeMessage =
    QStringLiteral("Range must be numeric, greater or equal than 1 km and less than 510 km.");
// Shared by the layer list and the range test in fillDisplayOptions, which have to agree: layer n
// stands at position n - 1.
constexpr int kLayerCount = 10;
// The range is checked in units of 2048 metres.
constexpr double kRangeUnit = 2048;
// Both limits are in units of kRangeUnit and are themselves allowed. A range of 100 km is 100000 /
// 2048, about 48.8 units, and passes.
constexpr double kLowestRange = 0.5;
constexpr double kHighestRange = 255;

QPushButton* pushButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default, which lets Enter press one of them. With
    // that off, Enter means OK only once Command3 has been made the default.
    button->setAutoDefault(false);
    return button;
}

QLabel* label(const QString& name, QWidget* parent) {
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    return text;
}

} // namespace

// Both sets of result flags ask for a redraw, so only the cancel flag tells the two outcomes
// apart. The name of the variation box is a parameter because it is the one control name that
// differs between forms.
StationDialog::StationDialog(const QString& formKey, Placement placement, int32_t helpContext,
                             const QString& objectName, const QString& magVarBoxName,
                             QWidget* parent)
    : EditorDialog({formKey,
                    placement,
                    helpContext,
                    {.cancel = kFalse, .redraw = kTrue},
                    {.cancel = kTrue, .redraw = kTrue}},
                   parent) {
    setObjectName(objectName);
    buildControls(magVarBoxName);
    // Must follow buildControls, since the text boxes have to exist, and come before the search
    // below, which looks for the filter object by name.
    selectAllTextOnFocus(this);
    // The colour boxes keep their text when entered: a double-click picks.
    if (QObject* selectAll =
            findChild<QObject*>(QStringLiteral("SelectAllOnFocus"), Qt::FindDirectChildrenOnly)) {
        txtDisplayColor->removeEventFilter(selectAll);
        txtFillColor->removeEventFilter(selectAll);
    }
}

// Every control gets a Qt parent, so none is deleted by hand. Those placed in a group box's layout
// are moved from the dialog to that box; searches for them must therefore go below the dialog's
// direct children.
void StationDialog::buildControls(const QString& magVarBoxName) {
    FrameEmetteur = new QGroupBox(this);
    FrameEmetteur->setObjectName(QStringLiteral("FrameEmetteur"));
    LabelFrequence = label(QStringLiteral("LabelFrequence"), this);
    TextFrequence = navaidTextBox(QStringLiteral("TextFrequence"), this);
    LabelRange = label(QStringLiteral("LabelRange"), this);
    TextRange = navaidTextBox(QStringLiteral("TextRange"), this, 4);
    ComboRange = new QComboBox(this);
    ComboRange->setObjectName(QStringLiteral("ComboRange"));
    LabelNom = label(QStringLiteral("LabelNom"), this);
    TextNom1 = navaidTextBox(QStringLiteral("TextNom1"), this, 5);
    TextNom2 = navaidTextBox(QStringLiteral("TextNom2"), this, 24);
    txtRegion = navaidTextBox(QStringLiteral("txtRegion"), this, 5);
    CheckVisible = new QCheckBox(this);
    CheckVisible->setObjectName(QStringLiteral("CheckVisible"));
    // A buddy takes the focus when the mnemonic in its label's caption is typed.
    LabelFrequence->setBuddy(TextFrequence);
    LabelRange->setBuddy(TextRange);
    LabelNom->setBuddy(TextNom1);

    auto* transmitter = new QGridLayout(FrameEmetteur);
    transmitter->addWidget(LabelFrequence, 0, 0);
    transmitter->addWidget(TextFrequence, 0, 1);
    mFrequencyUnit = new QLabel(this);
    transmitter->addWidget(mFrequencyUnit, 0, 2);
    transmitter->addWidget(LabelRange, 1, 0);
    transmitter->addWidget(TextRange, 1, 1);
    transmitter->addWidget(ComboRange, 1, 2);
    transmitter->addWidget(LabelNom, 2, 0);
    transmitter->addWidget(TextNom1, 2, 1);
    transmitter->addWidget(TextNom2, 2, 2);
    transmitter->addWidget(new QLabel(QStringLiteral("Region :"), this), 3, 0);
    transmitter->addWidget(txtRegion, 3, 1);
    transmitter->addWidget(CheckVisible, 4, 0, 1, 3);

    fraMagVar = new QGroupBox(this);
    fraMagVar->setObjectName(QStringLiteral("fraMagVar"));
    LabelMagVar = label(QStringLiteral("LabelMagVar"), this);
    mMagVarBox = navaidTextBox(magVarBoxName, this);
    LabelMagVar->setBuddy(mMagVarBox);
    mMagVarUnit = new QLabel(this);
    lblFSMagDec = label(QStringLiteral("lblFSMagDec"), this);
    auto* magVar = new QGridLayout(fraMagVar);
    magVar->addWidget(LabelMagVar, 0, 0);
    magVar->addWidget(mMagVarBox, 0, 1);
    magVar->addWidget(mMagVarUnit, 0, 2);
    magVar->addWidget(lblFSMagDec, 1, 0, 1, 3);

    fraAltitude = new QGroupBox(QStringLiteral("Altitude"), this);
    fraAltitude->setObjectName(QStringLiteral("fraAltitude"));
    TextAltitude = navaidTextBox(QStringLiteral("TextAltitude"), this, 4);
    ComboAltitude = new QComboBox(this);
    ComboAltitude->setObjectName(QStringLiteral("ComboAltitude"));
    optAGL = new QRadioButton(QStringLiteral("Above Ground Level "), this);
    optAGL->setObjectName(QStringLiteral("optAGL"));
    optMSL = new QRadioButton(QStringLiteral("Above Mean Sea Level"), this);
    optMSL->setObjectName(QStringLiteral("optMSL"));
    // The group makes this pair exclusive by itself, apart from the Active and Hidden pair, which
    // has a group of its own.
    auto* reference = new QButtonGroup(this);
    reference->addButton(optAGL);
    reference->addButton(optMSL);
    lblSceneAltitude = label(QStringLiteral("lblSceneAltitude"), this);
    auto* altitude = new QGridLayout(fraAltitude);
    altitude->addWidget(TextAltitude, 0, 0);
    altitude->addWidget(ComboAltitude, 0, 1);
    altitude->addWidget(optAGL, 1, 0, 1, 2);
    altitude->addWidget(optMSL, 2, 0, 1, 2);
    altitude->addWidget(lblSceneAltitude, 3, 0, 1, 2);

    for (int i = 0; i < 2; ++i)
        lblCoord[i] = label(QStringLiteral("lblCoord(%1)").arg(i), this);
    cmdPosition = pushButton(QStringLiteral("cmdPosition"), QStringLiteral("&Position"), this);

    optVisible[0] = new QRadioButton(QStringLiteral("Active"), this);
    optVisible[0]->setObjectName(QStringLiteral("optVisible(0)"));
    optVisible[1] = new QRadioButton(QStringLiteral("Hidden"), this);
    optVisible[1]->setObjectName(QStringLiteral("optVisible(1)"));
    auto* visibility = new QButtonGroup(this);
    visibility->addButton(optVisible[0]);
    visibility->addButton(optVisible[1]);
    lstDisplayLayer = new QComboBox(this);
    lstDisplayLayer->setObjectName(QStringLiteral("lstDisplayLayer"));
    // Filled in ascending order without gaps, because storeDisplayOptions takes the layer from the
    // position and not from the text.
    for (int layer = 1; layer <= kLayerCount; ++layer)
        lstDisplayLayer->addItem(QString::number(layer));
    txtDisplayColor = navaidTextBox(QStringLiteral("txtDisplayColor"), this);
    txtFillColor = navaidTextBox(QStringLiteral("txtFillColor"), this);
    installColorPicking(txtDisplayColor, nullptr);
    // The background colour is asked for when the callback runs and not here: the constructor is
    // given no window from which it could be read now.
    installColorPicking(txtFillColor, [this] { return std::optional(backgroundColor()); });
    TextComment = navaidTextBox(QStringLiteral("TextComment"), this, 80);
    auto* display = new QGridLayout;
    display->addWidget(optVisible[0], 0, 0);
    display->addWidget(optVisible[1], 0, 1);
    display->addWidget(new QLabel(QStringLiteral("Layer :"), this), 1, 0);
    display->addWidget(lstDisplayLayer, 1, 1);
    display->addWidget(new QLabel(QStringLiteral("Color :"), this), 2, 0);
    display->addWidget(txtDisplayColor, 2, 1);
    display->addWidget(new QLabel(QStringLiteral("Fill :"), this), 3, 0);
    display->addWidget(txtFillColor, 3, 1);
    display->addWidget(new QLabel(QStringLiteral("Comment :"), this), 4, 0);
    display->addWidget(TextComment, 4, 1);

    Command3 = pushButton(QStringLiteral("Command3"), okCaption(), this);
    Command1 = pushButton(QStringLiteral("Command1"), cancelCaption(), this);
    Command2 = pushButton(QStringLiteral("Command2"), helpCaption(), this);
    // Hidden but still wired and laid out with the others, so setButtonCaptions can treat all
    // three alike.
    Command2->hide();
    cmdXML = pushButton(QStringLiteral("cmdXML"), QStringLiteral("XML"), this);

    // Typing in the main boxes makes Enter mean OK.
    for (QLineEdit* box : {TextFrequence, TextRange, TextNom1, TextNom2, TextComment})
        connect(box, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });
    useButtons(Command3, Command1, Command2);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    connect(cmdPosition, &QPushButton::clicked, this, [this] { cmdPosition_Click(); });

    // Stays empty here. It sits above the display options in the right-hand column, as the place
    // for controls of one kind of station.
    mKindColumn = new QVBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(FrameEmetteur);
    left->addWidget(fraMagVar);
    left->addWidget(fraAltitude);
    auto* right = new QVBoxLayout;
    right->addLayout(mKindColumn);
    right->addLayout(display);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right);

    auto* position = new QHBoxLayout;
    auto* labels = new QVBoxLayout;
    labels->addWidget(lblCoord[0]);
    labels->addWidget(lblCoord[1]);
    position->addLayout(labels, 1);
    position->addWidget(cmdPosition);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch(1);
    for (QPushButton* button : {Command3, Command1, Command2})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(position);
    layout->addLayout(buttons);
}

// Without a window the background counts as colour 0, both when the fill colour is shown and when
// it is read back.
int32_t StationDialog::backgroundColor() const {
    return mWindow ? mWindow->Colors.clrBackground : 0;
}

void StationDialog::setButtonCaptions() {
    Command1->setText(cancelCaption());
    Command2->setText(helpCaption());
    Command3->setText(okCaption());
}

// Has to run before fillAltitudeFrame, which selects the unit by its position in the list.
void StationDialog::fillUnitLists() {
    fillRangeUnits(ComboRange);
    fillAltitudeUnits(ComboAltitude);
}

void StationDialog::fillDisplayOptions(int16_t active, int16_t displaylayer, int32_t color,
                                       int32_t fillColor, const QString& comment) {
    // Layer 3 selects position 2. A layer outside 1 to 10 gives -1, which clears the choice, and
    // storeDisplayOptions then leaves the record's layer alone.
    lstDisplayLayer->setCurrentIndex(
        displaylayer >= 1 && displaylayer <= kLayerCount ? displaylayer - 1 : -1);
    // Any non-zero value shows as Active. Storing goes through Flag, so the number written back
    // need not be the one that was read.
    optVisible[0]->setChecked(active != 0);
    optVisible[1]->setChecked(active == 0);
    showColorBox(txtDisplayColor, color);
    showFillColorBox(txtFillColor, fillColor, backgroundColor());
    TextComment->setText(comment);
}

// The parameters carry the old values in as well as the new ones out: the layer is kept when
// nothing is chosen, and each colour is handed to readColorBox along with its box.
void StationDialog::storeDisplayOptions(int16_t& active, int16_t& displaylayer, int32_t& color,
                                        int32_t& fillColor, QString& comment) const {
    comment = TextComment->text();
    active = Flag(optVisible[0]->isChecked());
    // A layer outside 1..10 shows no choice; it is not turned into layer 0.
    if (lstDisplayLayer->currentIndex() >= 0)
        displaylayer = static_cast<int16_t>(lstDisplayLayer->currentIndex() + 1);
    // The line colour has no background to refer to, hence nullopt; the fill colour is read
    // against the same background it was shown with.
    color = readColorBox(txtDisplayColor, color, std::nullopt);
    fillColor = readColorBox(txtFillColor, fillColor, backgroundColor());
}

void StationDialog::fillAltitudeFrame(AltitudeClass& altitude) {
    // An altitude of 0 is taken as ground level. This changes the caller's object and not just the
    // display, so the reference is "AGL" from here on.
    if (altitude.Number == 0)
        altitude.ref = QStringLiteral("AGL");
    TextAltitude->setText(singleText(altitude.Number).trimmed());
    const QString unit = altitude.unit.toUpper();
    // Position 1 is feet and 0 the other unit. "FT" and "F" in either case select feet; any other
    // text, an empty one included, falls to position 0.
    ComboAltitude->setCurrentIndex(unit == QLatin1String("FT") || unit == QLatin1String("F") ? 1
                                                                                             : 0);
    // Only "AGL" puts the station above the ground when it is generated; any
    // other reference (an airport read from a file may have none) is above sea level.
    (altitude.ref == QLatin1String("AGL") ? optAGL : optMSL)->setChecked(true);
    lblSceneAltitude->setText(sceneryAltitudeText());
}

void StationDialog::showPosition(double posX, double posY, const LatLonClass& latitude,
                                 const LatLonClass& longitude) {
    lblCoord[0]->setText(centeredAtText(posX, posY));
    lblCoord[1]->setText(latLonLabelText(latitude, longitude));
}

void StationDialog::showFSMagDec(double posX, double posY, const LatLonClass& latitude,
                                 const LatLonClass& longitude, UTMCoordClass& utm) {
    // Without a scenery there is no origin to offset from, and utm keeps its old value. The
    // declination text needs only the latitude and longitude, so it is shown in both cases.
    if (mScenery)
        OffsetToUTM(utm, mScenery->utm, posX, posY);
    lblFSMagDec->setText(MagDecText(latitude.DecimalDegrees, longitude.DecimalDegrees));
}

// Checks the frequency, range, ident and name in that order and stops at the first failure, so the
// user sees one message at a time, tied to the box concerned. The limits and most of the texts
// come from checks, as they depend on the kind of station.
bool StationDialog::CheckForm() {
    const Checks c = checks();
    const double frequency = ParseDecimal(TextFrequence->text());
    // Both limits are allowed values. The negated form also refuses a NaN, for which each
    // comparison is false.
    if (!(frequency >= c.lowestFrequency && frequency <= c.highestFrequency)) {
        showCheckFailure(c.frequencyMessage, c.title, TextFrequence);
        return false;
    }
    const std::optional<double> range = typedNumber(TextRange->text());
    // The unit chosen in the list counts: the same number can pass in one unit and fail in
    // another. Without a number, 0 stands in, which lies below the lowest limit.
    const double units =
        range ? ConvertToMeters(*range, ComboRange->currentText()) / kRangeUnit : 0;
    // An empty optional returns here, which is what allows range to be dereferenced at the end of
    // the method.
    if (!range || !(units >= kLowestRange && units <= kHighestRange)) {
        showCheckFailure(kRangeMessage, c.title, TextRange);
        return false;
    }
    // The range keeps whole numbers: a fraction is refused rather than cut.
    if (typedFraction(TextRange)) {
        showCheckFailure(wholeRefusal(QStringLiteral("Range")), c.title, TextRange);
        return false;
    }
    // Blanks alone count as empty, here and for the name.
    if (TextNom1->text().trimmed().isEmpty()) {
        showCheckFailure(c.identMessage, c.title, TextNom1);
        return false;
    }
    if (TextNom2->text().trimmed().isEmpty()) {
        showCheckFailure(c.nameMessage, c.title, TextNom2);
        return false;
    }
    // Cut only once every check has passed: a failed OK leaves the boxes as
    // typed, so that a range cut below its limit does not fail the next OK.
    TextRange->setText(numText(std::floor(*range)));
    return true;
}

// The form is stored only after every check has passed, so a refused OK leaves the stored values
// as they were. Success also turns on the window's ShowNav flag, if there is a window.
bool StationDialog::checkAndStore() {
    if (!CheckForm())
        return false;
    storeForm();
    if (mWindow)
        mWindow->ShowNav = kTrue;
    return true;
}

void StationDialog::cmdXML_Click() {
    // Stored first so that previewXML works from what the boxes hold now. CheckForm is not part of
    // this path.
    storeForm();
    showXMLCode(previewXML(), this);
}

// To be called once the object is fully constructed, because checks and Form_Load belong to the
// particular kind of station. The checks are attached to the boxes before Form_Load fills them.
void StationDialog::loadForm() {
    const Checks c = checks();
    makeNumeric(TextFrequence, c.frequencyMessage, c.title);
    makeNumeric(TextRange, kRangeMessage, c.title);
    makeNumeric(TextAltitude, numericRefusal(QStringLiteral("Altitude")), c.title);
    makeNumeric(mMagVarBox, numericRefusal(QStringLiteral("Mag Var")), c.title);
    // Altitude and variation get their limits here, since CheckForm does not look at them;
    // frequency and range are limited there instead.
    limitNumber(TextAltitude, QStringLiteral("Altitude"), kAltitudeRange);
    limitNumber(mMagVarBox, QStringLiteral("Mag Var"), kHeadingRange);
    Form_Load();
}

} // namespace vmk
