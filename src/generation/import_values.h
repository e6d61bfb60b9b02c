#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace vmk {

class ImportTokenizer;
struct AirportDistanceClass;
struct AltitudeClass;
struct LatLonClass;

// A value an element reader cannot take (a truth word that is none, a number
// out of range, an empty coordinate, a key already taken): the reader stops
// and the importer reports the element.
class ImportValueError : public std::runtime_error {
public:
    ImportValueError(int number, const QString& description);
    int number() const { return mNumber; }
    QString description() const { return mDescription; }

private:
    int mNumber;
    QString mDescription;
};

// The error of a text that is no number of the kind asked for.
[[noreturn]] void failTypeMismatch();
// The error of a number out of its range.
[[noreturn]] void failOverflow();

// An attribute value as written, its entities and character references
// decoded ("&amp;" "&lt;" "&gt;" "&quot;" "&apos;" "&#38;" "&#x26;"); an
// unknown entity stays as written.
QString decodeXmlText(QByteArrayView raw);

// The value readers take the two tokens after an attribute name (the "=" and
// the value; the first is not checked) and convert the second.

// The value's text as it stands, decoded.
QString GetTextValue(ImportTokenizer& tokens);
// The leading number of the value ("124.5M" gives 124.5; "." or "," as the
// decimal point); 0 when none.
double GetNumberValue(ImportTokenizer& tokens);
// A 16-bit whole number (halves to even); 0 for a text that is no number or
// a value out of range.
int16_t GetIntegerValue(ImportTokenizer& tokens);
// The same in 32 bits: the taxiway network's indexes.
int32_t GetIndexValue(ImportTokenizer& tokens);
// A 32-bit whole number (halves to even); fails for a value that is no
// number or out of range.
int32_t GetLongValue(ImportTokenizer& tokens);
// 1 when the value is exactly "TRUE" or "YES" (the format's two words for
// true), else 0.
int16_t GetBooleanValue(ImportTokenizer& tokens);
// A length, width, altitude or range in metres: the leading number of the
// value and the unit letter after it (F or FT feet, N or NM nautical miles,
// M or none metres).
double GetDistanceValue(ImportTokenizer& tokens);
// The same conversion of a value's text.
double distanceMetres(const QString& text);
// Fills a latitude (word "LAT") or longitude (any other word) from decimal
// degrees ("-122.3") or a hemisphere letter, degrees, a blank and minutes
// ("N47 25.5"). An empty value fails.
void GetLatLonValue(ImportTokenizer& tokens, LatLonClass& target, const QString& word);
// Reads a "lat" or "lon" attribute into its field; true when the name was one
// of them, false (nothing read) for any other.
bool readPosition(ImportTokenizer& tokens, QByteArrayView name, LatLonClass& latitude,
                  LatLonClass& longitude);

// The code of a density word (exact, upper case): VERY_SPARSE 0, SPARSE 1,
// DENSE 3, VERY_DENSE 4, EXTREMELY_DENSE 5, anything else 2.
int16_t GetDensityCode(const QString& word);

// The conversions some readers apply to a value text themselves.
// -1 for "TRUE" or "YES", 0 for "FALSE" or "NO", in any case; a number: -1
// when not 0; else fails.
int16_t truthWord(const QString& text);
// A 32-bit whole number (halves to even); fails for a text that is no number
// or out of range.
int32_t longWhole(const QString& text);
// The whole-number reader's value, which must lie in 0 to 255.
uint8_t byteValue(const QString& text);
// The leading number (0 when none) rounded to a 16-bit whole number; fails
// out of range.
int16_t leadingNumber(const QString& text);
// A 16-bit whole number; fails for a text that is no number or out of range.
int16_t strictWhole(const QString& text);
// 16-bit, 0 for a text that is no number or out of range.
int16_t wholeOrZero(const QString& text);

// The conversions shared by several elements; every one takes its value
// through GetDistanceValue, so a value written in feet or nautical miles is
// held in metres.
// Metres, unit "m"; the reference "MSL".
void readAltitude(ImportTokenizer& tokens, AltitudeClass& target);
// Metres, unit "m"; the reference stays.
void readAltitudeKeepingReference(ImportTokenizer& tokens, AltitudeClass& target);
// Metres, under the unit word given ("m" unless the record's own is another
// spelling of metres).
void readMetres(ImportTokenizer& tokens, AirportDistanceClass& target,
                const QString& unit = QStringLiteral("m"));
// A length the project file keeps in whole units (a runway's length and
// width): one written in feet stays in feet ("FT"), so that a whole number of
// feet is kept whole; any other in metres ("m").
void readWholeLength(ImportTokenizer& tokens, AirportDistanceClass& target);

} // namespace vmk
