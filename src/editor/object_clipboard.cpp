#include "editor/object_clipboard.h"

#include "core/blank_object.h"
#include "core/scenery_object.h"
#include "editor/main_window.h"

namespace vmk {

namespace {

std::unique_ptr<SceneryObject>& held() {
    static std::unique_ptr<SceneryObject> object;
    return object;
}

BlankClass& nothing() {
    static BlankClass blank;
    return blank;
}

} // namespace

SceneryObject& clipboardObject() {
    return held() ? *held() : nothing();
}

bool objectOnClipboard() {
    return !isNothing(held().get());
}

void setClipboardObject(std::unique_ptr<SceneryObject> object) {
    held() = isNothing(object.get()) ? nullptr : std::move(object);
}

std::unique_ptr<SceneryObject> takeClipboardObject() {
    std::unique_ptr<SceneryObject> object = std::move(held());
    held() = nullptr;
    return object;
}

void emptyClipboard() {
    held() = nullptr;
}

void installClipboardInFrame() {
    frmMain::setClipboardQuery(&objectOnClipboard);
    frmMain::setClipboardReset(&emptyClipboard);
}

std::unique_ptr<SceneryObject> copyObject(SceneryObject& source, SceneryModelClass& nScenery,
                                          WindowClass& nWindow) {
    if (isNothing(&source))
        return nullptr;
    std::unique_ptr<SceneryObject> copy = source.Duplicate();
    if (!copy)
        return nullptr;
    copy->ConstructObject(nScenery, nWindow, QString());
    // Records are values: the copy shares no list or member object with the
    // source, so editing one never changes the other.
    const int32_t index = copy->Index();
    source.TransferToStruct();
    copy->TransferFromStruct();
    // The record carries the source's number; the copy keeps the one it was counted with.
    copy->setIndex(index);
    copy->RenewIdentifiers();
    return copy;
}

} // namespace vmk
