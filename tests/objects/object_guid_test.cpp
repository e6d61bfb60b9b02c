// A library object's GUID reads back and is written exactly as it was set,
// whatever its form: the usual 32 digits held as bytes, anything else kept.
#include "objects/scenery_object_struct.h"
#include "objects/scenery_object_xml.h"

#include <gtest/gtest.h>

namespace vmk::test {
namespace {

const char* const kGUIDTexts[] = {
    "0123456789abcdef0123456789abcdef",   // small letters
    "0123456789ABCDEF0123456789ABCDEF",   // capitals
    "01234567890123456789012345678901",   // digits alone
    "0123456789ABCDEF0123456789abcdef",   // mixed case
    "0123456789abcdef0123456789abcde",    // one digit short
    "0123456789abcdef0123456789abcdef0",  // one too many
    "0123456789abcdeg0123456789abcdef",   // a letter beyond f
    "0123456789abcdef 123456789abcdef",   // a blank among the digits
    "{0123456789abcdef0123456789abcdef}", // braces
    "REFUEL_REPAIR",                      // a trigger's type in its place
    "ab",
    "",
};

TEST(ObjectGUIDTest, EveryTextReadsBackAsSet) {
    for (const char* text : kGUIDTexts) {
        SCOPED_TRACE(text);
        const QString expected = QString::fromLatin1(text);
        const ObjectGUID guid(expected);
        EXPECT_EQ(guid.text(), expected);
        EXPECT_EQ(guid.isEmpty(), expected.isEmpty());
        // Copies and reuse of a GUID of another form keep it too.
        ObjectGUID other(QStringLiteral("odd text"));
        other = guid;
        EXPECT_EQ(ObjectGUID(other).text(), expected);
        other = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
        other = guid;
        EXPECT_EQ(other.text(), expected);
        other.clear();
        EXPECT_TRUE(other.isEmpty());
    }
}

TEST(ObjectGUIDTest, ElementNamesTheModelByTheTextAsSet) {
    for (const char* text : kGUIDTexts) {
        SCOPED_TRACE(text);
        SceneryObjectStruct s;
        s.objectGUID = QString::fromLatin1(text);
        EXPECT_TRUE(sceneryObjectElement(s, 1).contains(QStringLiteral("name = \"%1\"").arg(text)));
    }
}

} // namespace
} // namespace vmk::test
