#include "core/guid_value.h"

#include <algorithm>

namespace vmk {

namespace {

constexpr char kCapitalDigits[] = "0123456789ABCDEF";
constexpr char kSmallDigits[] = "0123456789abcdef";

// Sixteen bytes hold the 32 digits and nothing more, so the form has to go
// into a digit whose value the text already tells: an identifier the system
// makes is random but for its version digit, always 4. NewGUID's form has it
// thirteenth; a library object's plain digits have it thirteenth too or, in
// the order the simulator's tools write the middle parts, ninth. A plain text
// puts a mark in place of its thirteenth digit that tells the case and where
// the 4 stood (a ninth-place 4 gives its place to the thirteenth digit). The
// marks are digits no identifier version has; a text of NewGUID's form with a
// mark there, and a plain text with no 4 in either place, are kept as texts.
constexpr uint64_t kVersionDigit = 4;
constexpr int kMarkShift = 12;  // the thirteenth digit, in the first half
constexpr int kNinthShift = 28; // the ninth
constexpr uint64_t kPlainMark = 0xC;
constexpr uint64_t kCapitalMark = 0x1;
constexpr uint64_t kNinthMark = 0x2;

uint64_t digitAt(uint64_t half, int shift) {
    return (half >> shift) & 0xF;
}

uint64_t withDigit(uint64_t half, int shift, uint64_t digit) {
    return (half & ~(uint64_t{0xF} << shift)) | (digit << shift);
}

// The places of the three dashes in NewGUID's form.
bool isDashAt(qsizetype at) {
    return at == 8 || at == 13 || at == 18;
}

// The value of a hexadecimal digit, -1 for anything else; notes the case of
// a letter.
int digitValue(QChar c, bool& small, bool& capital) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f') {
        small = true;
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        capital = true;
        return u - u'A' + 10;
    }
    return -1;
}

// The 32 digits of a text, with NewGUID's dashes when `dashed`, and whether
// small and capital letters were among them; false when other characters are.
bool readDigits(QStringView text, bool dashed, uint64_t& high, uint64_t& low, bool& small,
                bool& capital) {
    high = 0;
    low = 0;
    int digits = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (dashed && isDashAt(at)) {
            if (text[at] != QLatin1Char('-'))
                return false;
            continue;
        }
        const int value = digitValue(text[at], small, capital);
        if (value < 0)
            return false;
        uint64_t& half = digits < 16 ? high : low;
        half = (half << 4) | static_cast<uint64_t>(value);
        ++digits;
    }
    return true;
}

// The sixteen bytes a text of a packed form is held as; false for any other
// text. Mixed case would not come back as written.
bool packText(QStringView text, uint64_t& high, uint64_t& low) {
    bool small = false;
    bool capital = false;
    if (text.size() == GuidValue::kTextLength)
        return readDigits(text, true, high, low, small, capital) && !small &&
               digitAt(high, kMarkShift) < kPlainMark;
    if (text.size() != GuidValue::kDigitCount ||
        !readDigits(text, false, high, low, small, capital) || (small && capital))
        return false;
    const uint64_t mark = kPlainMark | (capital ? kCapitalMark : 0);
    if (digitAt(high, kMarkShift) == kVersionDigit) {
        high = withDigit(high, kMarkShift, mark);
        return true;
    }
    if (digitAt(high, kNinthShift) != kVersionDigit)
        return false;
    high = withDigit(high, kNinthShift, digitAt(high, kMarkShift));
    high = withDigit(high, kMarkShift, mark | kNinthMark);
    return true;
}

bool isPlainForm(uint64_t high) {
    return digitAt(high, kMarkShift) >= kPlainMark;
}

// The first sixteen digits as the text has them.
uint64_t writtenHigh(uint64_t high) {
    const uint64_t mark = digitAt(high, kMarkShift);
    if (mark < kPlainMark)
        return high;
    if ((mark & kNinthMark) == 0)
        return withDigit(high, kMarkShift, kVersionDigit);
    high = withDigit(high, kMarkShift, digitAt(high, kNinthShift));
    return withDigit(high, kNinthShift, kVersionDigit);
}

} // namespace

GuidValue::GuidValue(const QString& text) {
    if (packText(text, mHigh, mLow) && isPacked())
        return;
    mHigh = 0;
    mLow = PooledWord(text).number();
}

bool GuidValue::hasText(const QString& text) const {
    uint64_t high = 0;
    uint64_t low = 0;
    if (isPacked())
        return packText(text, high, low) && high == mHigh && low == mLow;
    return keptText() == text;
}

const QString& GuidValue::keptText() const {
    static const QString none;
    return isPacked() ? none : PooledWord::ofNumber(static_cast<uint32_t>(mLow)).text();
}

QString GuidValue::text() const {
    if (!isPacked())
        return keptText();
    QString out(textLength(), Qt::Uninitialized);
    QChar* at = out.data();
    writeText(at);
    return out;
}

qsizetype GuidValue::textLength() const {
    if (!isPacked())
        return keptText().size();
    return isPlainForm(mHigh) ? kDigitCount : kTextLength;
}

bool GuidValue::hexDigits(char* digits) const {
    if (!isPacked() || !isPlainForm(mHigh))
        return false;
    const char* letters = digitAt(mHigh, kMarkShift) & kCapitalMark ? kCapitalDigits : kSmallDigits;
    const uint64_t high = writtenHigh(mHigh);
    for (int d = 0; d < 16; ++d) {
        digits[d] = letters[(high >> ((15 - d) * 4)) & 0xF];
        digits[16 + d] = letters[(mLow >> ((15 - d) * 4)) & 0xF];
    }
    return true;
}

void GuidValue::writeText(QChar*& out) const {
    if (!isPacked()) {
        const QString& kept = keptText();
        out = std::copy(kept.cbegin(), kept.cend(), out);
        return;
    }
    char digits[kDigitCount];
    if (hexDigits(digits)) {
        out = std::transform(digits, digits + kDigitCount, out,
                             [](char c) { return QChar(QLatin1Char(c)); });
        return;
    }
    const auto put = [&out](uint64_t half, int fromDigit, int count) {
        for (int d = fromDigit; d < fromDigit + count; ++d)
            *out++ = QLatin1Char(kCapitalDigits[(half >> ((15 - d) * 4)) & 0xF]);
    };
    put(mHigh, 0, 8);
    *out++ = QLatin1Char('-');
    put(mHigh, 8, 4);
    *out++ = QLatin1Char('-');
    put(mHigh, 12, 4);
    *out++ = QLatin1Char('-');
    put(mLow, 0, 16);
}

} // namespace vmk
