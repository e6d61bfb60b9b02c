#pragma once

#include "core/pooled_word.h"

#include <QString>
#include <QStringBuilder>
#include <cstdint>

namespace vmk {

// An object's identity as sixteen bytes where its text has the form NewGUID
// writes ("XXXXXXXX-XXXX-XXXX-XXXXXXXXXXXXXXXX", upper-case digits): a large
// network holds one per point and two per segment, and the text takes some
// hundred bytes. Any other text (lower case, braces, not a GUID at all, empty)
// is kept as it was given, in the word pool, so every identity reads back
// and is written out byte for byte as it came in.
class GuidValue {
public:
    static constexpr int kTextLength = 35;

    GuidValue() = default; // the empty text
    GuidValue(const QString& text);

    QString text() const;
    operator QString() const { return text(); }
    bool isEmpty() const { return mHigh == 0 && mLow == 0; }
    void clear() { *this = GuidValue(); }
    // Whether the identity is held as its sixteen bytes (the text has
    // NewGUID's form); otherwise its text is kept as it came.
    bool isPacked() const { return mHigh != 0 || (mLow >> 32) != 0; }
    // The kept text of an identity that is not packed.
    const QString& keptText() const;

    // The text written into place: kTextLength characters for a packed
    // identity, the kept text otherwise.
    qsizetype textLength() const { return isPacked() ? kTextLength : keptText().size(); }
    void writeText(QChar*& out) const;

    bool hasText(const QString& text) const;

    // Equal texts are equal values, and the other way round.
    friend bool operator==(const GuidValue& a, const GuidValue& b) {
        return a.mHigh == b.mHigh && a.mLow == b.mLow;
    }
    friend bool operator==(const GuidValue& a, const QString& b) { return a.hasText(b); }
    friend size_t qHash(const GuidValue& key, size_t seed = 0) {
        return qHashMulti(seed, key.mHigh, key.mLow);
    }

private:
    // The first sixteen digits and the last sixteen; a value whose first
    // twelve bytes are zero holds the pool's number of a kept text instead
    // (the few texts of NewGUID's form with such a value are kept as texts).
    uint64_t mHigh = 0;
    uint64_t mLow = 0;
};

} // namespace vmk

// Writes the identity straight into a QStringBuilder's result.
template <> struct QConcatenable<vmk::GuidValue> {
    using type = vmk::GuidValue;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const vmk::GuidValue& guid) { return guid.textLength(); }
    static void appendTo(const vmk::GuidValue& guid, QChar*& out) { guid.writeText(out); }
};
