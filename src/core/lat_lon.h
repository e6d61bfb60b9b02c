#pragma once

#include "core/coordinate_types.h"

#include <QString>

namespace vmk {

// A latitude or longitude in all its forms. Every text form uses "." as the
// decimal separator, whatever the locale.

// The hemisphere letter a text gives: its first character, null for an
// empty text.
QChar hemisphereLetter(const QString& text);
// The letter as text: empty for the null letter, so every text form built
// from it reads as it would from the text it came from.
QStringView hemisphereText(const LatLonClass& value);

// All numbers 0, letter " ", no text forms.
void ClearLatLon(LatLonClass& value);
// Every field of source into destination.
void CopyLatLon(const LatLonClass& source, LatLonClass& destination);

// Completes every field from either the decimal degrees (when not 0) or the
// degree/minute/second fields and the hemisphere letter. kind is "LAT" or
// "LON" (any case): it chooses the letter a signed decimal value gets.
void NormalizeLatLon(LatLonClass& value, const QString& kind);

// Reads a typed coordinate into a cleared value and normalises it. Accepted:
// decimal degrees (47.5036, -122.25, W122.25), colon forms (47:30:12.5,
// N47:30.25) and blank-separated forms (N47 30 12.5, S33 52.5). A leading
// "+", "-" or hemisphere letter (either case) gives the hemisphere. An empty
// text leaves the value cleared. kind "LAT" reads a latitude, anything else a
// longitude.
void ResolveLatLon(const QString& text, LatLonClass& value, const QString& kind);

// The text forms, built from the fields of a normalised value; empty for a
// value cleared and not normalised since.
QString latLonEquivalentText(const LatLonClass& value); // N47:30:12.3456
QString latLonDMSText(const LatLonClass& value);        // N47d 30m 12.3456s
QString latLonDMText(const LatLonClass& value);         // N47 30.20576
QString latLonFileFormatText(const LatLonClass& value); // N 47 d 30. m 12.3456 s

} // namespace vmk
