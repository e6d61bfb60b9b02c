/*
 * Builds the form that edits one runway, checks its input and writes it back to the runway record.
 * The constructor creates the controls, sets their number limits, connects the handlers and then
 * runs Form_Load. Handlers work on a copy of the runway, mRunway, and on two ILS records, mILS,
 * one per end. Edits of size, heading or number set mRunwayChanged, and opening an ILS tab then
 * derives both ILS again from the form. checkAndStore validates first, then writes gRunwayStruct
 * and passes each ILS on through the shared gILSStruct.
 */
#include "airport/runway_dialog.h"

#include "airport/airport_struct.h"
#include "airport/editor_hooks.h"
#include "airport/runway_ils.h"
#include "airport/surface_words.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/units.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

constexpr int32_t kHelpContext = 740;

// One word list serves the runway surface and the threshold, blast pad and overrun surfaces, so a
// row index means the same surface in all these lists.
const QStringList& surfaces() {
    return groundSurfaceWords();
}

// The order of the words is the order of the rows in both comboApproachLights lists, so inserting
// a word shifts the index of those after it.
const QStringList& approachSystems() {
    static const QStringList words{
        QStringLiteral("NONE"),    QStringLiteral("ODALS"),    QStringLiteral("MALSR"),
        QStringLiteral("MALSF"),   QStringLiteral("SSALF"),    QStringLiteral("SSALR"),
        QStringLiteral("ALSF1"),   QStringLiteral("ALSF2"),    QStringLiteral("RAIL"),
        QStringLiteral("CALVERT"), QStringLiteral("CALVERT2"), QStringLiteral("SALS")};
    return words;
}

// Rows of both the centre light and the edge light list.
const QStringList kLights{QStringLiteral("NONE"), QStringLiteral("LOW"), QStringLiteral("MEDIUM"),
                          QStringLiteral("HIGH")};
// Runs parallel to lengthUnitWords(): row 0 is metres and row 1 is feet in both. Lists that show
// the words are read with these codes through choiceFrom, so the two orders must stay the same.
// The pattern altitude and localizer altitude lists show the codes themselves.
const QStringList kLengthCodes{QStringLiteral("M"), QStringLiteral("FT")};

// These texts serve twice: declareNumbers hands them to makeNumeric for the box, and
// ValidateRunway shows them when its own check refuses the value. A change of wording has to fit
// both uses.
const QString kLengthMessage = QStringLiteral("Length must be numeric and greater than zero.");
const QString kWidthMessage = QStringLiteral("Width must be numeric and greater than zero.");
const QString kHeadingMessage = QStringLiteral(
    "Heading must be numeric, greater or equal than zero and less than 360 degrees.");
const QString kNumberMessage = QStringLiteral(
    "Runway ID must be numeric, greater or equal than 01 and less or equal than 36.");

// Rows 0 to 9 show the numbers 1 to 10, so a row's index is one less than the layer it shows.
QStringList layerItems() {
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items.append(QString::number(i));
    return items;
}

// For captions that no handler reaches later: the label gets no object name and no member keeps
// it. Its parent widget owns and deletes it.
QLabel* plainLabel(QWidget* parent, const QString& caption) {
    return new QLabel(caption, parent);
}

} // namespace

// Built at the first call and then kept for the life of the program, so a caller may hold on to
// the reference.
const QStringList& frmRunway::VasiTypes() {
    static const QStringList types{
        QStringLiteral("PAPI2"),    QStringLiteral("PAPI4"),  QStringLiteral("PVASI"),
        QStringLiteral("TRICOLOR"), QStringLiteral("TVASI"),  QStringLiteral("VASI21"),
        QStringLiteral("VASI22"),   QStringLiteral("VASI23"), QStringLiteral("VASI31"),
        QStringLiteral("VASI32"),   QStringLiteral("VASI33"), QStringLiteral("BALL"),
        QStringLiteral("APAP"),     QStringLiteral("PANELS")};
    return types;
}

// The scenery, window and object are held by address and not owned, so they must outlive the form.
// The object may be null; cmdXML_Click then shows an empty text.
frmRunway::frmRunway(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                     QWidget* parent)
    : EditorDialog({QStringLiteral("RunwayForm"),
                    EditorDialog::Placement::Position,
                    kHelpContext,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmRunway"));
    // Has to run first: the two calls after it use the control pointers that it fills in.
    buildControls();
    declareNumbers();
    connectHandlers();
    // The handlers are already connected here. textEdited and clicked stay silent when code sets a
    // value, but currentChanged and itemChanged do not, which is why SSTab1_Click and
    // lstVASI_ItemCheck test mLoading.
    Form_Load();
    // Comes after buildControls because it is given the whole form and the boxes must exist by
    // then.
    selectAllTextOnFocus(this);
}

// Metres come first in either language. SetVasiDefaults picks row 0 for its metre values and
// kLengthCodes pairs with these rows, so the order is fixed while the words may change.
QStringList frmRunway::lengthUnitWords() const {
    if (dialogsUseFrench())
        return {QStringLiteral("Mètres"), QStringLiteral("Pieds")};
    return {QStringLiteral("Meters"), QStringLiteral("Feet")};
}

// ---------------------------------------------------------------------------
// Layout

void frmRunway::buildControls() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildRunwayTab(), QStringLiteral("Runway"));
    // In a tab title a single ampersand marks the shortcut letter and a doubled one shows as one
    // ampersand, here between Lights and Threshold.
    SSTab1->addTab(buildLightsTab(), QStringLiteral("&Lights && Threshold"));
    // The two ILS pages must stay at indexes 2 and 3: SSTab1_Click compares with these numbers and
    // TextId1_Change sets the titles by them. The titles given here hold only until TextId1_Change
    // writes the numbers of the runway.
    SSTab1->addTab(buildILSTab(0), QStringLiteral("ILS Rwy 09"));
    SSTab1->addTab(buildILSTab(1), QStringLiteral("ILS Rwy 27"));
    SSTab1->addTab(buildVasiTab(), QStringLiteral("VASI && PAPI"));

    auto* Frame2 = newFrame(this, QStringLiteral("Frame2"), QStringLiteral("Display Options"));
    // Both options have Frame2 as their parent, and radio buttons exclude each other among
    // siblings, so Active and Hidden cannot both be on.
    optVisible[0] = newOption(Frame2, arrayName("optVisible", 0), QStringLiteral("Active"));
    optVisible[1] = newOption(Frame2, arrayName("optVisible", 1), QStringLiteral("Hidden"));
    lstDisplayLayer = newList(Frame2, QStringLiteral("lstDisplayLayer"), layerItems());
    txtDisplayColor = newBox(Frame2, QStringLiteral("txtDisplayColor"));
    txtFillColor = newBox(Frame2, QStringLiteral("txtFillColor"));
    auto* display = new QGridLayout(Frame2);
    display->addWidget(optVisible[0], 0, 0);
    display->addWidget(optVisible[1], 0, 1);
    addLabeledRow(display, 1, plainLabel(Frame2, QStringLiteral("Layer:")), lstDisplayLayer);
    addLabeledRow(display, 2, plainLabel(Frame2, QStringLiteral("Display Color")), txtDisplayColor);
    addLabeledRow(display, 3, plainLabel(Frame2, QStringLiteral("Fill Color")), txtFillColor);
    display->addWidget(plainLabel(Frame2, QStringLiteral("Double-Click on color to Edit")), 4, 0, 1,
                       2);
    textcomment = newBox(this, QStringLiteral("textcomment"));
    lblAirport = newLabel(this, QStringLiteral("lblAirport"));
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    // Command1 cancels, Command2 gives help and Command3 is Ok. connectHandlers passes them to
    // useButtons in the order Ok, Cancel, Help, which is not the order of their numbers.
    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("&Help"));
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));

    auto* side = new QVBoxLayout;
    side->addWidget(lblAirport);
    side->addWidget(Frame2);
    side->addWidget(plainLabel(this, QStringLiteral("Comment:")));
    side->addWidget(textcomment);
    side->addStretch();
    auto* columns = new QHBoxLayout;
    // The stretch of 1 gives the spare width of the form to the tabs; the side column has none and
    // stays near its own width.
    columns->addWidget(SSTab1, 1);
    columns->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    // Installing this layout on the form and adding the two rows to it also hands over the nested
    // layouts, which were created without a parent, so none of them needs deleting.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

// Makes the page for size, heading, number, centre, altitude, surface, lights, traffic patterns
// and markings. The labelled rows fill grid columns 0 to 2, the pattern frames and check boxes
// columns 3 and 4.
QWidget* frmRunway::buildRunwayTab() {
    // Created without a parent, as in the other page builders, because addTab takes ownership of
    // the page that is returned.
    auto* tab = new QWidget;
    const QStringList units = lengthUnitWords();
    LabelLongueur = newLabel(tab, QStringLiteral("LabelLongueur"), QStringLiteral("&Length :"));
    TextLongueur = newBox(tab, QStringLiteral("TextLongueur"));
    ComboLongueur = newList(tab, QStringLiteral("ComboLongueur"), units);
    LabelLargeur = newLabel(tab, QStringLiteral("LabelLargeur"), QStringLiteral("&Width :"));
    TextLargeur = newBox(tab, QStringLiteral("TextLargeur"));
    ComboLargeur = newList(tab, QStringLiteral("ComboLargeur"), units);
    LabelOrientation =
        newLabel(tab, QStringLiteral("LabelOrientation"), QStringLiteral("&Orientation :"));
    textorientation = newBox(tab, QStringLiteral("textorientation"));
    LabelId = newLabel(tab, QStringLiteral("LabelId"), QStringLiteral("&ID :"));
    TextId1 = newBox(tab, QStringLiteral("TextId1"));
    // TextId1_Change works with the row numbers of this list: 1 is RIGHT, 2 is LEFT and 3 is
    // CENTER. Reordering the words would put wrong letters on the ILS tabs.
    ComboId2 = newList(tab, QStringLiteral("ComboId2"),
                       {QStringLiteral("NONE"), QStringLiteral("RIGHT"), QStringLiteral("LEFT"),
                        QStringLiteral("CENTER"), QStringLiteral("WATER")});
    txtLatitude = newBox(tab, QStringLiteral("txtLatitude"));
    txtLongitude = newBox(tab, QStringLiteral("txtLongitude"));
    // The centre is not typed. cmdPosition_Click gets it from the positioner and writes these
    // texts together with the x and y in the records, so what is shown and what is held cannot
    // drift apart by typing.
    makeReadOnly(txtLatitude);
    makeReadOnly(txtLongitude);
    cmdPosition = newButton(tab, QStringLiteral("cmdPosition"), QStringLiteral("Position"));

    auto* fraAltitude = newFrame(tab, QStringLiteral("fraAltitude"), QStringLiteral("Altitude"));
    TextAltitude = newBox(fraAltitude, QStringLiteral("TextAltitude"));
    ComboAltitude = newList(fraAltitude, QStringLiteral("ComboAltitude"), units);
    // The frame as common parent makes these two exclusive and keeps them apart from the pattern
    // options on the same page.
    optMSL = newOption(fraAltitude, QStringLiteral("optMSL"), QStringLiteral("Mean Sea Level"));
    optAGL =
        newOption(fraAltitude, QStringLiteral("optAGL"), QStringLiteral("Above Ground Level "));
    auto* altitude = new QGridLayout(fraAltitude);
    altitude->addWidget(TextAltitude, 0, 0);
    altitude->addWidget(ComboAltitude, 0, 1);
    altitude->addWidget(optMSL, 1, 0);
    altitude->addWidget(optAGL, 1, 1);

    lstSurface = newList(tab, QStringLiteral("lstSurface"), surfaces());
    LabelType2 = newLabel(tab, QStringLiteral("LabelType2"), QStringLiteral("Center Lights:"));
    cmbCenter = newList(tab, QStringLiteral("cmbCenter"), kLights);
    cmbEdge = newList(tab, QStringLiteral("cmbEdge"), kLights);
    txtPatternAlt = newBox(tab, QStringLiteral("txtPatternAlt"));
    cmbPattern = newList(tab, QStringLiteral("cmbPattern"), kLengthCodes);

    std::array<QGroupBox*, 2> patterns{};
    // Index 0 is the primary end and 1 the secondary end. The other per-end arrays of the form
    // count the same way.
    for (int e = 0; e < 2; ++e) {
        // Each end needs its own frame as the parent of its options. Radio buttons exclude each
        // other among siblings, so with the tab as common parent a choice for one end would clear
        // the choice of the other.
        patterns[e] = newFrame(tab, arrayName("Frame1", e),
                               e == 0 ? QStringLiteral("Primary Runway Pattern")
                                      : QStringLiteral("Secondary Runway Pattern"));
        // A reference to the member array, so the two assignments below fill optPrimaryPattern or
        // optSecondaryPattern itself and not a copy.
        auto& options = e == 0 ? optPrimaryPattern : optSecondaryPattern;
        const char* name = e == 0 ? "optPrimaryPattern" : "optSecondaryPattern";
        options[0] = newOption(patterns[e], arrayName(name, 0), QStringLiteral("Right Hand"));
        options[1] = newOption(patterns[e], arrayName(name, 1), QStringLiteral("Left Hand"));
        chkPatternTO[e] =
            newCheck(patterns[e], arrayName("chkPatternTO", e), QStringLiteral("Takeoffs"));
        chkPatternLanding[e] =
            newCheck(patterns[e], arrayName("chkPatternLanding", e), QStringLiteral("Landings"));
        auto* grid = new QGridLayout(patterns[e]);
        grid->addWidget(options[0], 0, 0);
        grid->addWidget(options[1], 0, 1);
        grid->addWidget(chkPatternTO[e], 1, 0);
        grid->addWidget(chkPatternLanding[e], 1, 1);
    }

    // Caption k belongs to CheckType1[k]. The loop below and the layout loop further down both
    // count to 7, so the list, the array and the two loops have to change together.
    const QStringList markings{
        QStringLiteral("Precision markers "), QStringLiteral("ID Numbers"),
        QStringLiteral("Centerline"),         QStringLiteral("Fixed Distance markers at 300m"),
        QStringLiteral("Touchdown markings"), QStringLiteral("Threshold markings"),
        QStringLiteral("Edge Markings")};
    for (int k = 0; k < 7; ++k)
        CheckType1[k] = newCheck(tab, arrayName("CheckType1", k), markings.at(k));
    checkRedCenterline = newCheck(tab, QStringLiteral("checkRedCenterline"),
                                  QStringLiteral("Centerline Lights Change to RED at End"));
    chkEdgePavement = newCheck(tab, QStringLiteral("chkEdgePavement"),
                               QStringLiteral("Pavement Beyond Edge Lines"));
    chkSingleEnd =
        newCheck(tab, QStringLiteral("chkSingleEnd"), QStringLiteral("Single End Runway"));
    chkRunwayStart = newCheck(tab, QStringLiteral("chkRunwayStart"),
                              QStringLiteral("Create Runway Start Positions at Runway Ends"));
    txtMagVar = newBox(tab, QStringLiteral("txtMagVar"));
    txtMagVar->setReadOnly(true);
    Label12 = newLabel(tab, QStringLiteral("Label12"), QStringLiteral("(set in Airport Data)"));

    auto* grid = new QGridLayout(tab);
    addLabeledRow(grid, 0, LabelLongueur, TextLongueur, ComboLongueur);
    addLabeledRow(grid, 1, LabelLargeur, TextLargeur, ComboLargeur);
    addLabeledRow(grid, 2, LabelOrientation, textorientation,
                  plainLabel(tab, QStringLiteral("deg Magnetic")));
    addLabeledRow(grid, 3, LabelId, TextId1, ComboId2);
    addLabeledRow(grid, 4, plainLabel(tab, QStringLiteral("Center Latitude:")), txtLatitude,
                  cmdPosition);
    addLabeledRow(grid, 5, plainLabel(tab, QStringLiteral("Center Longitude:")), txtLongitude);
    grid->addWidget(fraAltitude, 6, 0, 1, 3);
    addLabeledRow(grid, 7, plainLabel(tab, QStringLiteral("Surface:")), lstSurface);
    addLabeledRow(grid, 8, LabelType2, cmbCenter);
    addLabeledRow(grid, 9, plainLabel(tab, QStringLiteral("Edge Lights:")), cmbEdge);
    addLabeledRow(grid, 10, plainLabel(tab, QStringLiteral("Pattern Altitude:")), txtPatternAlt,
                  cmbPattern);
    addLabeledRow(grid, 11, plainLabel(tab, QStringLiteral("Mag Var:")), txtMagVar, Label12);
    grid->addWidget(patterns[0], 0, 3, 3, 2);
    grid->addWidget(patterns[1], 3, 3, 3, 2);
    // The seven boxes take rows 6 to 12 of column 3, under the pattern frames, which cover rows 0
    // to 2 and 3 to 5.
    for (int k = 0; k < 7; ++k)
        grid->addWidget(CheckType1[k], 6 + k, 3);
    grid->addWidget(checkRedCenterline, 6, 4);
    grid->addWidget(chkEdgePavement, 7, 4);
    grid->addWidget(chkSingleEnd, 8, 4);
    grid->addWidget(chkRunwayStart, 9, 4);
    return tab;
}

// Makes one column per end with its lights, approach system, strobes and markings, followed by
// three frames for displaced threshold, blast pad and overrun.
QWidget* frmRunway::buildLightsTab() {
    auto* tab = new QWidget;
    const QStringList units = lengthUnitWords();
    // Both captions are replaced by TextId1_Change, which writes the number of each end.
    LabelDebut = newLabel(tab, QStringLiteral("LabelDebut"), QStringLiteral("Piste 00 :"));
    LabelFin = newLabel(tab, QStringLiteral("LabelFin"), QStringLiteral("Piste 18 :"));
    auto* grid = new QGridLayout(tab);
    grid->addWidget(LabelDebut, 0, 0);
    grid->addWidget(LabelFin, 0, 1);
    for (int e = 0; e < 2; ++e) {
        // A reference into mEnd, so every control created below is stored in the form. The table
        // further down also takes addresses of its fields, which would point at a dead local if
        // this were a copy.
        EndControls& c = mEnd[e];
        auto* column = new QVBoxLayout;
        c.lblRwySide = newLabel(tab, arrayName("lblRwySide", e));
        c.chkTDZ = newCheck(tab, arrayName("chkTDZ", e), QStringLiteral("Touchdown Zone Lights"));
        c.chkEndLights = newCheck(tab, arrayName("chkEndLights", e), QStringLiteral("End Lights"));
        c.chkREIL =
            newCheck(tab, arrayName("chkREIL", e), QStringLiteral("Runway End Ident Lights"));
        c.LabelSignal = newLabel(
            tab, e == 0 ? QStringLiteral("LabelSignalDebut") : QStringLiteral("LabelSignalFin"),
            QStringLiteral("Rampe"));
        c.comboApproachLights =
            newList(tab, arrayName("comboApproachLights", e), approachSystems());
        c.LabelSeuil = newLabel(
            tab, e == 0 ? QStringLiteral("LabelSeuilDebut1") : QStringLiteral("LabelSeuilFin1"),
            QStringLiteral("Strobes"));
        c.textStrobes = newBox(tab, arrayName("textStrobes", e));
        c.chkRwyClosed =
            newCheck(tab, arrayName("chkRwyClosed", e), QStringLiteral("Runway Closed"));
        c.chkSTOL = newCheck(tab, arrayName("chkSTOL", e), QStringLiteral("STOL Runway Markings"));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 c.lblRwySide, c.chkTDZ, c.chkEndLights, c.chkREIL, c.LabelSignal,
                 c.comboApproachLights, c.LabelSeuil, c.textStrobes, c.chkRwyClosed, c.chkSTOL})
            column->addWidget(w);

        // Describes one frame with a length box, a unit list and a surface list. The last three
        // members point at the pointers in mEnd[e] that receive the new controls, so one loop can
        // build all three frames.
        struct Part {
            int frame;
            const char* caption;
            const char* box;
            const char* unit;
            const char* surface;
            QLineEdit** boxField;
            QComboBox** unitField;
            QComboBox** surfaceField;
        };
        // Frame indexes run over both ends, 0 to 2 for the first and 3 to 5 for the second, while
        // boxes and lists are named by the end alone. For e = 1 the blast pad gets Frame5 with
        // index 4 but textBlastPad with index 1.
        const Part parts[] = {
            {e == 0 ? 0 : 3, "Displaced Threshold", "TextDisplaced", "cmbThreshhold",
             "cmbThresholdSurface", &c.TextDisplaced, &c.cmbThreshhold, &c.cmbThresholdSurface},
            {e == 0 ? 1 : 4, "Blast Pad", "textBlastPad", "cmbBlast", "cmbBlastSurface",
             &c.textBlastPad, &c.cmbBlast, &c.cmbBlastSurface},
            {e == 0 ? 2 : 5, "Overrun", "TextStopway", "cmbStopway", "cmbOverrunSurface",
             &c.TextStopway, &c.cmbStopway, &c.cmbOverrunSurface}};
        // newBox and newList run with the frame as parent, and their results go through the
        // pointers of the row into mEnd[e]; declareNumbers and connectHandlers rely on these being
        // set.
        for (const Part& part : parts) {
            QGroupBox* frame =
                newFrame(tab, arrayName("Frame5", part.frame), QLatin1String(part.caption));
            *part.boxField = newBox(frame, arrayName(part.box, e));
            *part.unitField = newList(frame, arrayName(part.unit, e), units);
            *part.surfaceField = newList(frame, arrayName(part.surface, e), surfaces());
            auto* frameGrid = new QGridLayout(frame);
            addLabeledRow(frameGrid, 0, plainLabel(frame, QStringLiteral("Length:")),
                          *part.boxField, *part.unitField);
            addLabeledRow(frameGrid, 1, plainLabel(frame, QStringLiteral("Surface:")),
                          *part.surfaceField);
            column->addWidget(frame);
        }
        grid->addLayout(column, 1, e);
    }
    return tab;
}

// Makes the page of one end's ILS: station data and markers on the left, the localizer and glide
// slope points on the right. e is 0 for the primary and 1 for the secondary end.
QWidget* frmRunway::buildILSTab(int e) {
    auto* tab = new QWidget;
    ILSTab& t = mTab[e];
    t.FrameSeuil = newFrame(tab, arrayName("FrameSeuil", e), QString());
    QWidget* f = t.FrameSeuil;
    t.lblILS = newLabel(f, arrayName("lblILS", e));
    t.LabelInactive =
        newLabel(f, arrayName("LabelInactive", e), QStringLiteral(" I N A C T I V E "));
    t.chkActive = newCheck(f, arrayName("chkActive", e), QStringLiteral("Active"));
    t.labelFreq = newLabel(f, arrayName("labelFreq", e), QStringLiteral("Fréquence"));
    t.textfreq = newBox(f, arrayName("textfreq", e));
    t.Labelrange = newLabel(f, arrayName("Labelrange", e), QStringLiteral("Portée"));
    t.textrange = newBox(f, arrayName("textrange", e));
    t.ComboRange =
        newList(f, arrayName("ComboRange", e), {QStringLiteral("KM"), QStringLiteral("NM")});
    t.lblILSId = newLabel(f, arrayName("lblILSId", e), QStringLiteral("Indicatif :"));
    t.textILSID = newBox(f, arrayName("textILSID", e));
    t.Labelnom = newLabel(f, arrayName("Labelnom", e), QStringLiteral("Nom :"));
    t.textILSName = newBox(f, arrayName("textILSName", e));
    t.checknoloc = newCheck(f, arrayName("checknoloc", e), QStringLiteral("Sans Loc"));
    t.checknoglide = newCheck(f, arrayName("checknoglide", e), QStringLiteral("Sans Glide"));
    t.checkBackcourse = newCheck(f, arrayName("checkBackcourse", e), QStringLiteral("BackCourse"));
    // Captions only: the DME choice is the option frame below.
    t.checknodme = newCheck(f, arrayName("checknodme", e), QStringLiteral("Sans DME"));
    t.checkdmeloc = newCheck(f, arrayName("checkdmeloc", e), QStringLiteral("DME sur Loc"));
    // No layout holds these two boxes, so if they were visible they would lie unplaced in the
    // corner of the frame, over other controls.
    t.checknodme->hide();
    t.checkdmeloc->hide();
    auto* Frame4 = newFrame(f, arrayName("Frame4", e), QStringLiteral("DME Position"));
    // The three share Frame4 as parent, so at most one DME position is chosen for each end.
    t.optNoDME = newOption(Frame4, arrayName("optNoDME", e), QStringLiteral("No DME"));
    t.optDMELOC = newOption(Frame4, arrayName("optDMELOC", e), QStringLiteral("DME at Localizer"));
    t.optDMETDZ =
        newOption(Frame4, arrayName("optDMETDZ", e), QStringLiteral("DME at Touchdown Zone (TDZ)"));
    auto* dme = new QVBoxLayout(Frame4);
    dme->addWidget(t.optNoDME);
    dme->addWidget(t.optDMELOC);
    dme->addWidget(t.optDMETDZ);
    // The four arrays run in parallel in the order inner, middle, outer. For k = 1 they give
    // chkMM, textMM, ComboMMark and the caption MM, placed in row 7 of the grid. declareNumbers
    // names the markers in the same order.
    const char* const markerChecks[] = {"chkIM", "chkMM", "chkOM"};
    const char* const markerTexts[] = {"textIM", "textMM", "textOM"};
    const char* const markerLists[] = {"ComboIMark", "ComboMMark", "ComboOMark"};
    const char* const markerCaptions[] = {"IM", "MM", "OM"};
    auto* station = new QGridLayout(f);
    station->addWidget(t.lblILS, 0, 0, 1, 2);
    station->addWidget(t.LabelInactive, 0, 2);
    station->addWidget(t.chkActive, 0, 3);
    addLabeledRow(station, 1, t.labelFreq, t.textfreq, plainLabel(f, QStringLiteral("Mhz")));
    addLabeledRow(station, 2, t.Labelrange, t.textrange, t.ComboRange);
    addLabeledRow(station, 3, t.lblILSId, t.textILSID);
    addLabeledRow(station, 4, t.Labelnom, t.textILSName);
    station->addWidget(t.checknoloc, 5, 0);
    station->addWidget(t.checknoglide, 5, 1);
    station->addWidget(t.checkBackcourse, 5, 2);
    station->addWidget(Frame4, 1, 3, 4, 1);
    for (int k = 0; k < 3; ++k) {
        t.chkMarker[k] =
            newCheck(f, arrayName(markerChecks[k], e), QLatin1String(markerCaptions[k]));
        t.textMarker[k] = newBox(f, arrayName(markerTexts[k], e));
        t.ComboMarker[k] =
            newList(f, arrayName(markerLists[k], e),
                    {QStringLiteral("Kilometers"), QStringLiteral("Nautical miles")});
        station->addWidget(t.chkMarker[k], 6 + k, 0);
        station->addWidget(t.textMarker[k], 6 + k, 1);
        station->addWidget(t.ComboMarker[k], 6 + k, 2);
    }

    // Builds the frame of one reference point and hands the new controls back through its
    // reference parameters. The prefix only selects object names: Loc gives TextLocLatDeg, while
    // any other prefix gives the glide slope name textGSLatDeg. The frame gets a grid whose rows 0
    // to 2 are used here.
    auto buildPoint = [&](int frameIndex, const QString& caption, PositionControls& p,
                          const char* prefix, QLabel*& equivLat, QLabel*& equivLong,
                          QLabel*& coords, QPushButton*& defaults, QPushButton*& position) {
        QGroupBox* frame = newFrame(tab, arrayName("FrameReference", frameIndex), caption);
        const QString pre = QLatin1String(prefix);
        const bool loc = pre == QLatin1String("Loc");
        p.latHemisphere = newList(frame, arrayName(loc ? "cmbLocLat" : "cmbGSLat", e),
                                  {QStringLiteral("North"), QStringLiteral("South")});
        p.latDegrees = newBox(frame, arrayName(loc ? "TextLocLatDeg" : "textGSLatDeg", e));
        p.latMinutes = newBox(frame, arrayName(loc ? "TextLocLatMin" : "textGSLatMin", e));
        p.lonHemisphere = newList(frame, arrayName(loc ? "cmbLocLon" : "cmbGSLon", e),
                                  {QStringLiteral("East"), QStringLiteral("West")});
        p.lonDegrees = newBox(frame, arrayName(loc ? "TextLocLonDeg" : "textGSLonDeg", e));
        p.lonMinutes = newBox(frame, arrayName(loc ? "TextLocLonMin" : "textGSLonMin", e));
        // The points come from the runway and the position buttons only.
        for (QLineEdit* box : {p.latDegrees, p.latMinutes, p.lonDegrees, p.lonMinutes})
            box->setReadOnly(true);
        // A combo box has no read-only state, so the hemisphere lists are disabled instead;
        // otherwise they could be changed while the degrees beside them could not.
        p.latHemisphere->setEnabled(false);
        p.lonHemisphere->setEnabled(false);
        equivLat = newLabel(frame, arrayName(loc ? "lblEquivLocLat" : "lblEquivGSLat", e));
        equivLong = newLabel(frame, arrayName(loc ? "lblEquivLocLong" : "lblEquivGSLong", e));
        coords = newLabel(frame, arrayName(loc ? "lblLocCoords" : "lblGSCoords", e));
        defaults = newButton(frame, arrayName(loc ? "cmdLocDefault" : "cmdGSDefault", e),
                             QStringLiteral("Defaults"));
        position = newButton(frame, arrayName(loc ? "cmdLocPosition" : "cmdGSPosition", e),
                             QStringLiteral("&Position"));
        auto* grid = new QGridLayout(frame);
        grid->addWidget(p.latHemisphere, 0, 0);
        grid->addWidget(p.latDegrees, 0, 1);
        grid->addWidget(p.latMinutes, 0, 2);
        grid->addWidget(equivLat, 0, 3);
        grid->addWidget(p.lonHemisphere, 1, 0);
        grid->addWidget(p.lonDegrees, 1, 1);
        grid->addWidget(p.lonMinutes, 1, 2);
        grid->addWidget(equivLong, 1, 3);
        grid->addWidget(coords, 2, 0, 1, 2);
        grid->addWidget(defaults, 2, 2);
        grid->addWidget(position, 2, 3);
        return frame;
    };
    // The frame numbers are mirrored at the second end: FrameReference 0 and 1 are the localizer
    // and glide slope of end 0, while 3 and 2 are those of end 1.
    t.FrameLoc = buildPoint(e == 0 ? 0 : 3, QStringLiteral("Point de référence Localizer"), t.loc,
                            "Loc", t.lblEquivLocLat, t.lblEquivLocLong, t.lblLocCoords,
                            t.cmdLocDefault, t.cmdLocPosition);
    t.FrameGS = buildPoint(e == 0 ? 1 : 2, QStringLiteral("Point de référence Glide Slope"), t.gs,
                           "GS", t.lblEquivGSLat, t.lblEquivGSLong, t.lblGSCoords, t.cmdGSDefault,
                           t.cmdGSPosition);
    // The altitude, magnetic correction and heading boxes belong to the localizer alone, so they
    // are added to its frame after buildPoint has returned.
    QWidget* l = t.FrameLoc;
    t.textLocAltitude = newBox(l, arrayName("textLocAltitude", e));
    t.ComboLocAltitude = newList(l, arrayName("ComboLocAltitude", e), kLengthCodes);
    t.textLocCorMag = newBox(l, arrayName("textLocCorMag", e));
    t.textLocOrientation = newBox(l, arrayName("textLocOrientation", e));
    t.textLocOrientation->setReadOnly(true);
    t.lblfsmagdec = newLabel(l, arrayName("lblfsmagdec", e), QStringLiteral("FS MagDec"));
    // The cast holds because buildPoint has just put a QGridLayout on this frame; with another
    // layout type there, it would go wrong without a message. The new rows start at 3 since
    // buildPoint fills rows 0 to 2. The same goes for the glide slope frame below.
    auto* locGrid = static_cast<QGridLayout*>(l->layout());
    addLabeledRow(locGrid, 3, plainLabel(l, QStringLiteral("A&ltitude (MSL) :")), t.textLocAltitude,
                  t.ComboLocAltitude);
    addLabeledRow(locGrid, 4, plainLabel(l, QStringLiteral("Cor. ma&g. :")), t.textLocCorMag);
    addLabeledRow(locGrid, 5, plainLabel(l, QStringLiteral("&Orientation :")), t.textLocOrientation,
                  plainLabel(l, QStringLiteral("deg Magnetic")));
    locGrid->addWidget(t.lblfsmagdec, 6, 0, 1, 4);
    QWidget* g = t.FrameGS;
    t.LabelGSAngle = newLabel(g, arrayName("LabelGSAngle", e), QStringLiteral("Angle "));
    t.textGSAngle = newBox(g, arrayName("textGSAngle", e));
    t.textGSWidth = newBox(g, arrayName("textGSWidth", e));
    auto* gsGrid = static_cast<QGridLayout*>(g->layout());
    addLabeledRow(gsGrid, 3, t.LabelGSAngle, t.textGSAngle, plainLabel(g, QStringLiteral("deg.")));
    addLabeledRow(gsGrid, 4, plainLabel(g, QStringLiteral("&Width :")), t.textGSWidth,
                  plainLabel(g, QStringLiteral("deg.")));

    auto* note = newLabel(tab, arrayName("Label4", e),
                          QStringLiteral("To be consistent with FS2000, all Lat/Long is input in "
                                         "Degress and Decimal Minutes only."));
    // Without wrapping, the long sentence would stand on one line and force the whole page to its
    // width.
    note->setWordWrap(true);
    auto* layout = new QGridLayout(tab);
    layout->addWidget(t.FrameSeuil, 0, 0, 2, 1);
    layout->addWidget(t.FrameLoc, 0, 1);
    layout->addWidget(t.FrameGS, 1, 1);
    layout->addWidget(note, 2, 0, 1, 2);
    return tab;
}

// Makes one column per end with the VASI switch, the list of types and the angle and distances.
// CheckVasi_Click enables the type list along with the switch.
QWidget* frmRunway::buildVasiTab() {
    auto* tab = new QWidget;
    const QStringList units = lengthUnitWords();
    auto* grid = new QGridLayout(tab);
    for (int e = 0; e < 2; ++e) {
        VasiControls& v = mVasi[e];
        v.CheckVasi = newCheck(tab, arrayName("CheckVasi", e), QStringLiteral("Piste 00 :"));
        v.lstVASI =
            newReportList(tab, arrayName("lstVASI", e),
                          {QStringLiteral("Type"), QStringLiteral("Description")}, {1000, 2000});
        v.ComboVASISide = newList(tab, arrayName("ComboVASISide", e));
        v.txtVasiAngle = newBox(tab, arrayName("txtVasiAngle", e));
        v.txtVASISide = newBox(tab, arrayName("txtVASISide", e));
        // The three distances each have a unit list of their own. SetVasiDefaults sets all of them
        // to row 0, metres, when it fills in the values.
        v.cmbVASISide = newList(tab, arrayName("cmbVASISide", e), units);
        v.txtVASIDist = newBox(tab, arrayName("txtVASIDist", e));
        v.cmbVASIDist = newList(tab, arrayName("cmbVASIDist", e), units);
        v.txtVASISpace = newBox(tab, arrayName("txtVASISpace", e));
        v.cmbVASISpace = newList(tab, arrayName("cmbVASISpace", e), units);
        // Has no parent yet; addLayout at the end of the loop gives it to the grid of the page, in
        // column e.
        auto* end = new QGridLayout;
        end->addWidget(v.CheckVasi, 0, 0, 1, 3);
        end->addWidget(v.lstVASI, 1, 0, 1, 3);
        addLabeledRow(end, 2, plainLabel(tab, QStringLiteral("Side")), v.ComboVASISide);
        addLabeledRow(end, 3, plainLabel(tab, QStringLiteral("Angle")), v.txtVasiAngle,
                      plainLabel(tab, QStringLiteral("deg.")));
        addLabeledRow(end, 4, plainLabel(tab, QStringLiteral("From Centerline:")), v.txtVASISide,
                      v.cmbVASISide);
        addLabeledRow(end, 5, plainLabel(tab, QStringLiteral("From Threshold:")), v.txtVASIDist,
                      v.cmbVASIDist);
        addLabeledRow(end, 6, plainLabel(tab, QStringLiteral("Spacing:")), v.txtVASISpace,
                      v.cmbVASISpace);
        grid->addLayout(end, 0, e);
    }
    cmdVasiPosition = newButton(tab, arrayName("cmdVasiPosition", 0), QStringLiteral("&Position"));
    grid->addWidget(cmdVasiPosition, 1, 0);
    return tab;
}

void frmRunway::declareNumbers() {
    // Their own checks judge the lower end of the length and width.
    NumberRange length = kLengthRange;
    // length is a copy, so kLengthRange itself stays as it is. With the low end this far down, 0
    // or -5 is inside the range and is left to ValidateRunway, which refuses it.
    length.low = -1e15;
    limitNumber(TextLongueur, QStringLiteral("Length"), length);
    makeNumeric(TextLongueur, kLengthMessage);
    limitNumber(TextLargeur, QStringLiteral("Width"), length);
    makeNumeric(TextLargeur, kWidthMessage);
    makeNumeric(textorientation, kHeadingMessage);
    // Matches the test in ValidateRunway: 0 is a heading, 360 is not and has to be entered as 0.
    limitNumber(textorientation, QStringLiteral("Heading"), {0, 360, true, false}, kHeadingMessage);
    // The number gets no range here. Its bounds, 1 and 36, are tested in ValidateRunway alone.
    makeNumeric(TextId1, kNumberMessage);
    limitNumber(TextAltitude, QStringLiteral("Altitude"), kAltitudeRange);
    limitNumber(txtPatternAlt, QStringLiteral("Pattern Altitude"), kAltitudeRange);
    for (int e = 0; e < 2; ++e) {
        const EndControls& c = mEnd[e];
        limitNumber(c.textStrobes, QStringLiteral("Strobes"), wholeBetween(0, 32767));
        limitNumber(c.TextDisplaced, QStringLiteral("Displaced Threshold"), between(0, 99999));
        limitNumber(c.textBlastPad, QStringLiteral("Blast Pad"), between(0, 99999));
        limitNumber(c.TextStopway, QStringLiteral("Overrun"), between(0, 99999));
        const ILSTab& t = mTab[e];
        // In MHz, the unit shown beside the box.
        limitNumber(t.textfreq, QStringLiteral("ILS Frequency"), between(108, 117.95));
        limitNumber(t.textrange, QStringLiteral("ILS Range"), between(0, 99999));
        // Same order as the marker arrays of buildILSTab, so each name in a message fits its
        // textMarker box.
        const char* const markers[] = {"Inner Marker", "Middle Marker", "Outer Marker"};
        for (int k = 0; k < 3; ++k)
            limitNumber(t.textMarker[k], QLatin1String(markers[k]), between(0, 99999));
        limitNumber(t.textLocAltitude, QStringLiteral("Localizer Altitude"), kAltitudeRange);
        limitNumber(t.textLocCorMag, QStringLiteral("Localizer Mag Var"), kHeadingRange);
        limitNumber(t.textGSAngle, QStringLiteral("Glide Slope Angle"), between(0, 90));
        limitNumber(t.textGSWidth, QStringLiteral("Glide Slope Width"), between(0, 360));
        const VasiControls& v = mVasi[e];
        limitNumber(v.txtVasiAngle, QStringLiteral("VASI Angle"), between(0, 90));
        limitNumber(v.txtVASISide, QStringLiteral("VASI From Centerline"), between(0, 99999));
        // Among the distances bounded here by between(), this is the one that may be negative; the
        // rest start at 0.
        limitNumber(v.txtVASIDist, QStringLiteral("VASI From Threshold"), between(-99999, 99999));
        limitNumber(v.txtVASISpace, QStringLiteral("VASI Spacing"), above(0, 99999));
    }
}

void frmRunway::connectHandlers() {
    // textEdited fires for typing but not for setText. Handlers can therefore write into these
    // boxes, as textorientation_Change does with TextId1, without setting off the other handler;
    // where its effect is wanted they call it directly.
    connect(textorientation, &QLineEdit::textEdited, this, [this] { textorientation_Change(); });
    connect(TextId1, &QLineEdit::textEdited, this, [this] { TextId1_Change(); });
    for (QLineEdit* box : {TextLongueur, TextLargeur}) {
        connect(box, &QLineEdit::textEdited, this, [this] {
            Command3->setDefault(true);
            mRunwayChanged = true;
        });
        // QLineEdit sends no signal of its own for plain focus changes, so eventFilter watches the
        // boxes and calls sizeLostFocus when one is left.
        box->installEventFilter(this);
    }
    TextId1->installEventFilter(this);
    connect(textcomment, &QLineEdit::textEdited, this, [this] { Command3->setDefault(true); });
    // Fires for a change of page made by code as well as by the user, and passes the index of the
    // new page.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { SSTab1_Click(tab); });
    for (int e = 0; e < 2; ++e) {
        mEnd[e].TextDisplaced->installEventFilter(this);
        // clicked, unlike toggled, is not sent when code sets the box, so putting a stored VASI on
        // the form does not overwrite its distances with defaults. The end number is captured by
        // value because the loop variable is gone when the handler runs.
        connect(mVasi[e].CheckVasi, &QCheckBox::clicked, this, [this, e] { CheckVasi_Click(e); });
        // Sent for every change to a row, including those made by code. lstVASI_ItemCheck guards
        // against both loading and its own changes.
        connect(mVasi[e].lstVASI, &QTreeWidget::itemChanged, this,
                [this, e](QTreeWidgetItem* item) { lstVASI_ItemCheck(e, item); });
        connect(mTab[e].chkActive, &QCheckBox::clicked, this, [this, e] { chkActive_Click(e); });
        connect(mTab[e].cmdLocPosition, &QPushButton::clicked, this,
                [this, e] { cmdILSPosition_Click(e, true); });
        connect(mTab[e].cmdGSPosition, &QPushButton::clicked, this,
                [this, e] { cmdILSPosition_Click(e, false); });
        connect(mTab[e].cmdLocDefault, &QPushButton::clicked, this,
                [this, e] { cmdILSDefault_Click(e, true); });
        connect(mTab[e].cmdGSDefault, &QPushButton::clicked, this,
                [this, e] { cmdILSDefault_Click(e, false); });
    }
    makeColorBox(txtDisplayColor, [this](int32_t color) { showColorBox(txtDisplayColor, color); });
    // The background colour is read from the window each time the callback runs, not once when it
    // is set up.
    makeColorBox(txtFillColor, [this](int32_t color) {
        showFillColorBox(txtFillColor, color, mWindow->Colors.clrBackground);
    });
    connect(cmdPosition, &QPushButton::clicked, this, [this] { cmdPosition_Click(); });
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    // The order of the arguments decides the role of each button: Ok, Cancel, Help.
    useButtons(Command3, Command1, Command2);
}

// ---------------------------------------------------------------------------
// Handlers

bool frmRunway::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == TextLargeur)
        Command3->setDefault(true);
    // The values are taken on leaving a box because they are unfinished while being typed: 1500
    // passes through 1, 15 and 150, and each of these would otherwise replace the VASI distances.
    if (event->type() == QEvent::FocusOut) {
        if (watched == TextLongueur || watched == TextLargeur)
            sizeLostFocus();
        else if (watched == TextId1)
            TextId1_LostFocus();
        for (int e = 0; e < 2; ++e)
            if (watched == mEnd[e].TextDisplaced)
                TextDisplaced_LostFocus(e);
    }
    // Nothing is swallowed here. The result is that of the base class, so the boxes still get
    // their focus events unless it stops them.
    return EditorDialog::eventFilter(watched, event);
}

// The number follows the heading: a tenth of it, rounded half to even, in 1..36.
void frmRunway::textorientation_Change() {
    Command3->setDefault(true);
    // Heading 94 gives 9.4 and so 9. Exact halves go to the even number: 85 gives 8.5 and so 8, 95
    // gives 9.5 and so 10.
    int number = cInt(ParseDecimal(textorientation->text()) / 10);
    // A heading near north rounds to 0, which is shown as 36: heading 4 gives 0.4, then 0, then
    // 36. One turn at most is added or taken off, so heading 400 gives 40 and then 4;
    // ValidateRunway still refuses the heading itself.
    if (number <= 0)
        number += 36;
    if (number > 36)
        number -= 36;
    TextId1->setText(QString::number(number));
    // setText sends no textEdited, so the labels and tab titles are brought up to date by this
    // call.
    TextId1_Change();
    mRunwayChanged = true;
}

// Writes both runway numbers into the labels of the lights page and, with their letters, into the
// titles of the two ILS tabs.
void frmRunway::TextId1_Change() {
    Command3->setDefault(true);
    const double end1 = ParseDecimal(TextId1->text());
    // The other end faces the opposite way, 180 degrees or 18 tenths on. 9 gives 27; 27 gives 45
    // and so 9; 18 gives 36, which stays because only numbers above 36 are reduced.
    double end2 = end1 + 18;
    if (end2 > 36)
        end2 -= 36;
    const QString first = formatNumber(end1, QStringLiteral("00"));
    const QString second = formatNumber(end2, QStringLiteral("00"));
    LabelDebut->setText(QStringLiteral("Runway ") + first);
    LabelFin->setText(QStringLiteral("Runway ") + second);
    QString d1;
    QString d2;
    // Left and right swap at the other end because it is seen from the opposite direction: 9 with
    // RIGHT gives ILS 09R and ILS 27L. CENTER is the same from both sides. NONE, WATER and an
    // empty selection leave the letters out.
    switch (ComboId2->currentIndex()) {
    case 1:
        d1 = QStringLiteral("R");
        d2 = QStringLiteral("L");
        break;
    case 2:
        d1 = QStringLiteral("L");
        d2 = QStringLiteral("R");
        break;
    case 3:
        d1 = d2 = QStringLiteral("C");
        break;
    default:
        break;
    }
    SSTab1->setTabText(2, QStringLiteral("ILS ") + first + d1);
    SSTab1->setTabText(3, QStringLiteral("ILS ") + second + d2);
    // Marks the ILS as out of step with the form, so that the next ILS tab opened derives them
    // again.
    mRunwayChanged = true;
}

void frmRunway::TextId1_LostFocus() {
    // Pads the number to two digits, 7 to 07. This waits until the box is left, since rewriting
    // the text during typing would get in the way of a second digit.
    const QString shown = formatNumber(ParseDecimal(TextId1->text()), QStringLiteral("00"));
    // A text already in this form is left alone, because setText would also clear the undo history
    // of the box.
    if (TextId1->text() != shown)
        TextId1->setText(shown);
}

void frmRunway::SSTab1_Click(int tab) {
    // Page changes during loading and visits to other pages do nothing. With the runway unchanged,
    // the ILS values also stay as they are instead of being worked out anew.
    if (mLoading || (tab != 2 && tab != 3) || !mRunwayChanged)
        return;
    deriveILSTabs();
}

// The working ILS derived again from the runway as the form shows it.
void frmRunway::deriveILSTabs() {
    // The order counts: FormToStruct brings the typed values into mRunway, MakeRunwayILS works out
    // both ILS from them, and ILSTabsToForm shows the result. Deriving first would use the size
    // and heading from before the edit.
    FormToStruct(mRunway);
    MakeRunwayILS(mRunway, mILS[0], mILS[1], *mScenery);
    ILSTabsToForm();
}

void frmRunway::CheckVasi_Click(int i) {
    VasiControls& v = mVasi[i];
    v.lstVASI->setEnabled(v.CheckVasi->isChecked());
    if (!v.CheckVasi->isChecked())
        return;
    // Only a VASI switched on for the first time gets the default distances:
    // switching one off and on again keeps what it holds.
    if (!mVasiWasOn[i])
        SetVasiDefaults(i);
    // Set after the test above, so the first switching on still finds it false and gets the
    // defaults. It is not cleared when the VASI is switched off.
    mVasiWasOn[i] = true;
}

void frmRunway::lstVASI_ItemCheck(int i, QTreeWidgetItem* item) {
    if (mLoading || !item)
        return;
    QTreeWidget* list = mVasi[i].lstVASI;
    // Each setCheckState below would otherwise send itemChanged and enter this handler again for
    // every row. The signals come back when the blocker goes out of scope.
    const QSignalBlocker block(list);
    // One type per end: the clicked row is the one checked.
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        list->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
    // Checked after the loop has cleared all rows, the clicked one included. Clicking the row that
    // is already checked therefore checks it again and cannot leave the list without a type.
    item->setCheckState(0, Qt::Checked);
    list->setCurrentItem(item);
}

void frmRunway::chkActive_Click(int e) {
    mTab[e].LabelInactive->setVisible(!mTab[e].chkActive->isChecked());
}

// Reads the form, not the record, so a length that was typed but not yet stored counts. In metres
// one comparison serves both units: 3000 with Feet selected is about 914.
double frmRunway::lengthInMeters() const {
    return ConvertToMeters(numberFrom(TextLongueur),
                           choiceFrom(ComboLongueur, kLengthCodes, mRunway.Length.unit));
}

double frmRunway::widthInMeters() const {
    return ConvertToMeters(numberFrom(TextLargeur),
                           choiceFrom(ComboLargeur, kLengthCodes, mRunway.Width.unit));
}

// Overwrites all three distances and the angle of one end. An end whose VASI is switched off is
// left untouched, so callers need not test for that.
void frmRunway::SetVasiDefaults(int i) {
    VasiControls& v = mVasi[i];
    if (!v.CheckVasi->isChecked())
        return;
    v.txtVASIDist->setText(QStringLiteral("285"));
    // The side distance is the half width plus a fifth, which puts the lights outside the runway
    // edge, rounded to whole metres: a width of 45 gives 22.5 times 1.2, so 27.
    v.txtVASISide->setText(formatNumber(widthInMeters() / 2 * 1.2, QStringLiteral("#0")));
    v.txtVASISpace->setText(QStringLiteral("20"));
    v.txtVasiAngle->setText(QStringLiteral("3.0"));
    // The defaults are in metres: the distances take the list's own word.
    for (QComboBox* units : {v.cmbVASIDist, v.cmbVASISide, v.cmbVASISpace})
        showChoice(units, 0, units->itemText(0));
}

// Leaving the length or width box puts the VASI defaults in again only when
// the size really changed, never over typed distances on a mere focus change.
void frmRunway::sizeLostFocus() {
    const double length = lengthInMeters();
    const double width = widthInMeters();
    // Exact equality is enough for these doubles: the same text and unit go through the same
    // conversion and give the same value. A size re-entered in the other unit may differ slightly
    // and then counts as changed.
    if (length == mSeenLength && width == mSeenWidth)
        return;
    // Remembered before the defaults are set, so leaving the box again with the same size returns
    // early and distances typed since then survive.
    mSeenLength = length;
    mSeenWidth = width;
    // Both ends are done because the side distance comes from the width they share.
    SetVasiDefaults(0);
    SetVasiDefaults(1);
}

void frmRunway::TextDisplaced_LostFocus(int i) {
    const EndControls& c = mEnd[i];
    const double threshold =
        ConvertToMeters(numberFrom(c.TextDisplaced),
                        choiceFrom(c.cmbThreshhold, kLengthCodes, mRunway.ThresholdLength[i].unit));
    // Same guard as in sizeLostFocus, but kept per end: a threshold belongs to one end, so only
    // that end's VASI gets its defaults again.
    if (threshold == mSeenThreshold[i])
        return;
    mSeenThreshold[i] = threshold;
    SetVasiDefaults(i);
}

void frmRunway::cmdPosition_Click() {
    CoordinateClass coordinate;
    // The positioner works on this local copy, so neither record changes when it returns false.
    coordinate.CoordX = gRunwayStruct.posX;
    coordinate.CoordY = gRunwayStruct.posY;
    if (!showPositioner(*mScenery, *mWindow, gAirportStruct.utm, 1, coordinate))
        return;
    // The centre goes into the edit record and the working copy alike, so
    // that the ILS derived next stand at the new place.
    for (RunwayStruct* record : {&gRunwayStruct, &mRunway}) {
        record->posX = coordinate.CoordX;
        record->posY = coordinate.CoordY;
        XYToLatLon(*mScenery, record->posX, record->posY, record->latitude, record->longitude,
                   record->utm);
    }
    txtLatitude->setText(latLonDMText(gRunwayStruct.latitude));
    txtLongitude->setText(latLonDMText(gRunwayStruct.longitude));
    // Derived at once and not at the next visit to an ILS tab, because this handler does not set
    // mRunwayChanged and SSTab1_Click would pass over the move.
    deriveILSTabs();
}

void frmRunway::cmdILSPosition_Click(int e, bool localizer) {
    ILSStruct& ils = mILS[e];
    // References into mILS[e], so the rest of the method handles the localizer and the glide slope
    // alike and its assignments reach the working record.
    double& x = localizer ? ils.LocX : ils.GSX;
    double& y = localizer ? ils.LocY : ils.GSY;
    CoordinateClass coordinate;
    coordinate.CoordX = x;
    coordinate.CoordY = y;
    if (!showPositioner(*mScenery, *mWindow, gAirportStruct.utm, 1, coordinate))
        return;
    // The offset is from the place the runway gives the point, so a second
    // move adds to the first.
    (localizer ? ils.LocOffsetX : ils.GSOffsetX) += coordinate.CoordX - x;
    (localizer ? ils.LocOffsetY : ils.GSOffsetY) += coordinate.CoordY - y;
    // Must follow the offsets, which need the old x and y; assigned earlier, the difference would
    // be 0. A move from 100 to 130 adds 30 to the offset, and a second one to 125 adds -5, which
    // leaves 25.
    x = coordinate.CoordX;
    y = coordinate.CoordY;
    // x and y already hold the new place, so the latitude and longitude written here belong to it.
    // Each point has its own set of fields.
    if (localizer)
        XYToLatLon(*mScenery, x, y, ils.LocLatitude, ils.LocLongitude, ils.LocUTM);
    else
        XYToLatLon(*mScenery, x, y, ils.GSLatitude, ils.GSLongitude, ils.GSUTM);
    showILSPoint(e, localizer);
}

// Clears the offset of the one point, then has the ILS derived again, which works out the place
// without it. Only a derivation moves the point; the zeros alone would change nothing on the form.
void frmRunway::cmdILSDefault_Click(int e, bool localizer) {
    if (localizer) {
        mILS[e].LocOffsetX = 0;
        mILS[e].LocOffsetY = 0;
    } else {
        mILS[e].GSOffsetX = 0;
        mILS[e].GSOffsetY = 0;
    }
    deriveILSTabs();
}

// Returns false in every case, so a check can report, send the user back to the box and fail in
// one return statement.
bool frmRunway::refuse(QLineEdit* box, const QString& message) {
    msgBox(message, BoxButtons::OK, BoxIcon::Critical, errorTitle());
    // Follows the message, which holds the focus while it is open.
    box->setFocus();
    return false;
}

// Tests length, width, heading and number in this order and stops at the first refusal, so the
// user sees one message at a time. Boxes that passed before a refusal may already have been
// rewritten.
bool frmRunway::ValidateRunway() {
    // After each passing check its box keeps only the whole number. The
    // length and width keep whole numbers: a typed fraction is refused
    // rather than cut.
    auto keepWhole = [](QLineEdit* box, double value) {
        // The fraction is dropped toward zero, so a number of 9.7 becomes 9. A whole value is not
        // written back, which lets 09 keep its leading zero.
        if (fix(value) != value)
            box->setText(numText(fix(value)));
    };
    // The limit is one metre whatever the unit: 3 feet are about 0.91 and are refused, 4 feet are
    // about 1.22 and pass.
    if (lengthInMeters() < 1)
        return refuse(TextLongueur, kLengthMessage);
    if (typedFraction(TextLongueur))
        return refuse(TextLongueur, wholeRefusal(QStringLiteral("Length")));
    keepWhole(TextLongueur, numberFrom(TextLongueur));
    if (widthInMeters() < 1)
        return refuse(TextLargeur, kWidthMessage);
    if (typedFraction(TextLargeur))
        return refuse(TextLargeur, wholeRefusal(QStringLiteral("Width")));
    keepWhole(TextLargeur, numberFrom(TextLargeur));
    // No keepWhole follows for the heading, so a fraction such as 93.5 stays.
    const double heading = numberFrom(textorientation);
    if (heading < 0 || heading >= 360)
        return refuse(textorientation, kHeadingMessage);
    const double number = ParseDecimal(TextId1->text());
    // Tested before the fraction is dropped, so 36.5 is refused and not cut to 36.
    if (number < 1 || number > 36)
        return refuse(TextId1, kNumberMessage);
    keepWhole(TextId1, number);
    return true;
}

// Returns false before anything is stored when a check fails, so the records then stay as they
// were.
bool frmRunway::checkAndStore() {
    if (!ValidateRunway())
        return false;
    FormToStruct(gRunwayStruct);
    FormToILSTab(mILS[0], 0);
    // TransferFromStruct takes no argument and both ends go through the one gILSStruct. Each ILS
    // must be placed there and transferred before the next overwrites it; with both assignments
    // first, the two ends would get the same ILS.
    gILSStruct = mILS[0];
    gRunwayStruct.PrimaryILS.TransferFromStruct();
    FormToILSTab(mILS[1], 1);
    gILSStruct = mILS[1];
    gRunwayStruct.SecondaryILS.TransferFromStruct();
    return true;
}

void frmRunway::cmdXML_Click() {
    FormToStruct(gRunwayStruct);
    // With no object behind the form the code window opens with an empty text.
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : QString());
}

} // namespace vmk
