#pragma once

#include <string>
#include <vector>

namespace zumvo {

// The whole run. A report run (FILE -R REPORT -Q), --help and --version need Qt Core only
// and run here; everything else loads the window module, which holds the widgets, the
// printing and the pages, and hands the run over to it. Returns the process exit status.
int runProgram(int argc, char **argv);

// The window module: beside the program (the build tree), or in ../lib/zumvo (installed).
inline constexpr char kWindowModuleName[] = "libzumvo_window.so";
inline constexpr char kWindowEntryName[] = "zumvo_window_main";
std::vector<std::string> windowModuleCandidates(const std::string &programFolder);
// Loads the window module and runs the program with its window; 2 with a message on
// standard error when the module cannot be loaded.
int runWindowModule(int argc, char **argv);

// A large word list is hundreds of thousands of small heap blocks, and on this platform most
// of their cost is page faults. glibc backs its heap with huge pages when the tunable
// glibc.malloc.hugetlb is set, but reads tunables only when a process starts: so the program
// starts itself again once with it, when the command line names a document of at least
// kHugePageHeapFrom bytes. The second start costs about 30 ms (loading the libraries
// again); on real HTML huge pages gain 10 ms at 8 MB, 27 ms at 24 MB and 45 ms at 32 MB.
// Nothing happens when GLIBC_TUNABLES is already set (set it to anything to opt out) or
// when the new start fails.
inline constexpr long long kHugePageHeapFrom = 32LL << 20;
bool gainsFromHugePages(int argc, char **argv);
void preferHugePageHeap(int argc, char **argv);

} // namespace zumvo
