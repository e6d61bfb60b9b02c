/*
 * Turns the raw bytes of a model file into an MDLFileHeader in one forward walk. readMDLFile loads
 * the file and hands it to readMDLBytes, which lets a ChunkReader fill the header: first the fixed
 * leading records, then one chunk after another until the bytes run out or a step returns false.
 * The steps share the read position mPos and move it only after checking that the bytes are there,
 * so a stop keeps everything stored before it.
 */
#include "objects/mdl_file_reader.h"

#include "core/desktop.h"
#include "platform/path_resolver.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QtEndian>

namespace vmk {

namespace {

constexpr qint64 kLeadBytes = 12 + 12 + 32;
constexpr qint64 kChunkHeadBytes = 8;
constexpr qint64 kCompilerBytes = 32;
constexpr qint64 kBoundsBytes = 6 * 4;
constexpr qint64 kTextHeadBytes = 8;
constexpr qint64 kTextureRecordBytes = 80;
constexpr qint64 kTextureNameOffset = 16;
constexpr qint64 kTextureNameBytes = 64;

// Text stored NUL padded, up to its first NUL.
QString paddedText(const QByteArray& bytes) {
    // indexOf gives -1 when a field is filled to its last byte; the whole field is then the text.
    const qsizetype end = bytes.indexOf('\0');
    return decodeWindows1252(end < 0 ? bytes : bytes.left(end));
}

// A chunk identifier as shown in a message: unprintable bytes as "?".
QString chunkName(const QByteArray& id) {
    QString name;
    // Where char is signed, bytes from 128 up are negative and fail the first test, so they too
    // become "?": the bytes 41 00 42 FF show as "A?B?".
    for (const char c : id)
        name += (c >= 32 && c < 127) ? QLatin1Char(c) : QLatin1Char('?');
    return name;
}

QString offsetText(qint64 offset) {
    return QStringLiteral("offset ") + QString::number(offset);
}

// Walks the chunks of one file; every read asks first whether the bytes are there.
class ChunkReader {
public:
    ChunkReader(const QByteArray& bytes, MDLReading reading, MDLFileHeader& header)
        : mBytes(bytes), mReading(reading), mHeader(header) {}

    void run() {
        if (!readLeadRecords())
            return;
        // Each chunk moves mPos on by at least its 8 header bytes, so the loop ends even on chunks
        // that claim size 0.
        while (mPos < size()) {
            if (!readChunk())
                return;
        }
    }

private:
    qint64 size() const { return mBytes.size(); }
    qint64 left() const { return size() - mPos; }
    // Checks nothing itself: the caller must first have compared left() with the bytes it is about
    // to read.
    const uchar* at(qint64 offset) const {
        return reinterpret_cast<const uchar*>(mBytes.constData() + offset);
    }

    // Returns false so that a caller can record the problem and stop in one statement. It reports
    // the current mPos.
    bool cutShort(const QString& what, qint64 needed) {
        mHeader.problem = QStringLiteral("The file ends inside ") + what + QStringLiteral(" at ") +
                          offsetText(mPos) + QStringLiteral(": ") + QString::number(needed) +
                          QStringLiteral(" bytes needed, ") + QString::number(left()) +
                          QStringLiteral(" left.");
        return false;
    }

    bool readLeadRecords() {
        if (left() < kLeadBytes)
            return cutShort(QStringLiteral("its leading records"), kLeadBytes);
        mHeader.leadRecord1 = mBytes.mid(0, 12);
        mHeader.leadRecord2 = mBytes.mid(12, 12);
        mHeader.leadRecord3 = mBytes.mid(24, 32);
        mHeader.sizeRadius = qFromLittleEndian<qint32>(at(32));
        mPos = kLeadBytes;
        return true;
    }

    bool readChunk() {
        if (left() < kChunkHeadBytes)
            return cutShort(QStringLiteral("a chunk header"), kChunkHeadBytes);
        const QByteArray id = mBytes.mid(mPos, 4);
        const quint32 declared = qFromLittleEndian<quint32>(at(mPos + 4));
        mPos += kChunkHeadBytes;
        // The chunks known by name are read by their fixed layouts and ignore declared; only the
        // skipping further down relies on it.
        if (id == "ISFT")
            return readCompiler();
        if (id == "EXTE")
            return true; // its chunks follow at once
        // False also ends a successful UpToBoundingBox reading: problem stays empty and the chunks
        // after the box are left unread.
        if (id == "BBOX")
            return readBounds() && mReading == MDLReading::Whole;
        if (id == "TEXT")
            return readTextures();
        // A chunk this reader has no use for is passed over whole.
        if (declared > static_cast<quint64>(left())) {
            // mPos is already past the chunk header, so the offset steps back 8 bytes: a chunk at
            // 56 that claims 100 bytes with 40 left is reported at offset 56.
            mHeader.problem = QStringLiteral("The chunk \"") + chunkName(id) +
                              QStringLiteral("\" at ") + offsetText(mPos - kChunkHeadBytes) +
                              QStringLiteral(" claims ") + QString::number(declared) +
                              QStringLiteral(" bytes; the file has ") + QString::number(left()) +
                              QStringLiteral(" left.");
            return false;
        }
        mPos += declared;
        return true;
    }

    bool readCompiler() {
        if (left() < kCompilerBytes)
            return cutShort(QStringLiteral("the compiler text"), kCompilerBytes);
        mHeader.compiler = mBytes.mid(mPos, kCompilerBytes);
        mPos += kCompilerBytes;
        return true;
    }

    bool readBounds() {
        if (left() < kBoundsBytes)
            return cutShort(QStringLiteral("the bounding box"), kBoundsBytes);
        for (int i = 0; i < 6; ++i)
            mHeader.bounds[static_cast<size_t>(i)] = qFromLittleEndian<float>(at(mPos + i * 4));
        mHeader.hasBounds = true;
        mPos += kBoundsBytes;
        return true;
    }

    bool readTextures() {
        if (left() < kTextHeadBytes)
            return cutShort(QStringLiteral("a texture list"), kTextHeadBytes);
        // The count is signed: zero or a negative value gives the loop no pass and adds no names.
        const qint16 count = qFromLittleEndian<qint16>(at(mPos + 2));
        mPos += kTextHeadBytes;
        for (int i = 0; i < count; ++i) {
            if (left() < kTextureRecordBytes)
                return cutShort(QStringLiteral("texture ") + QString::number(i + 1) +
                                    QStringLiteral(" of ") + QString::number(count),
                                kTextureRecordBytes);
            // A name from the file becomes a file name of ours: never a path.
            const QString name = plainFileName(
                paddedText(mBytes.mid(mPos + kTextureNameOffset, kTextureNameBytes)).trimmed());
            // An empty name is dropped, so textures can hold fewer entries than count; its record
            // is still stepped over.
            if (!name.isEmpty())
                mHeader.textures << name;
            mPos += kTextureRecordBytes;
        }
        return true;
    }

    // Held by reference, like the header: both must outlive the reader, which readMDLBytes runs
    // within a single statement.
    const QByteArray& mBytes;
    MDLReading mReading;
    MDLFileHeader& mHeader;
    qint64 mPos = 0;
};

} // namespace

QString MDLFileHeader::compilerText() const {
    return paddedText(compiler);
}

QString mdlModelPath(const QString& sourcefile) {
    const QString name = sourcefile.trimmed();
    if (name.isEmpty())
        return {};
    // Relative names, a folder part ("sub\model.mdl") included, lie under the
    // MDL folder; a whole path (a drive letter, a leading separator) stands.
    return resolveStoredPath(name, gDesktop.MDLDirectory);
}

MDLFileHeader readMDLBytes(const QByteArray& bytes, MDLReading reading) {
    MDLFileHeader header;
    header.found = true;
    ChunkReader(bytes, reading, header).run();
    return header;
}

MDLFileHeader readMDLFile(const QString& path, MDLReading reading) {
    QFile file(path);
    if (!file.exists())
        return MDLFileHeader();
    // found stays false here, as for a missing file; only the filled problem tells the two apart.
    if (!file.open(QIODevice::ReadOnly)) {
        MDLFileHeader header;
        header.problem = file.errorString();
        return header;
    }
    return readMDLBytes(file.readAll(), reading);
}

} // namespace vmk
