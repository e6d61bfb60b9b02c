/*
 * Enters the building kind in the program's tables: how its sections become objects, how a shift
 * and rotate acts on one, and what its selection list shows. The entries for these three are tied
 * together by the keyword "Building", so a change of that word has to be made in all of them.
 */
#include "objects/building_registration.h"

#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/selection_list_kinds.h"
#include "core/shift_rotate.h"
#include "objects/building.h"

namespace vmk {

namespace {

QString advancedTypeText(int16_t buildingType) {
    static const char* const words[] = {"Normal", "Peaked", "Sloped", "Poly Sided"};
    if (buildingType >= 0 && buildingType < 4)
        return QString::fromLatin1(words[buildingType]);
    // Reached by numbers outside 0 to 3, so a type of -1, the mark of an older plain building,
    // ends here and does not index the table.
    return QStringLiteral("FS5 Building");
}

} // namespace

void registerBuildingKind() {
    registerSceneryKind({"BuildingClass",
                         {"Building"},
                         &SceneryModelClass::nBldg,
                         5,
                         false,
                         {"BUILDING", "BATIMENT"},
                         makeObject<BuildingClass>});
    // The centre moves and the heading turns, an active roof pad with them;
    // completing the building then puts the pad back on its roof.
    setShiftRotateRule(
        QStringLiteral("Building"),
        [](SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
            // The move has to come first, because InitializeObject places the pad from the new
            // centre and heading.
            movePointObjectAndTurn(object, move, nScenery);
            object.InitializeObject(nScenery);
        });
    registerSelectionList(QStringLiteral("Building"), QStringLiteral("Building selection"),
                          {QStringLiteral("Adv Type"), QStringLiteral("Length"),
                           QStringLiteral("Width"), QStringLiteral("Height"),
                           QStringLiteral("Range"), kDisplayLayerColumn, kActiveColumn,
                           kCommentColumn});
    // The eight values must stay in the order of the eight columns above. The reader ignores the
    // object it is given and takes the values from gBuildingStruct, so that record has to hold
    // this building when the reader runs. The Height column shows the number of floors.
    addSelectionRowReader(QStringLiteral("Building"),
                          recordRowReader<BuildingClass>([](BuildingClass&) {
                              const BuildingStruct& s = gBuildingStruct;
                              return QStringList{advancedTypeText(s.buildingType),
                                                 QString::number(s.length),
                                                 QString::number(s.width),
                                                 QString::number(s.floors),
                                                 measureText(s.range.Number, s.range.unit),
                                                 QString::number(s.displaylayer),
                                                 yesNoText(s.active != 0),
                                                 s.comment};
                          }));
}

} // namespace vmk
