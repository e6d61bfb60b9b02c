#pragma once

#include "airport/fuel.h"
#include "core/coordinate_types.h"
#include "core/guid_value.h"
#include "core/on_demand.h"
#include "objects/attached_object.h"
#include "objects/macro_parameters.h"
#include "objects/mdl_object.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace vmk {

class UserAPIClass;

// The kind words of a generic scenery object (its subelement).
inline const QString kLibraryObjectKind = QStringLiteral("LIBRARYOBJECT");
inline const QString kMDLObjectKind = QStringLiteral("MDL_OBJECT");
inline const QString kMacroObjectKind = QStringLiteral("API_OBJECT");
inline const QString kWindsockKind = QStringLiteral("WINDSOCK");
inline const QString kEffectKind = QStringLiteral("EFFECT");
inline const QString kTriggerKind = QStringLiteral("TRIGGER");
// Objects read from the predecessor's files by their -TYPE key.
inline const QString kOlderObjectKind = QStringLiteral("PXW_OBJECT");
inline const QString kUnknownKind = QStringLiteral("UNKNOWN");

// The map symbols, numbered as the editor's options.
enum SymbolKind : int16_t {
    kSymbolSquare = 0,
    kSymbolTriangle = 1,
    kSymbolRectangle = 2,
    kSymbolCross = 3,
    kSymbolWindsock = 4,
    kSymbolEffect = 5,
    kSymbolMDLDefined = 6,
    kSymbolTrigger = 7
};

// The symbol's outline of the last drawing in window pixels, for the hit test.
struct DrawnSymbol {
    PixelRect symbolRect;
    std::vector<PixelSegment> symbolSegments;
};

struct RGBBytes {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const RGBBytes&) const = default;
};

// A windsock's pole and sock.
struct WindsockParts {
    double poleHeight = 0;
    double sockLength = 0;
    int16_t lighted = 1;
    RGBBytes poleColor{128, 128, 128};
    RGBBytes sockColor{255, 128, 0};
};

// An effect's name and parameter text.
struct EffectParts {
    QString effectName;
    QString effectParams;
};

// A trigger's kind, height and fuels.
struct TriggerParts {
    QString triggerType; // "REFUEL_REPAIR" or "WEATHER"
    double triggerHeight = 0;
    QList<FuelClass> triggerFuels;
};

// The record of a generic scenery object: one position with a heading,
// pitch, bank, scale and altitude standing for a library object, an MDL
// model, a macro call, a windsock, an effect or a trigger (subelement), with
// an optional beacon. A value; the defaults are those of a new object but the
// colours, which come from the window. A document holds library objects by
// the ten thousand, so the parts of the other kinds, the beacon and the drawn
// outline take no room until written; the fields are ordered widest first.
struct SceneryObjectStruct {
    QString ICAOIdent; // stored, groups nothing
    QString subelement = kLibraryObjectKind;
    // Library object: its name; macro call: the macro file or built-in macro;
    // older object: its name.
    QString objectName;
    GuidValue objectGUID;
    QString comment;
    double posX = 0;
    double posY = 0;
    UTMCoordClass utm;
    LatLonClass latitude;
    LatLonClass longitude;
    AltitudeClass altitude{0, QStringLiteral("M"), QStringLiteral("AGL")};
    double heading = 0;
    double pitch = 0;
    double bank = 0;
    double scale = 1;
    OnDemand<DrawnSymbol> drawn; // never saved
    OnDemand<AttachedObjectClass> attachedObject;
    OnDemand<MDLObjectClass> mdlObject;
    // The document's macro object this object calls; set when the object is
    // completed, never saved. Shared, not owned.
    UserAPIClass* macroObject = nullptr;
    MacroParameters apiParams;
    OnDemand<TriggerParts> trigger;
    OnDemand<EffectParts> effect;
    OnDemand<WindsockParts> windsock;
    OnDemand<MDLBounds> mdlBox; // read from the model file when completed
    int32_t color = 0;     // symbol outline
    int32_t fillColor = 0; // hatch; the window's background colour means none
    // The symbol's size in metres before rotation; 0 until completed.
    float displayWidth = 0;
    float displayHeight = 0;
    int16_t active = -1;
    int16_t displaylayer = 8;
    int16_t symbolKind = kSymbolSquare;
    int16_t detail = 1; // density code 0..4
    // 1: the MDL model goes into the scenery's own BGL (a ModelData element).
    int16_t mdlInBGLFlag = 1;
};

// The scenery object edit record.
extern SceneryObjectStruct gSceneryObjectStruct;

// The otype of a kind word: "WindSock", "Effect", "Trigger", "PXW_IMPORT" or
// "SceneryObject" for every other word.
QString sceneryObjectOtype(const QString& subelement);

} // namespace vmk
