#include "generation/import_document_check.h"

#include <QIODevice>
#include <libxml/xmlreader.h>
#include <memory>

namespace vmk {

namespace {

// The parser pulls the document's bytes from the device.
int readInto(void* device, char* buffer, int length) {
    const qint64 got = static_cast<QIODevice*>(device)->read(buffer, length);
    return got < 0 ? -1 : static_cast<int>(got);
}

// The first fatal error the parser met; warnings and the namespace
// errors (prefixes are not checked) pass.
struct FirstFault {
    int line = 0;
    int code = 0;
    QString description;
};

void noteFault(void* target, xmlErrorPtr error) {
    auto* fault = static_cast<FirstFault*>(target);
    if (!error || error->level != XML_ERR_FATAL || !fault->description.isEmpty())
        return;
    fault->line = error->line;
    fault->code = error->code;
    fault->description = QString::fromUtf8(error->message).trimmed();
    if (fault->description.isEmpty())
        fault->description = QStringLiteral("error %1").arg(error->code);
}

struct ReaderFree {
    void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
};

} // namespace

QString documentFault(QIODevice& file, const std::atomic<bool>* stop,
                      QHash<QByteArray, int>* elements) {
    // The parser's own set-up, once, before any reader.
    static const bool ready = (xmlInitParser(), true);
    Q_UNUSED(ready);
    // No network, and the parser's own limits kept: they refuse a document
    // whose entities expand into gigabytes (nested entity declarations)
    // instead of reading it until memory runs out.
    const std::unique_ptr<xmlTextReader, ReaderFree> reader(xmlReaderForIO(
        readInto, nullptr, &file, nullptr, nullptr, XML_PARSE_NONET));
    if (!reader)
        return QStringLiteral("line 0: the document cannot be read");
    FirstFault fault;
    xmlTextReaderSetStructuredErrorHandler(reader.get(), noteFault, &fault);
    // The parser keeps one copy of each name: the names are counted by that
    // copy and made texts once at the end.
    QHash<const xmlChar*, int> byName;
    int status = 1;
    while (status == 1) {
        status = xmlTextReaderRead(reader.get());
        if (stop && stop->load(std::memory_order_relaxed))
            return {};
        if (elements && status == 1 &&
            xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT)
            ++byName[xmlTextReaderConstName(reader.get())];
    }
    if (elements)
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            (*elements)[QByteArray(reinterpret_cast<const char*>(it.key()))] += it.value();
    if (status == 0 && fault.description.isEmpty())
        return {};
    if (fault.description.isEmpty())
        fault.description = QStringLiteral("the document cannot be read to its end");
    // The streaming reader tells a document that stops inside an element as
    // content after its end; the element it stands on then is still open.
    if (fault.code == XML_ERR_DOCUMENT_END &&
        xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT)
        fault.description = QStringLiteral("Premature end of document: an element is not closed");
    return QStringLiteral("line %1: %2").arg(fault.line).arg(fault.description);
}

} // namespace vmk
