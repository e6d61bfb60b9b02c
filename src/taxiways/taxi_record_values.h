#pragma once

#include "core/guid_value.h"

#include <QString>
#include <QStringBuilder>
#include <QStringList>

namespace vmk {

// Value rules the taxiway records add to those of the airport records
// (airport/record_values.h).

// A decimal value of a key line: the empty text reads as 0; a number with "."
// or "," as decimal point is taken; anything else leaves value as it was and
// gives false.
bool krvDecimal(const QString& text, double& value);

// A value written before other values on its key line. The reader splits the
// line at blanks and drops empty words, so an empty value would let the next
// one slide into its place: it is written as "-", which krvInnerValue reads
// back as the empty text (and which no GUID or list word ever is).
QString krvInnerWord(const QString& text);
// Value k of a key line, "-" read as the empty text.
QString krvInnerValue(const QStringList& params, int k);

// A GUID for a key line as krvText (krvInnerWord for an inner value) writes
// its text. Put into a line with %, its digits go straight into the line: a
// large network writes hundreds of thousands of them.
struct KrvGuid {
    const GuidValue& guid;
    bool inner = false;
    // The text written for an identity whose text is kept.
    QString keptText() const;
};
inline KrvGuid krvGuid(const GuidValue& guid) {
    return {guid, false};
}
inline KrvGuid krvInnerGuid(const GuidValue& guid) {
    return {guid, true};
}

} // namespace vmk

template <> struct QConcatenable<vmk::KrvGuid> {
    using type = vmk::KrvGuid;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const vmk::KrvGuid& value) {
        return value.guid.isPacked() ? value.guid.textLength() : value.keptText().size();
    }
    static void appendTo(const vmk::KrvGuid& value, QChar*& out) {
        if (value.guid.isPacked()) {
            value.guid.writeText(out);
            return;
        }
        const QString text = value.keptText();
        out = std::copy(text.cbegin(), text.cend(), out);
    }
};
