#pragma once

#include <QWidget>

namespace zumvo {

// The "Options" page of the main sheet. Its controls (programs to run, project folder,
// autosize, sorting, tool tips, preview, print font) are not built yet: the page is empty.
class COptionsPage : public QWidget
{
    Q_OBJECT
public:
    explicit COptionsPage(QWidget *parent = nullptr);
};

} // namespace zumvo
