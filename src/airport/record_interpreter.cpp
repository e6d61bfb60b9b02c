#include "airport/record_interpreter.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "airport/older_sections.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/project_loader.h"
#include "core/project_values.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/section_factory.h"
#include "core/utm.h"
#include "platform/user_prompts.h"

namespace vmk {

namespace {

// The newest file format this program reads in full.
constexpr int32_t kFileFormat = 300117;

const QString kGeneral = QStringLiteral("GENERAL");
const QString kReference = QStringLiteral("REFERENCE");
const QString kAirport = QStringLiteral("AIRPORT");
const QString kScene = QStringLiteral("SCENE");
const QString kAtis = QStringLiteral("ATIS");
const QString kTaxi = QStringLiteral("TAXI");

const QString kTaxiwayNotice = QStringLiteral(
    "INFORMATION:\r\nThis scenery has Taxiway objects and starting with this version of "
    "Vellumark, taxiways are handled as TaxiPoints and TaxiSegments.  Your existing taxiways "
    "will be read correctly, but after you compile or save the scenery, the taxiways will be "
    "converted to TaxiPoints and TaxiSegments.  This new design will improve the defining of "
    "taxiway intersections.");
const QString kNewerVersionWarning = QStringLiteral(
    "WARNING - This Vellumark VMK File written with a NEWER version of Vellumark and may not be "
    "read correctly.\r\nResaving the file with this older version of Vellumark will lose some "
    "object settings.");

// One line being interpreted, with the values the loader carries.
struct Line {
    SceneryModelClass& scenery;
    WindowClass& window;
    QString& section;
    int32_t& sectionNumber;
    const QStringList& tokens;
    int16_t& includeMacroCount;

    // Token 1, read in place (the reader always gives it).
    const QString& key() const;
};

const QString& Line::key() const {
    static const QString none;
    return tokens.size() > 1 ? tokens.at(1) : none;
}

// Whether a failing step leaves part of the file out of the document.
enum class Loss { None, Data };

// The interpreter's box after a failed step: OK goes on (true), Cancel stops
// the load (false).
bool reportFailedStep(Line& line, Loss loss, const std::exception& error) {
    int32_t number = 0;
    QString description;
    describeError(error, number, description);
    if (loss == Loss::Data)
        line.scenery.PartialLoadFlag = kTrue;
    const BoxResult answer =
        msgBox(QStringLiteral("In MemoLigneKrv section: ") + line.section + QLatin1Char(' ') +
                   line.key() + QStringLiteral(" ..... Error: ") + description +
                   QString::number(number) + QStringLiteral("\r\nContinue Loading File?"),
               BoxButtons::OKCancel, BoxIcon::Exclamation, errorTitle());
    if (answer == BoxResult::Cancel) {
        gAbortFlag = kTrue;
        return false;
    }
    gAbortFlag = kFalse;
    return true;
}

// Runs one step of the interpretation (a step per line and more: no wrapper
// to build for it). A failure is reported as above.
template <class Action> bool step(Line& line, Loss loss, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        return reportFailedStep(line, loss, error);
    }
}

// The newer-version check after -FILEFORMAT: Cancel stops the load.
void checkWriterVersion(const QStringList& tokens) {
    const double writerVersion = ParseDecimal(tokens.value(4));
    if (gFileFormat <= kFileFormat && writerVersion <= programVersionNumber())
        return;
    if (msgBox(kNewerVersionWarning, BoxButtons::OKCancel, BoxIcon::Exclamation,
               QStringLiteral("Vellumark")) == BoxResult::Cancel)
        gAbortFlag = kTrue;
}

void readLatLon(LatLonClass& value, const QString& token, const QString& kind) {
    value.DecimalDegrees = ParseDecimal(token);
    NormalizeLatLon(value, kind);
}

// An older file's background bitmap, named in GENERAL: its object takes this
// line and the -BITMAPSCALE line that follows.
void startGeneralBitmap(Line& line) {
    if (krvJoinedValues(line.tokens, 1).isEmpty())
        return;
    gLoadObject.SetNew(newSectionObject(QStringLiteral("MAPFILE")));
    gLoadObject->ConstructObject(line.scenery, line.window, QString());
    line.sectionNumber = gLoadObject->Index();
    gLoadObject->ReadKRVFile(line.scenery, line.tokens);
}

void finishGeneralBitmap(Line& line) {
    if (gLoadObject.isNothing())
        return;
    gLoadObject->ReadKRVFile(line.scenery, line.tokens);
    gLoadObject.File(line.scenery);
    gLoadObject.SetNothing();
}

void readGeneralKey(Line& line) {
    SceneryModelClass& scenery = line.scenery;
    const QStringList& tokens = line.tokens;
    const QString& key = line.key();
    if (key == QLatin1String("-FILEFORMAT")) {
        gFileFormat = cLng(plainNumber(tokens.value(3)));
        checkWriterVersion(tokens);
    } else if (key == QLatin1String("-ECHELLE")) {
        scenery.ScaleCMper100m = ParseDecimal(tokens.value(3));
        if (scenery.ScaleCMper100m == 0)
            throw ProjectError::divisionByZero();
        scenery.InverseScale = 1 / scenery.ScaleCMper100m;
    } else if (key == QLatin1String("-AUTEUR")) {
        scenery.Author = krvJoinedValues(tokens, 1);
    } else if (key == QLatin1String("-NAME")) {
        scenery.name = krvJoinedValues(tokens, 1);
    } else if (key == QLatin1String("-RANGE")) {
        scenery.range.Number = ParseDecimal(tokens.value(3));
        scenery.range.unit = tokens.value(4);
    } else if (key == QLatin1String("-MAGVAR") || key == QLatin1String("-CORMAG")) {
        scenery.MagVar = ParseDecimal(tokens.value(3));
    } else if (key == QLatin1String("-COMMENT1")) {
        scenery.description = krvJoinedValues(tokens, 1);
    } else if (key == QLatin1String("-LATITUDE")) {
        readLatLon(scenery.centerLat, tokens.value(3), QStringLiteral("LAT"));
    } else if (key == QLatin1String("-LONGITUDE")) {
        readLatLon(scenery.centerLon, tokens.value(3), QStringLiteral("LON"));
    } else if (key == QLatin1String("-ALTITUDE")) {
        scenery.altitude.Number = static_cast<float>(ParseDecimal(tokens.value(3)));
        scenery.altitude.unit = tokens.value(4);
    } else if (key == QLatin1String("-BGLDIRECTORY")) {
        const QString folder = krvJoinedValues(tokens, 1);
        if (!folder.isEmpty())
            scenery.BGLDirectory = folder;
    } else if (key == QLatin1String("-UTMGRID")) {
        // Written by every save: read back, so a document keeps its grid and
        // datum (the reference point's UTM at the close is in that datum).
        scenery.UTMGrid = krvJoinedValues(tokens, 1);
    } else if (key == QLatin1String("-DATUM")) {
        scenery.Datum = krvJoinedValues(tokens, 1);
    } else if (key == QLatin1String("-BITMAPFILE")) {
        startGeneralBitmap(line);
    } else if (key == QLatin1String("-BITMAPSCALE")) {
        finishGeneralBitmap(line);
    }
}

// Who reads the key lines of a section.
enum class SectionReader { Nobody, General, Reference, FS2000, Include, Object };

SectionReader readerOfSection(const QString& section) {
    if (section == kGeneral)
        return SectionReader::General;
    if (section == kReference)
        return SectionReader::Reference;
    if (section == QLatin1String("FS2000"))
        return SectionReader::FS2000;
    if (section == QLatin1String("INCLURE"))
        return SectionReader::Include;
    if (sectionMakesObject(section) || section == kScene || section == QLatin1String("DYN") ||
        section == QLatin1String("DYN2") || section == QLatin1String("ELEVPOLYGON"))
        return SectionReader::Object;
    return SectionReader::Nobody;
}

// The reader of the current section, worked out once per section rather than
// for each of its lines.
SectionReader currentReader(const QString& section) {
    static QString known;
    static SectionReader reader = readerOfSection(known);
    if (section != known) {
        known = section;
        reader = readerOfSection(section);
    }
    return reader;
}

// The line goes to the reader of the current section.
bool readKeyLine(Line& line) {
    switch (currentReader(line.section)) {
    case SectionReader::General:
        return step(line, Loss::Data, [&] { readGeneralKey(line); });
    case SectionReader::Reference:
        return step(line, Loss::Data, [&] { readReferenceKey(line.scenery, line.tokens); }) &&
               step(line, Loss::Data, [&] { gLoadObject->ReadKRVFile(line.scenery, line.tokens); });
    case SectionReader::FS2000:
        return step(line, Loss::Data, [&] { readFS2000Key(line.scenery, line.tokens); });
    case SectionReader::Include:
        return step(line, Loss::Data,
                    [&] { readIncludeKey(line.scenery, line.tokens, line.includeMacroCount); });
    case SectionReader::Object:
        return step(line, Loss::Data, [&] { gLoadObject->ReadKRVFile(line.scenery, line.tokens); });
    case SectionReader::Nobody:
        break;
    }
    return true;
}

// The object belongs to the airport its ICAO ident names: that airport is made
// current and the object joins its objects. While the document has no current
// airport (none read yet, none of that ident) there is nothing to link into,
// and the object simply stays in the document.
bool linkToAirport(Line& line) {
    QString ident = gLoadObject->ICAOIdent();
    if (ident.isEmpty())
        return true;
    SceneryObject* object = &gLoadObject.get();
    if (!step(line, Loss::None, [&] { SelectAirportByICAO(ident, line.scenery); }))
        return false;
    if (!isCurrentAirportOf(line.scenery))
        return true;
    return step(line, Loss::None,
                [&] {
                    // Only an object the document holds can be listed: one left
                    // out is about to go.
                    if (!line.scenery.objects.Contains(object))
                        return;
                    // The airport's own list is replaced by the write-back
                    // below: letting go of it first keeps the record's list
                    // unshared, so an airport of many objects is not copied
                    // whole for each one. An empty list is put in its place
                    // rather than emptied: emptying a shared list would make
                    // it a new block as large as the old one.
                    gCurrentAirport->record().AirportObjects = AirportObjectList{};
                    gAirportStruct.AirportObjects.Add(object);
                }) &&
           step(line, Loss::None, [&] { writeBackCurrentAirport(); });
}

bool fileAndLink(Line& line) {
    return step(line, Loss::Data, [&] { gLoadObject.File(line.scenery); }) && linkToAirport(line);
}

// The object of the closing section goes into the document.
bool fileClosingObject(Line& line) {
    const QString& section = line.section;
    if (section == kAirport)
        return step(line, Loss::Data, [&] { gLoadObject.File(line.scenery); });
    if (section == kScene || section == kAtis) {
        // An ATIS marker is not filed: its frequency went to the current
        // airport. Before any airport there is none to write back into.
        if (section == kAtis && !gCurrentAirport)
            return true;
        return step(line, Loss::None, [&] { writeBackCurrentAirport(); });
    }
    // Surface and fuel areas are kept like every other object: a project that
    // holds them gets them back when it is opened again.
    return fileAndLink(line);
}

// The ICAO ident of a closing airport: asked until one is typed; Cancel stops
// the load.
bool askAirportIdent(Line& line) {
    while (gAirportStruct.ICAOIdent.trimmed().isEmpty()) {
        const std::optional<QString> answer = inputBoxOrCancel(
            QStringLiteral("Enter ICAO Identifier for this Airport (4 chars):"),
            QStringLiteral("Vellumark Airport ICAO Input"), gAirportStruct.ICAOIdent);
        if (!answer) {
            gAbortFlag = kTrue;
            line.scenery.PartialLoadFlag = kTrue;
            return false;
        }
        gAirportStruct.ICAOIdent = answer->trimmed().toUpper();
    }
    return true;
}

// A closing airport becomes the current airport.
bool closeAirport(Line& line) {
    SceneryModelClass& scenery = line.scenery;
    const bool ok = step(line, Loss::None, [&] {
        // No reference point yet (both 0): the airport current before this one
        // gives its position.
        if (scenery.centerLat.DecimalDegrees == 0 && scenery.centerLon.DecimalDegrees == 0) {
            scenery.centerLat.DecimalDegrees = gAirportStruct.latitude.DecimalDegrees;
            scenery.centerLon.DecimalDegrees = gAirportStruct.longitude.DecimalDegrees;
            NormalizeLatLon(scenery.centerLat, QStringLiteral("LAT"));
            NormalizeLatLon(scenery.centerLon, QStringLiteral("LON"));
        }
    });
    if (!ok)
        return false;
    if (!step(line, Loss::None, [&] {
            gCurrentAirport =
                dynamic_cast<AirportClass*>(scenery.objects.Item(gLoadObject->keystring()));
            if (!gCurrentAirport)
                throw ProjectError::objectNotSet();
            gCurrentAirport->UpdateCoordsFromLatLon(scenery);
            gCurrentAirport->TransferToStruct();
        }))
        return false;
    if (!askAirportIdent(line))
        return false;
    return step(line, Loss::None, [&] { writeBackCurrentAirport(); });
}

bool closeSection(Line& line) {
    if (line.section == kGeneral && !step(line, Loss::None, [&] {
            LatLonToUTM(line.scenery.centerLat, line.scenery.centerLon, line.scenery.utm,
                        line.scenery);
        }))
        return false;
    if (line.section == kScene && !step(line, Loss::None, [&] { reloadCurrentAirport(); }))
        return false;
    if (gLoadObject.isNothing())
        return true;
    if (!fileClosingObject(line))
        return false;
    if (isAirportObject(&gLoadObject.get()))
        return closeAirport(line);
    return true;
}

void openSection(Line& line) {
    line.section = line.key().trimmed().toUpper();
    const QString& section = line.section;
    if (sectionMakesObject(section)) {
        step(line, Loss::Data, [&] {
            gLoadObject.SetNew(newSectionObject(section));
            gLoadObject->ConstructObject(line.scenery, line.window, QString());
            line.sectionNumber = gLoadObject->Index();
        });
        if (section == kTaxi && gTaxiwayInfoShown != kTrue) {
            msgBox(kTaxiwayNotice, BoxButtons::OK, BoxIcon::Information,
                   QStringLiteral("Vellumark Information Message"));
            gTaxiwayInfoShown = kTrue;
        }
        return;
    }
    // A SCENE section reads into the object of the section before it.
    if (section != kScene)
        gLoadObject.SetNothing();
}

} // namespace

void MemoLigneKrv(SceneryModelClass& scenery, WindowClass& window, QString& section,
                  int32_t& sectionNumber, const QStringList& tokens, int16_t& includeMacroCount) {
    Line line{scenery, window, section, sectionNumber, tokens, includeMacroCount};
    if (!readKeyLine(line))
        return;
    if (line.key().startsWith(QLatin1Char('-')))
        return;
    if (!closeSection(line))
        return;
    openSection(line);
}

} // namespace vmk
