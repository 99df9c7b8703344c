#pragma once

// Ways the scanner moves over a document's bytes. Internal to the engine.
#include <optional>

namespace zumvo {

// The byte-by-byte scanner is the twin the block scanners are checked against.
enum class ScanPath : int { Scalar, Sse2, Avx2 };

// The fastest path this processor runs.
ScanPath fastestScanPath();
// The path scans take: a forced one, else ZUMVO_SCAN_PATH (scalar, sse2, avx2; read once;
// a path the processor lacks is refused for the fastest), else the fastest.
ScanPath scanPath();
// Forces a path for tests and benchmarks (nullopt: back to the default). Not meant to
// change while analyses run on other threads.
void forceScanPath(std::optional<ScanPath> path);
const char *scanPathName(ScanPath path);

} // namespace zumvo
