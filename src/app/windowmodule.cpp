#include "app/windowapp.h"

// The one symbol the program looks up in the window module.
extern "C" __attribute__((visibility("default"))) int zumvo_window_main(int argc, char **argv)
{
    return zumvo::runWithWindow(argc, argv);
}
