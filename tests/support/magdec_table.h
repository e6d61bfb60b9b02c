#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <gtest/gtest.h>

namespace vmk::test {

constexpr int kMagDecSize = 136 + 360 * 181 * 2;

// A declination table laid out as the simulator's: a 136-byte header, then
// 360 columns of 181 little-endian 16-bit values. Every cell holds 7 unless set.
class MagDecTable {
public:
    MagDecTable() : mBytes(kMagDecSize, '\0') {
        for (int lon = 0; lon < 360; ++lon)
            for (int lat = -90; lat <= 90; ++lat)
                set(lat, lon, 7);
    }
    void set(int lat, int lon, int16_t value) {
        qToLittleEndian<qint16>(value, mBytes.data() + offset(lat, lon));
    }
    static int offset(int lat, int lon) {
        return (lon < 0 ? lon + 360 : lon) * 362 + lat * 2 + 316;
    }
    void write(const QString& path, int size = kMagDecSize) const {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(mBytes.left(size));
    }

private:
    QByteArray mBytes;
};

} // namespace vmk::test
