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
    setDisplaylayer(DefaultLayerOf(otype()));
}

void SceneryObject::SelectionList(QTreeWidget&) {}

void SceneryObject::RenewIdentifiers() {}

QString SceneryObject::keystring() const {
    return MakeKeystring(otype(), ICAOIdent(), Index());
}

bool IsNothing(const SceneryObject* object) {
    return object == nullptr || object->otype() == kNothing;
}

int32_t CountNewObject(SceneryModelClass& nScenery, const QString& otype) {
    int32_t* counter = KindCounter(nScenery, otype);
    if (!counter)
        return 0;
    return ++*counter;
}

bool AskDeleteObject(const SceneryObject& object) {
    return MsgBox(QStringLiteral("Delete Object: ") + object.Ident(), BoxButtons::YesNo,
                  BoxIcon::Exclamation,
                  BoxTitle(QStringLiteral(" Delete Confirmation"))) == BoxResult::Yes;
}

void UncountObject(SceneryModelClass& nScenery, const QString& otype) {
    if (int32_t* counter = KindCounter(nScenery, otype))
        --*counter;
}

bool ConfirmDeleteObject(const SceneryObject& object, SceneryModelClass& nScenery) {
    if (!AskDeleteObject(object))
        return false;
    UncountObject(nScenery, object.otype());
    return true;
}

double RotateHeading(double heading, double orientation) {
    double result = heading + orientation;
    // 360 itself stays 360: only values beyond the range are brought back.
    while (result > 360)
        result -= 360;
    while (result < 0)
        result += 360;
    return result;
}

void SetDrawMode(QPainter& pic, int16_t penmode) {
    if (penmode <= 0)
        return;
    if (penmode == 7) {
        // Exclusive-or only undoes itself when every pixel is either drawn or
        // not: no partly covered edge pixels.
        pic.setRenderHint(QPainter::Antialiasing, false);
        pic.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    } else {
        pic.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void RunEditor(SceneryObject& object, const std::function<void()>& showEditorModally) {
    object.TransferToStruct();
    showEditorModally();
    if (gCancelFlag != -1)
        object.TransferFromStruct();
}

namespace {
SelectMenuHandler& selectMenuHandler() {
    static SelectMenuHandler handler;
    return handler;
}
} // namespace

void SetSelectMenuHandler(SelectMenuHandler handler) {
    selectMenuHandler() = std::move(handler);
}

void ApplySelectMenuOptions(WindowClass& nWindow, const QString& selectEntireCaption) {
    if (selectMenuHandler())
        selectMenuHandler()(nWindow, selectEntireCaption);
}

} // namespace vmk
