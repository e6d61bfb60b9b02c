// The magnetic-variation file of the simulator: the first four bytes choose
// the latitude and longitude asked for, the rest is the file (repeated up to
// the table's full size when the first byte is even, so the table is read).
#include "core/desktop.h"
#include "core/globals.h"
#include "core/simulator_environment.h"
#include "fuzz_support.h"

#include <QtEndian>

namespace {

constexpr qsizetype kTableSize = 136 + 360 * 181 * 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    if (size < 4)
        return 0;
    const auto latitude = qFromLittleEndian<qint16>(data);
    const auto longitude = qFromLittleEndian<qint16>(data + 2);
    QByteArray file = vmk::fuzz::bytesOf(data + 4, size - 4);
    if (!file.isEmpty() && (data[0] & 1) == 0)
        file = file.repeated(kTableSize / file.size() + 1).left(kTableSize);
    vmk::ConfigurationClass& config = vmk::gDesktop.ActiveConfig();
    config.fsVersion = 7;
    config.FSDirectory = vmk::fuzz::scratchFolder() + QStringLiteral("/simulator");
    vmk::fuzz::writeInputFile(QStringLiteral("simulator/scenery/Base/Scenery/magdec.bgl"), file);
    if (const auto declination = vmk::GetMagDec(latitude, longitude))
        vmk::fuzz::check(*declination >= -180.0 && *declination <= 180.0,
                         "a declination outside a half turn");
    vmk::MagDecText(latitude, longitude);
    return 0;
}
