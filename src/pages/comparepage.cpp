#include "pages/comparepage.h"

namespace zumvo {

CCompare::CCompare(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("comparePage"));
}

} // namespace zumvo
