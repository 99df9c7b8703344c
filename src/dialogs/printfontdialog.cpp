/*
 * Lets the user pick a print font family from the installed scalable families and a point size,
 * showing a regular and a bold sample of the choice. The constructor fills the list and the spin
 * box before connecting their change signals, then draws the sample once itself. After that, each
 * change redraws it through updateSample, which reads the choice back through family and
 * pointSize.
 */
#include "dialogs/printfontdialog.h"

#include "texts/texts.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace zumvo {

PrintFontDialog::PrintFontDialog(const QString &family, int points, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("printFontDialog"));
    setWindowTitle(loadString(21802));

    m_families = new QListWidget(this);
    m_families->setObjectName(QStringLiteral("familyList"));
    // Families that scale to any size, as a printer needs; symbol fonts print no words.
    for (const QString &name : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(name) ||
            !(QFontDatabase::isSmoothlyScalable(name) || QFontDatabase::isScalable(name)))
            continue;
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(name);
        // Only a family whose sole writing system is Symbol is dropped; one that also lists
        // another system stays.
        if (systems.size() == 1 && systems.front() == QFontDatabase::Symbol)
            continue;
        m_families->addItem(name);
    }
    // A family that is not installed is shown as the one that prints in its place.
    const QString shown = QFontInfo(QFont(family)).family();
    // MatchFixedString compares whole names without regard to case, and the exact name is tried
    // before the substituted one. With neither listed, the first row is chosen; an empty list
    // leaves none current, for which family returns an empty string.
    QList<QListWidgetItem *> found = m_families->findItems(family, Qt::MatchFixedString);
    if (found.isEmpty())
        found = m_families->findItems(shown, Qt::MatchFixedString);
    if (!found.isEmpty())
        m_families->setCurrentItem(found.front());
    else if (m_families->count() > 0)
        m_families->setCurrentRow(0);

    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("sizeBox"));
    m_size->setRange(kSmallest, kLargest);
    // Out-of-range sizes are clamped: 100 points opens at 72 and 2 at 4. For 0 or less, the dialog
    // font's point size is clamped the same way.
    m_size->setValue(
        std::clamp(points > 0 ? points : QFontInfo(font()).pointSize(), kSmallest, kLargest));

    auto *sampleGroup = new QGroupBox(loadString(21805), this);
    m_sample = new QLabel(sampleGroup);
    m_sample->setObjectName(QStringLiteral("sample"));
    m_boldSample = new QLabel(sampleGroup);
    m_boldSample->setObjectName(QStringLiteral("boldSample"));
    for (QLabel *label : {m_sample, m_boldSample}) {
        label->setText(QStringLiteral("AaBbYyZz 0123 %"));
        // At least three dialog-font lines high, whatever size is chosen.
        label->setMinimumHeight(fontMetrics().height() * 3);
    }
    auto *sampleLayout = new QVBoxLayout(sampleGroup);
    sampleLayout->addWidget(m_sample);
    sampleLayout->addWidget(m_boldSample);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(loadString(21803), m_families);
    form->addRow(loadString(21804), m_size);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sampleGroup);
    layout->addWidget(buttons);

    connect(m_families, &QListWidget::currentRowChanged, this, [this] { updateSample(); });
    connect(m_size, &QSpinBox::valueChanged, this, [this] { updateSample(); });
    // The connections above came after the initial selection and size were set, so they did not
    // fire for them.
    updateSample();
}

QString PrintFontDialog::family() const
{
    const QListWidgetItem *item = m_families->currentItem();
    return item ? item->text() : QString();
}

int PrintFontDialog::pointSize() const
{
    return m_size->value();
}

void PrintFontDialog::updateSample()
{
    QFont font(family());
    font.setPointSize(pointSize());
    m_sample->setFont(font);
    font.setBold(true);
    m_boldSample->setFont(font);
}

} // namespace zumvo
