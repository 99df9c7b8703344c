/*
 * Drives the options page only through its widgets: a fixture builds COptionsPage over an
 * AnalysisSettings and an AppContext, the tests find controls by their ids, then click, type or
 * call OnKillActive and read back what reached the settings or the store. Some check boxes and
 * every browse or font button write their setting at once, while typed text, the density-bars box,
 * the autosize choice and the page patterns are taken only when OnKillActive runs, which also sets
 * the dirty flags and can change the working folder. Each modal dialog the page opens is answered
 * by a handler passed to whenModalShown before the click that opens it.
 */
#include "../common/modaldialogs.h"
#include "dialogs/appcontext.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/folderpicker.h"
#include "dialogs/optionspage.h"
#include "dialogs/printfontdialog.h"
#include "engine/analysissettings.h"
#include "engine/memorysettingsstore.h"
#include "engine/optionrules.h"
#include "results/pagefolder.h"
#include "texts/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;
using namespace zumvo::OptionsIds;
using zumvo::testing::whenModalShown;

namespace {

// Shared setup for every test here; the settings can be filled before show() because the page is
// built only there and reads them when it is made.
struct PageFixture
{
    // Both dirty flags start at zero, so a flag found set after OnKillActive was set by the page.
    AnalysisSettings settings;
    AppContext app;
    std::unique_ptr<COptionsPage> page;
    // Captured when the fixture is built, because leaving the page with an existing project folder
    // makes it the working folder, and the destructor has to put the old one back so later tests
    // are not affected.
    QString startDir = QDir::currentPath();

    PageFixture()
    {
        settings.StatisticsDirty = 0;
        settings.CompareDirty = 0;
    }
    ~PageFixture() { QDir::setCurrent(startDir); }
    // Sizes the page to its templateSize property, the same rectangle the first test uses as the
    // bounds every control must stay inside.
    void show()
    {
        page = std::make_unique<COptionsPage>(settings, app);
        page->resize(page->property("templateSize").toSize());
        page->show();
    }
    // qobject_cast gives null if the id finds no control or the control is not a button.
    QAbstractButton *button(unsigned id) const
    {
        return qobject_cast<QAbstractButton *>(findControl(page.get(), id));
    }
    QLineEdit *edit(unsigned id) const
    {
        return qobject_cast<QLineEdit *>(findControl(page.get(), id));
    }
    // Dereferences the cast at once, so the id has to belong to a QLabel.
    QString label(unsigned id) const
    {
        return qobject_cast<QLabel *>(findControl(page.get(), id))->text();
    }
};

// Every id here needs a control on the page and a non-empty string loaded under the same id;
// kFontName and kFontSize are only checked for presence.
constexpr unsigned kControls[] = {
    kEnablePrintPreview, kEnableToolTips, kDisableSorting, kAutoSizeNone,    kAutoSizeHeader,
    kAutoSizeContents,   kAutoSizeBoth,   kOpenProgram,    kEnablePrintFont, kEditProgram,
    kEditTextProgram,    kProjectFolder,  kBrowseOpen,     kBrowseEdit,      kBrowseEditText,
    kBrowseFolder,       kChangeFont,     kLiveResults,    kDensityBars,     kPagePatterns};

} // namespace

// Buttons also have to be at least as wide as their size hint, so their text is shown in full.
TEST(OptionsPage, EveryControlIsThereWithItsTipAndInsideThePage)
{
    PageFixture f;
    f.show();
    const QRect area(QPoint(0, 0), f.page->property("templateSize").toSize());
    for (unsigned id : kControls) {
        SCOPED_TRACE(id);
        QWidget *w = findControl(f.page.get(), id);
        ASSERT_TRUE(w);
        // The tip is the string whose id is the control id itself.
        EXPECT_FALSE(loadStringOrEmpty(static_cast<int>(id)).isEmpty());
        EXPECT_TRUE(area.contains(w->geometry()));
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            EXPECT_GE(w->width(), b->sizeHint().width()) << b->text().toStdString();
        }
    }
    ASSERT_TRUE(findControl(f.page.get(), kFontName));
    ASSERT_TRUE(findControl(f.page.get(), kFontSize));
}

// The boxes below the specified controls overlap nothing.
TEST(OptionsPage, AddedBoxesCoverNoOtherControl)
{
    PageFixture f;
    f.show();
    // Only direct children of the page are compared against these two boxes, so controls nested
    // inside other widgets are not checked.
    for (const unsigned id : {kLiveResults, kDensityBars}) {
        const QRect box = f.button(id)->geometry();
        for (const QWidget *w : f.page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w != f.button(id)) {
                EXPECT_FALSE(box.intersects(w->geometry()))
                    << id << " " << w->objectName().toStdString();
            }
        }
    }
}

TEST(OptionsPage, ShowsTheSettings)
{
    PageFixture f;
    // AutoSizeColumns picks one of the four autosize buttons: 3 checks kAutoSizeBoth, as asserted
    // below, and a later test shows kAutoSizeContents storing 2.
    f.settings.AutoSizeColumns = 3;
    f.settings.DisableSorting = 1;
    f.settings.EnableToolTips = 0;
    f.settings.OpenButtonRun = "/opt/my tools/view";
    f.settings.ProjectPath = "/srv/sites/";
    f.settings.EnablePrintFont = 1;
    f.settings.PrintFontName = "Courier";
    // The size label is expected to show pointSizeForHeight(-16, dpi), so what it reads depends on
    // the screen's dpi.
    f.settings.PrintFontHeight = -16;
    f.settings.LiveResults = 0;
    f.settings.DensityBars = 1;
    f.show();
    EXPECT_FALSE(f.button(kLiveResults)->isChecked());
    EXPECT_TRUE(f.button(kDensityBars)->isChecked());
    EXPECT_TRUE(f.button(kAutoSizeBoth)->isChecked());
    EXPECT_FALSE(f.button(kAutoSizeHeader)->isChecked());
    EXPECT_TRUE(f.button(kDisableSorting)->isChecked());
    EXPECT_FALSE(f.button(kEnableToolTips)->isChecked());
    // EnablePrintPreview is not set by this test, yet its box is expected checked.
    EXPECT_TRUE(f.button(kEnablePrintPreview)->isChecked());
    EXPECT_EQ(f.edit(kOpenProgram)->text(), QStringLiteral("/opt/my tools/view"));
    EXPECT_EQ(f.edit(kProjectFolder)->text(), QStringLiteral("/srv/sites/"));
    EXPECT_EQ(f.label(kFontName), QStringLiteral("Courier"));
    EXPECT_EQ(f.label(kFontSize), QString::number(pointSizeForHeight(-16, f.page->screenDpi())));
    EXPECT_TRUE(f.button(kChangeFont)->isEnabled());

    // Cleared again so that only what OnKillActive itself sets is seen below.
    f.settings.StatisticsDirty = f.settings.CompareDirty = 0;
    // The density-bars box does not write at once: the setting changes only on leaving, and that
    // marks statistics dirty but not compare.
    f.button(kDensityBars)->click();
    EXPECT_EQ(f.settings.DensityBars, 1) << "kept until the page is left";
    EXPECT_TRUE(f.page->OnKillActive());
    EXPECT_EQ(f.settings.DensityBars, 0);
    EXPECT_EQ(f.settings.StatisticsDirty, 1) << "the list draws again";
    EXPECT_EQ(f.settings.CompareDirty, 0);
}

// Texts that begin or end with U+FEFF, or are only that, come back from the page as stored.
TEST(OptionsPage, TextsKeepEveryByteOrderMark)
{
    // The mark is placed in front, at the end, and alone; the project path names a folder that
    // does not exist, so leaving the page does not change the working folder.
    for (const std::string text : {"\xEF\xBB\xBF"
                                   "view",
                                   "view\xEF\xBB\xBF", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(text);
        PageFixture f;
        f.settings.OpenButtonRun = text;
        f.settings.EditButtonRun = text + " -e";
        f.settings.EditTextButtonRun = text;
        f.settings.ProjectPath = "/no such folder/" + text + "/";
        f.show();
        EXPECT_TRUE(f.page->OnKillActive());
        EXPECT_EQ(f.settings.OpenButtonRun, text);
        EXPECT_EQ(f.settings.EditButtonRun, text + " -e");
        EXPECT_EQ(f.settings.EditTextButtonRun, text);
        EXPECT_EQ(f.settings.ProjectPath, "/no such folder/" + text + "/");
    }
}

TEST(OptionsPage, CheckBoxesActAtOnce)
{
    PageFixture f;
    f.show();
    f.button(kEnableToolTips)->click();
    EXPECT_EQ(f.settings.EnableToolTips, 0);
    f.button(kEnablePrintPreview)->click();
    EXPECT_EQ(f.settings.EnablePrintPreview, 0);
    f.button(kEnablePrintFont)->click();
    EXPECT_EQ(f.settings.EnablePrintFont, 1);
    EXPECT_TRUE(f.button(kChangeFont)->isEnabled());
    // Guards the starting state, so that the click below is known to turn the setting off.
    ASSERT_TRUE(f.button(kLiveResults)->isChecked()) << "on by default";
    f.button(kLiveResults)->click();
    EXPECT_EQ(f.settings.LiveResults, 0);
    // Typed text waits for the page to be left.
    f.edit(kEditProgram)->setText(QStringLiteral("/usr/bin/my editor"));
    EXPECT_EQ(f.settings.EditButtonRun, "");
}

// While EnablePrintFont is off the labels show the page's own font, and the stored name and height
// are left as they were.
TEST(OptionsPage, WithoutFontSelectionTheDialogFontIsShownAndTheStoredOneKept)
{
    PageFixture f;
    f.settings.PrintFontName = "Courier";
    f.settings.PrintFontHeight = -16;
    f.show();
    EXPECT_FALSE(f.button(kChangeFont)->isEnabled());
    const QFontInfo dialogFont(f.page->font());
    EXPECT_EQ(f.label(kFontName), dialogFont.family());
    // The pixel size is negated before conversion, so it has the same sign as stored heights such
    // as -16.
    EXPECT_EQ(f.label(kFontSize),
              QString::number(pointSizeForHeight(-dialogFont.pixelSize(), f.page->screenDpi())));
    EXPECT_EQ(f.settings.PrintFontName, "Courier");
    EXPECT_EQ(f.settings.PrintFontHeight, -16);
    // Checking the box enables the button and leaves what is shown.
    f.button(kEnablePrintFont)->click();
    EXPECT_EQ(f.label(kFontName), dialogFont.family());
}

// Leaving with only new text stores it and leaves StatisticsDirty at 0; choosing kAutoSizeContents
// stores 2 and sets both flags.
TEST(OptionsPage, LeavingTakesTheTextAndMarksOnlyForSortingOrAutosize)
{
    PageFixture f;
    f.show();
    f.edit(kOpenProgram)->setText(QStringLiteral("/opt/my tools/view it"));
    EXPECT_TRUE(f.page->OnKillActive());
    EXPECT_EQ(f.settings.OpenButtonRun, "/opt/my tools/view it");
    EXPECT_EQ(f.settings.StatisticsDirty, 0);
    f.button(kAutoSizeContents)->click();
    EXPECT_TRUE(f.page->OnKillActive());
    EXPECT_EQ(f.settings.AutoSizeColumns, 2);
    EXPECT_EQ(f.settings.StatisticsDirty, 1);
    EXPECT_EQ(f.settings.CompareDirty, 1);
}

// The path is stored with one trailing slash and that text is put back in the edit, e.g. "/tmp/x"
// becomes "/tmp/x/". Only an existing folder becomes the working folder: a missing path or a plain
// file still gets its slash, and an empty path stays empty.
TEST(OptionsPage, TheProjectFolderGetsItsSlashAndBecomesTheCurrentFolder)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case
    {
        QString typed, stored;
        bool becomesCurrent;
    };
    const Case cases[] = {
        {dir.path(), dir.path() + QLatin1Char('/'), true},
        {dir.path() + QLatin1Char('/'), dir.path() + QLatin1Char('/'), true},
        {dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("missing/")), false},
        {dir.filePath(QStringLiteral("a file")), dir.filePath(QStringLiteral("a file/")), false},
        {QString(), QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        PageFixture f;
        f.show();
        f.edit(kProjectFolder)->setText(c.typed);
        EXPECT_TRUE(f.page->OnKillActive());
        EXPECT_EQ(QString::fromStdString(f.settings.ProjectPath), c.stored);
        EXPECT_EQ(f.edit(kProjectFolder)->text(), c.stored);
        // The plain path and the canonical path are both accepted, since the temporary folder's
        // path may pass through a symbolic link.
        EXPECT_EQ(QDir::currentPath() == QDir(dir.path()).canonicalPath() ||
                      QDir::currentPath() == dir.path(),
                  c.becomesCurrent);
    }
}

// The program picked in the file dialog goes into the settings and the edit without waiting for
// OnKillActive, and the dialog is expected to offer two name filters.
TEST(OptionsPage, BrowseForAProgramStoresItAtOnce)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("my viewer"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    file.close();
    PageFixture f;
    f.show();
    QStringList filters;
    whenModalShown([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(dialog);
        filters = dialog->nameFilters();
        dialog->selectFile(program);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    f.button(kBrowseEdit)->click();
    EXPECT_EQ(filters.size(), 2);
    EXPECT_EQ(QString::fromStdString(f.settings.EditButtonRun), program);
    EXPECT_EQ(f.edit(kEditProgram)->text(), program);
    // Cancel changes nothing.
    whenModalShown([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    // A rejected dialog leaves OpenButtonRun at its empty starting value.
    f.button(kBrowseOpen)->click();
    EXPECT_EQ(f.settings.OpenButtonRun, "");
}

// The picker opens on the text already typed in the edit. The handler waits up to ten seconds for
// the picker's selection to reach that folder, then presses OK; the result gets a trailing slash
// and becomes the working folder, as leaving the page does.
TEST(OptionsPage, BrowseForTheProjectFolderUsesThePicker)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sites"));
    ASSERT_TRUE(QDir().mkpath(folder));
    PageFixture f;
    f.show();
    f.edit(kProjectFolder)->setText(folder);
    QString initial;
    whenModalShown([&](QWidget *w) {
        auto *picker = qobject_cast<CFolderPicker *>(w);
        ASSERT_TRUE(picker);
        initial = picker->pathEdit()->text();
        ASSERT_TRUE(QTest::qWaitFor([&] { return picker->GetSelectedPath() == folder; }, 10000));
        picker->okButton()->click();
    });
    f.button(kBrowseFolder)->click();
    EXPECT_EQ(initial, folder);
    EXPECT_EQ(QString::fromStdString(f.settings.ProjectPath), folder + QLatin1Char('/'));
    EXPECT_EQ(f.edit(kProjectFolder)->text(), folder + QLatin1Char('/'));
    EXPECT_EQ(QDir::currentPath(), QDir(folder).canonicalPath());
}

TEST(OptionsPage, ChangeFontStoresTheChosenFontInPixels)
{
    PageFixture f;
    f.settings.EnablePrintFont = 1;
    f.settings.PrintFontHeight = 0; // a size of 0: the dialog opens on its default size
    f.show();
    const int dpi = f.page->screenDpi();
    // The application font's family is used because the dialog is expected to list it, which the
    // handler asserts before choosing it.
    const QString family = QFontInfo(QApplication::font()).family();
    whenModalShown([&](QWidget *w) {
        auto *dialog = qobject_cast<PrintFontDialog *>(w);
        ASSERT_TRUE(dialog);
        auto *families = dialog->findChild<QListWidget *>(QStringLiteral("familyList"));
        const QList<QListWidgetItem *> found = families->findItems(family, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        families->setCurrentItem(found.front());
        dialog->findChild<QSpinBox *>(QStringLiteral("sizeBox"))->setValue(10);
        dialog->accept();
    });
    f.button(kChangeFont)->click();
    // The chosen point size is stored as heightForPointSize(10, dpi), while the label shows the
    // point size, 10.
    EXPECT_EQ(f.settings.PrintFontHeight, heightForPointSize(10, dpi));
    EXPECT_EQ(f.label(kFontSize), QStringLiteral("10"));
    EXPECT_EQ(QString::fromStdString(f.settings.PrintFontName), family);
    EXPECT_EQ(f.label(kFontName), family);
    // Rejecting the dialog a second time leaves the height from the first choice.
    whenModalShown([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    f.button(kChangeFont)->click();
    EXPECT_EQ(f.settings.PrintFontHeight, heightForPointSize(10, dpi));
}

TEST(OptionsPage, ProgramsKeepAByteOrderMark)
{
    const std::string mark = "\xef\xbb\xbf";
    // The edit shows the stored bytes unchanged, and leaving writes back exactly the same bytes,
    // for the mark in front, at the end and alone.
    for (const std::string &program : {mark + "/opt/view", "/opt/view" + mark, mark}) {
        PageFixture f;
        f.settings.OpenButtonRun = program;
        f.settings.EditTextButtonRun = program + " --new";
        f.show();
        EXPECT_EQ(f.edit(kOpenProgram)->text().toStdString(), program);
        EXPECT_TRUE(f.page->OnKillActive());
        EXPECT_EQ(f.settings.OpenButtonRun, program);
        EXPECT_EQ(f.settings.EditTextButtonRun, program + " --new");
    }
}

// The printout takes a family and a size and prints in regular and bold: the dialog offers
// just those, on the stored font, with no styles or effects it would ignore.
TEST(OptionsPage, PrintFontDialogOffersWhatThePrintoutUses)
{
    PageFixture f;
    const QString family = QFontInfo(QApplication::font()).family();
    f.settings.EnablePrintFont = 1;
    f.settings.PrintFontName = family.toStdString();
    // The dpi is read from the primary screen and then asserted to equal the page's, so the stored
    // height maps back to size 12 in the dialog.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    f.settings.PrintFontHeight = heightForPointSize(12, dpi);
    f.show();
    ASSERT_EQ(f.page->screenDpi(), dpi);
    QStringList offered;
    int checkBoxes = -1;
    QString current;
    int size = 0;
    whenModalShown([&](QWidget *w) {
        // Every row of every item view and every combo box entry is gathered, so a style name
        // anywhere in the dialog fails the check below.
        checkBoxes = static_cast<int>(w->findChildren<QCheckBox *>().size());
        for (const QAbstractItemView *view : w->findChildren<QAbstractItemView *>())
            for (int r = 0; r < view->model()->rowCount(); ++r)
                offered << view->model()->index(r, 0).data().toString();
        for (const QComboBox *box : w->findChildren<QComboBox *>())
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
        if (auto *families = w->findChild<QListWidget *>(QStringLiteral("familyList"));
            families && families->currentItem())
            current = families->currentItem()->text();
        if (auto *box = w->findChild<QSpinBox *>(QStringLiteral("sizeBox")))
            size = box->value();
        // Rejecting leaves the settings untouched; the test only looks at what the dialog offered.
        static_cast<QDialog *>(w)->reject();
    });
    f.button(kChangeFont)->click();
    EXPECT_EQ(checkBoxes, 0) << "no effects";
    for (const char *style : {"Oblique", "Italic", "Bold", "Book", "Regular", "Normal"})
        EXPECT_FALSE(offered.contains(QLatin1String(style))) << style;
    EXPECT_TRUE(offered.contains(family));
    EXPECT_EQ(current, family) << "opens on the stored family";
    EXPECT_EQ(size, 12);
}

// Page patterns are kept in the store, and only when they differ from what is used; patterns
// that would list no page are refused with a message, and the stored ones stay.
TEST(OptionsPage, PagePatternsAreStoredOrRefused)
{
    // stored is empty when nothing may reach the store; a fresh store per case means any entry
    // found was written by this OnKillActive.
    struct Case
    {
        const char *name;
        QString typed;
        bool taken;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"the default shown is not stored", QString::fromLatin1(kDefaultPagePatterns), true, {}},
        {"trimmed and stored", QStringLiteral("  *.php; *.HTML "), true, "*.php; *.HTML"},
        {"empty", QString(), false, {}},
        {"no pattern between the separators", QStringLiteral(" ; ;"), false, {}},
        {"a folder in a pattern", QStringLiteral("*.html;blog/*.html"), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageFixture f;
        MemorySettingsStore store;
        // Set before show, so the page reads and writes its patterns through this store and starts
        // from kDefaultPagePatterns.
        f.app.store = &store;
        f.show();
        EXPECT_EQ(f.edit(kPagePatterns)->text(), QString::fromLatin1(kDefaultPagePatterns));
        f.edit(kPagePatterns)->setText(c.typed);
        QString told;
        whenModalShown([&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                told = box->text();
                box->accept();
            }
        });
        // OnKillActive returns false to refuse, which keeps the page from being left.
        EXPECT_EQ(f.page->OnKillActive(), c.taken);
        // Lets queued events run so that any message box has come up and been answered before told
        // is checked.
        QApplication::processEvents();
        // A refusal shows the string with id 22152; an accepted pattern shows no box.
        EXPECT_EQ(told, c.taken ? QString() : loadString(22152));
        EXPECT_EQ(store.getText(kOptionsSection, kPagePatternsKey), c.stored);
    }
}
