#pragma once

#include "objects/mdl_object.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

// One source the compile step hands to an outside compiler, and the file that
// compiler is expected to make.
class ClassStrings {
public:
    QString ItemText;
    // Folder of the source and of the compiled file, without a trailing separator.
    QString Pathname;
    // File name without folder and without its four-character extension.
    QString RootFilename;
    // Full path of the source; its suffix chooses the compiler.
    QString XMLFilename;
    // Full path of the file the compiler is expected to create.
    QString BGLFilename;
    // False when the generation could not write the source: compiling it
    // would compile an older file, so the compile run fails the entry.
    bool SourceWritten = true;
};

// The sources of the last generation, in the order they were added, each under
// a text key ("1" the XML document, "2" the SCASM side file when there is one,
// then one per BGLC source). Consumers walk it by position.
class CompileList {
public:
    void Clear() { mKeys.clear(), mEntries.clear(); }
    int Count() const { return static_cast<int>(mEntries.size()); }
    bool isEmpty() const { return mEntries.isEmpty(); }
    // False (nothing added) when the key is taken.
    bool Add(const QString& key, const ClassStrings& entry);
    bool Contains(const QString& key) const { return mKeys.contains(key); }
    // Position 1..Count.
    const ClassStrings& Item(int position) const { return mEntries.at(position - 1); }
    ClassStrings& Item(int position) { return mEntries[position - 1]; }
    // The entry filed under the key; null when none.
    ClassStrings* Find(const QString& key);
    const QList<ClassStrings>& entries() const { return mEntries; }

private:
    QStringList mKeys;
    QList<ClassStrings> mEntries;
};

// The distinct MDL models used by the active objects of a scenery, keyed by
// model name: the first model of a name stays (its flag counts).
class ModelDataList {
public:
    void Clear() { mModels.clear(); }
    int Count() const { return static_cast<int>(mModels.size()); }
    // False when a model of that name is listed already.
    bool Add(const MDLObjectClass& model);
    bool Contains(const QString& name) const;
    const QList<MDLObjectClass>& models() const { return mModels; }

private:
    QList<MDLObjectClass> mModels;
};

extern CompileList gCompileList;
extern ModelDataList gModelDataList;
// Texture file names the install step copies (filled by the MDL file reader).
extern QStringList gMDLTextureList;
// -1 when the last generation or compile run leaves something fit to install.
extern int16_t gCompileOKFlag;
// -1 while a generate or compile command runs, 0 for the install and launch
// commands alone (the install then reports its result in a box).
extern int16_t gCompileFlag;

// A folder and a file name joined with the separator the folder already uses.
QString joinPath(const QString& folder, const QString& name);
// A file name without its last four characters when it holds a ".".
QString rootOfFileName(const QString& name);
// The entry of a source written in a project's folder: the root of its XML
// document's name followed by sourceSuffix, compiled into the root followed
// by compiledSuffix.
ClassStrings projectSourceEntry(const QString& folder, const QString& documentName,
                                const QString& sourceSuffix, const QString& compiledSuffix);

} // namespace vmk
