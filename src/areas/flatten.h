#pragma once

#include "areas/flatten_struct.h"
#include "areas/point_list_area.h"

namespace vmk {

struct FlattenFields : PointListFields<FlattenStruct> {
    static FlattenStruct& editRecord() { return gFlattenStruct; }
};

// A flatten area (section "FLATTEN"): a polygon of any number of vertices
// inside which the ground is levelled to one elevation. It has no part in the
// XML document: every active one becomes an Area16N block of the SCASM side
// file.
class FlattenClass final : public PointListArea<FlattenFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The Area16N block in modes 1 (from the edit record) and 7 (the side
    // file); nothing in every other mode.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    XMLPart XMLPartOf(int16_t mode) const override;
    // A triangle about the cursor, point upwards, at the scenery's altitude.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    QString Ident() const override;
    // After reading (gaps dropped and reported): the vertices' map positions
    // from their latitudes and longitudes.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    // Latitude, longitude and UTM of every vertex from its map position.
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;

protected:
    int32_t schemeColor(const ColorClass& colors) const override;
    QString treeText() const override;
    SelectMenuState selectMenu() const override;
    void showEditor(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void pointsMoved(SceneryModelClass& nScenery) override;

private:
    VertexLinesReading mReading;
};

// The Area16N block of a flatten record: its elevation in metres and its
// vertices in decimal degrees, "." as decimal point whatever the locale.
QString flattenAreaBlock(const FlattenStruct& area);

} // namespace vmk
