/*
 * Chooses the scan path the engine's scanners take. A path set through forceScanPath wins.
 * Otherwise the path named in ZUMVO_SCAN_PATH is used if the processor supports it, else AVX2 when
 * the processor has it and SSE2 when it does not. The environment is consulted once, on the first
 * scanPath call that finds no forced path, and that choice is kept.
 */
#include "engine/bytescan.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace zumvo {

namespace {

// -1 means no path is forced; any other value is a ScanPath's int value.
std::atomic<int> g_forced{-1};

bool supported(ScanPath path)
{
    if (path == ScanPath::Avx2) {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
    }
    return true; // SSE2 is part of x86-64
}

ScanPath defaultPath()
{
    if (const char *name = std::getenv("ZUMVO_SCAN_PATH")) {
        // An unknown name or an unsupported path falls through to the fastest path.
        for (const ScanPath path : {ScanPath::Scalar, ScanPath::Sse2, ScanPath::Avx2})
            if (std::strcmp(name, scanPathName(path)) == 0 && supported(path))
                return path;
    }
    return fastestScanPath();
}

} // namespace

ScanPath fastestScanPath()
{
    return supported(ScanPath::Avx2) ? ScanPath::Avx2 : ScanPath::Sse2;
}

ScanPath scanPath()
{
    const int forced = g_forced.load(std::memory_order_relaxed);
    if (forced >= 0)
        return static_cast<ScanPath>(forced);
    // Set on the first call that gets here; later changes to the environment variable are not
    // seen.
    static const ScanPath chosen = defaultPath();
    return chosen;
}

void forceScanPath(std::optional<ScanPath> path)
{
    // An unsupported path clears any forced one instead of being stored, so scanPath goes back to
    // the default.
    g_forced.store(path && supported(*path) ? static_cast<int>(*path) : -1,
                   std::memory_order_relaxed);
}

const char *scanPathName(ScanPath path)
{
    switch (path) {
    case ScanPath::Scalar:
        return "scalar";
    case ScanPath::Sse2:
        return "sse2";
    case ScanPath::Avx2:
        return "avx2";
    }
    return "";
}

} // namespace zumvo
