/*
 * Prints a label to stderr with the milliseconds since `T0`, an environment variable holding
 * monotonic nanoseconds; silent when unset.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
inline void TraceMark(const char* what) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    static const double t0 = getenv("T0") ? atof(getenv("T0")) : 0;
    if (getenv("T0")) std::fprintf(stderr, "%8.2f ms %s\n", (now.tv_sec * 1e9 + now.tv_nsec - t0) / 1e6, what);
}
