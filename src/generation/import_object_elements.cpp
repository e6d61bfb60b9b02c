/*
 * Fills the shared edit records from the attributes of scenery objects, buildings, exclusion
 * rectangles and model data. readSceneryObject starts an object in run.object with its defaults in
 * gSceneryObjectStruct, and the readers of its child elements add to that same record, so the
 * parent has to be read first. readGenericBuilding puts a building in run.object instead, and the
 * shape readers complete gBuildingStruct. endSceneryObject then files whichever object is held. An
 * exclusion rectangle is filed by its own reader, while model data goes into a local that is
 * dropped.
 */
#include "generation/import_object_elements.h"

#include "areas/exclude.h"
#include "areas/exclude_struct.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "generation/import_run.h"
#include "generation/import_values.h"
#include "generation/xml_import.h"
#include "objects/building.h"
#include "objects/building_struct.h"
#include "objects/mdl_object.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_struct.h"
#include "tables/library_objects.h"

namespace vmk {

namespace {

// The kind words handed to NormalizeLatLon, which tell it whether the degrees are a latitude or a
// longitude.
const QString kLat = QStringLiteral("LAT");
const QString kLon = QStringLiteral("LON");

// A channel the element leaves out keeps the value it had, so a tag with just red changes one byte
// of the colour.
void readColor(ImportRun& run, RGBBytes& color) {
    run.attributes([&](QByteArrayView name) {
        if (name == "red")
            color.red = byteValue(GetTextValue(run.tokens));
        else if (name == "green")
            color.green = byteValue(GetTextValue(run.tokens));
        else if (name == "blue")
            color.blue = byteValue(GetTextValue(run.tokens));
    });
}

// A decimal-degree value completed as a latitude or longitude.
void setDecimalDegrees(LatLonClass& target, double degrees, const QString& kind) {
    // Clearing has to come before the degrees are set, or it would wipe them; it keeps parts of an
    // earlier value from mixing with the new one.
    ClearLatLon(target);
    target.DecimalDegrees = degrees;
    NormalizeLatLon(target, kind);
}

// The attributes of a building's shape; `pyramidal` reads the top sizes and
// leaves out the Y texture indexes of the bottom, top and roof and the roof
// height, `rectangular` adds the roof type, gable and face.
enum class Shape { Rectangular, Pyramidal, MultiSided };

// The code is the word's place in the list, so RIDGE gives 2. For a word not in the list indexOf
// gives -1, which qMax raises to 0, the code of FLAT. The match is case-sensitive.
int16_t roofTypeOf(const QString& word) {
    static const QStringList kRoofs{"FLAT", "PEAKED", "RIDGE", "SLANT"};
    return static_cast<int16_t>(qMax<qsizetype>(0, kRoofs.indexOf(word)));
}

// One level's attribute: "sizeBottomY", "textureIndexBottomX" ...
bool readLevelAttribute(QByteArrayView name, ImportTokenizer& t, BuildingStruct& r, Shape shape) {
    // Each word is the middle part of its level's attribute names: sizeWindowY sets the height of
    // kWindowLevel, and textureIndexRoofZ the Z of kRoofLevel.
    static const std::pair<const char*, BuildingLevel> kLevels[] = {
        {"Bottom", kBottomLevel}, {"Window", kWindowLevel}, {"Top", kTopLevel},
        {"Roof", kRoofLevel},     {"Gable", kGableLevel},   {"Face", kFaceLevel}};
    for (const auto& [word, level] : kLevels) {
        const QByteArray levelName(word);
        // Gable and face are passed over for the other two shapes, so a gableTexture on a pyramid
        // matches no level and its value stays unread.
        const bool outerLevel = level == kGableLevel || level == kFaceLevel;
        if (outerLevel && shape != Shape::Rectangular)
            continue;
        BuildingLevelStruct& l = r.levels[level];
        // The pyramid has no Y index for the bottom, top and roof, and no roof height.
        const bool pyramidY = shape == Shape::Pyramidal && level != kWindowLevel;
        if (!outerLevel && name == "size" + levelName + "Y") {
            if (pyramidY && level == kRoofLevel)
                return false;
            l.height = GetIntegerValue(t);
            return true;
        }
        // The table's word is capitalised but this attribute begins with it in lower case: Gable
        // has to match gableTexture.
        if (outerLevel && name == QByteArray(word).toLower() + "Texture") {
            l.texture = GetIntegerValue(t);
            return true;
        }
        // textureIndex has 12 letters and the axis one, so textureIndexBottomX must be 12 + 6 + 1
        // = 19 long. The exact length guarantees that the last character is the axis and turns
        // away longer names with the same start.
        if (!name.startsWith("textureIndex" + levelName) ||
            name.size() != qsizetype(12 + levelName.size() + 1))
            continue;
        const char axis = name.back();
        if (axis == 'X')
            l.X = GetIntegerValue(t);
        else if (axis == 'Y' && !pyramidY)
            l.Y = GetIntegerValue(t);
        else if (axis == 'Z')
            l.Z = GetIntegerValue(t);
        else
            return false;
        return true;
    }
    // False means that no value was taken from the tokenizer. readShape ignores the result, since
    // its attribute loop carries on either way.
    return false;
}

// Completes the building that readGenericBuilding began. A name that belongs to another shape,
// such as sizeTopX on a rectangular building, fails its test, falls through to readLevelAttribute
// and matches nothing there.
void readShape(ImportRun& run, Shape shape) {
    BuildingStruct& r = gBuildingStruct;
    r.buildingType = shape == Shape::Rectangular ? kRectangularBuilding
                     : shape == Shape::Pyramidal ? kPyramidalBuilding
                                                 : kMultiSidedBuilding;
    // sizeX goes to the length and sizeZ to the width, while the Y sizes are heights and belong to
    // the levels.
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "roofType" && shape == Shape::Rectangular)
            r.roofType = roofTypeOf(GetTextValue(t));
        else if (name == "buildingSides" && shape != Shape::Pyramidal)
            r.sides = GetIntegerValue(t);
        else if (name == "sizeX")
            r.length = GetIntegerValue(t);
        else if (name == "sizeZ")
            r.width = GetIntegerValue(t);
        else if (name == "sizeTopX" && shape == Shape::Pyramidal)
            r.topSizeX = GetIntegerValue(t);
        else if (name == "sizeTopZ" && shape == Shape::Pyramidal)
            r.topSizeZ = GetIntegerValue(t);
        else
            readLevelAttribute(name, t, r, shape);
    });
    // With no object open, the shape fills just the record and there is nothing to transfer it to.
    if (run.object)
        run.object->TransferFromStruct();
}

} // namespace

void readSceneryObject(ImportRun& run) {
    // This has to run before the attributes are read, as it loads the kind's defaults into the
    // record; attributes left out keep those defaults. An earlier object still held here is
    // destroyed without being filed.
    run.object = run.create<SceneryObjectClass>();
    SceneryObjectStruct& r = gSceneryObjectStruct;
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (readPosition(t, name, r.latitude, r.longitude))
            return;
        // altitudeIsAgl writes just the reference, so an alt read before it keeps its value.
        if (name == "alt")
            readAltitudeKeepingReference(t, r.altitude);
        else if (name == "altitudeIsAgl")
            r.altitude.ref = GetBooleanValue(t) ? QStringLiteral("AGL") : QStringLiteral("MSL");
        else if (name == "pitch")
            r.pitch = GetNumberValue(t);
        else if (name == "bank")
            r.bank = GetNumberValue(t);
        else if (name == "heading")
            r.heading = GetNumberValue(t);
        else if (name == "imageComplexity")
            r.detail = GetDensityCode(GetTextValue(t));
    });
}

void readLibraryObject(ImportRun& run) {
    SceneryObjectStruct& r = gSceneryObjectStruct;
    r.subelement = kLibraryObjectKind;
    run.attributes([&](QByteArrayView name) {
        if (name == "name") {
            const QString guid = GetTextValue(run.tokens);
            r.objectGUID = guid;
            // The element's name attribute holds a GUID. The readable name is looked up from it,
            // with FindLibraryObjectName as the second try when the first gives nothing but
            // blanks.
            r.objectName = libraryObjectName(guid);
            if (r.objectName.trimmed().isEmpty())
                r.objectName = FindLibraryObjectName(guid);
        } else if (name == "scale")
            r.scale = GetNumberValue(run.tokens);
    });
}

void readWindsock(ImportRun& run) {
    SceneryObjectStruct& r = gSceneryObjectStruct;
    run.attributes([&](QByteArrayView name) {
        if (name == "poleHeight")
            r.windsock.edit().poleHeight = GetDistanceValue(run.tokens);
        else if (name == "sockLength")
            r.windsock.edit().sockLength = GetDistanceValue(run.tokens);
        else if (name == "lighted")
            r.windsock.edit().lighted = GetBooleanValue(run.tokens);
    });
    r.objectName = QStringLiteral("Windsock");
    r.subelement = kWindsockKind;
}

// The colour elements write into the windsock part that readWindsock fills, so the three readers
// together describe one windsock.
void readPoleColor(ImportRun& run) {
    readColor(run, gSceneryObjectStruct.windsock.edit().poleColor);
}

void readSockColor(ImportRun& run) {
    readColor(run, gSceneryObjectStruct.windsock.edit().sockColor);
}

void readEffect(ImportRun& run) {
    SceneryObjectStruct& r = gSceneryObjectStruct;
    r.subelement = kEffectKind;
    r.objectName = QStringLiteral("Effect");
    run.attributes([&](QByteArrayView name) {
        if (name == "effectName")
            r.effect.edit().effectName = GetTextValue(run.tokens);
        else if (name == "effectParams")
            r.effect.edit().effectParams = GetTextValue(run.tokens);
    });
}

void readTrigger(ImportRun& run) {
    SceneryObjectStruct& r = gSceneryObjectStruct;
    r.subelement = kTriggerKind;
    r.objectName = QStringLiteral("Trigger");
    run.attributes([&](QByteArrayView name) {
        if (name == "type")
            r.trigger.edit().triggerType = GetTextValue(run.tokens);
        else if (name == "triggerHeight")
            r.trigger.edit().triggerHeight = GetNumberValue(run.tokens);
    });
    // This has to follow the attributes, since it copies the type they gave. Without a type
    // attribute it takes the type already in the record.
    r.objectGUID = r.trigger->triggerType;
}

// Hands the fuels gathered in run.pendingFuel to the trigger. Clearing the list afterwards keeps
// them from being added again at the next Trigger or Services end.
void endTrigger(ImportRun& run) {
    gSceneryObjectStruct.trigger.edit().triggerFuels.append(run.pendingFuel);
    run.pendingFuel.clear();
}

void readAttachedObject(ImportRun& run) {
    AttachedObjectClass& a = gSceneryObjectStruct.attachedObject.edit();
    run.attributes([&](QByteArrayView name) {
        if (name == "attachpointName")
            a.attachpointName = GetTextValue(run.tokens);
        else if (name == "pitch")
            a.pitch = GetNumberValue(run.tokens);
        else if (name == "bank")
            a.bank = GetNumberValue(run.tokens);
        else if (name == "heading")
            a.heading = GetNumberValue(run.tokens);
    });
}

// Writes to the same attachedObject as readAttachedObject, so the beacon's types join the attach
// point and attitude read there.
void readBeacon(ImportRun& run) {
    AttachedObjectClass& a = gSceneryObjectStruct.attachedObject.edit();
    run.attributes([&](QByteArrayView name) {
        if (name == "type")
            a.BeaconType = GetTextValue(run.tokens);
        else if (name == "baseType")
            a.baseType = GetTextValue(run.tokens);
    });
}

// The building takes the place of the scenery object its element stands in
// (which has already been counted) and its position and attitude.
void readGenericBuilding(ImportRun& run) {
    // The assignment destroys the scenery object held until now, but its values remain in
    // gSceneryObjectStruct, from which they are copied below.
    run.object = run.create<BuildingClass>();
    const SceneryObjectStruct& o = gSceneryObjectStruct;
    BuildingStruct& r = gBuildingStruct;
    setDecimalDegrees(r.latitude, o.latitude.DecimalDegrees, kLat);
    setDecimalDegrees(r.longitude, o.longitude.DecimalDegrees, kLon);
    r.altitude = o.altitude;
    r.pitch = o.pitch;
    r.bank = o.bank;
    r.heading = o.heading;
    r.detail = o.detail;
    static const std::pair<const char*, BuildingLevel> kTextures[] = {
        {"bottomTexture", kBottomLevel},
        {"roofTexture", kRoofLevel},
        {"topTexture", kTopLevel},
        {"windowTexture", kWindowLevel}};
    // The catch sits inside the callback, so a bad value costs one attribute and the loop goes on
    // to the next.
    run.attributes([&](QByteArrayView name) {
        // A texture number that cannot be read keeps the field as it was.
        try {
            if (name == "scale") {
                r.scale = GetNumberValue(run.tokens);
                return;
            }
            for (const auto& [attribute, level] : kTextures) {
                if (name == attribute) {
                    r.levels[level].texture = longWhole(GetTextValue(run.tokens));
                    return;
                }
            }
        } catch (const ImportValueError&) {
        }
    });
    // Brings the building up to date even when no shape element follows; readShape transfers again
    // after adding its sizes.
    run.object->TransferFromStruct();
}

void readRectangularBuilding(ImportRun& run) {
    readShape(run, Shape::Rectangular);
}

void readPyramidalBuilding(ImportRun& run) {
    readShape(run, Shape::Pyramidal);
}

void readMultiSidedBuilding(ImportRun& run) {
    readShape(run, Shape::MultiSided);
}

// run.add moves the object out of run.object, so a second end tag finds nothing to add. The false
// keeps the object out of the current airport's list.
void endSceneryObject(ImportRun& run) {
    if (run.object)
        run.add(run.object, false);
}

void readExclusionRectangle(ImportRun& run) {
    auto area = run.create<ExcludeClass>();
    ExcludeStruct& r = gExcludeStruct;
    // Pointers to members let one loop serve the four bounds.
    static const std::pair<const char*, LatLonClass ExcludeStruct::*> kBounds[] = {
        {"latitudeMinimum", &ExcludeStruct::latitudeMinimum},
        {"latitudeMaximum", &ExcludeStruct::latitudeMaximum},
        {"longitudeMinimum", &ExcludeStruct::longitudeMinimum},
        {"longitudeMaximum", &ExcludeStruct::longitudeMaximum}};
    run.attributes([&](QByteArrayView name) {
        for (const auto& [attribute, bound] : kBounds) {
            if (name == attribute) {
                // The prefix picks the kind: latitudeMinimum is completed as a latitude,
                // longitudeMinimum as a longitude.
                const bool latitude = QByteArrayView(attribute).startsWith("lat");
                setDecimalDegrees(r.*bound, GetNumberValue(run.tokens), latitude ? kLat : kLon);
                return;
            }
        }
        // The table pairs an attribute name with the flag it sets, so the categories need no tests
        // of their own here.
        for (const ExcludeCategory& category : kExcludeCategories) {
            if (name == category.attribute) {
                r.*category.flag = GetBooleanValue(run.tokens);
                return;
            }
        }
    });
    area->TransferFromStruct();
    // The corners follow the bounds read, as the map and the writer take them.
    area->UpdateCoordsFromLatLon(run.scenery);
    // run.add takes the edit record into the object once more, so the corners just worked out must
    // be in the record, or that transfer would overwrite them with the old ones.
    area->TransferToStruct();
    run.add(area, false);
}

// Model data names a model compiled into the document's file; the project
// keeps its models in the user's own list, so the entry is read and dropped.
void readModelData(ImportRun& run) {
    MDLObjectClass model;
    run.attributes([&](QByteArrayView name) {
        if (name == "name") {
            model.name = GetTextValue(run.tokens);
            // The name doubles as the description until a description attribute after it replaces
            // it.
            model.description = model.name;
        } else if (name == "sourcefile")
            model.sourcefile = GetTextValue(run.tokens);
        else if (name == "fileoffset")
            model.fileoffset = GetIntegerValue(run.tokens);
        else if (name == "description")
            model.description = GetTextValue(run.tokens);
    });
}

} // namespace vmk
