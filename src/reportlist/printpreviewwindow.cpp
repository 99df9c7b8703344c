/*
 * Builds a top-level window that previews a report through a high-resolution QPrinter and a
 * QPrintPreviewWidget drawing on it, with a menu action and toolbar buttons for printing, closing,
 * paging, zoom and view mode. Either Print action only records the request and closes the window.
 * closeEvent then emits closed once, carrying whether Print caused the close. The page label in
 * the toolbar is refreshed on each previewChanged and after every navigation step. The window is
 * deleted once a close is accepted.
 */
#include "reportlist/printpreviewwindow.h"

#include "texts/texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include <algorithm>

namespace zumvo {

PrintPreviewWindow::PrintPreviewWindow(int menuId, QWidget *owner)
    : QMainWindow(owner, Qt::Window)
    , m_menuId(menuId)
    , m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("printPreviewWindow"));
    // Each preview is a one-shot window: after an accepted close it deletes itself, so whoever
    // holds it has to drop the pointer by the time closed has been emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("printPreview"));
    setCentralWidget(m_view);
    // previewChanged fires when the widget regenerates its pages, so the page count in the label
    // follows new layouts, not only navigation.
    connect(m_view, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewWindow::updatePageLabel);

    QMenu *file = menuBar()->addMenu(loadString(21065));
    m_printAction = file->addAction(loadString(21066));
    m_printAction->setObjectName(QStringLiteral("printAction"));
    // The command id lets code that reaches the action through printAction() or by object name
    // tell it apart by its data.
    m_printAction->setData(kPrintCommandId);
    // The text after the tab is only a label; the shortcut has to be set.
    m_printAction->setShortcut(QKeySequence::Print);
    // The menu action and the toolbar button below both end in requestPrint, so either path leads
    // to closed(true).
    connect(m_printAction, &QAction::triggered, this, &PrintPreviewWindow::requestPrint);

    QToolBar *bar = addToolBar(loadString(21067));
    bar->setObjectName(QStringLiteral("previewToolBar"));
    bar->setMovable(false);
    QAction *printButton = bar->addAction(loadString(21068));
    connect(printButton, &QAction::triggered, this, &PrintPreviewWindow::requestPrint);
    // Close beside Print: at the end it would fall into the overflow menu on small screens.
    bar->addAction(loadString(21069), this, &QWidget::close)->setShortcut(QKeySequence::Close);
    bar->addSeparator();
    // absolute means delta is the target page number, otherwise it is an offset from the current
    // page. std::max keeps the upper bound at 1 or more, as std::clamp needs, even when the
    // preview has no pages. For example, on page 5 of 5, go(1, false) stays on 5 and go(-1, false)
    // moves to 4.
    const auto go = [this](int delta, bool absolute) {
        const int page = absolute ? delta : m_view->currentPage() + delta;
        m_view->setCurrentPage(std::clamp(page, 1, std::max(1, m_view->pageCount())));
        updatePageLabel();
    };
    // First page.
    bar->addAction(loadString(21070), this, [go] { go(1, true); });
    // Previous page.
    bar->addAction(loadString(21071), this, [go] { go(-1, false); })
        ->setShortcut(QKeySequence::MoveToPreviousPage);
    // Only the action that addWidget returns is kept; updatePageLabel finds the label again
    // through the toolbar.
    m_pageLabelAction = bar->addWidget(new QLabel(this));
    bar->addAction(loadString(21072), this, [go] { go(1, false); })
        ->setShortcut(QKeySequence::MoveToNextPage);
    // Last page: the page count as an absolute page number, read when clicked so it matches the
    // current preview.
    bar->addAction(loadString(21073), this, [this, go] { go(m_view->pageCount(), true); });
    bar->addSeparator();
    // zoomIn and zoomOut take a factor argument, so they are wrapped in lambdas; connecting
    // triggered(bool) to them directly would pass the checked flag as the factor.
    bar->addAction(loadString(21074), m_view, [this] { m_view->zoomIn(); })
        ->setShortcut(QKeySequence::ZoomIn);
    bar->addAction(loadString(21075), m_view, [this] { m_view->zoomOut(); })
        ->setShortcut(QKeySequence::ZoomOut);
    bar->addAction(loadString(21076), m_view, &QPrintPreviewWidget::fitToWidth);
    bar->addAction(loadString(21077), m_view, &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    bar->addAction(loadString(21078), m_view, &QPrintPreviewWidget::setSinglePageViewMode);
    bar->addAction(loadString(21079), m_view, &QPrintPreviewWidget::setFacingPagesViewMode);
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

int PrintPreviewWindow::pageCount() const
{
    return m_view->pageCount();
}

bool PrintPreviewWindow::canStart() const
{
    // A printer that cannot be used for a preview is reported here, so callers can check before
    // showing the window.
    return m_printer.isValid();
}

void PrintPreviewWindow::requestPrint()
{
    // The flag is set before close() so that closeEvent, which runs inside close(), reports the
    // close as a print request.
    m_printRequested = true;
    close();
}

void PrintPreviewWindow::updatePageLabel()
{
    // addWidget makes the toolbar the parent of the label's action, and widgetForAction returns
    // the label itself. The text reads, for example, " 3 / 12 ".
    if (auto *label = qobject_cast<QLabel *>(static_cast<QToolBar *>(m_pageLabelAction->parent())
                                                 ->widgetForAction(m_pageLabelAction)))
        label->setText(
            QStringLiteral(" %1 / %2 ").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

void PrintPreviewWindow::closeEvent(QCloseEvent *event)
{
    // The base handler runs first so its acceptance decides. m_closed keeps closed from being
    // emitted a second time if another close event arrives before the window is deleted.
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !m_closed) {
        m_closed = true;
        emit closed(m_printRequested);
    }
}

} // namespace zumvo
