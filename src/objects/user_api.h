#pragma once

#include "core/coordinate_types.h"
#include "core/record_object.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vmk {

// One line of a macro's design outline, in the macro's own units (x east,
// y north, the macro's origin at 0, 0).
struct DesignLineStruct {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
};

// Density codes of a macro header, in the order of their words.
enum MacroDensity : int16_t {
    kDensityVerySparse = 0,
    kDensitySparse = 1,
    kDensityNormal = 2,
    kDensityDense = 3,
    kDensityVeryDense = 4
};

// The header a macro file (".api") carries in its ";" comment lines: what the
// program needs to place the macro and draw it on the map. Flags are -1/0.
struct APIHeaderStruct {
    int16_t HasDesignShape = 0;
    QString Description;
    double DefaultScale = 1;
    // The user parameters as texts; the header carries entries 0..9 (the
    // macro's %6..%9 and %15..%20). Entry 10 is never filled.
    std::array<QString, 11> DefaultParams;
    std::array<QString, 11> ParamDescr;
    AirportDistanceClass DefaultRange{3000, QStringLiteral("M")};
    int16_t DefaultDensity = kDensityNormal;
    // Entries 0..DesignLineCount-1 are the outline; the list never holds fewer.
    std::vector<DesignLineStruct> DesignLines;
    int16_t DesignLineCount = 0;
    // Plain texture file names in upper case; empty entries are free slots.
    QStringList Textures{QString()};
};

// Resets a header to what a macro without header lines has: no description,
// scale 1, empty parameters, range 3000 "M", density NORMAL, no design lines,
// one free texture slot.
void InitAPIHeader(APIHeaderStruct& header);

// The record of a macro object. Flags are -1/0.
struct UserAPIStruct {
    int16_t active = 0;
    int16_t displaylayer = 8;
    int32_t DisplayColor = 0;
    int32_t FillColor = 0;
    // The macro file reference in upper case: "@" and the file's path.
    QString APIFile;
    // Scratch vertex lists and edge list of the macro editor's outline scan.
    std::vector<float> PointX;
    std::vector<float> PointY;
    QString EdgeList;
    APIHeaderStruct Header;
    // -1 once the object has been bound to its macro file.
    int16_t Loaded = 0;
};

// The edit record of macro objects (the macro editor and the scenery-object
// editor read a macro's header through it).
extern UserAPIStruct gUserAPIStruct;

// A macro object has no place, no airport, and is never picked.
struct UserAPIFields : LayeredRecordFields<UserAPIStruct> {
    static UserAPIStruct& editRecord() { return gUserAPIStruct; }
    static constexpr bool pickable = false;
};

class UserAPIClass;
// The macro file editor, shown modally by EditObject; it works on
// gUserAPIStruct and sets gCancelFlag. The editor installs itself here; until
// then EditObject does nothing.
using UserAPIEditor =
    std::function<void(SceneryModelClass& nScenery, WindowClass& nWindow, UserAPIClass& object)>;
void setUserAPIEditor(UserAPIEditor editor);

// The macro object of one macro file within a document: every scenery object
// that calls the file shares it. It holds the file's header and is never
// drawn, picked or written to the project file: each load builds it again from
// the file (MemoUserPoly3D, core/macro_binding.h).
class UserAPIClass final : public RecordObject<UserAPIFields> {
public:
    UserAPIClass();

    // ConstructObject without a map window: counted and made active; the
    // colours, which come from a window, stay as they are.
    void ConstructWithoutWindow(SceneryModelClass& nScenery);

    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateSCASM(SceneryModelClass& nScenery, int16_t mode) override;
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
};

} // namespace vmk
