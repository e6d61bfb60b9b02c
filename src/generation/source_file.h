#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace vmk {

// Writes a generated source (the XML document, the SCASM side file, a BGLC
// source) to its file, from its runs of bytes in order. The bytes go to a
// temporary file beside the target, which replaces the target only once it
// is whole: a failed or interrupted generation leaves the old source as it
// was. True when written; otherwise error says why (path and reason).
bool writeSourceFile(const QString& path, const std::vector<QByteArrayView>& runs, QString* error);

} // namespace vmk
