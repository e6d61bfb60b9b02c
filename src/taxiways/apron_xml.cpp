#include "taxiways/apron_xml.h"

#include "core/coordinates.h"
#include "core/numbers.h"
#include "core/xml_values.h"
#include "taxiways/apron_struct.h"

#include <algorithm>
#include <cmath>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString vertexLine(const LatLonClass& latitude, const LatLonClass& longitude) {
    return QStringLiteral("      <Vertex lat = ") + QuoteDecimal(latitude.DecimalDegrees) +
           QStringLiteral(" lon = ") + QuoteDecimal(longitude.DecimalDegrees) +
           QStringLiteral("/>") + kCRLF;
}

QString apronElement(SceneryModelClass& nScenery, ApronStruct& apron) {
    QString text = QStringLiteral("   <Apron") + QStringLiteral("  surface = ") +
                   QuoteText(apron.Surface) + QStringLiteral("  drawSurface = ") +
                   QuoteBoolean(apron.DrawSurface) + QStringLiteral("  drawDetail = ") +
                   QuoteBoolean(apron.DrawDetail) + QStringLiteral(">") + kCRLF;
    const int32_t n = usedApronVertices(apron);
    for (int32_t i = 1; i <= n; ++i) {
        VertexStruct& v = apron.Points[static_cast<size_t>(i - 1)];
        XYToLatLon(nScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
        text += vertexLine(v.latitude, v.longitude);
    }
    return text + QStringLiteral("   </Apron>") + kCRLF;
}

// The lights of the edge from a to b, each at the middle of its share of the edge.
QString edgeLights(SceneryModelClass& nScenery, const VertexStruct& a, const VertexStruct& b,
                   int32_t spacing) {
    const double dx = b.posX - a.posX;
    const double dy = b.posY - a.posY;
    const int32_t k = apronEdgeLightCount(std::hypot(dx, dy), spacing);
    QString text;
    for (int32_t m = 1; m <= k; ++m) {
        const double t = (m - 0.5) / k;
        LatLonClass latitude;
        LatLonClass longitude;
        UTMCoordClass utm;
        XYToLatLon(nScenery, a.posX + t * dx, a.posY + t * dy, latitude, longitude, utm);
        text += vertexLine(latitude, longitude);
    }
    return text;
}

QString edgeLightsElement(SceneryModelClass& nScenery, const ApronStruct& apron, int32_t index) {
    const int32_t n = usedApronVertices(apron);
    bool lit = false;
    for (int32_t i = 1; i <= n; ++i)
        lit = lit || apron.Points[static_cast<size_t>(i - 1)].flag == -1;
    if (!lit)
        return {};
    QString text = QStringLiteral("   <EdgeLights> <!-- Apron ") + QString::number(index) +
                   QStringLiteral(" -->") + kCRLF;
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& from = apron.Points[static_cast<size_t>(i - 1)];
        if (from.flag == 0)
            continue;
        // The last vertex's edge closes the polygon.
        const VertexStruct& to = apron.Points[static_cast<size_t>(i == n ? 0 : i)];
        text += edgeLights(nScenery, from, to, apron.Spacing);
    }
    return text + QStringLiteral("   </EdgeLights>") + kCRLF;
}

} // namespace

int32_t apronEdgeLightCount(double length, int32_t spacing) {
    const double step = spacing > 0 ? spacing : 3;
    const double k = roundHalfEven(length / step);
    if (!(k >= 1))
        return 1;
    return static_cast<int32_t>(std::min(k, 1.0e6));
}

QString apronXML(SceneryModelClass& nScenery, ApronStruct& apron, int32_t index, int16_t mode) {
    if (mode == 2 || apron.NumPoints <= 0)
        return {};
    QString text;
    if (mode != 4)
        text = apronElement(nScenery, apron);
    if (mode == 3)
        return text;
    return text + edgeLightsElement(nScenery, apron, index);
}

} // namespace vmk
