#include "core/record_values.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vmk {

QString krvValue(const QStringList& params, int k) {
    return params.value(2 + k);
}

int krvValueCount(const QStringList& params) {
    int count = 0;
    for (qsizetype i = 3; i < params.size(); ++i)
        if (!params.at(i).isEmpty())
            ++count;
    return count;
}

QString krvJoinedValues(const QStringList& params, int k) {
    QStringList words;
    for (qsizetype i = 2 + k; i < params.size(); ++i)
        if (!params.at(i).isEmpty())
            words.append(params.at(i));
    return words.join(QLatin1Char(' ')).trimmed();
}

bool krvNumberText(QStringView text) {
    // Written out rather than matched by a pattern: the loader asks this of
    // nearly every value of a project.
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype n = text.size();
    // The end of the text may come before a final line feed, as the end of a
    // pattern does.
    if (n > 0 && text[n - 1] == QLatin1Char('\n'))
        --n;
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && isDigit(text[i]))
            ++i;
        return i > start;
    };
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const bool whole = digits();
    bool fraction = false;
    if (i < n && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))) {
        ++i;
        fraction = digits();
    }
    if (!whole && !fraction)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

namespace {

// A plain whole number of up to nine digits ("300", "-12"): read straight from
// its characters, the value the general reading gives it.
bool readPlainWholeNumber(QStringView text, int32_t& value) {
    constexpr qsizetype kLongest = 9;
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (!text.isEmpty() && (negative || text[0] == QLatin1Char('+')))
        ++i;
    const qsizetype digits = text.size() - i;
    if (digits < 1 || digits > kLongest)
        return false;
    int32_t number = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    value = negative ? -number : number;
    return true;
}

} // namespace

bool krvWholeNumber(const QString& text, int32_t& value) {
    const QString trimmed = text.trimmed();
    if (readPlainWholeNumber(trimmed, value))
        return true;
    if (!krvNumberText(trimmed))
        return false;
    const double rounded = roundHalfEven(ParseDecimal(trimmed));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int32_t>::min() ||
        rounded > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(rounded);
    return true;
}

bool krvWholeNumber(const QString& text, int16_t& value) {
    int32_t wide = 0;
    if (!krvWholeNumber(text, wide) || wide < std::numeric_limits<int16_t>::min() ||
        wide > std::numeric_limits<int16_t>::max())
        return false;
    value = static_cast<int16_t>(wide);
    return true;
}

int16_t krvLeadingNumber(const QString& text) {
    return cInt(val(text));
}

bool krvTruth(const QString& text, int16_t& value) {
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = kTrue;
        return true;
    }
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = kFalse;
        return true;
    }
    if (!krvNumberText(word))
        return false;
    value = Flag(ParseDecimal(word) != 0);
    return true;
}

QString krvTruthWord(int16_t flag) {
    return flag != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

namespace {
QString plainText(QString text) {
    text.remove(QLatin1Char('"'));
    // Most texts hold no line break or tab: those are given back as they
    // came, without the copy that writing into a shared text makes.
    const auto isBreak = [](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
    };
    if (std::none_of(text.cbegin(), text.cend(), isBreak))
        return text;
    for (QChar& c : text)
        if (isBreak(c))
            c = QLatin1Char(' ');
    return text;
}
} // namespace

namespace {
// Whether a text holds a character a key line cannot carry as it stands.
bool needsCare(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char(';') || c == QLatin1Char('\r') ||
               c == QLatin1Char('\n') || c == QLatin1Char('\t');
    });
}
} // namespace

QString krvText(const QString& text) {
    // Nearly every text is written as it stands.
    if (!needsCare(text))
        return text;
    const QString plain = plainText(text);
    if (plain.contains(QLatin1Char(';')))
        return QLatin1Char('"') + plain + QLatin1Char('"');
    return plain;
}

QString krvQuotedText(const QString& text) {
    return QLatin1Char('"') + plainText(text) + QLatin1Char('"');
}

} // namespace vmk
