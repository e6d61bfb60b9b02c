#include "core/generated_source.h"

#include <algorithm>
#include <utility>

namespace vmk {

GeneratedSource::GeneratedSource(GeneratedSource&& other) noexcept {
    *this = std::move(other);
}

GeneratedSource& GeneratedSource::operator=(GeneratedSource&& other) noexcept {
    mBytes = std::exchange(other.mBytes, QByteArray());
    mData = std::exchange(other.mData, nullptr);
    mCapacity = std::exchange(other.mCapacity, 0);
    mSize = std::exchange(other.mSize, 0);
    return *this;
}

void GeneratedSource::grow(qsizetype bytes) {
    // What lies past mSize is not text yet.
    mBytes.resize(std::max(mCapacity * 2, mSize + bytes + 4096));
    mData = mBytes.data();
    mCapacity = mBytes.size();
}

namespace {

// Copies the leading ASCII units as bytes and returns how many there were;
// eight at a time while all eight are ASCII.
qsizetype copyAsciiPrefix(const char16_t* units, qsizetype n, char* out) {
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        char16_t any = 0;
        for (int k = 0; k < 8; ++k)
            any |= units[i + k];
        if (any >= 0x80)
            break;
        for (int k = 0; k < 8; ++k)
            out[i + k] = static_cast<char>(units[i + k]);
    }
    for (; i < n && units[i] < 0x80; ++i)
        out[i] = static_cast<char>(units[i]);
    return i;
}

} // namespace

void GeneratedSource::AppendText(const QString& text) {
    // Nearly every text is plain ASCII: its UTF-16 units become the bytes
    // directly. From the first other character on, the rest goes through the
    // UTF-8 encoder; a text never splits a surrogate pair across two writes.
    const qsizetype n = text.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    char* out = room(n);
    const qsizetype ascii = copyAsciiPrefix(units, n, out);
    mSize += ascii;
    if (ascii < n)
        AppendBytes(QStringView(units + ascii, n - ascii).toUtf8());
}

void GeneratedSource::Write(const QString& text) {
    AppendText(text);
    EndText();
}

void GeneratedSource::Truncate(qsizetype size) {
    if (size >= 0 && size < mSize)
        mSize = size;
}

bool GeneratedSource::BlankFrom(qsizetype start) const {
    start = std::max<qsizetype>(start, 0);
    bool ascii = true;
    for (qsizetype i = start; i < mSize; ++i) {
        const auto c = static_cast<unsigned char>(mData[i]);
        if (c >= 0x80)
            ascii = false;
        else if (c != ' ' && (c < '\t' || c > '\r'))
            return false;
    }
    // Unicode has white space beyond ASCII; such bytes are rare enough to be
    // judged on the decoded text.
    return ascii || QString::fromUtf8(mData + start, mSize - start).trimmed().isEmpty();
}

QString GeneratedSource::text() const {
    return QString::fromUtf8(mData, mSize);
}

QString generatedText(const std::function<void(GeneratedSource&)>& write) {
    GeneratedSource out;
    write(out);
    return out.text();
}

} // namespace vmk
