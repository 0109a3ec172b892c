#pragma once
// The figures that the game and its bare yardsticks both print: the time since the program was
// launched, the peak memory by then, and the CPU time a still screen costs. Header only, so that the bare program can
// use it without linking anything of ours.
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace plat {

/// Milliseconds since the launch time the caller put into KELTO_LAUNCH_NS (nanoseconds of
/// CLOCK_REALTIME), so that loading the program counts too; since mainEntry without it.
inline double msSinceLaunch(std::chrono::steady_clock::time_point mainEntry) {
    if (const char* launch = std::getenv("KELTO_LAUNCH_NS")) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double ns = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
        return (ns - std::strtod(launch, nullptr)) / 1e6;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntry).count();
}

/// The process's peak resident memory so far, in MiB.
inline double peakMemoryMiB() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_maxrss) / 1024.0;
}

/// The CPU time this process has used, in seconds.
inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// A steady wall clock, in seconds.
inline double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace plat
