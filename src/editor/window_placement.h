#pragma once

class QMainWindow;
class QMdiSubWindow;

namespace vmk {

// Where the frame and the map windows open, kept in the settings store like a
// dialog's placement: "Forms\MainForm" for the frame (with "Maximized"),
// "Forms\SceneryForm" for the last map window left in its normal state.

// The frame's stored size and place; maximised when it was left maximised or
// nothing is stored yet.
void restoreFramePlacement(QMainWindow* frame);
// Stores the frame's place and size when it is in its normal state, and
// whether it is maximised; a minimised frame keeps what was stored.
void saveFramePlacement(QMainWindow* frame);

// Gives a new map window a usable size: the stored placement of the last one,
// kept inside the frame's free area, else the whole free area. The window
// stores its placement again when it closes in its normal state.
void placeMapWindow(QMdiSubWindow* window);

} // namespace vmk
