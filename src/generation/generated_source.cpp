#include "generation/generated_source.h"

#include "generation/source_file_writer.h"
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

GeneratedSource::GeneratedSource() = default;

GeneratedSource::~GeneratedSource() = default;

void GeneratedSource::TakeBuffer(QByteArray& buffer) {
    if (mWriter)
        FinishStream(nullptr);
    mBytes.swap(buffer);
    mData = mBytes.data();
    mCapacity = mBytes.size();
    mSize = 0;
}

void GeneratedSource::GiveBuffer(QByteArray& buffer) {
    // A stream still open ends here (its outcome unasked).
    if (mWriter)
        FinishStream(nullptr);
    buffer.swap(mBytes);
    mBytes = QByteArray();
    mData = nullptr;
    mCapacity = 0;
    mSize = 0;
}

void GeneratedSource::grow(qsizetype bytes) {
    // What lies past mSize is not text yet.
    const auto move = [&] {
        mBytes.resize(std::max(mCapacity * 2, mSize + bytes + 4096));
        mData = mBytes.data();
        mCapacity = mBytes.size();
        return static_cast<const char*>(mData);
    };
    if (mWriter)
        mWriter->Relocate(move);
    else
        move();
}

void GeneratedSource::StreamTo(const QString& path) {
    if (mWriter)
        FinishStream(nullptr);
    mWriter = std::make_unique<SourceFileWriter>(path);
    mFinal = 0;
    mTold = 0;
}

void GeneratedSource::Place(SourcePiece& piece, int index) {
    mPlaced.push_back({mSize, &piece, index});
    mFinal = mSize;
}

void GeneratedSource::publish() {
    mWriter->Publish(mData, mSize, mPlaced);
    mFinal = mTold = mSize;
}

bool GeneratedSource::FinishStream(QString* error) {
    if (!mWriter)
        return false;
    const bool written = mWriter->Finish(mData, mSize, mPlaced, error);
    mWriter.reset();
    mFinal = mTold = 0;
    return written;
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
    if (size >= mFinal && size < mSize)
        mSize = size;
}

bool GeneratedSource::BlankFrom(qsizetype start) const {
    bool ascii = true;
    for (qsizetype i = std::max<qsizetype>(start, 0); i < mSize; ++i) {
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

bool GeneratedSource::SaveWindows1252(const QString& path, QString* error) const {
    return writeWhole(path, encodeWindows1252(text()), error);
}

QString GeneratedText(const std::function<void(GeneratedSource&)>& write) {
    GeneratedSource out;
    write(out);
    return out.text();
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
