/*
 * Supplies the interface's default behaviours, which do nothing or give an empty or fixed answer,
 * and the helpers kinds share for counting, confirming a delete, turning a heading, setting a draw
 * mode and running an editor. The helpers reach an object only through its virtual methods. The
 * counts live in the scenery model, and kindCounter finds them by kind word.
 */
#include "core/scenery_object.h"

#include "core/globals.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "platform/user_prompts.h"

#include <QPainter>

namespace vmk {

SceneryObject::~SceneryObject() = default;

QString SceneryObject::CreateSCASM(SceneryModelClass&, int16_t) {
    return {};
}

void SceneryObject::ResetDefaultLayer() {
    setDisplaylayer(defaultLayerOf(otype()));
}

void SceneryObject::SelectionList(QTreeWidget&) {}

bool SceneryObject::SelectedPointPlace(double&, double&) const {
    return false;
}

void SceneryObject::RenewIdentifiers() {}

bool SceneryObject::DrawIntoBatch(SymbolBatch&, WindowClass&) {
    return false;
}

// Built afresh from the current values, so a key held from before a setIndex call may no longer
// match the object.
QString SceneryObject::keystring() const {
    return makeKeystring(otype(), ICAOIdent(), Index());
}

bool isNothing(const SceneryObject* object) {
    return object == nullptr || object->otype() == kNothing;
}

int32_t countNewObject(SceneryModelClass& nScenery, const QString& otype) {
    int32_t* counter = kindCounter(nScenery, otype);
    if (!counter)
        return 0;
    // Counting up before returning makes the first object number 1 when the counter starts at 0,
    // which leaves 0 to mean a word without a counter.
    return ++*counter;
}

bool askDeleteObject(const SceneryObject& object) {
    return msgBox(QStringLiteral("Delete Object: ") + object.Ident(), BoxButtons::YesNo,
                  BoxIcon::Exclamation,
                  boxTitle(QStringLiteral(" Delete Confirmation"))) == BoxResult::Yes;
}

void uncountObject(SceneryModelClass& nScenery, const QString& otype) {
    if (int32_t* counter = kindCounter(nScenery, otype))
        --*counter;
}

// The count has already dropped when this returns true, so the caller must then remove the object;
// on No nothing has changed.
bool confirmDeleteObject(const SceneryObject& object, SceneryModelClass& nScenery) {
    if (!askDeleteObject(object))
        return false;
    uncountObject(nScenery, object.otype());
    return true;
}

// Loops rather than a single correction handle several full turns: 10 + 730 gives 740, then 380,
// then 20.
double rotateHeading(double heading, double orientation) {
    double result = heading + orientation;
    // 360 itself stays 360: only values beyond the range are brought back.
    while (result > 360)
        result -= 360;
    while (result < 0)
        result += 360;
    return result;
}

void setDrawMode(QPainter& pic, int16_t penmode) {
    if (penmode <= 0)
        return;
    if (penmode == 7) {
        // Exclusive-or only undoes itself when every pixel is either drawn or
        // not: no partly covered edge pixels.
        pic.setRenderHint(QPainter::Antialiasing, false);
        pic.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    } else {
        // The antialiasing hint is not touched here, so after mode 7 it stays off until the caller
        // sets or restores it.
        pic.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void runEditor(SceneryObject& object, const std::function<void()>& showEditorModally) {
    // The editor works on the edit record, so this must be filled before the editor opens. On
    // cancel the object's own record is never written.
    object.TransferToStruct();
    showEditorModally();
    if (gCancelFlag != -1)
        object.TransferFromStruct();
}

} // namespace vmk
