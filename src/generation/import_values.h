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
// 1 when the value is exactly "TRUE", else 0.
int16_t GetBooleanValue(ImportTokenizer& tokens);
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
// -1 for "TRUE", 0 for "FALSE" in any case; a number: -1 when not 0; else fails.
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

// The conversions shared by several elements.
// Number; unit "f" when the value holds an "F" (any case), else "m"; the
// reference "MSL".
void readAltitude(ImportTokenizer& tokens, AltitudeClass& target);
// Number; unit "m" whatever follows the number.
void readMetres(ImportTokenizer& tokens, AirportDistanceClass& target);
// Number; unit "f" when the value holds an "F" (any case), else "m".
void readLengthWithUnit(ImportTokenizer& tokens, AirportDistanceClass& target);

} // namespace vmk
