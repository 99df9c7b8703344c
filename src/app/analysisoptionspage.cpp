#include "app/analysisoptionspage.h"

namespace zumvo {

CAnalysisOptionsPage::CAnalysisOptionsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("analysisOptionsPage"));
}

} // namespace zumvo
