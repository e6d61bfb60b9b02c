/*
 * Gives the null object its behaviour: actions have empty bodies and questions are answered with
 * constants. Nothing is stored, so a setter followed by its getter still yields the constant, and
 * calls may come in any order.
 */
#include "core/blank_object.h"

namespace vmk {

// There is no state to copy, so a newly made object is a full duplicate. The result is a real
// object, not a null pointer.
std::unique_ptr<SceneryObject> BlankClass::Duplicate() const {
    return std::make_unique<BlankClass>();
}

QString BlankClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}
void BlankClass::ConstructObject(SceneryModelClass&, WindowClass&, const QString&) {}
// False tells the caller that nothing was deleted.
bool BlankClass::DeleteObject(SceneryModelClass&) {
    return false;
}

// Zero is the smallest possible distance, not a sign of being far away, so a search for the
// nearest object must not take this answer for a hit.
double BlankClass::DistanceFromPoint(double, double, double, double, double) {
    return 0;
}

void BlankClass::DrawObject(QPainter&, QPainter*, int32_t, WindowClass&, int16_t,
                            SceneryModelClass&, int16_t) {}
void BlankClass::EditObject(SceneryModelClass&, WindowClass&) {}
void BlankClass::MoveObject(double, double, SceneryModelClass&, double, double) {}
void BlankClass::ReadKRVFile(SceneryModelClass&, const QStringList&) {}
void BlankClass::SetSelectMenuOptions(WindowClass&) {}
QString BlankClass::Ident() const {
    return {};
}
bool BlankClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}
void BlankClass::InitializeObject(SceneryModelClass&) {}
void BlankClass::TransferToStruct() {}
void BlankClass::TransferFromStruct() {}
void BlankClass::WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) {}
void BlankClass::RotateObject(double, SceneryModelClass&) {}
void BlankClass::CheckParameters(WindowClass&) {}
void BlankClass::MoveNext() {}
void BlankClass::MovePrevious() {}
// Returns without writing to the four references; they keep what the caller had in them, so the
// result must be checked before they are used.
bool BlankClass::GetSelectedPoint(double&, double&, int32_t&, int32_t&) {
    return false;
}
void BlankClass::ResetDefaultLayer() {}
void BlankClass::ResetColors(int16_t, WindowClass&) {}
void BlankClass::ObjectTree(QTreeWidget&, QTreeWidgetItem*) {}
void BlankClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

double BlankClass::latitude() const {
    return 0;
}
void BlankClass::setLatitude(double) {}
double BlankClass::longitude() const {
    return 0;
}
void BlankClass::setLongitude(double) {}
// The empty ident keeps this object out of MoveAirportObjects, which returns early for a blank
// ident and otherwise compares for equality.
QString BlankClass::ICAOIdent() const {
    return {};
}
void BlankClass::setICAOIdent(const QString&) {}
bool BlankClass::AirportObjectFlag() const {
    return false;
}
void BlankClass::setAirportObjectFlag(bool) {}
bool BlankClass::AllPointsFlag() const {
    return false;
}
void BlankClass::setAllPointsFlag(bool) {}
bool BlankClass::InDragOutline() const {
    return false;
}
void BlankClass::setInDragOutline(bool) {}
int32_t BlankClass::Index() const {
    return 0;
}
void BlankClass::setIndex(int32_t) {}
// Stays false even after setActive(true).
bool BlankClass::active() const {
    return false;
}
void BlankClass::setActive(bool) {}
int16_t BlankClass::displaylayer() const {
    return 0;
}
void BlankClass::setDisplaylayer(int16_t) {}
QString BlankClass::keystring() const {
    return {};
}
// This text differs from "Airport", so IsAirportObject answers false for a blank object.
QString BlankClass::otype() const {
    return kNothing;
}
double BlankClass::posX() const {
    return 0;
}
void BlankClass::setPosX(double) {}
double BlankClass::posY() const {
    return 0;
}
void BlankClass::setPosY(double) {}

} // namespace vmk
