#include "generation/import_document_check.h"

#include <QIODevice>
#include <QXmlStreamReader>

namespace vmk {

QString documentFault(QIODevice& file, const std::atomic<bool>* stop) {
    QXmlStreamReader reader(&file);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        if (stop && stop->load(std::memory_order_relaxed))
            return {};
    }
    if (!reader.hasError())
        return {};
    return QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
}

} // namespace vmk
