#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// Makes a new object of one built kind, not yet constructed.
using SectionObjectMaker = std::unique_ptr<SceneryObject> (*)();

// One kind of scenery object: its class, its kind word (otype), the counter of
// the document model that numbers its objects, the map layer it is drawn on by
// default, whether its key carries the airport's ICAO ident, the project-file
// section words that make an object of it, and the maker of its objects (none
// while the kind is not built: its sections are then kept as they stand).
struct SceneryKind {
    QString className;
    // The kind word; SceneryObjectClass answers one of several by its own type,
    // the first being its general word.
    QStringList otypes;
    int32_t SceneryModelClass::*counter = nullptr;
    int16_t defaultLayer = 0;
    bool icaoInKey = false;
    QStringList sectionKeywords;
    SectionObjectMaker make = nullptr;

    QString otype() const { return otypes.constFirst(); }
};

// Each kind registers its row at start-up, before any document is read; a
// second row of the same class replaces the first. The null object (otype
// "NOTHING") has no kind.
void registerSceneryKind(const SceneryKind& kind);
// Every registered kind, in the order of registration.
const std::vector<SceneryKind>& sceneryKinds();
// The kind of a class name ("RunwayClass"); null when none.
const SceneryKind* kindOfClass(const QString& className);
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
