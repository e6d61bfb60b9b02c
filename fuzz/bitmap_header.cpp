// The background bitmap's header and picture.
#include "fuzz_support.h"
#include "objects/map_bitmap.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const QString path =
        vmk::fuzz::writeInputFile(QStringLiteral("input.bmp"), vmk::fuzz::bytesOf(data, size));
    vmk::BitmapHeader header;
    vmk::BitmapError error;
    if (vmk::readBitmapHeader(path, header, error)) {
        // A header the reader accepts must have a positive width and height.
        vmk::fuzz::check(header.width > 0 && header.height > 0, "a header without a size");
        vmk::bitmapColorsText(header.bitsPerPixel);
    }
    QImage image;
    // The picture is loaded even after the header was refused, so the loader meets those inputs
    // too.
    vmk::loadBitmapImage(path, image, error, &header);
    return 0;
}
