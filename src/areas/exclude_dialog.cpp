/*
 * Builds and runs the modal editor of an exclusion area. The constructor lays out the controls and
 * fills them from gExcludeStruct; while the dialog is open, an edited corner row passes its X and
 * Y on to the rows beside it. OK (through checkAndStore) and the XML button both send the form
 * through FormToStruct, which writes the record and then derives its bounds. The scenery object
 * serves only for the caption and for making the XML.
 */
#include "areas/exclude_dialog.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "areas/area_dialog_support.h"
#include "areas/exclude_struct.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/window_class.h"
#include "platform/text_box_selection.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The check boxes in the order of kExcludeCategories, with their captions.
constexpr std::array<std::pair<const char*, const char*>, 8> kCategoryBoxes{{
    {"chkExclAll", "All Objects"},
    {"chkExclBeacons", "Beacons"},
    {"chkExclEffects", "Effects"},
    {"chkExclBldgs", "Generic Buildings"},
    {"chkExclLibrary", "Library Objects"},
    {"chkExclTaxiSigns", "Taxiway Signs"},
    {"chkExclTrigger", "Trigger Objects"},
    {"chkExclWindsock", "Windsock Objects"},
}};

// The corner sharing the X and the one sharing the Y of each corner (rows 0
// to 3: north-west, north-east, south-east, south-west).
constexpr std::array<int, 4> kRowSharingX{3, 2, 1, 0};
// Row 1 (north-east) shares its X with row 2 and its Y with row 0. Both tables are symmetric: the
// partner of a row's partner is the row itself.
constexpr std::array<int, 4> kRowSharingY{1, 0, 3, 2};

} // namespace

frmExclude::frmExclude(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                       QWidget* parent)
    : EditorDialog({QStringLiteral("ExcludeForm"),
                    EditorDialog::Placement::Position,
                    kAreaHelpContext,
                    {.cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmExclude"));
    // The controls come first: Form_Load writes into the check boxes, the corner list and the
    // display options made here.
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void frmExclude::buildControls() {
    const bool french = dialogsUseFrench();
    FrameComment = newFrame(this, QStringLiteral("FrameComment"),
                            french ? QStringLiteral("Description") : QStringLiteral("Comment"));
    auto* categoryFrame = newFrame(FrameComment, QStringLiteral("FrameCategories"),
                                   QStringLiteral("Exclude Categories"));
    auto* checks = new QVBoxLayout(categoryFrame);
    // Only the index ties a box to its flag: Form_Load and FormToStruct pair categories[i] with
    // kExcludeCategories[i], so a category added or moved in one table must be added or moved in
    // the other.
    for (size_t i = 0; i < categories.size(); ++i) {
        categories[i] = newCheck(categoryFrame, QLatin1String(kCategoryBoxes[i].first),
                                 QLatin1String(kCategoryBoxes[i].second));
        checks->addWidget(categories[i]);
    }
    vertices.build(this, *mScenery);
    vertices.rowEdited = [this](int row, double x, double y) { moveNeighbours(row, x, y); };
    buildAreaDisplay(display, this, mWindow->Colors.clrBackground);
    display.Frame3->setTitle(QStringLiteral("Display Options"));

    AreaButtons buttons = newAreaButtons(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    Command3 = buttons.ok;
    Command1 = buttons.cancel;
    Command2 = buttons.help;
    cmdXML = buttons.code;
    useButtons(Command3, Command1, Command2);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });

    auto* frameLayout = new QHBoxLayout(FrameComment);
    frameLayout->addWidget(categoryFrame);
    frameLayout->addWidget(display.Frame3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FrameComment);
    layout->addWidget(vertices.ListPoints);
    layout->addWidget(newPointListNote(this));
    layout->addLayout(buttons.row);
}

void frmExclude::Form_Load() {
    ExcludeStruct& s = gExcludeStruct;
    setWindowTitle(areaCaption(QStringLiteral("Exclude Area"), mObject, *mScenery));
    for (size_t i = 0; i < categories.size(); ++i)
        showCheck(categories[i], s.*kExcludeCategories[i].flag);
    vertices.fill(s);
    display.show(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
}

// The corner edited keeps the rectangle: the corner on its side takes its X,
// the corner on its edge its Y.
void frmExclude::moveNeighbours(int row, double x, double y) {
    // The neighbour tables hold only for a list of exactly four rows. With another count, or a row
    // outside 0 to 3, the other rows stay as they are.
    if (vertices.ListPoints->topLevelItemCount() != kExcludeCorners || row < 0 ||
        row >= kExcludeCorners)
        return;
    const int sharesX = kRowSharingX[static_cast<size_t>(row)];
    const int sharesY = kRowSharingY[static_cast<size_t>(row)];
    // Each neighbour changes in one coordinate and keeps its other one. Moving row 0 to x = 10, y
    // = 50 gives row 3 the X 10 and row 1 the Y 50; row 2, the opposite corner, is not touched.
    vertices.setRowPosition(sharesX, x, vertices.rowY(sharesX));
    vertices.setRowPosition(sharesY, vertices.rowX(sharesY), y);
}

void frmExclude::FormToStruct(ExcludeStruct& s) {
    display.store(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    for (size_t i = 0; i < categories.size(); ++i)
        s.*kExcludeCategories[i].flag = checkFrom(categories[i], 1);
    vertices.store(s);
    // Comes after vertices.store, because the bounds are computed from the corners just written.
    boundsFromCorners(s);
}

// No value of this form is refused, so the answer is true once the record is written.
bool frmExclude::checkAndStore() {
    FormToStruct(gExcludeStruct);
    return true;
}

// The record is stored before the XML is made and even when there is no object; in that case no
// code window opens. Nothing here closes the dialog.
void frmExclude::cmdXML_Click() {
    FormToStruct(gExcludeStruct);
    if (mObject)
        showCodeWindow(mObject->CreateXML(*mScenery, 1));
}

// gExcludeStruct must already hold the area's values, since the constructor reads them. exec
// returns when the dialog closes, so the references need to last only for this call.
void showExcludeDialog(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    frmExclude dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
