#include "pages/comparepage.h"

namespace zumvo {

CCompare::CCompare(QWidget *parent)
    : CSheetPage(parent)
{
    setObjectName(QStringLiteral("comparePage"));
}

} // namespace zumvo
