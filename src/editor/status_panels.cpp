/*
 * Composes the status bar texts of a map window from a map point, the view and the selection.
 * statusPanels converts the point once and passes the values to the small functions that word each
 * panel. Positions go through userNumber, which swaps in the user's separators, while the cell
 * indexes and the view origin do not. Nothing is kept between calls.
 */
#include "editor/status_panels.h"

#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/utm.h"
#include "map/window_class.h"

#include <QLocale>
#include <cmath>

namespace vmk {

namespace {

constexpr double kMetersPerFoot = 0.3048;

QString whole(int32_t value) {
    return QString::number(value);
}

} // namespace

QString userNumber(double value, const QString& pattern) {
    // The patterns give "," for grouping and "." for the decimal point; both
    // become the user's own.
    const QString formatted = formatNumber(value, pattern);
    const QLocale locale;
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    QString out;
    out.reserve(formatted.size());
    // One pass over the characters keeps the two swaps apart. With a point for groups and a comma
    // for decimals, 1,234.5 becomes 1.234,5; two replacements in a row would turn the new points
    // into commas as well and give 1,234,5.
    for (const QChar ch : formatted) {
        if (ch == QLatin1Char(','))
            out += group;
        else if (ch == QLatin1Char('.'))
            out += point;
        else
            out += ch;
    }
    return out;
}

QString mapScaleText(double X, double Y, double zoom, bool englishUnits) {
    // Below 0.5 metres per pixel a third decimal is shown; exactly 0.5 still gets two. Feet apply
    // to X and Y only, 100 m becoming 328.08 ft, while the zoom stays in metres per pixel.
    const QString pattern = zoom < 0.5 ? QStringLiteral("##,##0.000") : QStringLiteral("##,##0.00");
    const double factor = englishUnits ? 1 / kMetersPerFoot : 1;
    const QString unit = englishUnits ? QStringLiteral(" ft") : QStringLiteral(" m");
    return QStringLiteral(" Map scale : X= ") + userNumber(X * factor, pattern) + unit +
           QStringLiteral("  Y= ") + userNumber(Y * factor, pattern) + unit +
           QStringLiteral("  Zoom = ") + userNumber(zoom, QStringLiteral("#0.00")) +
           QStringLiteral(" m/pixel");
}

QString cellText(const CellPointStruct& cell) {
    return QStringLiteral("   Cell: (") + Str(cell.CellX) + ',' + Str(cell.CellY) +
           QStringLiteral(") Point (") + Str(cell.PointX) + ',' + Str(cell.PointY) +
           QStringLiteral(")   Area: (") + Str(cell.AreaX) + ',' + Str(cell.AreaY) +
           QStringLiteral(") Point (") + Str(cell.SubX) + ',' + Str(cell.SubY) + ')';
}

// The distance is measured from the point 0, 0: X 30 and Y 40 give 50. The parameter cellText
// hides the function of that name; statusPanels passes it empty when the cell part is off.
QString realPositionText(double realX, double realY, StatusVariant variant,
                         const QString& cellText) {
    const bool pointer = variant == StatusVariant::Pointer;
    const QString pattern = pointer ? QStringLiteral("##,##0.0") : QStringLiteral("##,##0.00");
    const double distance = std::sqrt(realX * realX + realY * realY);
    return QStringLiteral(" Real : X= ") + userNumber(realX, pattern) + QStringLiteral(" m  Y= ") +
           userNumber(realY, pattern) + QStringLiteral(" m  Dist= ") +
           userNumber(distance,
                      pointer ? QStringLiteral("##,##0 m") : QStringLiteral("##,##0.00 m")) +
           cellText;
}

QString latLonPositionText(const LatLonClass& lat, const LatLonClass& lon,
                           const QString& cellText) {
    return QStringLiteral(" Lat/Lon : ") + latLonDMText(lat) + QStringLiteral("  ") +
           latLonDMText(lon) + cellText;
}

QString coordinateSystemText(bool utmMode, const UTMCoordClass& utm) {
    if (!utmMode)
        return QStringLiteral(" Simple Coordinate Conversion ");
    return QStringLiteral(" UTM Easting: ") + userNumber(utm.Easting, QStringLiteral("0,000.00")) +
           QStringLiteral("  Northing:") + userNumber(utm.Northing, QStringLiteral("0,000.00")) +
           QStringLiteral(" Zone: ") + utmZoneText(utm.Zone);
}

StatusPanelTexts statusPanels(SceneryModelClass& scenery, const WindowClass& window, double X,
                              double Y, StatusVariant variant) {
    StatusPanelTexts texts;
    texts.panel1 = mapScaleText(X, Y, window.ZoomMPerPixel, gDesktop.EnglishUnitsFlag != 0);

    LatLonClass lat;
    LatLonClass lon;
    UTMCoordClass utm;
    // Needed even when latitude and longitude are not shown, because panel 3 takes its UTM values
    // from this call.
    XYToLatLon(scenery, X, Y, lat, lon, utm);

    QString cellPart;
    // Only -1 turns the cell part on, while any nonzero ShowLatLong picks latitude and longitude.
    if (window.ShowCellArea == -1) {
        CellPointStruct cell;
        GetCellIndex(scenery, X, Y, cell);
        cellPart = cellText(cell);
    }
    if (window.ShowLatLong != 0) {
        texts.panel2 = latLonPositionText(lat, lon, cellPart);
    } else {
        // The scale turns map units into real metres and must not be zero: at a scale of 2, a map
        // X of 500 is shown as 250.
        const double scale = scenery.ScaleCMper100m;
        texts.panel2 = realPositionText(X / scale, Y / scale, variant, cellPart);
    }
    texts.panel2ToolTip = cellPart;
    texts.panel3 = coordinateSystemText(usesUTMGrid(), utm);
    return texts;
}

QString selectionText(const SceneryObject& selection) {
    // An area or a line has no place of its own: its selected point stands for it.
    double x = selection.posX();
    double y = selection.posY();
    // x and y go in holding the object's own position, which stays in the text unless the call
    // replaces it.
    selection.SelectedPointPlace(x, y);
    return selection.Ident() + QStringLiteral(" at (") + userNumber(x, QStringLiteral("#,##0.00")) +
           ',' + userNumber(y, QStringLiteral("#,##0.00")) + ')';
}

QString viewOriginText(const WindowClass& window) {
    return QStringLiteral("origin: ") + whole(window.OriginX) + ' ' + whole(window.OriginY) +
           QStringLiteral("-- crax,y = ") + whole(window.xloc) + ' ' + whole(window.yloc);
}

} // namespace vmk
