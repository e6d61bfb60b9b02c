/*
 * Implements a taxiway kept as one path: a row of points and the legs between them, which can be
 * edited point by point or as a whole. Leg j joins points j and j + 1, so n points go with n - 1
 * legs. Numbers start at 1 while the vectors start at 0, hence the "- 1" at the accesses.
 * mAllPointsFlag decides whether a move or deletion concerns the whole path or just SelectedPoint.
 * For picking, DistanceFromPoint notes the nearest point in mHitPoint, and GetSelectedPoint later
 * makes it the selection.
 */
#include "taxiways/taxi_path.h"

#include "airport/airport_struct.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "taxiways/point_list_pick.h"
#include "taxiways/taxi_path_dialog.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxiway_tree.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vmk {

namespace {

const QColor kLightCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QChar kBlank(QLatin1Char(' '));

// The point or leg number at the start of a key line's first value (its
// leading digits); nothing for a text without one or a number outside
// 1..kMaxTaxiPathPoints.
std::optional<int32_t> pathNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    // Stopping at ten digits keeps the number well inside qint64, however long the text is.
    // "12abc" gives 12, while "-3" has no leading digit and gives nothing.
    while (digits < trimmed.size() && trimmed.at(digits).isDigit() && digits < 10)
        ++digits;
    if (digits == 0)
        return std::nullopt;
    const qint64 n = trimmed.left(digits).toLongLong();
    if (n < 1 || n > kMaxTaxiPathPoints)
        return std::nullopt;
    return static_cast<int32_t>(n);
}

void readRounded(const QString& text, int16_t& value) {
    krvWholeNumber(text, value);
}

void readDecimal(const QString& text, double& value) {
    krvDecimal(text, value);
}

// Turns a computed size into whole pixels. Infinity and NaN become 0, and the clamp comes before
// the cast because converting a double outside the int32_t range is undefined. Halves go to the
// even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t roundedPixels(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int32_t>(std::clamp(roundHalfEven(value), -1.0e6, 1.0e6));
}

QPen penOf(const QColor& color, int width, Qt::PenStyle style) {
    QPen pen(color);
    pen.setWidth(width);
    pen.setStyle(style);
    return pen;
}

} // namespace

std::unique_ptr<SceneryObject> TaxiClass::Duplicate() const {
    return std::make_unique<TaxiClass>();
}

// A path gives no XML text of its own, whatever the mode.
QString TaxiClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}

// Makes a level path of two points, 20 pixels left and right of the cursor, with one leg between
// them. The spacing is fixed on the screen, not on the map: at 2 metres per pixel the points lie
// 80 metres apart.
void TaxiClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow, const QString&) {
    TaxiStruct& s = mStruct;
    // The count is needed first, as the leg's name is made from it further down: 1 + 64 is 65, the
    // character code of A.
    mIndex = countNewObject(nScenery, otype());
    mAllPointsFlag = kFalse;
    s.SelectedPoint = 0;
    mHitPoint = 0;
    s.DisplayColor = nWindow.Colors.clrTaxiEdge;
    // Pixel rows grow downwards and map Y grows upwards, hence the minus sign. A cursor 30 pixels
    // below yloc at 2 metres per pixel gives -60.
    const double y = -(nWindow.Cursor_Y - nWindow.yloc) * nWindow.ZoomMPerPixel;
    s.Points.assign(2, TaxiPointStruct{});
    for (int32_t i = 1; i <= 2; ++i) {
        TaxiPointStruct& p = s.Points[static_cast<size_t>(i - 1)];
        const double offset = i == 1 ? -20 : 20;
        p.posX = (nWindow.Cursor_X + offset - nWindow.xloc) * nWindow.ZoomMPerPixel;
        p.posY = y;
        p.Type = QStringLiteral("NORMAL");
        p.Orientation = QStringLiteral("FORWARD");
        p.Index = i;
        p.displaylayer = 4;
        p.active = kTrue;
        p.ICAOIdent = gAirportStruct.ICAOIdent;
    }
    s.NumPoints = 2;
    s.FillColor = nWindow.Colors.clrBackground;
    TaxiSegmentStruct leg;
    leg.StartIndex = 1;
    leg.EndIndex = 2;
    leg.Width = 10;
    leg.WidthUnit = QStringLiteral("M");
    leg.CenterLineLighted = 0;
    leg.CenterLine = 0;
    leg.RightEdgeLighted = 1;
    leg.LeftEdgeLighted = 1;
    leg.RightEdge = QStringLiteral("DASHED");
    leg.LeftEdge = QStringLiteral("DASHED");
    leg.WeightLimit = 500000;
    leg.Type = QStringLiteral("TAXI");
    leg.Surface = QStringLiteral("ASPHALT");
    // The first path is taxiway A, the second B, and so on.
    leg.Name = QString(QChar(static_cast<char16_t>((mIndex + 64) & 0xFFFF)));
    leg.displaylayer = 4;
    leg.DisplayColor = nWindow.Colors.clrTaxiEdge;
    leg.ICAOIdent = gAirportStruct.ICAOIdent;
    leg.active = kTrue;
    s.Segments.assign(1, leg);
    s.ICAOIdent = gAirportStruct.ICAOIdent;
}

// Tells whether SelectedPoint can be used to reach into Points; 0 means no selection. Both limits
// are tested because NumPoints is a stored count that need not equal the size of the vector, for
// instance while a project file is being read.
bool TaxiClass::hasSelectedPoint() const {
    return mStruct.SelectedPoint >= 1 && mStruct.SelectedPoint <= mStruct.NumPoints &&
           mStruct.SelectedPoint <= static_cast<int32_t>(mStruct.Points.size());
}

// Removes either one point or, after a question, the whole path. Removing a point returns false
// because the object itself remains; true means the path is to go.
bool TaxiClass::DeleteObject(SceneryModelClass& nScenery) {
    TaxiStruct& s = mStruct;
    // A path needs two points, so at that length, or with no point selected or the whole path
    // selected, the question about the entire object follows instead.
    if (mAllPointsFlag == 0 && s.NumPoints > 2 && hasSelectedPoint()) {
        const int32_t k = s.SelectedPoint;
        // NumPoints keeps the old count until a leg has been taken out as well; the lines below
        // rely on that.
        s.Points.erase(s.Points.begin() + (k - 1));
        // The two legs that met at the point become one: the leg into it
        // runs on to the next point (the first point loses its leg out).
        completePathSegments(s);
        // With four points and legs 1 to 3, deleting point 2 removes leg 2, and leg 1 now reaches
        // the former point 3. Deleting point 1 removes leg 1. Deleting point 4 removes leg 3, as
        // no leg 4 exists.
        const int32_t removedLeg = (k == 1) ? 1 : std::min(k, s.NumPoints - 1);
        if (removedLeg >= 1 && removedLeg <= static_cast<int32_t>(s.Segments.size()))
            s.Segments.erase(s.Segments.begin() + (removedLeg - 1));
        s.NumPoints -= 1;
        completePathSegments(s);
        // The selection steps back to the point before, and from the first point it goes round to
        // the last: of four points, deleting 3 selects 2 and deleting 1 selects 3.
        s.SelectedPoint = (k == 1) ? s.NumPoints : k - 1;
        mHitPoint = s.SelectedPoint;
        return false;
    }
    const bool remove = confirmDeleteObject(*this, nScenery);
    // GetSelectedPoint copies mHitPoint over the selection, so the two are made equal here; an
    // older hit would otherwise replace the selected point.
    mHitPoint = s.SelectedPoint;
    return remove;
}

double TaxiClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) {
    const PointPick nearest = nearestPoint(mStruct.Points, mStruct.NumPoints, cMapX, cMapY);
    // Number 0 means that no point was found, and the former hit is then kept. The selection
    // itself does not change here, since this can be asked of paths that are not picked in the
    // end.
    if (nearest.number != 0)
        mHitPoint = nearest.number;
    return pickDistance(nearest, Zoom, mInDragOutline);
}

// Paints in layers: each leg as a wide band with a dot at its start, then the dot at the end, the
// dotted centre line, and the mark of the selected point. A dot is drawn after both bands that
// meet at its point, so neither covers it.
void TaxiClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                           int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    const TaxiStruct& s = mStruct;
    const double zoom = nWindow.ZoomMPerPixel;
    // Written this way round, the test also turns away NaN. The zoom is a divisor below, so zero
    // must not get through.
    if (!(zoom > 0))
        return;
    // Taking the smaller of the count and the vector's size keeps pixel() from reading past the
    // end.
    const int32_t n = std::min<int32_t>(s.NumPoints, static_cast<int32_t>(s.Points.size()));
    auto pixel = [&](int32_t i) {
        const TaxiPointStruct& p = s.Points[static_cast<size_t>(i - 1)];
        return mapToPixelF(nWindow, p.posX, p.posY);
    };
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    // The line takes the selection colour only when the whole path is selected. A single selected
    // point is marked by a circle at the end instead.
    const QColor line = colorOf(nSelected != 0 && mAllPointsFlag != 0 ? nWindow.Colors.clrSelected
                                                                      : s.DisplayColor);
    int32_t r = 1;
    const int32_t legs = std::min<int32_t>(n - 1, static_cast<int32_t>(s.Segments.size()));
    for (int32_t j = 1; j <= legs; ++j) {
        const TaxiSegmentStruct& leg = s.Segments[static_cast<size_t>(j - 1)];
        int32_t w = 1;
        if (leg.Width != 0) {
            // With ScaleCMper100m at 1, a leg 10 metres wide at 0.5 metres per pixel becomes 20
            // pixels wide, and its dots get a radius of 5. A result below one pixel is raised to
            // 1, so the leg stays visible when zoomed far out.
            w = roundedPixels(ConvertToMeters(leg.Width, leg.WidthUnit) * nWindow.ScaleCMper100m /
                              zoom);
            if (w <= 0)
                w = 1;
        }
        // Limits the pen when zoomed far in. The dot radius is taken from the limited width, so it
        // stays at 1000 or less.
        w = std::min(w, 4000);
        r = std::max(roundedPixels(w * 0.25), 1);
        pic.setPen(penOf(line, w, Qt::SolidLine));
        pic.drawLine(pixel(j), pixel(j + 1));
        pic.setPen(penOf(kLightCyan, 1, Qt::SolidLine));
        pic.setBrush(kLightCyan);
        pic.drawEllipse(pixel(j), r, r);
    }
    // The loop draws a dot at the start of each leg, which leaves out the last point; it gets the
    // radius of the last leg.
    if (legs >= 1) {
        pic.setPen(penOf(kLightCyan, 1, Qt::SolidLine));
        pic.setBrush(kLightCyan);
        pic.drawEllipse(pixel(legs + 1), r, r);
    }
    // The centre line, point to point.
    pic.setPen(penOf(kYellow, 1, Qt::DotLine));
    // Runs over the points and not the legs, so points without a stored leg between them are still
    // joined by the dotted line.
    for (int32_t i = 1; i < n; ++i)
        pic.drawLine(pixel(i), pixel(i + 1));
    if (nSelected != 0 && hasSelectedPoint()) {
        pic.setPen(penOf(colorOf(nWindow.Colors.clrSelected), 1, Qt::SolidLine));
        pic.setBrush(kLightCyan);
        // The circle has the same radius that GetSelectedPoint reports for dragging.
        const int32_t radius = gDesktop.DragPixels;
        pic.drawEllipse(pixel(s.SelectedPoint), radius, radius);
    }
    pic.restore();
}

void TaxiClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showTaxiDialog(nScenery, nWindow, *this); });
}

// Moves by a step when incrX or incrY is not zero, and otherwise to the place xctr, yctr. For a
// place, the difference from a reference point becomes the step: from (100, 50) to (130, 40) it is
// 30 and -10. With the whole path selected, that step is added to each point, so the shape is
// kept.
void TaxiClass::MoveObject(double xctr, double yctr, SceneryModelClass&, double incrX,
                           double incrY) {
    TaxiStruct& s = mStruct;
    const int32_t n = std::min<int32_t>(s.NumPoints, static_cast<int32_t>(s.Points.size()));
    double dx = incrX;
    double dy = incrY;
    if (incrX == 0 && incrY == 0) {
        // A move to a place works wherever the place lies, X + Y = 0 included.
        // Without a selected point the whole path moves by its first point.
        const int32_t reference = hasSelectedPoint() ? s.SelectedPoint : 1;
        if (!hasSelectedPoint() && mAllPointsFlag == 0)
            return;
        // The first point may serve as reference without being selected, so an empty path has to
        // be turned away before the vector is read.
        if (n < 1)
            return;
        const TaxiPointStruct& p = s.Points[static_cast<size_t>(reference - 1)];
        dx = xctr - p.posX;
        dy = yctr - p.posY;
    }
    if (mAllPointsFlag != 0) {
        for (int32_t i = 1; i <= n; ++i) {
            s.Points[static_cast<size_t>(i - 1)].posX += dx;
            s.Points[static_cast<size_t>(i - 1)].posY += dy;
        }
    } else if (hasSelectedPoint()) {
        s.Points[static_cast<size_t>(s.SelectedPoint - 1)].posX += dx;
        s.Points[static_cast<size_t>(s.SelectedPoint - 1)].posY += dy;
    }
}

// Takes one key line at a time. Legs come in two forms: -SEGMENT and -SEGMENTID carry a leg number
// and all its attributes, while keys such as -WIDTH and -SURFACE carry no number and apply to leg
// 1. The value positions have to agree with WriteKRVFile.
void TaxiClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    TaxiStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    auto value = [&](int k) { return krvInnerValue(params, k); };
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        krvWholeNumber(v1, s.displaylayer);
        krvWholeNumber(krvValue(params, 2), s.DisplayColor);
        krvWholeNumber(krvValue(params, 3), s.FillColor);
    } else if (key == QLatin1String("-COMMENT")) {
        s.Comment = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-POINT")) {
        const std::optional<int32_t> n = pathNumber(v1);
        if (!n)
            return;
        TaxiPointStruct& p = pathPoint(s, *n);
        readDecimal(krvValue(params, 2), p.posX);
        readDecimal(krvValue(params, 3), p.posY);
        p.Type = value(4);
        p.Orientation = value(5);
        // The line does not hold these three fields, so they get the values ConstructObject gives
        // a new point. The airport's ident comes from gAirportStruct as it stands at this moment.
        p.displaylayer = 4;
        p.active = kTrue;
        p.ICAOIdent = gAirportStruct.ICAOIdent;
        s.NumPoints = *n;
    } else if (key == QLatin1String("-SEGMENT")) {
        const std::optional<int32_t> n = pathNumber(v1);
        if (!n)
            return;
        TaxiSegmentStruct& leg = pathSegment(s, *n);
        // For the centre line and both edges, the lighting flag comes before the line itself.
        readRounded(krvValue(params, 2), leg.CenterLineLighted);
        readRounded(krvValue(params, 3), leg.CenterLine);
        readRounded(krvValue(params, 4), leg.LeftEdgeLighted);
        leg.LeftEdge = value(5);
        readRounded(krvValue(params, 6), leg.RightEdgeLighted);
        leg.RightEdge = value(7);
        leg.Surface = value(8);
        leg.Type = value(9);
        readDecimal(krvValue(params, 10), leg.Width);
        leg.WidthUnit = value(11);
        krvWholeNumber(krvValue(params, 12), leg.WeightLimit);
        // The leg's ends follow from its number and are not stored in the line: leg 3 runs from
        // point 3 to point 4.
        leg.StartIndex = *n;
        leg.EndIndex = *n + 1;
        leg.displaylayer = 4;
        leg.active = kTrue;
        leg.ICAOIdent = gAirportStruct.ICAOIdent;
    } else if (key == QLatin1String("-SEGMENTID")) {
        const std::optional<int32_t> n = pathNumber(v1);
        if (!n)
            return;
        TaxiSegmentStruct& leg = pathSegment(s, *n);
        leg.Name = value(2);
        leg.RunwayNumber = value(3);
        leg.RunwayDesignator = value(4);
    } else if (key == QLatin1String("-WIDTH") || key == QLatin1String("-LARGEUR")) {
        TaxiSegmentStruct& leg = pathSegment(s, 1);
        readDecimal(v1, leg.Width);
        leg.WidthUnit = krvValue(params, 2);
    } else if (key == QLatin1String("-CENTERSTRIPE")) {
        TaxiSegmentStruct& leg = pathSegment(s, 1);
        // The order here is the line first and its lighting second, the reverse of -SEGMENT.
        readRounded(v1, leg.CenterLine);
        readRounded(krvValue(params, 2), leg.CenterLineLighted);
    } else if (key == QLatin1String("-LEFTEDGE")) {
        TaxiSegmentStruct& leg = pathSegment(s, 1);
        readRounded(v1, leg.LeftEdgeLighted);
        leg.LeftEdge = krvValue(params, 2);
    } else if (key == QLatin1String("-RIGHTEDGE")) {
        TaxiSegmentStruct& leg = pathSegment(s, 1);
        readRounded(v1, leg.RightEdgeLighted);
        leg.RightEdge = krvValue(params, 2);
    } else if (key == QLatin1String("-WEIGHTLIMIT")) {
        krvWholeNumber(v1, pathSegment(s, 1).WeightLimit);
    } else if (key == QLatin1String("-SURFACE")) {
        TaxiSegmentStruct& leg = pathSegment(s, 1);
        leg.Surface = v1;
        leg.Type = krvValue(params, 2);
    } else if (key == QLatin1String("-RUNWAY")) {
        TaxiSegmentStruct& leg = pathSegment(s, 1);
        leg.RunwayNumber = v1;
        leg.RunwayDesignator = krvValue(params, 2);
    }
    // -MAX, -TYPE, -DRAWDETAIL, -DRAWSURFACE and any other key: no effect;
    // the number of points is that of the last -POINT line read.
}

void TaxiClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.selectEntireShown = true,
                          .selectEntireCaption = QStringLiteral("Select Entire Road/Taxiway"),
                          .cut = true,
                          .insertPoint = true,
                          .nextPrevious = true};
}

QString TaxiClass::Ident() const {
    if (mAllPointsFlag != 0)
        return QStringLiteral(" Taxi ") + mStruct.Comment;
    return QStringLiteral(" Taxi ") + mStruct.Comment + QStringLiteral(" pt ") +
           QString::number(mStruct.SelectedPoint);
}

// Adds a point after the selected one and selects it. Between two points it goes halfway; after
// the last point it carries the path on. Returns false and changes nothing when no point is
// selected.
bool TaxiClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    TaxiStruct& s = mStruct;
    if (!hasSelectedPoint())
        return false;
    const int32_t a = s.SelectedPoint;
    const int32_t n = s.NumPoints;
    // Here and three lines on, the lists are brought to exactly n points and n - 1 legs, so the
    // insert positions below match the numbers.
    s.Points.resize(static_cast<size_t>(n));
    completePathSegments(s);
    s.Segments.resize(static_cast<size_t>(std::max(n - 1, 0)));
    TaxiPointStruct added = s.Points[static_cast<size_t>(a - 1)];
    if (a == n) {
        // Beyond the last point by the length and direction of the last leg.
        const TaxiPointStruct& before = s.Points[static_cast<size_t>(std::max(a - 2, 0))];
        const TaxiPointStruct& last = s.Points[static_cast<size_t>(a - 1)];
        // With the last two points at (60, 10) and (100, 0), the new one lands at (140, -10). In a
        // path of one point, before and last are the same, and the new point falls on the same
        // place.
        added.posX = last.posX + (last.posX - before.posX);
        added.posY = last.posY + (last.posY - before.posY);
        // The references before and last must not be used after this call, since adding an element
        // can move the vector's storage.
        s.Points.push_back(added);
        const TaxiSegmentStruct leg = s.Segments.empty() ? TaxiSegmentStruct{} : s.Segments.back();
        s.Segments.push_back(leg);
    } else {
        const TaxiPointStruct& here = s.Points[static_cast<size_t>(a - 1)];
        const TaxiPointStruct& next = s.Points[static_cast<size_t>(a)];
        added = next;
        added.posX = (here.posX + next.posX) / 2;
        added.posY = (here.posY + next.posY) / 2;
        // Position a in the vector is point number a + 1. Between (0, 0) and (40, 20) the new
        // point lies at (20, 10). The references here and next are no longer valid after the
        // insert.
        s.Points.insert(s.Points.begin() + a, added);
        // The leg that is split becomes two legs with its attributes.
        const TaxiSegmentStruct leg = s.Segments[static_cast<size_t>(a - 1)];
        // The copy goes in behind the original: with a = 2, leg 2 stays and its copy becomes leg
        // 3.
        s.Segments.insert(s.Segments.begin() + a, leg);
    }
    // In both branches the new point sits at vector position a. It was copied from a neighbour, so
    // its type and orientation are set back to the defaults.
    TaxiPointStruct& point = s.Points[static_cast<size_t>(a)];
    point.Type = QStringLiteral("NORMAL");
    point.Orientation = QStringLiteral("FORWARD");
    s.NumPoints = n + 1;
    completePathSegments(s);
    // With the new point selected, repeating the command at the end of a path extends it in a
    // straight line by equal steps.
    s.SelectedPoint = a + 1;
    mHitPoint = a + 1;
    return true;
}

// Completes a path after its data has been read: the count is kept from being negative, the points
// are numbered in order, and empty words get the same defaults as in a new path.
void TaxiClass::InitializeObject(SceneryModelClass&) {
    TaxiStruct& s = mStruct;
    s.NumPoints = std::max<int32_t>(s.NumPoints, 0);
    for (int32_t i = 1; i <= s.NumPoints; ++i) {
        TaxiPointStruct& p = pathPoint(s, i);
        p.Index = i;
        if (p.Orientation.trimmed().isEmpty())
            p.Orientation = QStringLiteral("FORWARD");
        if (p.Type.trimmed().isEmpty())
            p.Type = QStringLiteral("NORMAL");
    }
    completePathSegments(s);
    // A leg without a name is given the number of the path.
    for (TaxiSegmentStruct& leg : s.Segments) {
        if (leg.Name.isEmpty())
            leg.Name = Str(mIndex);
    }
    // A selection beyond the last point is dropped rather than moved to another point.
    if (s.SelectedPoint > s.NumPoints)
        s.SelectedPoint = 0;
}

void TaxiClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    TaxiStruct& s = mStruct;
    // The legs are completed first because the loop below writes one for each pair of neighbouring
    // points. Saving can therefore change the record.
    completePathSegments(s);
    nfile.append(QStringLiteral("TAXI ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + kBlank +
                 QString::number(s.DisplayColor) + kBlank + QString::number(s.FillColor));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral("-MAX = ") + QString::number(s.NumPoints));
    // The points are written in rising order, and that order matters: the reader ignores -MAX and
    // takes the number on the last -POINT line as the count.
    for (int32_t i = 1; i <= s.NumPoints; ++i) {
        const TaxiPointStruct& p = pathPoint(s, i);
        nfile.append(QStringLiteral("-POINT = ") + QString::number(i) + kBlank + numText(p.posX) +
                     kBlank + numText(p.posY) + kBlank + krvInnerWord(p.Type) + kBlank +
                     krvInnerWord(p.Orientation));
    }
    for (int32_t j = 1; j < s.NumPoints; ++j) {
        const TaxiSegmentStruct& leg = pathSegment(s, j);
        const QString number = QString::number(j);
        // The reader finds these values by position, so a value added or moved here needs the same
        // change in the -SEGMENT branch of ReadKRVFile. Names and runway words go on the
        // -SEGMENTID line with the same leg number.
        nfile.append(QStringLiteral("-SEGMENT = ") + number + kBlank +
                     QString::number(leg.CenterLineLighted) + kBlank +
                     QString::number(leg.CenterLine) + kBlank +
                     QString::number(leg.LeftEdgeLighted) + kBlank + krvInnerWord(leg.LeftEdge) +
                     kBlank + QString::number(leg.RightEdgeLighted) + kBlank +
                     krvInnerWord(leg.RightEdge) + kBlank + krvInnerWord(leg.Surface) + kBlank +
                     krvInnerWord(leg.Type) + kBlank + numText(leg.Width) + kBlank +
                     krvInnerWord(leg.WidthUnit) + kBlank + QString::number(leg.WeightLimit));
        nfile.append(QStringLiteral("-SEGMENTID = ") + number + kBlank + krvInnerWord(leg.Name) +
                     kBlank + krvInnerWord(leg.RunwayNumber) + kBlank +
                     krvInnerWord(leg.RunwayDesignator));
    }
    nfile.append(QStringLiteral(" "));
}

// Turning has no effect on a path.
void TaxiClass::RotateObject(double, SceneryModelClass&) {}

// A colour of 0 counts as not set and is replaced by the window's taxiway edge colour, for the
// path and for each of its legs. With no points, legs is -1 and the loop does not run.
void TaxiClass::CheckParameters(WindowClass& hWindow) {
    TaxiStruct& s = mStruct;
    if (s.DisplayColor == 0)
        s.DisplayColor = hWindow.Colors.clrTaxiEdge;
    const int32_t legs =
        std::min<int32_t>(s.NumPoints - 1, static_cast<int32_t>(s.Segments.size()));
    for (int32_t j = 1; j <= legs; ++j) {
        TaxiSegmentStruct& leg = s.Segments[static_cast<size_t>(j - 1)];
        if (leg.DisplayColor == 0)
            leg.DisplayColor = hWindow.Colors.clrTaxiEdge;
    }
}

void TaxiClass::MoveNext() {
    TaxiStruct& s = mStruct;
    // Goes round at the end: of five points, 5 is followed by 1. With no selection, 0 leads to
    // point 1.
    s.SelectedPoint = s.SelectedPoint + 1 > s.NumPoints ? 1 : s.SelectedPoint + 1;
    mHitPoint = s.SelectedPoint;
}

void TaxiClass::MovePrevious() {
    TaxiStruct& s = mStruct;
    // From the first point, or from no selection, this goes to the last one. mHitPoint follows
    // here as in MoveNext, so that GetSelectedPoint keeps the new selection.
    s.SelectedPoint = s.SelectedPoint < 2 ? s.NumPoints : s.SelectedPoint - 1;
    mHitPoint = s.SelectedPoint;
}

// Makes the last hit the selection before reporting it. The result is true even when no valid
// point is selected; xpt and ypt then keep the caller's values, and index holds the unusable
// number.
bool TaxiClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    TaxiStruct& s = mStruct;
    s.SelectedPoint = mHitPoint;
    radius = gDesktop.DragPixels;
    index = s.SelectedPoint;
    if (hasSelectedPoint()) {
        xpt = s.Points[static_cast<size_t>(s.SelectedPoint - 1)].posX;
        ypt = s.Points[static_cast<size_t>(s.SelectedPoint - 1)].posY;
    }
    return true;
}

void TaxiClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    // Mode 0 only fills in a colour that is still 0, so a colour already chosen stays. Mode 1
    // replaces the fill colour in any case.
    if (mode == 0 && mStruct.DisplayColor == 0)
        mStruct.DisplayColor = nWindow.Colors.clrTaxiEdge;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void TaxiClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    addTaxiwayTreeNode(objTree, tnode, mStruct.ICAOIdent, keystring(),
                       QStringLiteral("Taxiway ") + QString::number(mIndex), active());
}

void TaxiClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

// ConstructObject counts new paths under this name, and the count becomes the path's number.
QString TaxiClass::otype() const {
    return QStringLiteral("Taxiway");
}

} // namespace vmk
