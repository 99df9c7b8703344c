#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QSpinBox;

namespace zumvo {

// The print font choice: a family and a size in points, which is all the printout takes
// (it prints in the family's regular and bold weights). No styles or effects are offered, as
// the printout would ignore them. The sample shows both weights.
class PrintFontDialog : public QDialog
{
    Q_OBJECT
public:
    // Opens on family (or the family it resolves to, when that is not installed) and points
    // (the dialog font's size for 0 or less).
    PrintFontDialog(const QString &family, int points, QWidget *parent = nullptr);

    QString family() const;
    int pointSize() const;

    static constexpr int kSmallest = 4;
    static constexpr int kLargest = 72;

private:
    void updateSample();

    QListWidget *m_families;
    QSpinBox *m_size;
    QLabel *m_sample;
    QLabel *m_boldSample;
};

} // namespace zumvo
