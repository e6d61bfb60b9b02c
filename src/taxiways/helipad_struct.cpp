/*
 * Defines the single helipad edit record that editors share, and the marking words, built on the
 * first call and then handed out by reference.
 */
#include "taxiways/helipad_struct.h"

namespace vmk {

HelipadStruct gHelipadStruct;

const QStringList& helipadTypeWords() {
    static const QStringList words{QStringLiteral("NONE"), QStringLiteral("CIRCLE"),
                                   QStringLiteral("H"), QStringLiteral("MEDICAL"),
                                   QStringLiteral("SQUARE")};
    return words;
}

} // namespace vmk
