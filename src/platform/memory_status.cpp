/*
 * Works out the used share of memory from the "name: number" lines of /proc/meminfo. The text is
 * first turned into a table by name, so the order of the lines does not matter.
 */
#include "platform/memory_status.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <cmath>

namespace vmk {

namespace {

// "MemTotal:  16318480 kB" lines by their name.
QHash<QString, double> meminfoValues(const QString& meminfo) {
    QHash<QString, double> values;
    const QStringList lines = meminfo.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        // The unit after the number is ignored, because only the ratio of two values is used
        // later.
        const QStringList fields = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        bool ok = false;
        // A value that is not a number is left out and so counts as absent. For a repeated name
        // the last value stays.
        const double value = fields.first().toDouble(&ok);
        if (ok)
            values.insert(line.left(colon).trimmed(), value);
    }
    return values;
}

} // namespace

int memoryLoadFromMeminfo(const QString& meminfo) {
    const QHash<QString, double> values = meminfoValues(meminfo);
    const double total = values.value(QStringLiteral("MemTotal"), 0);
    if (total <= 0)
        return -1;
    // Stays negative when neither way of finding the available memory applies, which gives -1
    // below.
    double available = -1;
    if (values.contains(QStringLiteral("MemAvailable"))) {
        available = values.value(QStringLiteral("MemAvailable"));
    } else if (values.contains(QStringLiteral("MemFree"))) {
        // Older kernels: free memory plus what the caches would give back.
        available = values.value(QStringLiteral("MemFree")) +
                    values.value(QStringLiteral("Buffers")) +
                    values.value(QStringLiteral("Cached"));
    }
    if (available < 0)
        return -1;
    // The estimate may exceed the total, so it is capped to keep the load from going below 0. With
    // a total of 16000 and 4000 available, the load is 12000 * 100 / 16000 = 75.
    const double load = (total - std::min(available, total)) * 100.0 / total;
    return static_cast<int>(std::lround(load));
}

int memoryLoadPercent() {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    return memoryLoadFromMeminfo(QString::fromLatin1(file.readAll()));
}

} // namespace vmk
