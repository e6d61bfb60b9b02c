#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace vmk {

class GeneratedSource;

// Attribute values and comment texts of the generated BGLComp XML. The
// document is UTF-8; every value comes back between double quotes, ready to
// stand after "name=". Numbers always use "." and never an exponent.

// A whole-number value that a 32-bit integer cannot hold. It fails the step
// that formats it; the generator reports number and description and goes on.
class XMLValueOverflow : public std::overflow_error {
public:
    XMLValueOverflow();
    int number() const { return 6; }
    QString description() const { return QStringLiteral("Overflow"); }
};

// The text without leading and trailing blanks, XML-escaped ("&", "<", ">",
// '"'; tab, line feed and carriage return as character references so they
// survive the reader), quoted. Characters XML cannot hold at all become blanks.
QString QuoteText(const QString& text);
// The value by "###0.0##############" (15 significant digits first, no
// grouping, no exponent, no "-0"), quoted.
QString QuoteDecimal(double value);
// The same added to the end of `out`, for writers that build an element in place.
void appendQuotedDecimal(QString& out, double value);
// The value rounded to a 32-bit integer (halves to even), quoted. Throws
// XMLValueOverflow outside the 32-bit range (and for a value that is not a number).
QString QuoteInteger(double value);
// "TRUE" for any non-zero flag, "FALSE" for 0, quoted.
QString QuoteBoolean(int flag);
// The density name of a code (0 "VERY_SPARSE", 1 "SPARSE", 3 "DENSE",
// 4 "VERY_DENSE", 5 "EXTREMELY_DENSE", anything else "NORMAL"), quoted.
QString QuoteDensity(int code);

// The same quoted values added straight to the end of a generated source's
// bytes, for writers that put an element down piece by piece: exactly the text
// of the forms above, in UTF-8.
void appendQuotedText(GeneratedSource& out, const QString& text);
void appendQuotedDecimal(GeneratedSource& out, double value);
void appendQuotedInteger(GeneratedSource& out, double value);
void appendQuotedBoolean(GeneratedSource& out, int flag);
void appendQuotedDensity(GeneratedSource& out, int code);
// A text the user writes in XML's own terms (a sign label, where "&lt;" is an
// arrow): trimmed and quoted like appendQuotedText, but a reference the user
// typed ("&lt;", "&apos;", "&#62;") is written as typed, never escaped a
// second time; only a bare "&", "<" and '"' are escaped.
void appendQuotedMarkup(GeneratedSource& out, const QString& text);

// Text for inside an element (no quotes): "&", "<" and ">" escaped; characters
// XML cannot hold become blanks.
QString xmlElementText(const QString& text);
// Text for inside a comment: kept as typed except that every "--" is broken
// up with a blank (a comment may not hold one) and characters XML cannot hold
// become blanks.
QString xmlCommentText(const QString& text);

} // namespace vmk
