// The XML importer: any bytes read as a scenery document into a fresh
// document. A document that is not well-formed adds nothing; the tokenizer
// takes in every byte of any file and comes to its end.
#include "generation/xml_import.h"
#include "core/scenery_model.h"
#include "fuzz_support.h"
#include "generation/import_document_check.h"
#include "generation/import_tokenizer.h"
#include "map/window_class.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const QByteArray bytes = vmk::fuzz::bytesOf(data, size);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    vmk::ImportTokenizer tokens(buffer);
    while (tokens.hasMore())
        tokens.nextCommandView();
    vmk::fuzz::check(tokens.position() == bytes.size(), "the tokenizer stopped before the end");

    buffer.seek(0);
    const bool wellFormed = vmk::documentFault(buffer).isEmpty();
    const QString path = vmk::fuzz::writeInputFile(QStringLiteral("input.xml"), bytes);
    vmk::SceneryModelClass scenery;
    vmk::WindowClass window;
    const int result = vmk::ImportXMLFile(scenery, window, path, nullptr);
    vmk::fuzz::check(result == (wellFormed ? -1 : 0), "a document read otherwise than it parses");
    if (!wellFormed)
        vmk::fuzz::check(scenery.objects.isEmpty(), "a broken document added objects");
    return 0;
}
