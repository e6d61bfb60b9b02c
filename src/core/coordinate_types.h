#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace vmk {

// The normalised fields a latitude or longitude's text forms are built from.
struct LatLonTextSource {
    QString Char;
    double Degrees = 0;
    double Minutes = 0;
    double Seconds = 0;
    double decimalMinutesSeconds = 0;
};

// The four text forms of a latitude or longitude.
enum class LatLonForm { Equivalent, DMS, DM, FileFormat };

// One text form of a latitude or longitude, read like a QString. A
// normalisation only notes the fields the text is built from; the text itself
// is built the first time it is read, since most values are never shown.
// Assigning a text sets it as it stands.
template <LatLonForm Form> class LatLonText {
public:
    LatLonText() = default;
    explicit LatLonText(const QString& text) : mText(text) {}
    LatLonText& operator=(const QString& text) {
        mText = text;
        mSource.reset();
        return *this;
    }
    // The text, built now when only its source was noted.
    const QString& text() const;
    operator const QString&() const { return text(); }
    bool isEmpty() const { return text().isEmpty(); }
    qsizetype size() const { return text().size(); }
    bool startsWith(const QString& start) const { return text().startsWith(start); }
    void clear() {
        mText.clear();
        mSource.reset();
    }
    // The fields noted for the text while it is not built yet; null otherwise.
    const LatLonTextSource* source() const { return mSource.get(); }
    // Notes the fields the text is to be built from.
    void setSource(std::shared_ptr<const LatLonTextSource> source) {
        mText.clear();
        mSource = std::move(source);
    }

    friend bool operator==(const LatLonText& a, const LatLonText& b) {
        return a.text() == b.text();
    }
    friend bool operator==(const LatLonText& a, const QString& b) { return a.text() == b; }
    friend QString operator+(const QString& a, const LatLonText& b) { return a + b.text(); }
    friend QString operator+(const LatLonText& a, const QString& b) { return a.text() + b; }
    friend QString operator+(const char* a, const LatLonText& b) {
        return QString::fromUtf8(a) + b.text();
    }
    friend QString operator+(const LatLonText& a, const char* b) {
        return a.text() + QString::fromUtf8(b);
    }

private:
    mutable QString mText;
    mutable std::shared_ptr<const LatLonTextSource> mSource;
};

extern template class LatLonText<LatLonForm::Equivalent>;
extern template class LatLonText<LatLonForm::DMS>;
extern template class LatLonText<LatLonForm::DM>;
extern template class LatLonText<LatLonForm::FileFormat>;

// One latitude or one longitude, in decimal degrees and in degrees, minutes,
// seconds and hemisphere letter, with its text forms. Created cleared.
struct LatLonClass {
    QString Char = QStringLiteral(" "); // hemisphere letter "N", "S", "E", "W"; " " when cleared
    double Degrees = 0;
    double Minutes = 0;
    double decimalMinutesSeconds = 0;
    double Seconds = 0;
    double DecimalDegrees = 0;
    LatLonText<LatLonForm::Equivalent> Equivalent;
    LatLonText<LatLonForm::DMS> DMS;
    LatLonText<LatLonForm::DM> DM;
    double decimalSeconds = 0;
    LatLonText<LatLonForm::FileFormat> FileFormat;
};

// An elevation: number, unit word ("FT", "M", ...) and reference ("MSL" or "AGL").
struct AltitudeClass {
    float Number = 0;
    QString unit;
    QString ref;
};

// A length, width or range with its unit word.
struct AirportDistanceClass {
    double Number = 0;
    QString unit = QStringLiteral("M");
};

// A UTM grid position.
struct UTMCoordClass {
    double Northing = 0;
    double Easting = 0;
    QString Zone;       // zone number, possibly followed by a latitude-band letter ("31U")
    int16_t ZoneCM = 0; // central meridian in whole degrees: zone number x 6 - 183
};

// A map position in every form, exchanged with the positioner.
struct CoordinateClass {
    LatLonClass lat;
    LatLonClass lon;
    UTMCoordClass utm;
    double CoordX = 0;
    double CoordY = 0;
};

// One vertex of a point-list object (aprons, lines, areas) and the point
// editor's points: map X/Y in metres east and north of the reference point,
// with the latitude, longitude and UTM position derived from them.
struct VertexStruct {
    double posX = 0;
    double posY = 0;
    LatLonClass latitude;
    LatLonClass longitude;
    UTMCoordClass utm;
    int16_t flag = 0;     // apron: -1 when the edge to the next vertex carries edge lights
    int16_t reserved = 0; // kept in the record, used by nothing
};

// Terrain indexes of one map point.
struct CellPointStruct {
    int16_t CellX = 0, CellY = 0;
    int16_t AreaX = 0, AreaY = 0;
    int16_t PointX = 0, PointY = 0;
    int16_t SubX = 0, SubY = 0;
    double X = 0, Y = 0;
};

// One pixel segment of a drawn outline, for hit testing.
struct PixelSegment {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A bounding rectangle; right and bottom are exclusive.
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

} // namespace vmk
