/*
 * Makes a taxiway segment a scenery object that is drawn, measured, listed, exported and saved
 * from its one record, mStruct. ReadKRVFile and WriteKRVFile mirror each other key by key, so a
 * value added to one needs its place in the other. Editing, splitting and the name lookup are
 * handed to shared taxiway routines. The XML preview, mode 1, reads gTaxiSegmentStruct instead of
 * the object's own record. Moving, rotating and coordinate updates do nothing, because the
 * position comes from the ends cached in the record.
 */
#include "taxiways/taxi_segment.h"

#include "airport/airport_struct.h"
#include "core/globals.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxiway_drawing.h"
#include "taxiways/taxiway_tree.h"
#include "taxiways/taxiway_xml.h"

#include <cmath>

namespace vmk {

namespace {

// The tree text of the types with a name: the word that follows the type.
QString namedTypeWord(const QString& type) {
    // The words bring their own blanks, since ObjectTree puts them straight between type and name:
    // "PARKING" with the name A gives "PARKING Path A".
    if (type == QLatin1String("TAXI"))
        return QStringLiteral("Way Name: ");
    if (type == QLatin1String("PARKING"))
        return QStringLiteral(" Path ");
    if (type == QLatin1String("CLOSED"))
        return QStringLiteral(" Taxiway ");
    if (type == QLatin1String("PATH"))
        return QStringLiteral(" Segment ");
    // RUNWAY would land here too, but ObjectTree deals with it before asking. For other types the
    // empty word leads to an empty tree text.
    return {};
}

// Reads a flag as a whole number, the form WriteKRVFile gives it, unlike -ACTIVE, which is written
// as a truth word.
void readFlag(const QString& text, int16_t& value) {
    krvWholeNumber(text, value);
}

} // namespace

std::unique_ptr<SceneryObject> TaxiSegmentClass::Duplicate() const {
    // The new segment starts from the record's defaults; nothing of this one's record is carried
    // over.
    return std::make_unique<TaxiSegmentClass>();
}

QString TaxiSegmentClass::CreateXML(SceneryModelClass&, int16_t mode) {
    if (mode == 2)
        return {};
    return taxiwayPathElement(mode == 1 ? gTaxiSegmentStruct : mStruct);
}

bool TaxiSegmentClass::AppendXML(GeneratedSource& doc, SceneryModelClass&, const ElementDatum&,
                                 int16_t mode) const {
    // The preview reads the edit record and wants the text itself.
    if (mode == 1)
        return false;
    // Mode 2 appends nothing and still returns true: an empty element is a complete answer, just
    // as CreateXML gives empty text for it.
    if (mode != 2)
        appendTaxiwayPathElement(doc, mStruct);
    return true;
}

SceneryObject::XMLPart TaxiSegmentClass::XMLPartOf(int16_t mode) const {
    if (mode == 1)
        return XMLPart::Any;
    // Outside modes 1 and 2 AppendXML hands on this object's record and the target document, not
    // the shared edit record. Keep it so while the answer here is Concurrent.
    return mode == 2 ? XMLPart::None : XMLPart::Concurrent;
}

void TaxiSegmentClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                       const QString&) {
    // Fields not set here keep the record's defaults. gAirportStruct must already hold the right
    // airport, as its ident is taken now.
    mStruct.DisplayColor = nWindow.Colors.clrTaxiEdge;
    mStruct.FillColor = nWindow.Colors.clrBackground;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
    mIndex = countNewObject(nScenery, otype());
}

bool TaxiSegmentClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double TaxiSegmentClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double) {
    mInDragOutline = kFalse;
    // Measures to the midpoint, not to the nearest place on the line: with ends at (0, 0) and
    // (100, 0), the point (10, 0) is 40 away. The result is in map units, as the zoom plays no
    // part.
    return std::hypot(cMapX - (mStruct.StartX + mStruct.EndX) / 2,
                      cMapY - (mStruct.StartY + mStruct.EndY) / 2);
}

void TaxiSegmentClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                                  int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    // Any nSelected other than 0 counts as selected, and the colour argument is ignored.
    drawTaxiSegment(pic, mStruct, nWindow, nSelected != 0, penmode);
}

bool TaxiSegmentClass::DrawIntoBatch(SymbolBatch& batch, WindowClass& nWindow) {
    // Unlike in DrawObject, neither the selection nor a pen mode is passed on to the batch.
    gatherTaxiSegment(batch, mStruct, nWindow);
    return true;
}

void TaxiSegmentClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    editTaxiObject(TaxiEditor::Segment, nScenery, nWindow, *this);
}

void TaxiSegmentClass::MoveObject(double, double, SceneryModelClass&, double, double) {}

void TaxiSegmentClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    TaxiSegmentStruct& s = mStruct;
    // Each call handles one line: word 1 is the key, and krvValue counts the values after it from
    // 1. Fields whose line is absent keep what they had, and a missing key reads as empty text,
    // which matches no branch.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    const QString v2 = krvValue(params, 2);
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        krvWholeNumber(v1, s.displaylayer);
        krvWholeNumber(v2, s.DisplayColor);
        krvWholeNumber(krvValue(params, 3), s.FillColor);
    } else if (key == QLatin1String("-INDEXES")) {
        krvWholeNumber(v1, s.StartIndex);
        krvWholeNumber(v2, s.EndIndex);
    } else if (key == QLatin1String("-GUID")) {
        // An empty start is written as a placeholder, so the end stays the end.
        s.StartGUID = krvInnerValue(params, 1);
        s.EndGUID = v2;
    } else if (key == QLatin1String("-WIDTH")) {
        // An empty width becomes 0, while an unreadable one leaves the earlier value in place.
        krvDecimal(v1, s.Width);
        s.WidthUnit = v2;
    } else if (key == QLatin1String("-CENTERSTRIPE")) {
        readFlag(v1, s.CenterLine);
        readFlag(v2, s.CenterLineLighted);
    } else if (key == QLatin1String("-LEFTEDGE")) {
        readFlag(v1, s.LeftEdgeLighted);
        s.LeftEdge = v2;
    } else if (key == QLatin1String("-RIGHTEDGE")) {
        readFlag(v1, s.RightEdgeLighted);
        s.RightEdge = v2;
    } else if (key == QLatin1String("-DRAWDETAIL")) {
        readFlag(v1, s.DrawDetail);
    } else if (key == QLatin1String("-DRAWSURFACE")) {
        readFlag(v1, s.DrawSurface);
    } else if (key == QLatin1String("-WEIGHTLIMIT")) {
        krvWholeNumber(v1, s.WeightLimit);
    } else if (key == QLatin1String("-SURFACE")) {
        // The first of two values may be the placeholder. The last one needs none, since no value
        // follows that could slide into its place.
        s.Surface = krvInnerValue(params, 1);
        s.Type = v2;
    } else if (key == QLatin1String("-RUNWAY")) {
        s.RunwayNumber = krvInnerValue(params, 1);
        s.RunwayDesignator = v2;
    } else if (key == QLatin1String("-NAME")) {
        s.Name = v1;
    } else if (key == QLatin1String("-ICAO")) {
        s.ICAOIdent = v1;
    } else if (key == QLatin1String("-COMMENT")) {
        // A comment may contain blanks, at which the line was split, so its words are joined
        // again.
        s.Comment = krvJoinedValues(params, 1);
    }
    // Any other key, the next section's header among them, is ignored.
}

// The insert key splits the segment at its midpoint with a new taxi point.
void TaxiSegmentClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // The whole menu is replaced, so no option of an earlier selection stays switched on.
    nWindow.SelectMenu = {.selectEntireCaption = QStringLiteral("Select Entire Road/Taxiway"),
                          .cut = true,
                          .insertPoint = true};
}

QString TaxiSegmentClass::Ident() const {
    return QStringLiteral(" TaxiSegment ") + QString::number(mIndex) + QStringLiteral(" Name: ") +
           mStruct.Name;
}

bool TaxiSegmentClass::InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) {
    SplitTaxiSegments(nScenery, nWindow, keystring());
    return true;
}

void TaxiSegmentClass::InitializeObject(SceneryModelClass& nScenery) {
    if (mStruct.ICAOIdent.trimmed().isEmpty())
        mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
    // Needs the ident settled above, because a name is looked up together with its airport. The
    // name index is not written to the file, so it has to be derived anew from the name.
    mStruct.NameIndex = GetTaxiNameIndex(mStruct.ICAOIdent, mStruct.Name, nScenery);
}

void TaxiSegmentClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const TaxiSegmentStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    auto number = [](int32_t value) { return QString::number(value); };
    // The keys below must match those ReadKRVFile tests. The number stands in the section's header
    // line, which ReadKRVFile does not take apart.
    nfile.append(QStringLiteral("TAXISEGMENT ") + number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-DISPLAY = ") + number(s.displaylayer) + blank +
                 number(s.DisplayColor) + blank + number(s.FillColor));
    nfile.append(QStringLiteral("-INDEXES = ") + number(s.StartIndex) + blank + number(s.EndIndex));
    // Joined with % rather than +, so that both GUIDs write their digits straight into the one
    // string.
    nfile.append(QStringLiteral("-GUID = ") % krvInnerGuid(s.StartGUID) % blank %
                 krvGuid(s.EndGUID));
    nfile.append(QStringLiteral("-WIDTH = ") + numText(s.Width) + blank + krvText(s.WidthUnit));
    nfile.append(QStringLiteral("-CENTERSTRIPE = ") + number(s.CenterLine) + blank +
                 number(s.CenterLineLighted));
    nfile.append(QStringLiteral("-LEFTEDGE = ") + number(s.LeftEdgeLighted) + blank +
                 krvText(s.LeftEdge));
    nfile.append(QStringLiteral("-RIGHTEDGE = ") + number(s.RightEdgeLighted) + blank +
                 krvText(s.RightEdge));
    // An empty surface with the type TAXI gives "-SURFACE = - TAXI". Without the placeholder TAXI
    // would be read back as the surface.
    nfile.append(QStringLiteral("-SURFACE = ") + krvInnerWord(s.Surface) + blank + krvText(s.Type));
    nfile.append(QStringLiteral("-DRAWDETAIL = ") + number(s.DrawDetail));
    nfile.append(QStringLiteral("-DRAWSURFACE = ") + number(s.DrawSurface));
    nfile.append(QStringLiteral("-WEIGHTLIMIT = ") + number(s.WeightLimit));
    nfile.append(QStringLiteral("-RUNWAY = ") + krvInnerWord(s.RunwayNumber) + blank +
                 krvText(s.RunwayDesignator));
    nfile.append(QStringLiteral("-NAME = ") + krvText(s.Name));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral(" "));
}

void TaxiSegmentClass::RotateObject(double, SceneryModelClass&) {}
void TaxiSegmentClass::CheckParameters(WindowClass&) {}
void TaxiSegmentClass::MoveNext() {}
void TaxiSegmentClass::MovePrevious() {}

bool TaxiSegmentClass::GetSelectedPoint(double&, double&, int32_t&, int32_t&) {
    // A segment offers no point to pick, so the output arguments are left untouched.
    return false;
}

void TaxiSegmentClass::ResetDefaultLayer() {
    // Changes the stored layer alone. displaylayer() still answers by type, so a PARKING segment
    // stays on layer 6.
    mStruct.displaylayer = 4;
}

void TaxiSegmentClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    // Mode 0 resets the line colour and mode 1 the fill colour; another mode changes nothing.
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrTaxiEdge;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void TaxiSegmentClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const TaxiSegmentStruct& s = mStruct;
    const QString ends = QStringLiteral(" Point: ") + QString::number(s.StartIndex) +
                         QStringLiteral(" to ") + QString::number(s.EndIndex);
    QString text;
    // A designator of NONE is left out: segment 3 on runway 09 from point 4 to 7 reads "3) RUNWAY
    // Segment  Runway: 09 Point: 4 to 7".
    if (s.Type == QLatin1String("RUNWAY")) {
        const QString designator =
            s.RunwayDesignator == QLatin1String("NONE") ? QString() : s.RunwayDesignator.text();
        text = QString::number(mIndex) + QStringLiteral(") ") + s.Type +
               QStringLiteral(" Segment ") + QStringLiteral(" Runway: ") + s.RunwayNumber +
               designator + ends;
    } else if (const QString word = namedTypeWord(s.Type); !word.isEmpty()) {
        text = QString::number(mIndex) + QStringLiteral(") ") + s.Type + word + s.Name + ends +
               QLatin1Char(' ') + s.Surface + QLatin1Char(' ') + numText(s.Width) + s.WidthUnit;
    }
    // The node is added even when the type is unknown and the text has stayed empty.
    addTaxiwayTreeNode(objTree, tnode, s.ICAOIdent, keystring(), text, active());
}

void TaxiSegmentClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

int16_t TaxiSegmentClass::displaylayer() const {
    // Worked out from the type at each call, so a change of type moves the segment to its new
    // layer with no field to update.
    switch (segmentLook(mStruct.Type)) {
    case TaxiSegmentLook::Parking:
    case TaxiSegmentLook::Path:
    case TaxiSegmentLook::Runway:
        return 6;
    default:
        return 4;
    }
}

QString TaxiSegmentClass::otype() const {
    return QStringLiteral("TaxiSegment");
}

} // namespace vmk
