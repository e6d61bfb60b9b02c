#include "taxiways/apron_xml.h"

#include "core/coordinates.h"
#include "core/generated_source.h"
#include "core/numbers.h"
#include "core/xml_values.h"
#include "taxiways/apron_struct.h"
#include "taxiways/ground_position.h"

#include <algorithm>
#include <cmath>

namespace vmk {

namespace {

// One vertex line of a latitude and longitude. An apron has up to a few
// hundred vertices and each edge light is a line too: they go straight into
// the bytes.
void appendVertexLine(GeneratedSource& out, double lat, double lon) {
    out.AppendBytes("      <Vertex lat = ");
    appendQuotedDecimal(out, lat);
    out.AppendBytes(" lon = ");
    appendQuotedDecimal(out, lon);
    out.AppendBytes("/>\r\n");
}

void appendApronElement(GeneratedSource& out, SceneryModelClass& nScenery,
                        const ApronStruct& apron) {
    out.AppendBytes("   <Apron  surface = ");
    appendQuotedText(out, apron.Surface);
    out.AppendBytes("  drawSurface = ");
    appendQuotedBoolean(out, apron.DrawSurface);
    out.AppendBytes("  drawDetail = ");
    appendQuotedBoolean(out, apron.DrawDetail);
    out.AppendBytes(">\r\n");
    const int32_t n = usedApronVertices(apron);
    for (int32_t i = 0; i < n; ++i) {
        const VertexStruct& v = apron.Points[static_cast<size_t>(i)];
        const DecimalPosition where =
            decimalPositionOf(nScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
        appendVertexLine(out, where.lat, where.lon);
    }
    out.AppendBytes("   </Apron>\r\n");
}

// The lights of the edge from a to b, each at the middle of its share of the edge.
void appendEdgeLights(GeneratedSource& out, SceneryModelClass& nScenery, const VertexStruct& a,
                      const VertexStruct& b, int32_t spacing) {
    const double dx = b.posX - a.posX;
    const double dy = b.posY - a.posY;
    const int32_t k = apronEdgeLightCount(std::hypot(dx, dy), spacing);
    for (int32_t m = 1; m <= k; ++m) {
        const double t = (m - 0.5) / k;
        double lat = 0;
        double lon = 0;
        xyToDecimalDegrees(nScenery, a.posX + t * dx, a.posY + t * dy, lat, lon);
        appendVertexLine(out, lat, lon);
    }
}

void appendEdgeLightsElement(GeneratedSource& out, SceneryModelClass& nScenery,
                             const ApronStruct& apron, int32_t index) {
    const int32_t n = usedApronVertices(apron);
    const auto first = apron.Points.begin();
    if (std::none_of(first, first + n, [](const VertexStruct& v) { return v.flag == -1; }))
        return;
    out.AppendBytes("   <EdgeLights> <!-- Apron ");
    out.AppendBytes(QByteArray::number(index));
    out.AppendBytes(" -->\r\n");
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& from = apron.Points[static_cast<size_t>(i - 1)];
        if (from.flag == 0)
            continue;
        // The last vertex's edge closes the polygon.
        const VertexStruct& to = apron.Points[static_cast<size_t>(i == n ? 0 : i)];
        appendEdgeLights(out, nScenery, from, to, apron.Spacing);
    }
    out.AppendBytes("   </EdgeLights>\r\n");
}

} // namespace

int32_t apronEdgeLightCount(double length, int32_t spacing) {
    const double step = spacing > 0 ? spacing : 3;
    const double k = roundHalfEven(length / step);
    if (!(k >= 1))
        return 1;
    return static_cast<int32_t>(std::min(k, 1.0e6));
}

void appendApronXML(GeneratedSource& out, SceneryModelClass& nScenery, const ApronStruct& apron,
                    int32_t index, int16_t mode) {
    if (mode == 2 || apron.NumPoints <= 0)
        return;
    if (mode != 4)
        appendApronElement(out, nScenery, apron);
    if (mode != 3)
        appendEdgeLightsElement(out, nScenery, apron, index);
}

QString apronXML(SceneryModelClass& nScenery, const ApronStruct& apron, int32_t index,
                 int16_t mode) {
    // Outside a generation nothing repaired the scale yet; the flat conversion
    // of a vertex repairs it.
    if (!usesUTMGrid())
        repairFlatScale(nScenery);
    return generatedText(
        [&](GeneratedSource& out) { appendApronXML(out, nScenery, apron, index, mode); });
}

} // namespace vmk
