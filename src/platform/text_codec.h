#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace vmk {

// Project files, macro files and the compiler sources are 8-bit Windows-1252
// text with CR LF line ends, whatever the machine's locale.
QString decodeWindows1252(const QByteArray& bytes);
// The same decoding added at the end of the text, which keeps its room: a file
// read a block at a time decodes each block into the same string.
void appendWindows1252(QString& text, QByteArrayView bytes);
// Characters outside the code page become "?".
QByteArray encodeWindows1252(const QString& text);
// True when every character of the text has a byte of the code page, so that
// encoding it loses nothing.
bool fitsWindows1252(QStringView text);

// Splits text into lines at CR LF, LF or a lone CR; a final line end makes no extra line.
QStringList splitLines(const QString& text);

// Reads a whole Windows-1252 text file into lines. False when it cannot be read.
bool readTextFileLines(const QString& path, QStringList& lines, QString* error = nullptr);

// Writes lines as Windows-1252 with CR LF after each, through a temporary file
// renamed over the old one, so a failure leaves the old file whole.
bool writeTextFileLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Appends lines encoded as Windows-1252 with CR LF after each, the way
// writeTextFileLines writes them; the buffer grows as a whole.
void appendWindows1252Lines(QByteArray& bytes, const QStringList& lines);
// The same for bytes already encoded.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace vmk
