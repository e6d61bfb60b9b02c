#include "objects/map_bitmap.h"

#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/object_move.h"
#include "core/path_parts.h"
#include "core/project_error.h"
#include "core/scenery_model.h"
#include "core/setting_values.h"
#include "map/last_drawn_map.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "objects/map_bitmap_dialog.h"
#include "platform/object_tree_node.h"
#include "platform/path_resolver.h"
#include "platform/user_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vmk {

MapStruct gMapStruct;

namespace {

const QString kOtype = QStringLiteral("Bitmap");
const QString kSection = QStringLiteral("MAPFILE");

// The error numbers and texts the boxes show for a picture that cannot be used.
const BitmapError kFileNotFound{53, QStringLiteral("File not found")};
const BitmapError kFileAccess{kPathFileAccessError, QStringLiteral("Path/File access error")};
const BitmapError kInvalidPicture{481, QStringLiteral("Invalid picture")};
const BitmapError kDivisionByZero{11, QStringLiteral("Division by zero")};
const BitmapError kInvalidArgument{5, QStringLiteral("Invalid procedure call or argument")};

// Windows bitmap header: the header size at byte 14; bits per pixel at byte
// 28 of the usual header, at byte 24 of the short (12-byte) one.
constexpr int kBmpHeaderSizeOffset = 14;
constexpr int kBmpBitsOffset = 28;
constexpr int kBmpCoreBitsOffset = 24;
constexpr int kBmpCoreHeaderSize = 12;

uint32_t littleEndian(const QByteArray& bytes, int offset, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes.at(offset + i));
    return value;
}

// The bits per pixel a Windows bitmap's header gives; 0 when it is too short.
int32_t bmpBitsPerPixel(const QByteArray& head) {
    if (head.size() < kBmpHeaderSizeOffset + 4)
        return 0;
    const int offset = littleEndian(head, kBmpHeaderSizeOffset, 4) == kBmpCoreHeaderSize
                           ? kBmpCoreBitsOffset
                           : kBmpBitsOffset;
    if (head.size() < offset + 2)
        return 0;
    return static_cast<int32_t>(littleEndian(head, offset, 2));
}

// An uncompressed BMP (not the older core header) whose rows need more bytes
// than the file holds after its data offset: a damaged file whose header
// would make the reader fill a picture far larger than the file.
bool bmpRowsMissing(const QByteArray& head, qint64 fileSize, QSize size) {
    constexpr int kDataOffset = 10;
    constexpr int kCompressionOffset = 30;
    if (head.size() < kCompressionOffset + 4 ||
        littleEndian(head, kBmpHeaderSizeOffset, 4) == kBmpCoreHeaderSize ||
        littleEndian(head, kCompressionOffset, 4) != 0)
        return false;
    const qint64 bits = bmpBitsPerPixel(head);
    if (bits <= 0 || size.width() <= 0)
        return false;
    const qint64 rowBytes = (bits * size.width() + 31) / 32 * 4;
    // Some writers leave out the padding of the last row.
    const qint64 lastRowPadding = rowBytes - (bits * size.width() + 7) / 8;
    const qint64 needed =
        littleEndian(head, kDataOffset, 4) + rowBytes * size.height() - lastRowPadding;
    return needed > fileSize;
}

// Other formats: the depth of the image Qt will make of the file.
int32_t depthOfFormat(QImage::Format format) {
    switch (format) {
    case QImage::Format_Invalid:
        return 0;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        return 8;
    default:
        return 24;
    }
}

// Numbers in a project file: 15 significant digits, "." as decimal point,
// never an exponent.
QString fileNumber(double value) {
    QString text = numText(value);
    if (text.contains(QLatin1Char('E'))) {
        text = QString::number(round15(value), 'f', 30);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

// A free text in a key line: line breaks and tabs become blanks, and a text
// holding ";" goes between double quotes (its own quotes dropped), so the
// line reader gives the ";" back instead of cutting the text there.
QString fileText(const QString& value) {
    QString text = value;
    for (QChar& ch : text) {
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QLatin1Char('\t'))
            ch = QLatin1Char(' ');
    }
    if (!text.contains(QLatin1Char(';')))
        return text;
    text.remove(QLatin1Char('"'));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Token 3 and every non-empty token after it, joined by single blanks.
QString joinedValues(const QStringList& params) {
    QStringList parts;
    for (qsizetype i = 3; i < params.size(); ++i) {
        if (!params.at(i).isEmpty())
            parts.append(params.at(i));
    }
    return parts.join(QLatin1Char(' ')).trimmed();
}

template <typename T, typename Read>
void readValue(const QStringList& params, int index, T& field, Read read) {
    if (const auto value = read(params.value(index)))
        field = static_cast<T>(*value);
}

void readLatLon(LatLonClass& value, const QString& token, const QString& kind) {
    value.DecimalDegrees = ParseDecimal(token);
    NormalizeLatLon(value, kind);
}

// Where a picture goes on the map, in whole pixels (halves to even), kept as
// doubles: zoomed far in, the numbers pass what an int holds.
struct Destination {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

Destination destinationOf(int32_t width, int32_t height, double posX, double posY,
                          double BitmapScale, const WindowClass& nWindow) {
    const double z = nWindow.ZoomMPerPixel;
    // One image pixel covers k / z pixels of the map.
    const double k = 100.0 / BitmapScale * nWindow.ScaleCMper100m;
    return {roundHalfEven(nWindow.xloc + posX / z - (width / 2.0) / z * k),
            roundHalfEven(nWindow.yloc - posY / z - (height / 2.0) / z * k),
            roundHalfEven(width / z * k), roundHalfEven(height / z * k)};
}

// Above this many map pixels per picture pixel, each picture pixel is filled
// as a rectangle of its own: the painter's stretch steps through the picture
// in fixed point and would lose its place.
constexpr double kLargestStretch = 32;
constexpr double kFarEdge = 1 << 24;

// Stretches the whole picture into the destination, nearest pixel. Only the
// picture pixels over the painter's device are drawn: zoomed far in, the
// destination is far larger than any painter can take.
void drawStretched(QPainter& pic, const QImage& picture, const Destination& d) {
    const double scaleX = d.width / picture.width();
    const double scaleY = d.height / picture.height();
    double left = d.left;
    double top = d.top;
    double right = d.left + d.width;
    double bottom = d.top + d.height;
    if (const QPaintDevice* device = pic.device()) {
        left = std::max(left, 0.0);
        top = std::max(top, 0.0);
        right = std::min(right, static_cast<double>(device->width()));
        bottom = std::min(bottom, static_cast<double>(device->height()));
    }
    if (right <= left || bottom <= top)
        return;
    const auto column = [](double x, int limit) {
        return static_cast<int>(std::clamp(x, 0.0, static_cast<double>(limit)));
    };
    const int x0 = column(std::floor((left - d.left) / scaleX), picture.width());
    const int x1 = column(std::ceil((right - d.left) / scaleX), picture.width());
    const int y0 = column(std::floor((top - d.top) / scaleY), picture.height());
    const int y1 = column(std::ceil((bottom - d.top) / scaleY), picture.height());
    if (scaleX <= kLargestStretch && scaleY <= kLargestStretch) {
        const QRectF target(d.left + x0 * scaleX, d.top + y0 * scaleY, (x1 - x0) * scaleX,
                            (y1 - y0) * scaleY);
        pic.drawImage(target, picture, QRectF(x0, y0, x1 - x0, y1 - y0));
        return;
    }
    // Edges far outside the device are held where a rectangle can still
    // reach them; the painter clips the rest.
    const auto edge = [](double origin, double scale, int i) {
        return static_cast<int>(std::clamp(roundHalfEven(origin + i * scale), -kFarEdge, kFarEdge));
    };
    for (int y = y0; y < y1; ++y) {
        const int cellTop = edge(d.top, scaleY, y);
        const int cellHeight = edge(d.top, scaleY, y + 1) - cellTop;
        for (int x = x0; x < x1; ++x) {
            const int cellLeft = edge(d.left, scaleX, x);
            pic.fillRect(
                QRect(cellLeft, cellTop, edge(d.left, scaleX, x + 1) - cellLeft, cellHeight),
                picture.pixelColor(x, y));
        }
    }
}

} // namespace

bool readBitmapHeader(const QString& path, BitmapHeader& header, BitmapError& error) {
    header = BitmapHeader();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        error = kFileNotFound;
        return false;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        error = kFileAccess;
        return false;
    }
    const QByteArray head = file.peek(34);
    QImageReader reader(&file);
    QSize size = reader.size();
    const bool bmp = reader.format() == "bmp";
    // Judged before any whole read: a top-down BMP reports a negative height.
    if (bmp && bmpRowsMissing(head, info.size(), QSize(size.width(), std::abs(size.height())))) {
        error = kInvalidPicture;
        return false;
    }
    if (!size.isValid() && reader.canRead())
        size = reader.read().size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0) {
        error = kInvalidPicture;
        return false;
    }
    header.width = size.width();
    header.height = size.height();
    header.bitsPerPixel = bmp ? bmpBitsPerPixel(head) : depthOfFormat(reader.imageFormat());
    return true;
}

bool loadBitmapImage(const QString& path, QImage& image, BitmapError& error, BitmapHeader* header) {
    image = QImage();
    BitmapHeader read;
    if (!readBitmapHeader(path, read, error))
        return false;
    QImageReader reader(path);
    if (!reader.read(&image) || image.isNull() || image.width() <= 0 || image.height() <= 0) {
        image = QImage();
        error = kInvalidPicture;
        return false;
    }
    if (header)
        *header = read;
    return true;
}

QString bitmapColorsText(int32_t bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
        return QStringLiteral("2");
    case 4:
        return QStringLiteral("16");
    case 8:
        return QStringLiteral("256");
    default:
        return bitsPerPixel > 8 ? QStringLiteral("16.7 million") : QString();
    }
}

QRect bitmapDestinationRect(int32_t width, int32_t height, double posX, double posY,
                            double BitmapScale, const WindowClass& nWindow) {
    const Destination d = destinationOf(width, height, posX, posY, BitmapScale, nWindow);
    return QRect(static_cast<int>(d.left), static_cast<int>(d.top), static_cast<int>(d.width),
                 static_cast<int>(d.height));
}

MapClass::MapClass() = default;

void MapClass::MoveBy(double dx, double dy, SceneryModelClass& nScenery) {
    mStruct.posX += dx;
    mStruct.posY += dy;
    renewLatLon(nScenery);
    nScenery.FileModifiedFlag = kTrue;
}

void MapClass::renewLatLon(SceneryModelClass& nScenery) {
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
}

std::unique_ptr<SceneryObject> MapClass::Duplicate() const {
    return std::make_unique<MapClass>();
}

QString MapClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}

void MapClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow, const QString&) {
    mIndex = countNewObject(nScenery, kOtype);
    const QPointF cursor = cursorMapPosition(nWindow);
    mStruct.posX = cursor.x();
    mStruct.posY = cursor.y();
    renewLatLon(nScenery);
    mStruct.color = 0;
    mStruct.fillColor = 0;
}

bool MapClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

// A bitmap is never the nearest object: it is picked through the object tree
// or the selection list only.
double MapClass::DistanceFromPoint(double, double, double, double, double) {
    mInDragOutline = false;
    return 99999;
}

void MapClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                          int16_t nSelected, SceneryModelClass& nScenery, int16_t) {
    // A bitmap is never drawn as the selection; one that failed stays off
    // until the user takes it up again in its dialog.
    if (nSelected != 0 || mDrawingFailed)
        return;
    const double z = nWindow.ZoomMPerPixel;
    BitmapError error;
    if (!(z > 0) || mStruct.BitmapScale == 0)
        error = kDivisionByZero;
    else if (!(mStruct.BitmapScale > 0) || !std::isfinite(z))
        error = kInvalidArgument;
    if (error.number != 0 || !pictureFor(nScenery, error)) {
        reportDrawingFailure(error, nWindow);
        return;
    }
    // The record's size (from the file's header when it was chosen) sets the
    // size on the map; the whole picture is stretched into it.
    const int32_t width = mStruct.width > 0 ? mStruct.width : mPicture.width();
    const int32_t height = mStruct.height > 0 ? mStruct.height : mPicture.height();
    const Destination d =
        destinationOf(width, height, mStruct.posX, mStruct.posY, mStruct.BitmapScale, nWindow);
    if (!(d.width > 0) || !(d.height > 0))
        return;
    pic.save();
    // A plain copy of the picture's pixels, whatever mode the painter is in.
    pic.setCompositionMode(QPainter::CompositionMode_SourceOver);
    pic.setRenderHint(QPainter::SmoothPixmapTransform, false);
    drawStretched(pic, mPicture, d);
    pic.restore();
}

bool MapClass::pictureFor(const SceneryModelClass& nScenery, BitmapError& error) {
    const QString path = resolveStoredPath(mStruct.path, nScenery.filepath);
    const QFileInfo info(path);
    if (mStruct.path.trimmed().isEmpty() || !info.exists()) {
        error = kFileNotFound;
        return false;
    }
    if (!mPicture.isNull() && path == mPicturePath && info.lastModified() == mPictureStamp &&
        info.size() == mPictureSize)
        return true;
    mPicturePath.clear();
    if (!loadBitmapImage(path, mPicture, error))
        return false;
    mPicturePath = path;
    mPictureStamp = info.lastModified();
    mPictureSize = info.size();
    return true;
}

// The map is switched off for this session only: its record, and so the
// saved project, keeps it active.
void MapClass::reportDrawingFailure(const BitmapError& error, const WindowClass& nWindow) {
    mDrawingFailed = true;
    msgBox(QStringLiteral("Error in showing Bitmap - ") + QString::number(error.number) +
               QStringLiteral(" - ") + error.description + QStringLiteral("\r\nAPIError Number=0") +
               QStringLiteral("\r\nZoom = ") + numText(nWindow.ZoomMPerPixel) +
               QStringLiteral("  mStruct.BitmapScale=") + numText(mStruct.BitmapScale),
           BoxButtons::OK, BoxIcon::Information, errorTitle());
}

void MapClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showMapDialog(nScenery, nWindow, *this); });
    if (gCancelFlag != kTrue)
        ResumeDrawing();
}

// An Alt+click or a drag moves the map: its latitude and longitude follow, so
// that the move is saved, and the document is marked modified.
void MapClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                          double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    renewLatLon(nScenery);
    nScenery.FileModifiedFlag = kTrue;
}

void MapClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    const QString key = params.value(1);
    if (key == QLatin1String("-MAPFILE") || key == QLatin1String("-BITMAPFILE")) {
        mStruct.path = joinedValues(params);
    } else if (key == QLatin1String("-MAPSCALE")) {
        readValue(params, 3, mStruct.BitmapScale, doubleFromText);
        readValue(params, 4, mStruct.width, int32FromText);
        readValue(params, 5, mStruct.height, int32FromText);
    } else if (key == QLatin1String("-BITMAPSCALE")) {
        // Older files kept the map's position in metres, not in degrees.
        readValue(params, 3, mStruct.BitmapScale, doubleFromText);
        readValue(params, 4, mStruct.posX, doubleFromText);
        readValue(params, 5, mStruct.posY, doubleFromText);
        readValue(params, 6, mStruct.width, int32FromText);
        readValue(params, 7, mStruct.height, int32FromText);
        renewLatLon(nScenery);
        mPositionInMetres = true;
    } else if (key == QLatin1String("-ACTIVE")) {
        readValue(params, 3, mStruct.active, flagFromText);
    } else if (key == QLatin1String("-DISPLAY")) {
        readValue(params, 3, mStruct.displaylayer, int16FromText);
        readValue(params, 4, mStruct.color, int32FromText);
        readValue(params, 5, mStruct.fillColor, int32FromText);
    } else if (key == QLatin1String("-LATITUDE")) {
        readLatLon(mStruct.latitude, params.value(3), QStringLiteral("LAT"));
        mPositionInMetres = false;
    } else if (key == QLatin1String("-LONGITUDE")) {
        readLatLon(mStruct.longitude, params.value(3), QStringLiteral("LON"));
        mPositionInMetres = false;
    } else if (key == QLatin1String("-COMMENT")) {
        mStruct.comment = joinedValues(params);
    }
}

void MapClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.cut = true};
}

QString MapClass::Ident() const {
    return QStringLiteral("Background Bitmap: ") + QString::number(mIndex) + QStringLiteral(" - ") +
           GetFileName(mStruct.path);
}

bool MapClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void MapClass::InitializeObject(SceneryModelClass& nScenery) {
    if (mPositionInMetres) {
        mPositionInMetres = false;
        renewLatLon(nScenery);
        return;
    }
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

// The comment is saved too (after the keys older readers know, which skip it),
// so that it is still there when the project is opened again.
void MapClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const QChar blank = QLatin1Char(' ');
    nfile.append(kSection + blank + QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") + flagText(mStruct.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(mStruct.displaylayer) + blank +
                 QString::number(mStruct.color) + blank + QString::number(mStruct.fillColor));
    nfile.append(QStringLiteral("-MAPFILE = ") + fileText(mStruct.path));
    nfile.append(QStringLiteral("-MAPSCALE = ") + fileNumber(mStruct.BitmapScale) + blank +
                 QString::number(mStruct.width) + blank + QString::number(mStruct.height));
    nfile.append(QStringLiteral("-LATITUDE = ") + fileNumber(mStruct.latitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGITUDE = ") + fileNumber(mStruct.longitude.DecimalDegrees));
    if (!mStruct.comment.isEmpty())
        nfile.append(QStringLiteral("-COMMENT = ") + fileText(mStruct.comment));
    nfile.append(QStringLiteral(" "));
}

void MapClass::RotateObject(double, SceneryModelClass&) {}
void MapClass::CheckParameters(WindowClass&) {}
void MapClass::MoveNext() {}
void MapClass::MovePrevious() {}

bool MapClass::GetSelectedPoint(double&, double&, int32_t&, int32_t&) {
    return false;
}

void MapClass::ResetColors(int16_t mode, WindowClass&) {
    if (mode == 0)
        mStruct.color = 0;
    else if (mode == 1)
        mStruct.fillColor = 0;
}

void MapClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    addObjectTreeNode(objTree, tnode, keystring(),
                      Str(mIndex) + QStringLiteral(" - ") + GetFileName(mStruct.path), active());
}

void MapClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

// The interface's latitude and longitude of a bitmap read 0; its centre's
// position is in the record.
QString MapClass::otype() const {
    return kOtype;
}

double mapKeyMoveDistance(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == (Qt::ShiftModifier | Qt::ControlModifier))
        return 50;
    if (held == (Qt::ShiftModifier | Qt::AltModifier))
        return 500;
    if (held == (Qt::ControlModifier | Qt::AltModifier))
        return 10;
    return 0;
}

bool moveLastDrawnMap(SceneryModelClass& nScenery, double dx, double dy) {
    // The pointer may be left from an older redraw or another document: only
    // a map this document still holds is moved.
    if (!gLastDrawnMap || !nScenery.objects.Contains(gLastDrawnMap))
        return false;
    auto* map = dynamic_cast<MapClass*>(gLastDrawnMap);
    if (!map)
        return false;
    map->MoveBy(dx, dy, nScenery);
    return true;
}

bool keyMoveLastDrawnMap(SceneryModelClass& nScenery, int key, Qt::KeyboardModifiers modifiers) {
    const double d = mapKeyMoveDistance(modifiers);
    if (d == 0)
        return false;
    switch (key) {
    case Qt::Key_Left:
        moveLastDrawnMap(nScenery, -d, 0);
        return true;
    case Qt::Key_Right:
        moveLastDrawnMap(nScenery, d, 0);
        return true;
    case Qt::Key_Up:
        moveLastDrawnMap(nScenery, 0, d);
        return true;
    case Qt::Key_Down:
        moveLastDrawnMap(nScenery, 0, -d);
        return true;
    default:
        return false;
    }
}

} // namespace vmk
