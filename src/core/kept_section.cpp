#include "core/kept_section.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/project_line_reader.h"
#include "core/scenery_kinds.h"
#include "platform/object_tree_node.h"

namespace vmk {

KeptSectionStruct gKeptSectionStruct;

namespace {
// Farther than any click can reach, so the map never picks a kept section.
constexpr double kNeverPicked = 1.0e30;

// The kind word whose counter numbers the sections of this word; empty when
// the word makes no kind.
QString countingOtype(const QString& keyword) {
    const SceneryKind* kind = kindOfSection(keyword);
    return kind ? kind->otype() : QString();
}
} // namespace

KeptSectionClass::KeptSectionClass(const QString& keyword) {
    mStruct.keyword = keyword;
}

std::unique_ptr<SceneryObject> KeptSectionClass::Duplicate() const {
    return std::make_unique<KeptSectionClass>(mStruct.keyword);
}

QString KeptSectionClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}

void KeptSectionClass::ConstructObject(SceneryModelClass& nScenery, WindowClass&, const QString&) {
    mIndex = countNewObject(nScenery, countingOtype(mStruct.keyword));
}

bool KeptSectionClass::DeleteObject(SceneryModelClass& nScenery) {
    if (!askDeleteObject(*this))
        return false;
    uncountObject(nScenery, countingOtype(mStruct.keyword));
    return true;
}

double KeptSectionClass::DistanceFromPoint(double, double, double, double, double) {
    return kNeverPicked;
}

void KeptSectionClass::DrawObject(QPainter&, QPainter*, int32_t, WindowClass&, int16_t,
                                  SceneryModelClass&, int16_t) {}

// No editor: the edit ends as a cancelled one.
void KeptSectionClass::EditObject(SceneryModelClass&, WindowClass&) {
    gCancelFlag = -1;
}

void KeptSectionClass::MoveObject(double, double, SceneryModelClass&, double, double) {}

void KeptSectionClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    // The header line of the next section reaches this object first; only key
    // lines belong to the section.
    if (params.size() > 1 && params.at(1).startsWith(QLatin1Char('-')))
        mStruct.lines.append(krvLineOfTokens(params));
}

// A kept section allows no edit command of the map.
void KeptSectionClass::SetSelectMenuOptions(WindowClass&) {}

QString KeptSectionClass::Ident() const {
    return mStruct.keyword + Str(mIndex);
}

bool KeptSectionClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}
void KeptSectionClass::InitializeObject(SceneryModelClass&) {}

void KeptSectionClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    if (mode == 0)
        nfile.append(mStruct.keyword + QLatin1Char(' ') + QString::number(mIndex));
    nfile.append(mStruct.lines);
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

void KeptSectionClass::RotateObject(double, SceneryModelClass&) {}
void KeptSectionClass::CheckParameters(WindowClass&) {}
void KeptSectionClass::MoveNext() {}
void KeptSectionClass::MovePrevious() {}

bool KeptSectionClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    xpt = 0;
    ypt = 0;
    index = 0;
    radius = 0;
    return false;
}

void KeptSectionClass::ResetColors(int16_t, WindowClass&) {}

void KeptSectionClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    addObjectTreeNode(objTree, tnode, keystring(), Ident(), active());
}

void KeptSectionClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

int16_t KeptSectionClass::displaylayer() const {
    return defaultLayerOf(countingOtype(mStruct.keyword));
}

QString KeptSectionClass::otype() const {
    return mStruct.keyword;
}

} // namespace vmk
