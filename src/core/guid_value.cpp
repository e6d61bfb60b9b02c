#include "core/guid_value.h"

namespace vmk {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The places of the three dashes in the packed form's text.
bool isDashAt(qsizetype at) {
    return at == 8 || at == 13 || at == 18;
}

// The value of an upper-case hexadecimal digit, -1 for anything else.
int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The 32 digits of a text of the packed form, false for any other text.
bool readDigits(const QString& text, uint64_t& high, uint64_t& low) {
    if (text.size() != GuidValue::kTextLength)
        return false;
    high = 0;
    low = 0;
    int digits = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (isDashAt(at)) {
            if (text[at] != QLatin1Char('-'))
                return false;
            continue;
        }
        const int value = digitValue(text[at]);
        if (value < 0)
            return false;
        uint64_t& half = digits < 16 ? high : low;
        half = (half << 4) | static_cast<uint64_t>(value);
        ++digits;
    }
    return true;
}

} // namespace

GuidValue::GuidValue(const QString& text) {
    if (readDigits(text, mHigh, mLow) && isPacked())
        return;
    mHigh = 0;
    mLow = PooledWord(text).number();
}

bool GuidValue::hasText(const QString& text) const {
    uint64_t high = 0;
    uint64_t low = 0;
    if (isPacked())
        return readDigits(text, high, low) && high == mHigh && low == mLow;
    return keptText() == text;
}

const QString& GuidValue::keptText() const {
    static const QString none;
    return isPacked() ? none : PooledWord::ofNumber(static_cast<uint32_t>(mLow)).text();
}

QString GuidValue::text() const {
    if (!isPacked())
        return keptText();
    QString out(kTextLength, Qt::Uninitialized);
    QChar* at = out.data();
    writeText(at);
    return out;
}

void GuidValue::writeText(QChar*& out) const {
    if (!isPacked()) {
        const QString& kept = keptText();
        std::copy(kept.cbegin(), kept.cend(), out);
        out += kept.size();
        return;
    }
    const auto put = [&out](uint64_t half, int fromDigit, int digits) {
        for (int d = fromDigit; d < fromDigit + digits; ++d)
            *out++ = QLatin1Char(kHexDigits[(half >> ((15 - d) * 4)) & 0xF]);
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
