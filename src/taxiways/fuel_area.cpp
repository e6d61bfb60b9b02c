/*
 * Implements the fuel area as a scenery object: it is created, drawn as a square, edited, listed
 * in the object tree, and saved as and read from lines of text. Its state lives in mStruct, and
 * the lines for its place are left to the shared helpers readPlaceKey and writePlaceLines.
 * WriteKRVFile and ReadKRVFile must agree on the width line, since one reads what the other
 * writes.
 */
#include "taxiways/fuel_area.h"

#include "core/numbers.h"
#include "core/record_values.h"
#include "core/units.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"
#include "taxiways/fuel_area_dialog.h"
#include "taxiways/taxi_record_values.h"

#include <QPainter>
#include <QPen>

namespace vmk {

// Returns a new fuel area with default values, owned by the caller; the fields of this one are not
// copied here.
std::unique_ptr<SceneryObject> FuelAreaClass::Duplicate() const {
    return std::make_unique<FuelAreaClass>();
}

QString FuelAreaClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}

// Has to agree with CreateXML, which yields no text for any pass.
SceneryObject::XMLPart FuelAreaClass::XMLPartOf(int16_t) const {
    return XMLPart::None;
}

void FuelAreaClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                    const QString&) {
    // Placing comes first, so the window's colours override whatever that call leaves in the two
    // colour fields.
    placeNewObject(nScenery, nWindow);
    mStruct.DisplayColor = nWindow.Colors.clrFuelArea;
    mStruct.FillColor = nWindow.Colors.clrBackground;
}

bool FuelAreaClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

void FuelAreaClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                               int16_t, SceneryModelClass&, int16_t penmode) {
    // Only the selection colour is taken from the caller; any other is replaced by the area's own.
    if (mObjColor != nWindow.Colors.clrSelected)
        mObjColor = mStruct.DisplayColor;
    // Half the side, in the units of posX and posY: a width of 30 m at a scale of 2 gives 30 * 2 /
    // 2 = 30.
    const double h =
        ConvertToMeters(mStruct.Width.Number, mStruct.Width.unit) * nWindow.ScaleCMper100m / 2;
    // Map Y grows upward, so the top corner adds h and the bottom one subtracts it.
    const std::optional<QPoint> topLeft = mapToPixel(nWindow, mStruct.posX - h, mStruct.posY + h);
    const std::optional<QPoint> bottomRight =
        mapToPixel(nWindow, mStruct.posX + h, mStruct.posY - h);
    const std::optional<QPoint> centre = mapToPixel(nWindow, mStruct.posX, mStruct.posY);
    // Without a pixel for all three points nothing is drawn. Leaving before save() keeps the
    // painter's save and restore paired.
    if (!topLeft || !bottomRight || !centre)
        return;
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    pic.setBrush(Qt::NoBrush);
    QPen pen(colorOf(mObjColor));
    pen.setWidth(1);
    pic.setPen(pen);
    // Corner to corner, both corners drawn.
    pic.drawRect(QRect(*topLeft, *bottomRight).adjusted(0, 0, -1, -1));
    pic.drawPoint(*centre);
    pic.restore();
}

void FuelAreaClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    // The dialog works on gFuelAreaStruct, the record that FuelAreaFields::editRecord names, and
    // not on mStruct directly.
    runEditor(*this, [&] { showFuelAreaDialog(nScenery, nWindow, *this); });
}

void FuelAreaClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    if (readPlaceKey(params))
        return;
    // value(1) gives an empty string when the line has too few parts, so a short line simply
    // matches no key.
    if (params.value(1) == QLatin1String("-LARGEUR")) {
        krvDecimal(krvValue(params, 1), mStruct.Width.Number);
        mStruct.Width.unit = krvValue(params, 2);
    }
    // Any other key, the next section's header among them, is ignored.
}

void FuelAreaClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.cut = true};
}

QString FuelAreaClass::Ident() const {
    return QStringLiteral(" Fuel Area ") + mStruct.Comment;
}

void FuelAreaClass::InitializeObject(SceneryModelClass&) {}

void FuelAreaClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const FuelAreaStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    nfile.append(QStringLiteral("FUEL ") + QString::number(Index()));
    writePlaceLines(nfile);
    // Number and unit are separated by one blank, as in "-LARGEUR = 30 M"; ReadKRVFile fetches
    // them as values 1 and 2.
    nfile.append(QStringLiteral("-LARGEUR = ") + numText(s.Width.Number) + blank + s.Width.unit);
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral(" "));
}

// Mode 0 resets the outline colour and mode 1 the fill colour, to the values ConstructObject gives
// a new area; other modes change nothing.
void FuelAreaClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrFuelArea;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void FuelAreaClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    // The index with its sign position, the comment straight after it.
    addObjectTreeNode(objTree, tnode, keystring(),
                      QStringLiteral("Fuel Area ") + Str(Index()) + mStruct.Comment,
                      mStruct.active != 0);
}

QString FuelAreaClass::otype() const {
    return QStringLiteral("Fuel");
}

} // namespace vmk
