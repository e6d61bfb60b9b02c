#include "generation/generated_source.h"

#include "generation/xml_values.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

namespace vmk {

namespace {

// The number of a failure that carries none of its own ("Invalid procedure call").
constexpr int kGeneralErrorNumber = 5;

} // namespace

void GeneratedSource::TakeBuffer(QByteArray& buffer) {
    mBytes.swap(buffer);
    // Emptied, not freed: resize keeps the capacity.
    mBytes.resize(0);
}

void GeneratedSource::GiveBuffer(QByteArray& buffer) {
    buffer.swap(mBytes);
    mBytes = QByteArray();
}

void GeneratedSource::Write(const QString& text) {
    // Nearly every text is plain ASCII: its UTF-16 units become the bytes
    // directly. From the first other character on, the rest goes through the
    // UTF-8 encoder; a text never splits a surrogate pair across two writes,
    // since every write ends in CR LF.
    const qsizetype start = mBytes.size();
    const qsizetype n = text.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    mBytes.resize(start + n + 2);
    char* out = mBytes.data() + start;
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x80)
            break;
        out[i] = static_cast<char>(unit);
    }
    if (i < n) {
        mBytes.resize(start + i);
        mBytes += QStringView(units + i, n - i).toUtf8();
        mBytes += "\r\n";
        return;
    }
    out[n] = '\r';
    out[n + 1] = '\n';
}

QString GeneratedSource::text() const {
    return QString::fromUtf8(mBytes);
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
    return writeWhole(path, mBytes, error);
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
