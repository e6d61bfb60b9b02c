#pragma once

#include "core/pooled_word.h"

#include <QString>
#include <QStringBuilder>
#include <cstdint>

namespace vmk {

// An identity as sixteen bytes where its text has one of the forms the
// program meets by the ten thousand: NewGUID's, which taxiway points and
// parking spots carry ("XXXXXXXX-XXXX-XXXX-XXXXXXXXXXXXXXXX", capital
// digits), and a library object's 32 plain digits, all small or all capital
// letters. Any other text (mixed case, braces, not a GUID at all) is kept as
// it was given, in the word pool; the empty text is the empty value. Every
// identity reads back and is written out byte for byte as it came in, and
// equal texts are equal values, the other way round too.
class GuidValue {
public:
    static constexpr int kTextLength = 35; // NewGUID's form
    static constexpr int kDigitCount = 32; // the plain form

    GuidValue() = default; // the empty text
    GuidValue(const QString& text);

    QString text() const;
    operator QString() const { return text(); }
    bool isEmpty() const { return mHigh == 0 && mLow == 0; }
    void clear() { *this = GuidValue(); }
    // Whether the identity is held as its sixteen bytes (the text has one of
    // the forms above); otherwise its text is kept as it came.
    bool isPacked() const { return mHigh != 0 || (mLow >> 32) != 0; }
    // The kept text of an identity that is not packed.
    const QString& keptText() const;

    // The text written into place: kTextLength or kDigitCount characters for
    // a packed identity, the kept text otherwise.
    qsizetype textLength() const;
    void writeText(QChar*& out) const;
    // Writes the kDigitCount digits from `digits` on when the identity is
    // held in the plain form; false for any other.
    bool hexDigits(char* digits) const;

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
    // The first sixteen digits and the last sixteen, with the form in the
    // thirteenth digit's place (see guid_value.cpp); a value whose first
    // twelve bytes are zero holds the pool's number of a kept text instead.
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
