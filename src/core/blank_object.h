/*
 * Declares a SceneryObject that can be called like any other where there is none, which spares
 * callers a null test before each call. It has no fields of its own, so its instances are
 * interchangeable. Code that must treat the absence of an object differently has to ask for it,
 * and otype is the answer meant for that.
 */
#pragma once

#include "core/scenery_object.h"

namespace vmk {

// The null object: stands where no object is current (the empty selection, the
// empty clipboard, a project-file section that makes no object). Its otype is
// "NOTHING"; every operation does nothing and answers 0, false or the empty
// text; setting a property has no effect.
class BlankClass : public SceneryObject {
public:
    // The caller owns the copy through the unique_ptr, independently of this object.
    std::unique_ptr<SceneryObject> Duplicate() const override;
    QString CreateXML(SceneryModelClass& nScenery, int16_t mode) override;
    // The requested type is ignored and the object stays blank; to get a real object, the caller
    // has to put another one in its place.
    void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                         const QString& nType) override;
    bool DeleteObject(SceneryModelClass& nScenery) override;
    double DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) override;
    void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor, WindowClass& nWindow,
                    int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) override;
    void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                    double incrY) override;
    // Lines of a project-file section that makes no object can be handed here and are dropped.
    void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) override;
    void SetSelectMenuOptions(WindowClass& nWindow) override;
    QString Ident() const override;
    bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) override;
    void InitializeObject(SceneryModelClass& nScenery) override;
    // Shared edit records such as gAirportStruct are left alone, so after this call they still
    // hold whatever was loaded before.
    void TransferToStruct() override;
    void TransferFromStruct() override;
    // Appends no line to the list, so a blank object leaves no trace in a written project.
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

    // Latitude and longitude 0 are also a real place, as are map X and Y 0, so a position must not
    // be used to recognise the blank object.
    double latitude() const override;
    void setLatitude(double value) override;
    double longitude() const override;
    void setLongitude(double value) override;
    QString ICAOIdent() const override;
    void setICAOIdent(const QString& value) override;
    bool AirportObjectFlag() const override;
    void setAirportObjectFlag(bool value) override;
    bool AllPointsFlag() const override;
    void setAllPointsFlag(bool value) override;
    bool InDragOutline() const override;
    void setInDragOutline(bool value) override;
    // Index 0 is a constant here and says nothing about a place in a list.
    int32_t Index() const override;
    void setIndex(int32_t value) override;
    bool active() const override;
    void setActive(bool value) override;
    int16_t displaylayer() const override;
    void setDisplaylayer(int16_t value) override;
    QString keystring() const override;
    // Tells the blank object from the real kinds; the other answers could also come from a real
    // object.
    QString otype() const override;
    double posX() const override;
    void setPosX(double value) override;
    double posY() const override;
    void setPosY(double value) override;
};

} // namespace vmk
