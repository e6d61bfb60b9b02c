/*
 * Translates a kind word into what the editor shows for it, by comparing it with the shared kind
 * constants. imposedSymbol takes its answer from kindRule, so each kind's tab and symbol stay in
 * one place.
 */
#include "objects/scenery_object_kind_rules.h"

#include "objects/scenery_object_struct.h"

namespace vmk {

const QStringList& editorKindWords() {
    // The order must match the tab numbers in kindRule: the effect is word 2 and tab 2.
    static const QStringList words{kLibraryObjectKind, kWindsockKind,    kEffectKind, kTriggerKind,
                                   kMDLObjectKind,     kMacroObjectKind, kUnknownKind};
    return words;
}

KindRule kindRule(const QString& kind) {
    const QString xml = QStringLiteral("XML");
    if (kind == kTriggerKind)
        return {3, kSymbolTrigger, false, xml};
    if (kind == kEffectKind)
        return {2, kSymbolEffect, false, xml};
    if (kind == kWindsockKind)
        return {1, kSymbolWindsock, false, xml};
    if (kind == kMDLObjectKind)
        return {4, -1, true, xml};
    // A macro call is written into the SCASM side file.
    if (kind == kMacroObjectKind)
        return {5, -1, true, QStringLiteral("SCASM")};
    return {0, -1, false, xml};
}

int16_t imposedSymbol(const QString& kind) {
    return kindRule(kind).symbol;
}

} // namespace vmk
