#pragma once

#include "results/sitechecks.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLineEdit;

namespace zumvo {

// "Checks": the keyword checks of the Compare page, one box per rule, with the values of
// first-words and density. OK takes them only when every ticked rule's value reads as
// --check reads it; otherwise the box says what is wrong and the dialog stays.
class ChecksDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ChecksDialog(const std::vector<SiteCheck> &checks, QWidget *parent = nullptr);

    // The ticked rules in the rules' order; valid after OK.
    const std::vector<SiteCheck> &checks() const { return m_checks; }
    // The value edits, for first-words N and density MIN-MAX.
    QLineEdit *wordsEdit() const { return m_words; }
    QLineEdit *densityEdit() const { return m_density; }
    QCheckBox *ruleBox(SiteRule rule) const;

    void accept() override;

private:
    std::vector<SiteCheck> m_checks;
    std::vector<std::pair<SiteRule, QCheckBox *>> m_boxes;
    QLineEdit *m_words = nullptr;
    QLineEdit *m_density = nullptr;
};

// Shows the dialog over parent with the checks stored in store, and stores what OK takes.
// Returns whether the checks were taken.
bool editSiteChecks(SettingsStore &store, QWidget *parent);

} // namespace zumvo
