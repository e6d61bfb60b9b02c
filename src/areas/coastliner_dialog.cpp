/*
 * Edits the shared gLWMSurfaceStruct in a dialog. Form_Load shows the record and copies its points
 * into gNewPoints, from which RebuildLists makes the text lines of the two lists. FormToStruct
 * carries controls and lists back, either into the shared record when the edit is stored or into a
 * copy when a source is written. Drawing an outline ends the show with kCaptureResult, and clicks
 * on the picture add list lines without adding outline points. mSavedPoints holds the points found
 * at loading, for Cancel to put back.
 */
#include "areas/coastliner_dialog.h"

#include "airport/dialog_controls.h"
#include "areas/coastliner_about.h"
#include "areas/coastliner_project_file.h"
#include "areas/lwm_surface_hooks.h"
#include "areas/lwm_surface_struct.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/window_class.h"
#include "platform/help_viewer.h"
#include "platform/text_box_selection.h"
#include "platform/url_opener.h"
#include "platform/user_prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <cmath>

namespace vmk {

namespace {

const QString kCaption = QStringLiteral(" Coastliner4");

// Count boxes turn red past their warning number, black otherwise.
void showCount(QLineEdit* box, const QString& text, bool warning) {
    box->setText(text);
    QPalette colours = box->palette();
    // Without a colour group setColor changes the active, inactive and disabled states alike, so
    // the warning also shows while the box has no focus.
    colours.setColor(QPalette::Text, warning ? QColor(255, 0, 0) : QColor(0, 0, 0));
    box->setPalette(colours);
}

QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// Whole degrees with the sign of the decimal value ("-3" for 3d W).
QString signedDegrees(const LatLonClass& value) {
    // fabs drops a sign that Degrees may carry, so that it cannot cancel the one taken from
    // DecimalDegrees: with a decimal value of -3.5, both 3 and -3 end up as -3.
    const double degrees = std::fabs(value.Degrees);
    return numText(value.DecimalDegrees < 0 ? -degrees : degrees);
}

} // namespace

frmCoastliner::frmCoastliner(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                             QWidget* parent)
    : EditorDialog({QStringLiteral("CoastlinerForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmCoastliner"));
    // The next two steps use the widgets, so the controls come first. The signals are connected
    // before loading, so the check boxes already switch their frames while Form_Load sets them.
    buildControls();
    connectControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void frmCoastliner::connectControls() {
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Cancel(); });
    // Help has no action of its own: the Help menu holds the tool's documents.
    connect(cmdcalculate, &QPushButton::clicked, this, [this] { cmdcalculate_Click(); });
    connect(chkLWMActive, &QCheckBox::toggled, fraLWMProperties, &QWidget::setVisible);
    connect(chkVTPActive, &QCheckBox::toggled, fraVTPProperties, &QWidget::setVisible);
    connect(cmdDraw, &QPushButton::clicked, this, [this] { cmdDraw_Click(); });
    connect(cmdload, &QPushButton::clicked, this, [this] { cmdload_Click(); });
    connect(cmdlwmclearlistitem, &QPushButton::clicked, this,
            [this] { xListRemoveSelected(lstLWM); });
    connect(cmdvtpclearitem, &QPushButton::clicked, this, [this] { xListRemoveSelected(lstVTP); });
    connect(cmdclearlwmlist, &QPushButton::clicked, this,
            [this] { clearList(lstLWM, txtlwmnumber); });
    connect(cmdclearvtplist, &QPushButton::clicked, this,
            [this] { clearList(lstVTP, txtvtpnumber); });
    connect(cmdlwm, &QPushButton::clicked, this, [this] { createlwm(); });
    connect(mnucreatelwmsource, &QAction::triggered, this, [this] { createlwm(); });
    connect(cmdvtp, &QPushButton::clicked, this, [this] { CreateVTP(); });
    connect(mnucreatevtpsource, &QAction::triggered, this, [this] { CreateVTP(); });
    connect(cmdLWMSource, &QPushButton::clicked, this, [this] {
        createlwm();
        ViewLWM();
    });
    connect(cmdVTPSource, &QPushButton::clicked, this, [this] {
        CreateVTP();
        ViewVTP();
    });
    connect(mnuviewlwmsource, &QAction::triggered, this, [this] { ViewLWM(); });
    connect(mnuviewvtpsource, &QAction::triggered, this, [this] { ViewVTP(); });
    connect(mnuopenproject, &QAction::triggered, this, [this] { openProject(); });
    connect(mnusaveproject, &QAction::triggered, this, [this] { saveProject(); });
    // Exit leaves the tool as Cancel does; the program goes on.
    connect(mnuexit, &QAction::triggered, this, [this] { Cancel(); });
    const std::pair<QAction*, const char*> documents[] = {
        {mnuquickstart, "QuickStart.htm"},
        {mnuhelptutorial, "Help.htm"},
        {mnulwmtutorial, "lwmtutor.htm"},
        {mnumenu, "menu.htm"},
    };
    // name is a copy made for each entry, so the lambda owns its text and does not depend on the
    // loop variables once the loop has ended.
    for (const auto& [action, page] : documents)
        connect(action, &QAction::triggered, this,
                [this, name = QString::fromLatin1(page)] { OpenFile(name); });
    connect(mnuabout, &QAction::triggered, this, [this] {
        frmLWMAbout about(this);
        about.exec();
    });
    // The filter sees the key presses of this box before the box itself does, which lets
    // eventFilter hold back Enter.
    txtcomments->installEventFilter(this);
}

// ---------------------------------------------------------------------------
// Loading

void frmCoastliner::Form_Load() {
    const LWMSurfaceStruct& s = gLWMSurfaceStruct;
    setWindowTitle(kCaption);
    showLocation();
    // This fills the cell and area boxes from the reference point. If the record has an outline,
    // RebuildLists at the end replaces the text boxes with the cell and area of its first point,
    // while the labels keep the values set here.
    cmdcalculate_Click();
    chkLWMActive->setChecked(s.LWMActive != 0);
    chkVTPActive->setChecked(s.VTPActive != 0);
    // toggled is sent on a change of state alone. A box that already had the wanted state would
    // leave its frame as it was, so the visibility is also set directly.
    fraLWMProperties->setVisible(s.LWMActive != 0);
    fraVTPProperties->setVisible(s.VTPActive != 0);
    txtprojectname->setText(s.Name);
    txtauthorname->setText(mScenery->Author);
    txtcomments->setText(s.Comment);
    showNumber(txtAltitude, s.Altitude.Number, singleText(s.Altitude.Number));
    cbolayer->setEditText(Str(s.VTPLayer));
    showNumber(txtvtplinewidth, s.VTPLineWidth, Str(s.VTPLineWidth));
    // The two button pairs count in opposite ways: LWMask 1 picks button 1 and other values button
    // 0, while VTPLinePoly 1 picks button 0 and other values button 1. FormToStruct reads them
    // back by the same rule.
    LWMask[s.LWMask == 1 ? 1 : 0]->setChecked(true);
    optVTPLinePoly[s.VTPLinePoly == 1 ? 0 : 1]->setChecked(true);
    cbolandclass->setEditText(s.VTPLandClass);
    cbovtptype->setEditText(s.VTPType);
    gNewPoints.points.clear();
    const int32_t n = usedCellPoints(s);
    for (int32_t i = 0; i < n; ++i)
        gNewPoints.points.append(s.Points[static_cast<size_t>(i)]);
    // Kept apart from gNewPoints, which can change while the dialog is in use, so that Cancel has
    // the loaded outline to return to.
    mSavedPoints = gNewPoints;
    // The record's comment has its own box, txtcomments, and is therefore not handed to display.
    display.show(s.active, s.displaylayer, s.DisplayColor, s.FillColor, QString());
    // The view commands open a source written since this loading, not one left from an earlier
    // record.
    mLWMSourcePath.clear();
    mVTPSourcePath.clear();
    SSTab1->setCurrentIndex(0);
    // This comes last because the lines depend on the line or polygon choice and the line width
    // set above, and on gNewPoints.
    RebuildLists();
}

void frmCoastliner::showLocation() {
    const LWMSurfaceStruct& s = gLWMSurfaceStruct;
    txtlatdeg->setText(signedDegrees(s.Latitude));
    txtlatmin->setText(displayNumber(s.Latitude.decimalMinutesSeconds()));
    lbllatdd->setText(latLonDMSText(s.Latitude));
    txtlongdeg->setText(signedDegrees(s.Longitude));
    txtlongmin->setText(displayNumber(s.Longitude.decimalMinutesSeconds()));
    lbllongdd->setText(latLonDMSText(s.Longitude));
}

// The cell and area come from the record's reference point; the location
// boxes are only shown and kept in the project file.
void frmCoastliner::cmdcalculate_Click() {
    const TerrainPlace place = terrainPlaceOf(gLWMSurfaceStruct.Latitude.DecimalDegrees,
                                              gLWMSurfaceStruct.Longitude.DecimalDegrees);
    const std::pair<int16_t, std::pair<QLineEdit*, QLabel*>> shown[] = {
        {place.cellX, {txtcellx, lblcellx}},
        {place.cellY, {txtcelly, lblcelly}},
        {place.areaX, {txtareax, lblareax}},
        {place.areaY, {txtareay, lblareay}},
    };
    // The boxes can be edited and the labels keep the calculated value beside them, so both get
    // the same number here.
    for (const auto& [value, controls] : shown) {
        controls.first->setText(QString::number(value));
        controls.second->setText(QString::number(value));
    }
}

VTPMode frmCoastliner::vtpMode() const {
    return optVTPLinePoly[0]->isChecked() ? VTPMode::Line : VTPMode::Polygon;
}

void frmCoastliner::showCounts(int32_t lwmCount, int32_t vtpShown) {
    // The two limits work differently: the LWM count turns red on reaching its warning number, the
    // VTP count not until it has passed its own. With the VTP no-data box checked, the VTP count
    // box keeps its former text.
    showCount(txtlwmnumber, QString::number(lwmCount), lwmCount >= kLWMLinesWarning);
    if (!chkvtpnodata->isChecked())
        showCount(txtvtpnumber, QString::number(vtpShown), vtpShown > kVTPPointsWarning);
}

void frmCoastliner::RebuildLists() {
    lstLWM->clear();
    lstVTP->clear();
    const QList<CellPointStruct>& points = gNewPoints.points;
    // Fewer than two points make no outline. The lists stay empty and the cell, area and count
    // boxes keep what they show.
    if (points.size() < 2)
        return;
    const CellPointStruct& first = points.first();
    txtcellx->setText(QString::number(first.CellX));
    txtcelly->setText(QString::number(first.CellY));
    txtareax->setText(QString::number(first.AreaX));
    txtareay->setText(QString::number(first.AreaY));
    const OutlineLines lines =
        outlineLines(points, {vtpMode(), txtvtplinewidth->text(), chklwmnodata->isChecked(),
                              chkvtpnodata->isChecked()});
    lstLWM->addItems(lines.lwm);
    lstVTP->addItems(lines.vtp);
    if (!lines.vtp.isEmpty()) {
        // The captions show the last point but one. The check above guarantees two points, so the
        // index cannot go below 0: with five points it is 3, with two it is 0.
        const CellPointStruct& last = points.at(points.size() - 2);
        const VTPCaptions captions = outlineCaptions(vtpMode(), last.PointX, last.PointY);
        lblvtp2x->setText(captions.x);
        lblvtp2y->setText(captions.y);
    }
    showCounts(int32_t(lines.lwm.size()), vtpCountShown(vtpMode(), int32_t(lines.vtp.size())));
}

// ---------------------------------------------------------------------------
// Storing and closing

void frmCoastliner::FormToStruct(LWMSurfaceStruct& s) const {
    // display.store hands back a comment as well. It is dropped, because the record's comment is
    // read from txtcomments below.
    QString unusedComment;
    display.store(s.active, s.displaylayer, s.DisplayColor, s.FillColor, unusedComment);
    s.LWMActive = chkLWMActive->isChecked() ? 1 : 0;
    s.VTPActive = chkVTPActive->isChecked() ? 1 : 0;
    // An altitude left alone keeps its number, unit and reference exactly.
    if (!Unchanged(txtAltitude)) {
        // An edited altitude is taken as metres above mean sea level, whatever unit and reference
        // the record had before.
        s.Altitude.Number = static_cast<float>(numberFrom(txtAltitude));
        s.Altitude.ref = QStringLiteral("MSL");
        s.Altitude.unit = QStringLiteral("M");
    }
    s.CellX = leadingWhole(txtcellx->text());
    s.CellY = leadingWhole(txtcelly->text());
    s.AreaX = leadingWhole(txtareax->text());
    s.AreaY = leadingWhole(txtareay->text());
    s.VTPLineWidth = leadingWhole(txtvtplinewidth->text());
    s.VTPLinePoly = optVTPLinePoly[0]->isChecked() ? 1 : 0;
    s.VTPLayer = vtpLayerFrom(cbolayer->currentText());
    s.VTPLandClass = vtpCodeText(cbolandclass->currentText());
    s.VTPType = vtpCodeText(cbovtptype->currentText());
    s.Comment = txtcomments->text();
    s.Name = txtprojectname->text();
    s.LWMask = LWMask[1]->isChecked() ? 1 : 0;
    // Points, lines and their counts are emptied before the outline is checked, so with fewer than
    // two points the record ends up with none of them. Command3_Click avoids this for the stored
    // area by cancelling in that case.
    s.Points.clear();
    s.NumPoints = 0;
    s.LWMLines.clear();
    s.NumLWMLines = 0;
    s.VTPLines.clear();
    s.NumVTPLines = 0;
    if (gNewPoints.count() < 2)
        return;
    s.Points.assign(gNewPoints.points.cbegin(), gNewPoints.points.cend());
    s.NumPoints = gNewPoints.count();
    s.LWMLines = listLines(lstLWM);
    // The size is capped before it is narrowed to the 16-bit count. The cap lies one above the
    // maximum, so a list that is too long still differs from one that is just full: 50 lines too
    // many give kMaxLWMLines + 1. The list itself keeps its full length.
    s.NumLWMLines = static_cast<int16_t>(std::min<qsizetype>(s.LWMLines.size(), kMaxLWMLines + 1));
    s.VTPLines = listLines(lstVTP);
    s.NumVTPLines = static_cast<int16_t>(std::min<qsizetype>(s.VTPLines.size(), kMaxLWMLines + 1));
}

void frmCoastliner::Command3_Click() {
    // Without an outline there is nothing to store: the area keeps its points.
    if (gNewPoints.count() < 2) {
        Cancel();
        return;
    }
    OK();
}

bool frmCoastliner::checkAndStore() {
    // The shared record is filled before the object is called, because TransferFromStruct is given
    // no data of its own. Without an object the record alone is changed.
    FormToStruct(gLWMSurfaceStruct);
    if (mObject)
        mObject->TransferFromStruct();
    return true;
}

void frmCoastliner::Cancel() {
    // Putting back the points is enough. In this dialog the other fields of the shared record are
    // written by checkAndStore alone, and writeSource works on a copy.
    gLWMSurfaceStruct.Points.assign(mSavedPoints.points.cbegin(), mSavedPoints.points.cend());
    gLWMSurfaceStruct.NumPoints = mSavedPoints.count();
    EditorDialog::Cancel();
}

void frmCoastliner::cmdDraw_Click() {
    // A short spacing or a text that is no number gives 5 m; a spacing the
    // whole 16-bit number cannot hold is refused rather than cut.
    if (refuseNumberOutside(txtPointSpacing, QStringLiteral("Point Spacing"),
                            {-1e15, kMaxCaptureSpacing}))
        return;
    // The check above lets numbers down to -1e15 through, so small and negative spacings are
    // settled here by captureSpacing. The result has to be in gDialogParam before closeWith ends
    // the show.
    gDialogParam = captureSpacing(txtPointSpacing->text());
    // The show ends here; the editing session has the outline traced on the
    // map and shows this dialog again.
    closeWith({}, kCaptureResult);
}

// ---------------------------------------------------------------------------
// Lists

void frmCoastliner::xListRemoveSelected(QListWidget* list) {
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->isSelected())
            delete list->takeItem(i);
}

void frmCoastliner::clearList(QListWidget* list, QLineEdit* countBox) {
    list->clear();
    // Emptying the box matters beyond its looks: PictureClick reads the VTP count back from it to
    // decide whether a new vector line begins.
    countBox->clear();
}

void frmCoastliner::insertLine(QListWidget* list) {
    const QString line = inputBox(
        QStringLiteral("This box allows you to replace a Selected Line or Insert a comment line "
                       "just before the Selected line.  Comment lines always begin with a Colon "
                       "( ; ) and are not read by BGLC or FS.  If replacing a line type the entire "
                       "line you wish and remember to remove the Selected Line. "),
        boxTitle());
    // Nothing is inserted for an empty answer, so an empty line cannot get into a source this way.
    if (line.isEmpty())
        return;
    // Without a selected line (an empty list) the line goes at the end.
    const int row = list->currentRow() >= 0 ? list->currentRow() : list->count();
    list->insertItem(row, line);
}

bool frmCoastliner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtcomments && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The comment is one line: Enter neither breaks it nor closes the dialog.
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (watched == Picture1) {
        if (event->type() == QEvent::MouseMove) {
            // The position is tried first because FillXY reports a failure in a message box, which
            // would otherwise come up on mouse moves over the picture. Returning false lets the
            // picture handle the move as well.
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            if (picturePosition(at.x(), at.y(), Picture1->width(), Picture1->height(),
                                txtareax->text(), txtareay->text()))
                FillXY(at.x(), at.y(), 0);
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            // The press is used up here, so it does not travel on to the picture's own handling.
            const QPointF at = static_cast<QMouseEvent*>(event)->position();
            PictureClick(at.x(), at.y());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A list widget gets its mouse events through its viewport, so the viewport is the object
        // to compare with, not the list.
        if (watched == lstLWM->viewport())
            insertLine(lstLWM);
        else if (watched == lstVTP->viewport())
            insertLine(lstVTP);
        else
            return EditorDialog::eventFilter(watched, event);
        return true;
    }
    return EditorDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The picture of one area

bool frmCoastliner::FillXY(double x, double y, int flag) {
    // Works out a position on the picture in both LWM and VTP terms and shows it in the labels.
    // The labels are more than display, since PictureClick builds its lines from their texts. On
    // failure they keep their old texts and false is returned, so a caller must check the result
    // before it uses them. flag is passed on to pictureCaptions and affects the VTP captions
    // alone.
    const std::optional<PicturePosition> p = picturePosition(
        x, y, Picture1->width(), Picture1->height(), txtareax->text(), txtareay->text());
    if (!p) {
        msgBox(QStringLiteral("The following error occured while calculating the X,Y "
                              "positions:\r\nThe area number is too large."),
               BoxButtons::OK, BoxIcon::Critical, QStringLiteral("Error in FillXY"));
        return false;
    }
    // The separator belongs to the text of lblx, so PictureClick can simply join the two labels
    // into one LWMPoint line.
    lblx->setText(Str(p->lwmX) + QStringLiteral(", "));
    lbly->setText(Str(p->lwmY));
    const VTPCaptions captions = pictureCaptions(vtpMode(), p->vtpX, p->vtpY, flag);
    lblvtp2x->setText(captions.x);
    lblvtp2y->setText(captions.y);
    return true;
}

void frmCoastliner::PictureClick(double x, double y) {
    // A position that cannot be worked out adds no line with the old captions.
    if (!FillXY(x, y, 0))
        return;
    if (!chklwmnodata->isChecked()) {
        lstLWM->addItem(QStringLiteral("LWMPoint ") + lblx->text() + lbly->text());
        showCount(txtlwmnumber, QString::number(lstLWM->count()),
                  lstLWM->count() >= kLWMLinesWarning);
    }
    if (chkvtpnodata->isChecked())
        return;
    const VTPMode mode = vtpMode();
    // The labels are read when the lambda is called, not when it is made, so it picks up the
    // captions of the latest FillXY call.
    auto pointLine = [this, mode] {
        return vtpPointLine(mode, {lblvtp2x->text(), lblvtp2y->text()});
    };
    int32_t shown = 0;
    if (mode == VTPMode::Line) {
        // A shown count of 0 or 1 means that the vector line has yet to be started. From 2 on, a
        // click adds a point line and nothing else.
        if (leadingWhole(txtvtpnumber->text()) <= 1) {
            // The start lines need the captions of flag 1. The second FillXY call then brings back
            // those of flag 0, from which the point line below is made; without it the point would
            // repeat the start captions.
            FillXY(x, y, 1);
            lstVTP->addItems(
                vtpLineStart({lblvtp2x->text(), lblvtp2y->text()}, txtvtplinewidth->text()));
            FillXY(x, y, 0);
        }
        lstVTP->addItem(pointLine());
        shown = vtpCountShown(mode, lstVTP->count());
        showCount(txtvtpnumber, QString::number(shown), shown > kVTPPointsWarning);
        return;
    }
    lstVTP->addItem(pointLine());
    // Polygon mode counts on from the number in the box rather than from the list: a box showing 7
    // goes to 8, however many lines the list holds.
    shown = leadingWhole(txtvtpnumber->text()) + 1;
    showCount(txtvtpnumber, Str(shown), shown > kVTPPointsWarning);
}

void frmCoastliner::cmdload_Click() {
    const QString path =
        openFileName(QString(), QString(), QStringLiteral("Picture Files (*.bmp *.jpg *.gif)"));
    if (path.isEmpty())
        return;
    QPixmap picture;
    // A file that cannot be read as a picture leaves the present one in place.
    if (!picture.load(path))
        return;
    // scaled ignores the proportions by default, so the picture fills the whole control. FillXY
    // relies on that, as it measures positions against the control's width and height.
    Picture1->setPixmap(picture.scaled(Picture1->size()));
    msgBox(QStringLiteral("Please make sure the Cell and Area textboxes are displaying the correct "
                          "values for the image you loaded.  Otherwise the data point values will "
                          "NOT be correct.  Adjust if necessary."),
           BoxButtons::OK, BoxIcon::None, QStringLiteral("R E M I N D E R"));
}

// ---------------------------------------------------------------------------
// Sources

QString frmCoastliner::writeSource(bool vtp) {
    // The form goes into a copy, so writing a source does not store the edit and Cancel still
    // finds the shared record's other fields untouched.
    LWMSurfaceStruct copy = gLWMSurfaceStruct;
    FormToStruct(copy);
    const LWMSurfaceHooks& hooks = lwmSurfaceHooks();
    const auto& writer = vtp ? hooks.writeVTPSource : hooks.writeLWMSource;
    // A writer that is not installed gives an empty path, the same as one that failed, and both
    // end in the message below.
    const QString path = writer ? writer(copy, *mScenery) : QString();
    if (path.isEmpty()) {
        const QString which = vtp ? QStringLiteral("VTP") : QStringLiteral("LWM");
        // FormToStruct leaves NumPoints at 0 for an outline of fewer than two points, so a single
        // point also gets the advice to create an outline. For VTP the general message is used in
        // either case.
        msgBox(copy.NumPoints == 0 && !vtp
                   ? QStringLiteral("The LWM source was not written: the area has no outline "
                                    "yet. Use Create Outline first.")
                   : QStringLiteral("The %1 source could not be written. Check that the BGLC "
                                    "compiler folder exists and can be written.")
                         .arg(which),
               BoxButtons::OK, BoxIcon::Exclamation, boxTitle());
    }
    return path;
}

void frmCoastliner::createlwm() {
    const QString path = writeSource(false);
    // After a failed write the path of an earlier successful one is kept, and ViewLWM goes on
    // using that file.
    if (!path.isEmpty())
        mLWMSourcePath = path;
}

void frmCoastliner::CreateVTP() {
    const QString path = writeSource(true);
    // As with the LWM source, an empty path does not replace one already held.
    if (!path.isEmpty())
        mVTPSourcePath = path;
}

void frmCoastliner::viewSource(const QString& path, const QString& command) {
    if (path.isEmpty()) {
        msgBox(QStringLiteral("File hasn't been created yet. If you want to create the file "
                              "please click \"") +
                   command + QLatin1Char('"'),
               BoxButtons::OK, BoxIcon::Exclamation, boxTitle());
        return;
    }
    // fromLocalFile makes a proper file address. Parsed as a plain URL, a path such as
    // C:/work/a.asm would have its drive letter taken for the scheme.
    openInDesktopBrowser(QUrl::fromLocalFile(path));
}

void frmCoastliner::ViewLWM() {
    viewSource(mLWMSourcePath, QStringLiteral("Create LWMsource.asm"));
}

void frmCoastliner::ViewVTP() {
    viewSource(mVTPSourcePath, QStringLiteral("Create VTPsource.asm"));
}

void frmCoastliner::OpenFile(const QString& filename) {
    if (!openHelpPage(filename))
        msgBox(QStringLiteral("The help document ") + filename +
                   QStringLiteral(" could not be opened."),
               BoxButtons::OK, BoxIcon::Exclamation, boxTitle());
}

// ---------------------------------------------------------------------------
// The tool's project file

QList<QWidget*> frmCoastliner::projectControls() const {
    // The order is the layout of the project file: saveProject writes the texts in this order and
    // openProject puts text i into control i. Counting from 0, txtcellx is 13 and txtAltitude 17,
    // so a control inserted before them would shift the later texts of existing project files into
    // the wrong controls.
    return {txtprojectname, txtauthorname,   txtcomments, txtlatdeg,   txtlatmin, txtlongdeg,
            txtlongmin,     lbllatdd,        lbllongdd,   lblcellx,    lblcelly,  lblareax,
            lblareay,       txtcellx,        txtcelly,    txtareax,    txtareay,  txtAltitude,
            cbovtptype,     txtvtplinewidth, cbolayer,    cbolandclass};
}

namespace {

QString controlText(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    // A control of another kind still yields a text, an empty one, so the controls after it keep
    // their places in the list.
    return QString();
}

void setControlText(QWidget* control, const QString& text) {
    // Kinds not handled here are left unchanged. A combo box gets the text in its edit field, so a
    // code that is not among its entries can be shown too.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setEditText(text);
}

const QString kProjectFilter = QStringLiteral("Coastliner Project Files (*.dat)");

} // namespace

void frmCoastliner::saveProject() {
    const QString path = saveFileName(QStringLiteral("Save Coastliner Project As"),
                                      mScenery->filepath, kProjectFilter, txtprojectname->text());
    if (path.isEmpty())
        return;
    // Just the texts of the controls are saved. Outline points, list lines, check boxes and option
    // buttons are not part of the project file.
    QStringList texts;
    for (const QWidget* control : projectControls())
        texts.append(controlText(control));
    QString error;
    if (!writeCoastlinerProject(path, texts, &error)) {
        msgBox(QStringLiteral("The Coastliner project ") + path +
                   QStringLiteral(" could not be written: ") + error,
               BoxButtons::OK, BoxIcon::Critical, boxTitle());
        return;
    }
    // The title takes the project's name after the file has been written, so a failed save leaves
    // it as it was.
    setWindowTitle(kCaption + QStringLiteral("  -  ") + txtprojectname->text());
}

void frmCoastliner::openProject() {
    const QString path =
        openFileName(QStringLiteral("Open Coastliner Project"), mScenery->filepath, kProjectFilter);
    if (path.isEmpty())
        return;
    QString error;
    // The file is read before anything is cleared, so a failed read leaves the form as it was.
    const std::optional<QStringList> texts = readCoastlinerProject(path, &error);
    if (!texts) {
        msgBox(QStringLiteral("The Coastliner project ") + path +
                   QStringLiteral(" could not be read: ") + error,
               BoxButtons::OK, BoxIcon::Critical, boxTitle());
        return;
    }
    clearList(lstLWM, txtlwmnumber);
    clearList(lstVTP, txtvtpnumber);
    Picture1->clear();
    const QList<QWidget*> controls = projectControls();
    // There must be at least one text for each control, because at(i) requires a valid index.
    for (qsizetype i = 0; i < controls.size(); ++i)
        setControlText(controls.at(i), texts->at(i));
    // The title is set after the loop because it uses the project name just loaded into
    // txtprojectname.
    setWindowTitle(kCaption + QStringLiteral("  -  ") + txtprojectname->text() +
                   QStringLiteral(" in ") + mScenery->filename);
}

} // namespace vmk
