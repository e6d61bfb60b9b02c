#pragma once

#include <QList>
#include <QPointer>
#include <cstdint>

class QMdiSubWindow;

namespace vmk {

// -1 while at least one map window is open, else 0; set by the frame's SetMenuOptions.
extern int16_t gSceneryOpenFlag;

// Every map window the frame has created in this run, in creation order: window
// number n (its "Tag", n as decimal text) is gDocuments[n - 1]. Entries stay when
// their window closes (the pointer then reads null), so no number is given twice.
extern QList<QPointer<QMdiSubWindow>> gDocuments;
// The number of map windows created since the frame was loaded.
extern int16_t gDocumentCount;

} // namespace vmk
