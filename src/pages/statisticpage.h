#pragma once

#include "engine/analysissettings.h"
#include "engine/wordrezidaro.h"
#include "launcher/launcher.h"
#include "pages/recentfiles.h"
#include "pages/reportpage.h"
#include "reports/statisticreport.h"
#include "results/statisticresults.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace zumvo {

class AppContext;
class BackgroundRunner;
class CReportListCtrl;
class FileChangeWatcher;
class PathLabel;
struct StatisticAnalysis;
struct StatisticRequest;

// The "Statistics" page: analyses one file and lists every collected word with its count,
// its share of the document and its counts per part of the page.
class CStatisticPage : public CReportPage
{
    Q_OBJECT
public:
    CStatisticPage(AnalysisSettings &settings, const AppContext &app, QWidget *parent = nullptr);
    ~CStatisticPage() override;

    // The file to analyse; RunAnalysis reads it. The path keeps the bytes of the file's
    // name (fileNameText), so a name that is not UTF-8 still names the file.
    void setFilePath(const QString &path);
    const QString &filePath() const { return m_filePath; }
    // What the "File:" line shows: the path, followed once by " - Not found!" after a
    // failed analysis.
    const QString &fileText() const { return m_fileText; }
    const QString &totalWordsText() const { return m_totalWordsText; }
    bool lastAnalysisSucceeded() const { return m_lastAnalysis.ok(); }
    const AnalysisResult &lastAnalysis() const { return m_lastAnalysis; }

    // Analyses the file again. A large page is analysed off the window's thread, with a
    // progress bar and Cancel in the buttons' place, and its result replaces the list once
    // complete; a smaller one at once. A run under way starts again.
    void RunAnalysis();
    // The same on this thread, whatever the size, for a caller that needs the result now
    // (the command line's report).
    void RunAnalysisNow();
    bool isAnalysing() const;
    // Stops a run under way; the list stays as it was. False when none ran.
    bool cancelAnalysis();
    // Watches the shown file, and the user's stop-word list while stop words are hidden; a
    // save re-analyses it while LiveResults is on.
    const FileChangeWatcher &liveWatcher() const { return *m_watcher; }
    void EnableFileCommands(bool enable);
    void SelectFile();
    // Shows path's analysis, as choosing it in the Select File dialog does.
    void openFile(const QString &path);
    // Open, Edit or Edit as text on the file, with the configured or the desktop's program.
    void launch(LaunchAction action);
    // Position of the column whose header equals text ignoring case, or -1.
    int FindColumn(const QString &headerText) const;
    // Next (below = true) or previous keyword row from the selection; selects it and
    // scrolls to it. -1, with the question beep, when there is none.
    int FindDadaravRow(bool below);
    void ShowDetails();

    PageReport report() const override;

    CReportListCtrl *list() const { return m_list; }
    QMenu *popupMenu() const { return m_popupMenu; }
    // The Recent Files submenu of the popup menu: one item per recent file, newest first.
    QMenu *recentMenu() const { return m_recentMenu; }
    const RecentFiles &recentFiles() const { return m_recent; }
    // Shows a recent file; one that no longer exists leaves the list with a message.
    void openRecentFile(const QString &path);
    // The menu item of a command (StatisticIds), or null.
    QAction *menuAction(int commandId) const { return m_actions.value(commandId); }
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    int keywordRowCount() const { return m_results.keywordRowCount(); }
    const StatisticResults &results() const { return m_results; }
    const CWordRezidaro &rezidaro() const { return *m_rezidaro; }
    // The Print button and menu commands: preview or print, with or without grid lines.
    void printReport(bool withGrid);

    static constexpr int kHelpContext = 6;
    int helpContext() const override { return kHelpContext; }
    void printPage() override
    {
        if (!isAnalysing())
            printReport(false);
    }

protected:
    QString reportedDocument() const override { return m_filePath; }
    int *dirtyFlag() override { return &m_settings.StatisticsDirty; }
    // Inserts the shown columns again and analyses the file again.
    void rebuild() override;
    void resizeEvent(QResizeEvent *event) override;
    // One page dropped on the page is analysed.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void insertColumns();
    void buildResults(bool withRows);
    // Puts a new analysis's rows in the list's order, before the list shows them.
    void sortResults();
    // Sizes the columns, shows the sort and the keyword buttons for a new analysis.
    void FillList();
    void analyse(bool live, bool now = false);
    // What a live analysis keeps of the list: the selected word and the place.
    struct KeptPlace
    {
        bool selected = false;
        ResultRowKind kind = ResultRowKind::Word;
        std::string word; // a word row's bytes
        int scrolled = 0;
    };
    KeptPlace keptPlace() const;
    void startAnalysis(StatisticRequest request, bool live, const KeptPlace &place);
    // Shows a complete analysis in place of the list.
    void showAnalysis(StatisticAnalysis &analysis, bool live, const KeptPlace &place);
    void setAnalysing(bool running);
    // Stops a run under way and hides its controls; the file line is left to the caller.
    bool dropRun();
    // The shown file changed on disk: analysed again, keeping the sort, the selected word
    // and the place in the list.
    void reanalyseChangedFile();
    void watchInputs();
    void onColumnClicked(int column);
    void showPopupMenu(const QPoint &globalPos);
    void updateControls();
    void rememberFile(const QString &path);
    void forgetFile(const QString &path);
    void fillRecentMenu();
    QPushButton *button(unsigned id) const;

    AnalysisSettings &m_settings;
    const AppContext &m_app;
    // The analyser of the shown results, which point into its tables.
    std::unique_ptr<CWordRezidaro> m_rezidaro = std::make_unique<CWordRezidaro>();
    BackgroundRunner *m_run = nullptr;
    QProgressBar *m_progress = nullptr;
    // The file of the list shown, which a cancelled run leaves as it was.
    QString m_shownFilePath;
    QString m_shownFileText;
    CReportListCtrl *m_list = nullptr;
    PathLabel *m_fileLabel = nullptr;
    int m_fileLabelRightMargin = 0;
    QLabel *m_totalLabel = nullptr;
    FileChangeWatcher *m_watcher = nullptr;
    QString m_stopWordList; // the user's list the last analysis used, to watch
    QMenu *m_popupMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    RecentFiles m_recent;
    QHash<int, QAction *> m_actions;
    QString m_filePath;
    QString m_fileText;
    QString m_totalWordsText;
    StatisticResults m_results;
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    bool m_sorted = false; // the last analysis's rows were sorted
    AnalysisResult m_lastAnalysis{AnalysisFailure::NoPath};
    bool m_fileCommandsEnabled = false;
};

} // namespace zumvo
