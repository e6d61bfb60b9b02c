#include "core/typed_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace vmk {

namespace {

struct TypedCase {
    const char* text;
    std::optional<double> value;
};

class TypedNumberTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumberTest, TakesOnlyAWholeNumber) {
    const std::optional<double> value = typedNumber(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(value.has_value(), GetParam().value.has_value()) << GetParam().text;
    if (value) {
        EXPECT_DOUBLE_EQ(*value, *GetParam().value) << GetParam().text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNumberTest,
    ::testing::Values(TypedCase{"12,5", 12.5}, TypedCase{"12.5", 12.5}, TypedCase{" -0,25 ", -0.25},
                      TypedCase{"+7", 7}, TypedCase{".5", 0.5}, TypedCase{"3.", 3},
                      TypedCase{"1e3", 1000}, TypedCase{"2,5E-1", 0.25},
                      TypedCase{"", std::nullopt}, TypedCase{"  ", std::nullopt},
                      TypedCase{"abc", std::nullopt}, TypedCase{"12abc", std::nullopt},
                      TypedCase{"1.234,5", std::nullopt}, TypedCase{"1 234", std::nullopt},
                      TypedCase{".", std::nullopt}, TypedCase{"inf", std::nullopt},
                      TypedCase{"nan", std::nullopt}, TypedCase{"1e999", std::nullopt},
                      TypedCase{"0x10", std::nullopt}));

} // namespace

} // namespace vmk
