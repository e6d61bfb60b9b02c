/*
 * Builds the two frames of display settings, program-wide on the left and per-window on the right,
 * and moves values between them and the settings objects. fill copies a DesktopClass and a
 * WindowClass into the controls, and store writes the controls back into the objects it is given.
 * In between, checkGrid and numbersFit must have accepted the entries, because store converts the
 * texts without reporting errors. The pan step and the grid spacing each have a check box that
 * switches their number box on and off; mPanStep and mGridSpace hold the numbers that ticking
 * brings back.
 */
#include "editor/preferences_display_page.h"

#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "editor/preference_values.h"
#include "editor/preferences_browse.h"
#include "editor/preferences_controls.h"
#include "map/window_class.h"
#include "platform/user_prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The limits appear here only as words. The test itself is gridSpacingAccepted, and
// CheckGrille_Click has its own 100, so a change of range must be made in all three places.
const QString kGridMessage = QStringLiteral("Grid distance value must be numeric, greater or "
                                            "equal than 100 and less than 10000 meters.");
// The leading blank separates the words from the file name that fill puts in front of them.
const QString kWindowOptions = QStringLiteral(" Window Options");

// A number box with its caption before and its unit after.
QHBoxLayout* numberRow(QWidget* parent, const QString& caption, QLineEdit* box, QLabel* unit) {
    // Only the caption label is created here; the box and the unit must already have their parent.
    // The row itself has no parent, so the caller has to add it to a layout, which then owns it.
    // The caption takes the spare width, which pushes the box and the unit to the right edge.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, parent), 1);
    box->setMaximumWidth(80);
    row->addWidget(box);
    row->addWidget(unit);
    return row;
}

} // namespace

// The two build methods must run first, as the layout and the connections below use the pointers
// they set.
PreferencesDisplayPage::PreferencesDisplayPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageDisplay"));
    buildDesktopOptions();
    buildFileOptions();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraDesktopOptions, 1);
    layout->addWidget(frmFileOptions, 1);

    // clicked is emitted for a user's click but not for setChecked. That is why fill calls the two
    // handlers itself after it has set the boxes.
    connect(chkPanArrows, &QCheckBox::clicked, this, [this] { chkPanArrows_Click(); });
    connect(CheckGrille, &QCheckBox::clicked, this, [this] { CheckGrille_Click(); });
    // textEdited reports typing only. The setText calls in fill, CheckGrille_Click and checkGrid
    // therefore do not emit gridSpacingEdited.
    connect(TextGrille, &QLineEdit::textEdited, this, &PreferencesDisplayPage::gridSpacingEdited);
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
}

// Creates the controls first and arranges them afterwards, so their order on screen comes from the
// layout part and not from the order of creation.
void PreferencesDisplayPage::buildDesktopOptions() {
    fraDesktopOptions =
        newFrame(this, QStringLiteral("fraDesktopOptions"), QStringLiteral("Desktop Options"));
    QWidget* f = fraDesktopOptions;
    chkPanArrows =
        newCheck(f, QStringLiteral("chkPanArrows"), QStringLiteral("Enable Panning Cursor Arrows"));
    txtPanStep = newBox(f, QStringLiteral("txtPanStep"));
    txtSelectPixels = newBox(f, QStringLiteral("txtSelectPixels"));
    txtDragPixels = newBox(f, QStringLiteral("txtDragPixels"));
    // This frame has to exist before the three step boxes, which are its children and not children
    // of the outer frame.
    fraEditingStep =
        newFrame(f, QStringLiteral("fraEditingStep"), QStringLiteral("Object Editing Step Size"));
    txtShiftIncr = newBox(fraEditingStep, QStringLiteral("txtShiftIncr"));
    txtCtrlIncr = newBox(fraEditingStep, QStringLiteral("txtCtrlIncr"));
    txtAltIncr = newBox(fraEditingStep, QStringLiteral("txtAltIncr"));
    // The design captions of the controls that have two languages are the
    // French ones; setCaptions gives the English.
    CheckAirToolBar =
        newCheck(f, QStringLiteral("CheckAirToolBar"), QStringLiteral("&Barre d'&outils"));
    chkFSUIPC = newCheck(f, QStringLiteral("chkFSUIPC"), QStringLiteral("Show FSUIPC Status Bar"));
    CheckSave = newCheck(f, QStringLiteral("CheckSave"),
                         QStringLiteral("&Sauvegarde auto avant génération"));
    chkAutoReload = newCheck(f, QStringLiteral("chkAutoReload"),
                             QStringLiteral("Reload last File upon Startup"));
    chkAutoBackup =
        newCheck(f, QStringLiteral("chkAutoBackup"),
                 QStringLiteral("Create a backup VMK file in Recycle Bin upon loading"));
    chkZoomGrid = newCheck(f, QStringLiteral("chkZoomGrid"),
                           QStringLiteral("Keep Grid Visible at High Zoom"));
    chkXMLWindow = newCheck(f, QStringLiteral("chkXMLWindow"),
                            QStringLiteral("Show Window when running BGLComp"));
    fraConversion =
        newFrame(f, QStringLiteral("fraConversion"), QStringLiteral("Coordinate Conversion"));
    // The position in this list is the stored value: fill and store treat button 1 as
    // CoordinateSystem 1 and button 0 as 0. Reordering the captions would change the meaning of
    // saved settings.
    optConversion = namedOptions(
        fraConversion, QStringLiteral("optConversion"),
        {QStringLiteral("Simple Non-Geoid Conversion"), QStringLiteral("Precise UTM Coordinates")});

    auto* steps = new QVBoxLayout(fraEditingStep);
    steps->addLayout(numberRow(fraEditingStep, QStringLiteral("Shift + Arrow:"), txtShiftIncr,
                               new QLabel(QStringLiteral("meters"), fraEditingStep)));
    steps->addLayout(numberRow(fraEditingStep, QStringLiteral("Ctrl + Arrow:"), txtCtrlIncr,
                               new QLabel(QStringLiteral("meters"), fraEditingStep)));
    steps->addLayout(numberRow(fraEditingStep, QStringLiteral("Alt + Arrow:"), txtAltIncr,
                               new QLabel(QStringLiteral("meters"), fraEditingStep)));
    auto* conversion = new QVBoxLayout(fraConversion);
    for (QRadioButton* option : optConversion)
        conversion->addWidget(option);

    auto* layout = new QVBoxLayout(fraDesktopOptions);
    layout->addWidget(chkPanArrows);
    layout->addLayout(numberRow(f, QStringLiteral("Panning step:"), txtPanStep,
                                new QLabel(QStringLiteral("meters"), f)));
    layout->addLayout(numberRow(f, QStringLiteral("Select Search Radius"), txtSelectPixels,
                                new QLabel(QStringLiteral("pixels"), f)));
    layout->addLayout(numberRow(f, QStringLiteral("Drag Pickup Radius"), txtDragPixels,
                                new QLabel(QStringLiteral("pixels"), f)));
    layout->addWidget(fraEditingStep);
    // The list gives the order from top to bottom.
    for (QWidget* box : {CheckAirToolBar, chkFSUIPC, CheckSave, chkAutoReload, chkAutoBackup,
                         chkZoomGrid, chkXMLWindow})
        layout->addWidget(box);
    layout->addWidget(fraConversion);
    // The stretch takes the spare height, so the rows stay together at the top when the page is
    // taller than they need.
    layout->addStretch(1);
}

// Same pattern as buildDesktopOptions, for the options that belong to one map window. The frame
// title set here is provisional, since fill replaces it.
void PreferencesDisplayPage::buildFileOptions() {
    frmFileOptions = newFrame(this, QStringLiteral("frmFileOptions"), kWindowOptions);
    QWidget* f = frmFileOptions;
    CheckAirStatusBar =
        newCheck(f, QStringLiteral("CheckAirStatusBar"), QStringLiteral("&Barre d'é&tat"));
    CheckAirScrollBars =
        newCheck(f, QStringLiteral("CheckAirScrollBars"), QStringLiteral("&Barres de défilement"));
    CheckGrille = newCheck(f, QStringLiteral("CheckGrille"), QStringLiteral("Afficher &grille"));
    TextGrille = newBox(f, QStringLiteral("TextGrille"));
    // The grid row does not go through numberRow, because its caption is the check box itself; the
    // width limit of 80 is therefore repeated here.
    TextGrille->setMaximumWidth(80);
    Grille1 = newLabel(f, QStringLiteral("Grille1"), QStringLiteral("mètres"));
    CheckLat = newCheck(f, QStringLiteral("CheckLat"), QStringLiteral("Afficher &lat/lon"));
    CheckTexture = newCheck(f, QStringLiteral("CheckTexture"),
                            QStringLiteral("Existence des fichiers &textures"));
    CheckAirPolPoint = newCheck(f, QStringLiteral("CheckAirPolPoint"),
                                QStringLiteral("Afficher points de pol&ygones"));
    chkShowExclude =
        newCheck(f, QStringLiteral("chkShowExclude"), QStringLiteral("Afficher Exclude Area"));
    chkShowFlatten =
        newCheck(f, QStringLiteral("chkShowFlatten"), QStringLiteral("Afficher Flatten Area"));
    checkColor =
        newCheck(f, QStringLiteral("checkColor"), QStringLiteral("Afficher &Coleur objets"));
    chkShowCornerIndex = newCheck(f, QStringLiteral("chkShowCornerIndex"),
                                  QStringLiteral("Show Apron Corner Numbers"));
    chkSaveBGLDirectory = newCheck(f, QStringLiteral("chkSaveBGLDirectory"),
                                   QStringLiteral("Save BGL File Location with KRV Scenery File"));
    Label21 = newLabel(f, QStringLiteral("Label21"), QStringLiteral("Chemin fichiers BGL :"));
    txtFileBGLPath = newBox(f, QStringLiteral("txtFileBGLPath"));
    Command14 = browseButton(f, QStringLiteral("Command14"));
    fraFileColor = newFrame(f, QStringLiteral("fraFileColor"), QStringLiteral("File Color Scheme"));
    // The button index is the ColorScheme value, so "Scheme 1" is stored as 0 and "Scheme 3" as 2.
    optFileColor = namedOptions(fraFileColor, QStringLiteral("optFileColor"),
                                {QStringLiteral("Scheme 1 (Default)"), QStringLiteral("Scheme 2"),
                                 QStringLiteral("Scheme 3")});

    auto* schemes = new QVBoxLayout(fraFileColor);
    for (QRadioButton* option : optFileColor)
        schemes->addWidget(option);
    auto* grid = new QHBoxLayout;
    grid->addWidget(CheckGrille, 1);
    grid->addWidget(TextGrille);
    grid->addWidget(Grille1);

    auto* layout = new QVBoxLayout(frmFileOptions);
    layout->addWidget(CheckAirStatusBar);
    layout->addWidget(CheckAirScrollBars);
    layout->addLayout(grid);
    for (QWidget* box : {CheckLat, CheckTexture, CheckAirPolPoint, chkShowExclude, chkShowFlatten,
                         checkColor, chkShowCornerIndex, chkSaveBGLDirectory})
        layout->addWidget(box);
    layout->addLayout(pathRow(Label21, txtFileBGLPath, Command14));
    layout->addWidget(fraFileColor);
    layout->addStretch(1);
}

// Each row holds the control, its English text and its French text, in that order. Controls that
// are not in the table keep the caption they were built with, so a new control in two languages
// needs a row here.
void PreferencesDisplayPage::setCaptions(bool french) {
    setLanguageCaptions(
        {
            {Label21, QStringLiteral("File BGL Path:"), QStringLiteral("Chemin fichiers BGL :")},
            {CheckAirScrollBars, QStringLiteral("&Scroll bars"),
             QStringLiteral("&Barres de défilement")},
            {CheckAirToolBar, QStringLiteral("&Tool bar"), QStringLiteral("&Barre d'&outils")},
            {CheckAirStatusBar, QStringLiteral("St&atus bar"), QStringLiteral("&Barre d'é&tat")},
            {CheckAirPolPoint, QStringLiteral("Show pol&ygone points"),
             QStringLiteral("Afficher points de pol&ygones")},
            {CheckLat, QStringLiteral("Show &Lat/Lon on Status Bar"),
             QStringLiteral("Afficher &lat/lon")},
            {CheckGrille, QStringLiteral("Show &Grid"), QStringLiteral("Afficher &grille")},
            {chkShowExclude, QStringLiteral("Show Section Exclude"),
             QStringLiteral("Afficher Exclude Area")},
            {chkShowFlatten, QStringLiteral("Show Section Flatten Area"),
             QStringLiteral("Afficher Flatten Area")},
            {checkColor, QStringLiteral("Show Objects in Solid Color"),
             QStringLiteral("Afficher &Coleur objets")},
            {Grille1, QStringLiteral("meters"), QStringLiteral("mètres")},
            {CheckTexture, QStringLiteral("Texture &files must exist in FS"),
             QStringLiteral("Existence des fichiers &textures")},
            {CheckSave, QStringLiteral("Save before each Compile and Exit"),
             QStringLiteral("&Sauvegarde auto avant génération")},
        },
        french);
}

// Copies the settings into the controls and resets the two remembered numbers. The remembered
// number must be set before its click handler is called, because the handler writes it into the
// box.
void PreferencesDisplayPage::fill(const DesktopClass& desktop, const WindowClass& window,
                                  const SceneryModelClass* scenery) {
    // With a document the title reads as its file name followed by the words; with a null scenery
    // only the words remain.
    frmFileOptions->setTitle((scenery ? scenery->filename : QString()) + kWindowOptions);

    // With the arrows off the box is empty; ticking it proposes 50 m.
    mPanStep = desktop.PanArrowFlag ? desktop.PanStep : 50;
    // The flag has to be shown before the handler runs, since the handler reads the check box. A
    // stored step of 200 with the arrows on gives an enabled box with 200; with the arrows off the
    // box is disabled and empty.
    showFlag(chkPanArrows, desktop.PanArrowFlag);
    chkPanArrows_Click();
    txtSelectPixels->setText(QString::number(desktop.SelectPixels));
    txtDragPixels->setText(QString::number(desktop.DragPixels));
    txtShiftIncr->setText(editStepText(desktop.shiftincr));
    txtCtrlIncr->setText(editStepText(desktop.ctrlincr));
    txtAltIncr->setText(editStepText(desktop.altincr));
    showFlag(CheckAirToolBar, desktop.ToolBar);
    showFlag(chkFSUIPC, desktop.ShowFSUIPC);
    showFlag(CheckSave, desktop.AutoSaveFlag);
    showFlag(chkAutoReload, desktop.AutoReloadFlag);
    showFlag(chkAutoBackup, desktop.AutoBackupFlag);
    showFlag(chkZoomGrid, desktop.ZoomGridFlag);
    showFlag(chkXMLWindow, desktop.XMLWindowFlag);
    // Any value other than 1 selects the first button, so one of the two is chosen even for an
    // unexpected setting.
    checkOption(optConversion, desktop.CoordinateSystem == 1 ? 1 : 0);

    showFlag(CheckAirStatusBar, window.StatusBar);
    showFlag(CheckAirScrollBars, window.Scrollbars);
    // A grid that is off shows no spacing; ticking it proposes 1000 m.
    mGridSpace = window.showGrid ? window.GridSpaceM : 0;
    // Box first, handler second, as for the pan arrows. A visible grid of 2500 m shows 2500, while
    // a hidden one starts from 0, which CheckGrille_Click turns into 1000 once the box is ticked.
    showFlag(CheckGrille, window.showGrid);
    CheckGrille_Click();
    showFlag(CheckLat, window.ShowLatLong);
    showFlag(CheckTexture, window.showTexture);
    // Polygon points are only drawn with the polygons.
    showFlag(CheckAirPolPoint, window.ShowPolygons ? window.ShowPoints : int16_t{0});
    // While the window hides its polygons the box is unticked and cannot be changed by the user.
    CheckAirPolPoint->setEnabled(window.ShowPolygons != 0);
    showFlag(chkShowExclude, window.showExclude);
    showFlag(chkShowFlatten, window.showFlatten);
    showFlag(checkColor, window.showColoration);
    showFlag(chkShowCornerIndex, window.showCornerIndex);
    showFlag(chkSaveBGLDirectory, window.UseFileBGLDirectory);
    txtFileBGLPath->setText(scenery ? scenery->BGLDirectory : QString());
    // A scheme outside 0 to 2 falls back to the first button; a value of 5, for example, shows as
    // "Scheme 1 (Default)". The index passed on thus stays within the three buttons.
    checkOption(optFileColor,
                window.ColorScheme >= 0 && window.ColorScheme <= 2 ? window.ColorScheme : 0);
}

// Runs on a click and from fill. Unticking clears the box, and ticking again restores the number
// from fill, not what was typed since: with 200 loaded and 300 typed, off and on again gives 200.
void PreferencesDisplayPage::chkPanArrows_Click() {
    const bool on = chkPanArrows->isChecked();
    txtPanStep->setEnabled(on);
    txtPanStep->setText(on ? formatNumber(mPanStep, QStringLiteral("#0")) : QString());
}

// Works like chkPanArrows_Click for the grid, and dims the unit label together with the box.
void PreferencesDisplayPage::CheckGrille_Click() {
    const bool on = CheckGrille->isChecked();
    // A remembered spacing below 100 would be refused by the range given in kGridMessage, so it is
    // raised to 1000 before it is shown. A value of 0 becomes 1000, while 250 stays. The new value
    // is kept in mGridSpace.
    if (on && mGridSpace < 100)
        mGridSpace = 1000;
    TextGrille->setEnabled(on);
    Grille1->setEnabled(on);
    TextGrille->setText(on ? formatNumber(mGridSpace, QStringLiteral("###0")) : QString());
}

// An empty result from the folder dialog leaves the present path in place.
void PreferencesDisplayPage::Command14_Click() {
    const QString folder = browseForFolder(txtFileBGLPath->text());
    if (!folder.isEmpty())
        txtFileBGLPath->setText(folder);
}

QWidget* PreferencesDisplayPage::checkGrid() {
    // CheckGrille_Click leaves the box empty when the grid is off. The "0" gives store a number to
    // read, and no range check applies.
    if (!CheckGrille->isChecked()) {
        TextGrille->setText(QStringLiteral("0"));
        return nullptr;
    }
    // The text is replaced by the number read from it before the test, so after a refusal the user
    // sees the value that was judged. store later reads this same text again.
    const double spacing = gridSpacingFromText(TextGrille->text());
    TextGrille->setText(numText(spacing));
    if (gridSpacingAccepted(spacing))
        return nullptr;
    // The message is shown here, but the focus is left to the caller, which receives the box to
    // put it on.
    msgBox(kGridMessage, BoxButtons::OK, BoxIcon::Critical, errorTitle());
    return TextGrille;
}

bool PreferencesDisplayPage::numbersFit() {
    // The pan step is a 32-bit setting, the radii 16-bit ones.
    const struct {
        // One row per box: the box, the name used for it in the message, and the largest number
        // its setting can hold.
        QLineEdit* box;
        const char* field;
        double most;
    } limits[] = {{txtPanStep, "Panning step", 2147483647.0},
                  {txtSelectPixels, "Select Search Radius", 32767},
                  {txtDragPixels, "Drag Pickup Radius", 32767}};
    // Stops at the first box refused, so one attempt reports one problem at a time. The lower
    // limit is far below any sensible entry, which leaves small and negative numbers to the
    // conversions in store. A radius of 40000 is refused here, as it exceeds 32767; 20 passes.
    for (const auto& limit : limits)
        if (refuseNumberOutside(limit.box, QLatin1String(limit.field), {-1e15, limit.most}))
            return false;
    return true;
}

// Writes into the two objects passed in and leaves the page unchanged. Call it only after
// checkGrid and numbersFit have accepted the entries. The BGL path is not written here;
// fileBGLPath hands it out.
void PreferencesDisplayPage::store(DesktopClass& desktop, WindowClass& window) const {
    desktop.PanArrowFlag = checkedFlag(chkPanArrows);
    // With the arrows off this box is empty, so panStepFromText must cope with an empty text.
    desktop.PanStep = panStepFromText(txtPanStep->text());
    desktop.SelectPixels = selectPixelsFromText(txtSelectPixels->text());
    desktop.DragPixels = dragPixelsFromText(txtDragPixels->text());
    desktop.shiftincr = editStepFromText(txtShiftIncr->text(), 100);
    desktop.ctrlincr = editStepFromText(txtCtrlIncr->text(), 500);
    desktop.altincr = editStepFromText(txtAltIncr->text(), 2000);
    desktop.ToolBar = checkedFlag(CheckAirToolBar);
    desktop.ShowFSUIPC = checkedFlag(chkFSUIPC);
    desktop.AutoSaveFlag = checkedFlag(CheckSave);
    desktop.AutoReloadFlag = checkedFlag(chkAutoReload);
    desktop.AutoBackupFlag = checkedFlag(chkAutoBackup);
    desktop.ZoomGridFlag = checkedFlag(chkZoomGrid);
    // This flag is written as 1 or 0 directly, unlike its neighbours, which go through
    // checkedFlag.
    desktop.XMLWindowFlag = chkXMLWindow->isChecked() ? 1 : 0;
    desktop.CoordinateSystem = optConversion[1]->isChecked() ? 1 : 0;

    window.StatusBar = checkedFlag(CheckAirStatusBar);
    window.Scrollbars = checkedFlag(CheckAirScrollBars);
    window.showGrid = checkedFlag(CheckGrille);
    // checkGrid has left the number read (or "0" for no grid) in the box.
    window.GridSpaceM = cLng(gridSpacingFromText(TextGrille->text()));
    window.ShowLatLong = checkedFlag(CheckLat);
    window.showTexture = checkedFlag(CheckTexture);
    window.ShowPoints = checkedFlag(CheckAirPolPoint);
    window.showExclude = checkedFlag(chkShowExclude);
    window.showFlatten = checkedFlag(chkShowFlatten);
    window.showColoration = checkedFlag(checkColor);
    window.showCornerIndex = checkedFlag(chkShowCornerIndex);
    window.UseFileBGLDirectory = checkedFlag(chkSaveBGLDirectory);
    // A negative result means that no button is chosen; the window then keeps the scheme it had.
    const int scheme = checkedOption(optFileColor);
    if (scheme >= 0)
        window.ColorScheme = static_cast<int16_t>(scheme);
}

// Gives the text exactly as it stands in the box, without trimming a trailing separator as the
// folders page does for its folders.
QString PreferencesDisplayPage::fileBGLPath() const {
    return txtFileBGLPath->text();
}

} // namespace vmk
