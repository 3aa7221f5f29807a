// How many workers the process may use follows its affinity.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Platform.h"

#ifdef __linux__
#include <sched.h>
#endif

#ifdef __linux__
TEST(PlatformThreads, WorkerCountIsTheProcessorsTheThreadMayUse) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(engine::platform::workerThreads(), CPU_COUNT(&all));
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    // A thread of its own: the test's affinity is not narrowed.
    int seen = 0;
    std::thread([&] {
        ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
        seen = engine::platform::workerThreads();
    }).join();
    EXPECT_EQ(seen, 1) << "taskset -c N gives one worker, whatever the machine has";
}
#endif
