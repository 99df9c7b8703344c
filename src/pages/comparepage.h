#pragma once

#include "engine/analysissettings.h"
#include "engine/wordrezidaro.h"
#include "launcher/launcher.h"
#include "pages/filechangewatcher.h"
#include "pages/reportpage.h"
#include "reports/statisticreport.h"
#include "results/backgroundrunner.h"
#include "results/colorref.h"
#include "results/compareresults.h"
#include "results/pagefolder.h"
#include "results/sitechecks.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace zumvo {

class AppContext;
class CompareRunner;
class CReportListCtrl;
struct CompareOutcome;

// The "Compare" page: a stored list of files, each with how often the keywords occur in it
// per part of the page. The comparison runs on worker threads; the page stays responsive and
// shows its progress with a Cancel button.
class CCompare : public CReportPage
{
    Q_OBJECT
public:
    CCompare(AnalysisSettings &settings, const AppContext &app, QWidget *parent = nullptr);
    ~CCompare() override;

    // Starts the comparison of every listed file; the rows fill as the files are done.
    void RunComparison();
    bool isComparing() const { return m_run && m_run->isRunning(); }
    // Stops a running comparison; the rows not reached lose their counts and show in grey.
    void cancelComparison();

    void EnableFileCommands(bool enable);
    // Adds files (full paths) at the top in this order, as the Add button does after its
    // dialog: named after the project folder, repeated names refused with a message. Runs
    // the comparison when the list is not empty.
    void AddFiles(const QStringList &paths);
    // Adds files, then the pages under each folder, as AddFiles adds files, once a scan off
    // the window's thread has found them (comparepage_folders.cpp).
    void AddFolders(const QStringList &folders, const QStringList &files = {});
    bool isScanningFolder() const { return m_folderRun && m_folderRun->isRunning(); }
    // Stops the scan; none of its pages are added.
    void cancelFolderScan();
    // The Checks dialog; the reports then include the checks taken.
    void editChecks();
    // The checks read from the settings (SiteChecks) at the start and at checksChanged.
    const std::vector<SiteCheck> &checks() const { return m_checks; }
    void RemoveFiles();
    void RunStatistic();
    void ShowDetails();
    void launch(LaunchAction action);
    // Moves the row as a drop at point (list viewport coordinates) does.
    void dropRow(int dragRow, const QPoint &dropPoint);
    int FindColumn(const QString &headerText) const;

    PageReport report() const override;
    void printReport(bool withGrid);

    CReportListCtrl *list() const { return m_list; }
    QMenu *popupMenu() const { return m_popupMenu; }
    QAction *menuAction(int commandId) const { return m_actions.value(commandId); }
    const CompareResults &results() const { return m_results; }
    QStringList fileNames() const { return m_results.fileNames(); }
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    const QString &dadaravText() const { return m_dadaravText; }
    // Watches the compared files; a row whose file changes is marked until it is compared
    // again, while LiveResults is on.
    const FileChangeWatcher &liveWatcher() const { return *m_watcher; }

    // "Failed checks only" (the check box failedOnlyCheck): the list shows only the rows
    // that failed a check. Kept in the settings (Options section) under this key; it hides
    // nothing while no check is stored.
    static constexpr std::string_view kFailedOnlyKey = "CompareFailedChecksOnly";

    static constexpr unsigned kMenuButton = 11001;
    static constexpr int kHelpContext = 3;
    int helpContext() const override { return kHelpContext; }
    bool OnKillActive() override;
    void keyBeforeDispatch(const QKeyEvent &key) override;
    void printPage() override { printReport(false); }

public slots:
    // The stored checks changed: reads them again and marks the rows that fail them.
    void checksChanged();

signals:
    // RunStatistic: the sheet shows the file on the Statistics page.
    void statisticRequested(const QString &file);
    void comparisonFinished();

protected:
    void readReportInput() override { readControls(); }
    int *dirtyFlag() override { return &m_settings.CompareDirty; }
    void rebuild() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Pages dropped on the page join the list as Add files adds them.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void chooseFolder();
    void folderScanEnded(const QStringList &folders, const QStringList &files,
                         const QString &patterns, const std::vector<PageFolderScan> &scans);
    PageReport checkedReport() const;
    void buildMenu();
    void insertColumns();
    void loadStoredList();
    void readControls();
    void sortList();
    void onColumnClicked(int column);
    // Shows delivered rows for about budgetMs (all of them when negative); the rest follow
    // at the next turn of the event loop.
    void showRows(int budgetMs = kShowRowsBudgetMs);
    void comparisonEnded(const CompareOutcome &outcome);
    // Marks the rows that fail the checks (or none without checks), then filters the list.
    void markFailedChecks();
    // Hides the rows that passed while "Failed checks only" is on and checks are stored.
    void applyFailedFilter();
    void setRunning(bool running);
    // Watches the listed files (names) as the comparison's job looked at them.
    void watchListedFiles(const QStringList &names,
                          const std::vector<FileChangeWatcher::Look> &looks);
    void markChangedFile(const QString &path);
    // The one selected row's file, or empty after the warning.
    // The selected rows; none selected says so.
    std::vector<int> selectedRowsOrWarn();
    QString singleSelectedFile();
    void warn(int textId);
    QPushButton *button(unsigned id) const;
    void startDrag(int row, const QPoint &globalPos);
    void moveDrag(const QPoint &globalPos);
    void endDrag(const QPoint &globalPos);

    AnalysisSettings &m_settings;
    const AppContext &m_app;
    CWordRezidaro m_rezidaro;
    CompareResults m_results;
    CReportListCtrl *m_list = nullptr;
    QLineEdit *m_dadaravEdit = nullptr;
    QComboBox *m_modeCombo = nullptr;
    QProgressBar *m_progress = nullptr;
    QCheckBox *m_failedOnly = nullptr;
    std::vector<SiteCheck> m_checks;
    QMenu *m_popupMenu = nullptr;
    QHash<int, QAction *> m_actions;
    QString m_dadaravText;
    int m_searchModeIndex = 0;
    int m_sortColumn = 1;
    bool m_sortAscending = false;

    // The running comparison, and the rows it delivered that the list does not show yet:
    // they are shown in slices short enough that the window never waits long.
    static constexpr int kShowRowsBudgetMs = 12;
    BackgroundRunner *m_run = nullptr;
    std::deque<std::pair<int, CompareValues>> m_backlog;
    int m_rowsDone = 0;
    bool m_showMore = false;

    QStringList m_storedNames; // the list as last loaded or stored
    BackgroundRunner *m_folderRun = nullptr;
    QString m_lastFolder; // chosen in the folder picker

    FileChangeWatcher *m_watcher = nullptr;
    // The watched files as listed, and made absolute, in list order.
    QStringList m_watchedNames;
    QStringList m_watchedPaths;

    // Dragging a row.
    bool m_dragging = false;
    int m_dragRow = -1;
    int m_pressRow = -1;
    QPoint m_pressPos;
    QPoint m_dropPoint;
    QPointer<QLabel> m_dragImage;
};

} // namespace zumvo
