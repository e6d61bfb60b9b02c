#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace vmk {

// What an import could not take as the document wrote it: the elements it
// does not read, counted by name, and a note for each value it cut or could
// not keep (a name longer than its field, a value the program derives itself
// where the document gave its own).
struct ImportReport {
    QMap<QString, int> notImported; // element name -> how many
    QStringList notes;

    bool isEmpty() const { return notImported.isEmpty() && notes.isEmpty(); }
    // "Not imported: 2 Approach, 3 Waypoint" (names in alphabetical order);
    // empty when every element was read.
    QString notImportedLine() const;
    // The not-imported line (when there is one) and every note, in order.
    QStringList lines() const;
};

} // namespace vmk
