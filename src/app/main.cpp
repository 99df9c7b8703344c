/*
 * Calls preferHugePageHeap before anything else, then returns runProgram's exit status.
 */
#include "app/zumvoapp.h"

int main(int argc, char **argv)
{
    zumvo::preferHugePageHeap(argc, argv);
    return zumvo::runProgram(argc, argv);
}
