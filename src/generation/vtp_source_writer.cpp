/*
 * Builds the assembler text of one area's VTP source in memory, either to hand back as bytes or to
 * write to a file. Both public functions size an AsmText from the area, fill it through the same
 * appendVTPSource, and differ only in what they do with the result. The text runs in a fixed
 * order: header, cell data, cell index, then texture list and texture data. These sections refer
 * to each other by label, so a label's name has to change everywhere at once.
 */
#include "generation/vtp_source_writer.h"

#include "areas/lwm_surface_struct.h"
#include "generation/bglc_source_text.h"
#include "generation/source_file.h"

#include <algorithm>

namespace vmk {

namespace {

void appendVTPSource(AsmText& text, const LWMSurfaceStruct& area, QStringList* bounded) {
    // Shared by the four calls below and read at the end for the message about bounded numbers.
    int32_t outOfGrid = 0;
    const int64_t cellX = boundedValue(area.CellX, 0, 767, outOfGrid);
    const int64_t cellY = boundedValue(area.CellY, 0, 511, outOfGrid);
    const int64_t areaX = boundedValue(area.AreaX, 0, 31, outOfGrid);
    const int64_t areaY = boundedValue(area.AreaY, 0, 31, outOfGrid);
    // The stored count may disagree with the list, so it is held to 0..size; the loop over
    // VTPLines can then never read past its end.
    const int64_t n = std::clamp<int64_t>(area.NumVTPLines, 0, area.VTPLines.size());
    // Only the value 1 selects the line form, which changes the title, the texture type and the
    // line after the points; any other value takes the polygon form.
    const bool line = area.VTPLinePoly == 1;
    const std::string_view textureType =
        line ? "    VTPTextureType 2, 0, 0, 4" : "    VTPTextureType 1, 0, 0, 4";
    const QString type = vtpCodeText(area.VTPType);
    // A blank land class falls back to the VTP type, so the last texture still gets a name.
    const QString landClass =
        area.VTPLandClass.trimmed().isEmpty() ? type : vtpCodeText(area.VTPLandClass);

    appendSourceHead(text, area,
                     line ? ";  VTP Method2 road/line/shoreline" : ";  VTP Method2 Polygon");
    text.add("BGLHeader        ");
    appendHeaderBounds(text, area);
    text.add("TerrainHeaderStart, VTPHeader").end();
    text.line(";");
    text.line("VTPHeader        label        word");
    // These labels are defined further down, the last of them as the final line of the text.
    text.line("  VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd");
    text.line(";----> End Header Section <----");
    text.line(";");
    text.line(";----> Start File Data <----");
    text.line("VTPStart        label        word");
    text.line(";");
    const auto cellAndArea = [&](std::string_view opening) {
        text.add(opening).plain(cellX).add(", ").plain(cellY);
        text.add("  and Area ").plain(areaX).add(", ").plain(areaY);
        text.add("  Data Point Information <----").end();
    };
    cellAndArea(";----> Begin Cell ");
    text.line("datamark_v0        label        word");
    text.line(";");
    text.line("  VTPDataArea 1, 1, 0, 0");
    text.add("  VTPLayer ").plain(area.VTPLayer).add(", 0").end();
    text.line("  VTPNumTexturesInLayer 1, 0");
    text.line("  VTPTextureId 4, 0");
    text.line("  VTPPolyCount 1, 0");
    text.line(";");
    // The count here stops at 31 and the Ex line carries the remainder: 40 lines give 31 and then
    // 9, while exactly 31 give no Ex line.
    text.add("  VTPPolyMethod2 ")
        .twoDigit(std::min<int64_t>(n, 31))
        .add(", ")
        .plain(area.VTPLinePoly)
        .add(", 0")
        .end();
    if (n > 31)
        text.add("  VTPPolyMethod2Ex ").twoDigit(n - 31).end();
    text.line(";");
    for (qsizetype i = 0; i < n; ++i)
        text.text(area.VTPLines.at(i)).end();
    text.line(line ? "VTPWidePointWidth 0" : ";");
    text.line("datamark_v1        label        word");
    cellAndArea(";----> End Cell ");
    text.line(";");
    // Defines and references the Cellv_ label through one helper, so both spellings agree: cell
    // 12, 34 gives Cellv_12_34.
    const auto cellName = [&] { text.plain(cellX).add("_").plain(cellY); };
    text.add(";----> Begin Cell_");
    cellName();
    text.add("'s defination data information <----").end();
    text.add("  Cellv_");
    cellName();
    text.add("       EQU        VTPCellID   0, ").plain(cellX).add(", ").plain(cellY).end();
    text.line(";");
    text.line("VTPIndexStart       label        word");
    text.line("  VTPIndexHeader  1, VTPIndexData, VTPStart");
    text.line("VTPIndexData        label        word");
    text.add("  VTPIndexEntry Cellv_");
    cellName();
    text.add(", VTPStart, datamark_v0, datamark_v1").end();
    text.add(";----> End Cell_");
    cellName();
    text.add("'s defination data information <----").end();
    text.line(";");
    text.line(";----> Begin Texture Information <----");
    text.line("TextureStart        label        word");
    text.line("  VTPTextureListHeader 5, TextureIndexStart, TextureDataStart, TextureDataEnd");
    text.line(";");
    text.line("TextureIndexStart        label        word");
    // Each entry spans two neighbouring marks, so five entries need six labels; texturemark_5 is
    // written after the data loop to close the last one.
    for (int mark = 0; mark < 5; ++mark)
        text.add("  VTPTextureListEntry TextureDataStart, texturemark_")
            .plain(mark)
            .add(", texturemark_")
            .plain(mark + 1)
            .end();
    text.line(";");
    text.line("TextureDataStart  label        word");
    for (int mark = 0; mark < 5; ++mark) {
        text.add("texturemark_").plain(mark).add("       label        word").end();
        // Marks 0 to 3 repeat the type's texture name; only mark 4 takes the land class.
        text.add("    VTPTextureName ").text(mark < 4 ? type : landClass).end();
        text.line(textureType);
    }
    text.line("texturemark_5       label        word");
    text.line("TextureDataEnd    label        word");
    text.line(";----> End Texture Information <----");
    text.line(";");
    text.line(";----> The next line below ENDS this file <----");
    text.line("VTPEnd        label        word");
    text.end();
    if (bounded && outOfGrid > 0)
        bounded->append(QString::number(outOfGrid) +
                        QStringLiteral(" cell or area numbers bounded to the grid"));
}

// Allows 24 bytes per listed line plus 6144 for the rest: 100 lines give 8544.
size_t expectedSize(const LWMSurfaceStruct& area) {
    return static_cast<size_t>(std::max<qsizetype>(area.VTPLines.size(), 0)) * 24 + 6144;
}

} // namespace

QByteArray vtpSourceBytes(const LWMSurfaceStruct& area, QStringList* bounded) {
    AsmText text(expectedSize(area));
    appendVTPSource(text, area, bounded);
    return text.bytes();
}

QString WriteVTPSource(const LWMSurfaceStruct& record, SceneryModelClass& scenery, QString* error,
                       const QString& areaName, QStringList* bounded) {
    AsmText text(expectedSize(record));
    // Runs before the file is written, so bounded may gain its message even when the write fails.
    appendVTPSource(text, record, bounded);
    const QString path =
        bglcSourcePath(record, scenery, QStringLiteral("_VTPSource.ASM"), areaName);
    // The view refers to text's own bytes, so text must outlive this call.
    if (!writeSourceFile(path, {text.view()}, error))
        return {};
    return path;
}

} // namespace vmk
