#pragma once

#include "dialogs/dialogtemplate.h"
#include "dialogs/sheetpage.h"

#include <span>

class QAbstractButton;
class QLineEdit;

namespace zumvo {

class AppContext;
struct AnalysisSettings;

// What the option pages share: a page laid out from a dialog template, its controls found by
// id, the settings it shows, filled in once when it is first shown.
class CSettingsPage : public CSheetPage
{
    Q_OBJECT
public:
    // Shows the settings in the controls; runs when the page is first shown.
    void OnInitDialog();

protected:
    CSettingsPage(AnalysisSettings &settings, const AppContext &app, QWidget *parent);

    // Builds the template's controls and tells the sheet the page's size (dialog units).
    DialogUnits buildPage(std::span<const TemplateItem> items, int width, int height);
    QAbstractButton *button(unsigned id) const;
    QLineEdit *edit(unsigned id) const;
    // Checks the button of a radio group at index; an index outside the group checks none.
    void checkRadio(std::span<const unsigned> group, int index);
    // The index of the group's checked button, or fallback when none is.
    int checkedRadio(std::span<const unsigned> group, int fallback) const;
    // The controls show the settings (OnInitDialog has run).
    bool initialized() const { return m_initialized; }

    void showEvent(QShowEvent *event) override;
    // Fills the controls from the settings, for OnInitDialog.
    virtual void showSettings() = 0;

    AnalysisSettings &m_settings;
    const AppContext &m_app;

private:
    bool m_initialized = false;
};

} // namespace zumvo
