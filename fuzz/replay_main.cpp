// Runs a fuzz target over saved inputs without the fuzzer: each file named on
// the command line, and each file inside a folder named there. A failed check
// or a crash ends the process, so ctest reports the input's target.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool replay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const QString named = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(named).isDir()) {
            if (!replay(named))
                return 1;
            ++count;
            continue;
        }
        const QDir folder(named);
        for (const QString& entry : folder.entryList(QDir::Files, QDir::Name)) {
            if (!replay(folder.filePath(entry)))
                return 1;
            ++count;
        }
    }
    std::printf("%d inputs replayed\n", count);
    return count > 0 ? 0 : 1;
}
