#pragma once

#include <QString>
#include <QStringList>

namespace vmk::bench {

// Project-file sections of the kinds an airport is filled with, as the
// program writes them: library objects (the largest share of a real
// project), taxiway signs, helipads, start positions and aprons. `n` makes
// each section's number and its place apart from the others of its kind.
void appendLibraryObject(QStringList& lines, int n, const QString& icao);
void appendTaxiSign(QStringList& lines, int n, const QString& icao);
void appendHelipad(QStringList& lines, int n, const QString& icao);
void appendStartPosition(QStringList& lines, int n, const QString& icao);
// An apron of `vertices` points on a rough circle, every third edge lit.
void appendApron(QStringList& lines, int n, const QString& icao, int vertices);

} // namespace vmk::bench
