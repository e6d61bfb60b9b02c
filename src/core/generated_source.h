#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <cstring>
#include <functional>

namespace vmk {

// The text of a generated source (the XML document, the SCASM side file, or
// one part of them) the way the writers put it down: every text followed by
// CR LF, so a text that ends in CR LF leaves an empty line. The text is kept
// as UTF-8 bytes, ready for the file, so a large document is written without
// a second copy of it.
class GeneratedSource {
public:
    GeneratedSource() = default;
    GeneratedSource(const GeneratedSource&) = delete;
    GeneratedSource& operator=(const GeneratedSource&) = delete;
    GeneratedSource(GeneratedSource&& other) noexcept;
    GeneratedSource& operator=(GeneratedSource&& other) noexcept;

    void Write(const QString& text);
    QString text() const;
    qsizetype size() const { return mSize; }
    const char* data() const { return mData; }
    QByteArrayView bytes() const { return QByteArrayView(mData, mSize); }

    // Writers of the many thousand elements of a large document put them down
    // piece by piece, straight into the bytes: Write is AppendText followed by
    // EndText.
    void AppendText(const QString& text);
    // Bytes that are already UTF-8 (ASCII names and figures).
    void AppendBytes(QByteArrayView bytes) {
        const qsizetype n = bytes.size();
        char* out = room(n);
        if (n > 0)
            std::memcpy(out, bytes.data(), static_cast<size_t>(n));
        mSize += n;
    }
    void AppendBytes(QLatin1String ascii) {
        AppendBytes(QByteArrayView(ascii.data(), ascii.size()));
    }
    void AppendByte(char c) {
        *room(1) = c;
        ++mSize;
    }
    // The CR LF every text written is followed by.
    void EndText() {
        char* out = room(2);
        out[0] = '\r';
        out[1] = '\n';
        mSize += 2;
    }
    // Room for up to `most` bytes written straight after the text; the
    // writer then says how many it wrote (a figure put down in place).
    char* appendRoom(qsizetype most) { return room(most); }
    void appended(qsizetype bytes) { mSize += bytes; }
    // Room for `total` bytes in all, so that adding up to that many moves
    // nothing.
    void reserve(qsizetype total) {
        if (total > mCapacity)
            grow(total - mSize);
    }
    // Drops what was added after the first `size` bytes (a text that failed
    // part-way leaves nothing behind).
    void Truncate(qsizetype size);
    // Whether the bytes from `start` on hold nothing but white space, the way
    // QString::trimmed judges it.
    bool BlankFrom(qsizetype start) const;

private:
    // Room for `bytes` more after the text, kept by the array's own size.
    char* room(qsizetype bytes) {
        if (mCapacity - mSize < bytes)
            grow(bytes);
        return mData + mSize;
    }
    void grow(qsizetype bytes);

    QByteArray mBytes;
    // The array's own memory and size, held apart so that adding a piece
    // asks nothing of the array (it is never shared while text is added).
    char* mData = nullptr;
    qsizetype mCapacity = 0;
    qsizetype mSize = 0;
};

// The text a writer puts down into a generated source of its own: the form in
// which a writer of the document's bytes gives its part as a text.
QString generatedText(const std::function<void(GeneratedSource&)>& write);

} // namespace vmk
