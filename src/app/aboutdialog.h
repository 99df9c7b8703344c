#pragma once

#include <QDialog>

namespace zumvo {

// The About box (dialog 101): product names, version values and the maker's addresses.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    static QString caption();
};

} // namespace zumvo
