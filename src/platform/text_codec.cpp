#include "platform/text_codec.h"

#include "platform/write_failure.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace vmk {

namespace {

// 0x80..0x9F of the code page; 0 marks the five places the code page leaves
// unassigned. Those bytes stand for the control characters of the same number
// (U+0081 ...) both ways, so a file that holds one is written back as read.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of one character; "?" for what the code page lacks.
char encodedByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    if (c <= 0x9F && kHigh[c - 0x80] == 0)
        return static_cast<char>(c);
    for (size_t k = 0; k < kHigh.size(); ++k) {
        if (kHigh[k] == c && c != 0)
            return static_cast<char>(0x80 + k);
    }
    return '?';
}

// Encodes the characters into out, which has room for them; returns the end.
char* encodeInto(QStringView text, char* out) {
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        // Nearly every character of a project file is plain ASCII.
        *out++ = c < 0x80 ? static_cast<char>(c) : encodedByte(c);
    }
    return out;
}

} // namespace

namespace {

// Latin-1 is the code page but for 0x80..0x9F: the text holds the bytes from
// start on decoded as Latin-1, and those few places are put right.
void putRightWindows1252(QString& text, qsizetype start, QByteArrayView bytes) {
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    QChar* dst = nullptr;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Plain ASCII needs nothing: eight bytes at a time are passed over.
        while (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, src + i, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char b = src[i];
        if (b < 0x80 || b > 0x9F || kHigh[b - 0x80] == 0)
            continue;
        if (!dst)
            dst = text.data() + start;
        dst[i] = QChar(kHigh[b - 0x80]);
    }
}

} // namespace

QString decodeWindows1252(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes);
    putRightWindows1252(text, 0, bytes);
    return text;
}

void appendWindows1252(QString& text, QByteArrayView bytes) {
    const qsizetype start = text.size();
    text.append(QLatin1StringView(bytes));
    putRightWindows1252(text, start, bytes);
}

QByteArray encodeWindows1252(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    encodeInto(text, out.data());
    return out;
}

bool fitsWindows1252(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && encodedByte(c.unicode()) == '?')
            return false;
    }
    return true;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            lines.append(text.mid(start, i - start));
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool readTextFileLines(const QString& path, QStringList& lines, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    lines = splitLines(decodeWindows1252(file.readAll()));
    return true;
}

void appendWindows1252Lines(QByteArray& bytes, const QStringList& lines) {
    qsizetype added = 0;
    for (const QString& line : lines)
        added += line.size() + 2;
    const qsizetype start = bytes.size();
    const qsizetype needed = start + added;
    // Room for many more calls of the same kind: a file is put together in
    // pieces, and the buffer must not be copied for each.
    if (bytes.capacity() < needed)
        bytes.reserve(std::max(needed, 2 * bytes.capacity()));
    bytes.resize(needed);
    char* out = bytes.data() + start;
    for (const QString& line : lines) {
        out = encodeInto(line, out);
        *out++ = '\r';
        *out++ = '\n';
    }
}

bool writeTextFileLines(const QString& path, const QStringList& lines, QString* error) {
    // The whole file in one buffer, written at once.
    QByteArray bytes;
    appendWindows1252Lines(bytes, lines);
    return writeFileAtomically(path, bytes, error);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The buffer is emptied before the commit, and checked: a commit whose own
    // flush the system cut short would still replace the old file.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = writeFailureReason(file);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        if (error)
            *error = writeFailureReason(file);
        return false;
    }
    return true;
}

} // namespace vmk
