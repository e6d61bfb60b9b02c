#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vmk {

// The program's own packed-file format, in two stages:
// 1. a stream of 9-bit codes, most significant bit first without gaps: 0..255
//    a byte, 256..510 a dictionary entry (code - 256), 511 the end. Codes come
//    in pairs (first, second byte); each pair outputs the first code's string
//    and the second byte, and defines that string as the next entry of a
//    256-entry dictionary (strings of 7 bytes or more are not kept; after entry
//    255 it starts again at 0).
// 2. the bytes of stage 1 are run-length coded: a control byte with the top bit
//    set copies the next (low 7 bits) bytes, one without it repeats the next
//    byte (low 7 bits) times. The last byte is never read as a control byte.
// The packed file, the stage-1 bytes and the code list (two bytes a code) are
// each limited to 130000 bytes.

// Stage 1 alone: the bytes the code pairs stand for; empty when a dictionary
// code stands second in a pair or a limit is passed.
std::optional<QByteArray> decodeCodeStream(const QByteArray& packed);
// Stage 2 alone: the run-length layer undone; empty when a run passes the end.
std::optional<QByteArray> expandRunLength(const QByteArray& bytes);
// Both stages; empty when the data break the format or a limit.
std::optional<QByteArray> decompressBytes(const QByteArray& packed);

// Unpacks source into target (replacing it). True when the target was written;
// on any failure nothing is written and no message is shown.
bool DecompressFile(const QString& sourcePath, const QString& targetPath);

} // namespace vmk
