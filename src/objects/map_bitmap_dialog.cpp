/*
 * Lets the user pick a picture file for a background map and set its scale, position, layer,
 * visibility and comment, with a live preview on the map itself. The dialog works on the shared
 * edit record gMapStruct, not on the map object: opening copies the record aside, then fills the
 * boxes from it. The arrow, scale and refresh buttons change the record, and once a picture has
 * been read they pass it to the object and call a redraw hook. OK checks the boxes and the picture
 * before it writes the record, while Cancel restores the copy. The scenery and object pointers
 * must be set before the dialog is shown, because loading happens in the first show event.
 */
#include "objects/map_bitmap_dialog.h"

#include "airport/dialog_controls.h"
#include "core/coordinates.h"
#include "core/desktop_settings.h"
#include "core/dialog_language.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/typed_number.h"
#include "platform/folder_browser.h"
#include "platform/path_resolver.h"
#include "platform/text_box_selection.h"
#include "platform/user_prompts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vmk {

namespace {

// Captions that change with the language come in English and French pairs, and setCaptions picks
// one of each. The others read the same in both languages. An ampersand marks the letter that
// works as the Alt shortcut.
const QString kCaptionSuffix = QStringLiteral(" Import background map");
const QString kPatternEnglish = QStringLiteral("Pattern : *.bmp");
const QString kPatternFrench = QStringLiteral("Modèle : *.bmp");
const QString kScaleEnglish = QStringLiteral("&Scale :");
const QString kScaleFrench = QStringLiteral("&Echelle :");
const QString kCancelEnglish = QStringLiteral("&Cancel");
const QString kCancelFrench = QStringLiteral("&Annuler");
const QString kHelpEnglish = QStringLiteral("&Help");
const QString kHelpFrench = QStringLiteral("A&ide");
const QString kOK = QStringLiteral("&Ok");
const QString kScaleUnit = QStringLiteral("image pixels/100 m");
const QString kOffsetX = QStringLiteral("Offset X:");
const QString kOffsetY = QStringLiteral("Offset Y:");
const QString kRefresh = QStringLiteral("Refresh Map");
const QString kActive = QStringLiteral("Active");
const QString kHidden = QStringLiteral("Hidden");
const QString kLayer = QStringLiteral("Layer :");
const QString kComment = QStringLiteral("Comment :");
const QString kScaleMessage =
    QStringLiteral("Scale value must be numeric, greater than 0 and less than 500 pixels.");
const QString kLoadError = QStringLiteral("Error Loading Background Bitmap, ");

// These patterns decide how many decimals the boxes show. Refresh Map and OK read the numbers back
// from the box text, so a digit the pattern drops does not survive them.
const QString kScalePattern = QStringLiteral("#0.0000");
const QString kOffsetPattern = QStringLiteral("#0.0");
// Added to posX or posY at each click of an arrow button, so it is in map units and does not
// depend on the picture's scale.
constexpr double kMoveStep = 2;
constexpr double kScaleStep = 0.1;
constexpr double kLargestScale = 500;
constexpr int kPreviewSide = 256;
// Layers run from 1 to this count, while the combo box counts from 0: layer 7 is item 6. Form_Load
// and Command3_Click convert in opposite directions and must stay in step.
constexpr int kLayerCount = 10;

// The hook lives in a function-local static, which is built on first use. It can therefore be set
// from another file's start-up code without depending on the order in which globals are
// initialised.
MapPreviewRedraw& previewRedraw() {
    static MapPreviewRedraw redraw;
    return redraw;
}

// The picture files the file list shows: Windows bitmaps and every other
// format Qt reads. Patterns match without regard to case.
QStringList picturePatterns() {
    // The bitmap pattern goes in first, so it is offered whatever formats Qt reports. The test in
    // the loop then keeps Qt's own bmp entry from listing it twice.
    QStringList patterns{QStringLiteral("*.bmp")};
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(format).toLower();
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    }
    return patterns;
}

QToolButton* toolButton(const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(false);
    return button;
}

QToolButton* arrowButton(const QString& name, Qt::ArrowType arrow, QWidget* parent) {
    QToolButton* button = toolButton(name, parent);
    button->setArrowType(arrow);
    return button;
}

QPushButton* pushButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and would take over the
    // Enter key when focused. Turning that off keeps Enter with the button made default
    // explicitly, which is OK.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* textBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// Replaces the previous hook. An empty function is allowed and turns the preview redraw off, since
// PreviewStep tests the hook before calling it.
void setMapPreviewRedraw(MapPreviewRedraw redraw) {
    previewRedraw() = std::move(redraw);
}

// The controls must exist before setCaptions writes to them. Nothing is read from gMapStruct here;
// that waits for showEvent.
frmMap::frmMap(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMap"));
    setModal(true);
    buildControls();
    setCaptions();
    selectAllTextOnFocus(this);
}

// Creates the controls, connects them and lays them out. Each widget gets the dialog as its
// parent, so Qt deletes them with it and the member pointers need no cleanup.
void frmMap::buildControls() {
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    lblPattern = new QLabel(this);
    lblPattern->setObjectName(QStringLiteral("lblPattern"));

    PictureTexture = new QLabel(this);
    PictureTexture->setObjectName(QStringLiteral("PictureTexture"));
    PictureTexture->setFixedSize(kPreviewSide, kPreviewSide);
    PictureTexture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureTexture->setFrameShape(QFrame::Box);
    PictureTexture->setLineWidth(0);
    LabelBitmap = new QLabel(this);
    LabelBitmap->setObjectName(QStringLiteral("LabelBitmap"));

    lblScale = new QLabel(this);
    lblScale->setObjectName(QStringLiteral("lblScale"));
    TextGeneralEchelle = textBox(QStringLiteral("TextGeneralEchelle"), this);
    // A label cannot take the focus itself. With the buddy set, the Alt shortcut in its caption
    // jumps to the scale box.
    lblScale->setBuddy(TextGeneralEchelle);
    cmdPlus = toolButton(QStringLiteral("cmdPlus"), this);
    cmdPlus->setText(QStringLiteral("+"));
    cmdMinus = toolButton(QStringLiteral("cmdMinus"), this);
    cmdMinus->setText(QStringLiteral("-"));
    txtXOffset = textBox(QStringLiteral("txtXOffset"), this);
    txtYOffset = textBox(QStringLiteral("txtYOffset"), this);
    limitNumber(txtXOffset, QStringLiteral("Offset X"), kMapOffsetRange);
    limitNumber(txtYOffset, QStringLiteral("Offset Y"), kMapOffsetRange);
    cmdUp = arrowButton(QStringLiteral("cmdUp"), Qt::UpArrow, this);
    cmdDown = arrowButton(QStringLiteral("cmdDown"), Qt::DownArrow, this);
    cmdLeft = arrowButton(QStringLiteral("cmdLeft"), Qt::LeftArrow, this);
    cmdRight = arrowButton(QStringLiteral("cmdRight"), Qt::RightArrow, this);
    cmdShow = pushButton(QStringLiteral("cmdShow"), this);
    cmdShow->setText(kRefresh);

    optVisibleActive = new QRadioButton(kActive, this);
    optVisibleActive->setObjectName(QStringLiteral("optVisible(0)"));
    optVisibleHidden = new QRadioButton(kHidden, this);
    optVisibleHidden->setObjectName(QStringLiteral("optVisible(1)"));
    // The group makes the two buttons exclusive between themselves, so checking one clears the
    // other, and OK needs to look at just the Active button.
    auto* visibility = new QButtonGroup(this);
    visibility->addButton(optVisibleActive);
    visibility->addButton(optVisibleHidden);
    lstDisplayLayer = new QComboBox(this);
    lstDisplayLayer->setObjectName(QStringLiteral("lstDisplayLayer"));
    for (int layer = 1; layer <= kLayerCount; ++layer)
        lstDisplayLayer->addItem(QString::number(layer));
    TextComment = textBox(QStringLiteral("TextComment"), this);

    Command3 = pushButton(QStringLiteral("Command3"), this);
    Command3->setText(kOK);
    Command3->setDefault(true);
    Command1 = pushButton(QStringLiteral("Command1"), this);
    Command2 = pushButton(QStringLiteral("Command2"), this);

    // The browser is handed the drive, folder and file controls, so it has to be built after all
    // three.
    mBrowser = new FolderBrowser(Drive1, Dir1, File1, false, this);
    // The choice is complete once the selection follows the current item.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] { File1_Click(); });
    // The first click of a double click has already selected the file, so OK finds it through
    // selectedFilePath.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command3_Click(); });
    // textEdited is sent for the user's typing but not for setText, so filling the box from the
    // record does not trigger this.
    connect(TextGeneralEchelle, &QLineEdit::textEdited, this,
            [this] { Command3->setDefault(true); });
    // Up adds to posY and Down subtracts, because map Y grows upwards, unlike screen rows.
    connect(cmdUp, &QToolButton::clicked, this, [this] { moveBy(0, kMoveStep); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { moveBy(0, -kMoveStep); });
    connect(cmdLeft, &QToolButton::clicked, this, [this] { moveBy(-kMoveStep, 0); });
    connect(cmdRight, &QToolButton::clicked, this, [this] { moveBy(kMoveStep, 0); });
    // Plus makes the picture larger: fewer image pixels per 100 m.
    connect(cmdPlus, &QToolButton::clicked, this, [this] { changeScale(-kScaleStep); });
    connect(cmdMinus, &QToolButton::clicked, this, [this] { changeScale(kScaleStep); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmMap::reject);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Left: the file choice; middle: the preview; right: scale, position,
    // display options and the buttons.
    auto* files = new QVBoxLayout;
    files->addWidget(Drive1);
    files->addWidget(Dir1, 1);
    files->addWidget(lblPattern);
    files->addWidget(File1, 1);

    auto* preview = new QVBoxLayout;
    preview->addWidget(PictureTexture);
    preview->addWidget(LabelBitmap);
    preview->addStretch(1);

    auto* scale = new QGridLayout;
    scale->addWidget(lblScale, 0, 0);
    scale->addWidget(TextGeneralEchelle, 0, 1);
    scale->addWidget(cmdPlus, 0, 2);
    scale->addWidget(cmdMinus, 0, 3);
    scale->addWidget(new QLabel(kScaleUnit, this), 1, 1, 1, 3);
    scale->addWidget(new QLabel(kOffsetX, this), 2, 0);
    scale->addWidget(txtXOffset, 2, 1);
    scale->addWidget(new QLabel(kOffsetY, this), 3, 0);
    scale->addWidget(txtYOffset, 3, 1);

    auto* arrows = new QGridLayout;
    arrows->addWidget(cmdUp, 0, 1);
    arrows->addWidget(cmdLeft, 1, 0);
    arrows->addWidget(cmdRight, 1, 2);
    arrows->addWidget(cmdDown, 2, 1);

    auto* display = new QGridLayout;
    display->addWidget(optVisibleActive, 0, 0);
    display->addWidget(optVisibleHidden, 0, 1);
    display->addWidget(new QLabel(kLayer, this), 1, 0);
    display->addWidget(lstDisplayLayer, 1, 1);
    display->addWidget(new QLabel(kComment, this), 2, 0);
    display->addWidget(TextComment, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* settings = new QVBoxLayout;
    settings->addLayout(scale);
    settings->addLayout(arrows);
    settings->addWidget(cmdShow);
    settings->addLayout(display);
    settings->addStretch(1);
    settings->addLayout(buttons);

    // The file column is the one with a stretch factor, so extra width goes to the folder and file
    // lists while the preview and settings keep their size.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(files, 1);
    layout->addLayout(preview);
    layout->addLayout(settings);
}

// Runs in the constructor and again in Form_Load, so the captions follow the language in force
// when the dialog opens.
void frmMap::setCaptions() {
    setWindowTitle(boxTitle(kCaptionSuffix));
    const bool french = dialogsUseFrench();
    lblPattern->setText(french ? kPatternFrench : kPatternEnglish);
    lblScale->setText(french ? kScaleFrench : kScaleEnglish);
    Command1->setText(french ? kCancelFrench : kCancelEnglish);
    Command2->setText(french ? kHelpFrench : kHelpEnglish);
}

// A show event also comes from the window system, for instance when a minimised window is
// restored. Those events, and any later show, are skipped: loading again would overwrite the
// opening copy with the edited record, and Cancel would no longer undo the edits.
void frmMap::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || mActivated)
        return;
    mActivated = true;
    CenterForm(this);
    Form_Load();
    Form_Activate();
}

QString frmMap::currentFolder() const {
    return mBrowser->folder();
}

// Fills the dialog from gMapStruct. The browser starts in the program folder, which remains the
// choice when Form_Activate finds no folder for the stored picture.
void frmMap::Form_Load() {
    setCaptions();
    mBrowser->setPatterns(picturePatterns());
    mBrowser->setFolder(programFolder());
    LabelBitmap->clear();
    // Cancel puts everything back as it was, the repairs below included.
    mOpening = gMapStruct;
    // Drawing divides by the scale, so a zero, negative or tiny value becomes 1 before it reaches
    // the boxes: 0.005 turns into 1, while 0.02 is kept.
    if (gMapStruct.BitmapScale <= 0.01)
        gMapStruct.BitmapScale = 1;
    showBoxes();
    (gMapStruct.active != 0 ? optVisibleActive : optVisibleHidden)->setChecked(true);
    // A layer outside 1 to 10 gives index -1, which leaves the list without a choice. OK then
    // keeps the record's number: a stored 12 stays 12 unless the user picks a layer.
    const int layer = gMapStruct.displaylayer;
    lstDisplayLayer->setCurrentIndex(layer >= 1 && layer <= kLayerCount ? layer - 1 : -1);
    TextComment->setText(gMapStruct.comment);
}

// Selects the record's picture in the file list. That selection runs File1_Click, which reads the
// header, so the arrow and scale buttons can preview at once. If the folder or file is not found,
// nothing is selected and PreviewStep does nothing until the user chooses a picture.
void frmMap::Form_Activate() {
    showBoxes();
    // A path stored on Windows is found on this machine, from the project's folder.
    const QString stored = gMapStruct.path.trimmed();
    if (!stored.isEmpty()) {
        const QString path = resolveStoredPath(stored, mScenery ? mScenery->filepath : QString());
        if (mBrowser->setFolder(GetDirectory(path))) {
            const auto found = File1->findItems(GetFileName(path), Qt::MatchExactly);
            if (!found.isEmpty())
                File1->setCurrentItem(found.first());
        }
    }
    TextGeneralEchelle->setFocus();
}

// Writes the record's numbers over whatever the boxes hold, so text typed but not yet taken over
// by Refresh Map is replaced.
void frmMap::showBoxes() {
    TextGeneralEchelle->setText(FormatDecimal(gMapStruct.BitmapScale, kScalePattern));
    txtXOffset->setText(FormatDecimal(gMapStruct.posX, kOffsetPattern));
    txtYOffset->setText(FormatDecimal(gMapStruct.posY, kOffsetPattern));
}

// In a Qt list the current item can be unselected, so both states are checked. An empty result
// means no choice: File1_Click ignores it, and Command3_Click ends in its load error.
QString frmMap::selectedFilePath() const {
    const QListWidgetItem* item = File1->currentItem();
    const QString folder = mBrowser->folder();
    if (!item || !item->isSelected() || folder.isEmpty())
        return {};
    return QDir(folder).filePath(item->text());
}

// The path text to store for a chosen file: the stored text itself while it
// still names that file, so a project written on Windows keeps its own path.
QString frmMap::storedPathFor(const QString& chosen) const {
    // The comparison uses the opening copy because PreviewStep may already have put another path
    // into gMapStruct. Choosing file B and then going back to the original A therefore still
    // returns A's stored text, untrimmed, rather than its resolved path.
    const QString stored = mOpening.path.trimmed();
    if (!stored.isEmpty() &&
        resolveStoredPath(stored, mScenery ? mScenery->filepath : QString()) == chosen)
        return mOpening.path;
    return chosen;
}

// Reads the chosen picture and shows its details and a thumbnail. The record is left alone here;
// the choice reaches it through PreviewStep or OK. With nothing selected, the last header and
// preview stay as they are.
void frmMap::File1_Click() {
    const QString path = selectedFilePath();
    if (path.isEmpty())
        return;
    QImage picture;
    BitmapHeader header;
    BitmapError error;
    if (!loadBitmapImage(path, picture, error, &header)) {
        // Nothing to show for a file that is not a picture; OK will say why.
        mHeaderRead = false;
        LabelBitmap->clear();
        PictureTexture->clear();
        return;
    }
    mHeaderRead = true;
    mHeader = header;
    // The path is kept together with the header so that PreviewStep stores a path and a size that
    // belong to the same file, without reading it again.
    mHeaderPath = path;
    LabelBitmap->setText(QStringLiteral("Image : ") + QString::number(header.width) +
                         QStringLiteral(" x ") + QString::number(header.height) +
                         QStringLiteral(" pixels, ") + bitmapColorsText(header.bitsPerPixel) +
                         QStringLiteral(" colors"));
    // The longer side fills the preview's 256 pixels.
    const double f = std::max(header.width, header.height) / static_cast<double>(kPreviewSide);
    // A 1024 x 300 picture gives f = 4 and a preview of 256 x 75. A 64 x 32 one gives f = 0.25 and
    // is enlarged to 256 x 128. For 2000 x 3 the height rounds down to 0, and the lower limit of 1
    // keeps the scaled image from being empty. f is not zero, because loading refuses a picture
    // without a width or height.
    const int width = std::max(1, static_cast<int>(std::floor(header.width / f)));
    const int height = std::max(1, static_cast<int>(std::floor(header.height / f)));
    // The proportions are already in width and height, so Qt is told not to adjust them again.
    PictureTexture->setPixmap(QPixmap::fromImage(
        picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

// Shows the current record on the map while the dialog stays open. The order matters: the record
// is completed first, then the object takes it over, then the map is redrawn; an earlier redraw
// would show the old state. Without a readable picture there is no valid path or size to pass on,
// so it returns at once.
void frmMap::PreviewStep() {
    if (!mHeaderRead)
        return;
    showBoxes();
    // The map shows the chosen file at once, not the one it had before.
    gMapStruct.path = storedPathFor(mHeaderPath);
    gMapStruct.width = mHeader.width;
    gMapStruct.height = mHeader.height;
    // The object draws from its own data, so it has to take over the edit record. A map that
    // failed to draw earlier is left out of redraws, and resuming lets the new file or scale be
    // tried.
    if (mObject) {
        mObject->TransferFromStruct();
        mObject->ResumeDrawing();
    }
    if (previewRedraw())
        previewRedraw()();
}

// Steps from the record's position, not from the text in the offset boxes.
void frmMap::moveBy(double dx, double dy) {
    gMapStruct.posX += dx;
    gMapStruct.posY += dy;
    PreviewStep();
}

// A negative delta enlarges the picture: from 1.0, one click on Plus gives 0.9. At 0.05 the same
// click would go below zero, so it is ignored and the record stays unchanged.
void frmMap::changeScale(double delta) {
    // The picture cannot grow past a scale of nothing: the button then stops.
    if (gMapStruct.BitmapScale + delta <= 0)
        return;
    gMapStruct.BitmapScale += delta;
    PreviewStep();
}

// Takes the typed scale and offsets into the record and previews them. All checks come before the
// first assignment, so refused input leaves the record untouched.
void frmMap::cmdShow_Click() {
    // A scale the map cannot be drawn at is refused here, not on the map.
    if (!numericBoxesHoldNumbers(this) || !ValidateMapScale())
        return;
    gMapStruct.BitmapScale = ParseDecimal(TextGeneralEchelle->text());
    gMapStruct.posX = ParseDecimal(txtXOffset->text());
    gMapStruct.posY = ParseDecimal(txtYOffset->text());
    PreviewStep();
}

// Checks the scale box for both Refresh Map and OK, and reports a refusal itself, so callers just
// stop on false. An empty box is turned into 0, which then fails the test for being greater than
// 0.
bool frmMap::ValidateMapScale() {
    if (TextGeneralEchelle->text().isEmpty())
        TextGeneralEchelle->setText(QStringLiteral("0"));
    QString message;
    // typedNumber returns an optional, so text that is not a number takes the else branch instead
    // of being read as some value.
    if (const auto scale = typedNumber(TextGeneralEchelle->text())) {
        if (*scale <= 0 || *scale > kLargestScale)
            message = kScaleMessage;
    } else {
        message = kScaleMessage + QLatin1Char(' ');
    }
    if (message.isEmpty())
        return true;
    msgBox(message, BoxButtons::OK, BoxIcon::Critical, QStringLiteral("Vellumark"));
    // Puts the cursor back in the box to correct; the focus also selects its text through
    // selectAllTextOnFocus.
    TextGeneralEchelle->setFocus();
    return false;
}

// Commits the dialog to gMapStruct. Unlike PreviewStep it does not write to mObject. It loads the
// file anew instead of relying on the header from File1_Click, so the stored size is that of the
// file as it is now.
void frmMap::Command3_Click() {
    if (!numericBoxesHoldNumbers(this) || !ValidateMapScale())
        return;
    // The picture is read whole before anything changes: a file that is not a
    // usable picture (none chosen, unreadable, empty, of no size) is refused
    // and the dialog stays open.
    const QString chosen = selectedFilePath();
    QImage picture;
    BitmapHeader header;
    BitmapError error;
    if (!loadBitmapImage(chosen, picture, error, &header)) {
        msgBox(kLoadError + QString::number(error.number) + QLatin1Char(' ') + error.description,
               BoxButtons::OK, BoxIcon::Critical, errorTitle());
        return;
    }
    gMapStruct.path = storedPathFor(chosen);
    gMapStruct.width = header.width;
    gMapStruct.height = header.height;
    gMapStruct.BitmapScale = ParseDecimal(TextGeneralEchelle->text());
    gMapStruct.posX = ParseDecimal(txtXOffset->text());
    gMapStruct.posY = ParseDecimal(txtYOffset->text());
    // Latitude, longitude and UTM are derived from the new position, so this has to follow the
    // posX and posY assignments. Without it the record would hold a new map position beside the
    // geographic coordinates of the old one.
    if (mScenery) {
        XYToLatLon(*mScenery, gMapStruct.posX, gMapStruct.posY, gMapStruct.latitude,
                   gMapStruct.longitude, gMapStruct.utm);
    }
    gMapStruct.comment = TextComment->text();
    gMapStruct.active = Flag(optVisibleActive->isChecked());
    if (lstDisplayLayer->currentIndex() >= 0)
        gMapStruct.displaylayer = static_cast<int16_t>(lstDisplayLayer->currentIndex() + 1);
    // showMapDialog returns nothing, so the outcome is left in these global flags, set before the
    // dialog closes. Cancel sets gCancelFlag the other way.
    gCancelFlag = kFalse;
    gRedrawFlag = kTrue;
    gOKFlag = kFalse;
    QDialog::accept();
}

// Cancel, Esc and the close box: the record and the map object, which the
// preview may have changed, are put back as they were at opening.
void frmMap::reject() {
    // The opening copy is filled by Form_Load. If the dialog is rejected before it was ever shown,
    // the copy still holds default values, and restoring it would wipe the record.
    if (mActivated) {
        gMapStruct = mOpening;
        if (mObject)
            mObject->TransferFromStruct();
    }
    gCancelFlag = kTrue;
    // A redraw is asked for on Cancel too, because the map may still show the last preview step.
    gRedrawFlag = kTrue;
    QDialog::reject();
}

// F1 is taken here, and every other key goes to QDialog, which turns Esc into reject and Enter
// into a click on the default button.
void frmMap::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        Command2_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Help topic 150 of the help file; the help pages are not part of this build.
void frmMap::Command2_Click() {}

// Runs the dialog modally and returns when it closes. gMapStruct must already hold the object's
// record, since the dialog reads its values from there and not from the object. The pointers are
// set before exec because exec shows the dialog, and loading uses the scenery's path to find the
// picture. They are borrowed, and the dialog is gone when this returns.
void showMapDialog(SceneryModelClass& nScenery, WindowClass& nWindow, MapClass& object) {
    frmMap dialog;
    dialog.mScenery = &nScenery;
    dialog.mWindow = &nWindow;
    dialog.mObject = &object;
    dialog.exec();
}

} // namespace vmk
