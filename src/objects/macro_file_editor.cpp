/*
 * Runs a modal dialog that edits a macro file's header and the display settings of its macro
 * object. The record travels through gUserAPIStruct, which must be loaded before the dialog is
 * built: fillForm copies it into the controls, and checkAndStore builds a changed copy from them,
 * writes the header to the file and only then puts the copy back. While the dialog is open the
 * outline lives in the rows of the point list; outlineLines reads it from there, and the outline
 * tools replace it as a whole through showLines. The picture is redrawn from those same rows after
 * each change of a cell or of the current row.
 */
#include "objects/macro_file_editor.h"

#include "airport/dialog_controls.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/outside_programs.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/typed_number.h"
#include "map/window_class.h"
#include "objects/macro_binding.h"
#include "objects/macro_header_writer.h"
#include "objects/macro_outline.h"
#include "platform/process_runner.h"
#include "platform/user_prompts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vmk {

// The outline picture: dotted axes through the centre, the design lines in
// red, the highlighted one in yellow, scaled so the larger span fills two
// thirds of the picture.
class MacroOutlinePicture : public QWidget {
public:
    // The black background comes from the palette, and a child widget paints its palette's Window
    // colour only when autoFillBackground is set. With no lines to draw, this fill is all the
    // picture shows.
    explicit MacroOutlinePicture(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picShape"));
        setMinimumSize(220, 220);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::black);
        setPalette(colours);
    }
    // Takes the lines by value and moves them in, so the picture keeps its own copy and does not
    // depend on the list rows, which are deleted and rebuilt. highlighted is an index into lines,
    // or -1 for none.
    void setLines(std::vector<DesignLineStruct> lines, int highlighted) {
        mLines = std::move(lines);
        mHighlighted = highlighted;
        update();
    }

protected:
    // Without lines, or with all points in one place, nothing is drawn, not even the axes.
    void paintEvent(QPaintEvent*) override {
        if (mLines.empty())
            return;
        // The bounds start from the first line's point rather than from 0, so the spans measure
        // the outline alone and not its distance from the origin.
        int32_t minX = mLines[0].X1, maxX = minX, minY = mLines[0].Y1, maxY = minY;
        for (const DesignLineStruct& l : mLines) {
            minX = std::min({minX, l.X1, l.X2});
            maxX = std::max({maxX, l.X1, l.X2});
            minY = std::min({minY, l.Y1, l.Y2});
            maxY = std::max({maxY, l.Y1, l.Y2});
        }
        // The subtraction is done in double because coordinates may use the full 32-bit range:
        // 2147483647 minus -2147483648 does not fit an int32_t.
        const double spanX = double(maxX) - minX;
        const double spanY = double(maxY) - minY;
        // Both spans are zero or more, so their sum is zero only when both are, and that would
        // make the scale below a division by zero. A purely vertical or horizontal outline still
        // passes.
        if (spanX + spanY == 0)
            return;
        // The wider span is fitted to the width, otherwise the height is used, also when the spans
        // are equal. With a width of 300 and spans of 200 by 100 the scale is 300 / (200 * 1.5) =
        // 1.0, so the outline takes 200 of the 300 pixels.
        const double scale = spanY < spanX ? width() / (spanX * 1.5) : height() / (spanY * 1.5);
        const int cx = cLng(width() / 2.0);
        const int cy = cLng(height() / 2.0);
        QPainter painter(this);
        painter.setPen(QPen(Qt::yellow, 1, Qt::DotLine));
        painter.drawLine(0, cy, width(), cy);
        painter.drawLine(cx, 0, cx, height());
        for (size_t i = 0; i < mLines.size(); ++i) {
            const DesignLineStruct& l = mLines[i];
            painter.setPen(QPen(int(i) == mHighlighted ? Qt::yellow : Qt::red, 1));
            // Outline Y grows upwards while widget Y grows downwards, hence the minus. With cy =
            // 110 and a scale of 1.0, a point at Y = 50 lands on pixel row 60, above the centre.
            painter.drawLine(cLng(cx + l.X1 * scale), cLng(cy - l.Y1 * scale),
                             cLng(cx + l.X2 * scale), cLng(cy - l.Y2 * scale));
        }
    }

private:
    std::vector<DesignLineStruct> mLines;
    // -1 equals no line index, so no line is drawn in yellow.
    int mHighlighted = -1;
};

namespace {

const QString kFormKey = QStringLiteral("UserAPIForm");
// The order must match the entries setCaptions puts into ComboRange, in both languages, because
// fillHeader and FormToStruct turn a list position into a unit through this list.
const QStringList kUnits = {"M", "FT", "KM", "NM"};
const QString kMissingFile = QStringLiteral(" : this file does not exist.");
const QString kMissingFileFrench = QStringLiteral(" : ce fichier n'existe pas.");
// The rows of the ten user parameters among %1..%20, and the standard rows.
const std::array<int, 10> kUserParamRows = {6, 7, 8, 9, 15, 16, 17, 18, 19, 20};
// These rows and kUserParamRows together cover 1 to 20 without overlap. Both are placed in column
// 1 of the same grid, so a number present in both would put a label and an edit box into one cell.
const std::array<std::pair<int, const char*>, 10> kStandardRows = {{{1, "Latitude"},
                                                                    {2, "Longitude"},
                                                                    {3, "Range"},
                                                                    {4, "Scale"},
                                                                    {5, "Orientation"},
                                                                    {10, "V1"},
                                                                    {11, "Altitude (m)"},
                                                                    {12, "Detail Level"},
                                                                    {13, "NOT USED"},
                                                                    {14, "V2"}}};

// Language 1 selects the French captions; any other value gives the English ones.
bool french() {
    return gDesktop.language == 1;
}

// The "Num" column is the line's number: only the coordinates are typed.
class CoordinatesOnly : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A row's editable flag covers all its columns, so the number column has to be shut out here:
    // with no editor returned, the view opens none for it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() == 0)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

// Builds a row that belongs to no list yet, so setting its flags raises no itemChanged. The
// columns are number, X1, Y1, X2, Y2, the order outlineLines and designLinesHoldNumbers rely on.
QTreeWidgetItem* lineRow(int number, const DesignLineStruct& line) {
    auto* row = new QTreeWidgetItem(QStringList{
        QString::number(number), formatNumber(line.X1, QStringLiteral("#0")),
        formatNumber(line.Y1, QStringLiteral("#0")), formatNumber(line.X2, QStringLiteral("#0")),
        formatNumber(line.Y2, QStringLiteral("#0"))});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    return row;
}

} // namespace

// The order of the three calls matters: setCaptions fills ComboRange, and fillForm then selects an
// entry in it. The values come from gUserAPIStruct, not from object, which here only supplies the
// index for the title. The background colour is copied once, so the fill colour is shown and read
// back against the same value.
frmUserAPI::frmUserAPI(SceneryModelClass& scenery, WindowClass& window, UserAPIClass& object,
                       QWidget* parent)
    : EditorDialog({kFormKey,
                    Placement::Position,
                    0,
                    {.ok = kTrue, .cancel = kFalse, .redraw = kTrue},
                    {.ok = kFalse, .cancel = kTrue}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(&object),
      mBackground(window.Colors.clrBackground) {
    setObjectName(QStringLiteral("frmUserAPI"));
    buildControls();
    setCaptions();
    fillForm();
}

// Creates the controls and connections but leaves the texts that depend on the language empty for
// setCaptions, and the values for fillForm.
void frmUserAPI::buildControls() {
    txtAPIFilename = newBox(this, QStringLiteral("txtAPIFilename"));
    txtAPIFilePath = newBox(this, QStringLiteral("txtAPIFilePath"));
    // Name and folder are for display only: FormToStruct does not read them, so the dialog cannot
    // point the record at another file.
    txtAPIFilename->setReadOnly(true);
    txtAPIFilePath->setReadOnly(true);
    Command4 = newButton(this, QStringLiteral("Command4"), QStringLiteral("&Edit API File"));
    txtTitle = newBox(this, QStringLiteral("txtTitle"));
    txtScale = newBox(this, QStringLiteral("txtScale"));
    limitNumber(txtScale, QStringLiteral("Default Scale"), above(0, 99999));
    LabelRange = newLabel(this, QStringLiteral("LabelRange"));
    TextRange = newBox(this, QStringLiteral("TextRange"));
    limitNumber(TextRange, QStringLiteral("Default Range"), kLengthRange);
    ComboRange = newList(this, QStringLiteral("ComboRange"));
    FrameDetail = newFrame(this, QStringLiteral("FrameDetail"), QString());
    auto* detail = new QVBoxLayout(FrameDetail);
    // The position of an option is the density value itself, 0 for the sparsest to 4 for the
    // densest, so the order of the buttons must stay as it is.
    for (int i = 0; i < 5; ++i) {
        OptionDet[size_t(i)] =
            newOption(FrameDetail, arrayName(QStringLiteral("OptionDet"), i), {});
        detail->addWidget(OptionDet[size_t(i)]);
    }

    fraUserParam =
        newFrame(this, QStringLiteral("fraUserParam"), QStringLiteral("Default Parameters:"));
    auto* params = new QGridLayout(fraUserParam);
    params->addWidget(new QLabel(QStringLiteral("Vellumark Standard:"), fraUserParam), 0, 1);
    // Row 0 holds the column heading, so the grid row equals the parameter's number.
    for (int row = 1; row <= 20; ++row)
        params->addWidget(new QLabel(QLatin1Char('%') + QString::number(row), fraUserParam), row,
                          0);
    for (const auto& [row, meaning] : kStandardRows)
        params->addWidget(new QLabel(QString::fromLatin1(meaning), fraUserParam), row, 1);
    // Box i belongs to the parameter numbered kUserParamRows[i]: box 4, for example, sits in row
    // 15 and stands beside %15. The header's DefaultParams and ParamDescr use the same index i,
    // not the parameter number.
    for (int i = 0; i < 10; ++i) {
        txtDefaultParam[size_t(i)] =
            newBox(fraUserParam, arrayName(QStringLiteral("txtDefaultParam"), i));
        txtUserLabel[size_t(i)] =
            newBox(fraUserParam, arrayName(QStringLiteral("txtUserLabel"), i));
        params->addWidget(txtDefaultParam[size_t(i)], kUserParamRows[size_t(i)], 1);
        params->addWidget(txtUserLabel[size_t(i)], kUserParamRows[size_t(i)], 2);
    }

    lstTextures = newReportList(this, QStringLiteral("lstTextures"),
                                {QStringLiteral("Num"), QStringLiteral("Name")}, {600, 2400});
    ListPoints = newReportList(this, QStringLiteral("ListPoints"),
                               {QStringLiteral("Num"), QStringLiteral("X"), QStringLiteral("Y"),
                                QStringLiteral("X"), QStringLiteral("Y")},
                               {600, 800, 800, 800, 800});
    ListPoints->setItemDelegate(new CoordinatesOnly(ListPoints));
    ListPoints->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // The filter sees INS and DEL before the list does, which matters because the list is set to
    // start editing on a key press.
    ListPoints->installEventFilter(this);
    // Both signals lead to redraw, which uses picShape. The list must therefore stay untouched
    // until picShape has been created below.
    connect(ListPoints, &QTreeWidget::itemChanged, this, [this] { redraw(); });
    connect(ListPoints, &QTreeWidget::currentItemChanged, this, [this] { redraw(); });
    picShape = new MacroOutlinePicture(this);

    cmdScan = newButton(this, QStringLiteral("cmdScan"), QStringLiteral("Scan API File"));
    cmdClear = newButton(this, QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    cmdSquare = newButton(this, QStringLiteral("cmdSquare"), QStringLiteral("Square"));
    cmdOctogon = newButton(this, QStringLiteral("cmdOctogon"), QStringLiteral("Octagon"));
    cmdCross = newButton(this, QStringLiteral("cmdCross"), QStringLiteral("Cross"));
    cmdPlus = newButton(this, QStringLiteral("cmdPlus"), QStringLiteral("+"));
    cmdMinus = newButton(this, QStringLiteral("cmdMinus"), QStringLiteral("-"));
    cmdRotate = newButton(this, QStringLiteral("cmdRotate"), QStringLiteral("Rotate"));
    cmdSCASM = newButton(this, QStringLiteral("cmdSCASM"), QStringLiteral("SCASM"));
    connect(cmdScan, &QPushButton::clicked, this, [this] { cmdScan_Click(); });
    // An empty set of lines empties the list and the picture; the record and the file keep their
    // outline until the changes are saved.
    connect(cmdClear, &QPushButton::clicked, this, [this] { showLines({}); });
    connect(cmdSquare, &QPushButton::clicked, this,
            [this] { showLines(readyShapeLines(ReadyShape::Square)); });
    connect(cmdOctogon, &QPushButton::clicked, this,
            [this] { showLines(readyShapeLines(ReadyShape::Octagon)); });
    connect(cmdCross, &QPushButton::clicked, this,
            [this] { showLines(readyShapeLines(ReadyShape::Cross)); });
    // The two factors do not cancel out: 1.2 * 0.8 = 0.96.
    connect(cmdPlus, &QPushButton::clicked, this, [this] { scaleOutline(1.2); });
    connect(cmdMinus, &QPushButton::clicked, this, [this] { scaleOutline(0.8); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    Frame3 = newFrame(this, QStringLiteral("Frame3"), QStringLiteral("Display Options"));
    optVisible[0] =
        newOption(Frame3, arrayName(QStringLiteral("optVisible"), 0), QStringLiteral("Active"));
    optVisible[1] =
        newOption(Frame3, arrayName(QStringLiteral("optVisible"), 1), QStringLiteral("Hidden"));
    QStringList layers;
    for (int i = 1; i <= 10; ++i)
        layers << QString::number(i);
    lstDisplayLayer = newList(Frame3, QStringLiteral("lstDisplayLayer"), layers);
    txtDisplayColor = newBox(Frame3, QStringLiteral("txtDisplayColor"));
    txtFillColor = newBox(Frame3, QStringLiteral("txtFillColor"));
    // Typing is shut off in both colour boxes; a new colour arrives through the callbacks given to
    // makeColorBox.
    txtDisplayColor->setReadOnly(true);
    txtFillColor->setReadOnly(true);
    makeColorBox(txtDisplayColor, [this](int32_t color) { showColorBox(txtDisplayColor, color); });
    // The fill colour is shown with mBackground, and FormToStruct passes the same value to
    // fillColorFrom, so both directions work from one background.
    makeColorBox(txtFillColor,
                 [this](int32_t color) { showFillColorBox(txtFillColor, color, mBackground); });
    auto* display = new QGridLayout(Frame3);
    display->addWidget(optVisible[0], 0, 0);
    display->addWidget(optVisible[1], 0, 1);
    display->addWidget(new QLabel(QStringLiteral("Display Layer:"), Frame3), 1, 0);
    display->addWidget(lstDisplayLayer, 1, 1);
    display->addWidget(new QLabel(QStringLiteral("Display Color"), Frame3), 2, 0);
    display->addWidget(txtDisplayColor, 2, 1);
    display->addWidget(new QLabel(QStringLiteral("Fill Color"), Frame3), 3, 0);
    display->addWidget(txtFillColor, 3, 1);
    display->addWidget(new QLabel(QStringLiteral("Double-Click on color to Edit"), Frame3), 4, 0, 1,
                       2);

    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Save Changes"));
    Command1 = newButton(this, QStringLiteral("Command1"), QString());
    Command2 = newButton(this, QStringLiteral("Command2"), QString());
    useButtons(Command3, Command1);

    auto* file = new QGridLayout;
    file->addWidget(new QLabel(QStringLiteral("Filename:"), this), 0, 0);
    file->addWidget(txtAPIFilename, 0, 1);
    file->addWidget(Command4, 0, 2);
    file->addWidget(new QLabel(QStringLiteral("Directory:"), this), 1, 0);
    file->addWidget(txtAPIFilePath, 1, 1, 1, 2);
    file->addWidget(new QLabel(QStringLiteral("Title:"), this), 2, 0);
    file->addWidget(txtTitle, 2, 1, 1, 2);
    file->addWidget(new QLabel(QStringLiteral("Default Scale:"), this), 3, 0);
    file->addWidget(txtScale, 3, 1);
    file->addWidget(LabelRange, 4, 0);
    file->addWidget(TextRange, 4, 1);
    file->addWidget(ComboRange, 4, 2);

    auto* left = new QVBoxLayout;
    left->addLayout(file);
    left->addWidget(FrameDetail);
    left->addWidget(new QLabel(QStringLiteral("Textures Used:"), this));
    left->addWidget(lstTextures);
    left->addWidget(Frame3);

    auto* tools = new QHBoxLayout;
    for (QPushButton* tool : {cmdScan, cmdClear, cmdSquare, cmdOctogon, cmdCross, cmdPlus, cmdMinus,
                              cmdRotate, cmdSCASM})
        tools->addWidget(tool);
    auto* outline = new QVBoxLayout;
    outline->addWidget(ListPoints);
    outline->addWidget(new QLabel(QStringLiteral("Use INS to add a point, DEL to remove a point, "
                                                 "or Click on a line to edit the coordinates"),
                                  this));
    outline->addWidget(picShape, 1);
    outline->addLayout(tools);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(fraUserParam);
    columns->addLayout(outline, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

// To be called once per dialog, since addItems appends and a second call would double the range
// units and break their match with kUnits.
void frmUserAPI::setCaptions() {
    QString file = mScenery->filename;
    setWindowTitle(boxTitle(QStringLiteral(" UserAPI ") + Str(mObject->Index()) +
                            QStringLiteral(" in ") + file));
    Command3->setText(QStringLiteral("&Save Changes"));
    if (french()) {
        ComboRange->addItems({QString::fromUtf8("Mètres"), QStringLiteral("Pieds"),
                              QString::fromUtf8("Kilomètres"), QStringLiteral("Miles nautiques")});
        Command1->setText(QStringLiteral("&Annuler"));
        Command2->setText(QStringLiteral("A&ide"));
        FrameDetail->setTitle(QString::fromUtf8("Détail"));
        LabelRange->setText(QString::fromUtf8("Portée visuelle :"));
        const QStringList options = {QString::fromUtf8("Très clairsemé"),
                                     QString::fromUtf8("Clairsemé"), QStringLiteral("Normal"),
                                     QStringLiteral("Dense"), QString::fromUtf8("Très dense")};
        for (int i = 0; i < 5; ++i)
            OptionDet[size_t(i)]->setText(options.at(i));
        // The French branch sets every text that the lines below set in English, so it must leave
        // here or the units would be added twice.
        return;
    }
    ComboRange->addItems({QStringLiteral("Meters"), QStringLiteral("Feet"),
                          QStringLiteral("Kilometers"), QStringLiteral("Nautical miles")});
    LabelRange->setText(QStringLiteral("Default Range:"));
    FrameDetail->setTitle(QStringLiteral("Default Detail level"));
    const QStringList options = {"Very sparse", "Sparse", "Normal", "Dense", "Very dense"};
    for (int i = 0; i < 5; ++i)
        OptionDet[size_t(i)]->setText(options.at(i));
    Command1->setText(QStringLiteral("&Cancel"));
    Command2->setText(QStringLiteral("&Help"));
}

// Shows a header in the form, both at opening and after the text editor has run. It overwrites
// whatever was typed into the header's controls, but leaves the display options alone.
void frmUserAPI::fillHeader(const APIHeaderStruct& header) {
    // The count and the vector are separate fields and may disagree. The smaller one is taken so
    // the copy does not run past the stored lines: a count of 8 with 5 lines stored shows 5.
    const int count = std::min<int>(header.DesignLineCount, int(header.DesignLines.size()));
    showLines(std::vector<DesignLineStruct>(header.DesignLines.begin(),
                                            header.DesignLines.begin() + count));
    // Needed because this method also runs on a form that is already filled, where the textures
    // would otherwise be listed twice.
    lstTextures->clear();
    int number = 0;
    // Empty entries are skipped without using up a number, so an empty name followed by two
    // textures gives rows 0 and 1.
    for (const QString& texture : header.Textures)
        if (!texture.isEmpty())
            lstTextures->addTopLevelItem(
                new QTreeWidgetItem(QStringList{QString::number(number++), texture}));
    txtTitle->setText(header.Description);
    showNumber(TextRange, header.DefaultRange.Number, numText(header.DefaultRange.Number));
    // Blanks and case are ignored in the match: " ft " becomes "FT" and gives position 1. An
    // unknown unit gives -1, which is raised to 0, the entry for metres.
    const QString unit = header.DefaultRange.unit.trimmed().toUpper();
    showChoice(ComboRange, std::max<int>(0, int(kUnits.indexOf(unit))), header.DefaultRange.unit);
    const QList<QAbstractButton*> density(OptionDet.begin(), OptionDet.end());
    showOptions(density, header.DefaultDensity, int(header.DefaultDensity));
    showNumber(txtScale, header.DefaultScale, macroScaleText(header.DefaultScale));
    for (size_t i = 0; i < 10; ++i) {
        txtDefaultParam[i]->setText(header.DefaultParams[i]);
        txtUserLabel[i]->setText(header.ParamDescr[i]);
    }
}

void frmUserAPI::fillForm() {
    const UserAPIStruct& s = gUserAPIStruct;
    txtAPIFilename->setText(GetFileName(s.APIFile));
    txtAPIFilePath->setText(GetDirectory(APIFileName(s.APIFile)));
    fillHeader(s.Header);
    // Layers count from 1 and list entries from 0, so layer 1 selects entry 0 and layer 10 entry
    // 9. A layer of 0 or less gives -1, no selection, which FormToStruct takes as a sign to keep
    // the stored layer; a layer above 10 shows the last entry.
    lstDisplayLayer->setCurrentIndex(std::clamp<int>(s.displaylayer - 1, -1, 9));
    optVisible[0]->setChecked(s.active != 0);
    optVisible[1]->setChecked(s.active == 0);
    showColorBox(txtDisplayColor, s.DisplayColor);
    showFillColorBox(txtFillColor, s.FillColor, mBackground);
}

// Reads the outline back from the rows, in row order. redraw calls it after each edited cell,
// before the text has been checked; on saving, designLinesHoldNumbers must have passed first so
// that the values are those typed.
std::vector<DesignLineStruct> frmUserAPI::outlineLines() const {
    std::vector<DesignLineStruct> lines;
    for (int i = 0; i < ListPoints->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = ListPoints->topLevelItem(i);
        lines.push_back({cLng(typedValue(row->text(1))), cLng(typedValue(row->text(2))),
                         cLng(typedValue(row->text(3))), cLng(typedValue(row->text(4)))});
    }
    return lines;
}

// Changes only the fields the form edits. The file name, the textures and the rest stay as they
// are in record, so the caller has to pass a full copy of the current record and not an empty one.
void frmUserAPI::FormToStruct(UserAPIStruct& record) const {
    record.active = Flag(optVisible[0]->isChecked());
    // No selection means the layer did not fit the list, and the stored value is kept.
    if (lstDisplayLayer->currentIndex() >= 0)
        record.displaylayer = int16_t(lstDisplayLayer->currentIndex() + 1);
    record.DisplayColor = colorFrom(txtDisplayColor, record.DisplayColor);
    record.FillColor = fillColorFrom(txtFillColor, mBackground, record.FillColor);

    APIHeaderStruct& h = record.Header;
    h.DesignLines = outlineLines();
    // The count and the shape flag are derived from the lines just read, so the three fields
    // always agree after this. The count is 16 bits wide and holds at most 32767 lines.
    h.DesignLineCount = int16_t(h.DesignLines.size());
    h.HasDesignShape = h.DesignLines.empty() ? kFalse : kTrue;
    h.Description = txtTitle->text();
    h.DefaultScale = numberFrom(txtScale);
    h.DefaultRange.Number = numberFrom(TextRange);
    h.DefaultRange.unit = choiceFrom(ComboRange, kUnits, h.DefaultRange.unit);
    // If no option is checked, the loop ends without a match and the old density stays.
    for (int i = 0; i < 5; ++i)
        if (OptionDet[size_t(i)]->isChecked()) {
            h.DefaultDensity = int16_t(i);
            break;
        }
    for (size_t i = 0; i < 10; ++i) {
        h.DefaultParams[i] = txtDefaultParam[i]->text();
        h.ParamDescr[i] = txtUserLabel[i]->text();
    }
}

// Replaces all rows and numbers them from 0. The old row items are deleted, so pointers to them
// are void afterwards, and no row stays current.
void frmUserAPI::showLines(const std::vector<DesignLineStruct>& lines) {
    {
        // Clearing the list can change the current row and so call redraw on a half-built list.
        // The block ends with this scope, so the picture is drawn once from the finished rows and
        // later signals work again.
        const QSignalBlocker quiet(ListPoints);
        ListPoints->clear();
        for (size_t i = 0; i < lines.size(); ++i)
            ListPoints->addTopLevelItem(lineRow(int(i), lines[i]));
    }
    redraw();
}

// Rebuilds the picture from the rows as they stand now; the current row is the highlighted line,
// and without one -1 is passed.
void frmUserAPI::redraw() {
    QTreeWidgetItem* current = ListPoints->currentItem();
    picShape->setLines(outlineLines(), current ? ListPoints->indexOfTopLevelItem(current) : -1);
}

// Works from the whole numbers in the rows, not from the stored outline, so edited cells are
// included and repeated presses build on each other's result.
void frmUserAPI::scaleOutline(double factor) {
    std::vector<DesignLineStruct> lines = outlineLines();
    scaleLines(lines, factor);
    showLines(lines);
}

// Puts a new line before the current row, or at the end when no row is current. With row 2 of 0 to
// 3 current, the new line becomes row 2 and the old rows 2 and 3 become 3 and 4.
void frmUserAPI::insertLine() {
    std::vector<DesignLineStruct> lines = outlineLines();
    QTreeWidgetItem* current = ListPoints->currentItem();
    const int at = current ? ListPoints->indexOfTopLevelItem(current) : int(lines.size());
    lines.insert(lines.begin() + at, DesignLineStruct{});
    showLines(lines);
    // showLines has left no row current. Choosing the new one raises currentItemChanged, which
    // redraws the picture with that line highlighted.
    ListPoints->setCurrentItem(ListPoints->topLevelItem(at));
}

void frmUserAPI::deleteLine() {
    QTreeWidgetItem* current = ListPoints->currentItem();
    if (!current)
        return;
    std::vector<DesignLineStruct> lines = outlineLines();
    // The position is taken while the row still exists, because showLines deletes the item current
    // points to.
    lines.erase(lines.begin() + ListPoints->indexOfTopLevelItem(current));
    showLines(lines);
    // With no row current, a further DEL does nothing until a row is picked, and INS adds at the
    // end.
    ListPoints->setCurrentItem(nullptr);
}

bool frmUserAPI::eventFilter(QObject* watched, QEvent* event) {
    // While a cell is typed in, the keys go to its editor, not to the list.
    if (watched == ListPoints && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            insertLine();
            // Returning true ends the key press here, so the list does not handle it as well.
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteLine();
            return true;
        }
    }
    return EditorDialog::eventFilter(watched, event);
}

// Replaces the outline in the form with the one scanned from the macro file. If the file is not
// found or the scan fails, a message appears and the rows stay as they were. The scanned lines
// reach the file's header only on saving.
void frmUserAPI::cmdScan_Click() {
    const QString path = macroFileOnDisk(gUserAPIStruct.APIFile);
    std::vector<DesignLineStruct> lines;
    if (path.isEmpty() || !scanMacroFile(path, gUserAPIStruct, lines)) {
        msgBox(APIFileName(gUserAPIStruct.APIFile) + (french() ? kMissingFileFrench : kMissingFile),
               BoxButtons::OK, BoxIcon::Critical, boxTitle());
        return;
    }
    showLines(lines);
}

// Opens the macro file in the user's text editor, then reads its header again. Header values typed
// into the form but not yet saved are lost to those read from the file.
void frmUserAPI::Command4_Click() {
    const QString path = macroFileOnDisk(gUserAPIStruct.APIFile);
    if (path.isEmpty()) {
        msgBox(APIFileName(gUserAPIStruct.APIFile) + (french() ? kMissingFileFrench : kMissingFile),
               BoxButtons::OK, BoxIcon::Critical, boxTitle());
        return;
    }
    ExecCMD(ProcessCommand(gDesktop.TextEditor).pathArg(path));
    // What the text editor saved comes back over the values shown.
    APIHeaderStruct header = gUserAPIStruct.Header;
    // header starts as a copy of the current one because ReadAPIHeader leaves a field alone when
    // its key is not read; an empty header would lose those values.
    ReadAPIHeader(path, header, *mScenery);
    // The header goes into gUserAPIStruct at once, without waiting for Save Changes, since it
    // reflects what the file already contains.
    gUserAPIStruct.Header = header;
    fillHeader(header);
}

// Checks the cells row by row and stops at the first one refused, leaving it current so the user
// sees which one is meant.
bool frmUserAPI::designLinesHoldNumbers() {
    // The header keeps whole 32-bit coordinates: a cell that is no such
    // number is refused rather than cut or rounded.
    static const char* const kEnds[] = {"X1", "Y1", "X2", "Y2"};
    const NumberRange coordinate = wholeBetween(-2147483648.0, 2147483647.0);
    for (int i = 0; i < ListPoints->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ListPoints->topLevelItem(i);
        for (int column = 1; column <= 4; ++column) {
            const std::optional<double> value = typedNumber(row->text(column));
            // An empty value means the text is no number at all. "abc" is therefore refused as not
            // numeric, while 2147483648 is a number but lies one above the limit and gets the
            // range message.
            if (value && inRange(*value, coordinate))
                continue;
            const QString field = QStringLiteral("Design line ") + QString::number(i) +
                                  QLatin1Char(' ') + QLatin1String(kEnds[column - 1]);
            ListPoints->setCurrentItem(row, column);
            refuseControl(ListPoints,
                          value ? rangeRefusal(field, coordinate) : numericRefusal(field));
            return false;
        }
    }
    return true;
}

// Returns true only when the file has been written and gUserAPIStruct updated. The cells are
// checked first because FormToStruct converts them without refusing anything.
bool frmUserAPI::checkAndStore() {
    if (!designLinesHoldNumbers())
        return false;
    // The form is read into a copy, so a failed write leaves gUserAPIStruct as it was.
    UserAPIStruct record = gUserAPIStruct;
    FormToStruct(record);
    const QString path = macroFileOnDisk(record.APIFile);
    // Preset for the case of a missing file, in which WriteAPIHeader is not called; otherwise that
    // call receives the text to replace with its own reason.
    QString error = APIFileName(record.APIFile) + kMissingFile;
    if (path.isEmpty() || !WriteAPIHeader(path, record.Header, &error)) {
        msgBox(QStringLiteral("The macro header could not be saved: ") + error, BoxButtons::OK,
               BoxIcon::Critical, errorTitle());
        return false;
    }
    // Comes after the write, so the record takes the new values only once the file holds them.
    gUserAPIStruct = record;
    return true;
}

// gUserAPIStruct must hold the record of macro before the call. The edited record is left there
// and is not copied into macro here, so that remains for the caller. The answer is taken from
// gOKFlag, not from what exec returns.
bool showMacroFileEditor(SceneryModelClass& nScenery, WindowClass& nWindow, UserAPIClass& macro) {
    frmUserAPI editor(nScenery, nWindow, macro);
    editor.exec();
    return gOKFlag == kTrue;
}

} // namespace vmk
