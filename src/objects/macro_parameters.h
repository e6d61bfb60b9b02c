#pragma once

#include "core/on_demand.h"

#include <QString>
#include <array>

namespace vmk {

// The texts of a macro call's parameters %1..%20 at 1..20 (entry 0 unused).
// Only a macro call has any: a scenery object holds no room for them until
// one is written, and reading an unwritten one gives a null text.
class MacroParameters {
public:
    static constexpr int kCount = 21;

    const QString& operator[](int n) const;
    // Makes room for all of them on the first write.
    QString& operator[](int n);

    // Compared text by text, an unwritten one as an empty text.
    bool operator==(const MacroParameters& other) const;

private:
    OnDemand<std::array<QString, kCount>> mTexts;
};

} // namespace vmk
