#pragma once

#include <QByteArrayView>
#include <vector>

class QFileDevice;

namespace vmk {

// Writes the runs of bytes to the open file in order, several runs to each
// call of the system, as one large write costs much less than the many small
// runs of a generated document. True when every byte went down; otherwise
// errno tells why.
bool writeGathered(QFileDevice& file, const std::vector<QByteArrayView>& runs);

} // namespace vmk
