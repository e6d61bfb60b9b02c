#include "fuzz_support.h"

#include "kinds/every_kind.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vmk::fuzz {

namespace {

// Answers every box at once: OK, Yes or Ignore go on reading, Retry is never
// chosen (it would ask again); inputs and choosers are cancelled.
class QuietPrompts : public UserPrompts {
public:
    BoxResult message(const BoxRequest& request) override {
        switch (request.buttons) {
        case BoxButtons::OK:
        case BoxButtons::OKCancel:
            return BoxResult::OK;
        case BoxButtons::YesNo:
        case BoxButtons::YesNoCancel:
            return BoxResult::Yes;
        case BoxButtons::AbortRetryIgnore:
            return BoxResult::Ignore;
        case BoxButtons::RetryCancel:
            return BoxResult::Cancel;
        }
        return BoxResult::Cancel;
    }
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
    QString chooseFile(const FileRequest&) override { return {}; }
};

struct Environment {
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    QTemporaryDir scratch;
    std::unique_ptr<QGuiApplication> app;

    Environment() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
        qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toLocal8Bit());
        // No Wine prefix of the user's is looked into.
        qputenv("WINEPREFIX", (scratch.path() + "/wine").toLocal8Bit());
        app = std::make_unique<QGuiApplication>(argc, argv);
        QGuiApplication::setOrganizationName(QStringLiteral("Vellumark"));
        QGuiApplication::setApplicationName(QStringLiteral("Vellumark"));
        setPrompts(std::make_shared<QuietPrompts>());
        // The kinds the program reads, every one of them: a kind left out
        // here would leave its reader unfuzzed.
        registerEveryKind();
    }
};

Environment& environment() {
    static Environment instance;
    return instance;
}

} // namespace

void prepare() {
    environment();
}

QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString scratchFolder() {
    return environment().scratch.path();
}

QString writeInputFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(scratchFolder()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        check(false, "the input file could not be written");
    return path;
}

void check(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace vmk::fuzz
