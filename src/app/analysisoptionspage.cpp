#include "app/analysisoptionspage.h"

namespace zumvo {

CAnalysisOptionsPage::CAnalysisOptionsPage(QWidget *parent)
    : CSheetPage(parent)
{
    setObjectName(QStringLiteral("analysisOptionsPage"));
}

} // namespace zumvo
