// Analyses every file named on the command line in turn with the default options, as a
// page would, and prints a checksum and the peak memory. Used for whole-process timings.
#include "engine/wordrezidaro.h"

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    zumvo::AnalysisSettings settings;
    zumvo::CWordRezidaro rezidaro;
    long long words = 0;
    long long distinct = 0;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        if (!rezidaro.Analyze(argv[i], zumvo::AnalysisMode::Statistics, settings)) {
            ++failed;
            continue;
        }
        words += rezidaro.DocumentWordCount;
        distinct += static_cast<long long>(rezidaro.Words().size());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "files=%d failed=%d words=%lld distinct=%lld peak_rss_kb=%ld\n", argc - 1,
                 failed, words, distinct, usage.ru_maxrss);
    return failed == argc - 1 && argc > 1 ? 1 : 0;
}
