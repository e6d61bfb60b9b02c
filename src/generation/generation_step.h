#pragma once

#include <QString>
#include <functional>

namespace vmk {

// Runs one step of a generation. A step that fails shows the warning box
// titled `title` with prefix + the error number + " " + the description +
// CR LF + continuing, and the generation goes on with the next step.
void runGenerationStep(const QString& title, const QString& prefix, const QString& continuing,
                       const std::function<void()>& step);

// Shows that warning box for a failure found without an exception.
void reportGenerationError(const QString& title, const QString& prefix, int number,
                           const QString& description, const QString& continuing);

// Creates an empty file when none exists (a placeholder the later steps can
// find); an existing file is left as it is.
void createFileIfMissing(const QString& path);

} // namespace vmk
