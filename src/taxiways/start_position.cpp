/*
 * Implements the start position object of an airport: its XML element, its map symbol, its editor
 * and its section in the project text. The object keeps its own record in mStruct, while previews
 * read the shared gPositionStruct. Both routes to XML, a string from CreateXML and appending to a
 * document in AppendXML, end in appendStartElement, so the element has the same form in each.
 * Reading and writing the text section are a pair and must agree on their keys.
 */
#include "taxiways/start_position.h"

#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/generated_source.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "core/units.h"
#include "core/xml_values.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "taxiways/ground_position.h"
#include "taxiways/start_position_dialog.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxiway_tree.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace vmk {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;

// The aircraft symbol in its own units (2 m each): nose ahead at (0, 5), tail
// behind at (0, -4), wings across at v = 0, and the barbs of the arrow head.
constexpr double kSymbolLines[4][4] = {
    {-2, 3, 0, 5},
    {0, 5, 2, 3},
    {0, 5, 0, -4},
    {-2, 0, 2, 0},
};

} // namespace

// Works out the position from the record without changing it. The altitude is converted to metres
// here and written without a unit, so 1000 FT goes out as about 304.8.
void appendStartElement(GeneratedSource& out, const PositionStruct& s,
                        SceneryModelClass& nScenery) {
    const DecimalPosition where =
        decimalPositionOf(nScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    out.AppendBytes("   <Start\r\n      type = ");
    appendQuotedText(out, s.Type);
    out.AppendBytes("\r\n      lat = ");
    appendQuotedDecimal(out, where.lat);
    out.AppendBytes("\r\n      lon = ");
    appendQuotedDecimal(out, where.lon);
    out.AppendBytes("\r\n      alt = ");
    appendQuotedDecimal(out, ConvertToMeters(s.Altitude.Number, s.Altitude.unit));
    out.AppendBytes("\r\n      heading = ");
    appendQuotedDecimal(out, s.Heading);
    out.AppendBytes("\r\n      number = ");
    appendQuotedText(out, s.Number);
    out.AppendBytes("\r\n      designator = ");
    appendQuotedText(out, s.Designator);
    out.AppendBytes("/>\r\n");
}

// Gives the element as a string of its own, for use outside a document being generated. The scale
// repair must come before the element is built, because the position conversion depends on it.
QString startElement(const PositionStruct& record, SceneryModelClass& nScenery) {
    // Outside a generation nothing repaired the scale yet; the flat
    // conversion of a position repairs it.
    if (!usesUTMGrid())
        repairFlatScale(nScenery);
    return generatedText([&](GeneratedSource& out) { appendStartElement(out, record, nScenery); });
}

// Gives a new object with a default record. Nothing of this one is copied here, so a caller that
// wants the values must transfer them.
std::unique_ptr<SceneryObject> PositionClass::Duplicate() const {
    return std::make_unique<PositionClass>();
}

// Mode 1 previews the edit record, mode 2 gives an empty string, and other modes use the object's
// own record.
QString PositionClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 2)
        return {};
    return startElement(mode == 1 ? gPositionStruct : mStruct, nScenery);
}

bool PositionClass::AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery,
                              const ElementDatum&, int16_t mode) const {
    // The preview reads the edit record.
    if (mode == 1)
        return false;
    // Mode 2 appends nothing but still returns true: having no text is the complete answer, as
    // with the empty string from CreateXML. The false for mode 1 says that the element was not
    // handled here.
    if (mode != 2)
        appendStartElement(doc, mStruct, nScenery);
    return true;
}

SceneryObject::XMLPart PositionClass::XMLPartOf(int16_t mode) const {
    return groundXMLPart(mode);
}

// A new start takes the airport's altitude with its unit. The reference is set to sea level to
// match, since an airport altitude is not a height above ground.
void PositionClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                    const QString&) {
    placeNewObject(nScenery, nWindow);
    mStruct.Altitude.Number = gAirportStruct.altitude.Number;
    mStruct.Altitude.unit = gAirportStruct.altitude.unit;
    mStruct.Altitude.ref = QStringLiteral("MSL");
    mStruct.DisplayColor = nWindow.Colors.clrPosition;
    mStruct.FillColor = nWindow.Colors.clrBackground;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
}

bool PositionClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

// The colour passed in is replaced at once, by the selection colour or the record's own, so the
// argument has no effect.
void PositionClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                               int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    mObjColor = nSelected != 0 ? nWindow.Colors.clrSelected : mStruct.DisplayColor;
    // Turns the symbol to a compass heading. For heading 0, c is -1 and s is 0, so the nose (0, 5)
    // lands 10 m up in y; for heading 90, c is 0 and s is 1, and it lands 10 m along x. The factor
    // 2 below is the metres per symbol unit.
    const double t = (180 - mStruct.Heading) * kRadiansPerDegree;
    const double c = std::cos(t);
    const double s = std::sin(t);
    const auto pixel = [&](double u, double v) {
        return mapToPixel(nWindow, mStruct.posX + 2 * (u * c + v * s),
                          mStruct.posY + 2 * (u * s - v * c));
    };
    // Paired with restore at the end, so that the pen, draw mode and antialiasing set here do not
    // carry over to what is drawn next.
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    QPen pen(colorOf(mObjColor));
    pen.setWidth(1);
    pic.setPen(pen);
    for (const auto& line : kSymbolLines) {
        const std::optional<QPoint> from = pixel(line[0], line[1]);
        const std::optional<QPoint> to = pixel(line[2], line[3]);
        // A line is left out when either end has no pixel position; the other lines of the symbol
        // are still drawn.
        if (from && to)
            pic.drawLine(*from, *to);
    }
    pic.restore();
}

void PositionClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showStartPointDialog(nScenery, nWindow, *this); });
}

// The place keys shared with other objects are tried first, and the rest are matched here.
// QStringList::value gives an empty string for a missing entry, so a short line matches no key and
// changes nothing.
void PositionClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    if (readPlaceKey(params))
        return;
    PositionStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ALTITUDE")) {
        // Gets the whole parameter list, not just v1, because number, unit and reference are
        // separate words on the line.
        krvAltitude(params, s.Altitude);
    } else if (key == QLatin1String("-CAP") || key == QLatin1String("-ORIENTATION")) {
        krvDecimal(v1, s.Heading);
    } else if (key == QLatin1String("-TYPE")) {
        s.Type = v1;
    } else if (key == QLatin1String("-NUMBER")) {
        s.Number = v1;
    } else if (key == QLatin1String("-DESIGNATOR")) {
        s.Designator = v1;
    }
    // Any other key (-NOM of older files, the next section's header) is ignored.
}

void PositionClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString PositionClass::Ident() const {
    return QStringLiteral(" Start Point ") + QString::number(Index()) + QLatin1Char(' ') +
           mStruct.Comment;
}

// Works out latitude and longitude from the position, and gives the airport's identifier to a
// start that has none. One made of blanks counts as none; any other is kept.
void PositionClass::InitializeObject(SceneryModelClass& nScenery) {
    deriveLatLon(nScenery);
    if (mStruct.ICAOIdent.trimmed().isEmpty())
        mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
}

void PositionClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const PositionStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    nfile.append(QStringLiteral("POSITION ") + QString::number(Index()));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    writePlaceLines(nfile);
    // Kept so that a start read back generates at the altitude it was given;
    // the reference is always above sea level.
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.Altitude.Number) + blank +
                 krvInnerWord(s.Altitude.unit) + QStringLiteral(" MSL"));
    nfile.append(QStringLiteral("-CAP = ") + numText(s.Heading));
    nfile.append(QStringLiteral("-NUMBER = ") + krvText(s.Number));
    nfile.append(QStringLiteral("-DESIGNATOR = ") + krvText(s.Designator));
    nfile.append(QStringLiteral("-TYPE = ") + krvText(s.Type));
    // The heading goes out a second time under this key. ReadKRVFile puts both keys into Heading
    // and the later line wins, so the two must carry the same number.
    nfile.append(QStringLiteral("-ORIENTATION = ") + numText(s.Heading));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral(" "));
}

// Mode 0 resets the outline and mode 1 the fill; other modes change neither.
void PositionClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrPosition;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

// Number and designator are joined without a blank: start 3 of type RUNWAY, number 09 and
// designator LEFT reads "3 RUNWAY 09LEFT", and with NONE it reads "3 RUNWAY 09".
void PositionClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const PositionStruct& s = mStruct;
    QString text =
        QString::number(Index()) + QLatin1Char(' ') + s.Type + QLatin1Char(' ') + s.Number;
    if (s.Designator != QLatin1String("NONE"))
        text += s.Designator;
    // The node's back colour is not set: white whether active or not.
    addTaxiwayTreeNode(objTree, tnode, s.ICAOIdent, keystring(), text, true);
}

QString PositionClass::otype() const {
    return QStringLiteral("Position");
}

} // namespace vmk
