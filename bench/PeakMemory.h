// The process's peak resident memory so far, for the benchmarks' peak_MB counters. It only
// grows: a benchmark run alone in its process (--benchmark_filter) gives its own figure.
#pragma once
#include <sys/resource.h>

namespace benchpeak {

inline double PeakResidentMB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace benchpeak
