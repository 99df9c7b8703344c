// The window's side of bench/window_page.sh: shows FILE's analysis on the Statistics page
// (offscreen is fine) and quits once the list has been painted, so that the whole run is
// "the time until the list is shown" and its peak memory is the window's.
#include "dialogs/appcontext.h"
#include "engine/analysissettings.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_page FILE\n");
        return 2;
    }
    zumvo::AnalysisSettings settings;
    zumvo::AppContext context;
    zumvo::CStatisticPage page(settings, context);
    page.resize(800, 600);
    page.show();
    page.openFile(QString::fromLocal8Bit(argv[1]));
    page.list()->viewport()->repaint();
    QCoreApplication::processEvents();
    std::printf("rows %d, shown after %lld ms\n", page.list()->GetItemCount(),
                static_cast<long long>(clock.elapsed()));
    return page.lastAnalysisSucceeded() ? 0 : 1;
}
