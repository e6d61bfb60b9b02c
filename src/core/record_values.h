#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

// The value rules of the airport, runway and ILS project-file records.
//
// Reading: a key line arrives as the project reader's token list: params[1]
// the key, params[2] "=", value k at params[2 + k]; values past the line's
// last token read as the empty text.
//
// Writing: numbers use "." and never an exponent (numText, singleText);
// truth words are "True" and "False"; a free text keeps its whole text as far
// as the line reader can give it back.

QString krvValue(const QStringList& params, int k);
// The number of values on the line.
int krvValueCount(const QStringList& params);
// The non-empty values from value k on, joined by single blanks, trimmed.
QString krvJoinedValues(const QStringList& params, int k);

// Whether the text is a number with "." or "," as decimal point and an
// optional exponent ("-1,5e3"), with nothing around it.
bool krvNumberText(QStringView text);
// The text as a whole number (a number with "." or "," as decimal point,
// halves rounded to even). False, leaving value alone, for an empty text, a
// text that is not a number or one beyond the type's range.
bool krvWholeNumber(const QString& text, int32_t& value);
bool krvWholeNumber(const QString& text, int16_t& value);
// The number at the start of the text ("." as decimal point, reading stops at
// the first character that does not belong to it), rounded halves to even;
// 0 when the text does not start with a number.
int16_t krvLeadingNumber(const QString& text);
// "True" or "False" in any letter case, or a number (non-zero is true), as
// -1 or 0. False, leaving value alone, for anything else.
bool krvTruth(const QString& text, int16_t& value);

QString krvTruthWord(int16_t flag);
// A free text for a key line: line breaks and tabs become blanks, double
// quotes are dropped (the line reader drops them anyway and they would upset
// its quoting), and a text holding ";" goes between double quotes so that
// the ";" does not cut the line.
QString krvText(const QString& text);
// A free text always between double quotes.
QString krvQuotedText(const QString& text);

} // namespace vmk
