#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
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
    explicit AsmText(qsizetype reserve = 4096) { mBytes.reserve(reserve); }

    AsmText& add(std::string_view text) {
        mBytes.append(text.data(), static_cast<qsizetype>(text.size()));
        return *this;
    }
    // A text of the user's (a name, a comment, a code).
    AsmText& text(const QString& value);
    // Plain: "5", "-121".
    AsmText& plain(int64_t value);
    // At least two digits, zero-filled: "05", "62".
    AsmText& twoDigit(int64_t value);
    // A blank in front of a number that is not negative: " 12", "-3".
    AsmText& signPadded(int64_t value);
    // Ends the line (CR LF).
    AsmText& end() { return add("\r\n"); }
    AsmText& line(std::string_view text) { return add(text).end(); }

    const QByteArray& bytes() const { return mBytes; }

private:
    QByteArray mBytes;
};

// What a writer bounded to keep a source within the grid: one text per kind
// of value ("3 sub positions bounded to 0..255").
using BoundedValues = QStringList;

// The value within low..high; counts one in `count` when it had to move.
int32_t boundedValue(int32_t value, int32_t low, int32_t high, int32_t& count);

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
// The folder every BGLC source is written into: the compiler's folder.
QString bglcSourceFolder();
// The full path of one source of an area: the compiler folder, the project's
// root name, "_", the area's file name (areaName, or the record's name made
// plain when empty) and the suffix ("_LWMSource.ASM").
QString bglcSourcePath(const LWMSurfaceStruct& area, const SceneryModelClass& scenery,
                       const QString& suffix, const QString& areaName = QString());

} // namespace vmk
