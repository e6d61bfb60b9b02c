#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace vmk::fuzz {

// Made once per process before the first input: a Qt application on the
// offscreen platform, the settings store in a temporary folder, every kind
// registered, and boxes answered without a window (the first harmless
// answer, never one that asks again).
void prepare();

// The fuzzer's bytes as a byte array (no copy is kept past the call).
QByteArray bytesOf(const uint8_t* data, size_t size);

// A file in the process's temporary folder holding the bytes; the same name
// is used again by the next input.
QString writeInputFile(const QString& name, const QByteArray& bytes);

// The temporary folder, for targets that lay out a small tree of files.
QString scratchFolder();

// Stops the process, so the fuzzer keeps the input, when a reader broke a
// promise it makes (a round trip that does not hold).
void check(bool holds, const char* what);

} // namespace vmk::fuzz
