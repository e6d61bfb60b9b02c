/*
 * Converts between the tool's control texts and its text file, one text a line; the position in
 * the list is the only thing that tells which control a line belongs to.
 */
#include "areas/coastliner_project_file.h"

#include "platform/text_codec.h"

#include <QRegularExpression>

namespace vmk {

bool writeCoastlinerProject(const QString& path, const QStringList& texts, QString* error) {
    QStringList lines;
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    // A list that is too short is filled up with empty lines, and texts past the 22nd are dropped.
    for (int i = 0; i < kCoastlinerProjectLines; ++i) {
        QString text = i < texts.size() ? texts.at(i) : QString();
        lines.append(text.replace(kLineBreak, QStringLiteral(" ")));
    }
    return writeTextFileLines(path, lines, error);
}

std::optional<QStringList> readCoastlinerProject(const QString& path, QString* error) {
    QStringList lines;
    if (!readTextFileLines(path, lines, error))
        return std::nullopt;
    // Lines after the 22nd are tolerated and cut off below.
    if (lines.size() < kCoastlinerProjectLines) {
        if (error)
            *error = QStringLiteral("The file holds %1 of the %2 lines of a Coastliner project.")
                         .arg(lines.size())
                         .arg(kCoastlinerProjectLines);
        return std::nullopt;
    }
    return lines.mid(0, kCoastlinerProjectLines);
}

} // namespace vmk
