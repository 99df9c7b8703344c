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

    static constexpr int kHelpContext = 3;
    int helpContext() const override { return kHelpContext; }
};

} // namespace zumvo
