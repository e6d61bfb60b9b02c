/*
 * Keeps one process-wide table of scenery kinds and answers lookups by class name, kind word or
 * section word. Registration fills the table and rebuilds two hashes over it; the counter, layer
 * and key functions then find their row through the kind word. Pointers handed out lead into the
 * table itself, so a later registration can leave them dangling.
 */
#include "core/scenery_kinds.h"

#include "core/scenery_model.h"

#include <QHash>
#include <algorithm>
#include <charconv>

namespace vmk {

namespace {

struct KindIndex {
    std::vector<SceneryKind> kinds;
    // Both hashes point into kinds, so a copied KindIndex would still refer to the original's
    // rows.
    QHash<QString, const SceneryKind*> byOtype;
    QHash<QString, const SceneryKind*> bySection;

    void rebuild() {
        byOtype.clear();
        bySection.clear();
        for (const SceneryKind& kind : kinds) {
            // When two kinds share a word, the one registered later wins, as insert replaces the
            // value.
            for (const QString& word : kind.otypes)
                byOtype.insert(word, &kind);
            for (const QString& word : kind.sectionKeywords)
                bySection.insert(word, &kind);
        }
    }
};

KindIndex& kindIndex() {
    // Built on first use, so kinds can register during static initialisation whatever the order of
    // the source files.
    static KindIndex index;
    return index;
}

} // namespace

void registerSceneryKind(const SceneryKind& kind) {
    KindIndex& index = kindIndex();
    const auto same =
        std::find_if(index.kinds.begin(), index.kinds.end(),
                     [&](const SceneryKind& k) { return k.className == kind.className; });
    if (same != index.kinds.end())
        *same = kind;
    else
        index.kinds.push_back(kind);
    // Needed after each change: push_back may move the rows, and a replaced row may have other
    // words.
    index.rebuild();
}

const std::vector<SceneryKind>& sceneryKinds() {
    return kindIndex().kinds;
}

const SceneryKind* kindOfClass(const QString& className) {
    const auto& kinds = kindIndex().kinds;
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const SceneryKind& k) { return k.className == className; });
    return found != kinds.end() ? &*found : nullptr;
}

const SceneryKind* kindOfOtype(const QString& otype) {
    return kindIndex().byOtype.value(otype, nullptr);
}

const SceneryKind* kindOfSection(const QString& keyword) {
    return kindIndex().bySection.value(keyword, nullptr);
}

int32_t* kindCounter(SceneryModelClass& nScenery, const QString& otype) {
    const SceneryKind* kind = kindOfOtype(otype);
    // Points into nScenery itself, so a write through it changes the document's counter.
    return kind ? &(nScenery.*(kind->counter)) : nullptr;
}

int16_t defaultLayerOf(const QString& otype) {
    const SceneryKind* kind = kindOfOtype(otype);
    return kind ? kind->defaultLayer : int16_t(0);
}

QString makeKeystring(const QString& otype, const QString& icaoIdent, int32_t index) {
    const SceneryKind* kind = kindOfOtype(otype);
    // The index with at least five digits, as Format(n, "00000") writes it,
    // the whole key put together in one piece: a load makes one per object.
    char number[24];
    // Widened before negating, since the lowest int32_t has no positive counterpart in 32 bits.
    const int64_t magnitude = index < 0 ? -static_cast<int64_t>(index) : index;
    const char* const end = std::to_chars(number, number + sizeof number, magnitude).ptr;
    const qsizetype length = end - number;
    const bool withIdent = kind && kind->icaoInKey;
    QString key;
    key.reserve(otype.size() + (withIdent ? icaoIdent.size() : 0) + 1 +
                std::max<qsizetype>(length, 5));
    key += otype;
    if (withIdent)
        key += icaoIdent;
    if (index < 0)
        key += QLatin1Char('-');
    // Index 12 has length 2 and gets three zeros, "00012"; -12 gives "-00012", and 123456 gets
    // none and stays whole.
    for (qsizetype zeros = 5 - length; zeros > 0; --zeros)
        key += QLatin1Char('0');
    key += QLatin1String(number, length);
    return key;
}

} // namespace vmk
