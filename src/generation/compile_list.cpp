/*
 * Holds the lists and flags that the generation and compile steps share, and the helpers that name
 * their files. Both lists refuse a second item of the same key or model name, so the first one
 * added stays.
 */
#include "generation/compile_list.h"

#include "core/path_parts.h"

namespace vmk {

CompileList gCompileList;
ModelDataList gModelDataList;
QStringList gMDLTextureList;
int16_t gCompileOKFlag = 0;
int16_t gCompileFlag = 0;

bool CompileList::Add(const QString& key, const ClassStrings& entry) {
    if (mKeys.contains(key))
        return false;
    // Key and entry are appended together; Find relies on both lists having the same positions.
    mKeys << key;
    mEntries << entry;
    return true;
}

ClassStrings* CompileList::Find(const QString& key) {
    const int at = static_cast<int>(mKeys.indexOf(key));
    return at < 0 ? nullptr : &mEntries[at];
}

bool ModelDataList::Add(const MDLObjectClass& model) {
    if (Contains(model.name))
        return false;
    mModels << model;
    return true;
}

bool ModelDataList::Contains(const QString& name) const {
    for (const MDLObjectClass& model : mModels)
        if (model.name == name)
            return true;
    return false;
}

// Four characters go wherever the dot stands, so the extension must have three letters: "area.xml"
// gives "area".
QString rootOfFileName(const QString& name) {
    return name.contains(QLatin1Char('.')) ? name.left(name.size() - 4) : name;
}

ClassStrings projectSourceEntry(const QString& folder, const QString& documentName,
                                const QString& sourceSuffix, const QString& compiledSuffix) {
    ClassStrings entry;
    entry.Pathname = folder;
    entry.RootFilename = rootOfFileName(documentName);
    entry.XMLFilename = joinPath(entry.Pathname, entry.RootFilename + sourceSuffix);
    entry.BGLFilename = joinPath(entry.Pathname, entry.RootFilename + compiledSuffix);
    return entry;
}

} // namespace vmk
