#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

class QPrintPreviewWidget;
class QAction;

namespace zumvo {

// The preview's menu ("&File" > "&Print..."), and the command id of its "&Print...".
inline constexpr int kPreviewMenuId = 167;
inline constexpr int kPrintCommandId = 57607;

// Top-level preview of a report on the default printer: pages as its previewWidget() asks
// them of the report, with navigation, zoom, "&File" > "&Print..." and Close. It tells when
// it has closed, and whether Print closed it.
class PrintPreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    // owner: the window the preview belongs to. Under a modal sheet only the sheet's own
    // windows take input, so the preview has to be one of them.
    explicit PrintPreviewWindow(int menuId, QWidget *owner = nullptr);
    ~PrintPreviewWindow() override;

    int menuId() const { return m_menuId; }
    int pageCount() const;
    QPrintPreviewWidget *previewWidget() const { return m_view; }
    QAction *printAction() const { return m_printAction; }
    // False when the default printer cannot be used for a preview.
    bool canStart() const;
    // Closes the preview and then asks for the report to be printed.
    void requestPrint();

signals:
    // Once the window has closed; printRequested when Print closed it.
    void closed(bool printRequested);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updatePageLabel();

    int m_menuId;
    QPrinter m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_pageLabelAction = nullptr;
    bool m_printRequested = false;
    bool m_closed = false;
};

} // namespace zumvo
