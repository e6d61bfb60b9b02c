#pragma once

// Pictures and documents for the background-bitmap tests. Every picture is
// written by the test itself with QImage.
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/scenery_model.h"
#include "map/window_class.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace vmk::test {

// The colour of pixel (x, y) of a test picture: every pixel of a small
// picture has its own.
inline QRgb pictureColour(int x, int y) {
    return qRgb((20 + 50 * x) % 256, (30 + 90 * y) % 256, 128);
}

inline QImage testPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pictureColour(x, y));
    return image;
}

inline QString writePicture(const QString& path, const QImage& image, const char* format = "BMP") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(image.save(path, format)) << path.toStdString();
    return path;
}

inline QString writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

// A Windows bitmap whose header gives a width of 0.
inline QString writeZeroSizeBitmap(const QString& path) {
    writePicture(path, testPicture(1, 1));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    bytes.replace(18, 4, QByteArray(4, '\0'));
    return writeBytes(path, bytes);
}

inline QString writeNotAPicture(const QString& path) {
    return writeBytes(path, "This is a text, not a picture.\r\n");
}

// A document in the flat model, centred at 47.5 N 122.3 W.
inline std::unique_ptr<SceneryModelClass> flatScenery() {
    auto scenery = std::make_unique<SceneryModelClass>();
    scenery->centerLat.DecimalDegrees = 47.5;
    scenery->centerLon.DecimalDegrees = -122.3;
    UpdateMetersPerSecond(*scenery);
    return scenery;
}

// Runs a test in the flat model and puts the setting back afterwards.
class FlatModelGuard {
public:
    FlatModelGuard() : mSaved(gDesktop.CoordinateSystem) { gDesktop.CoordinateSystem = 0; }
    ~FlatModelGuard() { gDesktop.CoordinateSystem = mSaved; }
    FlatModelGuard(const FlatModelGuard&) = delete;
    FlatModelGuard& operator=(const FlatModelGuard&) = delete;

private:
    int16_t mSaved;
};

} // namespace vmk::test
