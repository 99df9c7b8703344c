// The Compare page's comparison run and its row dragging.
#include "pages/comparefilelist.h"
#include "pages/compareids.h"
#include "pages/comparepage.h"
#include "pages/filechangewatcher.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "results/backgroundrunner.h"
#include "results/comparerun.h"
#include "results/filenames.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include <numeric>

namespace zumvo {

using namespace CompareIds;

void CCompare::RunComparison()
{
    readControls();
    if (m_results.rowCount() == 0)
        return;
    cancelComparison();

    const QStringList names = m_results.fileNames();
    CompareRequest request;
    request.dadaravText = m_dadaravText.toStdString();
    request.mode = compareMode(m_searchModeIndex);
    request.settings = m_settings;

    m_rowsDone = 0;
    m_backlog.clear();
    if (!m_run) {
        m_run = new BackgroundRunner(this);
        connect(m_run, &BackgroundRunner::progressed, this, [this] { showRows(); });
    }
    const int files = static_cast<int>(names.size());
    // Each row comes in order as a part of the job; the window shows them as they come.
    m_run->start<CompareOutcome>(
        [this, files, names, request = std::move(request)](BackgroundRunner::Control &control) {
            // The files are looked at before any is read, so a save while the job reads is
            // told; done here, a long list costs the window nothing.
            control.post([this, names, looks = FileChangeWatcher::lookAt(names)] {
                watchListedFiles(names, looks);
            });
            CompareRequest job = request;
            job.files.reserve(static_cast<std::size_t>(names.size()));
            for (const QString &name : names)
                job.files.push_back(fileNameBytes(name));
            CompareRunner runner;
            runner.stopWith(control.cancelFlag());
            return runner.run(job, [this, files, &control](int row, const CompareValues &v) {
                control.post([this, row, v] { m_backlog.emplace_back(row, v); });
                control.progress(row + 1, files);
            });
        },
        [this](CompareOutcome &outcome) {
            showRows(-1);
            comparisonEnded(outcome);
        });
    setRunning(true);
    emit longOperationStarted();
}

void CCompare::cancelComparison()
{
    if (!isComparing())
        return;
    // Once cancel returns no row is added; those delivered before are shown.
    m_run->cancel();
    showRows(-1);
    // Rows come in list order: those after the last one shown were not reached, and what
    // they show is an earlier comparison's, maybe for other keywords.
    if (const int reached = m_rowsDone; reached < m_results.rowCount()) {
        m_results.markNotReached(reached);
        m_list->reportModel()->rowsChanged(reached, m_results.rowCount() - 1);
    }
    setRunning(false);
    // Not re-sorted: a cancel leaves the list as it stands.
    m_list->AutoSizeColumns(-1, m_settings.AutoSizeColumns);
    markFailedChecks();
    emit comparisonFinished();
}

void CCompare::showRows(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    // Rows come in list order, so a slice is one run of rows and one change for the list.
    constexpr std::size_t kSlice = 64;
    while (!m_backlog.empty() && (budgetMs < 0 || clock.elapsed() < budgetMs)) {
        const std::size_t n = std::min(kSlice, m_backlog.size());
        const int first = m_backlog.front().first;
        for (std::size_t i = 0; i < n; ++i) {
            m_results.FillCompareRow(m_backlog.front().first, m_backlog.front().second);
            m_backlog.pop_front();
        }
        m_list->reportModel()->rowsChanged(first, first + static_cast<int>(n) - 1);
        m_rowsDone += static_cast<int>(n);
    }
    m_progress->setValue(m_rowsDone);
    // The rest at the next turn, after the events that waited meanwhile.
    if (!m_backlog.empty() && !m_showMore) {
        m_showMore = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_showMore = false;
                showRows();
            },
            Qt::QueuedConnection);
    }
}

void CCompare::comparisonEnded(const CompareOutcome &outcome)
{
    m_settings.CustomEndString = outcome.customEndString;
    int position = 0;
    for (const ColumnInfo &c : m_results.columns()) {
        if (const int width = compareFillWidth(c, m_settings); width >= 0)
            m_list->SetColumnWidth(position, width);
        ++position;
    }
    m_list->AutoSizeColumns(-1, m_settings.AutoSizeColumns);
    if (!m_settings.DisableSorting)
        sortList();
    markFailedChecks();
    setRunning(false);
    emit comparisonFinished();
}

void CCompare::watchListedFiles(const QStringList &names,
                                const std::vector<FileChangeWatcher::Look> &looks)
{
    m_watchedNames = names;
    m_watchedPaths.clear();
    m_watchedPaths.reserve(names.size());
    for (const FileChangeWatcher::Look &look : looks)
        m_watchedPaths.append(look.path);
    m_watcher->setLookedFiles(looks);
}

void CCompare::markChangedFile(const QString &path)
{
    if (!m_settings.LiveResults)
        return;
    // A look along the list: a change is rare, a table of 10,000 names is not free.
    const qsizetype at = m_watchedPaths.indexOf(path);
    if (at < 0)
        return;
    const QString &name = m_watchedNames[at];
    for (int row = 0, rows = m_results.rowCount(); row < rows; ++row) {
        if (m_results.row(row).fileName() == name) {
            m_results.setChanged(row, true);
            m_list->reportModel()->rowsChanged(row, row);
        }
    }
}

void CCompare::setRunning(bool running)
{
    for (unsigned id : kBottomButtons)
        button(id)->setVisible(!running);
    m_progress->setVisible(running);
    button(kCancelButton)->setVisible(running);
    button(kMenuButton)->setEnabled(!running);
    m_dadaravEdit->setEnabled(!running);
    m_modeCombo->setEnabled(!running);
    if (running) {
        m_progress->setRange(0, m_results.rowCount());
        m_progress->setValue(0);
    }
}

bool CCompare::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        RemoveFiles();
        return true;
    }
    if (watched != m_list->viewport() || isComparing())
        return CSheetPage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressRow = mouse->button() == Qt::LeftButton && !(mouse->modifiers() & Qt::ShiftModifier)
                         ? m_list->indexAt(mouse->position().toPoint()).row()
                         : -1;
        m_pressPos = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragging) {
            moveDrag(mouse->globalPosition().toPoint());
            return true;
        }
        if (m_pressRow >= 0 && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - m_pressPos).manhattanLength() >=
                QApplication::startDragDistance()) {
            startDrag(m_pressRow, mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressRow = -1;
        // The list sees the release after a drag too: it ends the press the list saw, which
        // would otherwise swallow the next click on it.
        if (m_dragging)
            endDrag(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    default:
        break;
    }
    return CSheetPage::eventFilter(watched, event);
}

void CCompare::startDrag(int row, const QPoint &globalPos)
{
    m_dragRow = row;
    m_dragging = true;
    // The picture of the row, its hot spot 8 pixels in from its top-left corner.
    const QModelIndex first = m_list->model()->index(row, 0);
    const QModelIndex last = m_list->model()->index(row, m_list->model()->columnCount() - 1);
    const QRect rect = m_list->visualRect(first)
                           .united(m_list->visualRect(last))
                           .intersected(m_list->viewport()->rect());
    m_dragImage =
        new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    m_dragImage->setAttribute(Qt::WA_DeleteOnClose);
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setPixmap(m_list->viewport()->grab(rect));
    m_dragImage->setWindowOpacity(0.7);
    m_dragImage->adjustSize();
    moveDrag(globalPos);
    m_dragImage->show();
    m_list->viewport()->grabMouse();
}

void CCompare::moveDrag(const QPoint &globalPos)
{
    if (m_dragImage)
        m_dragImage->move(globalPos - QPoint(8, 8));
    m_dropPoint = m_list->viewport()->mapFromGlobal(globalPos);
}

void CCompare::endDrag(const QPoint &globalPos)
{
    m_list->viewport()->releaseMouse();
    m_dragging = false;
    if (m_dragImage)
        m_dragImage->close();
    moveDrag(globalPos);
    // Only a drop on the list moves the row.
    QWidget *under = QApplication::widgetAt(globalPos);
    if (under == m_list->viewport() || (under && m_list->isAncestorOf(under)))
        dropRow(m_dragRow, m_dropPoint);
    m_dragRow = -1;
}

void CCompare::dropRow(int dragRow, const QPoint &dropPoint)
{
    if (isComparing() || dragRow < 0 || dragRow >= m_results.rowCount())
        return;
    // The row hit 10 pixels below the pointer, or the end of the list when none is.
    const QModelIndex hit = m_list->indexAt(dropPoint + QPoint(0, 10));
    const int to = dropPosition(dragRow, hit.isValid() ? hit.row() : -1, m_results.rowCount());
    if (to == dragRow)
        return;
    m_list->reportModel()->moveRow(dragRow, to, [&] { m_results.moveRow(dragRow, to); });
    applyFailedFilter();
}

} // namespace zumvo
