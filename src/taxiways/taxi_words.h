#pragma once

#include "core/pooled_word.h"

namespace vmk::taxiWords {

// The words the taxiway records start with. Made once: a record takes a copy
// of four bytes, where making the word from its text would look it up again
// for every record an import or a load creates.
inline const PooledWord kTaxi{QLatin1String("TAXI")};
inline const PooledWord kMetres{QLatin1String("M")};
inline const PooledWord kAsphalt{QLatin1String("ASPHALT")};
inline const PooledWord kSolid{QLatin1String("SOLID")};
inline const PooledWord kNameA{QLatin1String("A")};
inline const PooledWord kNormal{QLatin1String("NORMAL")};
inline const PooledWord kForward{QLatin1String("FORWARD")};
inline const PooledWord kGateSmall{QLatin1String("GATE_SMALL")};
inline const PooledWord kGate{QLatin1String("GATE")};
inline const PooledWord kNone{QLatin1String("NONE")};

} // namespace vmk::taxiWords
