#include "generation/generated_source.h"

#include "generation/xml_values.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <exception>

namespace vmk {

namespace {

// The number of a failure that carries none of its own ("Invalid procedure call").
constexpr int kGeneralErrorNumber = 5;

} // namespace

void GeneratedSource::TakeBuffer(QByteArray& buffer) {
    mBytes.swap(buffer);
    mSize = 0;
}

void GeneratedSource::GiveBuffer(QByteArray& buffer) {
    buffer.swap(mBytes);
    mBytes = QByteArray();
    mSize = 0;
}

char* GeneratedSource::room(qsizetype bytes) {
    // The array's own size is the room; what lies past mSize is not text yet.
    if (mBytes.size() - mSize < bytes)
        mBytes.resize(std::max(mBytes.size() * 2, mSize + bytes + 4096));
    return mBytes.data() + mSize;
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

void GeneratedSource::Write(const QString& text) {
    // Nearly every text is plain ASCII: its UTF-16 units become the bytes
    // directly. From the first other character on, the rest goes through the
    // UTF-8 encoder; a text never splits a surrogate pair across two writes,
    // since every write ends in CR LF.
    const qsizetype n = text.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    char* out = room(n + 2);
    const qsizetype ascii = copyAsciiPrefix(units, n, out);
    mSize += ascii;
    if (ascii < n) {
        const QByteArray rest = QStringView(units + ascii, n - ascii).toUtf8();
        out = room(rest.size() + 2);
        std::memcpy(out, rest.constData(), static_cast<size_t>(rest.size()));
        mSize += rest.size();
    }
    out = mBytes.data() + mSize;
    out[0] = '\r';
    out[1] = '\n';
    mSize += 2;
}

QByteArray GeneratedSource::bytes() const {
    return QByteArray::fromRawData(mBytes.constData(), mSize);
}

QString GeneratedSource::text() const {
    return QString::fromUtf8(mBytes.constData(), mSize);
}

namespace {

// A generated source is rebuilt from the project at will: it is written in
// place, and a write that fails is reported so that nothing compiles it.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes) == bytes.size() && file.flush();
    if (!written && error)
        *error = path + QStringLiteral(": ") + file.errorString();
    return written;
}

} // namespace

bool GeneratedSource::SaveUtf8(const QString& path, QString* error) const {
    return writeWhole(path, bytes(), error);
}

bool GeneratedSource::SaveWindows1252(const QString& path, QString* error) const {
    return writeWhole(path, encodeWindows1252(text()), error);
}

void ReportGenerationError(const QString& title, const QString& prefix, int number,
                           const QString& description, const QString& continuing) {
    MsgBox(prefix + QString::number(number) + QLatin1Char(' ') + description +
               QStringLiteral("\r\n") + continuing,
           BoxButtons::OK, BoxIcon::Exclamation, title);
}

void RunGenerationStep(const QString& title, const QString& prefix, const QString& continuing,
                       const std::function<void()>& step) {
    try {
        step();
    } catch (const XMLValueOverflow& e) {
        ReportGenerationError(title, prefix, e.number(), e.description(), continuing);
    } catch (const std::exception& e) {
        ReportGenerationError(title, prefix, kGeneralErrorNumber, QString::fromLocal8Bit(e.what()),
                              continuing);
    }
}

void CreateFileIfMissing(const QString& path) {
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.close();
}

} // namespace vmk
