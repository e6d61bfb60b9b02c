/*
 * Holds the shared apron edit record and the helpers that keep NumPoints and the real length of
 * the vertex vector from being confused.
 */
#include "taxiways/apron_struct.h"

#include <algorithm>

namespace vmk {

ApronStruct gApronStruct;

const QStringList& apronSurfaceWords() {
    static const QStringList words{
        QStringLiteral("ASPHALT"),    QStringLiteral("BITUMINOUS"), QStringLiteral("BRICK"),
        QStringLiteral("CLAY"),       QStringLiteral("CEMENT"),     QStringLiteral("CONCRETE"),
        QStringLiteral("CORAL"),      QStringLiteral("DIRT"),       QStringLiteral("GRASS"),
        QStringLiteral("GRAVEL"),     QStringLiteral("ICE"),        QStringLiteral("MACADAM"),
        QStringLiteral("OILTREATED"), QStringLiteral("PLANKS"),     QStringLiteral("SAND"),
        QStringLiteral("SHALE"),      QStringLiteral("SNOW"),       QStringLiteral("STEELMATS"),
        QStringLiteral("TARMAC"),     QStringLiteral("UNKNOWN"),    QStringLiteral("WATER")};
    return words;
}

// i must be at least 1. Growing the vector can move its entries, so references from earlier calls
// may become invalid; NumPoints is not raised here.
VertexStruct& apronVertex(ApronStruct& apron, int32_t i) {
    if (static_cast<int32_t>(apron.Points.size()) < i)
        apron.Points.resize(static_cast<size_t>(i));
    return apron.Points[static_cast<size_t>(i - 1)];
}

// With NumPoints 5 and three entries this gives 3, and a negative NumPoints gives 0, so loops up
// to the result stay inside the vector.
int32_t usedApronVertices(const ApronStruct& apron) {
    return std::clamp<int32_t>(apron.NumPoints, 0, static_cast<int32_t>(apron.Points.size()));
}

} // namespace vmk
