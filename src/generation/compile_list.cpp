#include "generation/compile_list.h"

namespace vmk {

CompileList gCompileList;
ModelDataList gModelDataList;
QStringList gMDLTextureList;
int16_t gCompileOKFlag = 0;
int16_t gCompileFlag = 0;

bool CompileList::Add(const QString& key, const ClassStrings& entry) {
    if (mKeys.contains(key))
        return false;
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

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    const bool windows = folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/'));
    return folder + (windows ? QLatin1Char('\\') : QLatin1Char('/')) + name;
}

QString RootOfFileName(const QString& name) {
    return name.contains(QLatin1Char('.')) ? name.left(name.size() - 4) : name;
}

} // namespace vmk
