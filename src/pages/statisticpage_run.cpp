// The Statistics page's analysis of a large page, off the window's thread.
#include "pages/filechangewatcher.h"
#include "pages/statisticids.h"
#include "pages/statisticpage.h"
#include "results/backgroundrunner.h"
#include "results/statisticrun.h"

#include <QAction>
#include <QProgressBar>
#include <QPushButton>

namespace zumvo {

using namespace StatisticIds;

namespace {

// The bar's steps: a page's bytes may not fit in its int range.
constexpr int kProgressSteps = 1000;

} // namespace

bool CStatisticPage::isAnalysing() const
{
    return m_run && m_run->isRunning();
}

void CStatisticPage::startAnalysis(StatisticRequest request, bool live, const KeptPlace &place)
{
    if (!m_run) {
        m_run = new BackgroundRunner(this);
        connect(m_run, &BackgroundRunner::progressed, this, [this](qint64 done, qint64 total) {
            m_progress->setValue(
                total > 0 ? static_cast<int>(std::min(done, total) * kProgressSteps / total) : 0);
        });
    }
    m_run->start<StatisticAnalysis>(
        [request = std::move(request)](BackgroundRunner::Control &control) {
            return runStatisticAnalysis(request, [&control](std::size_t done, std::size_t size) {
                control.progress(static_cast<qint64>(done), static_cast<qint64>(size));
                return !control.cancelled();
            });
        },
        [this, live, place](StatisticAnalysis &analysis) {
            setAnalysing(false);
            showAnalysis(analysis, live, place);
        });
    setAnalysing(true);
    emit longOperationStarted();
}

bool CStatisticPage::dropRun()
{
    if (!isAnalysing())
        return false;
    m_run->cancel();
    setAnalysing(false);
    return true;
}

bool CStatisticPage::cancelAnalysis()
{
    if (!dropRun())
        return false;
    // The list shows the file it showed: so do the file line and the watcher.
    if (m_filePath != m_shownFilePath) {
        m_filePath = m_shownFilePath;
        watchInputs();
    }
    m_fileText = m_shownFileText;
    updateControls();
    return true;
}

void CStatisticPage::setAnalysing(bool running)
{
    for (unsigned id :
         {kSelectFileButton, kRefreshButton, kPreviousDadaravButton, kNextDadaravButton,
          kPrintButton, kOpenFileButton, kEditFileButton, kEditTextButton})
        button(id)->setVisible(!running);
    m_progress->setVisible(running);
    button(kCancelButton)->setVisible(running);
    button(kMenuButton)->setEnabled(!running);
    // The menu's commands act on the list and its file, which a run is about to change.
    for (QAction *action : std::as_const(m_actions))
        action->setEnabled(!running && m_fileCommandsEnabled);
    if (running) {
        m_progress->setRange(0, kProgressSteps);
        m_progress->setValue(0);
    }
}

} // namespace zumvo
