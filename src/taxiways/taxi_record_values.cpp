/*
 * Turns single values of taxiway key lines into text and back: decimals, inner values that may be
 * empty, and GUID texts. A decimal is first tried by a strict character reader and, failing that,
 * by the general Qt conversion. An empty inner value travels as a one-character word, so the
 * values after it keep their place.
 */
#include "taxiways/taxi_record_values.h"

#include "core/numbers.h"
#include "core/record_values.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vmk {

namespace {
const QString kEmptyWord = QStringLiteral("-");
} // namespace

namespace {

// A plain decimal ("-12.5", "300"): read straight from its characters. Both
// this and the general reading round correctly, so they give the same value.
bool readPlainDecimal(QStringView text, double& value) {
    // Longer text is left to the general reading, so the digits fit a fixed buffer.
    constexpr qsizetype kLongest = 40;
    if (text.size() > kLongest)
        return false;
    char digits[kLongest];
    qsizetype n = 0;
    bool point = false;
    bool digitBeforePoint = false;
    bool digitAfterPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= '0' && c <= '9') {
            (point ? digitAfterPoint : digitBeforePoint) = true;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else if (!(c == '-' && i == 0)) {
            return false;
        }
        digits[n++] = c == ',' ? '.' : static_cast<char>(c);
    }
    // A point needs a digit on both sides: "-12,5" is read here, while ".5" and "5." go to the
    // general reading.
    if (!digitBeforePoint || (point && !digitAfterPoint))
        return false;
    const auto result = std::from_chars(digits, digits + n, value);
    return result.ec == std::errc() && result.ptr == digits + n && std::isfinite(value);
}

} // namespace

bool krvDecimal(const QString& text, double& value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        value = 0;
        return true;
    }
    if (readPlainDecimal(trimmed, value))
        return true;
    bool ok = false;
    // Text such as "1e3" comes this way. value is assigned after both tests, so a bad text leaves
    // it alone.
    const double read = CommaToPoint(trimmed).toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

QString krvInnerWord(const QString& text) {
    const QString word = krvText(text).trimmed();
    return word.isEmpty() ? kEmptyWord : word;
}

QString KrvGuid::keptText() const {
    return inner ? krvInnerWord(guid.keptText()) : krvText(guid.keptText());
}

QString krvInnerValue(const QStringList& params, int k) {
    const QString value = krvValue(params, k);
    return value == kEmptyWord ? QString() : value;
}

} // namespace vmk
