/*
 * Shows the edge lights of gAirportStruct as a numbered list and turns a double-click on a row
 * into a new map position. The rows are filled once, during construction, so the list is a
 * snapshot. No light is added or changed here: Add Edge Light sets gEdgeLightMode and closes the
 * dialog, and the mode stays on until Cancel runs in a dialog opened later. OK and the
 * double-click leave the mode as it is.
 */
#include "airport/edge_lights_dialog.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/twips.h"
#include "map/window_class.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <algorithm>

namespace vmk {

int16_t gEdgeLightMode = 0;

namespace {

const QString kMapPattern = QStringLiteral("#0.0000");

// Takes the coordinate by value, so normalizing it for display leaves the airport's record
// untouched.
QString dmText(LatLonClass value, const char* kind) {
    if (!value.Normalized)
        NormalizeLatLon(value, QLatin1String(kind));
    return latLonDMText(value);
}

} // namespace

dlgEdgeLights::dlgEdgeLights(WindowClass& window, QWidget* owner, QWidget* parent)
    : EditorDialog({QStringLiteral("EdgeLightForm"),
                    EditorDialog::Placement::PositionAndSize,
                    0,
                    {.ok = -1, .cancel = 0, .redraw = -1},
                    {.ok = 0, .cancel = -1, .redraw = -1}},
                   parent),
      mWindow(&window), frmOwner(owner) {
    setObjectName(QStringLiteral("dlgEdgeLights"));
    setWindowTitle(QStringLiteral("Edge Lights Edit Dialog"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The controls must exist before Form_Load fills them and before a resize event arrives, since
    // resizeEvent uses them without a null check.
    buildControls();
    resize(twipsToPixels(9000, this), twipsToPixels(4500, this));
    Form_Load();
}

void dlgEdgeLights::buildControls() {
    lblAirport = newLabel(this, QStringLiteral("lblAirport"));
    // Only the Num column gets its width here; resizeEvent sets the other four from the list's
    // width.
    lvwEdgeLights =
        newReportList(this, QStringLiteral("lvwEdgeLights"),
                      {QStringLiteral("Num"), QStringLiteral("Map X"), QStringLiteral("Map Y"),
                       QStringLiteral("Latitude"), QStringLiteral("Longitude")},
                      {600});
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdAddEdgeLight =
        newButton(this, QStringLiteral("cmdAddEdgeLight"), QStringLiteral("Add Edge Light"));
    useButtons(cmdOK, cmdCancel);
    connect(cmdAddEdgeLight, &QPushButton::clicked, this, [this] { cmdAddEdgeLight_Click(); });
    connect(lvwEdgeLights, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { lvwEdgeLights_DblClick(item); });
}

void dlgEdgeLights::Form_Load() {
    lblAirport->setText(QStringLiteral("Airport: ") + gAirportStruct.ICAOIdent);
    lvwEdgeLights->clear();
    int n = 0;
    for (const EdgeLightClass& light : gAirportStruct.EdgeLights) {
        auto* row = new QTreeWidgetItem(lvwEdgeLights);
        row->setText(0, QString::number(++n));
        row->setText(1, formatNumber(light.posX, kMapPattern));
        row->setText(2, formatNumber(light.posY, kMapPattern));
        row->setText(3, dmText(light.latitude, "LAT"));
        row->setText(4, dmText(light.longitude, "LON"));
        // The 1-based number is stored with the row, so a double-click finds the light without
        // parsing the shown text.
        row->setData(0, Qt::UserRole, n);
    }
}

void dlgEdgeLights::resizeEvent(QResizeEvent* event) {
    EditorDialog::resizeEvent(event);
    const int gap = twipsToPixels(100, this);
    const int inner = width();
    const int buttonWidth = cmdOK->sizeHint().width() + gap;
    const int buttonLeft = inner - buttonWidth - gap;
    const int labelHeight = lblAirport->sizeHint().height();
    lblAirport->setGeometry(0, 0, inner, labelHeight);
    const int top = labelHeight + gap / 2;
    int y = top;
    for (QPushButton* button : {cmdOK, cmdCancel, cmdAddEdgeLight}) {
        button->setGeometry(buttonLeft, y, buttonWidth, button->sizeHint().height());
        y += button->sizeHint().height() + gap / 2;
    }
    const int listWidth = std::max(0, buttonLeft - gap);
    lvwEdgeLights->setGeometry(0, top, listWidth,
                               std::max(0, height() - twipsToPixels(50, this) - top));
    // These four take about five sixths of the list: at 600 pixels 100, 100, 150 and 150, which
    // leaves 100 for Num.
    lvwEdgeLights->setColumnWidth(1, listWidth / 6);
    lvwEdgeLights->setColumnWidth(2, listWidth / 6);
    lvwEdgeLights->setColumnWidth(3, listWidth / 4);
    lvwEdgeLights->setColumnWidth(4, listWidth / 4);
}

void dlgEdgeLights::lvwEdgeLights_DblClick(QTreeWidgetItem* item) {
    const int n = item ? item->data(0, Qt::UserRole).toInt() : 0;
    // A null item gives 0 and is turned away here, as is a number beyond the current list.
    if (n < 1 || n > gAirportStruct.EdgeLights.size())
        return;
    const EdgeLightClass& light = gAirportStruct.EdgeLights.at(n - 1);
    if (mWindow->ZoomMPerPixel != 0) {
        // Chosen so that xloc + posX / ZoomMPerPixel equals OriginX; y takes the opposite sign.
        // With OriginX 400, posX 1000 and 5 metres per pixel, xloc becomes 400 - 200 = 200.
        mWindow->xloc = cLng(mWindow->OriginX - light.posX / mWindow->ZoomMPerPixel);
        mWindow->yloc = cLng(mWindow->OriginY + light.posY / mWindow->ZoomMPerPixel);
    }
    closeWith({.ok = -1, .redraw = -1}, QDialog::Accepted);
}

// Nothing to check: the list changes as the map is clicked.
bool dlgEdgeLights::checkAndStore() {
    return true;
}

void dlgEdgeLights::Cancel() {
    EditorDialog::Cancel();
    gEdgeLightMode = 0;
    if (frmOwner)
        frmOwner->unsetCursor();
}

// Calls closeWith directly, because Cancel would clear the mode and the cursor just set. Only
// gOKFlag is written; the cancel and redraw flags keep their values.
void dlgEdgeLights::cmdAddEdgeLight_Click() {
    gEdgeLightMode = -1;
    if (frmOwner)
        frmOwner->setCursor(Qt::CrossCursor);
    // Nothing of the dialog is to be taken: the lights come from the map clicks.
    closeWith({.ok = 0}, QDialog::Rejected);
}

} // namespace vmk
