#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <atomic>

class QIODevice;

namespace vmk {

// Reads the document once through libxml2's streaming reader (it builds no
// tree, so it keeps pace with the import beside it) and gives the first fault
// that makes it not well-formed as "line N: description", or an empty text
// for a whole document. The importer's own tokenizer is no parser: what it
// read of a document that fails here is undone. `stop`, when given and set,
// ends the reading early with an empty text. `elements`, when given, receives
// how many elements of each name the document holds (comments and text do not
// count, as they would for a reader that cut tags out of the text).
QString documentFault(QIODevice& file, const std::atomic<bool>* stop = nullptr,
                      QHash<QByteArray, int>* elements = nullptr);

} // namespace vmk
