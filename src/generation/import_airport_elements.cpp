/*
 * Reads the attributes of airport, runway, ILS, DME, VOR and NDB elements into the program's
 * global records. A read function fills its record through run.attributes, which hands over one
 * attribute name at a time while the value is taken from run.tokens; where an element has an end
 * function, that one finishes the work once the children are read. Between the two, the run
 * carries the open airport, runway and VOR, the state of the ILS and a pointer to the DME that a
 * Dme element fills. The airport's attributes have to be read before its runways and stations,
 * because headings, identifiers and notes draw on them. Values that the generator will write
 * differently are noted in the report, not refused.
 */
#include "generation/import_airport_elements.h"

#include "airport/airport.h"
#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "airport/airport_xml.h"
#include "airport/ndb.h"
#include "airport/ndb_struct.h"
#include "airport/runway.h"
#include "airport/runway_struct.h"
#include "airport/vor.h"
#include "airport/vor_struct.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "generation/import_run.h"
#include "generation/import_values.h"
#include "platform/user_prompts.h"
#include "taxiways/taxi_network.h"

#include <cmath>

namespace vmk {

namespace {

// A heading of the file is magnetic; the record keeps it with the airport's
// variation added, brought back into 0..360 once.
double headingPlusVariation(double heading) {
    // With a variation of 15, a heading of 350 gives 365 and becomes 5; with a variation of -20, a
    // heading of 10 gives -10 and becomes 350. A sum of exactly 0 or exactly 360 stays as it is.
    double value = heading + gAirportStruct.MagVar;
    if (value < 0)
        value += 360;
    else if (value > 360)
        value -= 360;
    return value;
}

// 0 for the primary end ("PRIMARY" exactly), else 1.
int endIndexOf(ImportTokenizer& tokens) {
    // Any other word, not just SECONDARY, counts as the secondary end.
    return GetTextValue(tokens) == QLatin1String("PRIMARY") ? 0 : 1;
}

// A fixed-width text of the station records; a text longer than the field
// is cut, and the cut is noted.
QString fixedWidth(ImportRun& run, const char* element, const char* attribute, const QString& text,
                   int width) {
    // The note has to be made from the uncut text, before the padding below shortens it.
    if (text.size() > width)
        run.report.notes << QStringLiteral("%1 \"%2\": %3 cut to %4 characters (\"%5\")")
                                .arg(QLatin1String(element), text, QLatin1String(attribute))
                                .arg(width)
                                .arg(text.left(width));
    // The last argument makes leftJustified cut as well as pad: at width 5, "ABC" gets two blanks
    // and "ABCDEFG" becomes "ABCDE". Whoever shows such a text has to trim it.
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// An altitude as the generator writes it: in metres above sea level.
double metresAboveSea(const AltitudeClass& altitude) {
    return altitudeMeters(altitude);
}

// Equal to within what a document written with a few decimals can tell.
bool sameMeasure(double a, double b) {
    // The tolerance is absolute and serves metres and degrees alike: 120.004 and 120 pass as
    // equal, 120.02 and 120 do not. If either value is not a number, the two count as different.
    return std::abs(a - b) <= 0.01;
}

// An element that stands at the airport's altitude in the generated document
// whatever its own: when the document gave another above sea level, the note
// says so (the record keeps it).
void noteAirportAltitude(ImportRun& run, const QString& element, const AltitudeClass& altitude,
                         bool given) {
    // The airport's altitude must be in its record by now, since the element is measured against
    // it.
    const double airport = metresAboveSea(gAirportStruct.altitude);
    // No note is due when the document gave no altitude, when the altitude has a reference other
    // than MSL and so cannot be set against the airport's, or when the two agree within the
    // tolerance.
    if (!given || altitude.ref != QLatin1String("MSL") ||
        sameMeasure(metresAboveSea(altitude), airport))
        return;
    run.report.notes << QStringLiteral("%1: alt %2 m is kept in its record, but it is generated "
                                       "at the airport's altitude, %3 m")
                            .arg(element, numText(metresAboveSea(altitude)), numText(airport));
}

// The name of a runway end for the notes: "09" with "L" gives "09L", while "09" with "NONE" or no
// designator stays "09".
QString runwayEnd(const QString& number, const QString& designator) {
    return designator.isEmpty() || designator == QLatin1String("NONE") ? number
                                                                       : number + designator;
}

// What the generated Ils cannot carry of what its element and children gave:
// an ILS takes its heading and elevation from its runway end and writes its
// own range on its glide slope and DME, which stands at the glide slope.
void noteIlsValues(ImportRun& run, const ILSStruct& ils, const RunwayStruct& runway) {
    // The ilsGiven flags keep the notes to what the document really stated; without them a value
    // the record merely started with would be reported as lost.
    const QString element = QStringLiteral("Ils \"%1\"").arg(ils.Ident.trimmed());
    QStringList& notes = run.report.notes;
    // The runway's heading is that of its primary end, so the secondary end is turned by half a
    // circle: 100 gives 280, and 270 gives 450, which becomes 90.
    double endHeading = runway.Heading;
    if (run.ilsSecondary) {
        endHeading += 180;
        if (endHeading > 360)
            endHeading -= 360;
    }
    // Both headings already hold the airport's variation, so they compare directly. It is
    // subtracted only for the text, because the file states headings without it.
    if (run.ilsGiven.heading && !sameMeasure(ils.Heading, endHeading))
        notes << QStringLiteral("%1: heading %2 is not kept: an ILS takes the heading of its "
                                "runway end, %3")
                     .arg(element, numText(ils.Heading - gAirportStruct.MagVar),
                          numText(endHeading - gAirportStruct.MagVar));
    // Compared with the runway's elevation, not the airport's, so a runway whose own altitude
    // differs can lead to a note here as well as its own.
    if (run.ilsGiven.alt &&
        !sameMeasure(metresAboveSea(ils.LocElevation), metresAboveSea(runway.Elevation)))
        notes << QStringLiteral("%1: alt %2 m is not kept: an ILS stands at its runway's "
                                "elevation, %3 m, and is generated at the airport's altitude")
                     .arg(element, numText(metresAboveSea(ils.LocElevation)),
                          numText(metresAboveSea(runway.Elevation)));
    // Everything is converted to metres first, so ranges held in different units still compare
    // rightly.
    const double range = distanceMeters(ils.Range);
    if (run.ilsGiven.glideSlopeRange && !sameMeasure(distanceMeters(ils.GSRange), range))
        notes << QStringLiteral("%1: GlideSlope range %2 m is not kept: it is generated with "
                                "the Ils range, %3 m")
                     .arg(element, numText(distanceMeters(ils.GSRange)), numText(range));
    // The DME has two separate notes, one for its range and one for its position, and a single
    // element can lead to both.
    if (run.ilsGiven.dme) {
        if (!sameMeasure(distanceMeters(ils.DME.range), range))
            notes << QStringLiteral("%1: Dme range %2 m is not kept: it is generated with the "
                                    "Ils range, %3 m")
                         .arg(element, numText(distanceMeters(ils.DME.range)), numText(range));
        // Positions need a far finer tolerance than sameMeasure has: 0.01 degree of latitude is
        // more than a kilometre, while 1e-6 is about 0.11 m.
        if (std::abs(ils.DME.latitude.DecimalDegrees - ils.GSLatitude.DecimalDegrees) > 1e-6 ||
            std::abs(ils.DME.longitude.DecimalDegrees - ils.GSLongitude.DecimalDegrees) > 1e-6)
            notes << QStringLiteral("%1: the Dme position is not kept: it is generated at the "
                                    "glide slope")
                         .arg(element);
    }
    // No ilsGiven flag is needed here: the note concerns the stored value itself, and any value
    // other than 0 counts as true.
    if (ils.BackCourse != 0)
        notes << QStringLiteral("%1: backCourse TRUE is kept in its record, but it is generated "
                                "as FALSE")
                     .arg(element);
}

// Length and surface of one end's offset area (displaced threshold, blast
// pad, overrun); the end attribute chooses the end of what follows it.
void readOffsetArea(ImportRun& run, PerEnd<AirportDistanceClass>& length,
                    PerEnd<QString>& surface) {
    // Until an end attribute has been read, length and surface go to the primary end.
    int end = 0;
    run.attributes([&](QByteArrayView name) {
        if (name == "end")
            end = endIndexOf(run.tokens);
        else if (name == "length")
            readMetres(run.tokens, length[end]);
        else if (name == "surface")
            surface[end] = GetTextValue(run.tokens);
    });
}

// The attributes a VOR and an NDB share; true when the name was one.
template <typename Station>
bool readStationAttribute(ImportRun& run, const char* element, QByteArrayView name, Station& r,
                          bool& altGiven) {
    // One template serves both stations because their records use the same field names. When it
    // returns false it has taken no value from the tokens, so the caller can still read the
    // attribute itself.
    ImportTokenizer& t = run.tokens;
    if (name == "lat" || name == "lon")
        readPosition(t, name, r.latitude, r.longitude);
    else if (name == "alt") {
        // The altitude alone does not show whether it came from the document, so the flag records
        // it for noteStationAltitude.
        readAltitude(t, r.altitude);
        altGiven = true;
    } else if (name == "type")
        r.type = GetTextValue(t);
    else if (name == "frequency")
        r.frequency = GetNumberValue(t);
    else if (name == "magvar")
        r.magvar = GetNumberValue(t);
    else if (name == "region")
        r.region = GetTextValue(t);
    else if (name == "ident")
        r.ident = fixedWidth(run, element, "ident", GetTextValue(t), 5);
    else if (name == "name")
        r.name = fixedWidth(run, element, "name", GetTextValue(t), 24);
    else if (name == "range")
        readMetres(t, r.range);
    else
        return false;
    // Reached from each branch that matched, so the caller must not read the value a second time.
    return true;
}

// A station outside an airport is generated at the current airport's altitude.
template <typename Station>
void noteStationAltitude(ImportRun& run, const char* element, const Station& r, bool altGiven) {
    // The identifier was padded with blanks by fixedWidth; trimmed, it reads properly between the
    // quotes.
    noteAirportAltitude(run,
                        QStringLiteral("%1 \"%2\"").arg(QLatin1String(element), r.ident.trimmed()),
                        r.altitude, altGiven);
}

} // namespace

void readAirport(ImportRun& run) {
    // Kept in the run for endAirport, which files it after the children have been read.
    run.airport = run.create<AirportClass>();
    // A reference to the global record, which the child elements go on filling through
    // gAirportStruct.
    AirportStruct& r = gAirportStruct;
    // Done before the attributes are read; afterwards it would wipe the position just taken from
    // the file.
    ClearLatLon(r.latitude);
    ClearLatLon(r.longitude);
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "lat" || name == "lon")
            readPosition(t, name, r.latitude, r.longitude);
        else if (name == "alt")
            readAltitude(t, r.altitude);
        else if (name == "region")
            r.Region = GetTextValue(t);
        else if (name == "country")
            r.Country = GetTextValue(t);
        else if (name == "state")
            r.State = GetTextValue(t);
        else if (name == "city")
            r.City = GetTextValue(t);
        else if (name == "name")
            r.Name = GetTextValue(t);
        else if (name == "magvar")
            r.MagVar = GetNumberValue(t);
        else if (name == "ident")
            r.ICAOIdent = GetTextValue(t);
    });
}

// Works on the record of the airport already open and creates no object of its own.
void readDeleteAirport(ImportRun& run) {
    AirportStruct& r = gAirportStruct;
    run.attributes([&](QByteArrayView name) {
        // The table pairs each attribute name with the record's member for it, so a further
        // deletion flag needs an entry there and no new branch here.
        for (const auto& [attribute, flag] : kDeletionAttributes) {
            if (name == attribute) {
                r.*flag = truthWord(GetTextValue(run.tokens));
                // Leaves the lambda for this attribute only; run.attributes goes on with the next
                // one.
                return;
            }
        }
    });
    // Has to come after the loop, when the flags that the element sets are all in the record.
    updateDeleteAirport(r);
}

// The tower has no object of its own: its position and altitude are fields of the airport's
// record.
void readTower(ImportRun& run) {
    AirportStruct& r = gAirportStruct;
    ClearLatLon(r.TowerLatitude);
    ClearLatLon(r.TowerLongitude);
    run.attributes([&](QByteArrayView name) {
        if (name == "lat" || name == "lon")
            readPosition(run.tokens, name, r.TowerLatitude, r.TowerLongitude);
        else if (name == "alt")
            readAltitude(run.tokens, r.TowerAltitude);
    });
}

void readCom(ImportRun& run) {
    // A new object for each element, so an attribute left out keeps the default of CommClass and
    // takes nothing from the Com before it.
    CommClass com;
    run.attributes([&](QByteArrayView name) {
        if (name == "frequency")
            com.freq = GetNumberValue(run.tokens);
        else if (name == "type")
            com.ctype = GetTextValue(run.tokens);
        else if (name == "name")
            com.name = GetTextValue(run.tokens);
    });
    // Entries keep the order of the file, and a repeated frequency is appended again.
    gAirportStruct.Frequencies.append(com);
}

void readFuel(ImportRun& run) {
    FuelClass fuel;
    run.attributes([&](QByteArrayView name) {
        if (name == "type")
            fuel.fType = GetTextValue(run.tokens);
        else if (name == "availability")
            fuel.availability = GetTextValue(run.tokens);
    });
    // Held back in the run until endServices; nothing reaches the airport's record before then.
    run.pendingFuel.append(fuel);
}

void endServices(ImportRun& run) {
    gAirportStruct.Services.append(run.pendingFuel);
    // Without this, a second Services element would append the first one's fuel again.
    run.pendingFuel.clear();
}

void readTaxiName(ImportRun& run) {
    // Both values are gathered first, because index and name may come in either order and the
    // entry needs the two together.
    QString index;
    QString name;
    run.attributes([&](QByteArrayView attribute) {
        if (attribute == "index")
            index = GetTextValue(run.tokens);
        else if (attribute == "name")
            name = GetTextValue(run.tokens);
    });
    // Checked before anything is added, so a repeated index leaves the name first read under it in
    // place. Keys are compared as text: "1" and "01" are two different ones.
    if (gAirportStruct.TaxiwayNameKeys.contains(index))
        throw ImportValueError(
            457,
            QStringLiteral("This key is already associated with an element of this collection"));
    addTaxiwayName(gAirportStruct, name, index);
}

// Segment names are assigned here and not while reading, because the names and the segments are
// all known only when the element ends.
void endAirport(ImportRun& run) {
    // An end without an airport begun has nothing to name or file.
    if (!run.airport)
        return;
    // The airport's own segments: they are in its list since this element began.
    AssignTaxiSegmentNames(gAirportStruct.AirportObjects.FiledIn(run.scenery.objects));
    run.add(run.airport, false);
}

void readRunway(ImportRun& run) {
    run.runway = run.create<RunwayClass>();
    RunwayStruct& r = gRunwayStruct;
    // Puts the new runway's untouched ILS into the global ILS record; the copy taken next is what
    // readIls starts each ILS from. It must be taken now, before a child element writes to that
    // record.
    r.PrimaryILS.TransferToStruct();
    run.freshIls = gILSStruct;
    ClearLatLon(r.latitude);
    ClearLatLon(r.longitude);
    // Tells an altitude the document stated from the one the record started with, so that only the
    // former can lead to a note.
    bool altGiven = false;
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "lat" || name == "lon")
            readPosition(t, name, r.latitude, r.longitude);
        else if (name == "alt") {
            readAltitude(t, r.Elevation);
            altGiven = true;
        } else if (name == "surface")
            r.Surface = GetTextValue(t);
        else if (name == "heading")
            r.Heading = headingPlusVariation(GetNumberValue(t));
        else if (name == "length")
            readWholeLength(t, r.Length);
        else if (name == "width")
            readWholeLength(t, r.Width);
        else if (name == "number")
            r.PrimaryNumber = GetTextValue(t);
        else if (name == "designator")
            r.PrimaryDesignator = GetTextValue(t);
        else if (name == "patternAltitude")
            readAltitudeKeepingReference(t, r.PatternAltitude);
        else if (name == "primaryTakeoff")
            r.PrimaryTakeoff = GetBooleanValue(t);
        else if (name == "primaryLanding")
            r.PrimaryLanding = GetBooleanValue(t);
        else if (name == "primaryPattern")
            r.PrimaryPattern = GetTextValue(t);
        else if (name == "secondaryTakeoff")
            r.SecondaryTakeoff = GetBooleanValue(t);
        else if (name == "secondaryLanding")
            r.SecondaryLanding = GetBooleanValue(t);
        else if (name == "secondaryPattern")
            r.SecondaryPattern = GetTextValue(t);
    });
    // Taken from the airport, not from the element, so the airport's identifier must have been
    // read by now.
    r.ICAOIdent = gAirportStruct.ICAOIdent;
    // The opposite end is 18 further round: "09" gives 27, "18" gives 36, and "27" gives 45, which
    // becomes 9 and is written without a leading zero.
    double secondary = roundHalfEven(ParseDecimal(r.PrimaryNumber) + 18);
    if (secondary > 36)
        secondary -= 36;
    // A file may hold any number here; one beyond every runway's still gives
    // a defined text rather than an overflowing conversion.
    r.SecondaryNumber = std::isfinite(secondary) && std::abs(secondary) < 1e15
                            ? QString::number(static_cast<qint64>(secondary))
                            : r.PrimaryNumber;
    // Seen from the other end, left and right change places: 09L lies opposite 27R. Any other
    // designator, such as C, is the same from both ends.
    if (r.PrimaryDesignator == QLatin1String("L"))
        r.SecondaryDesignator = QStringLiteral("R");
    else if (r.PrimaryDesignator == QLatin1String("R"))
        r.SecondaryDesignator = QStringLiteral("L");
    else
        r.SecondaryDesignator = r.PrimaryDesignator;
    // Built only after the attributes, as number and designator may come anywhere among them. The
    // notes below name the runway by its primary end, for instance "Runway 09L".
    const QString runwayName =
        QStringLiteral("Runway ") + runwayEnd(r.PrimaryNumber, r.PrimaryDesignator);
    noteAirportAltitude(run, runwayName, r.Elevation, altGiven);
    // The project file keeps a runway's length and width in whole units.
    for (const auto& [word, measure] : {std::pair{"length", &r.Length}, {"width", &r.Width}})
        if (std::isfinite(measure->Number) && measure->Number != std::floor(measure->Number))
            run.report.notes << QStringLiteral("%1: %2 %3 %4 is kept as %5 %4: the project file "
                                               "keeps whole units")
                                    .arg(runwayName, QLatin1String(word), numText(measure->Number),
                                         measure->unit, numText(std::floor(measure->Number)));
    // Hands over what the Runway element itself gave; the children read later go on writing to
    // gRunwayStruct.
    run.runway->TransferFromStruct();
}

// Called once the children are read; without a runway begun it does nothing.
void endRunway(ImportRun& run) {
    if (run.runway)
        run.add(run.runway, true);
}

void readMarkings(ImportRun& run) {
    RunwayStruct& r = gRunwayStruct;
    // Holds the flags that are single fields of the record. The closed and STOL flags are kept per
    // end and so have branches of their own below.
    static const std::pair<const char*, int16_t RunwayStruct::*> kFlags[] = {
        {"edges", &RunwayStruct::MarkEdges},
        {"threshold", &RunwayStruct::MarkThreshold},
        {"fixedDistance", &RunwayStruct::MarkFixedDistance},
        {"touchdown", &RunwayStruct::MarkTouchdown},
        {"dashes", &RunwayStruct::MarkDashes},
        {"ident", &RunwayStruct::MarkIdent},
        {"precision", &RunwayStruct::MarkPrecision},
        {"edgePavement", &RunwayStruct::EdgePavement},
        {"singleEnd", &RunwayStruct::SingleEnd}};
    run.attributes([&](QByteArrayView name) {
        // The whole name has to match, so an attribute such as edgePavement is not taken for
        // edges.
        for (const auto& [attribute, flag] : kFlags) {
            if (name == attribute) {
                r.*flag = GetBooleanValue(run.tokens);
                // The value has been taken from the tokens, so the branches below must not be
                // tried for this attribute.
                return;
            }
        }
        // Index 0 is the primary end and 1 the secondary, the same numbering that endIndexOf
        // gives.
        if (name == "primaryClosed")
            r.Closed[0] = GetBooleanValue(run.tokens);
        else if (name == "secondaryClosed")
            r.Closed[1] = GetBooleanValue(run.tokens);
        else if (name == "primaryStol")
            r.Stol[0] = GetBooleanValue(run.tokens);
        else if (name == "secondaryStol")
            r.Stol[1] = GetBooleanValue(run.tokens);
    });
}

void readLights(ImportRun& run) {
    RunwayStruct& r = gRunwayStruct;
    // Attributes not present leave their fields as they were; center and centerRed are told apart
    // by the full name.
    run.attributes([&](QByteArrayView name) {
        if (name == "center")
            r.LightsCenter = GetTextValue(run.tokens);
        else if (name == "edge")
            r.LightsEdge = GetTextValue(run.tokens);
        else if (name == "centerRed")
            r.CenterRed = GetBooleanValue(run.tokens);
    });
}

// readVasi subtracts this length, so it needs to be in the record before a VASI of the same end is
// read.
void readOffsetThreshold(ImportRun& run) {
    readOffsetArea(run, gRunwayStruct.ThresholdLength, gRunwayStruct.ThresholdSurface);
}

// A failure of the blast pad has its own box, and the reading goes on.
void readBlastPad(ImportRun& run) {
    RunwayStruct& r = gRunwayStruct;
    int end = 0;
    run.attributes([&](QByteArrayView name) {
        // The try stands inside the lambda, around one attribute: a bad length shows the box, and
        // the surface after it is still read.
        try {
            if (name == "end")
                end = endIndexOf(run.tokens);
            else if (name == "length")
                readMetres(run.tokens, r.BlastPadLength[end]);
            else if (name == "surface")
                r.BlastPadSurface[end] = GetTextValue(run.tokens);
        } catch (const ImportValueError&) {
            // Shown once for each attribute that fails, so a pad with two bad values shows it
            // twice. Other kinds of exception are not caught here.
            msgBox(QStringLiteral("Error in BlastPad Import"));
        }
    });
}

void readOverrun(ImportRun& run) {
    readOffsetArea(run, gRunwayStruct.OverrunLength, gRunwayStruct.OverrunSurface);
}

void readApproachLights(ImportRun& run) {
    RunwayStruct& r = gRunwayStruct;
    // The end chosen applies to the attributes after it; those read before it go to the primary
    // end.
    int end = 0;
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "end")
            end = endIndexOf(t);
        else if (name == "system")
            r.ApproachSystem[end] = GetTextValue(t);
        else if (name == "strobes")
            r.Strobes[end] = leadingNumber(GetTextValue(t));
        else if (name == "reil")
            r.Reil[end] = GetBooleanValue(t);
        else if (name == "touchdown")
            r.TouchdownLights[end] = GetBooleanValue(t);
        else if (name == "endLights")
            r.EndLights[end] = GetBooleanValue(t);
    });
}

// The file places a VASI by its distance from the runway's centre along the
// axis (biasZ, negative towards the primary end) and across it (biasX,
// negative on the left); the record keeps its distance from the threshold
// and its lateral distance by side, which is what the runway writes back.
void readVasi(ImportRun& run) {
    RunwayStruct& r = gRunwayStruct;
    // The two biases are held in locals because turning them into distances needs the end and the
    // side, which may come later in the element.
    int end = 0;
    double biasZ = 0;
    double biasX = 0;
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "end")
            end = endIndexOf(t);
        else if (name == "biasZ")
            biasZ = GetDistanceValue(t);
        else if (name == "biasX")
            biasX = GetDistanceValue(t);
        else if (name == "side")
            r.VasiSide[end] = GetTextValue(t);
        else if (name == "type")
            r.VasiType[end] = GetTextValue(t);
        else if (name == "spacing")
            readMetres(t, r.VasiSpacing[end]);
        else if (name == "pitch")
            r.VasiPitch[end] = GetNumberValue(t);
    });
    // The figures are also kept just as the file gave them, with their signs, beside the distances
    // worked out below.
    r.VasiX[end] = biasZ;
    r.VasiY[end] = biasX;
    r.VasiPresent[end] = 1;
    // Turns the sign so that a position on the VASI's own half of the runway is positive: -600 at
    // the primary end and 600 at the secondary both give 600.
    const double fromCentre = end == 0 ? -biasZ : biasZ;
    // Half the length, less the displaced threshold, less the distance from the centre: 2000 m
    // with a threshold of 100 m and a VASI 600 m out gives 1000 - 100 - 600 = 300 m. The runway's
    // length and this end's threshold must be in the record already.
    r.VasiDistance[end] = {distanceMeters(r.Length) / 2 - distanceMeters(r.ThresholdLength[end]) -
                               fromCentre,
                           QStringLiteral("M")};
    // A VASI on the left has a negative biasX, so -20 becomes 20 m; for any other side the figure
    // is kept with its sign.
    r.VasiBiasX[end] = {r.VasiSide[end] == QLatin1String("LEFT") ? -biasX : biasX,
                        QStringLiteral("M")};
}

void readIls(ImportRun& run) {
    // Each ILS of a runway starts from the runway's own new record.
    gILSStruct = run.freshIls;
    // Glide slope and DME children write to this same global record until endIls hands it over.
    ILSStruct& r = gILSStruct;
    run.ilsOpen = true;
    // Cleared for each ILS, or the flags of the previous one would bring notes about values this
    // one never stated.
    run.ilsGiven = {};
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "end")
            run.ilsSecondary = GetTextValue(t) != QLatin1String("PRIMARY");
        else if (name == "lat" || name == "lon")
            readPosition(t, name, r.LocLatitude, r.LocLongitude);
        else if (name == "alt") {
            readAltitude(t, r.LocElevation);
            // Only marks the altitude as stated; whether it differs from the runway's is judged in
            // endIls.
            run.ilsGiven.alt = true;
        } else if (name == "heading") {
            r.Heading = headingPlusVariation(GetNumberValue(t));
            run.ilsGiven.heading = true;
        } else if (name == "frequency")
            r.Frequency = GetNumberValue(t);
        else if (name == "range")
            readMetres(t, r.Range, QStringLiteral("M"));
        else if (name == "ident")
            r.Ident = GetTextValue(t);
        else if (name == "width")
            r.Width = GetNumberValue(t);
        else if (name == "name")
            r.Name = GetTextValue(t);
        else if (name == "backCourse")
            r.BackCourse = GetBooleanValue(t);
    });
    // Points into the global record, so a Dme child fills this ILS's own DME without having to
    // know its parent.
    run.currentDme = &r.DME;
}

void endIls(ImportRun& run) {
    // The ILS is stored inside a runway, so with no runway begun there is no place to put it.
    if (!run.ilsOpen || !run.runway)
        return;
    // A further end without a new Ils element then stops at the check above and transfers nothing
    // twice.
    run.ilsOpen = false;
    gILSStruct.active = -1;
    // Waits until now because the glide slope and DME values it compares come from child elements.
    noteIlsValues(run, gILSStruct, gRunwayStruct);
    // The runway keeps one ILS per end, so a second one for the same end takes the place of the
    // first.
    ILSClass& ils = run.ilsSecondary ? gRunwayStruct.SecondaryILS : gRunwayStruct.PrimaryILS;
    ils.TransferFromStruct();
}

void readGlideSlope(ImportRun& run) {
    ILSStruct& r = gILSStruct;
    // The element's mere presence gives the ILS a glide slope, even when it has no attributes.
    r.NoGlide = 0;
    run.attributes([&](QByteArrayView name) {
        ImportTokenizer& t = run.tokens;
        if (name == "lat" || name == "lon")
            readPosition(t, name, r.GSLatitude, r.GSLongitude);
        else if (name == "alt")
            readAltitude(t, r.GSElevation);
        else if (name == "range") {
            readMetres(t, r.GSRange, QStringLiteral("M"));
            run.ilsGiven.glideSlopeRange = true;
        } else if (name == "pitch")
            r.GlideAngle = GetNumberValue(t);
    });
}

void readDme(ImportRun& run) {
    // With no ILS or VOR read so far, the values go into a spare record, and no station is changed
    // by them.
    if (!run.currentDme) {
        run.looseDme = DMEClass{};
        run.currentDme = &run.looseDme;
    }
    DMEClass& dme = *run.currentDme;
    // The pointer still leads to the ILS's DME after that ILS has ended, so ilsOpen has to be
    // tested as well.
    if (run.ilsOpen && run.currentDme == &gILSStruct.DME)
        run.ilsGiven.dme = true;
    // Tells endVor that the station had a Dme child, which is something other than the dme
    // attribute of the Vor element.
    if (run.vor && run.currentDme == &gVORStruct.dme)
        run.vorDme = true;
    run.attributes([&](QByteArrayView name) {
        if (name == "lat" || name == "lon")
            readPosition(run.tokens, name, dme.latitude, dme.longitude);
        else if (name == "alt")
            readAltitude(run.tokens, dme.altitude);
        else if (name == "range")
            readMetres(run.tokens, dme.range);
    });
}

void readVor(ImportRun& run) {
    run.vor = run.create<VORClass>();
    VORStruct& r = gVORStruct;
    bool altGiven = false;
    run.attributes([&](QByteArrayView name) {
        // The shared attributes are tried first; only a name they do not know goes on to the two
        // flags below.
        if (readStationAttribute(run, "Vor", name, r, altGiven))
            return;
        if (name == "dmeOnly")
            r.dmeOnlyFlag = truthWord(GetTextValue(run.tokens));
        else if (name == "dme")
            r.dmeFlag = truthWord(GetTextValue(run.tokens));
    });
    // Placed after the attributes because the note needs the identifier and the altitude, whatever
    // their order.
    noteStationAltitude(run, "Vor", r, altGiven);
    run.vorDme = false;
    // From here on a Dme element belongs to this VOR, no longer to the last ILS.
    run.currentDme = &r.dme;
}

// A VOR's DME shares the station's range and stands at the station: the
// record keeps the Dme's range as the station's, which the DME takes again
// when the project is opened.
void endVor(ImportRun& run) {
    if (!run.vor)
        return;
    VORStruct& r = gVORStruct;
    // Without a Dme child the station keeps its own range; with one of 80 km, a station given 100
    // km ends up with 80 km.
    if (run.vorDme) {
        r.range = r.dme.range;
        // The tolerance is in degrees, about 0.11 m of latitude, so rounding in the file does not
        // bring a note.
        if (std::abs(r.dme.latitude.DecimalDegrees - r.latitude.DecimalDegrees) > 1e-6 ||
            std::abs(r.dme.longitude.DecimalDegrees - r.longitude.DecimalDegrees) > 1e-6)
            run.report.notes << QStringLiteral("Vor \"%1\": the Dme position is not kept: it "
                                               "stands at the station")
                                    .arg(r.ident.trimmed());
    }
    run.vorDme = false;
    run.add(run.vor, false);
}

void readNdb(ImportRun& run) {
    // A local is enough: no child element adds to an NDB, so it is filled and filed in this one
    // call and has no end function.
    auto ndb = run.create<NDBClass>();
    NDBStruct& r = gNDBStruct;
    bool altGiven = false;
    run.attributes(
        [&](QByteArrayView name) { readStationAttribute(run, "Ndb", name, r, altGiven); });
    // Comes before the object is filed, while gNDBStruct holds what was just read.
    noteStationAltitude(run, "Ndb", r, altGiven);
    run.add(ndb, false);
}

} // namespace vmk
