#pragma once

namespace zumvo {

// The program with its window: the main sheet, after the start both runs share. Returns
// the process exit status. Lives in the window module, which only this run loads.
int runWithWindow(int argc, char **argv);

} // namespace zumvo
