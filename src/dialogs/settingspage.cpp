/*
 * Base of the option pages: it builds a page from a dialog template, finds its controls by id and
 * fills them from the settings the first time the page is shown. That first fill runs through
 * showEvent, then OnInitDialog, then the derived showSettings.
 */
#include "dialogs/settingspage.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace zumvo {

CSettingsPage::CSettingsPage(AnalysisSettings &settings, const AppContext &app, QWidget *parent)
    : CSheetPage(parent)
    , m_settings(settings)
    , m_app(app)
{}

void CSettingsPage::OnInitDialog()
{
    // Set first, so showSettings already sees the page as initialized.
    m_initialized = true;
    showSettings();
}

DialogUnits CSettingsPage::buildPage(std::span<const TemplateItem> items, int width, int height)
{
    buildTemplate(this, items);
    const DialogUnits units = DialogUnits::forFont(font());
    setProperty("templateSize", units.toPixels(0, 0, width, height).size());
    return units;
}

QAbstractButton *CSettingsPage::button(unsigned id) const
{
    return qobject_cast<QAbstractButton *>(findControl(this, id));
}

QLineEdit *CSettingsPage::edit(unsigned id) const
{
    return qobject_cast<QLineEdit *>(findControl(this, id));
}

void CSettingsPage::checkRadio(std::span<const unsigned> group, int index)
{
    // Exclusive buttons cannot all be unchecked: the group lets go of that while it is set.
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
        QAbstractButton *radio = button(group[static_cast<std::size_t>(i)]);
        // With a group of three, index 1 checks the second button and unchecks the others; -1
        // unchecks all of them.
        radio->setAutoExclusive(false);
        radio->setChecked(index == i);
        radio->setAutoExclusive(true);
    }
}

int CSettingsPage::checkedRadio(std::span<const unsigned> group, int fallback) const
{
    for (int i = 0; i < static_cast<int>(group.size()); ++i)
        if (button(group[static_cast<std::size_t>(i)])->isChecked())
            return i;
    return fallback;
}

void CSettingsPage::showEvent(QShowEvent *event)
{
    // Runs before the base handler, so the controls hold the settings before the page appears;
    // later shows do not refill them.
    if (!m_initialized)
        OnInitDialog();
    CSheetPage::showEvent(event);
}

} // namespace zumvo
