#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace vmk {

class SceneryModelClass;

// The project file of a document, line by line: a comment line with the file
// name, the date and time and the version, the GENERAL section, every airport's
// section, every other object's section in collection order, and FIN. Values
// are written so that reading them back gives the same document: numbers with
// "." and without exponent, texts with line breaks made blanks and a ";"
// protected by double quotes.
QStringList projectFileLines(SceneryModelClass& scenery, const QDateTime& when);
// The same file as its bytes: Windows-1252, each line ended by CR LF. A
// character the code page lacks becomes "?"; unstorable, when given, receives
// the fields that held one, by their section header and key ("RUNWAY 1
// -COMMENT"), each once.
QByteArray projectFileBytes(SceneryModelClass& scenery, const QDateTime& when,
                            QStringList* unstorable = nullptr);

// Writes the document into the file named by its pathfilename, through a
// temporary file renamed over the old one. True when written; on a failure a
// box says so, the old file stays whole and the result is false. When fields
// hold characters the file cannot store, a box names them and asks first:
// Cancel writes nothing and gives false.
bool WriteVellumarkFile(SceneryModelClass& scenery);

enum class SaveMode {
    User,      // the user's Save, Save As or the save question
    Automatic, // a save the program makes on its own (before generating)
};

// A document's save: one opened only in part is written only when the user
// confirms it, and never by an automatic save. After a successful write the
// document is no longer modified nor marked as opened in part; after a failed
// or skipped one it keeps both marks. True when the file was written.
bool saveProjectFile(SceneryModelClass& scenery, SaveMode mode);

} // namespace vmk
