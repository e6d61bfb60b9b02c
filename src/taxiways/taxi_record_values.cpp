#include "taxiways/taxi_record_values.h"

#include "airport/record_values.h"
#include "core/numbers.h"

#include <cmath>

namespace vmk {

namespace {
const QString kEmptyWord = QStringLiteral("-");
} // namespace

bool KrvDecimal(const QString& text, double& value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    const double read = CommaToPoint(trimmed).toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

QString KrvInnerWord(const QString& text) {
    const QString word = KrvText(text).trimmed();
    return word.isEmpty() ? kEmptyWord : word;
}

QString KrvInnerValue(const QStringList& params, int k) {
    const QString value = KrvValue(params, k);
    return value == kEmptyWord ? QString() : value;
}

} // namespace vmk
