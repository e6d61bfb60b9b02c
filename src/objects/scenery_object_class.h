#pragma once

#include "core/record_object.h"
#include "objects/scenery_object_struct.h"

#include <optional>

namespace vmk {

// The ICAO ident is stored with the object but ties it to no airport.
struct SceneryObjectFields : PointRecordFields<SceneryObjectStruct> {
    static SceneryObjectStruct& editRecord() { return gSceneryObjectStruct; }
    static constexpr auto ICAOIdent = &SceneryObjectStruct::ICAOIdent;
};

// The generic point object of a scenery: a library object, an MDL model, a
// macro call, a windsock, an effect or a trigger, chosen by the record's
// subelement, optionally with a beacon. Its otype follows the kind
// (sceneryObjectOtype), so its key does too.
class SceneryObjectClass final : public RecordObject<SceneryObjectFields> {
public:
    std::unique_ptr<SceneryObject> Duplicate() const override;
    // The SceneryObject element, or the macro line of a macro call: mode 1
    // from gSceneryObjectStruct, 3 nothing, 7 both kinds from the record, any
    // other mode the element alone.
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // The top level's element straight into the document, from the record
    // alone: a scenery holds these by the ten thousand, so they may be written
    // on another thread. The warning of a library object without a GUID is
    // given beforehand, on the generating thread.
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    void PrepareXML(SceneryModelClass& nScenery, int16_t mode) override;
    XMLPart XMLPartOf(int16_t mode) const override;
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    // The distance from the position alone; the symbol plays no part.
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    // The scenery object editor on the edit record; the record is taken back
    // only after OK.
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    // Map position from latitude and longitude, the kind inferred when it is
    // blank, the macro bound, the MDL entry and box completed from the list,
    // and the symbol and its size made to fit the kind. An object filed in
    // the document under a key its new kind changes is filed again.
    void InitializeObject(SceneryModelClass& nScenery) override;
    void TransferFromStruct() override;
    void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) override;
    void RotateObject(double orientation, SceneryModelClass& nScenery) override;
    void CheckParameters(WindowClass& hWindow) override;
    void MoveNext() override;
    void MovePrevious() override;
    bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) override;
    void ResetDefaultLayer() override;
    void ResetColors(int16_t mode, WindowClass& nWindow) override;
    void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) override;
    void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) override;

    QString otype() const override;
};

// What a create command gives a new object of a kind other than the library
// object ("WINDSOCK", "API_OBJECT", "TRIGGER", "EFFECT"): the word goes into
// its record through the edit record. Other objects are left alone.
void presetSceneryObjectType(SceneryObject& object, const QString& typeWord);

// For the generator: the MDL model an active object of the MDL kind uses
// (name, source file and the object's in-BGL choice); none for other objects.
std::optional<MDLObjectClass> sceneryObjectModel(SceneryObject& object);
// The same for an object's record, active or not.
std::optional<MDLObjectClass> sceneryObjectRecordModel(const SceneryObjectStruct& s);
// True for a scenery object of the macro kind.
bool sceneryObjectCallsMacro(SceneryObject& object);

// The one-word description the object tree and the selection list show.
QString sceneryObjectDescription(const SceneryObjectStruct& s);

} // namespace vmk
