/*
 * Shifts or places a position: only two zero increments place it, so (0, 5) shifts.
 */
#include "core/object_move.h"

namespace vmk {

void movePosition(double& posX, double& posY, double xctr, double yctr, double incrX,
                  double incrY) {
    if (incrX == 0 && incrY == 0) {
        posX = xctr;
        posY = yctr;
    } else {
        posX += incrX;
        posY += incrY;
    }
}

} // namespace vmk
