#pragma once

namespace zumvo {

// The whole run: settings, command line, language, the main sheet, settings again.
// Returns the process exit status.
class CZumvoApp
{
public:
    int run(int argc, char **argv);
};

} // namespace zumvo
