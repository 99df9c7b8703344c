#pragma once

#include <QWidget>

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
    // The sheet calls it whenever the page becomes the active one: a page whose options
    // changed since (its dirty flag) brings itself up to date.
    virtual void OnSetActive() {}
    // Ctrl+P: prints as the page's own Print command does; a page without one ignores it.
    virtual void printPage() {}
    // Print chosen in a preview of one of the page's lists. False when the page has no print
    // of its own, and the previewed list prints itself.
    virtual bool printFromPreview() { return false; }
};

} // namespace zumvo
