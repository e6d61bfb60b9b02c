#include "generation/lwm_source_writer.h"

#include "areas/lwm_surface_struct.h"
#include "core/numbers.h"
#include "generation/bglc_source_text.h"
#include "generation/source_file.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace vmk {

namespace {

// Counts of the values a source had to bound, by kind.
struct Bounds {
    int32_t cells = 0;
    int32_t areas = 0;
    int32_t subs = 0;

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

// The points of the area in use, as group lists: each group the point
// numbers (0-based) of one LOD-13 area in point order, the groups in the
// order of their first points.
std::vector<std::vector<int32_t>> groupsByArea(const LWMSurfaceStruct& area, int32_t count) {
    std::vector<std::vector<int32_t>> groups;
    QHash<int32_t, size_t> groupOfArea;
    for (int32_t i = 0; i < count; ++i) {
        const CellPointStruct& p = area.Points[static_cast<size_t>(i)];
        const int32_t key = (int32_t(p.AreaX) << 16) ^ (int32_t(p.AreaY) & 0xFFFF);
        auto found = groupOfArea.constFind(key);
        if (found == groupOfArea.cend()) {
            found = groupOfArea.insert(key, groups.size());
            groups.emplace_back();
        }
        groups[*found].push_back(i);
    }
    return groups;
}

void appendGroup(AsmText& text, const LWMSurfaceStruct& area, const std::vector<int32_t>& group,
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
    if (k <= 62)
        text.add("  LWMPoly2  ").twoDigit(k);
    else
        text.add("  LWMPoly2Ex  63");
    text.add(", 0, ").add(mask).add(", ").add(altitude).add(", 0");
    if (k >= 63)
        text.add(", ").plain(k - 63);
    text.end();
    text.line(";");
    for (const int32_t i : group) {
        const CellPointStruct& p = area.Points[static_cast<size_t>(i)];
        text.add("LWMPoint")
            .signPadded(boundedValue(p.SubX, 0, 255, bounds.subs))
            .add(",")
            .signPadded(boundedValue(p.SubY, 0, 255, bounds.subs))
            .end();
    }
    text.line(";");
}

} // namespace

QByteArray lwmSourceBytes(const LWMSurfaceStruct& area, QStringList* bounded) {
    const int32_t count = usedCellPoints(area);
    if (count < 1)
        return {};
    Bounds bounds;
    const int64_t cellX = boundedValue(area.CellX, 0, 767, bounds.cells);
    const int64_t cellY = boundedValue(area.CellY, 0, 511, bounds.cells);
    AsmText cell(32);
    cell.plain(cellX).add("_").plain(cellY);
    const std::string_view cellName(cell.bytes().constData(),
                                    static_cast<size_t>(cell.bytes().size()));

    AsmText text(static_cast<qsizetype>(count) * 20 + 4096);
    appendSourceHead(text, area,
                     area.LWMask != 0 ? ";  LWM Land Mask File" : ";  LWM Water Mask File");
    text.add("  BGLHeader        ");
    appendHeaderBounds(text, area);
    text.add("LWMHeader, TerrainHeaderStart").end();
    text.line(";");
    text.line("LWMHeader        label        word");
    text.line(";");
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

    const QByteArray mask = QByteArray::number(area.LWMask);
    const QByteArray altitude = singleText(area.Altitude.Number).toLatin1();
    const auto groups = groupsByArea(area, count);
    for (const auto& group : groups)
        appendGroup(text, area, group, mask.toStdString(), altitude.toStdString(), bounds);

    const CellPointStruct& lastFirst = area.Points[static_cast<size_t>(groups.back().front())];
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
    return text.bytes();
}

QString WriteLWMSource(const LWMSurfaceStruct& record, SceneryModelClass& scenery, QString* error,
                       const QString& areaName, QStringList* bounded) {
    const QByteArray bytes = lwmSourceBytes(record, bounded);
    if (bytes.isEmpty())
        return {};
    const QString path =
        bglcSourcePath(record, scenery, QStringLiteral("_LWMSource.ASM"), areaName);
    if (!writeSourceFile(path, {bytes}, error))
        return {};
    return path;
}

} // namespace vmk
