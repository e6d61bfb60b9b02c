#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vmk {

// The coastline tool's own small project file (".dat"): 22 lines, each the
// text of one control, in a fixed order (name, author, comments, the
// location texts, the calculated and the used cell and area, the altitude and
// the four VTP texts). It holds no points and no list lines.
constexpr int kCoastlinerProjectLines = 22;

// Writes the texts, one a line (line breaks inside a text become blanks,
// so that the file keeps its 22 lines). False with the reason when it could
// not be written; the old file is then left whole.
bool writeCoastlinerProject(const QString& path, const QStringList& texts, QString* error);
// The 22 texts of the file; nothing, with the reason, when it cannot be read
// or holds fewer lines.
std::optional<QStringList> readCoastlinerProject(const QString& path, QString* error);

} // namespace vmk
