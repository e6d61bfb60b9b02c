#include "areas/lwm_surface_struct.h"

#include "core/coordinates.h"

#include <algorithm>

namespace vmk {

LWMSurfaceStruct gLWMSurfaceStruct;

int32_t usedCellPoints(const LWMSurfaceStruct& area) {
    return std::clamp<int32_t>(area.NumPoints, 0, static_cast<int32_t>(area.Points.size()));
}

QString vtpCodeText(const QString& text) {
    QString code = text.section(QLatin1Char(';'), 0, 0).trimmed();
    code.remove(QLatin1Char('"'));
    code = code.trimmed();
    if (code.isEmpty())
        return {};
    return QLatin1Char('"') + code + QLatin1Char('"');
}

CellPointStruct cellPointAt(SceneryModelClass& nScenery, double x, double y) {
    CellPointStruct cell;
    GetCellIndex(nScenery, x, y, cell);
    // The metre-based row can reach 256 at an area's south edge; a grid
    // position is one byte in the mask.
    const auto bounded = [](int16_t& sub, int16_t& point) {
        const int16_t kept = std::clamp<int16_t>(sub, 0, 255);
        point = static_cast<int16_t>(point - sub + kept);
        sub = kept;
    };
    bounded(cell.SubX, cell.PointX);
    bounded(cell.SubY, cell.PointY);
    return cell;
}

} // namespace vmk
