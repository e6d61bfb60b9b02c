#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace vmk {

// What a user MDL model file tells of itself: three leading records (the third
// holding the size radius), then chunks of an identifier, a 32-bit size and
// data: "ISFT" the compiler text, "EXTE" a chunk that holds further chunks,
// "BBOX" the bounding box, "TEXT" the texture names; any other chunk is passed
// over by its size. Every count and size is checked against the file's length,
// so a cut or hostile file ends the reading with a problem, never a read past
// its end.
struct MDLFileHeader {
    // False when there was no file to read.
    bool found = false;
    QByteArray leadRecord1; // 12 bytes
    QByteArray leadRecord2; // 12 bytes
    QByteArray leadRecord3; // 32 bytes, the size radius at its bytes 8 to 11
    int32_t sizeRadius = 0;
    // The 32 bytes of the "ISFT" chunk, as stored (NUL padded).
    QByteArray compiler;
    bool hasBounds = false;
    // Minimum X, Y, Z, then maximum X, Y, Z, in file order.
    std::array<float, 6> bounds{};
    // The texture names in file order, each reduced to a plain file name.
    QStringList textures;
    // What stopped the reading before the end of the file; empty when it read
    // to the end.
    QString problem;

    // The compiler text up to its first NUL byte.
    QString compilerText() const;
};

enum class MDLReading {
    Whole,
    // Stops once the bounding box is read (the generation needs no more).
    UpToBoundingBox,
};

// The model file of an MDL source file name: a relative name, with or without
// a folder part ("sub\model.mdl"), lies under the MDL folder of the settings;
// a whole path (a drive letter or a leading separator) is used as it stands.
// Either is matched on disk without regard to case.
QString mdlModelPath(const QString& sourcefile);

// Reads a model file held in memory.
MDLFileHeader readMDLBytes(const QByteArray& bytes, MDLReading reading = MDLReading::Whole);
// Reads the model file at path; a missing or unreadable file gives found false
// (and a problem for one that exists but cannot be read).
MDLFileHeader readMDLFile(const QString& path, MDLReading reading = MDLReading::Whole);

} // namespace vmk
