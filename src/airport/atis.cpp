/*
 * Implements the ATIS station as a scenery object that is read from a project file, drawn, picked,
 * moved and edited on the map through its record mStruct. The station writes no XML of its own.
 * Its frequency reaches the generated text through the airport instead: reading the frequency line
 * appends an entry to the airport's frequency list, which becomes a Com element. The airport
 * therefore has to be current, with its name already read, before that line is handled.
 */
#include "airport/atis.h"

#include "airport/airport.h"
#include "airport/atis_dialog.h"
#include "airport/navaid_values.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/object_move.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_class.h"

#include <QPainter>
#include <QPen>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cmath>

namespace vmk {

// Appends without looking for an equal entry, so two calls with the same frequency leave two
// entries. The name is built from the airport name held at the time of the call and does not
// follow a later change of it.
void addATISFrequency(double frequency) {
    CommClass comm;
    comm.ctype = QStringLiteral("ATIS");
    comm.freq = frequency;
    comm.name = gAirportStruct.Name + QStringLiteral(" ATIS");
    gAirportStruct.Frequencies.append(comm);
    // The airport object holds its own copy of the record: it gets the
    // frequency too, so the airport keeps it even when nothing writes
    // gAirportStruct back into it.
    if (gCurrentAirport)
        gCurrentAirport->record().Frequencies.append(comm);
}

std::unique_ptr<SceneryObject> ATISClass::Duplicate() const {
    return std::make_unique<ATISClass>();
}

// Empty on purpose of the data path: the frequency is written as a Com element of the airport,
// from the entry that addATISFrequency made.
QString ATISClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}

// Places the station at the cursor and takes its colours from the window's current settings; the
// other fields keep the values of a new record.
void ATISClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow, const QString&) {
    mIndex = countNewObject(nScenery, otype());
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    mStruct.color = nWindow.Colors.clrATIS;
    mStruct.fillColor = nWindow.Colors.clrBackground;
}

bool ATISClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

// Returns the distance in map metres and, as a side effect, notes whether the point is close
// enough to drag. The limit is in pixels and is scaled by the zoom: with DragPixels at 5 and 2
// metres per pixel, a point nearer than 10 metres counts, and one at exactly 10 does not.
double ATISClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) {
    const double distance = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
    mInDragOutline = Flag(distance < gDesktop.DragPixels * Zoom);
    return distance;
}

void ATISClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                           int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    // The colour passed in is replaced: selection decides between the selection colour and the
    // station's own.
    mObjColor = nSelected != 0 ? nWindow.Colors.clrSelected : mStruct.color;
    const double z = nWindow.ZoomMPerPixel;
    const double s = nWindow.ScaleCMper100m;
    const std::optional<QPoint> centre = mapToPixel(nWindow, mStruct.posX, mStruct.posY);
    // Nothing is drawn without a pixel position, and a zoom of 0, below 0 or NaN would spoil the
    // divisions below.
    if (!centre || !(z > 0) || !std::isfinite(s))
        return;
    // Pen, brush, draw mode and render hint change below; the matching restore gives the painter
    // back as it was, so no return may come between the two.
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    QPen pen(colorOf(mObjColor));
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    pic.setPen(pen);
    pic.setBrush(Qt::NoBrush);
    const QPointF c(*centre);
    // The circle follows the scale but never shrinks below 3 pixels. With s = 2 and z = 1 the
    // radius is 30 and the cross reaches 26 pixels each way; with s = 1 and z = 10 the computed
    // 1.5 is raised to 3 and the cross reaches 2.8.
    double r = std::max(15 * s / z, 3.0);
    pic.drawEllipse(c, r, r);
    r -= 2 * s / z;
    pic.drawLine(QLineF(c.x() - r, c.y() - r, c.x() + r, c.y() + r));
    pic.drawLine(QLineF(c.x() - r, c.y() + r, c.x() + r, c.y() - r));
    pic.drawPoint(*centre);
    pic.restore();
}

void ATISClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showATISDialog(nScenery, nWindow, *this); });
}

void ATISClass::MoveObject(double xctr, double yctr, SceneryModelClass&, double incrX,
                           double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
}

// Handles one line per call: the key is the second entry of params and selects the fields to set,
// while fields of other keys keep their values.
void ATISClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    ATISStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        s.active = stationTruth(v1);
    } else if (key == QLatin1String("-DISPLAY")) {
        s.displaylayer = cInt(ParseDecimal(v1));
        s.color = stationWholeNumber(krvValue(params, 2));
        s.fillColor = stationWholeNumber(krvValue(params, 3));
    } else if (key == QLatin1String("-POSX")) {
        s.posX = ParseDecimal(v1);
    } else if (key == QLatin1String("-POSY")) {
        s.posY = ParseDecimal(v1);
    } else if (key == QLatin1String("-DISTANCE") || key == QLatin1String("-PORTEE")) {
        s.range.Number = ParseDecimal(v1);
        s.range.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-FREQUENCE")) {
        s.frequency = ParseDecimal(v1);
        // Reading has an effect outside this object: each frequency line adds an entry to the
        // current airport.
        addATISFrequency(s.frequency);
    } else if (key == QLatin1String("-PISTES")) {
        // Up to four runway names, each brought to a fixed width of three characters.
        s.runway1 = fixedWidthText(krvValue(params, 1), 3);
        s.runway2 = fixedWidthText(krvValue(params, 2), 3);
        s.runway3 = fixedWidthText(krvValue(params, 3), 3);
        s.runway4 = fixedWidthText(krvValue(params, 4), 3);
    } else if (key == QLatin1String("-TEXTE")) {
        s.message = v1;
    } else if (key == QLatin1String("-VISIBLE")) {
        // The single letter must be a capital "O", while "TRUE" is accepted in any case; other
        // text gives 0.
        const bool on = v1 == QLatin1String("O") || v1.toUpper() == QLatin1String("TRUE");
        s.visible = on ? 1 : 0;
    } else if (key == QLatin1String("-COMMENT")) {
        s.comment = krvJoinedValues(params, 1);
    }
    // Any other key, -ANGLE among them, is ignored.
}

void ATISClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // Assigning the whole value puts the options not named here back to their defaults, so nothing
    // stays from the object selected before.
    nWindow.SelectMenu = {.cut = true};
}

QString ATISClass::Ident() const {
    return QStringLiteral(" ATIS - Freq ") + numText(mStruct.frequency) + QStringLiteral(" Mhz");
}

bool ATISClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void ATISClass::InitializeObject(SceneryModelClass&) {}

void ATISClass::WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) {}

void ATISClass::RotateObject(double, SceneryModelClass&) {}
void ATISClass::CheckParameters(WindowClass&) {}
void ATISClass::MoveNext() {}
void ATISClass::MovePrevious() {}

// Fills in the station's position but returns false, so a caller must not take the result as a
// sign that the outputs were left unset.
bool ATISClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

// Mode 0 resets the line colour and mode 1 the fill colour; other modes change nothing.
void ATISClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.color = nWindow.Colors.clrATIS;
    else if (mode == 1)
        mStruct.fillColor = nWindow.Colors.clrBackground;
}

void ATISClass::ObjectTree(QTreeWidget&, QTreeWidgetItem* tnode) {
    if (!tnode)
        return;
    tnode->setText(0, QStringLiteral("Freqency: ") + numText(mStruct.frequency) +
                          QStringLiteral(" Mhz : ") + mStruct.comment);
    // White and yellow of the standard 16-colour palette.
    tnode->setBackground(0, active() ? QColor(255, 255, 255) : QColor(255, 255, 0));
}

void ATISClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

QString ATISClass::otype() const {
    return QStringLiteral("ATIS");
}

} // namespace vmk
