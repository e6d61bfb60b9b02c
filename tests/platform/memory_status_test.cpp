#include "platform/memory_status.h"

#include <gtest/gtest.h>

namespace vmk {

TEST(MemoryStatusTest, LoadFromMeminfo) {
    const struct {
        const char* text;
        int load;
    } cases[] = {
        {"MemTotal:        1000 kB\nMemFree:  100 kB\nMemAvailable:     630 kB\n", 37},
        {"MemTotal:        1000 kB\nMemAvailable:    1000 kB\n", 0},
        {"MemTotal:        1000 kB\nMemAvailable:       0 kB\n", 100},
        // Older kernels: free plus buffers and cache.
        {"MemTotal: 2000 kB\nMemFree: 500 kB\nBuffers: 100 kB\nCached: 400 kB\n", 50},
        // More available than the total (a broken report) is no negative load.
        {"MemTotal: 1000 kB\nMemAvailable: 5000 kB\n", 0},
        {"MemTotal: 0 kB\nMemAvailable: 0 kB\n", -1},
        {"MemTotal: 1000 kB\n", -1},
        {"garbage\n:::\nMemTotal: lots\n", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memoryLoadFromMeminfo(QString::fromLatin1(c.text)), c.load) << c.text;
}

TEST(MemoryStatusTest, ThisMachineReportsALoad) {
    const int load = memoryLoadPercent();
    EXPECT_GE(load, 0);
    EXPECT_LE(load, 100);
}

} // namespace vmk
