/*
 * Makes input for MDL tests: entries of the user's list and the bytes of model files. MDLBytes
 * appends to one buffer and its adding methods return the object, so chained calls give the order
 * in the file. The named chunks build their data and pass it to chunk, which puts the id and a
 * little-endian size before it, while raw adds bytes without any framing.
 */
#pragma once

#include "objects/mdl_object.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace vmk::test {

// An entry of the user's MDL list.
inline MDLObjectClass mdlEntry(const QString& description, const QString& name,
                               const QString& source) {
    MDLObjectClass e;
    e.description = description;
    e.name = name;
    e.sourcefile = source;
    return e;
}

// Builds a model file the way the reader expects it: three leading records,
// then chunks.
class MDLBytes {
public:
    // The radius takes bytes 32 to 35 of the 56 leading bytes; the rest stay filler.
    explicit MDLBytes(qint32 radius = 0) {
        mBytes = QByteArray(56, 'L');
        qToLittleEndian(radius, mBytes.data() + 32);
    }
    // Exactly four characters of id are copied. A declared size of zero or more goes into the
    // header in place of the true one, so a chunk can claim 100 bytes and carry 4.
    MDLBytes& chunk(const char* id, const QByteArray& data, qint64 declared = -1) {
        mBytes += QByteArray(id, 4);
        mBytes += le<quint32>(quint32(declared < 0 ? data.size() : declared));
        mBytes += data;
        return *this;
    }
    // A container: its size covers the chunks that follow it.
    MDLBytes& exte(quint32 size) { return chunk("EXTE", QByteArray(), size); }
    MDLBytes& isft(const QByteArray& text) { return chunk("ISFT", padded(text, 32)); }
    MDLBytes& bbox(std::array<float, 6> values) {
        QByteArray data;
        for (float v : values)
            data += le<float>(v);
        return chunk("BBOX", data);
    }
    // The count is written as given and need not match the names. Each name takes 16 filler bytes
    // and a 64-byte field, so two names make 8 + 2 * 80 = 168 bytes of data.
    MDLBytes& text(qint16 count, const QList<QByteArray>& names) {
        QByteArray data = QByteArray(2, '\0') + le<qint16>(count) + QByteArray(4, '\0');
        for (const QByteArray& name : names)
            data += QByteArray(16, 'x') + padded(name, 64);
        return chunk("TEXT", data);
    }
    MDLBytes& raw(const QByteArray& bytes) {
        mBytes += bytes;
        return *this;
    }
    const QByteArray& bytes() const { return mBytes; }

    // Longer text is cut, so a name of 64 characters or more fills its field with no closing zero.
    static QByteArray padded(const QByteArray& text, int size) {
        return text.left(size) + QByteArray(size - std::min<int>(size, text.size()), '\0');
    }
    template <typename T> static QByteArray le(T value) {
        QByteArray out(sizeof(T), '\0');
        qToLittleEndian(value, out.data());
        return out;
    }

private:
    QByteArray mBytes;
};

} // namespace vmk::test
