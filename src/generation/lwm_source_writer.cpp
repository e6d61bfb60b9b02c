/*
 * Turns the points of one land or water mask area into assembler source text. The used points are
 * first grouped by LOD-13 area, then each group becomes one polygon, set between a head and an
 * index section that are tied together by label names. Numbers out of range are bounded on the way
 * and counted in one Bounds object, which is reported once the text is complete. The text is
 * either returned as bytes or written to a file; both ways use the same builder.
 */
#include "generation/lwm_source_writer.h"

#include "areas/lwm_surface_struct.h"
#include "core/numbers.h"
#include "generation/bglc_source_text.h"
#include "generation/source_file.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace vmk {

namespace {

// Counts of the values a source had to bound, by kind.
struct Bounds {
    int32_t cells = 0;
    int32_t areas = 0;
    int32_t subs = 0;

    // A kind with nothing bounded adds no line, and a null list drops the report. Lines are
    // appended, so what the list already held stays.
    void report(QStringList* out) const {
        if (!out)
            return;
        const auto note = [out](int32_t count, const char* what) {
            if (count > 0)
                out->append(QString::number(count) + QLatin1Char(' ') + QLatin1String(what));
        };
        note(cells, "cell numbers bounded to 0..767, 0..511");
        note(areas, "area numbers bounded to 0..31");
        note(subs, "sub positions bounded to 0..255");
    }
};

// The points of the area in use in group order: each group the points of one
// LOD-13 area in point order, the groups in the order of their first points.
// `order` lists the point numbers (0-based) group after group; `starts`
// holds where each group begins, and one end past the last.
struct Grouping {
    std::vector<int32_t> order;
    std::vector<int32_t> starts;
};

// Sorts by counting, in two passes: the first numbers the areas as they appear and counts their
// points, the second puts each point in its group's next free place. For points in areas A, B, A
// the sizes are 2 and 1, starts is 0, 2, 3 and order is 0, 2, 1.
Grouping groupsByArea(const LWMSurfaceStruct& area, int32_t count) {
    // Areas within the grid are looked up in a table, any other in a hash.
    constexpr int kSide = 32;
    // -1 marks an area not met yet; the hash uses the same mark.
    std::vector<int32_t> groupOfCell(kSide * kSide, -1);
    QHash<int32_t, int32_t> groupOfOther;
    std::vector<int32_t> groupOf(static_cast<size_t>(count));
    std::vector<int32_t> sizes;
    for (int32_t i = 0; i < count; ++i) {
        const CellPointStruct& p = area.Points[static_cast<size_t>(i)];
        int32_t* slot = nullptr;
        if (p.AreaX >= 0 && p.AreaX < kSide && p.AreaY >= 0 && p.AreaY < kSide) {
            slot = &groupOfCell[static_cast<size_t>(p.AreaY * kSide + p.AreaX)];
        } else {
            // AreaX fills the upper 16 bits and the low half of AreaY the lower ones: 40 and 2
            // give 40 * 65536 + 2 = 2621442.
            const int32_t key = (int32_t(p.AreaX) << 16) ^ (int32_t(p.AreaY) & 0xFFFF);
            auto found = groupOfOther.find(key);
            if (found == groupOfOther.end())
                found = groupOfOther.insert(key, -1);
            slot = &found.value();
        }
        // The slot points into the table or the hash, so the number stored here is found again by
        // later points of the area. It must be used before the next insert, which may move the
        // hash's values.
        if (*slot < 0) {
            *slot = static_cast<int32_t>(sizes.size());
            sizes.push_back(0);
        }
        groupOf[static_cast<size_t>(i)] = *slot;
        ++sizes[static_cast<size_t>(*slot)];
    }
    Grouping grouping;
    grouping.starts.resize(sizes.size() + 1, 0);
    for (size_t g = 0; g < sizes.size(); ++g)
        grouping.starts[g + 1] = grouping.starts[g] + sizes[g];
    // A working copy without the final end, moved on as places are filled. The starts themselves
    // must stay as they are, for the caller cuts the groups by them.
    std::vector<int32_t> next(grouping.starts.begin(), grouping.starts.end() - 1);
    grouping.order.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        grouping.order[static_cast<size_t>(
            next[static_cast<size_t>(groupOf[static_cast<size_t>(i)])]++)] = i;
    return grouping;
}

// Writes one polygon: its area, its point count, then its points. The group must not be empty,
// since its first point gives the area numbers for all. Groups were formed from the unbounded
// numbers, so points with AreaX 32 and 40 stay two polygons although both are written as 31.
void appendGroup(AsmText& text, const LWMSurfaceStruct& area, std::span<const int32_t> group,
                 std::string_view mask, std::string_view altitude, Bounds& bounds) {
    const CellPointStruct& first = area.Points[static_cast<size_t>(group.front())];
    const auto k = static_cast<int64_t>(group.size());
    text.line(";");
    text.add("  LWMDataAreaDrawPolygons 1, 3, 1, ")
        .plain(boundedValue(first.AreaX, 0, 31, bounds.areas))
        .add(", ")
        .plain(boundedValue(first.AreaY, 0, 31, bounds.areas))
        .end();
    text.line(";");
    // Up to 62 points the count itself stands here. From 63 on the Ex form holds a fixed 63 and
    // the rest comes last on the line: 70 points give a final 7, exactly 63 a final 0.
    if (k <= 62)
        text.add("  LWMPoly2  ").twoDigit(k);
    else
        text.add("  LWMPoly2Ex  63");
    text.add(", 0, ").add(mask).add(", ").add(altitude).add(", 0");
    if (k >= 63)
        text.add(", ").plain(k - 63);
    text.end();
    text.line(";");
    // A mask holds many thousand of these lines: each is put together from
    // the texts of the 256 grid positions (" 0" to " 255") in one go.
    struct GridText {
        // " 255" fills all four characters, so there is no terminating zero and the size must be
        // kept beside the text.
        char text[4];
        size_t size;
    };
    static const std::array<GridText, 256> grid = [] {
        std::array<GridText, 256> texts{};
        for (size_t v = 0; v < texts.size(); ++v) {
            const std::string t = ' ' + std::to_string(v);
            std::memcpy(texts[v].text, t.data(), t.size());
            texts[v].size = t.size();
        }
        return texts;
    }();
    for (const int32_t i : group) {
        const CellPointStruct& p = area.Points[static_cast<size_t>(i)];
        // Bounding must come before the lookup, as the table has only 256 entries.
        const GridText& x = grid[static_cast<size_t>(boundedValue(p.SubX, 0, 255, bounds.subs))];
        const GridText& y = grid[static_cast<size_t>(boundedValue(p.SubY, 0, 255, bounds.subs))];
        // The longest line takes 8 + 4 + 1 + 4 + 2 = 19 bytes, within the 32 asked for. Four bytes
        // are copied whatever the number's length, but the pointer moves on by the real size, so
        // the surplus is overwritten by what follows.
        text.put(32, [&](char* at) {
            std::memcpy(at, "LWMPoint", 8);
            std::memcpy(at + 8, x.text, 4);
            at += 8 + x.size;
            *at++ = ',';
            std::memcpy(at, y.text, 4);
            at += y.size;
            std::memcpy(at, "\r\n", 2);
            return at + 2;
        });
    }
    text.line(";");
}

// The source into text; false (nothing written) for an area without points.
bool appendLWMSource(AsmText& text, const LWMSurfaceStruct& area, QStringList* bounded) {
    const int32_t count = usedCellPoints(area);
    // The code below relies on at least one group: it looks up the last one without a check of its
    // own.
    if (count < 1)
        return false;
    Bounds bounds;
    // Bounded once and used for both the cell's name and its LWMCellID line, so the two agree.
    const int64_t cellX = boundedValue(area.CellX, 0, 767, bounds.cells);
    const int64_t cellY = boundedValue(area.CellY, 0, 511, bounds.cells);
    AsmText cell(32);
    cell.plain(cellX).add("_").plain(cellY);
    // A view into the buffer of cell, which must stay alive and unchanged until the name's last
    // use below.
    const std::string_view cellName(cell.view().data(), static_cast<size_t>(cell.view().size()));

    appendSourceHead(text, area,
                     area.LWMask != 0 ? ";  LWM Land Mask File" : ";  LWM Water Mask File");
    text.add("  BGLHeader        ");
    appendHeaderBounds(text, area);
    text.add("LWMHeader, TerrainHeaderStart").end();
    text.line(";");
    text.line("LWMHeader        label        word");
    text.line(";");
    // These three labels are defined further down, and a renamed label must be changed in both
    // places.
    text.line("  LWMFileHeader 513, LWMIndexStart, LWMStart, LWMEnd");
    text.line(";");
    text.line("LWMStart           label        word");
    text.line(";----> End Header Section <----");
    text.line(";");
    text.add(";----> Begin Cell_")
        .add(cellName)
        .add("'s ----> Area (LOD 13) data information <----")
        .end();
    text.line("datamark_0        label        word");

    const std::string mask = std::to_string(area.LWMask);
    const std::string altitude = singleText(area.Altitude.Number).toStdString();
    const Grouping groups = groupsByArea(area, count);
    const std::span<const int32_t> order(groups.order);
    for (size_t g = 0; g + 1 < groups.starts.size(); ++g)
        appendGroup(text, area,
                    order.subspan(static_cast<size_t>(groups.starts[g]),
                                  static_cast<size_t>(groups.starts[g + 1] - groups.starts[g])),
                    mask, altitude, bounds);

    // With starts 0, 2, 3 the index 3 - 2 = 1 gives 2, where the last group begins. The cell
    // numbers of the next line come from that group's first point and not from the area, so they
    // are bounded separately.
    const CellPointStruct& lastFirst = area.Points[static_cast<size_t>(
        groups.order[static_cast<size_t>(groups.starts[groups.starts.size() - 2])])];
    text.add("datamark_1        label        word   ;----> This line goes under all Areas used in "
             "Cell_")
        .plain(boundedValue(lastFirst.CellX, 0, 767, bounds.cells))
        .add("_")
        .plain(boundedValue(lastFirst.CellY, 0, 511, bounds.cells))
        .end();
    text.add(";----> End Cell_")
        .add(cellName)
        .add("'s  Area (LOD 13) data information <----")
        .end();
    text.line(";");
    text.add(";----> Begin Cell_").add(cellName).add("'s defination data information <----").end();
    text.add("Cell_")
        .add(cellName)
        .add("       EQU        LWMCellID   0, 0, 3, ")
        .plain(cellX)
        .add(", ")
        .plain(cellY)
        .end();
    text.line(";");
    text.line("LWMIndexStart        label        word");
    text.line(";");
    text.line("LWMIndexHeader   1, LWMIndexData");
    text.line(";");
    text.line("LWMIndexData         label        word");
    text.line(";");
    // The two datamark labels enclose all polygons written above, so this entry ties the cell to
    // its data.
    text.add("LWMIndexEntry      Cell_")
        .add(cellName)
        .add(", LWMStart, datamark_0, datamark_1")
        .end();
    text.add(";----> End Cell_").add(cellName).add("'s defination data information <----").end();
    text.line(";");
    text.line(";----> The next line below ENDS this file <----");
    text.line("LWMEnd        label        word");
    text.end();
    bounds.report(bounded);
    return true;
}

} // namespace

// 20 bytes a point cover the longest point line of 19; the 4096 are for the text around them. An
// area without points gives an empty array.
QByteArray lwmSourceBytes(const LWMSurfaceStruct& area, QStringList* bounded) {
    AsmText text(static_cast<size_t>(usedCellPoints(area)) * 20 + 4096);
    return appendLWMSource(text, area, bounded) ? text.bytes() : QByteArray();
}

// An empty result means no points, with error left untouched, or a failed write. The bounded notes
// are added before the write, so they are there even when it fails.
QString WriteLWMSource(const LWMSurfaceStruct& record, SceneryModelClass& scenery, QString* error,
                       const QString& areaName, QStringList* bounded) {
    AsmText text(static_cast<size_t>(usedCellPoints(record)) * 20 + 4096);
    if (!appendLWMSource(text, record, bounded))
        return {};
    const QString path =
        bglcSourcePath(record, scenery, QStringLiteral("_LWMSource.ASM"), areaName);
    if (!writeSourceFile(path, {text.view()}, error))
        return {};
    return path;
}

} // namespace vmk
