#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

namespace vmk {

// A text kept in as little memory as it takes: one byte a character when
// every character fits in Latin-1 (the usual key of a scenery object), two
// otherwise, behind a single pointer. A large document holds one per object.
class KeyText {
public:
    KeyText() = default;
    explicit KeyText(QStringView text);

    QString toString() const;
    // Exact comparison, character by character.
    bool operator==(QStringView text) const;

private:
    // The length, shifted up by one, with the lowest bit set for two bytes a
    // character; the characters follow.
    uint32_t header() const;
    const char* characters() const { return mData.get() + sizeof(uint32_t); }

    std::unique_ptr<char[]> mData;
};

} // namespace vmk
