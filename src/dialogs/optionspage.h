#pragma once

#include "dialogs/sheetpage.h"

namespace zumvo {

class AppContext;
struct AnalysisSettings;

// The "Options" page of the main sheet. Its controls (programs to run, project folder,
// autosize, sorting, tool tips, preview, print font) are not built yet: the page is empty.
class COptionsPage : public CSheetPage
{
    Q_OBJECT
public:
    COptionsPage(AnalysisSettings &settings, const AppContext &app, QWidget *parent = nullptr);

    static constexpr int kHelpContext = 4;
    int helpContext() const override { return kHelpContext; }
};

} // namespace zumvo
