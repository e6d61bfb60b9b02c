#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vmk {

class SceneryModelClass;

// One kind of scenery object: its class, its kind word (otype), the counter of
// the document model that numbers its objects, the map layer it is drawn on by
// default, whether its key carries the airport's ICAO ident, and the
// project-file section words that make an object of it.
struct SceneryKind {
    QString className;
    // The kind word; SceneryObjectClass answers one of several by its own type,
    // the first being its general word.
    QStringList otypes;
    int32_t SceneryModelClass::*counter = nullptr;
    int16_t defaultLayer = 0;
    bool icaoInKey = false;
    QStringList sectionKeywords;

    QString otype() const { return otypes.constFirst(); }
};

// Every kind, in the order of the interface's kinds table. The null object
// (otype "NOTHING") has no kind.
const std::vector<SceneryKind>& sceneryKinds();
// The kind of an otype word (exact, case counts); null when none.
const SceneryKind* kindOfOtype(const QString& otype);
// The kind a project-file section word makes (upper case, as the reader gives
// it); null for words that make no object (GENERAL, SCENE, FIN, ...).
const SceneryKind* kindOfSection(const QString& keyword);
// The kind's counter in the model; null for a word of no kind.
int32_t* kindCounter(SceneryModelClass& nScenery, const QString& otype);
// The kind's default layer; 0 for a word of no kind.
int16_t defaultLayerOf(const QString& otype);

// The key of an object in its document: the otype, then for runways, taxi
// signs, taxi segments, aprons, taxi points and parkings the ICAO ident, then
// the Index with five digits: "VOR00003", "RunwayXXXX00012".
QString makeKeystring(const QString& otype, const QString& icaoIdent, int32_t index);

} // namespace vmk
