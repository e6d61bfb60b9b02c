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

SceneryObject& ClipboardObject() {
    return held() ? *held() : nothing();
}

bool ClipboardHoldsObject() {
    return !IsNothing(held().get());
}

void SetClipboardObject(std::unique_ptr<SceneryObject> object) {
    held() = IsNothing(object.get()) ? nullptr : std::move(object);
}

std::unique_ptr<SceneryObject> TakeClipboardObject() {
    std::unique_ptr<SceneryObject> object = std::move(held());
    held() = nullptr;
    return object;
}

void EmptyClipboard() {
    held() = nullptr;
}

void InstallClipboardInFrame() {
    frmMain::setClipboardQuery(&ClipboardHoldsObject);
    frmMain::setClipboardReset(&EmptyClipboard);
}

std::unique_ptr<SceneryObject> CopyObject(SceneryObject& source, SceneryModelClass& nScenery,
                                          WindowClass& nWindow) {
    if (IsNothing(&source))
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
