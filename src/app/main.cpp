#include "app/zumvoapp.h"

int main(int argc, char **argv)
{
    zumvo::preferHugePageHeap(argc, argv);
    zumvo::CZumvoApp app;
    return app.run(argc, argv);
}
