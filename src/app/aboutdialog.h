#pragma once

#include "dialogs/staticlink.h"

#include <QDialog>

namespace zumvo {

// The About box (dialog 101): product names, version values and the maker's addresses.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // opener: how the two links open their targets (the desktop unless a test records them).
    explicit AboutDialog(QWidget *parent = nullptr, const CStaticLink::Opener &opener = {});

    static QString caption();
};

} // namespace zumvo
