#pragma once

#include "dialogs/sheetpage.h"

namespace zumvo {

// The "Compare" page of the main sheet. The keyword comparison across files is not built
// yet: the page is empty.
class CCompare : public CSheetPage
{
    Q_OBJECT
public:
    explicit CCompare(QWidget *parent = nullptr);

    // The page's "&Menu" button; the sheet's layout never moves it.
    static constexpr unsigned kMenuButton = 11001;

    static constexpr int kHelpContext = 3;
    int helpContext() const override { return kHelpContext; }
};

} // namespace zumvo
