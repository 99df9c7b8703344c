#include "dialogs/optionspage.h"

namespace zumvo {

COptionsPage::COptionsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("optionsPage"));
}

} // namespace zumvo
