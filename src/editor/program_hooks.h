#pragma once

namespace vmk {

// Connects the areas of the program that reach each other through hooks: the
// editors' Position and Help buttons (airport/editor_hooks.h) to the
// positioner and the help pages, the background-map dialog's preview to the
// active map window's redraw, and the message list's "XML Code" button to the
// compile dialog's source tab, and the map's "T" key to the selected apron's
// edge lights. The start-up installs them once; tests leave
// them alone (or install their own), so that no test waits on a real modal
// dialog.
void installProgramHooks();
// Every hook above empty again.
void removeProgramHooks();

} // namespace vmk
