#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace vmk {

class SceneryModelClass;
struct LWMSurfaceStruct;

// The bytes of a BGLC assembler source, built line by line: 8-bit
// Windows-1252 text, every line ended by CR LF. Numbers are put down
// directly, so that a mask of many thousand points is written at the speed
// of a plain copy.
class AsmText {
public:
    explicit AsmText(size_t reserve = 4096)
        : mBytes(new char[std::max<size_t>(reserve, 64)]), mSize(std::max<size_t>(reserve, 64)) {}

    AsmText& add(std::string_view text) {
        std::memcpy(room(text.size()), text.data(), text.size());
        return *this;
    }
    // A text of the user's (a name, a comment, a code).
    AsmText& text(const QString& value);
    // Plain: "5", "-121".
    AsmText& plain(int64_t value) {
        char* at = room(kNumberRoom);
        const auto result = std::to_chars(at, at + kNumberRoom, value);
        mUsed -= kNumberRoom - static_cast<size_t>(result.ptr - at);
        return *this;
    }
    // At least two digits, zero-filled: "05", "62".
    AsmText& twoDigit(int64_t value) {
        if (value >= 0 && value < 10)
            add("0");
        return plain(value);
    }
    // A blank in front of a number that is not negative: " 12", "-3".
    AsmText& signPadded(int64_t value) {
        if (value >= 0)
            add(" ");
        return plain(value);
    }
    // Ends the line (CR LF).
    AsmText& end() { return add("\r\n"); }
    AsmText& line(std::string_view text) { return add(text).end(); }

    // Up to `most` bytes put down by fill(at), which returns the end of what
    // it wrote: for lines put together in one go.
    template <class Fill> AsmText& put(size_t most, Fill&& fill) {
        char* at = room(most);
        mUsed -= most - static_cast<size_t>(fill(at) - at);
        return *this;
    }

    // The bytes so far, valid while the text lives and does not grow.
    QByteArrayView view() const { return QByteArrayView(mBytes.get(), qsizetype(mUsed)); }
    QByteArray bytes() const { return view().toByteArray(); }

private:
    static constexpr size_t kNumberRoom = 24;
    // n bytes at the end, the buffer grown (doubled) when they do not fit.
    char* room(size_t n) {
        if (mUsed + n > mSize)
            grow(mUsed + n);
        char* at = mBytes.get() + mUsed;
        mUsed += n;
        return at;
    }
    void grow(size_t needed);

    // Not filled in advance: a mask's text is written once over it.
    std::unique_ptr<char[]> mBytes;
    size_t mSize = 0;
    size_t mUsed = 0;
};

// What a writer bounded to keep a source within the grid: one text per kind
// of value ("3 sub positions bounded to 0..255").
using BoundedValues = QStringList;

// The value within low..high; counts one in `count` when it had to move.
inline int32_t boundedValue(int32_t value, int32_t low, int32_t high, int32_t& count) {
    const int32_t kept = std::clamp(value, low, high);
    count += kept != value ? 1 : 0;
    return kept;
}

// The lines that open both sources: the area's name and comment, its place in
// degrees and minutes, the program's version, the kind of source (`kindLine`)
// and the include lines (lines 1 to 12).
void appendSourceHead(AsmText& text, const LWMSurfaceStruct& area, std::string_view kindLine);
// The bounds of the header line: whole degrees of the latitude + 1, - 1, then
// of the longitude + 1, - 1 ("48, 46, -121, -123, ").
void appendHeaderBounds(AsmText& text, const LWMSurfaceStruct& area);

// An area's name as part of a file name: its last path part only, and every
// character a Windows file name cannot hold (<>:"/\|?* and control
// characters) made "_"; "LWM" when nothing is left.
QString areaFileName(const QString& name);
// The folder every BGLC source is written into: the compiler's folder, where
// BGLC finds its include files; the project's folder while no compiler is set
// (never the folder the program was started from).
QString bglcSourceFolder(const SceneryModelClass& scenery);
// The full path of one source of an area: the sources' folder, the project's
// root name, "_", the area's file name (areaName, or the record's name made
// plain when empty) and the suffix ("_LWMSource.ASM").
QString bglcSourcePath(const LWMSurfaceStruct& area, const SceneryModelClass& scenery,
                       const QString& suffix, const QString& areaName = QString());

} // namespace vmk
