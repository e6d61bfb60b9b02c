#pragma once

#include <QByteArray>
#include <QString>

namespace vmk::test {

// Writes bytes to a file, making its folder first; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);
// The whole file, or "<missing>" when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace vmk::test
