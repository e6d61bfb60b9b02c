#pragma once

#include <QString>
#include <QStringList>

namespace vmk {

struct APIHeaderStruct;

// Writing the ";" header block of a macro file (".api"); ReadAPIHeader
// (objects/macro_binding.h) reads it back.

// The file path of a macro reference: without one leading "@", double quotes
// removed, one doubled "\" made single, trimmed and upper case.
QString APIFileName(const QString& reference);

// The reference's file on this machine (its name matched without regard to
// case); empty when there is none.
QString macroFileOnDisk(const QString& reference);

// The twelve lines of the header block, numbers with "." as decimal point.
QStringList apiHeaderBlock(const APIHeaderStruct& header);
// The default scale as the header and the editor write it: two decimals
// ("1.00", "0.25"), or as many as the scale has when two would change it
// ("1.234"), so that saving never changes the scale.
QString macroScaleText(double scale);

// Puts the header block at the top of the macro file at path and keeps the
// rest of the file: the older header lines and the rules and comment line of
// an earlier block are left out, so a rewrite never grows the file. A key
// whose value reads back as the file's own line of it reads (the user left it
// as it was) keeps that line's text, so a title holding a comma stays whole. A copy of
// the old file is kept beside it as "BACKUP_" + its name. The file is written
// whole or not at all (a temporary file renamed over it). False, with a
// reason in error, when the file is missing or cannot be backed up or written;
// the old file is then untouched.
bool WriteAPIHeader(const QString& path, const APIHeaderStruct& header, QString* error = nullptr);

} // namespace vmk
