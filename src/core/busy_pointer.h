#pragma once

namespace vmk {

// The busy (hourglass) pointer for as long as the object lives: shown when it
// is made, the pointer before it back on every exit. Without a window system
// (a plain core application) it does nothing.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool mShown;
};

} // namespace vmk
