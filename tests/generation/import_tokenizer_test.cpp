/*
 * Pins down how ImportTokenizer cuts a text into tokens. The table compares whole token lists,
 * while the single tests step through the text to check line ends, a truncated document, the jump
 * from element to element and lines of great length. Reading changes the tokenizer's state, so the
 * order of the calls matters: tagEnded speaks of the token read last.
 */
#include "generation/import_tokenizer.h"

#include <QBuffer>
#include <QStringList>
#include <gtest/gtest.h>

namespace vmk {
namespace {

// Every token of the text until the file is exhausted; a token that ended
// its tag is followed by "¶".
QStringList tokensOf(const QByteArray& text) {
    // The tokenizer reads from this buffer, so the buffer is declared first and destroyed last.
    QBuffer file;
    file.setData(text);
    file.open(QIODevice::ReadOnly);
    ImportTokenizer tokens(file);
    QStringList out;
    while (tokens.hasMore()) {
        const QString token = tokens.nextToken();
        // tagEnded is asked after nextToken and before the next round. For "</Airport>" the token
        // is "</Airport", and the closing bracket shows up only as the mark.
        out << (tokens.tagEnded() ? token + QStringLiteral("¶") : token);
    }
    return out;
}

// The name becomes part of the test's name, so it must be unique in the table and hold nothing but
// letters and digits.
struct TokenCase {
    const char* name;
    QByteArray text;
    QStringList tokens;
};

class TokenizerTable : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerTable, CutsTheTextIntoTheseTokens) {
    EXPECT_EQ(tokensOf(GetParam().text), GetParam().tokens);
}

// Some rows are worth tracing. In "/>" after a value the slash is a token of its own, but
// "<Runway/>" keeps it in the name. Quotes are dropped without ending a token in front of them, so
// a"b c"d gives "ab c" and then "d". An unclosed quote gives an empty token, and the words behind
// it come out one by one. An empty token can therefore be an empty value, a blank line or a broken
// quote.
INSTANTIATE_TEST_SUITE_P(
    Lines, TokenizerTable,
    ::testing::Values(
        TokenCase{"Vertex",
                  "<Vertex lat=\"47.5\" lon = \"-122.25\"/>\r\n",
                  {"<Vertex", "lat", "=", "47.5", "lon", "=", "-122.25", "/¶"}},
        TokenCase{"EndTag", "</Airport>\r\n", {"</Airport¶"}},
        TokenCase{
            "QuotedTextIsNeverCut", "name=\"A = B > C\">\r\n", {"name", "=", "A = B > C", "¶"}},
        TokenCase{
            "Declaration", "<?xml version=\"1.0\"?>\r\n", {"<?xml", "version", "=", "1.0", "?¶"}},
        TokenCase{"TabIsABlank",
                  "<Com\ttype=\"TOWER\"\tname=\"T\"/>\r\n",
                  {"<Com", "type", "=", "TOWER", "name", "=", "T", "/¶"}},
        TokenCase{
            "BlanksRoundTheEqualSign", "a = \"1\" b=\"2\"\r\n", {"a", "=", "1", "b", "=", "2"}},
        TokenCase{
            "EmptyQuotedValue", "region=\"\" x=\"1\"\r\n", {"region", "=", "", "x", "=", "1"}},
        TokenCase{"UnclosedQuoteLosesItsQuote",
                  "name=\"two words\r\nnext=\"1\"\r\n",
                  {"name", "=", "", "two", "words", "next", "=", "1"}},
        TokenCase{"BlankLineGivesAnEmptyToken",
                  "a=\"1\"\r\n\r\n   \r\nb=\"2\"\r\n",
                  {"a", "=", "1", "", "", "b", "=", "2"}},
        TokenCase{
            "LineFeedAloneIsABlank", "<A\nx=\"1\">\n</A>\n", {"<A", "x", "=", "1", "¶", "</A¶"}},
        TokenCase{"CarriageReturnAloneEndsALine",
                  "<A\rx=\"1\">\r</A>",
                  {"<A", "x", "=", "1", "¶", "</A¶"}},
        TokenCase{"ControlCharacterInsideQuotesIsABlank", "a=\"x\ty\"\r\n", {"a", "=", "x y"}},
        TokenCase{"ValueRightAfterText", "a\"b c\"d\r\n", {"ab c", "d"}},
        TokenCase{"EqualSignAfterText", "abc=def\r\n", {"abc", "=", "def"}},
        TokenCase{"EntitiesStayAsWritten", "n=\"a &amp; b\"\r\n", {"n", "=", "a &amp; b"}},
        TokenCase{"Utf8Text", "n=\"Zürich\"\r\n", {"n", "=", "Zürich"}},
        TokenCase{"SelfClosedWithoutBlank", "<Runway/>\r\n", {"<Runway/¶"}}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST(ImportTokenizer, LfOnlyDocumentGivesTheSameTokensAsCrLf) {
    const QByteArray crlf = "<Airport\r\n   ident=\"KTST\"\r\n   lat=\"47\">\r\n</Airport>\r\n";
    QByteArray lf = crlf;
    // The document has no blank line, for which CR LF text would give an empty token, so only the
    // plain line ends are compared here.
    lf.replace("\r\n", "\n");
    EXPECT_EQ(tokensOf(lf), tokensOf(crlf));
}

TEST(ImportTokenizer, TruncatedDocumentEndsEveryReader) {
    QBuffer file;
    file.setData("<Airport lat=\"47");
    file.open(QIODevice::ReadOnly);
    ImportTokenizer tokens(file);
    EXPECT_EQ(tokens.nextToken(), "<Airport");
    EXPECT_EQ(tokens.nextToken(), "lat");
    EXPECT_EQ(tokens.nextToken(), "=");
    EXPECT_EQ(tokens.nextToken(), ""); // the quote never closes
    EXPECT_EQ(tokens.nextToken(), "47");
    // Past the end nextToken goes on giving empty tokens with the tag ended, so a loop that reads
    // until the end of a tag also stops on a truncated document.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tokens.nextToken(), "");
        EXPECT_TRUE(tokens.tagEnded());
    }
    EXPECT_FALSE(tokens.hasMore());
}

TEST(ImportTokenizer, NextCommandSkipsToTheNextElementAndThenTheEnd) {
    QBuffer file;
    file.setData("<?xml version=\"1.0\"?>\r\n<!-- a=\"b\" -->\r\n<Ndb ident=\"XY\"/>\r\n");
    file.open(QIODevice::ReadOnly);
    ImportTokenizer tokens(file);
    int idle = 0;
    tokens.setIdle([&] { ++idle; });
    EXPECT_EQ(tokens.nextCommand(), "<?xml");
    EXPECT_EQ(tokens.nextCommand(), "<!--");
    // The tokens a, =, b and the end of the comment are passed over, since none of them starts
    // with "<".
    EXPECT_EQ(tokens.nextCommand(), "<Ndb");
    // The end has a text of its own without "<", so a caller can tell it from an element.
    EXPECT_EQ(tokens.nextCommand(), "END OF FILE");
    EXPECT_GT(idle, 0); // once for each token passed over
}

// A line longer than the block the file is read in, and many lines: the
// tokens come out whole and the position counts every byte.
TEST(ImportTokenizer, LongLinesAcrossReadBlocks) {
    QByteArray text;
    // 3 << 20 is 3,145,728 bytes, all in one quoted value.
    const QByteArray value(3 << 20, 'x');
    text += "<A v=\"" + value + "\"/>\r\n";
    for (int i = 0; i < 1000; ++i)
        text += "<B i=\"" + QByteArray::number(i) + "\"/>\r\n";
    QBuffer file;
    file.setData(text);
    file.open(QIODevice::ReadOnly);
    ImportTokenizer tokens(file);
    EXPECT_EQ(tokens.nextCommand(), "<A");
    EXPECT_EQ(tokens.nextToken(), "v");
    EXPECT_EQ(tokens.nextToken(), "=");
    EXPECT_EQ(tokens.nextTokenView().size(), value.size());
    int last = -1;
    while (tokens.hasMore()) {
        // The first call also passes over what is left of the <A line. The end text can come back
        // here too, so the name is checked before the three reads that take i, = and the number.
        if (tokens.nextCommand() != "<B")
            continue;
        tokens.nextToken();
        tokens.nextToken();
        last = tokens.nextToken().toInt();
    }
    EXPECT_EQ(last, 999);
    EXPECT_EQ(tokens.position(), text.size());
}

} // namespace
} // namespace vmk
