#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vmk::bench {

// Runs this program afresh with the environment variable set to the value
// (the benchmark's own sign to do one timed step and print it) and gives the
// fields it printed, split at blanks; empty when the run fails or takes
// longer than the timeout.
QList<QByteArray> runThisProgramWith(const char* variable, const QString& value,
                                     int timeoutMs = 300000);

} // namespace vmk::bench
