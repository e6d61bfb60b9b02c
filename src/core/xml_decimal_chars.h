#pragma once

namespace vmk {

// The text formatNumber gives for the picture "###0.0##############" (the
// decimals of the generated XML), written into `out` (room for 48 bytes) for
// zero, values that are not numbers and magnitudes from 1e-8 up to 1e15, the
// values a document holds; its length. 0, with nothing written, for any other
// magnitude, which the general formatter takes.
int xmlDecimalChars(double value, char* out);

} // namespace vmk
