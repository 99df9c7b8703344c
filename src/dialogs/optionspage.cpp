#include "dialogs/optionspage.h"

namespace zumvo {

COptionsPage::COptionsPage(QWidget *parent)
    : CSheetPage(parent)
{
    setObjectName(QStringLiteral("optionsPage"));
}

} // namespace zumvo
