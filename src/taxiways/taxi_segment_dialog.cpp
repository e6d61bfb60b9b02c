/*
 * Lets the user edit one taxiway segment through the shared record gTaxiSegmentStruct, which must
 * be filled before the dialog is made. The constructor builds the controls and then loads them
 * from the record. Leaving the type list refills the end list, because a PARKING segment ends at a
 * parking spot and the other types end at a taxi point. Leaving a point list looks up the GUID and
 * position of the chosen number. OK checks both ends before it stores the form, while XML stores
 * it without that check and shows the resulting element.
 */
#include "taxiways/taxi_segment_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxi_segment_struct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kParking = QStringLiteral("PARKING");
const QString kRunway = QStringLiteral("RUNWAY");
// cboType_LostFocus falls back to item 0, so the first word must be a type that ends at a taxi
// point.
const QStringList kTypes{QStringLiteral("TAXI"), QStringLiteral("PATH"), kParking, kRunway,
                         QStringLiteral("CLOSED")};
const QStringList kEdgeLines{QStringLiteral("NONE"), QStringLiteral("SOLID"),
                             QStringLiteral("DASHED"), QStringLiteral("SOLID_DASHED")};
const QString kNoParkingMessage = QStringLiteral(
    "ERROR - You must define some Parking Area Points before creating a Parking Segment");
const QString kBlankEndMessage = QStringLiteral("Error - Ending Point Index cannot be blank");
const QString kBadStartMessage =
    QStringLiteral("Error - Starting Point Index must name a Taxi Point of this airport");
const QString kBadEndPointMessage =
    QStringLiteral("Error - Ending Point Index must name a Taxi Point of this airport");
const QString kBadEndParkingMessage =
    QStringLiteral("Error - Ending Point Index must name a Parking Point of this airport");
const QString kSameEndsMessage =
    QStringLiteral("Error - Starting and Ending Points must be different");

// The item whose number is index; -1 for none.
int itemOfNumber(const QComboBox* list, int32_t index) {
    // Compares numbers rather than text; fillNumbers puts nothing but numbers into these lists.
    // The first match wins.
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).toInt() == index)
            return i;
    return -1;
}

// The chosen number of an end list; nothing while no item is chosen.
std::optional<int32_t> chosenNumber(const QComboBox* list) {
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentText().trimmed().toInt();
}

} // namespace

const QStringList& taxiSurfaceWords() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and may be held by callers.
    static const QStringList words{
        QStringLiteral("ASPHALT"),    QStringLiteral("BITUMINOUS"), QStringLiteral("BRICK"),
        QStringLiteral("CLAY"),       QStringLiteral("CEMENT"),     QStringLiteral("CONCRETE"),
        QStringLiteral("CORAL"),      QStringLiteral("DIRT"),       QStringLiteral("GRASS"),
        QStringLiteral("GRAVEL"),     QStringLiteral("ICE"),        QStringLiteral("MACADAM"),
        QStringLiteral("OILTREATED"), QStringLiteral("PLANKS"),     QStringLiteral("SAND"),
        QStringLiteral("SHALE"),      QStringLiteral("SNOW"),       QStringLiteral("STEEL_MATS"),
        QStringLiteral("TARMAC"),     QStringLiteral("UNKNOWN"),    QStringLiteral("WATER")};
    return words;
}

dlgTaxiSegment::dlgTaxiSegment(SceneryModelClass& scenery, WindowClass& window,
                               SceneryObject* object, QWidget* parent)
    : EditorDialog({QStringLiteral("TaxiSegmentForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.ok = 0, .cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("dlgTaxiSegment"));
    // The order counts: Form_Load writes into the controls that buildControls makes, and the text
    // boxes must exist before selectAllTextOnFocus is applied to the dialog.
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
    // The editor opens on OK, so that the lists act only once the user leaves them.
    Command3->setDefault(true);
    Command3->setFocus();
}

void dlgTaxiSegment::buildControls() {
    lblAirport = newAirportLabel(this, QString());
    cboType = newList(this, QStringLiteral("cboType"), kTypes);
    lblStart = newLabel(this, QStringLiteral("lblStart"), QStringLiteral("Starting TaxiPoint:"));
    cboStartPt = newList(this, QStringLiteral("cboStartPt"));
    txtStartGUID = newBox(this, QStringLiteral("txtStartGUID"));
    // Both GUID boxes are for display. FormToStruct does not read them but looks the GUIDs up
    // again from the chosen numbers.
    txtStartGUID->setReadOnly(true);
    Label7 = newLabel(this, QStringLiteral("Label7"), QStringLiteral("End Taxi Point:"));
    cboEndPt = newList(this, QStringLiteral("cboEndPt"));
    txtEndGUID = newBox(this, QStringLiteral("txtEndGUID"));
    txtEndGUID->setReadOnly(true);
    lstSurface = newListBox(this, QStringLiteral("lstSurface"), taxiSurfaceWords());
    LabelLargeur = newLabel(this, QStringLiteral("LabelLargeur"), QStringLiteral("&Width :"));
    TextLargeur = newBox(this, QStringLiteral("TextLargeur"));
    // The buddy makes the & in the label's caption a keyboard shortcut to the width box.
    LabelLargeur->setBuddy(TextLargeur);
    ComboLargeur = newList(this, QStringLiteral("ComboLargeur"));
    txtWeightLimit = newBox(this, QStringLiteral("txtWeightLimit"));
    limitNumber(TextLargeur, QStringLiteral("Width"), kLengthRange);
    // The upper bound is the largest int32_t, the type in which FormToStruct receives the typed
    // limit.
    limitNumber(txtWeightLimit, QStringLiteral("Weight Limit"), wholeBetween(0, 2147483647));
    Label5 = newLabel(this, QStringLiteral("Label5"), QStringLiteral("Runway:"));
    cboRunway = newList(this, QStringLiteral("cboRunway"), runwayNumberWords());
    cboDesignator = newList(this, QStringLiteral("cboDesignator"), runwayDesignatorWords());
    Label6 = newLabel(this, QStringLiteral("Label6"), QStringLiteral("Name:"));
    txtName = newBox(this, QStringLiteral("txtName"));
    Label8 =
        newLabel(this, QStringLiteral("Label8"), QStringLiteral("Enter taxiway name, not index."));
    chkCenterLine =
        newCheck(this, QStringLiteral("chkCenterLine"), QStringLiteral("Show Centerline"));
    chkCenterlineLights =
        newCheck(this, QStringLiteral("chkCenterlineLights"), QStringLiteral("Centerline Lights"));
    chkDrawSurface =
        newCheck(this, QStringLiteral("chkDrawSurface"), QStringLiteral("Draw Surface"));
    chkDrawDetail = newCheck(this, QStringLiteral("chkDrawDetail"), QStringLiteral("Draw Detail"));
    // These two boxes stay hidden. Form_Load still fills them, but FormToStruct does not store
    // them, so the record keeps its two draw flags as they were.
    chkDrawSurface->hide();
    chkDrawDetail->hide();
    const QStringList edgeCaptions{QStringLiteral("Left Edge"), QStringLiteral("Right Edge")};
    // Index 0 is the left edge and 1 the right, in the frames, line lists and light boxes alike.
    // Form_Load and FormToStruct rely on that order.
    for (int i = 0; i < 2; ++i) {
        Frame1[i] = newFrame(this, arrayName("Frame1", i), edgeCaptions[i]);
        lstEdgeLine[i] = newListBox(Frame1[i], arrayName("lstEdgeLine", i), kEdgeLines);
        chkEdgeLights[i] =
            newCheck(Frame1[i], arrayName("chkEdgeLights", i), QStringLiteral("Lighted"));
        auto* edge = new QVBoxLayout(Frame1[i]);
        edge->addWidget(new QLabel(QStringLiteral("Line:"), Frame1[i]));
        edge->addWidget(lstEdgeLine[i]);
        edge->addWidget(chkEdgeLights[i]);
    }
    display.build(this, mWindow->Colors.clrBackground);

    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("&Help"));
    Command2->hide();
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    useButtons(Command3, Command1);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    // The lists act when they lose the focus, as the user leaves them.
    for (QComboBox* list : {cboType, cboStartPt, cboEndPt})
        list->installEventFilter(this);

    auto* grid = new QGridLayout;
    // row moves on with the last widget placed in a row. A widget added to a row must therefore
    // come before the one with row++, or it lands a row too low.
    int row = 0;
    grid->addWidget(newLabel(this, arrayName("lblCoordinate", 5), QStringLiteral("Type:")), row, 0);
    grid->addWidget(cboType, row++, 1);
    grid->addWidget(lblStart, row, 0);
    grid->addWidget(cboStartPt, row, 1);
    grid->addWidget(txtStartGUID, row++, 2);
    grid->addWidget(Label7, row, 0);
    grid->addWidget(cboEndPt, row, 1);
    grid->addWidget(txtEndGUID, row++, 2);
    grid->addWidget(LabelLargeur, row, 0);
    grid->addWidget(TextLargeur, row, 1);
    grid->addWidget(ComboLargeur, row++, 2);
    grid->addWidget(newLabel(this, QStringLiteral("Label1"), QStringLiteral("Weight Limit:")), row,
                    0);
    grid->addWidget(txtWeightLimit, row, 1);
    grid->addWidget(newLabel(this, QStringLiteral("Label2"), QStringLiteral("Pounds")), row++, 2);
    grid->addWidget(Label5, row, 0);
    grid->addWidget(cboRunway, row, 1);
    grid->addWidget(cboDesignator, row++, 2);
    grid->addWidget(Label6, row, 0);
    grid->addWidget(txtName, row, 1);
    grid->addWidget(Label8, row++, 2);
    grid->addWidget(chkCenterLine, row, 0);
    grid->addWidget(chkCenterlineLights, row++, 1);
    // Qt layouts pass over hidden widgets, so this row takes no room while both boxes are hidden.
    grid->addWidget(chkDrawSurface, row, 0);
    grid->addWidget(chkDrawDetail, row++, 1);
    auto* surface = new QVBoxLayout;
    surface->addWidget(newLabel(this, arrayName("Label4", 2), QStringLiteral("Surface:")));
    surface->addWidget(lstSurface);
    auto* middle = new QHBoxLayout;
    middle->addLayout(grid);
    middle->addLayout(surface);
    auto* edges = new QHBoxLayout;
    edges->addWidget(Frame1[0]);
    edges->addWidget(Frame1[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAirport);
    layout->addLayout(middle);
    layout->addLayout(edges);
    // display.build must have run by now, as the frame placed here belongs to display.
    layout->addWidget(display.Frame3);
    layout->addLayout(buttons);
}

void dlgTaxiSegment::setCaptions() {
    const bool french = dialogsUseFrench();
    setWindowTitle(french ? QStringLiteral("Dialog Caption") : QStringLiteral("Taxiway Segment "));
    // The items are cleared and added again, which drops any choice, so Form_Load sets the
    // captions before it shows the unit. Both languages must keep metres at 0 and feet at 1,
    // because loading and storing go by the index and not by the word.
    ComboLargeur->clear();
    ComboLargeur->addItems(french ? QStringList{QStringLiteral("Mètres"), QStringLiteral("Pieds")}
                                  : QStringList{QStringLiteral("Meters"), QStringLiteral("Feet")});
    Command1->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2->setText(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    Command3->setText(QStringLiteral("&Ok"));
}

void dlgTaxiSegment::Form_Load() {
    TaxiSegmentStruct& s = gTaxiSegmentStruct;
    // Settled before the lists are filled, since fillNumbers and the lookups by number keep to the
    // airport in mIdent.
    mIdent = ownAirportIdent(s.ICAOIdent);
    lblAirport->setText(QStringLiteral("Airport: ") + mIdent);
    setCaptions();
    showWord(cboType, s.Type);

    fillNumbers(cboStartPt, false);
    QString key;
    // The GUID decides which point is shown, not the stored StartIndex. A negative result means
    // that no point was found, and the list is then left without a choice.
    const int32_t start = FindTaxiPointByGUID(s.StartGUID, *mScenery, s.StartX, s.StartY, key);
    cboStartPt->setCurrentIndex(start >= 0 ? itemOfNumber(cboStartPt, start) : -1);

    // Run by hand to fill the end list and show the fields for the type just set. It has to come
    // before the end is chosen and its GUID shown, because refilling drops the choice and clears
    // the box. With no parking spot in the scenery it also sets a PARKING type back to the first
    // one.
    cboType_LostFocus();

    // Taken from the record and not from the type list, which the call above may have changed. The
    // stored GUID must be looked up among objects of the kind it was stored for.
    const bool parkingEnd = s.Type == kParking;
    const int32_t end = parkingEnd
                            ? FindTaxiParkingByGUID(s.EndGUID, *mScenery, s.EndX, s.EndY, key)
                            : FindTaxiPointByGUID(s.EndGUID, *mScenery, s.EndX, s.EndY, key);
    // The end is chosen only when the list holds ends of the record's kind.
    const bool listFits = mEndKind == (parkingEnd ? EndKind::Parking : EndKind::Points);
    cboEndPt->setCurrentIndex(end >= 0 && listFits ? itemOfNumber(cboEndPt, end) : -1);
    // The stored GUIDs are shown even when no item of the lists matches them.
    txtStartGUID->setText(s.StartGUID);
    txtEndGUID->setText(s.EndGUID);

    showNumber(TextLargeur, s.Width, numText(s.Width));
    // A unit that starts with F in either case shows as feet, everything else as metres: "ft" and
    // "Feet" give 1, "M" and an empty unit give 0.
    showChoice(ComboLargeur, s.WidthUnit.trimmed().toUpper().startsWith(QLatin1Char('F')) ? 1 : 0,
               s.WidthUnit);
    showNumber(txtWeightLimit, s.WeightLimit, formatNumber(s.WeightLimit, QStringLiteral("#0")));
    showCheck(chkEdgeLights[0], s.LeftEdgeLighted);
    showWord(lstEdgeLine[0], s.LeftEdge);
    showCheck(chkEdgeLights[1], s.RightEdgeLighted);
    showWord(lstEdgeLine[1], s.RightEdge);
    showCheck(chkDrawDetail, s.DrawDetail);
    showCheck(chkDrawSurface, s.DrawSurface);
    showCheck(chkCenterlineLights, s.CenterLineLighted);
    showCheck(chkCenterLine, s.CenterLine);
    showWord(lstSurface, s.Surface);
    // A one-figure runway number is written with two ("9" is runway "09").
    if (s.RunwayNumber.text().size() == 1)
        s.RunwayNumber = QLatin1Char('0') + s.RunwayNumber.text();
    showWord(cboRunway, s.RunwayNumber);
    showWord(cboDesignator, s.RunwayDesignator);
    showText(txtName, s.Name);
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    unsetCursor();
}

void dlgTaxiSegment::fillNumbers(QComboBox* list, bool parking) const {
    list->clear();
    for (SceneryObject& object : mScenery->objects) {
        const bool fits = parking ? dynamic_cast<TaxiParkingClass*>(&object) != nullptr
                                  : dynamic_cast<TaxiPointClass*>(&object) != nullptr;
        // Numbers are unique within one airport, so objects of another airport would bring in
        // numbers that mean something else here.
        if (fits && object.ICAOIdent() == mIdent)
            list->addItem(QString::number(object.Index()));
    }
    // Qt selects the first item by itself when one is added to an empty list. Taking that back
    // keeps an end from counting as chosen before the user has picked it.
    list->setCurrentIndex(-1);
}

void dlgTaxiSegment::fillEndList(EndKind kind) {
    fillNumbers(cboEndPt, kind == EndKind::Parking);
    Label7->setText(kind == EndKind::Parking ? QStringLiteral("End Parking Point:")
                                             : QStringLiteral("End Taxi Point:"));
    // Records what the list holds now, which can differ from the type in the record. The end list
    // should be refilled through this method alone, or Form_Load and cboType_LostFocus would judge
    // it by a stale kind.
    mEndKind = kind;
}

bool dlgTaxiSegment::typeIsParking() const {
    return cboType->currentText() == kParking;
}

bool dlgTaxiSegment::anyParkingSpot() const {
    for (SceneryObject& object : mScenery->objects)
        if (dynamic_cast<TaxiParkingClass*>(&object))
            return true;
    return false;
}

void dlgTaxiSegment::cboType_LostFocus() {
    // Both regular branches refill the end list, which drops its choice even when the type is the
    // same as before. CheckEnds then falls back on the stored end, provided the kind of end still
    // fits.
    if (!typeIsParking()) {
        fillEndList(EndKind::Points);
    } else if (!anyParkingSpot()) {
        msgBox(kNoParkingMessage, BoxButtons::OK);
        // Setting the index does not start this handler again, as it runs on loss of focus. The
        // end list and the type's fields are therefore brought into line by hand below.
        cboType->setCurrentIndex(0);
        // The end list must offer taxi points, or no end could be chosen.
        if (mEndKind != EndKind::Points) {
            fillEndList(EndKind::Points);
            txtEndGUID->clear();
        }
        showTypeFields();
        // Returns before the GUID box is cleared at the end, so an end already chosen among taxi
        // points survives the refused change of type.
        return;
    } else {
        fillEndList(EndKind::Parking);
    }
    txtEndGUID->clear();
    showTypeFields();
}

void dlgTaxiSegment::showTypeFields() {
    // A RUNWAY segment shows its runway number and designator, the other types show a name. Hidden
    // fields keep their contents, and FormToStruct reads them all the same. The casts below give
    // each braced list a single element type, which the loop needs to deduce it.
    const bool runway = cboType->currentText() == kRunway;
    for (QWidget* control : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(cboRunway),
                             static_cast<QWidget*>(cboDesignator)})
        control->setVisible(runway);
    for (QWidget* control : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(txtName),
                             static_cast<QWidget*>(Label8)})
        control->setVisible(!runway);
}

void dlgTaxiSegment::cboStartPt_LostFocus() {
    TaxiSegmentStruct& s = gTaxiSegmentStruct;
    const int32_t n = chosenNumber(cboStartPt).value_or(0);
    // The position goes into the edit record at once, while the GUID is just shown here and is
    // stored by FormToStruct.
    txtStartGUID->setText(FindTaxiPointByIndex(*mScenery, n, mIdent, s.StartX, s.StartY));
}

QString dlgTaxiSegment::endLookup(int32_t index, bool parking, double& x, double& y) const {
    // The kind must come with the number, since parking spots and taxi points are searched
    // separately. CheckEnds takes an empty result to mean that no such object was found.
    return parking ? FindTaxiParkingByIndex(*mScenery, index, mIdent, x, y)
                   : FindTaxiPointByIndex(*mScenery, index, mIdent, x, y);
}

void dlgTaxiSegment::cboEndPt_LostFocus() {
    // Leaving the list without a choice is no error yet: OK judges a blank end.
    const std::optional<int32_t> n = chosenNumber(cboEndPt);
    if (!n)
        return;
    TaxiSegmentStruct& s = gTaxiSegmentStruct;
    txtEndGUID->setText(endLookup(*n, typeIsParking(), s.EndX, s.EndY));
}

bool dlgTaxiSegment::eventFilter(QObject* watched, QEvent* event) {
    // Closing the dialog also takes the focus from a list. Without the two guards its handler
    // would then run on a dialog that is going away and could even open a message box.
    if (event->type() == QEvent::FocusOut && !mClosing && isVisible()) {
        // Opening the list's own popup or switching windows is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == cboType)
                cboType_LostFocus();
            else if (watched == cboStartPt)
                cboStartPt_LostFocus();
            else if (watched == cboEndPt)
                cboEndPt_LostFocus();
        }
    }
    // The event is passed on whether or not a handler ran, so the list still deals with its own
    // loss of focus.
    return EditorDialog::eventFilter(watched, event);
}

void dlgTaxiSegment::FormToStruct(TaxiSegmentStruct& s) {
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, s.Comment);
    s.ICAOIdent = mIdent;
    // A list without a choice keeps the stored number. GUID and position are then looked up from
    // the number, chosen or kept, so that all three describe the same object.
    s.StartIndex = chosenNumber(cboStartPt).value_or(s.StartIndex);
    s.EndIndex = chosenNumber(cboEndPt).value_or(s.EndIndex);
    s.StartGUID = FindTaxiPointByIndex(*mScenery, s.StartIndex, mIdent, s.StartX, s.StartY);
    // Asks the type list, because s.Type still holds the old type until it is stored further down.
    s.EndGUID = endLookup(s.EndIndex, typeIsParking(), s.EndX, s.EndY);
    s.Width = numberFrom(TextLargeur);
    if (Unchanged(ComboLargeur)) {
        // Any unit word is kept; the list's own two only get their stored spelling.
        const QString upper = s.WidthUnit.trimmed().toUpper();
        // For example " ft" becomes "FT" and "m" becomes "M", while "Feet" stays as it was
        // written.
        if (upper == QLatin1String("M") || upper == QLatin1String("FT"))
            s.WidthUnit = upper;
    } else {
        s.WidthUnit =
            ComboLargeur->currentIndex() == 1 ? QStringLiteral("FT") : QStringLiteral("M");
    }
    s.Surface = wordFrom(lstSurface, s.Surface);
    s.Type = wordFrom(cboType, s.Type);
    s.RunwayNumber = wordFrom(cboRunway, s.RunwayNumber);
    s.Name = txtName->text();
    s.RunwayDesignator = wordFrom(cboDesignator, s.RunwayDesignator);
    s.LeftEdgeLighted = checkFrom(chkEdgeLights[0], 1);
    s.LeftEdge = wordFrom(lstEdgeLine[0], s.LeftEdge);
    s.RightEdgeLighted = checkFrom(chkEdgeLights[1], 1);
    s.RightEdge = wordFrom(lstEdgeLine[1], s.RightEdge);
    // The stored limit stays unless the box was changed and its text reads as a whole number.
    if (!Unchanged(txtWeightLimit))
        if (const std::optional<int32_t> limit = typedWholeNumber(txtWeightLimit->text()))
            s.WeightLimit = *limit;
    s.CenterLineLighted = checkFrom(chkCenterlineLights, 1);
    s.CenterLine = checkFrom(chkCenterLine, 1);
}

// A segment must join two objects of its airport: a start point, and an end
// point other than the start (a parking spot for "PARKING"). An end list
// without a choice keeps the stored end, unless the kind of end changed.
bool dlgTaxiSegment::CheckEnds() {
    const TaxiSegmentStruct& s = gTaxiSegmentStruct;
    // The lookups need somewhere to put a position. With these throwaway values a failed check
    // leaves the record's cached ends as they were.
    double x = 0;
    double y = 0;
    // The same fallback as in FormToStruct, so that the number checked here is the one stored
    // later. Change both together.
    const int32_t start = chosenNumber(cboStartPt).value_or(s.StartIndex);
    const QString startGUID = FindTaxiPointByIndex(*mScenery, start, mIdent, x, y);
    if (startGUID.isEmpty()) {
        msgBox(kBadStartMessage, BoxButtons::OK, BoxIcon::Exclamation);
        cboStartPt->setFocus();
        return false;
    }
    const bool parking = typeIsParking();
    const std::optional<int32_t> chosenEnd = chosenNumber(cboEndPt);
    // With no end chosen, a change from TAXI to PARKING is refused, because the stored number
    // belongs to a taxi point. If the kind is unchanged, the stored end passes as long as it can
    // still be found.
    if (!chosenEnd &&
        (parking != (s.Type == kParking) || endLookup(s.EndIndex, parking, x, y).isEmpty())) {
        msgBox(kBlankEndMessage, BoxButtons::OK, BoxIcon::Exclamation);
        cboEndPt->setFocus();
        return false;
    }
    // For a stored end this repeats a lookup that has just succeeded, so the message below
    // concerns a number chosen in the list.
    const QString endGUID = endLookup(chosenEnd.value_or(s.EndIndex), parking, x, y);
    if (endGUID.isEmpty()) {
        msgBox(parking ? kBadEndParkingMessage : kBadEndPointMessage, BoxButtons::OK,
               BoxIcon::Exclamation);
        cboEndPt->setFocus();
        return false;
    }
    // A parking spot is a different object from the starting taxi point, so the comparison is
    // needed just between two taxi points. It goes by GUID, the identity by which segments link to
    // their points.
    if (!parking && endGUID == startGUID) {
        msgBox(kSameEndsMessage, BoxButtons::OK, BoxIcon::Exclamation);
        cboEndPt->setFocus();
        return false;
    }
    return true;
}

bool dlgTaxiSegment::checkAndStore() {
    // The ends are judged first because FormToStruct overwrites the shared record and keeps no
    // copy of the old values.
    if (!CheckEnds())
        return false;
    FormToStruct(gTaxiSegmentStruct);
    return true;
}

void dlgTaxiSegment::done(int result) {
    // Must be set before the base class closes the dialog: hiding it moves the focus, and
    // eventFilter checks this flag at that moment.
    mClosing = true;
    EditorDialog::done(result);
}

void dlgTaxiSegment::cmdXML_Click() {
    // The form has to be stored first, since mode 1 builds the element from gTaxiSegmentStruct and
    // not from the object.
    FormToStruct(gTaxiSegmentStruct);
    TaxiSegmentClass preview;
    // Without an edited object a temporary segment serves as well, because mode 1 does not look at
    // the segment's own record.
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : preview.CreateXML(*mScenery, 1));
}

void showTaxiSegmentDialog(SceneryModelClass& nScenery, WindowClass& nWindow,
                           SceneryObject& object) {
    // The constructor reads gTaxiSegmentStruct, so the caller must fill it for this object
    // beforehand. The call returns once the dialog is closed, and the result of exec is not handed
    // back.
    dlgTaxiSegment dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
