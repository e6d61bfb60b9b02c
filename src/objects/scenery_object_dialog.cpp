/*
 * Builds the modal editor for one scenery object and wires its controls to their handlers. The
 * dialog edits the shared gSceneryObjectStruct, which the caller must fill beforehand, and keeps a
 * copy of it as it was on opening. Construction runs in a fixed order: controls are made, then
 * filled, then connected, so that filling them does not set off the connected handlers. Each kind
 * of object has a tab of its own, while symbol, size, position, detail and altitude are shared by
 * all kinds. The macro tab repeats some shared values as numbered parameters, kept up to date by
 * one-way connections.
 */
#include "objects/scenery_object_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/navaid_dialog_support.h"
#include "core/dialog_language.h"
#include "map/window_class.h"
#include "objects/scenery_object_kind_rules.h"
#include "platform/text_box_selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The position in this list is the index of the optSymbol button and the number optSymbol_Click
// receives, so the order must not change on its own.
const QStringList kSymbolCaptions{QStringLiteral("Square"),      QStringLiteral("Triangle"),
                                  QStringLiteral("Rectangle"),   QStringLiteral("Cross"),
                                  QStringLiteral("Windsock"),    QStringLiteral("Effect"),
                                  QStringLiteral("MDL Defined"), QStringLiteral("Trigger")};
// The position is the detail level itself: choosing "Normal" writes 2 into the macro's detail
// parameter.
const QStringList kDetailCaptions{QStringLiteral("Very sparse"), QStringLiteral("Sparse"),
                                  QStringLiteral("Normal"), QStringLiteral("Dense"),
                                  QStringLiteral("Very dense")};
// The meaning of the parameter boxes the editor fills itself; the others
// carry the macro's own descriptions (lblUser).
const QStringList kParamMeanings{QStringLiteral("Latitude"),
                                 QStringLiteral("Longitude"),
                                 QStringLiteral("Range KM"),
                                 QStringLiteral("Scale"),
                                 QStringLiteral("Orientation"),
                                 QString(),
                                 QString(),
                                 QString(),
                                 QString(),
                                 QStringLiteral("V1"),
                                 QStringLiteral("Altitude (m) MSL"),
                                 QStringLiteral("Detail Level"),
                                 QStringLiteral("NOT USED"),
                                 QStringLiteral("V2")};

// Tabs are numbered in the order of these calls, and that number is what SSTab1_Click receives.
QWidget* newTab(QTabWidget* tabs, const QString& caption) {
    auto* tab = new QWidget(tabs);
    tabs->addTab(tab, caption);
    return tab;
}

// For fixed texts that need no object name; labels the dialog fills or looks up later are kept in
// members.
QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// A box for a colour made of red, green and blue bytes: its colour is all it shows.
QLineEdit* newPartColorBox(QWidget* parent, const QString& name) {
    QLineEdit* box = newBox(parent, name);
    // Read-only stops typing, and without a focus policy the Tab key passes the box by. The colour
    // is changed by a click, which the dialog watches for through an event filter.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

frmSceneryObject::frmSceneryObject(SceneryModelClass& scenery, WindowClass& window,
                                   SceneryObjectClass* object, QWidget* parent)
    : EditorDialog({QStringLiteral("SceneryObjectForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object), mOpened(gSceneryObjectStruct) {
    setObjectName(QStringLiteral("frmSceneryObject"));
    // The controls must exist before Form_Load fills them, and the connections come after it.
    // Connected earlier, each filled box or list would run its handler as if the user had changed
    // it.
    buildControls();
    Form_Load();
    connectControls();
    // Cleared only when filling and connecting are both done.
    mLoading = false;
    selectAllTextOnFocus(this);
}

// Makes every control once and arranges them at the end. The tabs have to be built before the
// length and number limits are set, because some of the limited boxes sit on them.
void frmSceneryObject::buildControls() {
    const bool french = dialogsUseFrench();
    cboType = newList(this, QStringLiteral("cboType"), editorKindWords());
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // These calls fix the tab numbers: library 0, windsock 1, effect 2, trigger 3, MDL 4, macro 5.
    // Swapping two of them changes what SSTab1_Click is told.
    buildLibraryTab();
    buildWindsockTab();
    buildEffectTab();
    buildTriggerTab();
    buildMDLTab();
    buildMacroTab();

    fraSymbol = newFrame(this, QStringLiteral("fraSymbol"), QStringLiteral("Display Symbol"));
    auto* symbol = new QGridLayout(fraSymbol);
    for (int k = 0; k < 8; ++k) {
        optSymbol[k] =
            newOption(fraSymbol, arrayName(QStringLiteral("optSymbol"), k), kSymbolCaptions.at(k));
        // Two buttons to a row: button 5 goes to row 2, column 1. The eight fill rows 0 to 3,
        // which is why the width and height boxes start at row 4.
        symbol->addWidget(optSymbol[k], k / 2, k % 2);
    }
    lblDisplayWidth = caption(QStringLiteral("Width:"), fraSymbol);
    txtDisplayWidth = newBox(fraSymbol, QStringLiteral("txtDisplayWidth"));
    lblDisplayHeigth = caption(QStringLiteral("Heigth:"), fraSymbol);
    txtDisplayHeigth = newBox(fraSymbol, QStringLiteral("txtDisplayHeigth"));
    symbol->addWidget(lblDisplayWidth, 4, 0);
    symbol->addWidget(txtDisplayWidth, 4, 1);
    symbol->addWidget(lblDisplayHeigth, 5, 0);
    symbol->addWidget(txtDisplayHeigth, 5, 1);

    FrameDimension =
        newFrame(this, QStringLiteral("FrameDimension"),
                 french ? QStringLiteral("Orientation") : QStringLiteral("Size and heading"));
    // The boxes are made in the order they appear below, which is also the order in which the Tab
    // key visits them by default.
    txtScale = newBox(FrameDimension, QStringLiteral("txtScale"));
    txtOrientation = newBox(FrameDimension, QStringLiteral("txtOrientation"));
    txtPitch = newBox(FrameDimension, QStringLiteral("txtPitch"));
    txtBank = newBox(FrameDimension, QStringLiteral("txtBank"));
    txtICAO = newBox(FrameDimension, QStringLiteral("txtICAO"));
    auto* dimension = new QGridLayout(FrameDimension);
    addLabeledRow(dimension, 0, caption(QStringLiteral("Scale:"), FrameDimension), txtScale);
    addLabeledRow(dimension, 1, caption(QStringLiteral("Heading:"), FrameDimension), txtOrientation,
                  caption(QStringLiteral("deg."), FrameDimension));
    addLabeledRow(dimension, 2, caption(QStringLiteral("Pitch:"), FrameDimension), txtPitch);
    addLabeledRow(dimension, 3, caption(QStringLiteral("Bank:"), FrameDimension), txtBank);
    addLabeledRow(dimension, 4, caption(QStringLiteral("ICAO ID:"), FrameDimension), txtICAO,
                  caption(QStringLiteral("Optional"), FrameDimension));

    FrameComment = newFrame(this, QStringLiteral("FrameComment"), QStringLiteral("Position"));
    auto* position = new QVBoxLayout(FrameComment);
    for (int k = 0; k < 2; ++k) {
        lblCoord[k] = newLabel(FrameComment, arrayName(QStringLiteral("lblCoord"), k));
        position->addWidget(lblCoord[k]);
    }
    cmdPosition =
        newButton(FrameComment, QStringLiteral("cmdPosition"), QStringLiteral("&Position"));
    position->addWidget(cmdPosition);

    FrameDetail =
        newFrame(this, QStringLiteral("FrameDetail"),
                 french ? QStringLiteral("Detail Level") : QStringLiteral("Detail level"));
    auto* detail = new QVBoxLayout(FrameDetail);
    // Radio buttons with the same parent exclude one another. Detail, symbol and altitude choices
    // therefore each need a frame of their own; in a shared one, picking a detail level would
    // switch off the chosen symbol.
    for (int k = 0; k < 5; ++k) {
        OptionDet[k] = newOption(FrameDetail, arrayName(QStringLiteral("OptionDet"), k),
                                 kDetailCaptions.at(k));
        detail->addWidget(OptionDet[k]);
    }

    fraAltitude = newFrame(this, QStringLiteral("fraAltitude"),
                           french ? QStringLiteral("Altitude") : QStringLiteral("Altitude:"));
    TextAltitude = newBox(fraAltitude, QStringLiteral("TextAltitude"));
    ComboAltitude = newList(fraAltitude, QStringLiteral("ComboAltitude"));
    fillRangeUnits(ComboAltitude);
    // These two share fraAltitude and so form a pair of which one at most is on.
    optMSL = newOption(fraAltitude, QStringLiteral("optMSL"), QStringLiteral("Mean Sea Level"));
    optAGL =
        newOption(fraAltitude, QStringLiteral("optAGL"), QStringLiteral("Above Ground Level "));
    auto* altitude = new QGridLayout(fraAltitude);
    altitude->addWidget(TextAltitude, 0, 0);
    altitude->addWidget(ComboAltitude, 0, 1);
    altitude->addWidget(optMSL, 1, 0);
    altitude->addWidget(optAGL, 1, 1);

    display.build(this, mWindow->Colors.clrBackground, QStringLiteral("Display Options"));

    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    Command3 = newButton(this, QStringLiteral("Command3"), okCaption());
    Command2 = newButton(this, QStringLiteral("Command2"), helpCaption());
    Command1 = newButton(this, QStringLiteral("Command1"), cancelCaption());
    // Command3 carries the OK caption and Command1 the Cancel caption; the arguments go in that
    // order.
    useButtons(Command3, Command1);

    // QLineEdit also cuts text set by code to its maximum length, so the limit holds for the
    // values Form_Load puts in later as well.
    for (QLineEdit* box :
         {txtScale, txtOrientation, txtPitch, txtBank, TextAltitude, txtDisplayWidth,
          txtDisplayHeigth, txtHeight, Textlength, textTriggerHeight}) {
        box->setMaxLength(32);
    }
    // Pairs each numeric box with its field name and permitted range. A new numeric box needs an
    // entry here as well as in the length list above. Scale is the one size that uses above and
    // not between.
    const struct {
        QLineEdit* box;
        const char* field;
        NumberRange range;
    } numbers[] = {{txtScale, "Scale", above(0, 99999)},
                   {txtOrientation, "Heading", kHeadingRange},
                   {txtPitch, "Pitch", kHeadingRange},
                   {txtBank, "Bank", kHeadingRange},
                   {TextAltitude, "Altitude", kAltitudeRange},
                   {txtDisplayWidth, "Width", between(0, 99999)},
                   {txtDisplayHeigth, "Heigth", between(0, 99999)},
                   {txtHeight, "Pole Height", between(0, 99999)},
                   {Textlength, "Sock Length", between(0, 99999)},
                   {textTriggerHeight, "Trigger Height", between(0, 99999)}};
    for (const auto& n : numbers)
        limitNumber(n.box, QLatin1String(n.field), n.range);

    // The layouts below are made without a parent, except the last; adding them to another layout
    // hands over their ownership.
    auto* kind = new QHBoxLayout;
    kind->addWidget(caption(QStringLiteral("Type:"), this));
    kind->addWidget(cboType, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(kind);
    left->addWidget(SSTab1);
    left->addWidget(fraSymbol);
    auto* right = new QVBoxLayout;
    right->addWidget(FrameDimension);
    right->addWidget(FrameComment);
    right->addWidget(FrameDetail);
    right->addWidget(fraAltitude);
    auto* columns = new QHBoxLayout;
    // The stretch factors are 3, 2 and 2, so extra width is shared in sevenths: of 70 spare pixels
    // the tabs' column gets about 30 and the others 20 each.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    columns->addWidget(display.Frame3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    // The stretch keeps the XML button at the left edge and pushes the other three to the right.
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

// The returned page is already owned by SSTab1, so the caller may ignore it. The same goes for the
// other tab builders.
QWidget* frmSceneryObject::buildLibraryTab() {
    QWidget* tab = newTab(SSTab1, QStringLiteral("Library Object"));
    txtObjectName = newBox(tab, QStringLiteral("txtObjectName"));
    txtObjectID = newBox(tab, QStringLiteral("txtObjectID"));
    cmdSelect = newButton(tab, QStringLiteral("cmdSelect"), QStringLiteral("Select Object"));
    cmbBeaconType =
        newList(tab, QStringLiteral("cmbBeaconType"),
                {QStringLiteral("None"), QStringLiteral("CIVILIAN"), QStringLiteral("MILITARY")});
    cmbBeaconBase = newList(
        tab, QStringLiteral("cmbBeaconBase"),
        {QStringLiteral("AIRPORT"), QStringLiteral("SEA_PORT"), QStringLiteral("HELIPORT")});
    auto* grid = new QGridLayout(tab);
    addLabeledRow(grid, 0, caption(QStringLiteral("Object Name:"), tab), txtObjectName);
    addLabeledRow(grid, 1, caption(QStringLiteral("Object ID:"), tab), txtObjectID);
    grid->addWidget(cmdSelect, 2, 1);
    addLabeledRow(grid, 3, caption(QStringLiteral("Beacon Type:"), tab), cmbBeaconType);
    addLabeledRow(grid, 4, caption(QStringLiteral("Base Type:"), tab), cmbBeaconBase);
    // Row 5 is empty and takes all spare height, which keeps the fields together at the top of the
    // page.
    grid->setRowStretch(5, 1);
    return tab;
}

// Lays out pole and sock as two rows of four columns, each with a length box and its colour box,
// so the hint below can span the two colour columns.
QWidget* frmSceneryObject::buildWindsockTab() {
    QWidget* tab = newTab(SSTab1, QStringLiteral("WindSock"));
    txtHeight = newBox(tab, QStringLiteral("txtHeight"));
    Textlength = newBox(tab, QStringLiteral("Textlength"));
    textPoleColor = newPartColorBox(tab, QStringLiteral("textPoleColor"));
    textSockColor = newPartColorBox(tab, QStringLiteral("textSockColor"));
    chkLighted = newCheck(tab, QStringLiteral("chkLighted"), QStringLiteral("Lighted"));
    auto* grid = new QGridLayout(tab);
    grid->addWidget(caption(QStringLiteral("Pole Height:"), tab), 0, 0);
    grid->addWidget(txtHeight, 0, 1);
    grid->addWidget(caption(QStringLiteral("m    Color:"), tab), 0, 2);
    grid->addWidget(textPoleColor, 0, 3);
    grid->addWidget(caption(QStringLiteral("Sock Length:"), tab), 1, 0);
    grid->addWidget(Textlength, 1, 1);
    grid->addWidget(caption(QStringLiteral("m    Color:"), tab), 1, 2);
    grid->addWidget(textSockColor, 1, 3);
    grid->addWidget(caption(QStringLiteral("Click on Color box to change"), tab), 2, 2, 1, 2);
    grid->addWidget(chkLighted, 3, 1);
    grid->setRowStretch(4, 1);
    // QLineEdit has no clicked signal, so clicks on the colour boxes reach the dialog through its
    // event filter. Unlike the handlers in connectControls, the filter is already in place while
    // Form_Load runs.
    textPoleColor->installEventFilter(this);
    textSockColor->installEventFilter(this);
    return tab;
}

QWidget* frmSceneryObject::buildEffectTab() {
    QWidget* tab = newTab(SSTab1, QStringLiteral("Effect"));
    textEffectName = newBox(tab, QStringLiteral("textEffectName"));
    textEffectParams = newBox(tab, QStringLiteral("textEffectParams"));
    auto* grid = new QGridLayout(tab);
    addLabeledRow(grid, 0, caption(QStringLiteral("Effect Name:"), tab), textEffectName);
    addLabeledRow(grid, 1, caption(QStringLiteral("Effect Params:"), tab), textEffectParams);
    // The empty last row absorbs the spare height, as on the library page.
    grid->setRowStretch(2, 1);
    return tab;
}

QWidget* frmSceneryObject::buildTriggerTab() {
    QWidget* tab = newTab(SSTab1, QStringLiteral("Trigger"));
    cmbTriggerType = newList(tab, QStringLiteral("cmbTriggerType"),
                             {QStringLiteral("REFUEL_REPAIR"), QStringLiteral("WEATHER")});
    // Other trigger types may be typed.
    cmbTriggerType->setEditable(true);
    textTriggerHeight = newBox(tab, QStringLiteral("textTriggerHeight"));
    // The three headings and the three widths belong together by position; a further column needs
    // an entry in both lists.
    lvwTriggers = newReportList(
        tab, QStringLiteral("lvwTriggers"),
        {QStringLiteral("Trigger"), QStringLiteral("Type"), QStringLiteral("Availability")},
        {1500, 1500, 4000});
    auto* grid = new QGridLayout(tab);
    addLabeledRow(grid, 0, caption(QStringLiteral("Trigger Type:"), tab), cmbTriggerType);
    addLabeledRow(grid, 1, caption(QStringLiteral("Height:"), tab), textTriggerHeight);
    // The list spans both columns and no empty row is stretched below it, so it can use the height
    // the page has left.
    grid->addWidget(lvwTriggers, 2, 0, 1, 2);
    return tab;
}

QWidget* frmSceneryObject::buildMDLTab() {
    QWidget* tab = newTab(SSTab1, QStringLiteral("MDL Object"));
    txtMDLDescription = newBox(tab, QStringLiteral("txtMDLDescription"));
    txtMDLName = newBox(tab, QStringLiteral("txtMDLName"));
    txtMDLSourcefile = newBox(tab, QStringLiteral("txtMDLSourcefile"));
    cmdMDLSelect = newButton(tab, QStringLiteral("cmdMDLSelect"), QStringLiteral("Select Object"));
    Command9 = newButton(tab, QStringLiteral("Command9"), QStringLiteral("Browse"));
    cmdMDL = newButton(tab, QStringLiteral("cmdMDL"), QStringLiteral("MDL Info"));
    chkMDLinBGL = newCheck(tab, QStringLiteral("chkMDLinBGL"),
                           QStringLiteral("Include MDL in Scenery BGL File"));
    Label13 = newLabel(tab, QStringLiteral("Label13"),
                       QStringLiteral("Warning - File not found in specified location"));
    // Hidden from the start, so the warning is not seen until other code shows the label.
    Label13->hide();
    // The size labels start without text and hold their rows until they are filled.
    lblxSize = newLabel(tab, QStringLiteral("lblxSize"));
    lblySize = newLabel(tab, QStringLiteral("lblySize"));
    lblZSize = newLabel(tab, QStringLiteral("lblZSize"));
    auto* grid = new QGridLayout(tab);
    addLabeledRow(grid, 0, caption(QStringLiteral("MDL Desc:"), tab), txtMDLDescription);
    addLabeledRow(grid, 1, caption(QStringLiteral("MDL Name:"), tab), txtMDLName);
    // The browse button shares the row of the path, which gives this grid a third column; the
    // warning below spans all three.
    addLabeledRow(grid, 2, caption(QStringLiteral("MDL Sourcefile:"), tab), txtMDLSourcefile,
                  Command9);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdMDLSelect);
    buttons->addWidget(cmdMDL);
    grid->addLayout(buttons, 3, 1);
    grid->addWidget(chkMDLinBGL, 4, 1);
    grid->addWidget(Label13, 5, 0, 1, 3);
    grid->addWidget(lblxSize, 6, 1);
    grid->addWidget(lblySize, 7, 1);
    grid->addWidget(lblZSize, 8, 1);
    return tab;
}

QWidget* frmSceneryObject::buildMacroTab() {
    QWidget* tab = newTab(SSTab1, QStringLiteral("API Object"));
    txtAPIFilename = newBox(tab, QStringLiteral("txtAPIFilename"));
    txtAPIFilePath = newBox(tab, QStringLiteral("txtAPIFilePath"));
    // The file comes from "&Select" only.
    txtAPIFilename->setReadOnly(true);
    // Read-only blocks the user alone: setText still works, so the selected file can be shown in
    // both boxes.
    txtAPIFilePath->setReadOnly(true);
    Command5 = newButton(tab, QStringLiteral("Command5"), QStringLiteral("&Select"));
    Command4 = newButton(tab, QStringLiteral("Command4"), QStringLiteral("&Edit"));
    cmdAPIDefaults = newButton(tab, QStringLiteral("cmdAPIDefaults"), QStringLiteral("Defaults"));
    lblMacroTitle = newLabel(tab, QStringLiteral("lblMacroTitle"));
    auto* parameters =
        newFrame(tab, QStringLiteral("fraAPIParameters"), QStringLiteral("API Parameters"));
    auto* grid = new QGridLayout(parameters);
    // Counts the labels for parameters without a fixed meaning. Indices 5 to 8 take labels 0 to 3
    // and indices 14 to 19 labels 4 to 9, so lblUser needs ten places. Blanking or filling an
    // entry of kParamMeanings shifts every later label.
    int userLabel = 0;
    for (int i = 0; i < 20; ++i) {
        txtUserParam[i] = newBox(parameters, arrayName(QStringLiteral("txtUserParam"), i));
        QLabel* meaning = nullptr;
        // The list of meanings ends at index 13, so the size test must come before at().
        if (i < kParamMeanings.size() && !kParamMeanings.at(i).isEmpty()) {
            meaning = caption(kParamMeanings.at(i), parameters);
        } else {
            lblUser[userLabel] =
                newLabel(parameters, arrayName(QStringLiteral("lblUser"), userLabel));
            meaning = lblUser[userLabel++];
        }
        // Integer division puts ten parameters in each half of three columns. Index 13 gives
        // column 3 and row 3: its number "%14" stands in column 3, its box in column 4 and its
        // meaning in column 5.
        const int column = (i / 10) * 3;
        grid->addWidget(caption(QStringLiteral("%") + QString::number(i + 1), parameters), i % 10,
                        column);
        grid->addWidget(txtUserParam[i], i % 10, column + 1);
        grid->addWidget(meaning, i % 10, column + 2);
    }
    cmdDefaults = newButton(parameters, QStringLiteral("cmdDefaults"), QStringLiteral("&Defaults"));
    // Row 10 is the first below the ten parameter rows, and column 4 holds the boxes of the second
    // half.
    grid->addWidget(cmdDefaults, 10, 4);

    auto* layout = new QGridLayout(tab);
    layout->addWidget(txtAPIFilename, 0, 0);
    layout->addWidget(Command5, 0, 1);
    layout->addWidget(txtAPIFilePath, 1, 0);
    layout->addWidget(Command4, 1, 1);
    layout->addWidget(lblMacroTitle, 2, 0);
    layout->addWidget(cmdAPIDefaults, 2, 1);
    // The parameter frame spans both columns, under the file boxes and their buttons.
    layout->addWidget(parameters, 3, 0, 1, 2);
    return tab;
}

// Must run once, after Form_Load: a second call would make every handler run twice. Passing the
// dialog as context ends each connection when the dialog is destroyed.
void frmSceneryObject::connectControls() {
    // This signal and the tab's currentChanged also fire when code changes the index, not just on
    // a user's choice. A handler that sets the other control therefore starts that control's
    // handler too; setting an index that is already current sends nothing.
    connect(cboType, &QComboBox::currentIndexChanged, this,
            [this](int index) { cboType_Click(index); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
    for (int k = 0; k < 8; ++k)
        connect(optSymbol[k], &QRadioButton::toggled, this, [this, k](bool on) {
            // A change of choice toggles two buttons. Going from Square to Cross, button 0 reports
            // false and button 3 true; the test lets only optSymbol_Click(3) run.
            if (on)
                optSymbol_Click(k);
        });
    // The macro's parameters follow the shared boxes they repeat.
    connect(txtScale, &QLineEdit::textChanged, this,
            [this](const QString& text) { txtUserParam[3]->setText(text); });
    // Index 4 is the parameter shown as "%5", Orientation, just as index 3 above is "%4", Scale.
    // The copying goes one way: typing in the parameter box leaves the shared box alone.
    connect(txtOrientation, &QLineEdit::textChanged, this,
            [this](const QString& text) { txtUserParam[4]->setText(text); });
    for (int k = 0; k < 5; ++k)
        connect(OptionDet[k], &QRadioButton::toggled, this, [this, k](bool on) {
            // Only the button switched on may write, or the one going off could leave its own
            // level in parameter "%12".
            if (on)
                txtUserParam[11]->setText(QString::number(k));
        });
    connect(cmdPosition, &QPushButton::clicked, this, [this] { cmdPosition_Click(); });
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdMDLSelect, &QPushButton::clicked, this, [this] { cmdMDLSelect_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(cmdMDL, &QPushButton::clicked, this, [this] { cmdMDL_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(cmdAPIDefaults, &QPushButton::clicked, this, [this] { cmdAPIDefaults_Click(); });
    // The signal also carries the column, which the handler drops: a click anywhere in a row means
    // the same.
    connect(lvwTriggers, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { lvwTriggers_Click(row); });
}

// Expects the caller to have copied the object's record into gSceneryObjectStruct, since the
// constructor reads it at once. Copying it back after a true result is the caller's task too, as
// EditObject does.
bool showSceneryObjectDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                             SceneryObjectClass& object) {
    frmSceneryObject dialog(nScenery, nWindow, &object);
    // exec blocks until the dialog closes. Any ending other than acceptance, such as Cancel or
    // Escape, gives false.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vmk
