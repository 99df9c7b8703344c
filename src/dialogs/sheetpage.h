#pragma once

#include "dialogs/buttonstyler.h"

#include <QEvent>
#include <QWidget>

class QKeyEvent;

namespace zumvo {

// A page of the main sheet. The sheet talks to its pages only through this, so a new page
// needs no change in the sheet beyond adding it.
class CSheetPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Context number of the page's help topic.
    virtual int helpContext() const = 0;
    // The sheet calls it whenever the page becomes the active one: a page whose dirty flag
    // is set (options changed since it was built) clears the flag and rebuilds.
    void OnSetActive()
    {
        if (int *flag = dirtyFlag(); flag && *flag) {
            *flag = 0;
            rebuild();
        }
    }
    // The sheet asks the active page before another page is shown or the sheet closes: a
    // page takes its controls' values here, and false keeps it shown (bad input).
    virtual bool OnKillActive() { return true; }
    // A key pressed anywhere on the sheet while this page is shown, before the key is
    // dispatched; it goes on to normal processing afterwards.
    virtual void keyBeforeDispatch(const QKeyEvent &) {}
    // Ctrl+P: prints as the page's own Print command does; a page without one ignores it.
    virtual void printPage() {}
    // Print chosen in a preview of one of the page's lists. False when the page has no print
    // of its own, and the previewed list prints itself.
    virtual bool printFromPreview() { return false; }

signals:
    // Work the user watches began (a run with its own progress display): nothing may cover
    // the window now, so the sheet closes its splash.
    void longOperationStarted();

protected:
    // The settings flag that tells the page to rebuild; none for a page without results.
    virtual int *dirtyFlag() { return nullptr; }
    // Brings the page up to the options now in force.
    virtual void rebuild() {}

    bool event(QEvent *event) override
    {
        // Once the page has built its controls and is about to be shown first.
        if (event->type() == QEvent::Polish)
            m_buttonStyler.Attach(this);
        return QWidget::event(event);
    }

private:
    ButtonStyler m_buttonStyler;
};

} // namespace zumvo
