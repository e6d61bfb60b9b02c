#include "core/guid_value.h"
#include "support/qstring_print.h"

#include <QHash>
#include <QStringBuilder>
#include <gtest/gtest.h>

namespace vmk {

namespace {

struct GuidCase {
    const char* text;
    bool packed; // held as sixteen bytes
};

// Texts of NewGUID's form are packed; every other text is kept as it came.
const GuidCase kCases[] = {
    {"11111111-2222-3333-4444555566667777", true},
    {"AAAAAAAA-BBBB-CCCC-DDDDEEEEFFFF0000", true},
    {"00000000-0000-0000-0000000100000000", true},
    {"FFFFFFFF-FFFF-FFFF-FFFFFFFFFFFFFFFF", true},
    {"aaaaaaaa-bbbb-cccc-ddddeeeeffff0000", false},
    {"AAAAAAAA-bbbb-CCCC-DDDDEEEEFFFF0000", false},
    {"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEFFFF0000}", false},
    {"AAAAAAAA-BBBB-CCCC-DDDD-EEEEFFFF0000", false},
    {"AAAAAAAABBBBCCCCDDDDEEEEFFFF0000", false},
    {"AAAAAAAA-BBBB-CCCC-DDDDEEEEFFFF000", false},
    {"AAAAAAAA-BBBB-CCCC-DDDDEEEEFFFF000G", false},
    {"AAAAAAAAXBBBB-CCCC-DDDDEEEEFFFF0000", false},
    {"00000000-0000-0000-0000000000000000", false},
    {"00000000-0000-0000-00000000FFFFFFFF", false},
    {"not a guid", false},
    {"-", false},
    {"", false},
};

class GuidValueTest : public ::testing::TestWithParam<GuidCase> {};

std::string caseName(const ::testing::TestParamInfo<GuidCase>& info) {
    return "case" + std::to_string(info.index);
}

} // namespace

TEST_P(GuidValueTest, ReadsBackAndWritesTheTextItCameAs) {
    const QString text = QString::fromLatin1(GetParam().text);
    const GuidValue guid(text);
    EXPECT_EQ(guid.isPacked(), GetParam().packed);
    EXPECT_EQ(guid.text(), text);
    EXPECT_EQ(QString(QStringLiteral("-GUID = ") % guid), QStringLiteral("-GUID = ") + text);
    EXPECT_EQ(guid.isEmpty(), text.isEmpty());
    EXPECT_TRUE(guid == text);
    EXPECT_TRUE(guid == GuidValue(text));
    EXPECT_EQ(qHash(guid, 7), qHash(GuidValue(text), 7));
}

INSTANTIATE_TEST_SUITE_P(Texts, GuidValueTest, ::testing::ValuesIn(kCases), caseName);

TEST(GuidValue, DifferentTextsAreDifferentValues) {
    for (const GuidCase& a : kCases) {
        for (const GuidCase& b : kCases) {
            if (qstrcmp(a.text, b.text) == 0)
                continue;
            const GuidValue guid(QString::fromLatin1(a.text));
            EXPECT_FALSE(guid == GuidValue(QString::fromLatin1(b.text))) << a.text << " " << b.text;
            EXPECT_FALSE(guid == QString::fromLatin1(b.text)) << a.text << " " << b.text;
        }
    }
}

} // namespace vmk
