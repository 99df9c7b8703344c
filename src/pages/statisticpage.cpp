#include "pages/statisticpage.h"

#include "dialogs/appcontext.h"
#include "dialogs/artwork.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/filefilter.h"
#include "dialogs/messages.h"
#include "pages/filechangewatcher.h"
#include "pages/filedrop.h"
#include "pages/filelaunch.h"
#include "pages/menubutton.h"
#include "pages/pathlabel.h"
#include "pages/statisticids.h"
#include "reportlist/printpreviewwindow.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/sortheaderctrl.h"
#include "reportlist/waitcursor.h"
#include "reports/reporttitle.h"
#include "results/bytestext.h"
#include "results/filenames.h"
#include "results/guardedanalysis.h"
#include "results/statisticresults.h"
#include "results/statisticrun.h"
#include "texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include <cerrno>
#include <new>

namespace zumvo {
namespace {

using namespace StatisticIds;

// Template 102, in dialog units.
constexpr TemplateItem kTemplate[] = {
    {TemplateItem::PushButton, kMenuButton, 21003, 4, 4, 40, 14, "menuButton"},
    {TemplateItem::Label, 0, 21001, 50, 7, 20, 9, "fileCaption"},
    {TemplateItem::Custom, kFileName, 0, 72, 7, 388, 9, "fileName"},
    {TemplateItem::Label, 0, 21002, 50, 20, 70, 9, "totalCaption"},
    {TemplateItem::Label, kTotalWords, 0, 122, 20, 80, 9, "totalWords"},
    {TemplateItem::Custom, kWordList, 0, 4, 32, 456, 166, "wordList"},
    {TemplateItem::PushButton, kSelectFileButton, 21004, 68, 202, 60, 14, "selectFileButton"},
    {TemplateItem::PushButton, kRefreshButton, 21005, 132, 202, 40, 14, "refreshButton"},
    {TemplateItem::PushButton, kPreviousDadaravButton, 21006, 176, 202, 44, 14,
     "previousDadaravButton"},
    {TemplateItem::PushButton, kNextDadaravButton, 21007, 224, 202, 44, 14, "nextDadaravButton"},
    {TemplateItem::PushButton, kPrintButton, 21008, 272, 202, 36, 14, "printButton"},
    {TemplateItem::PushButton, kOpenFileButton, 21009, 312, 202, 44, 14, "openFileButton"},
    {TemplateItem::PushButton, kEditFileButton, 21010, 360, 202, 44, 14, "editFileButton"},
    {TemplateItem::PushButton, kEditTextButton, 21011, 408, 202, 52, 14, "editTextButton"},
    {TemplateItem::Custom, kProgressBar, 0, 4, 202, 404, 14, "progressBar"},
    {TemplateItem::PushButton, kCancelButton, 21206, 412, 202, 48, 14, "cancelButton"},
};
// As wide as the Compare page, whose row holds one button more.
constexpr int kTemplateWidth = 464;
constexpr int kTemplateHeight = 220;

// Commands of menu 137, in menu order.
constexpr int kSeparator = 0;
constexpr int kMenuCommands[] = {kShowDetailsCommand, kRefreshCommand,    kSeparator,
                                 kOpenFileCommand,    kEditFileCommand,   kEditAsTextCommand,
                                 kSeparator,          kCopyReportCommand, kSaveReportCommand,
                                 kSeparator,          kPrintCommand,      kPrintWithGridCommand};

} // namespace

CStatisticPage::CStatisticPage(AnalysisSettings &settings, const AppContext &app, QWidget *parent)
    : CReportPage(parent)
    , m_settings(settings)
    , m_app(app)
    , m_watcher(new FileChangeWatcher(this))
{
    setObjectName(QStringLiteral("statisticPage"));
    connect(m_watcher, &FileChangeWatcher::fileChanged, this, [this] { reanalyseChangedFile(); });
    setAcceptDrops(true);
    buildControls();
    buildMenu();

    EnableFileCommands(false);
    button(kNextDadaravButton)->setEnabled(false);
    button(kPreviousDadaravButton)->setEnabled(false);
    insertColumns();
    m_sortColumn = 0;
    m_settings.StatisticsDirty = 0;
}

CStatisticPage::~CStatisticPage()
{
    // The list outlives the results (a child goes with the widget): it shows none as it goes.
    m_list->SetResults(nullptr);
}

void CStatisticPage::buildControls()
{
    buildTemplate(this, kTemplate);
    const DialogUnits units = DialogUnits::forFont(font());
    setProperty("templateSize", units.toPixels(0, 0, kTemplateWidth, kTemplateHeight).size());

    m_list = new CReportListCtrl(this);
    m_list->SetResults(&m_results);
    setControlId(m_list, kWordList, WindowKind::ListView);
    for (const TemplateItem &item : kTemplate)
        if (item.id == kWordList)
            placeControl(m_list, item, units);
    m_list->SetRowIcons({artworkIcon(155), artworkIcon(152), artworkIcon(154)});
    m_list->SetHighlightType(1);
    m_list->SetVerticalGrid(true);
    m_list->SetUseOwnFont(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click opens the menu at the pointer; the menu key and Shift+F10 at the focused
    // row (the list tells where).
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showPopupMenu(m_list->viewport()->mapToGlobal(pos)); });
    m_list->header()->setSectionsClickable(true);
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { onColumnClicked(column); });

    m_fileLabel = new PathLabel(this);
    setControlId(m_fileLabel, kFileName, WindowKind::Other);
    for (const TemplateItem &item : kTemplate) {
        if (item.id == kFileName) {
            placeControl(m_fileLabel, item, units);
            m_fileLabelRightMargin = units.toPixels(0, 0, kTemplateWidth, 0).width() -
                                     (m_fileLabel->x() + m_fileLabel->width());
        }
    }
    m_totalLabel = qobject_cast<QLabel *>(findControl(this, kTotalWords));
    m_totalLabel->setTextFormat(Qt::PlainText);
    // In the buttons' place while a large page is analysed.
    m_progress = new QProgressBar(this);
    setControlId(m_progress, kProgressBar, WindowKind::Other);
    for (const TemplateItem &item : kTemplate)
        if (item.id == kProgressBar)
            placeControl(m_progress, item, units);
    m_progress->hide();
    button(kCancelButton)->hide();
    connect(button(kCancelButton), &QPushButton::clicked, this, [this] { cancelAnalysis(); });

    // Reading order for the Tab key: the menu button, the list, then the buttons from left
    // to right (the list is made after the template's controls).
    QWidget *previous = button(kMenuButton);
    for (QWidget *next : std::initializer_list<QWidget *>{
             m_list, button(kSelectFileButton), button(kRefreshButton),
             button(kPreviousDadaravButton), button(kNextDadaravButton), button(kPrintButton),
             button(kOpenFileButton), button(kEditFileButton), button(kEditTextButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    auto *menuPlace = new MenuButtonPlace(button(kMenuButton));
    connect(button(kMenuButton), &QPushButton::clicked, this,
            [this, menuPlace] { showPopupMenu(menuPlace->menuPoint()); });
    connect(button(kRefreshButton), &QPushButton::clicked, this, [this] { RunAnalysis(); });
    connect(button(kNextDadaravButton), &QPushButton::clicked, this,
            [this] { FindDadaravRow(true); });
    connect(button(kPreviousDadaravButton), &QPushButton::clicked, this,
            [this] { FindDadaravRow(false); });
    connect(button(kSelectFileButton), &QPushButton::clicked, this, [this] { SelectFile(); });
    connect(button(kPrintButton), &QPushButton::clicked, this, [this] { printReport(false); });
    connect(button(kOpenFileButton), &QPushButton::clicked, this,
            [this] { launch(LaunchAction::Open); });
    connect(button(kEditFileButton), &QPushButton::clicked, this,
            [this] { launch(LaunchAction::Edit); });
    connect(button(kEditTextButton), &QPushButton::clicked, this,
            [this] { launch(LaunchAction::EditAsText); });
}

void CStatisticPage::buildMenu()
{
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("statisticMenu"));
    for (int id : kMenuCommands) {
        if (id == kSeparator) {
            m_popupMenu->addSeparator();
            continue;
        }
        QAction *a = m_popupMenu->addAction(loadString(id));
        a->setProperty("commandId", id);
        m_actions.insert(id, a);
    }
    connect(m_actions[kShowDetailsCommand], &QAction::triggered, this, [this] { ShowDetails(); });
    connect(m_actions[kRefreshCommand], &QAction::triggered, this, [this] { RunAnalysis(); });
    connect(m_actions[kCopyReportCommand], &QAction::triggered, this,
            [this] { CopyReportToClipboard(); });
    connect(m_actions[kSaveReportCommand], &QAction::triggered, this, [this] { SaveReportAs(); });
    connect(m_actions[kPrintCommand], &QAction::triggered, this, [this] { printReport(false); });
    connect(m_actions[kOpenFileCommand], &QAction::triggered, this,
            [this] { launch(LaunchAction::Open); });
    connect(m_actions[kEditFileCommand], &QAction::triggered, this,
            [this] { launch(LaunchAction::Edit); });
    connect(m_actions[kEditAsTextCommand], &QAction::triggered, this,
            [this] { launch(LaunchAction::EditAsText); });
    connect(m_actions[kPrintWithGridCommand], &QAction::triggered, this,
            [this] { printReport(true); });

    // The recent files stay available while no file is shown, so they are no file command.
    m_popupMenu->addSeparator();
    m_recentMenu = m_popupMenu->addMenu(loadString(21528));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    if (m_app.store)
        m_recent.load(*m_app.store);
    fillRecentMenu();

    // Ctrl+O chooses a file whenever this page is shown, also with the focus on the tabs: a
    // window shortcut of a hidden page does not fire.
    auto *select = new QAction(this);
    select->setShortcut(QKeySequence::Open);
    select->setShortcutContext(Qt::WindowShortcut);
    connect(select, &QAction::triggered, this, [this] { SelectFile(); });
    addAction(select);

    // F5 refreshes whenever this page is shown.
    auto *refresh = new QAction(this);
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    refresh->setShortcutContext(Qt::WindowShortcut);
    connect(refresh, &QAction::triggered, this, [this] { RunAnalysis(); });
    addAction(refresh);
}

QPushButton *CStatisticPage::button(unsigned id) const
{
    return qobject_cast<QPushButton *>(findControl(this, id));
}

void CStatisticPage::insertColumns()
{
    m_list->ColumnsChanged([this] {
        m_results.setColumns(m_settings);
        buildResults(false);
    });
    int position = 0;
    for (const ColumnInfo &c : m_results.columns())
        m_list->SetColumnWidth(position++, c.defaultWidth);
    // An empty list shows whole captions too, in a language whose are longer.
    m_list->AutoSizeColumns(-1, m_settings.AutoSizeColumns);
}

void CStatisticPage::buildResults(bool withRows)
{
    m_results.build(*m_rezidaro, m_settings, withRows, loadString(159), loadString(158));
}

void CStatisticPage::setFilePath(const QString &path)
{
    m_filePath = path;
    m_fileText = path;
    updateControls();
}

int CStatisticPage::FindColumn(const QString &headerText) const
{
    const int columns = std::min(m_list->GetColumnCount(), kSlotCount);
    for (int c = 0; c < columns; ++c)
        if (m_list->GetColumnCaption(c).compare(headerText, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void CStatisticPage::EnableFileCommands(bool enable)
{
    m_fileCommandsEnabled = enable;
    for (unsigned id : {kEditTextButton, kOpenFileButton, kEditFileButton, kPrintButton})
        button(id)->setEnabled(enable);
    for (QAction *action : std::as_const(m_actions))
        action->setEnabled(enable && !isAnalysing());
}

void CStatisticPage::launch(LaunchAction action)
{
    launchFromPage(window(), action, m_filePath, m_settings, TextEditorForm::Program);
}

void CStatisticPage::SelectFile()
{
    QFileDialog dialog(window());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(qtFileFilters(loadString(117)));
    dialog.setDefaultSuffix(QStringLiteral("html"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openFile(resolveChosenFileName(dialog.selectedFiles().constFirst()));
}

void CStatisticPage::openFile(const QString &path)
{
    setFilePath(path);
    RunAnalysis();
    EnableFileCommands(true);
}

void CStatisticPage::openRecentFile(const QString &path)
{
    if (!fileExists(path)) {
        forgetFile(path);
        reportMessage(fileErrorMessage(shownFileName(path), loadString(21529)), this);
        return;
    }
    openFile(path);
}

void CStatisticPage::rememberFile(const QString &path)
{
    m_recent.add(path);
    if (m_app.store)
        m_recent.save(*m_app.store);
    fillRecentMenu();
}

void CStatisticPage::forgetFile(const QString &path)
{
    if (!m_recent.remove(path))
        return;
    if (m_app.store)
        m_recent.save(*m_app.store);
    fillRecentMenu();
}

void CStatisticPage::fillRecentMenu()
{
    m_recentMenu->clear();
    for (const QString &path : m_recent.files()) {
        QString caption = shownFileName(path);
        caption.replace(u'&', QStringLiteral("&&")); // a file name has no mnemonic
        QAction *a = m_recentMenu->addAction(caption);
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    m_recentMenu->setEnabled(!m_recent.files().isEmpty());
}

void CStatisticPage::dragEnterEvent(QDragEnterEvent *event)
{
    acceptAsCopy(event);
}

void CStatisticPage::dragMoveEvent(QDragMoveEvent *event)
{
    acceptAsCopy(event);
}

void CStatisticPage::dropEvent(QDropEvent *event)
{
    if (!acceptAsCopy(event))
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    // The page shows one file: several at once would leave all but one unseen.
    if (urls.size() > 1) {
        event->ignore();
        reportMessage(errorMessage(loadString(21532), UserMessage::Icon::Warning), this);
        return;
    }
    const DroppedFiles drop = checkDroppedFiles(urls);
    // Refused: the source hears that nothing was copied.
    if (drop.files.isEmpty())
        event->ignore();
    reportRefusedFiles(window(), drop);
    if (!drop.files.isEmpty())
        openFile(drop.files.constFirst());
}

void CStatisticPage::RunAnalysis()
{
    analyse(false);
}

void CStatisticPage::RunAnalysisNow()
{
    analyse(false, true);
}

void CStatisticPage::analyse(bool live, bool now)
{
    // A run under way read the file as it was, or the options as they were: it starts again.
    dropRun();
    // Watched from before the read, so a save during the analysis is not missed.
    watchInputs();
    StatisticRequest request{fileNameBytes(m_filePath), m_settings, loadString(159),
                             loadString(158)};
    request.sortColumn = m_sortColumn;
    request.sortAscending = m_sortAscending;
    const KeptPlace place = live ? keptPlace() : KeptPlace{};
    if (!now && analyseInBackground(request.path)) {
        startAnalysis(std::move(request), live, place);
        return;
    }
    WaitCursor wait;
    StatisticAnalysis analysis = runStatisticAnalysis(request);
    showAnalysis(analysis, live, place);
}

void CStatisticPage::showAnalysis(StatisticAnalysis &analysis, bool live, const KeptPlace &place)
{
    // The rows point into the analyser: the list lets go of them while both are replaced.
    m_list->reportModel()->reset([&] {
        m_settings.CustomEndString = analysis.customEndString;
        m_rezidaro = std::move(analysis.rezidaro);
        m_results = std::move(analysis.results);
        m_lastAnalysis = analysis.outcome;
        if (m_lastAnalysis) {
            try {
                sortResults();
            } catch (const std::bad_alloc &) {
                // The sort did not fit where the counts did: the file fails as a whole.
                emptyAnalyser(*m_rezidaro, AnalysisMode::Statistics, m_settings);
                buildResults(false);
                m_lastAnalysis = {AnalysisFailure::OutOfMemory, ENOMEM};
            }
        }
    });
    if (m_lastAnalysis)
        FillList();
    if (m_lastAnalysis) {
        rememberFile(m_filePath);
        // The list of the language found now is watched too.
        m_stopWordList = analysis.userStopWordList;
        watchInputs();
        m_totalWordsText = QString::number(m_rezidaro->DocumentWordCount);
        m_fileText = m_filePath;
    } else {
        // A file that went away while watched is shown as missing without a sound.
        if (!live)
            questionBeep();
        // The real path stays for the next try; only the display carries the mark.
        m_fileText = m_filePath + loadString(21012);
    }
    m_list->AutoSizeColumns(-1, m_settings.AutoSizeColumns);
    // A new analysis starts at the top; only a new sort keeps the place.
    m_list->scrollToTop();
    updateControls();
    m_shownFilePath = m_filePath;
    m_shownFileText = m_fileText;
    // Told over the list as it now is, not over one half made.
    for (const QString &problem : m_app.toldStopWordProblems.untold(analysis.problems))
        reportMessage(errorMessage(problem), this);
    if (!live)
        return;
    m_list->verticalScrollBar()->setValue(place.scrolled);
    if (!place.selected)
        return;
    // The selected row is found again by what it is: a word by its bytes, a total row by
    // its kind.
    for (int row = 0, rows = m_results.rowCount(); row < rows; ++row) {
        const ResultRow &result = m_results.row(row);
        if (result.kind == place.kind &&
            (place.kind != ResultRowKind::Word || result.word == place.word)) {
            m_list->SetItemState(row, StateSelected | StateFocused, StateSelected | StateFocused);
            m_list->EnsureVisible(row);
            return;
        }
    }
}

CStatisticPage::KeptPlace CStatisticPage::keptPlace() const
{
    KeptPlace place;
    place.scrolled = m_list->verticalScrollBar()->value();
    const std::vector<int> selected = m_list->GetSelectedItems();
    if (!selected.empty()) {
        const ResultRow &row = m_results.row(selected.front());
        place.selected = true;
        place.kind = row.kind;
        place.word = std::string(row.word);
    }
    return place;
}

void CStatisticPage::watchInputs()
{
    QStringList files;
    if (!m_filePath.isEmpty()) {
        files.append(m_filePath);
        if (m_settings.HideStopWords && !m_stopWordList.isEmpty())
            files.append(m_stopWordList);
    }
    m_watcher->setFiles(files);
}

void CStatisticPage::reanalyseChangedFile()
{
    if (!m_settings.LiveResults || m_filePath.isEmpty())
        return;
    analyse(true);
}

void CStatisticPage::sortResults()
{
    m_sorted = !m_settings.DisableSorting && !m_results.sort(m_sortColumn, m_sortAscending).empty();
}

void CStatisticPage::FillList()
{
    if (m_settings.ColumnShowAlso != 0 && m_settings.AutoSizeColumns == 0) {
        int position = 0;
        for (const ColumnInfo &c : m_results.columns()) {
            if (c.slot != Word && c.slot != Percent)
                m_list->SetColumnWidth(position, c.defaultWidth + 30);
            ++position;
        }
    }
    if (m_sorted)
        m_list->GetHeaderCtrl()->SetSortImage(m_sortColumn, m_sortAscending);
    button(kNextDadaravButton)->setEnabled(m_results.keywordRowCount() != 0);
    button(kPreviousDadaravButton)->setEnabled(m_results.keywordRowCount() != 0);
}

void CStatisticPage::onColumnClicked(int column)
{
    if (m_settings.DisableSorting)
        return;
    WaitCursor wait;
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : false;
    m_sortColumn = column;
    // The results sort; the list shows their order, so both show and report the same.
    m_list->SortByColumn(m_sortColumn, m_sortAscending);
}

int CStatisticPage::FindDadaravRow(bool below)
{
    const int rows = m_list->GetItemCount();
    const std::vector<int> selected = m_list->GetSelectedItems();
    // Without a selection the first (or last) row is examined too, so a keyword in it
    // is found.
    int row = selected.empty() ? (below ? -1 : rows) : selected.front();
    const int step = below ? 1 : -1;
    for (row += step; row >= 0 && row < rows; row += step) {
        if (m_results.rowFlags(row).keyword) {
            m_list->clearSelection();
            m_list->SetItemState(row, StateSelected | StateFocused, StateSelected | StateFocused);
            m_list->EnsureVisible(row);
            return row;
        }
    }
    questionBeep();
    return -1;
}

void CStatisticPage::ShowDetails()
{
    reportMessage(
        {UserMessage::Icon::Information, detailsCaption(), textFromBytes(m_results.details())},
        this);
}

PageReport CStatisticPage::report() const
{
    return statisticReport(m_results, m_fileText, m_settings.ColumnShowAlso);
}

void CStatisticPage::rebuild()
{
    insertColumns();
    if (!m_filePath.isEmpty())
        RunAnalysis();
}

void CStatisticPage::showPopupMenu(const QPoint &globalPos)
{
    m_popupMenu->popup(globalPos);
}

void CStatisticPage::printReport(bool withGrid)
{
    if (!m_fileCommandsEnabled)
        return;
    printList(*m_list, m_settings, {BuildReportTitle(), loadString(160)},
              loadString(140) + QLatin1String(": ") + shownFileName(m_fileText) + QLatin1Char(' '),
              loadString(160) + QLatin1String(" - ") + loadString(1087), withGrid);
}

void CStatisticPage::resizeEvent(QResizeEvent *event)
{
    CReportPage::resizeEvent(event);
    // The file line grows and shrinks with the page; the rest keeps its template place.
    m_fileLabel->resize(std::max(0, width() - m_fileLabel->x() - m_fileLabelRightMargin),
                        m_fileLabel->height());
}

void CStatisticPage::updateControls()
{
    m_fileLabel->setPath(shownFileName(m_fileText));
    m_totalLabel->setText(m_totalWordsText);
}

} // namespace zumvo
