/*
 * Builds the Analysis Options settings page from template 104 and keeps a copy of the analysis
 * options that the controls show and edit. Two tables pair control ids with the fields they stand
 * for: collect slots in AnalysisOptions::Collect, and member pointers to int options. showOptions
 * walks these pairs to set the boxes, and OnKillActive walks them the other way to read the boxes
 * back. Group-word-forms and hide-stop-words are kept directly on the settings rather than in the
 * options, and changing either one marks the statistics dirty. The up-down arrows are the only
 * control created outside the template.
 */
#include "app/analysisoptionspage.h"

#include "dialogs/dataexchange.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/updowncontrol.h"
#include "engine/analysissettings.h"
#include "results/bytestext.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace zumvo {
namespace {

using namespace AnalysisOptionsIds;

// Template 104, in dialog units.
constexpr TemplateItem kTemplate[] = {
    {TemplateItem::GroupBox, 0, 21400, 4, 4, 190, 176, "collectGroup"},
    {TemplateItem::CheckBox, kTitleWords, 21401, 12, 16, 178, 10, "titleWords"},
    {TemplateItem::CheckBox, kHeading, 21402, 12, 29, 178, 10, "heading"},
    {TemplateItem::CheckBox, kDadAravs, 21403, 12, 42, 178, 10, "dadAravs"},
    {TemplateItem::CheckBox, kDescriptionWords, 21404, 12, 55, 178, 10, "descriptionWords"},
    {TemplateItem::CheckBox, kBodyWords, 21405, 12, 68, 178, 10, "bodyWords"},
    {TemplateItem::CheckBox, kCommentWords, 21406, 12, 81, 178, 10, "commentWords"},
    {TemplateItem::CheckBox, kAltWords, 21407, 12, 94, 178, 10, "altWords"},
    {TemplateItem::CheckBox, kLinkWords, 21408, 12, 107, 178, 10, "linkWords"},
    {TemplateItem::CheckBox, kLinkTextWords, 21409, 12, 120, 178, 10, "linkTextWords"},
    {TemplateItem::CheckBox, kCustomWords, 21410, 12, 133, 178, 10, "customWords"},
    {TemplateItem::LineEdit, kOpeningMarker, 0, 24, 147, 80, 13, "openingMarker"},
    {TemplateItem::LineEdit, kClosingMarker, 0, 108, 147, 80, 13, "closingMarker"},
    {TemplateItem::Label, 0, 21411, 6, 188, 118, 10, "minLengthCaption"},
    {TemplateItem::LineEdit, kMinWordLength, 0, 126, 186, 22, 13, "minWordLength"},
    {TemplateItem::Custom, kMinWordLengthArrows, 0, 148, 186, 9, 13, "minWordLengthArrows"},
    {TemplateItem::Label, 0, 21412, 160, 188, 36, 10, "minLengthUnit"},
    {TemplateItem::CheckBox, kCaseInsensitive, 21413, 200, 8, 200, 10, "caseInsensitive"},
    {TemplateItem::CheckBox, kCheckMultipleDadarav, 21414, 200, 21, 200, 10,
     "checkMultipleDadarav"},
    {TemplateItem::CheckBox, kMinusJoin, 21415, 200, 34, 200, 10, "minusJoin"},
    {TemplateItem::CheckBox, kUnderscoreJoin, 21416, 200, 47, 200, 10, "underscoreJoin"},
    {TemplateItem::CheckBox, kSlashJoin, 21417, 200, 60, 200, 10, "slashJoin"},
    {TemplateItem::CheckBox, kNoNumericWords, 21418, 200, 73, 200, 10, "noNumericWords"},
    {TemplateItem::CheckBox, kNoWordsWithEmbeddedNumbers, 21419, 200, 86, 200, 10,
     "noWordsWithEmbeddedNumbers"},
    {TemplateItem::CheckBox, kKillWordTerminalS, 21420, 200, 99, 200, 10, "killWordTerminalS"},
    {TemplateItem::GroupBox, 0, 21421, 196, 114, 204, 52, "showAlsoGroup"},
    {TemplateItem::RadioButton, kShowNothing, 21422, 204, 126, 190, 10, "showNothing"},
    {TemplateItem::RadioButton, kShowCharacterCount, 21423, 204, 138, 190, 10,
     "showCharacterCount"},
    {TemplateItem::RadioButton, kShowWordPercent, 21424, 204, 150, 190, 10, "showWordPercent"},
    {TemplateItem::CheckBox, kShowTotalWordCount, 21425, 200, 172, 200, 10, "showTotalWordCount"},
    {TemplateItem::CheckBox, kShowTotalCharacterCount, 21426, 200, 185, 200, 10,
     "showTotalCharacterCount"},
    // Below the others, so none of them moves.
    {TemplateItem::CheckBox, kGroupWordForms, 22137, 6, 204, 188, 10, "groupWordForms"},
    {TemplateItem::CheckBox, kHideStopWords, 22138, 200, 204, 200, 10, "hideStopWords"},
};
// The widest rows reach 200 + 200 = 400 units and the lowest reach 204 + 10 = 214, so 404 by 218
// leaves a 4-unit margin on the right and at the bottom.
constexpr int kTemplateWidth = 404;
constexpr int kTemplateHeight = 218;

// The collect check boxes and the slot each one stands for.
struct CollectBox
{
    unsigned id;
    WordCategory slot;
};
// slot indexes m_options.Collect. A non-zero entry there shows as a checked box, and reading back
// stores 1 or 0.
constexpr CollectBox kCollectBoxes[] = {
    {kTitleWords, Title},       {kHeading, Header},
    {kDadAravs, MetaDadarav},   {kDescriptionWords, Description},
    {kBodyWords, Body},         {kCommentWords, Comment},
    {kAltWords, Alternate},     {kLinkWords, Link},
    {kLinkTextWords, LinkText}, {kCustomWords, Custom},
};

// The other check boxes and their options.
struct FlagBox
{
    unsigned id;
    // A pointer to an int member, so one loop can read or write every option through
    // m_options.*flag.
    int AnalysisOptions::*flag;
};
constexpr FlagBox kFlagBoxes[] = {
    {kCaseInsensitive, &AnalysisOptions::CaseInsensitive},
    {kCheckMultipleDadarav, &AnalysisOptions::CheckMultipleDadarav},
    {kMinusJoin, &AnalysisOptions::MinusJoin},
    {kUnderscoreJoin, &AnalysisOptions::UnderscoreJoin},
    {kSlashJoin, &AnalysisOptions::SlashJoin},
    {kNoNumericWords, &AnalysisOptions::NoNumericWords},
    {kNoWordsWithEmbeddedNumbers, &AnalysisOptions::NoWordsWithEmbeddedNumbers},
    {kKillWordTerminalS, &AnalysisOptions::KillWordTerminalS},
    {kShowTotalWordCount, &AnalysisOptions::ShowTotalWordCount},
    {kShowTotalCharacterCount, &AnalysisOptions::ShowTotalCharacterCount},
};

// The radio group, in the order of ColumnShowAlso.
constexpr unsigned kShowAlsoButtons[] = {kShowNothing, kShowCharacterCount, kShowWordPercent};

// One range serves both the arrows and the check made when the page is left, so the arrows never
// step to a value that the check would refuse.
constexpr int kMinLength = 0;
constexpr int kMaxLength = 999;

} // namespace

CAnalysisOptionsPage::CAnalysisOptionsPage(AnalysisSettings &settings, const AppContext &app,
                                           QWidget *parent)
    : CSettingsPage(settings, app, parent)
{
    setObjectName(QStringLiteral("analysisOptionsPage"));
    buildControls();
}

void CAnalysisOptionsPage::buildControls()
{
    // The arrows row is of kind Custom, so the control is made here and given the rectangle of its
    // own row in kTemplate, using the units that buildPage returns.
    const DialogUnits units = buildPage(kTemplate, kTemplateWidth, kTemplateHeight);
    auto *arrows = new UpDownControl(this);
    setControlId(arrows, kMinWordLengthArrows, WindowKind::Other);
    for (const TemplateItem &item : kTemplate)
        if (item.id == kMinWordLengthArrows)
            placeControl(arrows, item, units);
    arrows->setBuddy(edit(kMinWordLength));
    // The page checks the value only when it is left; the arrows stay inside that range.
    arrows->setRange(kMinLength, kMaxLength);
    // Enables or disables the marker edits as soon as the custom box changes, not only when the
    // settings are shown again.
    connect(button(kCustomWords), &QAbstractButton::toggled, this, [this] { updateMarkerEdits(); });
}

void CAnalysisOptionsPage::showSettings()
{
    // Reloads the page's copy from the settings, so any edit that was not taken is discarded. The
    // explicit updateMarkerEdits call after showOptions covers the case where setChecked leaves
    // the custom box unchanged and so emits no toggled signal.
    m_options = analysisOptionsOf(m_settings);
    showOptions();
    updateMarkerEdits();
}

void CAnalysisOptionsPage::showOptions()
{
    for (const CollectBox &b : kCollectBoxes)
        button(b.id)->setChecked(m_options.Collect[b.slot] != 0);
    for (const FlagBox &b : kFlagBoxes)
        button(b.id)->setChecked(m_options.*b.flag != 0);
    // A stored value outside the group checks none of its buttons.
    checkRadio(kShowAlsoButtons, m_options.ColumnShowAlso);
    edit(kOpeningMarker)->setText(textFromUtf8(m_options.OpeningMarker));
    edit(kClosingMarker)->setText(textFromUtf8(m_options.ClosingMarker));
    edit(kMinWordLength)->setText(QString::number(m_options.MinWordLength));
    button(kGroupWordForms)->setChecked(m_settings.GroupWordForms != 0);
    button(kHideStopWords)->setChecked(m_settings.HideStopWords != 0);
}

void CAnalysisOptionsPage::updateMarkerEdits()
{
    // The markers only matter while the custom region is collected.
    const bool custom = button(kCustomWords)->isChecked();
    edit(kOpeningMarker)->setEnabled(custom);
    edit(kClosingMarker)->setEnabled(custom);
}

bool CAnalysisOptionsPage::OnKillActive()
{
    // Before the controls have been filled there is nothing to read, so leaving succeeds and the
    // settings stay as they are.
    if (!initialized())
        return true;
    // Starting from the stored copy keeps any field that has no control of its own.
    AnalysisOptions read = m_options;
    for (const CollectBox &b : kCollectBoxes)
        read.Collect[b.slot] = button(b.id)->isChecked() ? 1 : 0;
    for (const FlagBox &b : kFlagBoxes)
        read.*b.flag = button(b.id)->isChecked() ? 1 : 0;
    read.ColumnShowAlso = checkedRadio(kShowAlsoButtons, read.ColumnShowAlso);
    // The markers go back as UTF-8, the same encoding textFromUtf8 read them in, so unchanged text
    // makes the round trip unaltered.
    read.OpeningMarker = edit(kOpeningMarker)->text().toStdString();
    read.ClosingMarker = edit(kClosingMarker)->text().toStdString();
    // Text such as "abc" or "1000" gives no value here. In that case the function has already told
    // the user why.
    const std::optional<int> length = exchangeInteger(edit(kMinWordLength), kMinLength, kMaxLength);
    // The other options are taken even when the length is refused; the length keeps its
    // previous value until it is put right.
    if (length)
        read.MinWordLength = *length;
    m_options = read;
    // The options are written to the settings each time the page is left, even when nothing has
    // changed.
    storeAnalysisOptions(m_options, m_settings);
    const int group = button(kGroupWordForms)->isChecked() ? 1 : 0;
    const int hide = button(kHideStopWords)->isChecked() ? 1 : 0;
    // Only a real change to either box sets StatisticsDirty. This code sets the flag but never
    // clears it.
    if (group != m_settings.GroupWordForms || hide != m_settings.HideStopWords) {
        m_settings.GroupWordForms = group;
        m_settings.HideStopWords = hide;
        m_settings.StatisticsDirty = 1;
    }
    // False keeps the page open until the length is a whole number from 0 to 999.
    return length.has_value();
}

} // namespace zumvo
