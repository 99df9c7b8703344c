#include "reportlist/printpreviewwindow.h"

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
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("printPreview"));
    setCentralWidget(m_view);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewWindow::updatePageLabel);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    m_printAction = file->addAction(tr("&Print...\tCtrl+P"));
    m_printAction->setObjectName(QStringLiteral("printAction"));
    m_printAction->setData(kPrintCommandId);
    // The text after the tab is only a label; the shortcut has to be set.
    m_printAction->setShortcut(QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, &PrintPreviewWindow::requestPrint);

    QToolBar *bar = addToolBar(tr("Preview"));
    bar->setObjectName(QStringLiteral("previewToolBar"));
    bar->setMovable(false);
    QAction *printButton = bar->addAction(tr("Print..."));
    connect(printButton, &QAction::triggered, this, &PrintPreviewWindow::requestPrint);
    // Close beside Print: at the end it would fall into the overflow menu on small screens.
    bar->addAction(tr("Close"), this, &QWidget::close)->setShortcut(QKeySequence::Close);
    bar->addSeparator();
    const auto go = [this](int delta, bool absolute) {
        const int page = absolute ? delta : m_view->currentPage() + delta;
        m_view->setCurrentPage(std::clamp(page, 1, std::max(1, m_view->pageCount())));
        updatePageLabel();
    };
    bar->addAction(tr("First"), this, [go] { go(1, true); });
    bar->addAction(tr("Previous"), this, [go] { go(-1, false); })
        ->setShortcut(QKeySequence::MoveToPreviousPage);
    m_pageLabelAction = bar->addWidget(new QLabel(this));
    bar->addAction(tr("Next"), this, [go] { go(1, false); })
        ->setShortcut(QKeySequence::MoveToNextPage);
    bar->addAction(tr("Last"), this, [this, go] { go(m_view->pageCount(), true); });
    bar->addSeparator();
    bar->addAction(tr("Zoom In"), m_view, [this] { m_view->zoomIn(); })
        ->setShortcut(QKeySequence::ZoomIn);
    bar->addAction(tr("Zoom Out"), m_view, [this] { m_view->zoomOut(); })
        ->setShortcut(QKeySequence::ZoomOut);
    bar->addAction(tr("Fit Width"), m_view, &QPrintPreviewWidget::fitToWidth);
    bar->addAction(tr("Whole Page"), m_view, &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    bar->addAction(tr("One Page"), m_view, &QPrintPreviewWidget::setSinglePageViewMode);
    bar->addAction(tr("Two Pages"), m_view, &QPrintPreviewWidget::setFacingPagesViewMode);
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

int PrintPreviewWindow::pageCount() const
{
    return m_view->pageCount();
}

bool PrintPreviewWindow::canStart() const
{
    return m_printer.isValid();
}

void PrintPreviewWindow::requestPrint()
{
    m_printRequested = true;
    close();
}

void PrintPreviewWindow::updatePageLabel()
{
    if (auto *label = qobject_cast<QLabel *>(static_cast<QToolBar *>(m_pageLabelAction->parent())
                                                 ->widgetForAction(m_pageLabelAction)))
        label->setText(
            QStringLiteral(" %1 / %2 ").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

void PrintPreviewWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && !m_closed) {
        m_closed = true;
        emit closed(m_printRequested);
    }
}

} // namespace zumvo
