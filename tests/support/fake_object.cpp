/*
 * Gives the test kind its behaviour: some methods do a little real work on rec, others only count
 * the call or throw when a flag asks for it. Edits go through the one shared gFakeStruct, so
 * TransferToStruct must come before TransferFromStruct, and a second object's transfer overwrites
 * the first one's.
 */
#include "support/fake_object.h"

#include "core/object_move.h"
#include "core/project_error.h"
#include "map/map_position.h"

#include <QUuid>
#include <stdexcept>

namespace vmk::test {

FakeObject::FakeObject(QString kind_, int32_t index_, QString icao_)
    : kind(std::move(kind_)), index(index_), icao(std::move(icao_)) {}

// Only the kind is carried over: the copy has index 0, no icao and a default record with an empty
// guid.
std::unique_ptr<SceneryObject> FakeObject::Duplicate() const {
    return std::make_unique<FakeObject>(kind, 0);
}

void FakeObject::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                 const QString&) {
    index = countNewObject(nScenery, kind);
    const QPointF at = cursorMapPosition(nWindow);
    rec.x = at.x();
    rec.y = at.y();
    rec.guid = QUuid::createUuid().toString();
}

bool FakeObject::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double FakeObject::DistanceFromPoint(double, double, double, double, double) {
    ++asked;
    return distance;
}

void FakeObject::EditObject(SceneryModelClass&, WindowClass&) {
    ++edits;
}

void FakeObject::MoveObject(double xctr, double yctr, SceneryModelClass&, double incrX,
                            double incrY) {
    moves.push_back({xctr, yctr, incrX, incrY, allPoints});
    movePosition(rec.x, rec.y, xctr, yctr, incrX, incrY);
}

void FakeObject::ReadKRVFile(SceneryModelClass&, const QStringList&) {
    if (throwOnRead)
        throw std::out_of_range("index beyond the list");
}

QString FakeObject::Ident() const {
    return QStringLiteral("Fake") + QString::number(index);
}

void FakeObject::InitializeObject(SceneryModelClass&) {
    // Counted before the throw, so failed calls count too.
    ++initializeCalls;
    if (throwOnInitialize)
        throw ProjectError::typeMismatch();
}

void FakeObject::TransferToStruct() {
    ++transfersTo;
    gFakeStruct = rec;
}

void FakeObject::TransferFromStruct() {
    ++transfersFrom;
    rec = gFakeStruct;
}

void FakeObject::WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) {
    if (throwOnWrite)
        throw ProjectError::typeMismatch();
}

void FakeObject::RotateObject(double orientation, SceneryModelClass&) {
    rec.heading = rotateHeading(rec.heading, orientation);
}

void FakeObject::CheckParameters(WindowClass&) {
    ++checkCalls;
}

bool FakeObject::GetSelectedPoint(double& xpt, double& ypt, int32_t& pointIndex, int32_t& radius) {
    xpt = rec.x;
    ypt = rec.y;
    pointIndex = radius = 0;
    return false;
}

// The null object leaves these two out; a kind has them.
void FakeObject::ResetDefaultLayer() {
    // The qualified name passes over BlankClass and makes the call non-virtual; a virtual call
    // would come back here without end.
    SceneryObject::ResetDefaultLayer();
}

QString FakeObject::keystring() const {
    return SceneryObject::keystring();
}

void FakeObject::RenewIdentifiers() {
    rec.guid = QUuid::createUuid().toString();
}

} // namespace vmk::test
