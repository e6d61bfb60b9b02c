#pragma once

#include "objects/mdl_object.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vmk {

// The user's MDL models keyed by name (compared without regard to case), in
// the order they were added. The blanks inside a name are kept; a name looked
// up is found without them too when no entry has it exactly, so a list or
// project that holds the name without blanks ("OldHangar") finds the entry
// "Old Hangar" and the other way round.
class MDLObjectCollection {
public:
    // False, leaving the collection as it was, when the name is empty or
    // already in the list as it stands (blanks counting).
    bool Add(const MDLObjectClass& entry);
    bool Contains(const QString& name) const { return indexOf(name) >= 0; }
    // The entry of that name; null when there is none.
    const MDLObjectClass* Item(const QString& name) const;
    MDLObjectClass* Item(const QString& name);
    bool Remove(const QString& name);
    int Count() const { return static_cast<int>(mEntries.size()); }
    void Clear() { mEntries.clear(); }
    const QList<MDLObjectClass>& entries() const { return mEntries; }

private:
    int exactIndexOf(const QString& name) const;
    int indexOf(const QString& name) const;
    QList<MDLObjectClass> mEntries;
};

extern MDLObjectCollection gMDLObjects;

// Where the list lives: "MDLObjectList.csv" in the MDL folder of the settings.
QString mdlObjectListPath();

// Replaces gMDLObjects by the entries of the list file; no file gives an empty
// list without a word. Blank lines are passed over; a line without its three
// fields, with an empty name or with a name already read is skipped, and one
// box names the skipped lines once the whole file is read.
void LoadMDLObjectList();
// Writes the whole of gMDLObjects over the list file, after a safety copy of
// the old one. A failed write says so and leaves the old file whole. True when
// written.
bool SaveMDLObjectList();

// The two halves, on any path and collection.
// Reads the file into list; skipped receives a line for each line passed over
// ("line N: ..."). False, with an error text, when the file cannot be read.
bool readMDLObjectList(const QString& path, MDLObjectCollection& list, QStringList& skipped,
                       QString* error = nullptr);
bool writeMDLObjectList(const QString& path, const MDLObjectCollection& list,
                        QString* error = nullptr);

// One line of the list file in fields: a field between double quotes keeps
// everything inside them ("" standing for one quote, commas included); blanks
// outside the quotes, and around a field without quotes, are dropped.
QStringList splitListLine(const QString& line);
// A line of the list file: each field between double quotes, an inner quote
// doubled, separated by commas.
QString joinListLine(const QStringList& fields);

// Why a name cannot become the name of a new or renamed entry of list: empty
// when it can. except names the entry being renamed (it may keep its own name).
QString mdlNameProblem(const QString& name, const MDLObjectCollection& list,
                       const QString& except = QString());

} // namespace vmk
