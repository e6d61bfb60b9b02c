#include "generation/source_file.h"

#include <QSaveFile>

namespace vmk {

bool WriteSourceFile(const QString& path, const std::vector<QByteArrayView>& runs, QString* error) {
    QSaveFile file(path);
    // A source that cannot be replaced whole is not written at all.
    file.setDirectWriteFallback(false);
    bool written = file.open(QIODevice::WriteOnly);
    for (auto run = runs.begin(); written && run != runs.end(); ++run)
        written = file.write(run->data(), run->size()) == run->size();
    written = written && file.commit();
    if (!written && error)
        *error = path + QStringLiteral(": ") + file.errorString();
    return written;
}

} // namespace vmk
