/*
 * Packs a text into one heap block, a four-byte header and then the characters, and compares it in
 * place without building a QString. The constructor picks the width; the readers learn it from the
 * header's lowest bit.
 */
#include "core/key_text.h"

#include <QLatin1StringView>
#include <algorithm>
#include <cstring>

namespace vmk {

namespace {
bool fitsLatin1(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
}
} // namespace

// "abc" gets header 6 and 7 bytes in all; three characters with one above 0xFF get header 7 and 10
// bytes.
KeyText::KeyText(QStringView text) {
    const bool wide = !fitsLatin1(text);
    const uint32_t length = static_cast<uint32_t>(text.size());
    const uint32_t header = (length << 1) | (wide ? 1u : 0u);
    const size_t bytes = static_cast<size_t>(length) * (wide ? 2 : 1);
    mData.reset(new char[sizeof header + bytes]);
    std::memcpy(mData.get(), &header, sizeof header);
    char* out = mData.get() + sizeof header;
    if (wide)
        std::memcpy(out, text.utf16(), bytes);
    else
        std::transform(text.begin(), text.end(), out,
                       [](QChar c) { return static_cast<char>(c.unicode()); });
}

// A default-made key has no block and reads as 0, the same header an empty text stores.
uint32_t KeyText::header() const {
    uint32_t header = 0;
    if (mData)
        std::memcpy(&header, mData.get(), sizeof header);
    return header;
}

QString KeyText::toString() const {
    if (!mData)
        return QString();
    const uint32_t h = header();
    const qsizetype length = h >> 1;
    if (h & 1u) {
        QString text(length, Qt::Uninitialized);
        std::memcpy(text.data(), characters(), static_cast<size_t>(length) * 2);
        return text;
    }
    return QString::fromLatin1(characters(), length);
}

bool KeyText::operator==(QStringView text) const {
    const uint32_t h = header();
    const qsizetype length = h >> 1;
    if (length != text.size())
        return false;
    // Must come before characters(), which would offset a null pointer for a default-made key.
    if (length == 0)
        return true; // also when there is no text at all
    // Both sides are UTF-16 of equal length here, so comparing bytes is exact.
    if (h & 1u)
        return std::memcmp(characters(), text.utf16(), static_cast<size_t>(length) * 2) == 0;
    return QLatin1StringView(characters(), length) == text;
}

} // namespace vmk
