/*
 * Lets the user pick which site rules the Compare page checks, and edit the values of the two
 * rules that take one. The constructor builds one row per entry of kRows. It ticks a box when any
 * given check has that rule, and fills the two value edits from those checks or from the rules'
 * defaults. accept turns each ticked box back into check text and parses it. It then either stores
 * the whole list and closes, or warns at the first text that fails and keeps the dialog open.
 * editSiteChecks wraps this dialog around the settings store.
 */
#include "pages/checksdialog.h"

#include "results/usermessage.h"
#include "texts/texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zumvo {
namespace {

// Pairs a rule with the id of the text its box shows.
struct RuleRow
{
    SiteRule rule;
    int textId;
};

// The dialog's rows, in the order the reports list the rules.
constexpr RuleRow kRows[] = {
    {SiteRule::Title, 22032},       {SiteRule::Description, 22033}, {SiteRule::Heading, 22034},
    {SiteRule::FirstWords, 22035},  {SiteRule::Alt, 22036},         {SiteRule::Density, 22037},
    {SiteRule::UniqueTitle, 22038},
};

// The part of the check's name after its first '=', or an empty string when the name has none; a
// name "a=3" gives "3".
std::string valueText(const SiteCheck &check)
{
    const std::string name = check.name();
    const std::size_t equals = name.find('=');
    return equals == std::string::npos ? std::string() : name.substr(equals + 1);
}

} // namespace

ChecksDialog::ChecksDialog(const std::vector<SiteCheck> &checks, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("checksDialog"));
    setWindowTitle(loadString(22030));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(loadString(22031), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    // The defaults show until a stored check says otherwise.
    SiteCheck firstWords{SiteRule::FirstWords};
    SiteCheck density{SiteRule::Density};
    // A later check of the same rule replaces an earlier one, so the last one given fills the
    // edit.
    for (const SiteCheck &c : checks) {
        if (c.rule == SiteRule::FirstWords)
            firstWords = c;
        if (c.rule == SiteRule::Density)
            density = c;
    }
    int row = 0;
    for (const RuleRow &r : kRows) {
        auto *box = new QCheckBox(loadString(r.textId), this);
        box->setChecked(std::any_of(checks.begin(), checks.end(),
                                    [&](const SiteCheck &c) { return c.rule == r.rule; }));
        grid->addWidget(box, row, 0);
        m_boxes.emplace_back(r.rule, box);
        if (r.rule == SiteRule::FirstWords || r.rule == SiteRule::Density) {
            auto *edit = new QLineEdit(QString::fromStdString(valueText(
                                           r.rule == SiteRule::Density ? density : firstWords)),
                                       this);
            edit->setObjectName(r.rule == SiteRule::Density ? QStringLiteral("densityEdit")
                                                            : QStringLiteral("wordsEdit"));
            grid->addWidget(edit, row, 1);
            grid->addWidget(
                new QLabel(loadString(r.rule == SiteRule::Density ? 22040 : 22039), this), row, 2);
            (r.rule == SiteRule::Density ? m_density : m_words) = edit;
            // The edit follows its box. toggled fires only on a change, so the edit's starting
            // state is set by hand on the next line.
            connect(box, &QCheckBox::toggled, edit, &QWidget::setEnabled);
            edit->setEnabled(box->isChecked());
        }
        ++row;
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(loadString(21023), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(loadString(21206), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A linear search of the rows built in the constructor; nullptr for a rule without a row.
QCheckBox *ChecksDialog::ruleBox(SiteRule rule) const
{
    for (const auto &[r, box] : m_boxes)
        if (r == rule)
            return box;
    return nullptr;
}

void ChecksDialog::accept()
{
    // Built apart and moved into m_checks only when every ticked rule parses, so a failed OK
    // leaves the previous result in place.
    std::vector<SiteCheck> checks;
    for (const auto &[rule, box] : m_boxes) {
        if (!box->isChecked())
            continue;
        SiteCheck named{rule};
        std::string text = named.name();
        QLineEdit *edit = rule == SiteRule::FirstWords ? m_words
                          : rule == SiteRule::Density  ? m_density
                                                       : nullptr;
        if (edit) {
            // The name without its default value, then the value as typed.
            text = text.substr(0, text.find('=')) + '=' + edit->text().trimmed().toStdString();
        }
        // parseSiteCheck sets error to the id of a text that takes the check text as its argument.
        int error = 0;
        const std::optional<SiteCheck> check = parseSiteCheck(text, &error);
        if (!check) {
            reportMessage(errorMessage(loadString(error).arg(QString::fromStdString(text)),
                                       UserMessage::Icon::Warning),
                          this);
            // Only the two rules with an edit get the focus back; for the others the message is
            // all.
            if (edit) {
                edit->setFocus();
                edit->selectAll();
            }
            return;
        }
        checks.push_back(*check);
    }
    m_checks = std::move(checks);
    QDialog::accept();
}

// Returns false and stores nothing when the dialog is cancelled.
bool editSiteChecks(SettingsStore &store, QWidget *parent)
{
    ChecksDialog dialog(loadSiteChecks(store), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    saveSiteChecks(store, dialog.checks());
    return true;
}

} // namespace zumvo
