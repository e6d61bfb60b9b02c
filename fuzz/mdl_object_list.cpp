// The user's MDL object list, MDLObjectList.csv.
#include "tables/mdl_object_list.h"
#include "fuzz_support.h"
#include "platform/text_codec.h"

#include <QDir>

namespace {

// The round trip below is only asked of text that Windows-1252 can hold; any other character could
// not come back the same.
bool fitsFile(const vmk::MDLObjectClass& entry) {
    return vmk::fitsWindows1252(entry.description) && vmk::fitsWindows1252(entry.name) &&
           vmk::fitsWindows1252(entry.sourcefile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const QString path = vmk::fuzz::writeInputFile(QStringLiteral("MDLObjectList.csv"),
                                                   vmk::fuzz::bytesOf(data, size));
    vmk::MDLObjectCollection list;
    QStringList skipped;
    // A file the reader refuses ends the input without a failure. Lines skipped in a file it
    // accepts are no failure either, since the input may hold anything.
    if (!vmk::readMDLObjectList(path, list, skipped))
        return 0;
    for (const vmk::MDLObjectClass& entry : list.entries()) {
        vmk::fuzz::check(!entry.name.trimmed().isEmpty(), "an entry without a name");
        // One such entry ends the whole input, and the entries after it are not looked at.
        if (!fitsFile(entry))
            return 0;
    }
    // What was read is written and read back the same.
    const QString again = QDir(vmk::fuzz::scratchFolder()).filePath(QStringLiteral("again.csv"));
    vmk::fuzz::check(vmk::writeMDLObjectList(again, list), "the list cannot be written");
    vmk::MDLObjectCollection back;
    QStringList skippedAgain;
    vmk::fuzz::check(vmk::readMDLObjectList(again, back, skippedAgain), "the list cannot be read");
    // Unlike the first read, this one may skip nothing: every line now comes from the program's
    // own writer.
    vmk::fuzz::check(skippedAgain.isEmpty(), "a written line is skipped");
    // The counts are compared before the loop, which uses the same index in both lists.
    vmk::fuzz::check(back.Count() == list.Count(), "entries lost on the way");
    for (int i = 0; i < list.Count(); ++i) {
        const vmk::MDLObjectClass& a = list.entries().at(i);
        const vmk::MDLObjectClass& b = back.entries().at(i);
        vmk::fuzz::check(a.description == b.description && a.name == b.name &&
                             a.sourcefile == b.sourcefile,
                         "an entry changed on the way");
    }
    return 0;
}
