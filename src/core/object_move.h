#pragma once

namespace vmk {

// Moves a map position the way every object's move does: with no increment
// the position becomes (xctr, yctr), else it is shifted by the increments.
void movePosition(double& posX, double& posY, double xctr, double yctr, double incrX, double incrY);

} // namespace vmk
