/*
 * Runs a generation step so that a failure inside it ends in a warning box, shows the same box for
 * failures found otherwise, and puts down empty placeholder files.
 */
#include "generation/generation_step.h"

#include "core/xml_values.h"
#include "platform/user_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

namespace vmk {

namespace {

// The number of a failure that carries none of its own ("Invalid procedure call").
constexpr int kGeneralErrorNumber = 5;

} // namespace

void reportGenerationError(const QString& title, const QString& prefix, int number,
                           const QString& description, const QString& continuing) {
    msgBox(prefix + QString::number(number) + QLatin1Char(' ') + description +
               QStringLiteral("\r\n") + continuing,
           BoxButtons::OK, BoxIcon::Exclamation, title);
}

void runGenerationStep(const QString& title, const QString& prefix, const QString& continuing,
                       const std::function<void()>& step) {
    // An overflow brings its own number and description; another std::exception is shown with the
    // general number and its what() text. Something thrown that is neither passes through to the
    // caller.
    try {
        step();
    } catch (const XMLValueOverflow& e) {
        reportGenerationError(title, prefix, e.number(), e.description(), continuing);
    } catch (const std::exception& e) {
        reportGenerationError(title, prefix, kGeneralErrorNumber, QString::fromLocal8Bit(e.what()),
                              continuing);
    }
}

void createFileIfMissing(const QString& path) {
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    // Opening for writing is what creates the file.
    if (file.open(QIODevice::WriteOnly))
        file.close();
}

} // namespace vmk
