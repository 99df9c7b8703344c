#pragma once

#include "dialogs/sheetpage.h"

namespace zumvo {

// The "Analysis Options" page of the main sheet. Its controls (categories, word filters,
// column contents) are not built yet: the page is empty and the stored options apply.
class CAnalysisOptionsPage : public CSheetPage
{
    Q_OBJECT
public:
    explicit CAnalysisOptionsPage(QWidget *parent = nullptr);

    static constexpr int kHelpContext = 5;
    int helpContext() const override { return kHelpContext; }
};

} // namespace zumvo
