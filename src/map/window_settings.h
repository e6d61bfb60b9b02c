#pragma once

#include <QSize>
#include <QString>

namespace vmk {

class WindowClass;

// The view of one project file in the settings section "Files\" + file name:
// zoom, map origin, layers, colour scheme and display flags.

// The section of a project file: only its plain name keys the view, so a name
// with folders in it cannot reach another section.
QString windowSettingsSection(const QString& fileName);

// Loads the stored view of the file into the window, then sets the window's
// colours from its scheme. `frameClientSize` is the frame's client size in
// pixels; the default origin is half of it minus 10 (an invalid size gives 0).
// Out-of-range zoom and positions are brought back into reach; a scheme number
// outside 0..2 is scheme 0. A file without a name has no stored view: the
// window gets the defaults.
void LoadWindowSettings(const QString& fileName, WindowClass& window,
                        const QSize& frameClientSize = QSize());
// Writes every key of the view (nothing for a file without a name), then sets
// the window's colours from its scheme.
void SaveWindowSettings(const QString& fileName, WindowClass& window);

} // namespace vmk
