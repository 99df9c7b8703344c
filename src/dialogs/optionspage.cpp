/*
 * Builds the options page from a fixed control template and keeps it in step with
 * AnalysisSettings. showSettings fills the controls from the settings; some checkboxes and every
 * browse or change button write their setting at once, and OnKillActive gathers the remaining
 * fields when the page is left. Page patterns are kept in the app's store rather than in the
 * settings, and the page cannot be left while they are invalid.
 */
#include "dialogs/optionspage.h"

#include "dialogs/appcontext.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/filefilter.h"
#include "dialogs/folderpicker.h"
#include "dialogs/printfontdialog.h"
#include "engine/analysissettings.h"
#include "engine/optionrules.h"
#include "results/bytestext.h"
#include "results/pagefolder.h"
#include "results/stopwordfiles.h"
#include "results/usermessage.h"
#include "texts/texts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace zumvo {
namespace {

using namespace OptionsIds;

// Template 105, in dialog units.
constexpr TemplateItem kTemplate[] = {
    {TemplateItem::GroupBox, 0, 21500, 4, 4, 402, 64, "runGroup"},
    {TemplateItem::Label, 0, 21501, 12, 19, 48, 9, "openCaption"},
    {TemplateItem::LineEdit, kOpenProgram, 0, 62, 17, 280, 13, "openProgram"},
    {TemplateItem::PushButton, kBrowseOpen, 21502, 348, 16, 50, 14, "browseOpen"},
    {TemplateItem::Label, 0, 21503, 12, 35, 48, 9, "editCaption"},
    {TemplateItem::LineEdit, kEditProgram, 0, 62, 33, 280, 13, "editProgram"},
    {TemplateItem::PushButton, kBrowseEdit, 21502, 348, 32, 50, 14, "browseEdit"},
    {TemplateItem::Label, 0, 21504, 12, 51, 48, 9, "editTextCaption"},
    {TemplateItem::LineEdit, kEditTextProgram, 0, 62, 49, 280, 13, "editTextProgram"},
    {TemplateItem::PushButton, kBrowseEditText, 21502, 348, 48, 50, 14, "browseEditText"},
    {TemplateItem::GroupBox, 0, 21505, 4, 72, 402, 30, "projectGroup"},
    {TemplateItem::Label, 0, 21506, 12, 85, 48, 9, "folderCaption"},
    {TemplateItem::LineEdit, kProjectFolder, 0, 62, 83, 280, 13, "projectFolder"},
    {TemplateItem::PushButton, kBrowseFolder, 21502, 348, 82, 50, 14, "browseFolder"},
    {TemplateItem::CheckBox, kEnableToolTips, 21507, 8, 108, 156, 10, "enableToolTips"},
    {TemplateItem::CheckBox, kDisableSorting, 21508, 8, 122, 156, 10, "disableSorting"},
    {TemplateItem::GroupBox, 0, 21509, 4, 138, 160, 62, "autosizeGroup"},
    {TemplateItem::RadioButton, kAutoSizeNone, 21510, 12, 150, 144, 10, "autoSizeNone"},
    {TemplateItem::RadioButton, kAutoSizeHeader, 21511, 12, 162, 144, 10, "autoSizeHeader"},
    {TemplateItem::RadioButton, kAutoSizeContents, 21512, 12, 174, 144, 10, "autoSizeContents"},
    {TemplateItem::RadioButton, kAutoSizeBoth, 21513, 12, 186, 144, 10, "autoSizeBoth"},
    {TemplateItem::GroupBox, 0, 21514, 172, 104, 234, 96, "printerGroup"},
    {TemplateItem::CheckBox, kEnablePrintPreview, 21515, 180, 116, 200, 10, "enablePrintPreview"},
    {TemplateItem::CheckBox, kEnablePrintFont, 21516, 180, 130, 200, 10, "enablePrintFont"},
    {TemplateItem::GroupBox, 0, 21517, 180, 144, 218, 50, "fontGroup"},
    {TemplateItem::Label, 0, 21518, 188, 158, 30, 9, "fontCaption"},
    {TemplateItem::Label, kFontName, 0, 220, 158, 112, 9, "fontName"},
    {TemplateItem::Label, 0, 21519, 188, 174, 30, 9, "sizeCaption"},
    {TemplateItem::Label, kFontSize, 0, 220, 174, 40, 9, "fontSize"},
    {TemplateItem::PushButton, kChangeFont, 21520, 336, 170, 56, 14, "changeFont"},
    // Below the specified controls, in the page's free bottom margin, so none of them moves;
    // the second under the printer options' boxes, clear of the first's longer translations.
    {TemplateItem::CheckBox, kDensityBars, 21527, 8, 206, 170, 10, "densityBars"},
    {TemplateItem::CheckBox, kLiveResults, 21530, 180, 206, 226, 10, "liveResults"},
    {TemplateItem::Label, 0, 22135, 8, 222, 70, 9, "defaultLanguageCaption"},
    {TemplateItem::LineEdit, kDefaultLanguage, 0, 80, 220, 40, 13, "defaultLanguage"},
    {TemplateItem::PushButton, kEditStopWords, 22136, 128, 219, 110, 14, "editStopWords"},
    {TemplateItem::Label, 0, 22150, 246, 222, 54, 9, "pagePatternsCaption"},
    {TemplateItem::LineEdit, kPagePatterns, 0, 302, 220, 104, 13, "pagePatterns"},
};
// The template's overall size in dialog units, given to buildPage with the items.
constexpr int kTemplateWidth = 410;
constexpr int kTemplateHeight = 238;

// The auto-size radio buttons, handed as one group to checkRadio and checkedRadio together with
// the AutoSizeColumns setting.
constexpr unsigned kAutoSizeButtons[] = {kAutoSizeNone, kAutoSizeHeader, kAutoSizeContents,
                                         kAutoSizeBoth};
// Number of the loaded text that qtFileFilters turns into the name filters of the program browse
// dialog.
constexpr int kProgramFilter = 170;

// Settings keep their text as UTF-8 std::string; this turns it into a QString for the controls.
QString text(const std::string &s)
{
    return textFromUtf8(s);
}

} // namespace

COptionsPage::COptionsPage(AnalysisSettings &settings, const AppContext &app, QWidget *parent)
    : CSettingsPage(settings, app, parent)
{
    setObjectName(QStringLiteral("optionsPage"));
    // Only the controls are built here; their values come later from showSettings.
    buildControls();
}

void COptionsPage::buildControls()
{
    buildPage(kTemplate, kTemplateWidth, kTemplateHeight);
    // These checkboxes write their setting on each click; disable sorting and density bars are
    // only read back in OnKillActive.
    connect(button(kEnableToolTips), &QAbstractButton::clicked, this,
            [this](bool on) { m_settings.EnableToolTips = on ? 1 : 0; });
    connect(button(kEnablePrintPreview), &QAbstractButton::clicked, this,
            [this](bool on) { m_settings.EnablePrintPreview = on ? 1 : 0; });
    connect(button(kLiveResults), &QAbstractButton::clicked, this,
            [this](bool on) { m_settings.LiveResults = on ? 1 : 0; });
    // Changing the print font box also enables or disables the change button and switches the
    // shown font.
    connect(button(kEnablePrintFont), &QAbstractButton::clicked, this,
            [this] { onPrintFontBox(); });
    // The three browse buttons share one handler; the button's id picks the setting and edit to
    // fill.
    for (unsigned id : {kBrowseOpen, kBrowseEdit, kBrowseEditText})
        connect(button(id), &QAbstractButton::clicked, this, [this, id] { browseProgram(id); });
    connect(button(kBrowseFolder), &QAbstractButton::clicked, this,
            [this] { browseProjectFolder(); });
    connect(button(kChangeFont), &QAbstractButton::clicked, this, [this] { changeFont(); });
    connect(button(kEditStopWords), &QAbstractButton::clicked, this, [this] { editStopWords(); });
}

void COptionsPage::editStopWords()
{
    // What is typed counts now, not only once the page is left: the language and the editor.
    m_settings.DefaultLanguage = edit(kDefaultLanguage)->text().trimmed().toStdString();
    m_settings.EditTextButtonRun = edit(kEditTextProgram)->text().toStdString();
    // The file language is asked for only when m_pageSource is set; otherwise an empty string
    // takes its place among the choices given to chooseLanguage.
    const std::string language =
        chooseLanguage({}, m_pageSource ? fileLanguage(m_pageSource()) : std::string(),
                       m_settings.DefaultLanguage, systemLocaleName())
            .language;
    QString error;
    // An empty path means the file could not be made, with the reason left in error.
    const QString path =
        makeUserStopWordFile(language, shippedStopWordFolders(), userStopWordFolder(), &error);
    if (path.isEmpty()) {
        // The loaded text takes the language and the error as its two arguments.
        reportMessage(errorMessage(loadString(22139).arg(QString::fromStdString(language), error)),
                      this);
        return;
    }
    // The page does not open the file itself; whoever receives the signal does.
    emit stopWordFileEditRequested(path);
}

int COptionsPage::screenDpi() const
{
    const QScreen *s = screen();
    // Without a screen, 96 dots per inch is assumed.
    return s ? qRound(s->logicalDotsPerInchY()) : 96;
}

void COptionsPage::showSettings()
{
    const AnalysisSettings &s = m_settings;
    button(kEnableToolTips)->setChecked(s.EnableToolTips != 0);
    button(kDisableSorting)->setChecked(s.DisableSorting != 0);
    button(kDensityBars)->setChecked(s.DensityBars != 0);
    button(kEnablePrintPreview)->setChecked(s.EnablePrintPreview != 0);
    button(kEnablePrintFont)->setChecked(s.EnablePrintFont != 0);
    button(kLiveResults)->setChecked(s.LiveResults != 0);
    checkRadio(kAutoSizeButtons, s.AutoSizeColumns);
    edit(kOpenProgram)->setText(text(s.OpenButtonRun));
    edit(kEditProgram)->setText(text(s.EditButtonRun));
    edit(kEditTextProgram)->setText(text(s.EditTextButtonRun));
    edit(kProjectFolder)->setText(text(s.ProjectPath));
    edit(kDefaultLanguage)->setText(text(s.DefaultLanguage));
    // Without a store, the built-in default patterns are shown.
    edit(kPagePatterns)
        ->setText(
            text(m_app.store ? pagePatterns(*m_app.store) : std::string(kDefaultPagePatterns)));
    showFont(text(s.PrintFontName),
             QString::number(pointSizeForHeight(s.PrintFontHeight, screenDpi())));
    // Called last so that, with the font box unchecked, the dialog's own font replaces the print
    // font just shown, and the change button's state matches the box.
    onPrintFontBox();
}

void COptionsPage::showFont(const QString &name, const QString &size)
{
    static_cast<QLabel *>(findControl(this, kFontName))->setText(name);
    static_cast<QLabel *>(findControl(this, kFontSize))->setText(size);
}

void COptionsPage::onPrintFontBox()
{
    const bool on = button(kEnablePrintFont)->isChecked();
    button(kChangeFont)->setEnabled(on);
    m_settings.EnablePrintFont = on ? 1 : 0;
    if (on)
        return;
    // Without font selection the group shows the dialog's own font; the stored print font
    // stays as it is.
    const QFontInfo info(font());
    showFont(info.family(), QString::number(pointSizeForHeight(-info.pixelSize(), screenDpi())));
}

void COptionsPage::browseProgram(unsigned browseId)
{
    QFileDialog dialog(window());
    // Qt's own file dialog is used instead of the platform's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = qtFileFilters(loadString(kProgramFilter));
    dialog.setNameFilters(filters);
    // The first filter lists programs: the files one may run.
    const auto applyFilter = [&dialog, filters](const QString &chosen) {
        QDir::Filters f = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
        // Example: with the first filter chosen, only runnable files and all folders are listed;
        // any other filter lists every file. AllDirs keeps folders visible whatever the name
        // filter.
        if (filters.indexOf(chosen) == 0)
            f |= QDir::Executable;
        dialog.setFilter(f);
    };
    // Applied again each time another filter is picked in the dialog.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
    // filterSelected does not fire for the filter the dialog opens with, so that one is applied
    // here.
    if (!filters.isEmpty())
        applyFilter(filters.constFirst());
    // Cancelling or choosing nothing leaves the settings and the edit untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const std::string stored = path.toStdString();
    // Any id other than the first two browse buttons counts as the text editor's.
    unsigned editId = kOpenProgram;
    if (browseId == kBrowseOpen) {
        m_settings.OpenButtonRun = stored;
    } else if (browseId == kBrowseEdit) {
        m_settings.EditButtonRun = stored;
        editId = kEditProgram;
    } else {
        m_settings.EditTextButtonRun = stored;
        editId = kEditTextProgram;
    }
    edit(editId)->setText(path);
}

void COptionsPage::browseProjectFolder()
{
    CFolderPicker picker(window());
    picker.SetInitialPath(edit(kProjectFolder)->text());
    if (picker.exec() != QDialog::Accepted)
        return;
    setProjectFolder(picker.GetSelectedPath());
}

void COptionsPage::setProjectFolder(const QString &folder)
{
    // The same text goes into the edit and into ProjectPath, so both always match.
    const QString withSlash = textFromUtf8(withFinalSeparator(folder.toStdString()));
    edit(kProjectFolder)->setText(withSlash);
    m_settings.ProjectPath = withSlash.toStdString();
    // A folder that does not exist (or is a file) is kept as typed; the current directory
    // then stays where it is.
    if (!withSlash.isEmpty())
        QDir::setCurrent(withSlash);
}

void COptionsPage::changeFont()
{
    // Read once so the conversion to a height and back uses the same resolution.
    const int dpi = screenDpi();
    const auto *sizeLabel = static_cast<QLabel *>(findControl(this, kFontSize));
    bool isNumber = false;
    // A size label that is not a number, such as an empty one, passes 0 to the font dialog.
    const int points = sizeLabel->text().toInt(&isNumber);
    PrintFontDialog dialog(static_cast<QLabel *>(findControl(this, kFontName))->text(),
                           isNumber ? points : 0, window());
    // Cancelling or an empty family keeps the stored font as it is.
    if (dialog.exec() != QDialog::Accepted || dialog.family().isEmpty())
        return;
    // The label shows the points that the stored height converts back to, which can differ from
    // the chosen size after rounding.
    const int chosenHeight = heightForPointSize(dialog.pointSize(), dpi);
    m_settings.PrintFontName = dialog.family().toStdString();
    m_settings.PrintFontHeight = chosenHeight;
    showFont(dialog.family(), QString::number(pointSizeForHeight(chosenHeight, dpi)));
}

bool COptionsPage::OnKillActive()
{
    // Before the page is built there is nothing to collect, and leaving is allowed.
    if (!initialized())
        return true;
    // The print font and live results boxes are not gathered here; their clicks already stored
    // them.
    DisplayOptions o;
    o.EnableToolTips = button(kEnableToolTips)->isChecked() ? 1 : 0;
    o.DisableSorting = button(kDisableSorting)->isChecked() ? 1 : 0;
    o.DensityBars = button(kDensityBars)->isChecked() ? 1 : 0;
    o.EnablePrintPreview = button(kEnablePrintPreview)->isChecked() ? 1 : 0;
    o.AutoSizeColumns = checkedRadio(kAutoSizeButtons, m_settings.AutoSizeColumns);
    o.OpenButtonRun = edit(kOpenProgram)->text().toStdString();
    o.EditButtonRun = edit(kEditProgram)->text().toStdString();
    o.EditTextButtonRun = edit(kEditTextProgram)->text().toStdString();
    // storeDisplayOptions still gets the project folder held so far; setProjectFolder below then
    // takes the edit's text.
    o.ProjectPath = m_settings.ProjectPath;
    storeDisplayOptions(o, m_settings);
    const std::string language = edit(kDefaultLanguage)->text().trimmed().toStdString();
    // Only a real change, after trimming spaces, marks the statistics as needing work again.
    if (language != m_settings.DefaultLanguage) {
        m_settings.DefaultLanguage = language;
        m_settings.StatisticsDirty = 1;
    }
    setProjectFolder(edit(kProjectFolder)->text());
    // The other options are stored whatever happens; only the page patterns decide whether the
    // page may be left.
    return takePagePatterns();
}

bool COptionsPage::takePagePatterns()
{
    QLineEdit *patterns = edit(kPagePatterns);
    const std::string typed = patterns->text().trimmed().toStdString();
    if (!validPagePatterns(typed)) {
        // The other options are taken; the stored patterns stay until these are put right.
        reportMessage(
            {UserMessage::Icon::Warning, QLatin1String(kProductShortName), loadString(22152)},
            patterns);
        // Focus and selection let the patterns be typed over at once.
        patterns->setFocus();
        patterns->selectAll();
        return false;
    }
    // Written only when changed, so the default is not stored for every user.
    if (m_app.store && typed != pagePatterns(*m_app.store))
        m_app.store->setText(kOptionsSection, kPagePatternsKey, typed);
    // Valid patterns let the page be left, whether or not they had to be written.
    return true;
}

} // namespace zumvo
