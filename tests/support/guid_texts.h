#pragma once

namespace vmk::test {

// Identity texts of every form the program meets, and whether GuidValue holds
// each as its sixteen bytes (NewGUID's dashed form, or 32 plain digits all
// small or all capital letters, with a version digit 4 where the system puts
// it) or keeps it as text.
struct GuidText {
    const char* text;
    bool packed;
};

inline constexpr GuidText kGuidTexts[] = {
    // NewGUID's form.
    {"11111111-2222-3333-4444555566667777", true},
    {"AAAAAAAA-BBBB-4CCC-DDDDEEEEFFFF0000", true},
    {"6DC7E21E-4F0C-4D73-95488DAC102499A1", true},
    {"00000000-0000-0000-0000000100000000", true},
    {"FFFFFFFF-FFFF-BFFF-FFFFFFFFFFFFFFFF", true},
    // ... with no version a system identifier has: kept.
    {"AAAAAAAA-BBBB-CCCC-DDDDEEEEFFFF0000", false},
    {"FFFFFFFF-FFFF-FFFF-FFFFFFFFFFFFFFFF", false},
    // ... with all twelve first bytes zero: kept.
    {"00000000-0000-0000-0000000000000000", false},
    {"00000000-0000-0000-00000000FFFFFFFF", false},
    // Near misses of it.
    {"aaaaaaaa-bbbb-cccc-ddddeeeeffff0000", false},
    {"aaaaaaaa-bbbb-4ccc-ddddeeeeffff0000", false},
    {"AAAAAAAA-bbbb-CCCC-DDDDEEEEFFFF0000", false},
    {"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEFFFF0000}", false},
    {"AAAAAAAA-BBBB-CCCC-DDDD-EEEEFFFF0000", false},
    {"AAAAAAAA-BBBB-CCCC-DDDDEEEEFFFF000", false},
    {"AAAAAAAA-BBBB-CCCC-DDDDEEEEFFFF000G", false},
    {"AAAAAAAAXBBBB-CCCC-DDDDEEEEFFFF0000", false},
    // Plain digits, the version digit thirteenth (the standard order) ...
    {"6dc7e21e4f0c4d7395488dac102499a1", true},
    {"6DC7E21E4F0C4D7395488DAC102499A1", true},
    {"01234567890143456789012345678901", true},
    // ... or ninth (the middle parts swapped).
    {"857fed494838d59213195189fc137b6d", true},
    {"857FED494838D59213195189FC137B6D", true},
    {"00000000400000000000000000000000", true},
    // ... or nowhere: kept.
    {"0123456789abcdef0123456789abcdef", false},
    {"0123456789ABCDEF0123456789ABCDEF", false},
    {"AAAAAAAABBBBCCCCDDDDEEEEFFFF0000", false},
    {"01234567890123456789012345678901", false},
    {"00000000000000000000000000000000", false},
    // Near misses of it.
    {"6dc7e21e4f0c4d7395488dac102499A1", false}, // mixed case
    {"0123456789ABCDEF0123456789abcdef", false},
    {"6dc7e21e4f0c4d7395488dac102499a", false},   // one digit short
    {"6dc7e21e4f0c4d7395488dac102499a10", false}, // one too many
    {"0123456789abcdef0123456789abcde", false},
    {"0123456789abcdef0123456789abcdef0", false},
    {"6dc7e21e4f0c4d7395488dac102499g1", false}, // a letter beyond f
    {"0123456789abcdeg0123456789abcdef", false},
    {"0123456789abcdef 123456789abcdef", false}, // a blank among the digits
    {"{0123456789abcdef0123456789abcdef}", false},
    // Not a GUID at all.
    {"REFUEL_REPAIR", false}, // a trigger's type in a library object's place
    {"not a guid", false},
    {"ab", false},
    {"-", false},
    {"", false},
};

} // namespace vmk::test
