/*
 * Layer and lock values are reached by indices 1 to 10, kept in slots 0 to 9; writes to other
 * indices are dropped.
 */
#include "map/window_class.h"

namespace vmk {

namespace {
bool layerIndexValid(int index) {
    return index >= 1 && index <= 10;
}
} // namespace

int16_t WindowClass::Layer(int index) const {
    // A bad index reads as -1 here, but as 0 in Locked.
    return layerIndexValid(index) ? LayerList[static_cast<size_t>(index - 1)] : int16_t(-1);
}

void WindowClass::setLayer(int index, int16_t visible) {
    if (layerIndexValid(index))
        LayerList[static_cast<size_t>(index - 1)] = visible;
}

int16_t WindowClass::Locked(int index) const {
    return layerIndexValid(index) ? LockedList[static_cast<size_t>(index - 1)] : int16_t(0);
}

void WindowClass::setLocked(int index, int16_t locked) {
    if (layerIndexValid(index))
        LockedList[static_cast<size_t>(index - 1)] = locked;
}

void WindowClass::SetWindowColors() {
    // Unqualified, the name would find this method and hide the free function.
    vmk::SetWindowColors(*this);
}

} // namespace vmk
