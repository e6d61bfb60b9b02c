// The fixed lists of the coastline tool's VTP properties.
#include "areas/coastliner_lists.h"
#include "support/qstring_print.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// The code of an entry ("1024" for "\"1024\" ;unknown/perennial"); -1 for
// any other entry.
int codeOf(const QString& entry) {
    // The entry must match whole: quoted digits, at least one space, a semicolon and a label that
    // is not empty. The number of spaces is left open because the lists pad their codes unevenly.
    static const QRegularExpression code(QStringLiteral("^\"(\\d+)\" +;.+$"));
    const QRegularExpressionMatch m = code.match(entry);
    // Code 0 is a real entry, and the pattern admits no minus sign, so -1 cannot be mistaken for a
    // code that was read.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(CoastlinerLists, LandClasses) {
    const QStringList& items = landClassItems();
    // 143 entries for the codes 0 to 142 plus four for 252 to 255 make 147. The assertion stops
    // the test before a short list could be indexed past its end.
    ASSERT_EQ(items.size(), 147);
    QList<int> codes;
    for (const QString& item : items)
        codes.append(codeOf(item));
    for (int i = 0; i <= 142; ++i)
        EXPECT_EQ(codes.at(i), i);
    // Index and code part here: index 143 holds code 252 and index 146 holds 255.
    EXPECT_EQ(codes.mid(143), (QList<int>{252, 253, 254, 255}));
    const struct {
        int index;
        const char* entry;
    } cases[] = {
        {0, "\"0\"  ;Ocean, Sea, Large Lake"},
        {9, "\"9\"  ;Upland Tundra"},
        {10, "\"10\" ;Irrigated Grassland"},
        {12, "\"12\" ;### Unused ###"},
        {99, "\"99\" ;### Unused ###"},
        {104, "\"104\" ;Large City Urban Non Grid Dry"},
        {105, "\"105\" ;Medium City Urban Grid Wet"},
        {112, "\"112\" ;Large City Suburban Non Grid Dry"},
        {120, "\"120\" ;Small City Suburban Non Grid Dry"},
        {142, "\"142\" ;Rock Ice"},
        {146, "\"255\" ;Invalid"},
    };
    // Whole texts are compared because codeOf accepts any padding: a one-digit code has two spaces
    // before the semicolon, longer ones have one.
    for (const auto& c : cases)
        EXPECT_EQ(items.at(c.index), QString::fromLatin1(c.entry));
}

TEST(CoastlinerLists, VTPTypesInTheirGroups) {
    const QStringList& items = vtpTypeItems();
    // The 221 items are 186 codes, 18 headings, two items of a single space and 15 empty ones.
    ASSERT_EQ(items.size(), 221);
    QList<int> codes;
    int headings = 0;
    QList<int> blankGaps;
    for (int i = 0; i < items.size(); ++i) {
        const QString& item = items.at(i);
        // Each item falls into exactly one kind, and an item that fits none fails in the last
        // branch with its index.
        if (const int code = codeOf(item); code >= 0)
            codes.append(code);
        else if (item.startsWith(QLatin1Char(';')))
            ++headings;
        else if (item == QStringLiteral(" "))
            blankGaps.append(i);
        else
            EXPECT_EQ(item, QString()) << i;
    }
    EXPECT_EQ(headings, 18);
    ASSERT_EQ(codes.size(), 186);
    // The codes run without a gap across all groups, from 1024 to 1024 + 185 = 1209.
    for (int i = 0; i < codes.size(); ++i)
        EXPECT_EQ(codes.at(i), 1024 + i);
    // The gaps after the first two river groups.
    ASSERT_EQ(blankGaps.size(), 2);
    EXPECT_EQ(items.at(blankGaps.at(0) + 1), ";River Shorelines - Non Perennial");
    EXPECT_EQ(items.at(blankGaps.at(1) + 1), ";River Shorelines - Surf");
    EXPECT_EQ(items.first(), ";Stream Lines");
    EXPECT_EQ(items.last(), "\"1209\"  ;All Types");
    // The samples keep the list's uneven spacing and wording, such as "lane" beside "lanes", since
    // contains() looks for the exact text.
    for (const char* entry :
         {"\"1024\" ;unknown/perennial", "\"1026\"   ;white sand", "\"1034\"   ;dry oceanbed",
          ";Ocean Shoreline - No Surf", "\"1097\"   ;dry lakebed", "\"1133\"   ;dry riverbed",
          "\"1134\"  ;concrete / 1 lane", "\"1139\"  ;asphalt / 2 lanes",
          "\"1142\"  ;concrete / 4 lane", "\"1143\"  ;asphalt / 4 lanes",
          "\"1181\"  ;dirt / 10 lanes", "\"1191\"  ;Cool Grasses and Shrubs",
          "\"1208\"  ;Black Sand Beach Park"})
        EXPECT_TRUE(items.contains(QString::fromLatin1(entry))) << entry;
}

TEST(CoastlinerLists, Layers) {
    const QStringList& items = vtpLayerItems();
    // Both ends count, so the layers "0" to "100" make 101 items.
    ASSERT_EQ(items.size(), 101);
    EXPECT_EQ(items.first(), "0");
    EXPECT_EQ(items.last(), "100");
}

} // namespace vmk::test
