#pragma once

// Helpers of the project-file tests: loading a fixture or a text into a
// document, and reading written files back section by section.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vmk {
class SceneryModelClass;
class WindowClass;
} // namespace vmk

namespace vmk::test {

// tests/fixtures/project/<name>
QString projectFixture(const QString& name);

// Sets the document's file names, resets it and loads the file, as a map
// window does; the result of the load.
bool loadProject(SceneryModelClass& scenery, WindowClass& window, const QString& path);

// Lines as a project file holds them: Windows-1252, CR LF after each.
QByteArray projectBytes(const QStringList& lines);

// The sections of a project file as a reader sees them: for each header line
// (upper-cased keyword), the key lines of its section rebuilt from their tokens
// (so runs of blanks and comments do not count). Sections of one keyword are
// numbered in file order: "VOR#1", "VOR#2".
QMap<QString, QStringList> sectionsAsRead(const QStringList& lines);

// A file's lines without their ends (Windows-1252, CR LF or LF).
QStringList fileLines(const QString& path);

} // namespace vmk::test
