/*
 * Words an import's losses for display: one line of counts, then the notes.
 */
#include "generation/import_report.h"

namespace vmk {

QString ImportReport::notImportedLine() const {
    if (notImported.isEmpty())
        return {};
    QStringList parts;
    for (auto it = notImported.cbegin(); it != notImported.cend(); ++it)
        parts << QString::number(it.value()) + QLatin1Char(' ') + it.key();
    return QStringLiteral("Not imported: ") + parts.join(QStringLiteral(", "));
}

QStringList ImportReport::lines() const {
    QStringList all;
    // Tested here because notImportedLine gives an empty string, which would otherwise head the
    // notes.
    if (!notImported.isEmpty())
        all << notImportedLine();
    all << notes;
    return all;
}

} // namespace vmk
