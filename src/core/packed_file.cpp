/*
 * Unpacks a file in two stages: 9-bit codes become bytes through a dictionary built up while
 * decoding, and a run-length layer then expands those bytes. DecompressFile drives the path
 * through decodeCodeStream, which calls unpackCodes and decodePairs, and on to expandRuns. Each
 * stage returns an empty optional for input it refuses, and the target is written only after all
 * have succeeded.
 */
#include "core/packed_file.h"

#include "platform/text_codec.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <vector>

namespace vmk {

namespace {

// Limits both the packed input and the output of the first stage.
constexpr qsizetype kSizeLimit = 130000;
constexpr qsizetype kCodeLimit = kSizeLimit / 2;
// As a dictionary code this would name slot 255 (511 - 256), so that slot can be filled but never
// referred to.
constexpr int kEndCode = 511;
constexpr int kDictionaryBase = 256;
constexpr qsizetype kLongestEntry = 6;

// Reads the 9-bit codes up to and with the end code, or to the end of the data.
std::optional<std::vector<int>> unpackCodes(const QByteArray& packed) {
    std::vector<int> codes;
    const qsizetype size = packed.size();
    qsizetype position = 0;
    int phase = 0;
    while (position < size) {
        const unsigned first = static_cast<unsigned char>(packed[position]);
        const unsigned second =
            position + 1 < size ? static_cast<unsigned char>(packed[position + 1]) : 0u;
        const unsigned window = (first << 8) | second;
        // phase counts the bits of first already used. Phase 0 takes the top nine bits of the
        // window (0x20 0x80 gives 0x41); phase 7 takes the last bit of first and all of second,
        // hence the step of 2. Eight codes fill nine bytes.
        const int code = static_cast<int>((window >> (7 - phase)) & 0x1FF);
        if (static_cast<qsizetype>(codes.size()) >= kCodeLimit)
            return std::nullopt;
        codes.push_back(code);
        position += phase == 7 ? 2 : 1;
        phase = (phase + 1) % 8;
        if (code == kEndCode)
            break;
    }
    return codes;
}

// Stage 1: the dictionary pairs into bytes.
std::optional<QByteArray> decodePairs(const std::vector<int>& codes) {
    std::array<QByteArray, 256> dictionary;
    int nextEntry = 0;
    QByteArray out;
    QByteArray firstString;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        if (code == kEndCode)
            break;
        const bool secondOfPair = i % 2 == 1;
        // With a plain byte as second code, an entry is one byte longer than the first string: 65,
        // 66 stores AB in slot 0, then 256, 67 appends ABC and stores it in slot 1.
        if (secondOfPair && code >= kDictionaryBase)
            return std::nullopt;
        const QByteArray string = code < kDictionaryBase
                                      ? QByteArray(1, static_cast<char>(code))
                                      : dictionary[static_cast<size_t>(code - kDictionaryBase)];
        out += string;
        if (out.size() > kSizeLimit)
            return std::nullopt;
        if (!secondOfPair) {
            firstString = string;
            continue;
        }
        QByteArray entry = firstString + string;
        if (entry.size() > kLongestEntry) {
            // Too long to keep: the slot stays empty and the next pair reuses it.
            dictionary[static_cast<size_t>(nextEntry)].clear();
            continue;
        }
        dictionary[static_cast<size_t>(nextEntry)] = entry;
        // After slot 255 the oldest entries are overwritten.
        nextEntry = (nextEntry + 1) % 256;
    }
    return out;
}

// Stage 2: the run-length layer.
std::optional<QByteArray> expandRuns(const QByteArray& bytes) {
    QByteArray out;
    const qsizetype size = bytes.size();
    qsizetype position = 0;
    // size is signed, so empty input compares with -1 and skips the loop; a single byte left at
    // the end is ignored.
    while (position < size - 1) {
        const unsigned control = static_cast<unsigned char>(bytes[position++]);
        const qsizetype count = control & 0x7F;
        // A set high bit copies the next count bytes, a clear one repeats a single byte: 0x83 a b
        // c gives abc, 0x05 x gives xxxxx.
        if (control & 0x80) {
            if (position + count > size)
                return std::nullopt;
            out += bytes.mid(position, count);
            position += count;
        } else {
            if (position >= size)
                return std::nullopt;
            out += QByteArray(count, bytes[position++]);
        }
    }
    return out;
}

// The wait cursor for the time of an unpacking.
class WaitCursor {
public:
    // Without a GUI application there is no cursor to set, and the destructor must then restore
    // nothing.
    WaitCursor() : mShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (mShown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() {
        if (mShown)
            QGuiApplication::restoreOverrideCursor();
    }
    // Override cursors are stacked, so a copy would restore one too many.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool mShown;
};

} // namespace

std::optional<QByteArray> decodeCodeStream(const QByteArray& packed) {
    if (packed.size() > kSizeLimit)
        return std::nullopt;
    const auto codes = unpackCodes(packed);
    if (!codes)
        return std::nullopt;
    return decodePairs(*codes);
}

std::optional<QByteArray> expandRunLength(const QByteArray& bytes) {
    return expandRuns(bytes);
}

std::optional<QByteArray> decompressBytes(const QByteArray& packed) {
    const auto bytes = decodeCodeStream(packed);
    if (!bytes)
        return std::nullopt;
    return expandRuns(*bytes);
}

bool DecompressFile(const QString& sourcePath, const QString& targetPath) {
    WaitCursor wait;
    QFile source(sourcePath);
    // The size is checked before reading, so an oversized file is not loaded.
    if (!source.open(QIODevice::ReadOnly) || source.size() > kSizeLimit)
        return false;
    const auto unpacked = decompressBytes(source.readAll());
    if (!unpacked)
        return false;
    return writeFileAtomically(targetPath, *unpacked);
}

} // namespace vmk
