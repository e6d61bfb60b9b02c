// An identity reads back and is written exactly as it was set, whatever its
// form, and compares and hashes as its text does.
#include "core/guid_value.h"
#include "support/guid_texts.h"
#include "support/qstring_print.h"

#include <QHash>
#include <QStringBuilder>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

class GuidValueTest : public ::testing::TestWithParam<GuidText> {
protected:
    QString text() const { return QString::fromLatin1(GetParam().text); }
};

std::string caseName(const ::testing::TestParamInfo<GuidText>& info) {
    return "case" + std::to_string(info.index);
}

} // namespace

TEST_P(GuidValueTest, ReadsBackAndWritesTheTextItCameAs) {
    const GuidValue guid(text());
    EXPECT_EQ(guid.isPacked(), GetParam().packed);
    EXPECT_EQ(guid.text(), text());
    EXPECT_EQ(guid.textLength(), text().size());
    EXPECT_EQ(QString(QStringLiteral("-GUID = ") % guid), QStringLiteral("-GUID = ") + text());
    EXPECT_EQ(guid.isEmpty(), text().isEmpty());
    EXPECT_TRUE(guid == text());
    EXPECT_TRUE(guid == GuidValue(text()));
    EXPECT_EQ(qHash(guid, 7), qHash(GuidValue(text()), 7));
}

// The library object's writer takes the digits of the plain form without a
// text made of them; every other form it writes from the text.
TEST_P(GuidValueTest, GivesTheDigitsOfThePlainFormOnly) {
    const GuidValue guid(text());
    char digits[GuidValue::kDigitCount];
    const bool plain = GetParam().packed && text().size() == GuidValue::kDigitCount;
    ASSERT_EQ(guid.hexDigits(digits), plain);
    if (plain) {
        EXPECT_EQ(QString::fromLatin1(digits, GuidValue::kDigitCount), text());
    }
}

TEST_P(GuidValueTest, CopiesAndReuseKeepTheText) {
    const GuidValue guid(text());
    GuidValue other(QStringLiteral("odd text"));
    other = guid;
    EXPECT_EQ(GuidValue(other).text(), text());
    other = QStringLiteral("6DC7E21E4F0C4D7395488DAC102499A1");
    other = guid;
    EXPECT_EQ(other.text(), text());
    other.clear();
    EXPECT_TRUE(other.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, GuidValueTest, ::testing::ValuesIn(kGuidTexts), caseName);

// The same digits dashed, plain in small letters and plain in capitals are
// three texts, so three values.
TEST(GuidValue, DifferentTextsAreDifferentValues) {
    for (const GuidText& a : kGuidTexts) {
        for (const GuidText& b : kGuidTexts) {
            if (qstrcmp(a.text, b.text) == 0)
                continue;
            const GuidValue guid(QString::fromLatin1(a.text));
            EXPECT_FALSE(guid == GuidValue(QString::fromLatin1(b.text))) << a.text << " " << b.text;
            EXPECT_FALSE(guid == QString::fromLatin1(b.text)) << a.text << " " << b.text;
        }
    }
}

} // namespace vmk::test
