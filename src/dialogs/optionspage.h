#pragma once

#include "dialogs/sheetpage.h"

namespace zumvo {

// The "Options" page of the main sheet. Its controls (programs to run, project folder,
// autosize, sorting, tool tips, preview, print font) are not built yet: the page is empty.
class COptionsPage : public CSheetPage
{
    Q_OBJECT
public:
    explicit COptionsPage(QWidget *parent = nullptr);

    static constexpr int kHelpContext = 4;
    int helpContext() const override { return kHelpContext; }
};

} // namespace zumvo
