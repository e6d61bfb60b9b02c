#pragma once

#include "taxiways/ground_point_object.h"
#include "taxiways/helipad_struct.h"

namespace vmk {

struct HelipadFields : AirportObjectFields<PointRecordFields<HelipadStruct>> {
    static HelipadStruct& editRecord() { return gHelipadStruct; }
};

// A helipad: a rectangular landing pad of an airport with a heading, a size,
// a surface, a marking and an altitude, drawn as a turned rectangle with an
// "H" and a circle, and written inside its airport as a Helipad element,
// optionally with an invisible runway under it and a start on it. A
// generic building owns one as its roof pad.
class HelipadClass final : public GroundPointObject<HelipadFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The Helipad element and, as the pad asks, its Runway and Start; mode 1
    // from gHelipadStruct, mode 2 empty.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // The elements straight into the document, at the altitude of the airport
    // the part stands at; on the flat map they may be written on another thread.
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // Computes the outline at the window's view (kept for the next test of
    // visibility) and draws it unless it lies outside the picture.
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // One key line of a HELIPAD section. A colour byte that is no
    // hexadecimal number, or one beyond "FF", fails the line.
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    // The whole HELIPAD record whatever the mode; a texture other than the
    // usual one is kept under -BITMAPFILE.
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    // The heading turns and stays within 0..360.
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;

    QString otype() const override;
};

// The pad's outline at the window's view, into the record's drawing cache:
// the rectangle turned to the heading (its size at the window's scale), the
// upright "H" and the circle, whose radius is the smaller half size so that
// it stays within the pad.
void buildHelipadOutline(HelipadStruct& record, const WindowClass& nWindow);

// The pad's text for the airport: Helipad, then Runway and Start as asked;
// the altitude is the current airport's plus the pad's own above ground.
QString helipadElements(const HelipadStruct& record, SceneryModelClass& nScenery);

} // namespace vmk
