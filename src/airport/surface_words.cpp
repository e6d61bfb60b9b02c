/*
 * Supplies the surface words as one shared list, so that callers need no copy of their own.
 */
#include "airport/surface_words.h"

namespace vmk {

const QStringList& groundSurfaceWords() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language guarantees a single initialisation even with several threads.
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

} // namespace vmk
