/*
 * Lists an area's vertices as rows and writes the edited ones back into the area. Rows carry
 * hidden data beside their texts: the unrounded position in the two map columns and an edit mark
 * in the number column. build has to run first, because the other methods work on the list and
 * scenery it sets. An accepted edit goes from editRow through setRowPosition to showRow and then
 * out through rowEdited; store later copies just the marked rows.
 */
#include "areas/area_vertex_list.h"

#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "areas/vertex_area_struct.h"
#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/typed_number.h"

#include <QTreeWidget>

namespace vmk {

namespace {

enum Column { kNum, kMapX, kMapY, kLat, kLon };
// The exact map position behind the whole metres a row shows.
constexpr int kExactRole = Qt::UserRole;
// Set on a row the user edited (in the number column).
constexpr int kEditedRole = Qt::UserRole + 1;

} // namespace

void AreaVertexList::build(QWidget* parent, SceneryModelClass& scenery) {
    mScenery = &scenery;
    // A fifth of the list each; the number column 200 twips narrower.
    ListPoints =
        newReportList(parent, QStringLiteral("ListPoints"),
                      {QStringLiteral("Num"), QStringLiteral("Map X"), QStringLiteral("Map Y"),
                       QStringLiteral("Lat"), QStringLiteral("Lon")},
                      {1000, 1200, 1200, 1200, 1200});
    QObject::connect(ListPoints, &QTreeWidget::itemDoubleClicked, ListPoints,
                     [this](QTreeWidgetItem* item, int) {
                         if (item)
                             editRow(ListPoints->indexOfTopLevelItem(item));
                     });
}

void AreaVertexList::setRowPosition(int row, double x, double y) {
    showRow(row, x, y);
    // The mark makes store write this row. showRow does not set it, so filling the list does not
    // count as an edit.
    if (QTreeWidgetItem* item = ListPoints->topLevelItem(row))
        item->setData(kNum, kEditedRole, true);
}

void AreaVertexList::showRow(int row, double x, double y) {
    QTreeWidgetItem* item = ListPoints->topLevelItem(row);
    if (!item)
        return;
    VertexStruct v;
    v.posX = x;
    v.posY = y;
    XYToLatLon(*mScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
    // The shown text is rounded and cannot give the position back: 1234.56 appears in whole
    // metres, while rowX still returns 1234.56.
    item->setData(kMapX, kExactRole, x);
    item->setData(kMapY, kExactRole, y);
    item->setText(kMapX, formatNumber(x, QStringLiteral("#0")));
    item->setText(kMapY, formatNumber(y, QStringLiteral("#0")));
    item->setText(kLat, latLonDMText(v.latitude));
    item->setText(kLon, latLonDMText(v.longitude));
}

double AreaVertexList::rowX(int row) const {
    const QTreeWidgetItem* item = ListPoints->topLevelItem(row);
    return item ? item->data(kMapX, kExactRole).toDouble() : 0;
}

double AreaVertexList::rowY(int row) const {
    const QTreeWidgetItem* item = ListPoints->topLevelItem(row);
    return item ? item->data(kMapY, kExactRole).toDouble() : 0;
}

void AreaVertexList::fill(const VertexAreaStruct& area) {
    ListPoints->clear();
    const int32_t n = usedVertices(area);
    // Vertex numbers count from 1, rows and points from 0: vertex 1 is row 0 and points[0].
    for (int32_t i = 1; i <= n; ++i) {
        auto* item = new QTreeWidgetItem(ListPoints);
        item->setText(kNum, Str(i));
        const VertexStruct& v = area.points[static_cast<size_t>(i - 1)];
        showRow(i - 1, v.posX, v.posY);
    }
}

void AreaVertexList::store(VertexAreaStruct& area) const {
    const int rows = ListPoints->topLevelItemCount();
    for (int row = 0; row < rows; ++row) {
        const QTreeWidgetItem* item = ListPoints->topLevelItem(row);
        const int32_t n = cInt(typedValue(item->text(kNum)));
        if (n < 1 || !item->data(kNum, kEditedRole).toBool())
            continue;
        // A number past the end grows the record: vertex 5 in a record of three points makes it
        // five long, so index 4 exists.
        if (area.points.size() < static_cast<size_t>(n))
            area.points.resize(static_cast<size_t>(n));
        VertexStruct& v = area.points[static_cast<size_t>(n - 1)];
        v.posX = rowX(row);
        v.posY = rowY(row);
        XYToLatLon(*mScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
    }
    // The vector is not shortened here, so points beyond this count stay in it unused.
    area.numPoints = rows;
}

bool AreaVertexList::editRow(int row) {
    if (!ListPoints->topLevelItem(row))
        return false;
    double x = rowX(row);
    double y = rowY(row);
    if (!showPointEditor(x, y))
        return false;
    setRowPosition(row, x, y);
    // The row already holds its new position at this point, so the handler can read it back with
    // rowX and rowY.
    if (rowEdited)
        rowEdited(row, x, y);
    return true;
}

} // namespace vmk
