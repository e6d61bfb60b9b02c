#pragma once

#include "core/record_object.h"

namespace vmk {

// The record of a kept section: its section word and its key lines.
struct KeptSectionStruct {
    QString keyword;
    QStringList lines;
};

// The edit record of kept sections (copy and paste go through it).
extern KeptSectionStruct gKeptSectionStruct;

// A kept section has no place, no airport and no flags of its own.
struct KeptSectionFields : RecordFields<KeptSectionStruct> {
    static KeptSectionStruct& editRecord() { return gKeptSectionStruct; }
    static constexpr bool pickable = false;
};

// A project-file section of a kind this program does not model yet. It keeps
// the section's key lines and writes them back, so that opening and saving a
// project loses nothing: reading the written section gives every line's tokens
// back exactly (comments after ";" and runs of blanks, which no reader sees,
// are not kept). Its otype is the section word; it is counted with the kind
// that word makes, draws nothing, is never picked on the map, has no editor and
// takes no part in generation. Its properties are fixed: a change could not be
// written back.
class KeptSectionClass final : public RecordObject<KeptSectionFields> {
public:
    // keyword: the section word as the reader gives it (upper case).
    explicit KeptSectionClass(const QString& keyword);

    // The key lines kept so far, each as it will be written.
    const QStringList& lines() const { return mStruct.lines; }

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

    int16_t displaylayer() const override;
    QString otype() const override;
};

} // namespace vmk
