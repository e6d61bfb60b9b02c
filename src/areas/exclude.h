#pragma once

#include "areas/exclude_struct.h"
#include "areas/point_list_area.h"

namespace vmk {

struct ExcludeFields : PointListFields<ExcludeStruct> {
    static ExcludeStruct& editRecord() { return gExcludeStruct; }
};

// An exclusion area (section "EXCLUDE"): a rectangle bounded by two latitudes
// and two longitudes in which the simulator leaves out its own objects of the
// ticked categories, written as one ExclusionRectangle element.
//
// It stays a rectangle: dragging one corner takes the two corners beside it
// along (the one sharing its X and the one sharing its Y), and the bounds
// follow every move. It takes no inserted corner.
class ExcludeClass final : public PointListArea<ExcludeFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The ExclusionRectangle element (mode 1 from the edit record); nothing
    // inside an airport (mode 3). The bounds are first derived from the corners.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // A rectangle of 200 by 120 pixels, its top edge 20 pixels above the
    // cursor; the window's exclusion overlay is switched on.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    QString Ident() const override;
    // Refuses with a message: the area must stay a rectangle.
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // After reading: the corners' map positions from their latitudes and
    // longitudes, then the bounds. A record that did not name exactly four
    // corners gets the four corners of the rectangle around those it named.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    // After an XML import, which fills only the bounds: the corners are laid
    // on the bounds and their map positions follow.
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;
    // The middle of the bounds; a write sets the northern or eastern bound.
    double latitude() const override;
    void setLatitude(double value) override;
    double longitude() const override;
    void setLongitude(double value) override;

protected:
    int32_t schemeColor(const ColorClass& colors) const override;
    QString treeText() const override;
    SelectMenuState selectMenu() const override;
    void showEditor(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void pointsMoved(SceneryModelClass& nScenery) override;
    void placeSelectedPoint(double x, double y) override;

private:
    void makeFourCorners();
    VertexLinesReading mReading;
};

} // namespace vmk
