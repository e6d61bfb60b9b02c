#pragma once

#include "areas/lwm_surface_struct.h"
#include "areas/point_list_area.h"

namespace vmk {

struct LWMSurfaceFields : RecordFields<LWMSurfaceStruct> {
    static LWMSurfaceStruct& editRecord() { return gLWMSurfaceStruct; }
    static constexpr int16_t LWMSurfaceStruct::*active = &LWMSurfaceStruct::active;
    static constexpr int16_t LWMSurfaceStruct::*displaylayer = &LWMSurfaceStruct::displaylayer;
    static constexpr LatLonClass LWMSurfaceStruct::*latitude = &LWMSurfaceStruct::Latitude;
    static constexpr LatLonClass LWMSurfaceStruct::*longitude = &LWMSurfaceStruct::Longitude;
    static constexpr auto points = &LWMSurfaceStruct::Points;
    static constexpr auto numPoints = &LWMSurfaceStruct::NumPoints;
    static constexpr auto displayColor = &LWMSurfaceStruct::DisplayColor;
    static constexpr auto fillColor = &LWMSurfaceStruct::FillColor;
    static constexpr bool pointList = true;
};

// A land/water-mask area (section "LWMSURFACETYPE", kind word "Coastliner"):
// an outline traced with the coastline tool, each point with its terrain
// place. It has no part in the XML document or the SCASM side file: the
// generation writes its BGLC sources instead. A point moved, inserted or
// shifted takes the terrain place of its new position.
class LWMSurfaceClass final : public PointListArea<LWMSurfaceFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    XMLPart XMLPartOf(int16_t mode) const override;
    // A new area at the cursor with no points, named "LWM_" and its number.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    // Fewer than two points: far away, nothing changed.
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    QString Ident() const override;
    // After reading (gaps dropped and reported): the reference point's map
    // position and the area's cell from its latitude and longitude.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void TransferToStruct() override;
    void TransferFromStruct() override;
    // The area's place is its reference point, set by loading and the tool only.
    void setLatitude(double value) override;
    void setLongitude(double value) override;

    QString otype() const override;

protected:
    int32_t schemeColor(const ColorClass& colors) const override;
    QString treeText() const override;
    SelectMenuState selectMenu() const override;
    void showEditor(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void pointsMoved(SceneryModelClass& nScenery) override;

private:
    // What the reading of one record has met: which point and line numbers
    // came, and what was refused.
    struct Reading {
        std::vector<bool> points;
        std::vector<bool> lwmLines;
        std::vector<bool> vtpLines;
        QStringList refused;
        bool any() const {
            return !points.empty() || !lwmLines.empty() || !vtpLines.empty() || !refused.isEmpty();
        }
    };
    void readPointLine(const QStringList& params);
    void readLineListLine(const QStringList& params, QStringList& lines, int16_t& count,
                          std::vector<bool>& read);
    void finishReading();
    Reading mReading;
};

// The area's LOD-8 cell and LOD-13 area from its reference latitude and
// longitude, each clamped to its range.
void cellOfReference(LWMSurfaceStruct& area);
// Every point in use takes the terrain place of its map position again.
void recomputeCellPoints(SceneryModelClass& nScenery, LWMSurfaceStruct& area);

} // namespace vmk
