#include "objects/line_class.h"

#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "map/drawing_primitives.h"
#include "map/kept_painter_state.h"
#include "map/solid_lines.h"
#include "map/symbol_stamps.h"
#include "map/window_class.h"
#include "objects/line_copies.h"
#include "objects/line_editor.h"
#include "objects/line_xml.h"
#include "objects/mdl_object.h"
#include "objects/scenery_object_class.h"
#include "platform/object_tree_node.h"
#include "taxiways/point_list_pick.h"
#include "taxiways/taxi_record_values.h"

#include <QPainter>
#include <QPen>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace vmk {

namespace {

// The stamps of the dots (map/symbol_stamps.h).
const char kDotStamp = 0;

const QChar kBlank(QLatin1Char(' '));

// The macro path of an older "-POLY3D" key. The line reader split it at its
// blanks: it is whole again up to the last value naming a macro file
// (".API"), or the whole value when none does, whatever its form (absolute,
// relative or a built-in macro's "&" identifier).
QString poly3DMacroPath(const QStringList& params) {
    int last = 0;
    const int count = krvValueCount(params);
    for (int k = 1; k <= count; ++k)
        if (krvValue(params, k).toUpper().contains(QLatin1String(".API")))
            last = k;
    QStringList words;
    for (int k = 1; k <= (last > 0 ? last : count); ++k)
        if (!krvValue(params, k).isEmpty())
            words.append(krvValue(params, k));
    return words.join(kBlank).remove(QLatin1Char('"')).trimmed();
}

// A key line handed to the repeated object. Reading a LINE record shows no
// message: a value the object cannot convert ends that line, the values it
// took before stay.
void readObjectLine(SceneryObject& object, SceneryModelClass& nScenery, const QStringList& params) {
    try {
        object.ReadKRVFile(nScenery, params);
    } catch (const std::exception&) {
    }
}

QPen penOf(int32_t color, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colorOf(color));
    pen.setWidth(1);
    pen.setStyle(style);
    return pen;
}

} // namespace

std::unique_ptr<SceneryObject> LineClass::Duplicate() const {
    return std::make_unique<LineClass>();
}

QString LineClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 3)
        return {};
    LineStruct copy = mode == 1 ? gLineStruct : mStruct;
    return lineXML(copy, mIndex, nScenery, mode);
}

void LineClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow, const QString&) {
    LineStruct& s = mStruct;
    mIndex = countNewObject(nScenery, otype());
    mAllPointsFlag = kFalse;
    mInDragOutline = kFalse;
    s.selectedPoint = 0;
    mNearestPoint = 0;
    mVertexLinesRead = false;
    mLineCommentRead = false;
    s.points.assign(2, VertexStruct{});
    const double y = -(nWindow.Cursor_Y - nWindow.yloc) * nWindow.ZoomMPerPixel;
    s.points[0].posX = (nWindow.Cursor_X - 20 - nWindow.xloc) * nWindow.ZoomMPerPixel;
    s.points[1].posX = (nWindow.Cursor_X + 20 - nWindow.xloc) * nWindow.ZoomMPerPixel;
    s.points[0].posY = y;
    s.points[1].posY = y;
    s.numPoints = 2;
    s.displayColor = nWindow.Colors.clrLine;
    s.fillColor = nWindow.Colors.clrBackground;
    auto object = std::make_unique<SceneryObjectClass>();
    object->ConstructObject(nScenery, nWindow, QString());
    s.lineObject = RepeatedObject(std::move(object));
    deriveLatLon(nScenery);
}

bool LineClass::hasSelectedPoint() const {
    return mStruct.selectedPoint >= 1 && mStruct.selectedPoint <= usedLineVertices(mStruct);
}

void LineClass::deriveLatLon(SceneryModelClass& nScenery) {
    const int32_t n = usedLineVertices(mStruct);
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = mStruct.points[static_cast<size_t>(i)];
        XYToLatLon(nScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
    }
}

bool LineClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double LineClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) {
    const PointPick nearest = nearestPoint(mStruct.points, usedLineVertices(mStruct), cMapX, cMapY);
    if (nearest.number != 0)
        mNearestPoint = nearest.number;
    return pickDistance(nearest, Zoom, mInDragOutline);
}

void LineClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                           int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    const LineStruct& s = mStruct;
    const int32_t n = usedLineVertices(s);
    const double zoom = nWindow.ZoomMPerPixel;
    if (n <= 0 || !(zoom > 0))
        return;
    KeptPainterState kept(pic);
    pic.setRenderHint(QPainter::Antialiasing, false);
    if (penmode > 0)
        setDrawMode(pic, penmode);
    const QColor red(255, 0, 0);
    // Dots sit on whole pixels: a circle about a fractional centre takes the
    // painter four times as long and looks no different.
    const int radius = static_cast<int>(std::clamp(roundHalfEven(5 / zoom), 2.0, 1e6));
    const double metres = ConvertToMeters(s.spacing.Number, s.spacing.unit);
    const double spacing = (metres > 0 ? metres : 100) / zoom;
    // The dots are stamped where the painter lets them be (one call a dot in
    // place of an ellipse's several); the picture is the same.
    const auto drawDot = [&](QPoint centre, int r) {
        drawStamped(pic, {&kDotStamp, 0, 0, static_cast<uint32_t>(r)}, r + 2, centre,
                    [&](QPainter& p, QPoint at) {
                        p.setPen(QPen(red));
                        p.setBrush(red);
                        p.drawEllipse(at, r, r);
                    });
    };
    auto pixel = [&](int32_t i) {
        const VertexStruct& v = s.points[static_cast<size_t>(i - 1)];
        return mapToPixelF(nWindow, v.posX, v.posY);
    };
    for (int32_t i = 1; i < n; ++i) {
        const QPointF from = pixel(i);
        const QPointF to = pixel(i + 1);
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        // Dots closer than a pixel apart look the same as one a pixel.
        const int64_t dots =
            std::min<int64_t>(copiesOnSegment(length, spacing), static_cast<int64_t>(length) + 1);
        for (int64_t k = 0; k < dots; ++k) {
            const double t = static_cast<double>(k) / static_cast<double>(dots);
            drawDot((from + (to - from) * t).toPoint(), radius);
        }
    }
    drawDot(pixel(n).toPoint(), 3);

    pic.setBrush(Qt::NoBrush);
    const bool wholeSelected = nSelected != 0 && mAllPointsFlag != 0;
    // One call for the lot: each line is drawn as a line of its own would be.
    QVarLengthArray<QLineF, 16> lines;
    for (int32_t i = 1; i < n; ++i)
        lines.append(QLineF(pixel(i), pixel(i + 1)));
    drawSolidLines(pic,
                   penOf(wholeSelected ? nWindow.Colors.clrSelected : s.displayColor, Qt::DotLine),
                   lines.constData(), static_cast<int>(lines.size()));
    if (nSelected != 0 && hasSelectedPoint()) {
        const VertexStruct& v = s.points[static_cast<size_t>(s.selectedPoint - 1)];
        if (const std::optional<QPoint> centre = mapToPixel(nWindow, v.posX, v.posY)) {
            const int r = gDesktop.DragPixels < 6 ? 5 : gDesktop.DragPixels;
            pic.setPen(penOf(nWindow.Colors.clrSelected));
            pic.drawEllipse(*centre, r, r);
        }
    }
}

void LineClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showLineEditor(nScenery, nWindow, *this); });
}

void LineClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                           double incrY) {
    moveListedPoints(mStruct.points, usedLineVertices(mStruct), mStruct.selectedPoint,
                     mAllPointsFlag != 0, xctr, yctr, incrX, incrY);
    deriveLatLon(nScenery);
}

// The vertex a vertex line names, the record grown to hold it (ten more
// places when it must grow); null for a number out of range.
VertexStruct* LineClass::vertexToRead(const QString& numberText) {
    const int32_t i = krvLeadingNumber(numberText);
    if (i < 1 || i > kMaxLineVertices)
        return nullptr;
    LineStruct& s = mStruct;
    if (static_cast<int32_t>(s.points.size()) < i)
        s.points.resize(static_cast<size_t>(i + 10));
    s.numPoints = i;
    mVertexLinesRead = true;
    return &s.points[static_cast<size_t>(i - 1)];
}

void LineClass::readPoly3D(const QStringList& params) {
    const QString path = poly3DMacroPath(params);
    if (path.isEmpty())
        return;
    mStruct.active = kTrue;
    SceneryObjectClass& object = *mStruct.lineObject;
    object.TransferToStruct();
    gSceneryObjectStruct.subelement = kMacroObjectKind;
    gSceneryObjectStruct.objectName = path;
    object.TransferFromStruct();
}

void LineClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    LineStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    const auto is = [&key](const char* word) { return key == QLatin1String(word); };
    // The repeated object's own lines follow the vertex lines and repeat the
    // line's keys: they are the object's.
    const bool objectLine = mVertexLinesRead && (is("-ACTIVE") || is("-DISPLAY") || is("-COMMENT"));
    if (objectLine) {
        readObjectLine(*mStruct.lineObject, nScenery, params);
        // A file written before lines kept a comment of their own showed the
        // object's comment as the line's.
        if (is("-COMMENT") && !mLineCommentRead)
            s.comment = mStruct.lineObject->record().comment;
    } else if (is("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (is("-DISPLAY")) {
        krvWholeNumber(v1, s.displaylayer);
        krvWholeNumber(krvValue(params, 2), s.displayColor);
        krvWholeNumber(krvValue(params, 3), s.fillColor);
    } else if (is("-DISTANCE")) {
        krvDecimal(v1, s.spacing.Number);
        if (!krvValue(params, 2).isEmpty())
            s.spacing.unit = krvValue(params, 2);
    } else if (is("-COMMENT")) {
        s.comment = krvJoinedValues(params, 1);
    } else if (is("-LINECOMMENT")) {
        s.comment = krvJoinedValues(params, 1);
        mLineCommentRead = true;
    } else if (is("-MAX") || is("LINE")) {
        // The vertex count follows the vertex lines read.
    } else if (is("-POINTLL")) {
        if (VertexStruct* v = vertexToRead(v1)) {
            if (krvDecimal(krvValue(params, 2), v->latitude.DecimalDegrees))
                NormalizeLatLon(v->latitude, QStringLiteral("LAT"));
            if (krvDecimal(krvValue(params, 3), v->longitude.DecimalDegrees))
                NormalizeLatLon(v->longitude, QStringLiteral("LON"));
        }
    } else if (is("-POINT")) {
        if (VertexStruct* v = vertexToRead(v1)) {
            krvDecimal(krvValue(params, 2), v->posX);
            krvDecimal(krvValue(params, 3), v->posY);
            XYToLatLon(nScenery, v->posX, v->posY, v->latitude, v->longitude, v->utm);
        }
    } else if (is("-TYPE")) {
        // Older painted lines come in hidden; only a textured one was objects.
        s.active = v1.toUpper() == QLatin1String("TEXTURE") ? kTrue : kFalse;
    } else if (is("-POLY3D")) {
        readPoly3D(params);
    } else {
        readObjectLine(*mStruct.lineObject, nScenery, params);
    }
}

void LineClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.selectEntireShown = true,
                          .selectEntireCaption = QStringLiteral("Select Entire Line"),
                          .cut = true,
                          .insertPoint = true,
                          .nextPrevious = true};
}

QString LineClass::Ident() const {
    QString text = kBlank + QString::number(mIndex) + QStringLiteral(" - Line of Objects: ");
    if (mAllPointsFlag == 0)
        text += QStringLiteral(" Pt: ") + QString::number(mStruct.selectedPoint);
    return text;
}

bool LineClass::InsertPoint(SceneryModelClass& nScenery, WindowClass&) {
    LineStruct& s = mStruct;
    if (!hasSelectedPoint())
        return false;
    const int32_t n = usedLineVertices(s);
    const int32_t at = insertMidpoint(s.points, n, s.selectedPoint);
    s.numPoints = n + 1;
    s.selectedPoint = at;
    mNearestPoint = at;
    // A vertex whose place cannot be converted keeps its map position.
    try {
        deriveLatLon(nScenery);
    } catch (const std::exception&) {
    }
    return true;
}

void LineClass::InitializeObject(SceneryModelClass& nScenery) {
    mStruct.lineObject->InitializeObject(nScenery);
    const int32_t n = usedLineVertices(mStruct);
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = mStruct.points[static_cast<size_t>(i)];
        LatLonToXY(nScenery, v.latitude, v.longitude, v.posX, v.posY, v.utm);
    }
}

void LineClass::TransferToStruct() {
    gLineStruct = mStruct;
    mStruct.lineObject->TransferToStruct();
}

void LineClass::TransferFromStruct() {
    mStruct = gLineStruct;
    mStruct.lineObject->TransferFromStruct();
}

void LineClass::WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t) {
    const LineStruct& s = mStruct;
    nfile.append(QStringLiteral("LINE ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + kBlank +
                 QString::number(s.displayColor) + kBlank + QString::number(s.fillColor));
    // A key of its own, which older readers pass to the object, which ignores it.
    nfile.append(QStringLiteral("-LINECOMMENT = ") + krvText(s.comment));
    nfile.append(QStringLiteral("-DISTANCE = ") + numText(s.spacing.Number) + kBlank +
                 krvText(s.spacing.unit));
    const int32_t n = usedLineVertices(s);
    nfile.append(QStringLiteral("-MAX = ") + QString::number(n));
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& v = s.points[static_cast<size_t>(i - 1)];
        nfile.append(QStringLiteral("-POINTLL = ") + QString::number(i) + kBlank +
                     numText(v.latitude.DecimalDegrees) + kBlank +
                     numText(v.longitude.DecimalDegrees));
    }
    s.lineObject->WriteKRVFile(nfile, nScenery, 1);
    nfile.append(QStringLiteral(" "));
}

void LineClass::RotateObject(double, SceneryModelClass&) {}

// A line keeps the spacing and the colour its record holds, so that a project
// opened and saved again is the same file: a spacing of 0 or less is laid out
// and drawn at 100 metres where it is used (lineSpacingMetres, DrawObject), and
// a line gets the window's line colour when it is made.
void LineClass::CheckParameters(WindowClass&) {
    if (mStruct.spacing.unit.isEmpty())
        mStruct.spacing.unit = QStringLiteral("M");
}

void LineClass::MoveNext() {
    mStruct.selectedPoint = nextPoint(mStruct.selectedPoint, mStruct.numPoints);
    mNearestPoint = mStruct.selectedPoint;
}

void LineClass::MovePrevious() {
    mStruct.selectedPoint = previousPoint(mStruct.selectedPoint, mStruct.numPoints);
    mNearestPoint = mStruct.selectedPoint;
}

bool LineClass::SelectedPointPlace(double& xpt, double& ypt) const {
    const int32_t n =
        std::min<int32_t>(usedLineVertices(mStruct), static_cast<int32_t>(mStruct.points.size()));
    if (mStruct.selectedPoint < 1 || mStruct.selectedPoint > n)
        return false;
    xpt = mStruct.points[static_cast<size_t>(mStruct.selectedPoint - 1)].posX;
    ypt = mStruct.points[static_cast<size_t>(mStruct.selectedPoint - 1)].posY;
    return true;
}

bool LineClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    selectNearestPoint(mStruct.points, usedLineVertices(mStruct), mNearestPoint,
                       mStruct.selectedPoint, xpt, ypt);
    index = mStruct.selectedPoint;
    radius = gDesktop.DragPixels;
    return true;
}

void LineClass::ResetDefaultLayer() {
    mStruct.displaylayer = 6;
}

void LineClass::ResetColors(int16_t, WindowClass& nWindow) {
    mStruct.displayColor = nWindow.Colors.clrLine;
}

void LineClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const SceneryObjectStruct& object = mStruct.lineObject->record();
    const QString what =
        object.subelement == kMDLObjectKind ? object.mdlObject->description : object.objectName;
    addObjectTreeNode(objTree, tnode, keystring(),
                      QString::number(mIndex) + QStringLiteral(": - Line of: ") + what, active());
}

void LineClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    deriveLatLon(nScenery);
}

QString LineClass::otype() const {
    return QStringLiteral("Lines");
}

SceneryObjectClass* repeatedObjectOf(SceneryObject& object) {
    // Asked of every object of a generation: the kind is final, so its exact
    // type tells it more cheaply than a cast that searches the hierarchy.
    if (typeid(object) != typeid(LineClass))
        return nullptr;
    return static_cast<LineClass&>(object).record().lineObject.get();
}

std::optional<MDLObjectClass> lineModel(SceneryObject& object) {
    SceneryObjectClass* repeated = repeatedObjectOf(object);
    if (!repeated || !object.active())
        return std::nullopt;
    // The line's flag decides, not the flag the object keeps of its own.
    return sceneryObjectRecordModel(repeated->record());
}

bool lineCallsMacro(SceneryObject& object) {
    SceneryObjectClass* repeated = repeatedObjectOf(object);
    return repeated && sceneryObjectCallsMacro(*repeated);
}

} // namespace vmk
