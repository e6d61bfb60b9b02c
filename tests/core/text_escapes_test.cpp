#include "core/text_escapes.h"

#include <gtest/gtest.h>

namespace vmk {

TEST(TextRoutinesTest, EscapeAndUnescape) {
    QString text = "My scenery\r\nline two";
    EXPECT_EQ(EscapeText(text), "My_scenery~\nline_two");
    EXPECT_EQ(text, "My_scenery~\nline_two");
    EXPECT_EQ(UnescapeText("a_b_(c)"), "a b {c}");
}

TEST(TextRoutinesTest, StripAccentsKeepsLength) {
    QString text = QString::fromUtf8("Aéroport àèêë îïôö ûüù É");
    EXPECT_EQ(StripAccents(text), QString::fromUtf8("Aeroport aeee iioo uuu É"));
    EXPECT_EQ(text.size(), QString::fromUtf8("Aéroport àèêë îïôö ûüù É").size());
}

TEST(TextRoutinesTest, CollapseBlanks) {
    QString text = "  a \t\t b    c  ";
    EXPECT_EQ(CollapseBlanks(text), "a b c");
    EXPECT_EQ(text, "a b c");
}

} // namespace vmk
