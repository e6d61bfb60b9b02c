/*
 * Lets the user edit an older taxi path held in the global gTaxiStruct, with one list row per
 * point and one per leg. Building the form creates the controls and then fills them from
 * gTaxiStruct. Clicking a row copies that point or leg into its own global structure and runs a
 * nested editor on it. An accepted point goes back only into its list row, while an accepted leg
 * is written straight into gTaxiStruct. FormToStruct later gathers the point rows and display
 * options into gTaxiStruct, both when the form is accepted and before XML is shown.
 */
#include "taxiways/taxi_path_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/typed_number.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

// Point list columns.
enum PointColumn { kNum = 0, kMapX = 1, kMapY = 2, kType = 3, kOrientation = 4 };
// What a position cell showed when it was filled, and the exact value behind it.
constexpr int kShownRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;

// The texts "1" to "10", so list index i stands for layer i + 1. Form_Load subtracts the one and
// FormToStruct adds it back.
QStringList layerItems() {
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items.append(QString::number(i));
    return items;
}

// Any nonzero flag counts as set, so 1 and -1 both give "True".
QString truthText(int16_t flag) {
    return flag != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

// The cell's position: the exact value it was filled from while its text is
// unchanged, else its text read as every box reads it ("." or "," as decimal
// separator).
double cellNumber(const QTreeWidgetItem* row, int column) {
    const QString text = row->text(column);
    // The comparison is with the text as it was shown, so a rounded display does not cost
    // precision: a cell filled from 12.3456 and left alone gives back 12.3456, not the two
    // decimals on screen.
    if (text == row->data(column, kShownRole).toString())
        return row->data(column, kValueRole).toDouble();
    return typedValue(text);
}

// Text and both roles must be set together, since cellNumber trusts the stored value only while
// the text matches the shown one. Setting the text alone would make the next read parse the
// rounded text.
void showCellNumber(QTreeWidgetItem* row, int column, double value) {
    const QString text = formatNumber(value, QStringLiteral("#0.00"));
    row->setText(column, text);
    row->setData(column, kShownRole, text);
    row->setData(column, kValueRole, value);
}

// The row's number (its text, " 3"), within 1..limit; 0 when it is none.
int32_t rowNumber(const QTreeWidgetItem* row, int32_t limit) {
    const double n = typedValue(row->text(kNum));
    // Written as a negated test so that a NaN is refused too. With a limit of 3, the values 1 to 3
    // pass and 0 or 4 give 0; a limit of 0 or less refuses every row.
    if (!(n >= 1) || n > limit)
        return 0;
    return static_cast<int32_t>(n);
}

} // namespace

// The order matters: Form_Load writes into controls that buildControls creates, and the focus
// handling is applied once the boxes exist.
frmTaxi::frmTaxi(SceneryModelClass& scenery, WindowClass& window, TaxiClass* object,
                 QWidget* parent)
    : EditorDialog({QStringLiteral("TaxiForm"),
                    EditorDialog::Placement::PositionAndSize,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmTaxi"));
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void frmTaxi::buildControls() {
    label1 = newLabel(this, QStringLiteral("label1"), QStringLiteral("Taxiway Points:"));
    ListPoints =
        newReportList(this, QStringLiteral("ListPoints"),
                      {QStringLiteral("Num"), QStringLiteral("Map X"), QStringLiteral("Map Y"),
                       QStringLiteral("Type"), QStringLiteral("Orientation")},
                      {600, 1000, 1000, 1000, 1000});
    Label3 = newLabel(this, QStringLiteral("Label3"),
                      QStringLiteral("Click on Point or Segment to Edit Values"));
    Label2 = newLabel(this, QStringLiteral("Label2"), QStringLiteral("Taxiway Segments:"));
    // Two narrow widths plus twelve of 800 make fourteen, one for each heading below. A column
    // added to the list needs a width here and a cell in FillSegmentList.
    QList<int> segmentWidths{500, 700};
    for (int i = 0; i < 12; ++i)
        segmentWidths.append(800);
    lstSegments =
        newReportList(this, QStringLiteral("lstSegments"),
                      {QStringLiteral("Num"), QStringLiteral("Points"), QStringLiteral("Type"),
                       QStringLiteral("Surface"), QStringLiteral("Width"), QStringLiteral("Weight"),
                       QStringLiteral("Centerline"), QStringLiteral("CenterLights"),
                       QStringLiteral("Left Stripe"), QStringLiteral("Left Lights"),
                       QStringLiteral("Right Stripe"), QStringLiteral("Right Lights"),
                       QStringLiteral("Runway"), QStringLiteral("Name")},
                      segmentWidths);

    Frame3 = newFrame(this, QStringLiteral("Frame3"), QStringLiteral("Display Options"));
    // Index 0 is the active choice and index 1 the hidden one; Form_Load and FormToStruct rely on
    // this order.
    optVisible[0] = newOption(Frame3, arrayName("optVisible", 0), QStringLiteral("Active"));
    optVisible[1] = newOption(Frame3, arrayName("optVisible", 1), QStringLiteral("Hidden"));
    lstDisplayLayer = newList(Frame3, QStringLiteral("lstDisplayLayer"), layerItems());
    txtDisplayColor = newBox(Frame3, QStringLiteral("txtDisplayColor"));
    txtFillColor = newBox(Frame3, QStringLiteral("txtFillColor"));
    Label14 = newLabel(Frame3, QStringLiteral("Label14"),
                       QStringLiteral("Double-Click on color to Edit"));
    Label18 = newLabel(Frame3, QStringLiteral("Label18"), QStringLiteral("Display Layer:"));
    Label19 = newLabel(Frame3, QStringLiteral("Label19"), QStringLiteral("Display Color"));
    Label20 = newLabel(Frame3, QStringLiteral("Label20"), QStringLiteral("Fill Color"));
    TextComment = newBox(Frame3, QStringLiteral("TextComment"), 80);
    auto* display = new QGridLayout(Frame3);
    display->addWidget(optVisible[0], 0, 0);
    display->addWidget(optVisible[1], 0, 1);
    display->addWidget(Label18, 1, 0);
    display->addWidget(lstDisplayLayer, 1, 1);
    display->addWidget(Label19, 2, 0);
    display->addWidget(txtDisplayColor, 2, 1);
    display->addWidget(Label20, 3, 0);
    display->addWidget(txtFillColor, 3, 1);
    display->addWidget(Label14, 4, 0, 1, 2);
    display->addWidget(TextComment, 5, 0, 1, 2);

    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    // The captions given to these buttons are only initial ones: Form_Load sets them again for the
    // current language.
    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("&Annuler"));
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("A&ide"));
    Command2->hide();
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    useButtons(Command3, Command1);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    connect(ListPoints, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ListPoints_ItemClick(item); });
    connect(lstSegments, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lstSegments_ItemClick(item); });

    auto* lists = new QGridLayout;
    lists->addWidget(label1, 0, 0);
    lists->addWidget(Label3, 0, 1);
    lists->addWidget(ListPoints, 1, 0);
    lists->addWidget(Frame3, 1, 1);
    lists->addWidget(Label2, 2, 0, 1, 2);
    lists->addWidget(lstSegments, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdXML, Command3, Command1, Command2})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
}

// Fills the controls from gTaxiStruct, not from the object's own record; mObject only supplies the
// number in the title, 0 when there is none.
void frmTaxi::Form_Load() {
    const TaxiStruct& s = gTaxiStruct;
    const bool french = gDesktop.language == 1;
    if (french) {
        setWindowTitle(QStringLiteral("Taxipath Definition Dialog"));
    } else {
        const int32_t index = mObject ? mObject->Index() : 0;
        setWindowTitle(QStringLiteral("Taxiway ") + Str(index) + QStringLiteral(" in ") +
                       mScenery->filename);
    }
    Command1->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2->setText(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    Command3->setText(QStringLiteral("&Ok"));

    showOptions({optVisible[0], optVisible[1]}, s.active != 0 ? 0 : 1, QVariant(s.active));
    // Layer 3 selects index 2. A layer outside 1 to 10 selects nothing (-1), and its number is
    // passed along as text.
    showChoice(lstDisplayLayer,
               s.displaylayer >= 1 && s.displaylayer <= 10 ? s.displaylayer - 1 : -1,
               QString::number(s.displaylayer));
    showColorBox(txtDisplayColor, s.DisplayColor);
    showFillColorBox(txtFillColor, s.FillColor, mWindow->Colors.clrBackground);
    TextComment->setText(s.Comment);
    fillPointList();
    FillSegmentList();
}

// Leaves the number cell alone, so it serves both a new row and one just edited. Positions go
// through showCellNumber to keep their exact values.
void frmTaxi::showPointRow(QTreeWidgetItem* row, double x, double y, const QString& type,
                           const QString& orientation) {
    showCellNumber(row, kMapX, x);
    showCellNumber(row, kMapY, y);
    row->setText(kType, type);
    row->setText(kOrientation, orientation);
}

void frmTaxi::fillPointList() {
    ListPoints->clear();
    TaxiStruct& s = gTaxiStruct;
    // Points count from 1, and the number put in the row is what later leads back to the point,
    // whatever the row's place in the list.
    for (int32_t i = 1; i <= s.NumPoints; ++i) {
        const TaxiPointStruct& p = pathPoint(s, i);
        auto* row = new QTreeWidgetItem(ListPoints);
        row->setText(kNum, Str(i));
        showPointRow(row, p.posX, p.posY, p.Type, p.Orientation);
    }
}

void frmTaxi::FillSegmentList() {
    lstSegments->clear();
    TaxiStruct& s = gTaxiStruct;
    completePathSegments(s);
    // A path has one leg fewer than points: 4 points give rows 1 to 3, and a path of 0 or 1 points
    // gives none.
    for (int32_t j = 1; j < s.NumPoints; ++j) {
        const TaxiSegmentStruct& leg = pathSegment(s, j);
        auto* row = new QTreeWidgetItem(lstSegments);
        row->setText(0, Str(j));
        row->setText(1, QString::number(leg.StartIndex) + QStringLiteral(" - ") +
                            QString::number(leg.EndIndex));
        row->setText(2, leg.Type);
        row->setText(3, leg.Surface);
        row->setText(4, numText(leg.Width) + QLatin1Char(' ') + leg.WidthUnit);
        row->setText(5, QString::number(leg.WeightLimit));
        row->setText(6, truthText(leg.CenterLine));
        row->setText(7, truthText(leg.CenterLineLighted));
        row->setText(8, leg.LeftEdge);
        row->setText(9, truthText(leg.LeftEdgeLighted));
        row->setText(10, leg.RightEdge);
        row->setText(11, truthText(leg.RightEdgeLighted));
        row->setText(12, leg.RunwayNumber + leg.RunwayDesignator);
        row->setText(13, leg.Name);
    }
}

// Edits one point through gTaxiPointStruct. The result stays in the row, so gTaxiStruct keeps the
// old point until FormToStruct runs.
void frmTaxi::ListPoints_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    const int32_t n = rowNumber(item, gTaxiStruct.NumPoints);
    if (n == 0)
        return;
    gTaxiPointStruct = pathPoint(gTaxiStruct, n);
    // The stored point supplies the fields that have no column; the row then overrides the rest,
    // because it may hold an earlier edit not yet in gTaxiStruct.
    gTaxiPointStruct.posX = cellNumber(item, kMapX);
    gTaxiPointStruct.posY = cellNumber(item, kMapY);
    gTaxiPointStruct.Type = item->text(kType);
    gTaxiPointStruct.Orientation = item->text(kOrientation);
    // The nested dialog reports through the same global flag as this form, with -1 meaning
    // cancelled. The value is kept here and put back at the end, so that cancelling a point does
    // not look like cancelling the path.
    const int16_t cancelFlag = gCancelFlag;
    // The point dialog edits gTaxiPointStruct; it is handed a point of its own
    // kind that stands for the path's point, never the path itself.
    TaxiPointClass standIn;
    standIn.record() = gTaxiPointStruct;
    showTaxiEditor(TaxiEditor::Point, *mScenery, *mWindow, standIn);
    if (gCancelFlag != -1) {
        // Only the position, type and orientation of the point dialog count.
        showPointRow(item, gTaxiPointStruct.posX, gTaxiPointStruct.posY, gTaxiPointStruct.Type,
                     gTaxiPointStruct.Orientation);
    }
    gCancelFlag = cancelFlag;
}

void frmTaxi::lstSegments_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    // The limit is the number of legs, one less than the number of points.
    const int32_t n = rowNumber(item, gTaxiStruct.NumPoints - 1);
    if (n == 0)
        return;
    // The text is copied now because FillSegmentList clears the list, which deletes the clicked
    // item; item must not be used after that.
    const QString clicked = item->text(0);
    gTaxiSegmentStruct = pathSegment(gTaxiStruct, n);
    const int16_t cancelFlag = gCancelFlag;
    TaxiSegmentClass standIn;
    standIn.record() = gTaxiSegmentStruct;
    showTaxiEditor(TaxiEditor::Segment, *mScenery, *mWindow, standIn);
    if (gCancelFlag != -1) {
        // Fetched after the dialog closes, and replaced as a whole by the edited leg.
        TaxiSegmentStruct& leg = pathSegment(gTaxiStruct, n);
        leg = gTaxiSegmentStruct;
        // The leg keeps joining its two points whatever the dialog did.
        leg.StartIndex = n;
        leg.EndIndex = n + 1;
        FillSegmentList();
        // The rows are new ones, so the clicked leg is found again by its number text and made
        // current.
        for (int i = 0; i < lstSegments->topLevelItemCount(); ++i) {
            if (lstSegments->topLevelItem(i)->text(0) == clicked)
                lstSegments->setCurrentItem(lstSegments->topLevelItem(i));
        }
    }
    gCancelFlag = cancelFlag;
}

// Writes the form into the given record. Each row goes to the point its number names, and point
// fields without a column keep what the record holds.
void frmTaxi::FormToStruct(TaxiStruct& record) {
    const int32_t rows = ListPoints->topLevelItemCount();
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem* row = ListPoints->topLevelItem(i);
        const int32_t n = rowNumber(row, rows);
        if (n == 0)
            continue;
        TaxiPointStruct& p = pathPoint(record, n);
        p.posX = cellNumber(row, kMapX);
        p.posY = cellNumber(row, kMapY);
        p.Type = row->text(kType);
        p.Orientation = row->text(kOrientation);
    }
    // The count is set first because completePathSegments receives the record and must see the new
    // number of points.
    record.NumPoints = rows;
    completePathSegments(record);
    record.Comment = TextComment->text();
    // The flag is rewritten only when one of the options has changed, so an untouched form keeps
    // the exact value it was loaded with.
    if (!Unchanged(optVisible[0]) || !Unchanged(optVisible[1]))
        record.active = optVisible[0]->isChecked() ? kTrue : kFalse;
    // An index of -1 means no layer is selected, as for a stored layer outside the list; the
    // record then keeps its layer. Index 2 stores layer 3.
    if (!Unchanged(lstDisplayLayer) && lstDisplayLayer->currentIndex() >= 0)
        record.displaylayer = static_cast<int16_t>(lstDisplayLayer->currentIndex() + 1);
    // A colour box whose text is no number keeps the colour it had.
    record.DisplayColor = colorFrom(txtDisplayColor, record.DisplayColor);
    record.FillColor = fillColorFrom(txtFillColor, mWindow->Colors.clrBackground, record.FillColor);
}

// Stores the form and accepts it in every case; no entry keeps the dialog open.
bool frmTaxi::checkAndStore() {
    FormToStruct(gTaxiStruct);
    return true;
}

// Stores the current entries in gTaxiStruct before asking the object for its XML, without waiting
// for Ok. With no object the code window gets an empty text.
void frmTaxi::cmdXML_Click() {
    FormToStruct(gTaxiStruct);
    showCodeWindow(mObject ? mObject->CreateXML(*mScenery, 1) : QString());
}

// Runs modally: exec returns only once the dialog is closed, so the references passed in need to
// last just for this call.
void showTaxiDialog(SceneryModelClass& nScenery, WindowClass& nWindow, TaxiClass& object) {
    frmTaxi dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
