/*
 * The Compare page keeps a list of files, compares each against the text in the edit under one of
 * three search modes, and shows the results held in m_results through a report list. Files come in
 * from a file dialog, a folder choice or a drop, and go out with Remove; each change reruns the
 * comparison. Most commands return at once while a comparison runs. Stored site checks mark the
 * rows that fail them, and "Failed checks only" hides the other rows. The text, mode and file list
 * are read from settings and the store when the page is built, and written back in OnKillActive.
 */
#include "pages/comparepage.h"

#include "dialogs/appcontext.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/filefilter.h"
#include "dialogs/messages.h"
#include "pages/comparefilelist.h"
#include "pages/compareids.h"
#include "pages/filechangewatcher.h"
#include "pages/filedrop.h"
#include "pages/filelaunch.h"
#include "pages/menubutton.h"
#include "reportlist/printpreviewwindow.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/sortheaderctrl.h"
#include "reportlist/waitcursor.h"
#include "reports/comparereport.h"
#include "reports/reporttitle.h"
#include "results/bytestext.h"
#include "results/comparerun.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>

#include <memory>

namespace zumvo {
namespace {

using namespace CompareIds;

// Template 103, in dialog units.
constexpr TemplateItem kTemplate[] = {
    {TemplateItem::PushButton, kMenuButton, 21003, 4, 4, 40, 14, "menuButton"},
    {TemplateItem::Label, 0, 21200, 50, 7, 44, 9, "dadaravCaption"},
    {TemplateItem::LineEdit, kDadaravEdit, 0, 96, 4, 150, 13, "dadaravEdit"},
    {TemplateItem::Custom, kSearchModeCombo, 0, 250, 4, 210, 14, "searchModeCombo"},
    {TemplateItem::Custom, kFileList, 0, 4, 22, 456, 164, "fileList"},
    {TemplateItem::CheckBox, kFailedOnlyCheck, 22071, 4, 188, 160, 10, "failedOnlyCheck"},
    {TemplateItem::PushButton, kAddFilesButton, 21201, 40, 202, 60, 14, "addFilesButton"},
    // Beside Add files; the buttons after it, and the page, are wider by its width.
    {TemplateItem::PushButton, kAddFolderButton, 22021, 104, 202, 60, 14, "addFolderButton"},
    {TemplateItem::PushButton, kRemoveFilesButton, 21202, 168, 202, 56, 14, "removeFilesButton"},
    {TemplateItem::PushButton, kRefreshButton, 21005, 228, 202, 40, 14, "refreshButton"},
    {TemplateItem::PushButton, kPrintButton, 21008, 272, 202, 36, 14, "printButton"},
    {TemplateItem::PushButton, kOpenFileButton, 21009, 312, 202, 44, 14, "openFileButton"},
    {TemplateItem::PushButton, kEditFileButton, 21010, 360, 202, 44, 14, "editFileButton"},
    {TemplateItem::PushButton, kEditTextButton, 21011, 408, 202, 52, 14, "editTextButton"},
    {TemplateItem::Custom, kProgressBar, 0, 4, 202, 404, 14, "progressBar"},
    {TemplateItem::PushButton, kCancelButton, 21206, 412, 202, 48, 14, "cancelButton"},
};
// The template's size in dialog units; buildControls turns it into pixels for the page's
// templateSize property.
constexpr int kTemplateWidth = 464;
constexpr int kTemplateHeight = 220;

// Commands of menu 158, in menu order.
constexpr int kSeparator = 0;
// Each kSeparator becomes a menu separator rather than an action.
constexpr int kMenuCommands[] = {
    kShowDetailsCommand,   kRefreshCommand,    kRunStatisticCommand, kSeparator,
    kOpenFileCommand,      kEditFileCommand,   kEditAsTextCommand,   kSeparator,
    kCopyReportCommand,    kSaveReportCommand, kSeparator,           kPrintCommand,
    kPrintWithGridCommand, kSeparator,         kChecksCommand};

} // namespace

// Controls and the menu are built first, because the stored text and mode are then written into
// them.
CCompare::CCompare(AnalysisSettings &settings, const AppContext &app, QWidget *parent)
    : CReportPage(parent)
    , m_settings(settings)
    , m_app(app)
    , m_watcher(new FileChangeWatcher(this))
{
    setObjectName(QStringLiteral("comparePage"));
    connect(m_watcher, &FileChangeWatcher::fileChanged, this,
            [this](const QString &path) { markChangedFile(path); });
    setAcceptDrops(true);
    buildControls();
    buildMenu();
    m_dadaravText = textFromUtf8(m_settings.Dadarav);
    // The combo holds three modes, so a stored mode out of range lands at its nearest end: 5
    // becomes 2, and -1 becomes 0.
    m_searchModeIndex = std::clamp(m_settings.SearchMode, 0, 2);
    m_dadaravEdit->setText(m_dadaravText);
    m_modeCombo->setCurrentIndex(m_searchModeIndex);

    insertColumns();
    // The list starts sorted by column 1, descending.
    m_sortColumn = 1;
    m_sortAscending = false;
    m_list->SetHighlightType(2);
    m_list->SetHighlightType(1);
    m_list->SetVerticalGrid(true);
    m_list->SetUseOwnFont(true);
    // Without a store the page has no checks, and the filter box stays unticked and disabled.
    if (m_app.store) {
        m_checks = loadSiteChecks(*m_app.store);
        m_failedOnly->setChecked(m_app.store->getInt(kOptionsSection, kFailedOnlyKey).value_or(0));
    }
    m_failedOnly->setEnabled(!m_checks.empty());
    // Each toggle is stored at once, and the rows are hidden or shown again.
    connect(m_failedOnly, &QCheckBox::toggled, this, [this](bool on) {
        if (m_app.store)
            m_app.store->setInt(kOptionsSection, kFailedOnlyKey, on ? 1 : 0);
        applyFailedFilter();
    });
    loadStoredList();
    // The file commands start enabled only when the stored list had any rows.
    EnableFileCommands(m_results.rowCount() > 0);
    // Connected last: filling the combo above is no change of the user's.
    connect(m_modeCombo, &QComboBox::currentIndexChanged, this, [this] { RunComparison(); });
}

CCompare::~CCompare()
{
    // The run's workers end with the file they are on, without the window waiting for them.
    cancelComparison();
    // The list outlives the results (a child goes with the widget): it shows none as it goes.
    m_list->SetResults(nullptr);
}

void CCompare::buildControls()
{
    buildTemplate(this, kTemplate);
    const DialogUnits units = DialogUnits::forFont(font());
    // The template's full size in pixels for the page's font, kept as the templateSize property.
    setProperty("templateSize", units.toPixels(0, 0, kTemplateWidth, kTemplateHeight).size());
    // Gives a control made here its template id and kind, then its place from the template row
    // with that id.
    const auto place = [&](QWidget *w, unsigned id, WindowKind kind) {
        setControlId(w, id, kind);
        for (const TemplateItem &item : kTemplate)
            if (item.id == id)
                placeControl(w, item, units);
    };

    m_dadaravEdit = qobject_cast<QLineEdit *>(findControl(this, kDadaravEdit));
    m_modeCombo = new QComboBox(this);
    // Three modes, in the order of the index stored as SearchMode.
    m_modeCombo->addItems({loadString(21203), loadString(21204), loadString(21205)});
    place(m_modeCombo, kSearchModeCombo, WindowKind::Other);

    m_list = new CReportListCtrl(this);
    m_list->SetResults(&m_results);
    place(m_list, kFileList, WindowKind::ListView);
    m_list->SetRowIcons({QIcon(QStringLiteral(":/icons/icon155.png")), {}, {}});
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (!isComparing())
            m_popupMenu->popup(m_list->viewport()->mapToGlobal(pos));
    });
    m_list->header()->setSectionsClickable(true);
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { onColumnClicked(column); });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { RunStatistic(); });
    // Events of the list and of its viewport go through this page's eventFilter first.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);

    m_progress = new QProgressBar(this);
    place(m_progress, kProgressBar, WindowKind::Other);
    m_progress->hide();
    // Progress and Cancel share the bottom buttons' row in the template, so they start hidden.
    button(kCancelButton)->hide();
    m_failedOnly = qobject_cast<QCheckBox *>(findControl(this, kFailedOnlyCheck));
    m_failedOnly->setToolTip(loadString(22072));

    // Tab order runs from the menu button across the top controls, the list, the filter box and
    // the bottom buttons, and ends at Cancel.
    QWidget *previous = button(kMenuButton);
    for (QWidget *next : std::initializer_list<QWidget *>{
             m_dadaravEdit, m_modeCombo, m_list, m_failedOnly, button(kAddFilesButton),
             button(kAddFolderButton), button(kRemoveFilesButton), button(kRefreshButton),
             button(kPrintButton), button(kOpenFileButton), button(kEditFileButton),
             button(kEditTextButton), button(kCancelButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The menu opens at the point MenuButtonPlace gives for the menu button, not at the cursor.
    auto *menuPlace = new MenuButtonPlace(button(kMenuButton));
    connect(button(kMenuButton), &QPushButton::clicked, this,
            [this, menuPlace] { m_popupMenu->popup(menuPlace->menuPoint()); });
    connect(button(kRefreshButton), &QPushButton::clicked, this, [this] { RunComparison(); });
    connect(button(kAddFilesButton), &QPushButton::clicked, this, [this] {
        QFileDialog dialog(window());
        // Uses Qt's own dialog, takes several existing files and applies the filters of text 117;
        // each chosen name goes through resolveChosenFileName before it is added.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilters(qtFileFilters(loadString(117)));
        dialog.setDefaultSuffix(QStringLiteral("html"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        QStringList paths;
        for (const QString &chosen : dialog.selectedFiles())
            paths.append(resolveChosenFileName(chosen));
        AddFiles(paths);
    });
    connect(button(kAddFolderButton), &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(button(kRemoveFilesButton), &QPushButton::clicked, this, [this] { RemoveFiles(); });
    connect(button(kPrintButton), &QPushButton::clicked, this, [this] { printReport(false); });
    connect(button(kOpenFileButton), &QPushButton::clicked, this,
            [this] { launch(LaunchAction::Open); });
    connect(button(kEditFileButton), &QPushButton::clicked, this,
            [this] { launch(LaunchAction::Edit); });
    connect(button(kEditTextButton), &QPushButton::clicked, this,
            [this] { launch(LaunchAction::EditAsText); });
    // Cancel stops a folder scan and a comparison, since both calls are made.
    connect(button(kCancelButton), &QPushButton::clicked, this, [this] {
        cancelFolderScan();
        cancelComparison();
    });
}

void CCompare::buildMenu()
{
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("compareMenu"));
    for (int id : kMenuCommands) {
        if (id == kSeparator) {
            m_popupMenu->addSeparator();
            continue;
        }
        // Menu 158 words its Refresh item apart from the Statistics page's menu.
        QAction *a = m_popupMenu->addAction(loadString(id == kRefreshCommand ? 21207 : id));
        a->setProperty("commandId", id);
        // The checks apply to any list, an empty one too.
        if (id != kChecksCommand)
            m_actions.insert(id, a);
        else
            connect(a, &QAction::triggered, this, [this] { editChecks(); });
    }
    // Each id connected with this helper was inserted into m_actions by the loop above.
    const auto on = [this](int id, auto slot) {
        connect(m_actions[id], &QAction::triggered, this, slot);
    };
    on(kShowDetailsCommand, [this] { ShowDetails(); });
    on(kRefreshCommand, [this] { RunComparison(); });
    on(kRunStatisticCommand, [this] { RunStatistic(); });
    on(kOpenFileCommand, [this] { launch(LaunchAction::Open); });
    on(kEditFileCommand, [this] { launch(LaunchAction::Edit); });
    on(kEditAsTextCommand, [this] { launch(LaunchAction::EditAsText); });
    on(kCopyReportCommand, [this] { CopyReportToClipboard(); });
    on(kSaveReportCommand, [this] { SaveReportAs(); });
    on(kPrintCommand, [this] { printReport(false); });
    on(kPrintWithGridCommand, [this] { printReport(true); });

    // F5 and F3 whenever this page is shown, also with the focus on the tabs: a window
    // shortcut of a hidden page does not fire.
    const auto key = [this](Qt::Key k, auto slot) {
        auto *a = new QAction(this);
        a->setShortcut(QKeySequence(k));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
    };
    key(Qt::Key_F5, [this] { RunComparison(); });
    key(Qt::Key_F3, [this] { RunStatistic(); });
}

// nullptr when no control has the id, or when that control is not a push button.
QPushButton *CCompare::button(unsigned id) const
{
    return qobject_cast<QPushButton *>(findControl(this, id));
}

void CCompare::insertColumns()
{
    // Whenever the list's columns change, the results take their columns from the settings anew.
    m_list->ColumnsChanged([this] { m_results.setColumns(m_settings); });
    int position = 0;
    // Widths are set by position, in the order the results list their columns.
    for (const ColumnInfo &c : m_results.columns())
        m_list->SetColumnWidth(position++, c.defaultWidth);
    // An empty list shows whole captions too, in a language whose are longer.
    m_list->AutoSizeColumns(-1, m_settings.AutoSizeColumns);
    // The view forgot its hidden rows with its columns.
    applyFailedFilter();
}

void CCompare::loadStoredList()
{
    // Without a store the list starts empty.
    if (!m_app.store)
        return;
    const StoredFileList stored = loadFileList(*m_app.store);
    // Each stored file that has gone is reported by name, and the rest fill the list.
    for (const VanishedFile &file : stored.vanished)
        reportMessage(
            errorMessage(loadString(1063).arg(shownFileName(file.name)), UserMessage::Icon::None));
    // The model is reset around the change, so the view rereads every row.
    m_list->reportModel()->reset([&] { m_results.setFiles(stored.files); });
}

bool CCompare::OnKillActive()
{
    // The controls are read first, so the settings take what the user last typed and chose.
    readControls();
    m_settings.Dadarav = m_dadaravText.toStdString();
    m_settings.SearchMode = m_searchModeIndex;
    // Stored only when it changed since this page stored it: 10,000 names looked up at
    // every change of page would hold up the window each time.
    if (QStringList names = m_results.fileNames(); m_app.store && names != m_storedNames) {
        saveFileList(*m_app.store, names);
        m_storedNames = std::move(names);
    }
    return true;
}

void CCompare::keyBeforeDispatch(const QKeyEvent &key)
{
    // Enter in the text edit runs the comparison, as Refresh does.
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
        QApplication::focusWidget() == m_dadaravEdit)
        RunComparison();
}

void CCompare::readControls()
{
    m_dadaravText = m_dadaravEdit->text();
    // currentIndex is -1 when nothing is chosen, and 0 is kept in that case.
    m_searchModeIndex = std::max(0, m_modeCombo->currentIndex());
}

void CCompare::EnableFileCommands(bool enable)
{
    // Add files, Add folder and Refresh are left as they are, since they work on an empty list
    // too.
    for (unsigned id :
         {kRemoveFilesButton, kEditTextButton, kOpenFileButton, kEditFileButton, kPrintButton})
        button(id)->setEnabled(enable);
    // Every menu command except Checks, which buildMenu left out of m_actions.
    for (QAction *action : std::as_const(m_actions))
        action->setEnabled(enable);
}

int CCompare::FindColumn(const QString &headerText) const
{
    // Only the first kSlotCount columns are searched. Captions are compared without regard to
    // case, and -1 means none matched.
    const int columns = std::min(m_list->GetColumnCount(), kSlotCount);
    for (int c = 0; c < columns; ++c)
        if (m_list->GetColumnCaption(c).compare(headerText, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void CCompare::sortList()
{
    m_list->SortByColumn(m_sortColumn, m_sortAscending);
    m_list->GetHeaderCtrl()->SetSortImage(m_sortColumn, m_sortAscending);
}

void CCompare::onColumnClicked(int column)
{
    if (m_settings.DisableSorting || isComparing())
        return;
    WaitCursor wait;
    // Clicking the sorted column flips its order, and another column starts descending. With
    // column 1 sorted descending, a click on column 1 gives ascending; a click on column 3 then
    // gives column 3 descending.
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : false;
    m_sortColumn = column;
    sortList();
    // Rows are hidden by position, and the sort moves results between positions, so the filter
    // runs again.
    applyFailedFilter();
}

void CCompare::warn(int textId)
{
    reportMessage(errorMessage(loadString(textId), UserMessage::Icon::Warning), this);
}

std::vector<int> CCompare::selectedRowsOrWarn()
{
    // Warns with text 1066 when nothing is selected; the caller then gets the empty vector and
    // stops.
    std::vector<int> selected = m_list->GetSelectedItems();
    if (selected.empty())
        warn(1066);
    return selected;
}

QString CCompare::singleSelectedFile()
{
    const std::vector<int> selected = selectedRowsOrWarn();
    if (selected.empty())
        return {};
    // Commands on one file refuse a selection of several: they show text 1067 and return an empty
    // name, as when nothing is selected.
    if (selected.size() > 1) {
        warn(1067);
        return {};
    }
    return m_results.row(selected.front()).fileName();
}

void CCompare::AddFiles(const QStringList &paths)
{
    if (isComparing())
        return;
    // Each path is listed relative to the project folder when it lies inside it, so the duplicate
    // test compares listed names.
    const QString project = fileNameText(m_settings.ProjectPath);
    const QStringList names = m_results.fileNames();
    QSet<QString> listed(names.cbegin(), names.cend());
    QStringList added;
    // Counts names that are already listed and names repeated within paths alike, because listed
    // grows with each name taken.
    int repeated = 0;
    for (const QString &path : paths) {
        const QString name = listedName(path, project);
        // Names compare exactly: on Linux "a.html" and "A.html" are two files.
        if (listed.contains(name)) {
            ++repeated;
            continue;
        }
        listed.insert(name);
        added.append(name);
    }
    // One insertion: row by row, the view and the rows below would move for each.
    m_list->reportModel()->insertRows(0, static_cast<int>(added.size()),
                                      [&] { m_results.insertRows(0, added); });
    // Told once, however many: a folder added again repeats every page of it.
    if (repeated > 0)
        reportMessage(
            errorMessage(repeated == 1 ? loadString(1064) : loadString(22023).arg(repeated)), this);
    // The new rows went in at row 0, above the listed ones; the comparison then runs over the
    // whole list.
    RunComparison();
    EnableFileCommands(true);
}

void CCompare::dragEnterEvent(QDragEnterEvent *event)
{
    // While a comparison or folder scan runs, drags are refused, so the list cannot change under
    // it.
    if (isComparing() || isScanningFolder())
        event->ignore();
    else
        acceptAsCopy(event);
}

void CCompare::dragMoveEvent(QDragMoveEvent *event)
{
    if (isComparing() || isScanningFolder())
        event->ignore();
    else
        acceptAsCopy(event);
}

void CCompare::dropEvent(QDropEvent *event)
{
    if (isComparing() || isScanningFolder()) {
        event->ignore();
        return;
    }
    if (!acceptAsCopy(event))
        return;
    // takeDroppedFolders gets the URLs as a list it may change; checkDroppedFiles then checks what
    // that list holds.
    QList<QUrl> urls = event->mimeData()->urls();
    const QStringList folders = takeDroppedFolders(urls);
    const DroppedFiles drop = checkDroppedFiles(urls);
    // Nothing taken: the source hears that nothing was copied.
    if (drop.files.isEmpty() && folders.isEmpty())
        event->ignore();
    // The drop's refused files are reported before anything is added.
    reportRefusedFiles(window(), drop);
    // When folders were dropped, the files dropped beside them go to AddFolders as well; otherwise
    // the files alone go to AddFiles.
    if (!folders.isEmpty())
        AddFolders(folders, drop.files);
    else if (!drop.files.isEmpty())
        AddFiles(drop.files);
}

void CCompare::RemoveFiles()
{
    if (isComparing())
        return;
    const std::vector<int> selected = selectedRowsOrWarn();
    if (selected.empty())
        return;
    // The row to select is taken before any removal: with rows 2 and 5 selected it is row 1, and
    // when row 0 is the first selected it is 0.
    const int target = rowAfterRemoving(selected.front());
    // Rows are removed from the end of the selection back. While the selection is in ascending
    // order, each removal leaves the indexes still to come where they were.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        m_list->reportModel()->removeRows(*it, 1, [&] { m_results.removeRow(*it); });
    // A competing page may have gone.
    markFailedChecks();
    // An empty list disables the file commands and selects nothing.
    if (m_results.rowCount() == 0) {
        EnableFileCommands(false);
        return;
    }
    m_list->clearSelection();
    // The row above the first removed row becomes the only selected and focused row.
    m_list->SetItemState(target, StateSelected | StateFocused, StateSelected | StateFocused);
    m_list->setFocus();
}

void CCompare::RunStatistic()
{
    if (isComparing())
        return;
    const std::vector<int> selected = selectedRowsOrWarn();
    if (selected.empty())
        return;
    // When several rows are selected, only the first one's file is sent.
    emit statisticRequested(m_results.row(selected.front()).fileName());
}

void CCompare::ShowDetails()
{
    const QString file = singleSelectedFile();
    if (file.isEmpty())
        return;
    readControls();
    std::string details;
    {
        WaitCursor wait;
        // compareFile works on a copy of the settings, which leaves m_settings as it was.
        AnalysisSettings settings = m_settings;
        // The details are those of m_rezidaro after this one file's comparison, with the text and
        // mode as the controls show them.
        CompareRunner::compareFile(m_rezidaro, fileNameBytes(file), m_dadaravText.toStdString(),
                                   compareMode(m_searchModeIndex), settings);
        m_rezidaro.FormatDetails(details);
    }
    reportMessage({UserMessage::Icon::Information, detailsCaption(), textFromBytes(details)}, this);
}

void CCompare::launch(LaunchAction action)
{
    const QString file = singleSelectedFile();
    // This page passes its text editor setting as a command line, which is split into a program
    // and its arguments.
    if (!file.isEmpty())
        launchFromPage(window(), action, file, m_settings, TextEditorForm::CommandLine);
}

PageReport CCompare::report() const
{
    return checkedReport();
}

void CCompare::checksChanged()
{
    // The checks are read again from the store. Without a store the page has none, and the filter
    // box is disabled.
    m_checks = m_app.store ? loadSiteChecks(*m_app.store) : std::vector<SiteCheck>{};
    m_failedOnly->setEnabled(!m_checks.empty());
    // A running comparison marks the rows when it ends.
    if (!isComparing())
        markFailedChecks();
}

void CCompare::markFailedChecks()
{
    markSiteChecks(m_checks, m_results);
    // Any row may change its marks, so the whole range is announced to the view.
    m_list->reportModel()->rowsChanged(0, m_results.rowCount() - 1);
    applyFailedFilter();
}

void CCompare::applyFailedFilter()
{
    // With no checks no row can fail, so the box filters nothing even when ticked.
    const bool filter = m_failedOnly->isChecked() && !m_checks.empty();
    QItemSelectionModel *selection = m_list->selectionModel();
    for (int r = 0, rows = m_results.rowCount(); r < rows; ++r) {
        const bool hide = filter && m_results.row(r).failures.isEmpty();
        // Only rows whose hidden state changes are touched, so a pass over an unchanged list sets
        // nothing.
        if (hide == m_list->isRowHidden(r, {}))
            continue;
        m_list->setRowHidden(r, {}, hide);
        // A hidden row is out of reach of the commands on the selection.
        if (hide)
            selection->select(m_list->reportModel()->index(r, 0),
                              QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
}

void CCompare::printReport(bool withGrid)
{
    // The print button's enabled state stands for whether the list has files, as
    // EnableFileCommands sets it with the list.
    if (!button(kPrintButton)->isEnabled())
        return;
    QStringList header{BuildReportTitle(), loadString(153)};
    // A cancelled run adds text 21750 to the header, after the title and text 153.
    if (m_results.cancelled())
        header.append(loadString(21750));
    printList(*m_list, m_settings, header, loadString(154) + QLatin1String(kProductTitle),
              loadString(154) + loadString(1087), withGrid);
}

void CCompare::rebuild()
{
    // The run is stopped before the columns are rebuilt under it, then started again with the new
    // columns.
    cancelComparison();
    insertColumns();
    RunComparison();
}

} // namespace zumvo
