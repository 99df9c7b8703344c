#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

class QPrintPreviewWidget;
class QAction;

namespace zumvo {

class CReportPrinter;

// Top-level preview of a report on the default printer: pages as the printout draws them,
// with navigation, zoom, "&File" > "&Print..." and Close. It tells its report when it closes.
class PrintPreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    // owner: the window the preview belongs to. Under a modal sheet only the sheet's own
    // windows take input, so the preview has to be one of them.
    PrintPreviewWindow(CReportPrinter *report, int menuId, QWidget *owner = nullptr);
    ~PrintPreviewWindow() override;

    int menuId() const { return m_menuId; }
    int pageCount() const;
    QPrintPreviewWidget *previewWidget() const { return m_view; }
    QAction *printAction() const { return m_printAction; }
    // False when the default printer cannot be used for a preview.
    bool canStart() const;
    // Closes the preview and then asks for the report to be printed.
    void requestPrint();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updatePageLabel();

    CReportPrinter *m_report;
    int m_menuId;
    QPrinter m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_pageLabelAction = nullptr;
    bool m_printRequested = false;
    bool m_closed = false;
};

} // namespace zumvo
