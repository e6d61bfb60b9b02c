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

const QString kGridMessage = QStringLiteral("Grid distance value must be numeric, greater or "
                                            "equal than 100 and less than 10000 meters.");
const QString kWindowOptions = QStringLiteral(" Window Options");

// A number box with its caption before and its unit after.
QHBoxLayout* numberRow(QWidget* parent, const QString& caption, QLineEdit* box, QLabel* unit) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, parent), 1);
    box->setMaximumWidth(80);
    row->addWidget(box);
    row->addWidget(unit);
    return row;
}

} // namespace

PreferencesDisplayPage::PreferencesDisplayPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageDisplay"));
    buildDesktopOptions();
    buildFileOptions();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraDesktopOptions, 1);
    layout->addWidget(frmFileOptions, 1);

    connect(chkPanArrows, &QCheckBox::clicked, this, [this] { chkPanArrows_Click(); });
    connect(CheckGrille, &QCheckBox::clicked, this, [this] { CheckGrille_Click(); });
    connect(TextGrille, &QLineEdit::textEdited, this, &PreferencesDisplayPage::gridSpacingEdited);
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
}

void PreferencesDisplayPage::buildDesktopOptions() {
    fraDesktopOptions =
        NamedFrame(this, QStringLiteral("fraDesktopOptions"), QStringLiteral("Desktop Options"));
    QWidget* f = fraDesktopOptions;
    chkPanArrows = NamedCheckBox(f, QStringLiteral("chkPanArrows"),
                                 QStringLiteral("Enable Panning Cursor Arrows"));
    txtPanStep = NamedTextBox(f, QStringLiteral("txtPanStep"));
    txtSelectPixels = NamedTextBox(f, QStringLiteral("txtSelectPixels"));
    txtDragPixels = NamedTextBox(f, QStringLiteral("txtDragPixels"));
    fraEditingStep =
        NamedFrame(f, QStringLiteral("fraEditingStep"), QStringLiteral("Object Editing Step Size"));
    txtShiftIncr = NamedTextBox(fraEditingStep, QStringLiteral("txtShiftIncr"));
    txtCtrlIncr = NamedTextBox(fraEditingStep, QStringLiteral("txtCtrlIncr"));
    txtAltIncr = NamedTextBox(fraEditingStep, QStringLiteral("txtAltIncr"));
    // The design captions of the controls that have two languages are the
    // French ones; setCaptions gives the English.
    CheckAirToolBar =
        NamedCheckBox(f, QStringLiteral("CheckAirToolBar"), QStringLiteral("&Barre d'&outils"));
    chkFSUIPC =
        NamedCheckBox(f, QStringLiteral("chkFSUIPC"), QStringLiteral("Show FSUIPC Status Bar"));
    CheckSave = NamedCheckBox(f, QStringLiteral("CheckSave"),
                              QStringLiteral("&Sauvegarde auto avant génération"));
    chkAutoReload = NamedCheckBox(f, QStringLiteral("chkAutoReload"),
                                  QStringLiteral("Reload last File upon Startup"));
    chkAutoBackup =
        NamedCheckBox(f, QStringLiteral("chkAutoBackup"),
                      QStringLiteral("Create a backup VMK file in Recycle Bin upon loading"));
    chkZoomGrid = NamedCheckBox(f, QStringLiteral("chkZoomGrid"),
                                QStringLiteral("Keep Grid Visible at High Zoom"));
    chkXMLWindow = NamedCheckBox(f, QStringLiteral("chkXMLWindow"),
                                 QStringLiteral("Show Window when running BGLComp"));
    fraConversion =
        NamedFrame(f, QStringLiteral("fraConversion"), QStringLiteral("Coordinate Conversion"));
    optConversion = NamedOptions(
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
    for (QWidget* box : {CheckAirToolBar, chkFSUIPC, CheckSave, chkAutoReload, chkAutoBackup,
                         chkZoomGrid, chkXMLWindow})
        layout->addWidget(box);
    layout->addWidget(fraConversion);
    layout->addStretch(1);
}

void PreferencesDisplayPage::buildFileOptions() {
    frmFileOptions = NamedFrame(this, QStringLiteral("frmFileOptions"), kWindowOptions);
    QWidget* f = frmFileOptions;
    CheckAirStatusBar =
        NamedCheckBox(f, QStringLiteral("CheckAirStatusBar"), QStringLiteral("&Barre d'é&tat"));
    CheckAirScrollBars = NamedCheckBox(f, QStringLiteral("CheckAirScrollBars"),
                                       QStringLiteral("&Barres de défilement"));
    CheckGrille =
        NamedCheckBox(f, QStringLiteral("CheckGrille"), QStringLiteral("Afficher &grille"));
    TextGrille = NamedTextBox(f, QStringLiteral("TextGrille"));
    TextGrille->setMaximumWidth(80);
    Grille1 = NamedLabel(f, QStringLiteral("Grille1"), QStringLiteral("mètres"));
    CheckLat = NamedCheckBox(f, QStringLiteral("CheckLat"), QStringLiteral("Afficher &lat/lon"));
    CheckTexture = NamedCheckBox(f, QStringLiteral("CheckTexture"),
                                 QStringLiteral("Existence des fichiers &textures"));
    CheckAirPolPoint = NamedCheckBox(f, QStringLiteral("CheckAirPolPoint"),
                                     QStringLiteral("Afficher points de pol&ygones"));
    chkShowExclude =
        NamedCheckBox(f, QStringLiteral("chkShowExclude"), QStringLiteral("Afficher Exclude Area"));
    chkShowFlatten =
        NamedCheckBox(f, QStringLiteral("chkShowFlatten"), QStringLiteral("Afficher Flatten Area"));
    checkColor =
        NamedCheckBox(f, QStringLiteral("checkColor"), QStringLiteral("Afficher &Coleur objets"));
    chkShowCornerIndex = NamedCheckBox(f, QStringLiteral("chkShowCornerIndex"),
                                       QStringLiteral("Show Apron Corner Numbers"));
    chkSaveBGLDirectory =
        NamedCheckBox(f, QStringLiteral("chkSaveBGLDirectory"),
                      QStringLiteral("Save BGL File Location with KRV Scenery File"));
    Label21 = NamedLabel(f, QStringLiteral("Label21"), QStringLiteral("Chemin fichiers BGL :"));
    txtFileBGLPath = NamedTextBox(f, QStringLiteral("txtFileBGLPath"));
    Command14 = BrowseButton(f, QStringLiteral("Command14"));
    fraFileColor =
        NamedFrame(f, QStringLiteral("fraFileColor"), QStringLiteral("File Color Scheme"));
    optFileColor = NamedOptions(fraFileColor, QStringLiteral("optFileColor"),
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
    layout->addLayout(PathRow(Label21, txtFileBGLPath, Command14));
    layout->addWidget(fraFileColor);
    layout->addStretch(1);
}

void PreferencesDisplayPage::setCaptions(bool french) {
    SetCaptions(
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

void PreferencesDisplayPage::fill(const DesktopClass& desktop, const WindowClass& window,
                                  const SceneryModelClass* scenery) {
    frmFileOptions->setTitle((scenery ? scenery->filename : QString()) + kWindowOptions);

    // With the arrows off the box is empty; ticking it proposes 50 m.
    mPanStep = desktop.PanArrowFlag ? desktop.PanStep : 50;
    ShowFlag(chkPanArrows, desktop.PanArrowFlag);
    chkPanArrows_Click();
    txtSelectPixels->setText(QString::number(desktop.SelectPixels));
    txtDragPixels->setText(QString::number(desktop.DragPixels));
    txtShiftIncr->setText(EditStepText(desktop.shiftincr));
    txtCtrlIncr->setText(EditStepText(desktop.ctrlincr));
    txtAltIncr->setText(EditStepText(desktop.altincr));
    ShowFlag(CheckAirToolBar, desktop.ToolBar);
    ShowFlag(chkFSUIPC, desktop.ShowFSUIPC);
    ShowFlag(CheckSave, desktop.AutoSaveFlag);
    ShowFlag(chkAutoReload, desktop.AutoReloadFlag);
    ShowFlag(chkAutoBackup, desktop.AutoBackupFlag);
    ShowFlag(chkZoomGrid, desktop.ZoomGridFlag);
    ShowFlag(chkXMLWindow, desktop.XMLWindowFlag);
    CheckOption(optConversion, desktop.CoordinateSystem == 1 ? 1 : 0);

    ShowFlag(CheckAirStatusBar, window.StatusBar);
    ShowFlag(CheckAirScrollBars, window.Scrollbars);
    // A grid that is off shows no spacing; ticking it proposes 1000 m.
    mGridSpace = window.showGrid ? window.GridSpaceM : 0;
    ShowFlag(CheckGrille, window.showGrid);
    CheckGrille_Click();
    ShowFlag(CheckLat, window.ShowLatLong);
    ShowFlag(CheckTexture, window.showTexture);
    // Polygon points are only drawn with the polygons.
    ShowFlag(CheckAirPolPoint, window.ShowPolygons ? window.ShowPoints : int16_t{0});
    CheckAirPolPoint->setEnabled(window.ShowPolygons != 0);
    ShowFlag(chkShowExclude, window.showExclude);
    ShowFlag(chkShowFlatten, window.showFlatten);
    ShowFlag(checkColor, window.showColoration);
    ShowFlag(chkShowCornerIndex, window.showCornerIndex);
    ShowFlag(chkSaveBGLDirectory, window.UseFileBGLDirectory);
    txtFileBGLPath->setText(scenery ? scenery->BGLDirectory : QString());
    CheckOption(optFileColor,
                window.ColorScheme >= 0 && window.ColorScheme <= 2 ? window.ColorScheme : 0);
}

void PreferencesDisplayPage::chkPanArrows_Click() {
    const bool on = chkPanArrows->isChecked();
    txtPanStep->setEnabled(on);
    txtPanStep->setText(on ? FormatNumber(mPanStep, QStringLiteral("#0")) : QString());
}

void PreferencesDisplayPage::CheckGrille_Click() {
    const bool on = CheckGrille->isChecked();
    if (on && mGridSpace < 100)
        mGridSpace = 1000;
    TextGrille->setEnabled(on);
    Grille1->setEnabled(on);
    TextGrille->setText(on ? FormatNumber(mGridSpace, QStringLiteral("###0")) : QString());
}

void PreferencesDisplayPage::Command14_Click() {
    const QString folder = BrowseForFolder(txtFileBGLPath->text());
    if (!folder.isEmpty())
        txtFileBGLPath->setText(folder);
}

QWidget* PreferencesDisplayPage::checkGrid() {
    if (!CheckGrille->isChecked()) {
        TextGrille->setText(QStringLiteral("0"));
        return nullptr;
    }
    const double spacing = GridSpacingFromText(TextGrille->text());
    TextGrille->setText(NumText(spacing));
    if (GridSpacingAccepted(spacing))
        return nullptr;
    MsgBox(kGridMessage, BoxButtons::OK, BoxIcon::Critical, ErrorTitle());
    return TextGrille;
}

void PreferencesDisplayPage::store(DesktopClass& desktop, WindowClass& window) const {
    desktop.PanArrowFlag = CheckedFlag(chkPanArrows);
    desktop.PanStep = PanStepFromText(txtPanStep->text());
    desktop.SelectPixels = SelectPixelsFromText(txtSelectPixels->text());
    desktop.DragPixels = DragPixelsFromText(txtDragPixels->text());
    desktop.shiftincr = EditStepFromText(txtShiftIncr->text(), 100);
    desktop.ctrlincr = EditStepFromText(txtCtrlIncr->text(), 500);
    desktop.altincr = EditStepFromText(txtAltIncr->text(), 2000);
    desktop.ToolBar = CheckedFlag(CheckAirToolBar);
    desktop.ShowFSUIPC = CheckedFlag(chkFSUIPC);
    desktop.AutoSaveFlag = CheckedFlag(CheckSave);
    desktop.AutoReloadFlag = CheckedFlag(chkAutoReload);
    desktop.AutoBackupFlag = CheckedFlag(chkAutoBackup);
    desktop.ZoomGridFlag = CheckedFlag(chkZoomGrid);
    desktop.XMLWindowFlag = chkXMLWindow->isChecked() ? 1 : 0;
    desktop.CoordinateSystem = optConversion[1]->isChecked() ? 1 : 0;

    window.StatusBar = CheckedFlag(CheckAirStatusBar);
    window.Scrollbars = CheckedFlag(CheckAirScrollBars);
    window.showGrid = CheckedFlag(CheckGrille);
    // checkGrid has left the number read (or "0" for no grid) in the box.
    window.GridSpaceM = CLng(GridSpacingFromText(TextGrille->text()));
    window.ShowLatLong = CheckedFlag(CheckLat);
    window.showTexture = CheckedFlag(CheckTexture);
    window.ShowPoints = CheckedFlag(CheckAirPolPoint);
    window.showExclude = CheckedFlag(chkShowExclude);
    window.showFlatten = CheckedFlag(chkShowFlatten);
    window.showColoration = CheckedFlag(checkColor);
    window.showCornerIndex = CheckedFlag(chkShowCornerIndex);
    window.UseFileBGLDirectory = CheckedFlag(chkSaveBGLDirectory);
    const int scheme = CheckedOption(optFileColor);
    if (scheme >= 0)
        window.ColorScheme = static_cast<int16_t>(scheme);
}

QString PreferencesDisplayPage::fileBGLPath() const {
    return txtFileBGLPath->text();
}

} // namespace vmk
