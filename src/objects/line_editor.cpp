/*
 * Lets the user edit a line of objects in a modal dialog that works on the shared edit records
 * instead of the line itself. gLineStruct and gSceneryObjectStruct must hold the line and its
 * repeated object before the dialog is constructed, as LineClass::TransferToStruct fills them.
 * Form_Load copies them into the controls, and FormToStruct brings the controls back into
 * gLineStruct for both OK and the XML button. Vertex edits wait in mEditedPoints until then.
 */
#include "objects/line_editor.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "map/window_class.h"
#include "objects/line_struct.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_dialog.h"
#include "platform/text_box_selection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace vmk {

// The scenery, window and object are borrowed and must outlive the dialog. A null object is
// allowed: the title then shows 0 and the XML button opens no window. The controls have to be
// built before Form_Load writes into them.
frmLineofObjects::frmLineofObjects(SceneryModelClass& scenery, WindowClass& window,
                                   SceneryObject* object, QWidget* parent)
    : EditorDialog({QStringLiteral("ObjectLineForm"),
                    EditorDialog::Placement::PositionAndSize,
                    0,
                    {.cancel = 0, .redraw = -1},
                    {.cancel = -1, .redraw = -1}},
                   parent),
      mScenery(&scenery), mWindow(&window), mObject(object) {
    setObjectName(QStringLiteral("frmLineofObjects"));
    buildControls();
    Form_Load();
    selectAllTextOnFocus(this);
}

void frmLineofObjects::buildControls() {
    const bool french = dialogsUseFrench();
    // Metres stand first and feet second, the order Form_Load relies on when it picks the entry
    // with feetIndex. FormToStruct reads the choice back against this same list, so the words and
    // their order must stay in step with the box.
    mUnitWords = french ? QStringList{QStringLiteral("Mètres"), QStringLiteral("Pieds")}
                        : QStringList{QStringLiteral("Meters"), QStringLiteral("Feet")};
    // A longer spacing read from a file is shown whole; only typing is limited.
    txtSpacing = navaidTextBox(QStringLiteral("txtSpacing"), this, 4);
    // A spacing of 0 would put every object on the first point.
    limitNumber(txtSpacing, QStringLiteral("Object Spacing"), kLengthRange);
    cboUnits = newList(this, QStringLiteral("cboUnits"), mUnitWords);
    txtObjectName = newBox(this, QStringLiteral("txtObjectName"));
    txtObjectID = newBox(this, QStringLiteral("txtObjectID"));
    // Name and ID only mirror the repeated object. They change through the Select Object button,
    // and FormToStruct never reads them.
    txtObjectName->setReadOnly(true);
    txtObjectID->setReadOnly(true);
    Label15 = newLabel(this, QStringLiteral("Label15"), QStringLiteral("Object ID:"));
    cmdSelect = newButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select Object"));
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    display.build(this, mWindow->Colors.clrBackground);
    display.Frame3->setTitle(QStringLiteral("Display Options"));
    // The column order is shared with the cells in fillPoints and with ListPoints_DblClick, which
    // reads the vertex number from column 0 and rewrites columns 1 and 2.
    ListPoints = newReportList(this, QStringLiteral("ListPoints"),
                               {QStringLiteral("Num"), QStringLiteral("Map X"),
                                QStringLiteral("Map Y"), QStringLiteral("Length"),
                                QStringLiteral("Latitude"), QStringLiteral("Longitude")},
                               {600, 1500, 1500, 1500, 1500, 1500});
    connect(ListPoints, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { ListPoints_DblClick(row); });

    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    Command1 = newButton(this, QStringLiteral("Command1"),
                         french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2 = newButton(this, QStringLiteral("Command2"),
                         french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    cmdXML = newButton(this, QStringLiteral("cmdXML"), QStringLiteral("XML"));
    useButtons(Command3, Command1);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });

    // Made without a parent: adding it to an outer layout below hands over its ownership, and the
    // outermost one belongs to the dialog.
    auto* object = new QGridLayout;
    object->addWidget(newLabel(this, QStringLiteral("lblObjectName"),
                               QStringLiteral("Object Name:"), txtObjectName),
                      0, 0);
    object->addWidget(txtObjectName, 0, 1);
    object->addWidget(Label15, 1, 0);
    object->addWidget(txtObjectID, 1, 1);
    object->addWidget(cmdSelect, 2, 1);
    object->addWidget(
        newLabel(this, QStringLiteral("lblSpacing"), QStringLiteral("Object Spacing:"), txtSpacing),
        3, 0);
    auto* spacing = new QHBoxLayout;
    spacing->addWidget(txtSpacing);
    spacing->addWidget(cboUnits);
    object->addLayout(spacing, 3, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(object);
    top->addWidget(display.Frame3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdXML);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ListPoints);
    layout->addWidget(newLabel(this, QStringLiteral("lblPointsHint"),
                               QStringLiteral("Double-click on a point to edit the coordinates")));
    layout->addLayout(buttons);
}

void frmLineofObjects::Form_Load() {
    const LineStruct& s = gLineStruct;
    setWindowTitle(QStringLiteral("Line of Scenery Objects ") +
                   Str(mObject ? mObject->Index() : 0) + QStringLiteral(" in ") +
                   mScenery->filename);
    display.show(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    // The box gets the number's own text, and FormToStruct stores a new spacing only when that
    // text has been changed.
    showNumber(txtSpacing, s.spacing.Number, numText(s.spacing.Number));
    showChoice(cboUnits, feetIndex(s.spacing.unit), s.spacing.unit);
    fillPoints();
    showRepeatedObject();
}

// Rebuilds the list from gLineStruct alone, so edits still waiting in mEditedPoints would not
// appear in it.
void frmLineofObjects::fillPoints() {
    const LineStruct& s = gLineStruct;
    ListPoints->clear();
    const int32_t n = usedLineVertices(s);
    const QString pattern = QStringLiteral("#0.00");
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& v = s.points[static_cast<size_t>(i - 1)];
        QString length;
        // Length is the map distance from the vertex before, so the first row has none. With
        // vertices at (0, 0) and (30, 40), row 2 shows 50.00.
        if (i > 1) {
            const VertexStruct& before = s.points[static_cast<size_t>(i - 2)];
            length = formatNumber(std::hypot(v.posX - before.posX, v.posY - before.posY), pattern);
        }
        // Constructing the item with the list as parent appends it there, and the list owns it
        // until clear() deletes it.
        auto* row = new QTreeWidgetItem(ListPoints);
        const QStringList cells{
            Str(i), formatNumber(v.posX, pattern), formatNumber(v.posY, pattern),
            length, latLonDMText(v.latitude),      latLonDMText(v.longitude)};
        for (int c = 0; c < cells.size(); ++c)
            row->setText(c, cells.at(c));
    }
}

// What the repeated object is, as the shared scenery object record says.
void frmLineofObjects::showRepeatedObject() {
    const SceneryObjectStruct& o = gSceneryObjectStruct;
    // The two boxes serve three kinds of object, and Label15 is reworded to say what the second
    // one holds. Any other kind leaves the boxes and the label as they were.
    if (o.subelement == kLibraryObjectKind) {
        txtObjectName->setText(o.objectName);
        txtObjectID->setText(o.objectGUID);
        Label15->setText(QStringLiteral("Object ID:"));
    } else if (o.subelement == kMDLObjectKind) {
        txtObjectName->setText(o.mdlObject->description);
        txtObjectID->setText(o.mdlObject->name);
        Label15->setText(QStringLiteral("Object Name:"));
    } else if (o.subelement == kMacroObjectKind) {
        // A macro's objectName is a path, shown here as file name and folder.
        txtObjectName->setText(GetFileName(o.objectName));
        txtObjectID->setText(GetDirectory(o.objectName));
        Label15->setText(QStringLiteral("File Path:"));
    }
}

void frmLineofObjects::ListPoints_DblClick(QTreeWidgetItem* row) {
    if (!row)
        return;
    const int32_t number = krvLeadingNumber(row->text(0));
    LineStruct& s = gLineStruct;
    if (number < 1 || number > usedLineVertices(s))
        return;
    // A copy, so that the point editor changes nothing in gLineStruct.
    VertexStruct point = s.points[static_cast<size_t>(number - 1)];
    // An earlier edit of this vertex takes the place of the recorded position, so a second
    // double-click carries on from what the row shows.
    if (mEditedPoints.contains(number)) {
        point.posX = mEditedPoints.value(number).x();
        point.posY = mEditedPoints.value(number).y();
    }
    if (!showPointEditor(point.posX, point.posY))
        return;
    // The exact position is kept here under the vertex number, counted from 1. The cells below
    // show it rounded to one decimal and are never read back.
    mEditedPoints.insert(number, QPointF(point.posX, point.posY));
    row->setText(1, formatNumber(point.posX, QStringLiteral("#0.0")));
    row->setText(2, formatNumber(point.posY, QStringLiteral("#0.0")));
}

// Returns false before anything is written when a numeric box does not hold a number.
// mEditedPoints is not emptied, so pressing XML and then OK stores the same positions twice, with
// the same result.
bool frmLineofObjects::FormToStruct(LineStruct& s) {
    // OK checks the numeric boxes first; the XML button comes here directly.
    if (!numericBoxesHoldNumbers(this))
        return false;
    display.store(s.active, s.displaylayer, s.displayColor, s.fillColor, s.comment);
    // An untouched box leaves the stored number alone, since reading it back from its text could
    // lose digits.
    if (!Unchanged(txtSpacing))
        s.spacing.Number = numberFrom(txtSpacing);
    s.spacing.unit = choiceFrom(cboUnits, mUnitWords, s.spacing.unit);
    // A vertex keeps its exact position unless it was edited.
    for (auto it = mEditedPoints.cbegin(); it != mEditedPoints.cend(); ++it) {
        // Skips a number beyond the vertices in use, which would otherwise index past them: key 5
        // is passed over when the line has 4.
        if (it.key() > usedLineVertices(s))
            continue;
        VertexStruct& v = s.points[static_cast<size_t>(it.key() - 1)];
        v.posX = it.value().x();
        v.posY = it.value().y();
        // Latitude and longitude must follow the new map position: LineClass::WriteKRVFile saves
        // only those two for a vertex, and InitializeObject works the map position out from them
        // again.
        XYToLatLon(*mScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
    }
    return true;
}

bool frmLineofObjects::checkAndStore() {
    return FormToStruct(gLineStruct);
}

void frmLineofObjects::cmdSelect_Click() {
    // The boxes are filled from gSceneryObjectStruct, so they are refreshed only when the object
    // dialog returns true.
    if (showSceneryObjectDialog(*mScenery, *mWindow, *gLineStruct.lineObject))
        showRepeatedObject();
}

void frmLineofObjects::cmdXML_Click() {
    // The form is stored first because mode 1 makes LineClass::CreateXML read gLineStruct, not the
    // line's own record. The XML therefore shows the values now on screen, and they stay in
    // gLineStruct after the code window closes.
    if (!FormToStruct(gLineStruct) || !mObject)
        return;
    showCodeWindow(mObject->CreateXML(*mScenery, 1));
}

// Blocks until the dialog closes. The result of exec() is dropped: what was stored is found in
// gLineStruct, and copying it into the line is left to the caller.
void showLineEditor(SceneryModelClass& nScenery, WindowClass& nWindow, SceneryObject& object) {
    frmLineofObjects dialog(nScenery, nWindow, &object);
    dialog.exec();
}

} // namespace vmk
