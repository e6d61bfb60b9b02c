/*
 * Defines the frame's shared record of its map windows.
 */
#include "editor/frame_globals.h"

#include <QMdiSubWindow>

namespace vmk {

int16_t gSceneryOpenFlag = 0;
QList<QPointer<QMdiSubWindow>> gDocuments;
int16_t gDocumentCount = 0;

} // namespace vmk
