// The controls of the coastline tool and where they stand: the display
// options and the buttons outside the tabs, the three tabs, the menu bar.
#include "airport/dialog_controls.h"
#include "areas/coastliner_dialog.h"
#include "areas/coastliner_lists.h"
#include "map/window_class.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The steps shown by buildDrawTab. The string pieces are joined with nothing between them, so a
// piece that breaks off inside a sentence must keep the space at its end. The text is read as
// Latin-1 and then as HTML: a character outside Latin-1 would come out wrong, and a plain < or &
// in the wording would have to be written as an entity.
const char* const kInstructions =
    "<b>1. Press Create Outline: this dialog closes and the map shows.<br>"
    "2. Press the left mouse button where the outline starts and hold it down while you go "
    "round the shoreline.<br>"
    "3. End where you started and release the button.<br>"
    "4. The dialog returns with points closely spaced round the outline; they can then be "
    "moved on the map like the points of a polygon.<br>"
    "5. The point spacing changes the number of points: a larger spacing gives fewer "
    "points.<br>"
    "Press Esc on the map to come back without a new outline.</b>";

// A combo box that takes typed text as well as a picked item.
QComboBox* newTypedList(QWidget* parent, const QString& name, const QStringList& items) {
    QComboBox* list = newList(parent, name, items);
    list->setEditable(true);
    // By default Qt adds typed text to an editable list as a new item when Enter is pressed. With
    // this setting the list stays as it was passed in and a typed value lives in the edit field
    // alone, so it has to be read as the current text, not through the item index.
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

// A label for a value that is written at run time. The minimum width keeps its grid column open
// while the text is empty or short, so the neighbours do not jump when a value appears.
QLabel* newCaption(QWidget* parent, const QString& name) {
    QLabel* label = newLabel(parent, name);
    label->setMinimumWidth(40);
    return label;
}

// A box for a number that the program writes. Read-only stops the user's typing but not setText,
// and the text can still be selected and copied.
QLineEdit* newCountBox(QWidget* parent, const QString& name) {
    QLineEdit* box = newBox(parent, name);
    box->setReadOnly(true);
    box->setMaximumWidth(60);
    return box;
}

} // namespace

// Creates the controls and sets the control members, which are null before it runs. The order
// counts: the pages and the menu bar must exist before the layouts take them in, and the loop over
// the buttons comes last because it reaches just those already parented under the dialog. mWindow
// must be set, since its background colour is read at once.
void frmCoastliner::buildControls() {
    display.build(this, mWindow->Colors.clrBackground, QStringLiteral("Display Options"));
    // The shared display options bring a comment box and a default colour button that this dialog
    // does not show. They are hidden, not deleted, so the pointers in display stay valid.
    display.TextComment->hide();
    display.cmdDefaultColor->hide();
    // The caption of the hidden comment box is found by its text. The comparison is exact: if the
    // wording in the shared options changes, the caption stays visible with no box beside it.
    for (QLabel* label : display.Frame3->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Comment:"))
            label->hide();

    cmdLWMSource = newButton(this, QStringLiteral("cmdLWMSource"), QStringLiteral("LWM Source"));
    cmdVTPSource = newButton(this, QStringLiteral("cmdVTPSource"), QStringLiteral("VTP Source"));
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("&Help"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The pages come back without a parent, and addTab hands them to the tab widget, which then
    // owns them. The order of the calls fixes the tab indexes: 0 for the location, 1 for the
    // sources, 2 for drawing.
    SSTab1->addTab(buildLocationTab(), QStringLiteral("General / Location "));
    SSTab1->addTab(buildSourcesTab(), QStringLiteral(" LWM / VTP "));
    SSTab1->addTab(buildDrawTab(), QStringLiteral("Draw Data Points "));
    buildMenus();

    auto* side = new QVBoxLayout;
    side->addWidget(display.Frame3);
    side->addWidget(cmdLWMSource);
    side->addWidget(cmdVTPSource);
    // The stretch takes up the spare height, which keeps the source buttons under the display
    // options and pushes OK, Cancel and Help to the bottom.
    side->addStretch();
    side->addWidget(Command3);
    side->addWidget(Command1);
    side->addWidget(Command2);
    auto* body = new QHBoxLayout;
    // With the factor 1 here and none on the side column, extra width goes to the tabs when the
    // dialog grows.
    body->addWidget(SSTab1, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    // The layout sets the bar above its contents and keeps room for it. buildMenus must have run
    // by now, or menuBar would still be null.
    layout->setMenuBar(menuBar);
    layout->addLayout(body);
    // Enter in a box presses no button: several of them write files.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

// Builds the first page: the project texts above, the position and its place in the terrain grid
// below. The page has no parent until the caller passes it to addTab, while its controls belong to
// the two frames, so they are deleted along with the page.
QWidget* frmCoastliner::buildLocationTab() {
    auto* tab = new QWidget;
    QGroupBox* general =
        newFrame(tab, QStringLiteral("fraGeneral"), QStringLiteral("General Properties"));
    txtprojectname = newBox(general, QStringLiteral("txtprojectname"));
    txtauthorname = newBox(general, QStringLiteral("txtauthorname"));
    txtcomments = newBox(general, QStringLiteral("txtcomments"));
    auto* g = new QGridLayout(general);
    addLabeledRow(g, 0, new QLabel(QStringLiteral("Project Name"), general), txtprojectname);
    addLabeledRow(g, 1, new QLabel(QStringLiteral("Author Name"), general), txtauthorname);
    addLabeledRow(g, 2, new QLabel(QStringLiteral("Comments"), general), txtcomments);

    QGroupBox* location =
        newFrame(tab, QStringLiteral("fraLocation"), QStringLiteral("Location Properties"));
    txtlatdeg = newBox(location, QStringLiteral("txtlatdeg"));
    txtlatmin = newBox(location, QStringLiteral("txtlatmin"));
    txtlongdeg = newBox(location, QStringLiteral("txtlongdeg"));
    txtlongmin = newBox(location, QStringLiteral("txtlongmin"));
    // Whole signed degrees ("-" for south and west) and the minutes of a
    // place on the Earth.
    const NumberRange minutes{0, 60, true, false};
    limitNumber(txtlatdeg, QStringLiteral("Latitude degrees"), wholeBetween(-90, 90));
    limitNumber(txtlatmin, QStringLiteral("Latitude minutes"), minutes);
    limitNumber(txtlongdeg, QStringLiteral("Longitude degrees"), wholeBetween(-180, 180));
    limitNumber(txtlongmin, QStringLiteral("Longitude minutes"), minutes);
    lbllatdd = newCaption(location, QStringLiteral("lbllatdd"));
    lbllongdd = newCaption(location, QStringLiteral("lbllongdd"));
    cmdcalculate = newButton(location, QStringLiteral("cmdcalculate"), QStringLiteral("Calculate"));
    // These are labels, so the cell and area can be read here but not typed. The drawing page has
    // number boxes of its own for the same four values.
    lblcellx = newCaption(location, QStringLiteral("lblcellx"));
    lblcelly = newCaption(location, QStringLiteral("lblcelly"));
    lblareax = newCaption(location, QStringLiteral("lblareax"));
    lblareay = newCaption(location, QStringLiteral("lblareay"));
    // One grid serves both halves of the frame. Columns 1 and 2 hold degrees and minutes in rows 1
    // and 2, then X and Y in row 5 for the cell and row 7 for the area; column 3 takes the
    // computed latitude and longitude captions.
    auto* l = new QGridLayout(location);
    l->addWidget(new QLabel(QStringLiteral("Deg"), location), 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Min"), location), 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Latitude  N-S"), location), 1, 0);
    l->addWidget(txtlatdeg, 1, 1);
    l->addWidget(txtlatmin, 1, 2);
    l->addWidget(lbllatdd, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Longitude E-W"), location), 2, 0);
    l->addWidget(txtlongdeg, 2, 1);
    l->addWidget(txtlongmin, 2, 2);
    l->addWidget(lbllongdd, 2, 3);
    // The hint spans the four columns; in column 0 alone its length would push the boxes far to
    // the right.
    l->addWidget(new QLabel(QStringLiteral("    Use minus (-) for South Latitudes   and West "
                                           "Longitudes"),
                            location),
                 3, 0, 1, 4);
    l->addWidget(cmdcalculate, 4, 0);
    l->addWidget(new QLabel(QStringLiteral("X  CELL  Y"), location), 4, 1);
    l->addWidget(new QLabel(QStringLiteral("LOD 8"), location), 4, 2);
    l->addWidget(lblcellx, 5, 1);
    l->addWidget(lblcelly, 5, 2);
    l->addWidget(new QLabel(QStringLiteral("X  AREA  Y"), location), 6, 1);
    l->addWidget(new QLabel(QStringLiteral("LOD 13"), location), 6, 2);
    l->addWidget(lblareax, 7, 1);
    l->addWidget(lblareay, 7, 2);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(general);
    layout->addWidget(location);
    layout->addStretch();
    return tab;
}

// Builds the second page, with one check box and one frame for either source. The check boxes are
// children of the page and not of the frames, so disabling a frame leaves the box that switches
// its source usable.
QWidget* frmCoastliner::buildSourcesTab() {
    auto* tab = new QWidget;
    chkLWMActive = newCheck(tab, QStringLiteral("chkLWMActive"), QStringLiteral("LWM Active"));
    fraLWMProperties =
        newFrame(tab, QStringLiteral("fraLWMProperties"), QStringLiteral("LWM Properties"));
    txtAltitude = newBox(fraLWMProperties, QStringLiteral("txtAltitude"));
    // The range is a shared constant and has to admit -9999, because the hint further down tells
    // the user to type that value.
    limitNumber(txtAltitude, QStringLiteral("Altitude Adjustment"), kAltitudeRange);
    QGroupBox* mask =
        newFrame(fraLWMProperties, QStringLiteral("fraLWMask"), QStringLiteral("Land/Water Mask"));
    // Index 0 is water and index 1 is land, and code that uses LWMask depends on that order. Qt
    // makes radio buttons with the same parent exclude one another, so the pair has a frame of its
    // own.
    LWMask[0] = newOption(mask, arrayName(QStringLiteral("LWMask"), 0), QStringLiteral("Water"));
    LWMask[1] = newOption(mask, arrayName(QStringLiteral("LWMask"), 1), QStringLiteral("  Land"));
    auto* maskRow = new QHBoxLayout(mask);
    maskRow->addWidget(LWMask[0]);
    maskRow->addWidget(LWMask[1]);
    auto* lwm = new QGridLayout(fraLWMProperties);
    lwm->addWidget(new QLabel(QStringLiteral("Altitude Adjustment"), fraLWMProperties), 0, 0);
    lwm->addWidget(txtAltitude, 0, 1);
    lwm->addWidget(new QLabel(QStringLiteral("Meters"), fraLWMProperties), 0, 2);
    lwm->addWidget(
        new QLabel(QStringLiteral("Whole number meters only for Flatten"), fraLWMProperties), 1, 0,
        1, 3);
    lwm->addWidget(new QLabel(QStringLiteral("Type  -9999  for non-flattening mesh clinging poly"),
                              fraLWMProperties),
                   2, 0, 1, 3);
    lwm->addWidget(mask, 3, 0, 1, 3);

    chkVTPActive = newCheck(tab, QStringLiteral("chkVTPActive"), QStringLiteral("VTP Active"));
    fraVTPProperties =
        newFrame(tab, QStringLiteral("fraVTPProperties"), QStringLiteral("VTP Properties"));
    QGroupBox* mode =
        newFrame(fraVTPProperties, QStringLiteral("fraLinePoly"), QStringLiteral("Line/Poly Mode"));
    // Index 0 is the line mode and index 1 the polygon mode. The separate frame keeps this choice
    // independent of other radio buttons, as with the mask above.
    optVTPLinePoly[0] =
        newOption(mode, arrayName(QStringLiteral("optVTPLinePoly"), 0), QStringLiteral(" Line"));
    optVTPLinePoly[1] =
        newOption(mode, arrayName(QStringLiteral("optVTPLinePoly"), 1), QStringLiteral("Poly"));
    auto* modeRow = new QHBoxLayout(mode);
    modeRow->addWidget(optVTPLinePoly[0]);
    modeRow->addWidget(optVTPLinePoly[1]);
    // The items include headings and separator lines, so an index in this list is not a type code.
    // Index 0 is a heading, for example, and code 1024 stands at index 1.
    cbovtptype = newTypedList(fraVTPProperties, QStringLiteral("cbovtptype"), vtpTypeItems());
    txtvtplinewidth = newBox(fraVTPProperties, QStringLiteral("txtvtplinewidth"));
    // The record keeps a whole 16-bit width; a line of width 0 draws nothing.
    limitNumber(txtvtplinewidth, QStringLiteral("Line Width"), wholeBetween(1, 32767));
    cbolayer = newTypedList(fraVTPProperties, QStringLiteral("cbolayer"), vtpLayerItems());
    cbolandclass = newTypedList(fraVTPProperties, QStringLiteral("cbolandclass"), landClassItems());
    auto* vtp = new QGridLayout(fraVTPProperties);
    vtp->addWidget(mode, 0, 0, 1, 2);
    addLabeledRow(
        vtp, 1,
        new QLabel(QStringLiteral("Select or type Road/Line/Shoreline or Poly"), fraVTPProperties),
        cbovtptype);
    addLabeledRow(vtp, 2,
                  new QLabel(QStringLiteral("Road/Line/shoreline Width (only)"), fraVTPProperties),
                  txtvtplinewidth);
    addLabeledRow(vtp, 3, new QLabel(QStringLiteral("Select Line/Poly Layer"), fraVTPProperties),
                  cbolayer);
    addLabeledRow(
        vtp, 4,
        new QLabel(QStringLiteral("Select or type LandClass Values (Optional)"), fraVTPProperties),
        cbolandclass);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(chkLWMActive);
    layout->addWidget(fraLWMProperties);
    layout->addWidget(chkVTPActive);
    layout->addWidget(fraVTPProperties);
    layout->addStretch();
    return tab;
}

// Builds the third page: the outline button, the grid position and the picture on the left, the
// two line lists on the right. It installs this dialog as event filter on the picture and on both
// lists, so eventFilter can be called before the whole page is finished.
QWidget* frmCoastliner::buildDrawTab() {
    auto* tab = new QWidget;
    cmdDraw = newButton(tab, QStringLiteral("cmdDraw"), QStringLiteral("Create Outline"));
    txtPointSpacing = newBox(tab, QStringLiteral("txtPointSpacing"));
    // The spacing starts at 25, in metres as the caption beside the box says.
    txtPointSpacing->setText(QStringLiteral("25"));
    rtfInstructions = new QTextEdit(tab);
    rtfInstructions->setObjectName(QStringLiteral("rtfInstructions"));
    rtfInstructions->setReadOnly(true);
    // setHtml is needed for the bold text and the line breaks; as plain text the tags themselves
    // would show.
    rtfInstructions->setHtml(QString::fromLatin1(kInstructions));
    txtcellx = newBox(tab, QStringLiteral("txtcellx"));
    txtcelly = newBox(tab, QStringLiteral("txtcelly"));
    txtareax = newBox(tab, QStringLiteral("txtareax"));
    txtareay = newBox(tab, QStringLiteral("txtareay"));
    // The terrain grid has 768 x 512 cells of 32 x 32 areas; the record keeps
    // whole numbers.
    limitNumber(txtcellx, QStringLiteral("Cell X"), wholeBetween(0, 767));
    // Counting starts at 0, so the last cell is 767 by 511 and the last area in a cell is 31 by
    // 31.
    limitNumber(txtcelly, QStringLiteral("Cell Y"), wholeBetween(0, 511));
    limitNumber(txtareax, QStringLiteral("Area X"), wholeBetween(0, 31));
    limitNumber(txtareay, QStringLiteral("Area Y"), wholeBetween(0, 31));
    cmdload = newButton(tab, QStringLiteral("cmdload"), QStringLiteral("Load 256x256 Image"));
    Picture1 = newLabel(tab, QStringLiteral("Picture1"));
    // The size is fixed to that of the image named on the load button. A layout that stretched or
    // shrank the label would break the match between a mouse position and a place in the image.
    Picture1->setFixedSize(256, 256);
    Picture1->setFrameShape(QFrame::Box);
    // Without tracking, Qt reports mouse moves just while a button is held down, and a plain move
    // over the picture would go unnoticed.
    Picture1->setMouseTracking(true);
    // A QLabel has no signal for mouse moves or presses, so the dialog watches its events. Members
    // set below this line are still null when the first ones arrive.
    Picture1->installEventFilter(this);
    lblx = newCaption(tab, QStringLiteral("lblx"));
    lbly = newCaption(tab, QStringLiteral("lbly"));
    lblvtp2x = newCaption(tab, QStringLiteral("lblvtp2x"));
    lblvtp2y = newCaption(tab, QStringLiteral("lblvtp2y"));

    lstLWM = new QListWidget(tab);
    lstLWM->setObjectName(QStringLiteral("lstLWM"));
    lstVTP = new QListWidget(tab);
    lstVTP->setObjectName(QStringLiteral("lstVTP"));
    for (QListWidget* list : {lstLWM, lstVTP}) {
        // Several lines can be picked with Shift and Ctrl, which gives xListRemoveSelected more
        // than one line to remove at a time.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Mouse events of an item view go to its viewport, not to the list widget, so the filter
        // must sit there. In eventFilter the watched object is therefore the viewport.
        list->viewport()->installEventFilter(this);
    }
    txtlwmnumber = newCountBox(tab, QStringLiteral("txtlwmnumber"));
    txtvtpnumber = newCountBox(tab, QStringLiteral("txtvtpnumber"));
    chklwmnodata = newCheck(tab, QStringLiteral("chklwmnodata"), QStringLiteral("Send NO Data"));
    chkvtpnodata = newCheck(tab, QStringLiteral("chkvtpnodata"), QStringLiteral(" Send NO Data"));
    cmdlwm = newButton(tab, QStringLiteral("cmdlwm"), QStringLiteral("Create Source"));
    cmdvtp = newButton(tab, QStringLiteral("cmdvtp"), QStringLiteral("Create Source"));
    cmdlwmclearlistitem =
        newButton(tab, QStringLiteral("cmdlwmclearlistitem"), QStringLiteral("Remove Selected"));
    cmdvtpclearitem =
        newButton(tab, QStringLiteral("cmdvtpclearitem"), QStringLiteral("Remove Selected"));
    cmdclearlwmlist =
        newButton(tab, QStringLiteral("cmdclearlwmlist"), QStringLiteral("Clear List"));
    cmdclearvtplist =
        newButton(tab, QStringLiteral("cmdclearvtplist"), QStringLiteral("Clear List"));

    auto* place = new QGridLayout;
    place->addWidget(cmdDraw, 0, 0);
    place->addWidget(new QLabel(QStringLiteral("Point Spacing (m)"), tab), 0, 1);
    place->addWidget(txtPointSpacing, 0, 2);
    place->addWidget(new QLabel(QStringLiteral("Cell"), tab), 1, 0);
    place->addWidget(txtcellx, 1, 1);
    place->addWidget(txtcelly, 1, 2);
    place->addWidget(new QLabel(QStringLiteral("Area"), tab), 2, 0);
    place->addWidget(txtareax, 2, 1);
    place->addWidget(txtareay, 2, 2);
    place->addWidget(cmdload, 3, 0);
    place->addWidget(new QLabel(QStringLiteral("X LWM Y"), tab), 4, 0);
    place->addWidget(lblx, 4, 1);
    place->addWidget(lbly, 4, 2);
    place->addWidget(new QLabel(QStringLiteral("X    VTP    Y"), tab), 5, 0);
    place->addWidget(lblvtp2x, 5, 1);
    place->addWidget(lblvtp2y, 5, 2);

    // Stacks one list with its count, check box and buttons, so that both lists get the same
    // arrangement. The column is returned without a parent and must be added to another layout,
    // which then owns it; the widgets already belong to the page.
    auto listColumn = [tab](QListWidget* list, const QString& countCaption, QLineEdit* count,
                            QCheckBox* noData, QPushButton* create, QPushButton* remove,
                            QPushButton* clear) {
        auto* column = new QVBoxLayout;
        auto* head = new QHBoxLayout;
        head->addWidget(new QLabel(countCaption, tab));
        head->addWidget(count);
        column->addLayout(head);
        column->addWidget(list);
        column->addWidget(noData);
        column->addWidget(create);
        column->addWidget(remove);
        column->addWidget(clear);
        return column;
    };
    auto* lists = new QHBoxLayout;
    lists->addLayout(listColumn(lstLWM, QStringLiteral("LWM Lines/Points"), txtlwmnumber,
                                chklwmnodata, cmdlwm, cmdlwmclearlistitem, cmdclearlwmlist));
    lists->addLayout(listColumn(lstVTP, QStringLiteral("VTP Lines/Points"), txtvtpnumber,
                                chkvtpnodata, cmdvtp, cmdvtpclearitem, cmdclearvtplist));

    auto* left = new QVBoxLayout;
    left->addLayout(place);
    left->addWidget(rtfInstructions);
    left->addWidget(Picture1);
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(left);
    // The lists take the extra width, since the picture in the left column cannot grow.
    layout->addLayout(lists, 1);
    return tab;
}

// Creates the menu bar and its actions without connecting them. Menus show their entries in the
// order of the calls, so moving a line here moves the entry on screen.
void frmCoastliner::buildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Adds one entry and returns its action, which the menu owns. The object name equals the
    // member's name, so the action can also be found by name from outside.
    auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    mnuopenproject = item(file, "mnuopenproject", "Open Project");
    file->addSeparator();
    mnusaveproject = item(file, "mnusaveproject", "Save Project");
    file->addSeparator();
    QMenu* lwm = file->addMenu(QStringLiteral("LWMSource"));
    mnucreatelwmsource = item(lwm, "mnucreatelwmsource", "Create LWMSource.asm");
    mnuviewlwmsource = item(lwm, "mnuviewlwmsource", "View LWMSource");
    QMenu* vtp = file->addMenu(QStringLiteral("VTPSource"));
    mnucreatevtpsource = item(vtp, "mnucreatevtpsource", "Create VTPSource.asm");
    mnuviewvtpsource = item(vtp, "mnuviewvtpsource", "View VTPSource");
    file->addSeparator();
    mnuexit = item(file, "mnuexit", "Exit");
    // This menu has no entries; its title merely draws a bar between File and Help.
    menuBar->addMenu(QStringLiteral("|"));
    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    mnuquickstart = item(help, "mnuquickstart", "Quick Start Guide");
    mnuhelptutorial = item(help, "mnuhelptutorial", "Coastliner Help Tutorial");
    help->addSeparator();
    mnulwmtutorial = item(help, "mnulwmtutorial", "LWM Tutorial");
    mnumenu = item(help, "mnumenu", "Menu and User Information");
    help->addSeparator();
    mnuabout = item(help, "mnuabout", "About");
}

} // namespace vmk
