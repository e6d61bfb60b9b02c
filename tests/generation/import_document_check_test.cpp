/*
 * Runs documentFault over small in-memory XML documents and checks the text it returns: an empty
 * string for a well-formed document, or "line N: " and a message for a broken one. faultOf puts
 * the bytes into an open read-only buffer and makes the call. The last test passes a stop flag as
 * well, so it calls documentFault itself.
 */
#include "generation/import_document_check.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vmk {
namespace {

QString faultOf(const QByteArray& document) {
    QBuffer file;
    file.setData(document);
    file.open(QIODevice::ReadOnly);
    return documentFault(file);
}

TEST(DocumentCheck, AWholeDocumentHasNoFault) {
    EXPECT_EQ(faultOf("<?xml version=\"1.0\"?>\r\n<FSData version=\"9.0\">\r\n"
                      "  <Airport name=\"A &amp; B &#233;\" ident=\"X\"/>\r\n"
                      "  <!-- a comment --><x:Prefixed/>\r\n</FSData>\r\n"),
              QString());
}

struct BrokenCase {
    const char* document;
    int line;
};

class BrokenDocuments : public ::testing::TestWithParam<BrokenCase> {};

// The fault names the line where the parser met it.
TEST_P(BrokenDocuments, NameTheLineOfTheFault) {
    // Only the prefix is compared, which leaves the wording of the message free; the next check
    // makes sure that some wording follows.
    const QString fault = faultOf(GetParam().document);
    EXPECT_TRUE(fault.startsWith(QStringLiteral("line %1: ").arg(GetParam().line)))
        << fault.toStdString();
    // The sample prefix fits because the line numbers in the table all have one digit.
    EXPECT_GT(fault.size(), QStringLiteral("line 1: ").size()) << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenDocuments,
    ::testing::Values(BrokenCase{"<FSData>\n<Airport>\n</FSData>\n", 3}, // mismatched end
                      BrokenCase{"<FSData>\n<Airport name=\"a\" name=\"b\"/>\n", 2}, // twice
                      BrokenCase{"<FSData>\n\n<Com name=\"&nobody;\"/>\n</FSData>", 3},
                      BrokenCase{"<FSData>\n<Com name=\"a<b\"/>\n</FSData>", 2},
                      BrokenCase{"<FSData>\n<Com/>\n", 2}, // never closed: after its last element
                      BrokenCase{"", 1},                   // no element
                      BrokenCase{"<FSData/>\n<FSData/>\n", 2})); // two roots

TEST(DocumentCheck, ADocumentCutShortSaysSo) {
    EXPECT_EQ(faultOf("<FSData>\n<Airport>\n<Com/>\n"),
              "line 3: Premature end of document: an element is not closed");
    EXPECT_EQ(faultOf("<FSData/>\n<FSData/>\n"),
              "line 2: Extra content at the end of the document");
}

// Ten levels of entities each naming the one below ten times would expand to
// gigabytes: the check refuses the document instead of expanding it.
TEST(DocumentCheck, EntitiesThatExpandWithoutEndAreRefused) {
    QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE FSData [\n"
                          "<!ENTITY e0 \"lollollollollollollollollollol\">\n";
    // e1 stands for ten copies of e0, e2 for a hundred and e9 for a thousand million, while the
    // document itself stays tiny.
    for (int level = 1; level < 10; ++level) {
        document += "<!ENTITY e" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            document += "&e" + QByteArray::number(level - 1) + ";";
        document += "\">\n";
    }
    document += "]>\n<FSData>\n<Airport name=\"&e9;\">&e9;</Airport>\n</FSData>\n";
    EXPECT_FALSE(faultOf(document).isEmpty());
}

TEST(DocumentCheck, AStopEndsTheReadingWithoutAFault) {
    QBuffer file;
    file.setData("<FSData>\n<Airport>\n</FSData>\n");
    file.open(QIODevice::ReadOnly);
    const std::atomic<bool> stop = true;
    EXPECT_EQ(documentFault(file, &stop), QString());
}

} // namespace
} // namespace vmk
