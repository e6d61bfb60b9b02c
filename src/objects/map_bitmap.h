#pragma once

#include "core/coordinate_types.h"
#include "core/record_object.h"

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>
#include <Qt>
#include <cstdint>

namespace vmk {

// The record of a background bitmap: a scanned map or aerial picture laid
// under the scenery, centred on (posX, posY) and scaled to BitmapScale image
// pixels per 100 m of ground.
struct MapStruct {
    int16_t active = -1;       // drawn when -1
    int16_t displaylayer = 10; // the layer of background bitmaps
    int32_t color = 0;         // not used in drawing
    int32_t fillColor = 0;     // not used in drawing
    double BitmapScale = 1.0;  // image pixels per 100 m on the ground
    double posX = 0;           // map X of the picture's centre
    double posY = 0;           // map Y of the picture's centre
    UTMCoordClass utm;
    LatLonClass latitude;
    LatLonClass longitude;
    QString path;      // the picture file, as stored (possibly a Windows path)
    int32_t width = 0; // picture size in pixels, from the file's header
    int32_t height = 0;
    float rotation = 0; // kept in the record only: neither drawn nor saved
    QString comment;
};

// The edit record of background bitmaps (frmMap works on it).
extern MapStruct gMapStruct;

// A background map reads its latitude and longitude as 0: its place is its
// map position; it belongs to no airport.
struct MapFields : LayeredRecordFields<MapStruct> {
    static MapStruct& editRecord() { return gMapStruct; }
    static constexpr auto posX = &MapStruct::posX;
    static constexpr auto posY = &MapStruct::posY;
};

// What a picture file's header tells: its size and bits per pixel.
struct BitmapHeader {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
};

// Why a picture could not be read, as the error boxes show it.
struct BitmapError {
    int32_t number = 0;
    QString description;
};

// Reads the header of a picture file (BMP or any format Qt reads). False, with
// the reason, when the file is missing, cannot be opened, is not a picture or
// gives a width or height of 0.
bool readBitmapHeader(const QString& path, BitmapHeader& header, BitmapError& error);
// Reads the whole picture (and its header, when asked for); false, with the
// reason, as readBitmapHeader, and also when the picture data is damaged.
bool loadBitmapImage(const QString& path, QImage& image, BitmapError& error,
                     BitmapHeader* header = nullptr);
// The colour count shown for a bit depth: "2" for 1 bit, "16" for 4, "256" for
// 8, "16.7 million" above 8, empty otherwise.
QString bitmapColorsText(int32_t bitsPerPixel);

// The map pixels a picture of width x height pixels covers: its centre at
// (posX, posY), one image pixel covering (100 / BitmapScale) x the window's
// ScaleCMper100m metres. Edges rounded to whole pixels, halves to even.
QRect bitmapDestinationRect(int32_t width, int32_t height, double posX, double posY,
                            double BitmapScale, const WindowClass& nWindow);

// A background bitmap. It is drawn under every other object (the map window
// draws it first), never picked with the mouse, never compiled, and saved in
// its own MAPFILE section.
class MapClass final : public RecordObject<MapFields> {
public:
    MapClass();

    // Moves the map by (dx, dy) metres as the map window's keyboard moves do,
    // renews its latitude, longitude and UTM, so that the move is saved, and
    // marks the document modified.
    void MoveBy(double dx, double dy, SceneryModelClass& nScenery);
    // True after a drawing failure: the map is left out of every redraw until
    // its record is taken back from the dialog (re-activated). The failure
    // never changes the record: the saved project keeps the map active.
    bool DrawingFailed() const { return mDrawingFailed; }
    // Ends a drawing failure: the next redraw tries the picture again.
    void ResumeDrawing() { mDrawingFailed = false; }

    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;

private:
    // The picture at the record's path (resolved from the project's folder),
    // read again only when the file changes. False, with the reason, when it
    // cannot be read.
    bool pictureFor(const SceneryModelClass& nScenery, BitmapError& error);
    void renewLatLon(SceneryModelClass& nScenery);
    void reportDrawingFailure(const BitmapError& error, const WindowClass& nWindow);

    bool mDrawingFailed = false;
    // An older file gave the position in metres, before the reference point
    // it is measured from was read: the latitude and longitude are made from
    // it once the document is complete.
    bool mPositionInMetres = false;

    QImage mPicture;
    QString mPicturePath;
    QDateTime mPictureStamp;
    qint64 mPictureSize = -1;
};

// The keyboard moves of the background map: with an arrow key, Shift+Ctrl
// moves it 50 m, Shift+Alt 500 m and Ctrl+Alt 10 m in the arrow's direction;
// 0 for any other key or keys held (Shift+Ctrl+Alt among them).
double mapKeyMoveDistance(Qt::KeyboardModifiers modifiers);
// Moves gLastDrawnMap by (dx, dy) metres (MapClass::MoveBy) when it is a
// background map of this document; false, and nothing moves, otherwise.
bool moveLastDrawnMap(SceneryModelClass& nScenery, double dx, double dy);
// The map window's key handler for an arrow key: moves gLastDrawnMap by the
// distance of the keys held. True when the keys are a map move (the window
// then redraws), also when there was no map to move.
bool keyMoveLastDrawnMap(SceneryModelClass& nScenery, int key, Qt::KeyboardModifiers modifiers);

} // namespace vmk
