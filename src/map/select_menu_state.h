#pragma once

#include <QString>

namespace vmk {

// What the frame's edit commands allow while an object is selected. Each kind
// fills it in SetSelectMenuOptions; the map window puts it on the frame's
// toolbar keys and on the pop-up item that selects the whole object. The
// default is the state of no selection: every key off, the item hidden.
struct SelectMenuState {
    // The pop-up item that makes moves act on every point of the object
    // instead of its selected point; kinds made of points show it with their
    // own caption ("Select Entire Apron").
    bool selectEntireShown = false;
    QString selectEntireCaption = QStringLiteral("Select Entire Polygon");
    // "Cut": delete the selection (Copy follows it).
    bool cut = false;
    // "Redo" and "Undo": turn the selection by +1 and -1 degree.
    bool rotate = false;
    // "T": the apron edge from the selected vertex gains or loses its lights.
    bool edgeLights = false;
    // "INS": a new point after the selected one.
    bool insertPoint = false;
    // "xF11" and "xF12": the next and the previous point.
    bool nextPrevious = false;

    bool operator==(const SelectMenuState&) const = default;
};

} // namespace vmk
