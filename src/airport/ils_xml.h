#pragma once

#include <QString>

namespace vmk {

class GeneratedSource;
struct ElementDatum;
struct ILSStruct;

// Which runway end an Ils element serves.
enum class ILSEnd { Primary, Secondary };

// The Ils element of an ILS record, with its GlideSlope (unless the glide
// slope is switched off) and its Dme (unless the DME is switched off), both
// standing at the glide-slope point. Altitudes are taken from the airport of
// the datum (the current airport for ilsElementXML) plus the localizer's
// elevation above the ground.
// Every line ends in CR LF.
QString ilsElementXML(const ILSStruct& ils, ILSEnd end);
// The same element added to the end of a generated source.
void appendILSElement(GeneratedSource& out, const ILSStruct& ils, ILSEnd end,
                      const ElementDatum& datum);

} // namespace vmk
