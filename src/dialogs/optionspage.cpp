#include "dialogs/optionspage.h"

namespace zumvo {

COptionsPage::COptionsPage(AnalysisSettings &, const AppContext &, QWidget *parent)
    : CSheetPage(parent)
{
    setObjectName(QStringLiteral("optionsPage"));
}

} // namespace zumvo
