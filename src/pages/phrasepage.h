#pragma once

#include "engine/analysisresult.h"
#include "engine/analysissettings.h"
#include "pages/reportpage.h"
#include "results/phraseresults.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zumvo {

class AppContext;
class BackgroundRunner;
class CReportListCtrl;
class FileChangeWatcher;
class PathLabel;

// The "Phrases" page: the phrases of N words of the Statistics page's file, with their
// counts, density and counts per part of the page.
class CPhrasePage : public CReportPage
{
    Q_OBJECT
public:
    CPhrasePage(AnalysisSettings &settings, const AppContext &app, QWidget *parent = nullptr);
    ~CPhrasePage() override;

    // Where the page learns the file to analyse whenever it is shown (the Statistics page's).
    void setFileSource(std::function<QString()> source) { m_fileSource = std::move(source); }
    void setFilePath(const QString &path) { m_filePath = path; }
    const QString &filePath() const { return m_filePath; }
    // The file line: the path and the language used, or the path and " - Not found!".
    const QString &fileText() const { return m_fileText; }

    // Analyses the file with the boxes' values: a large page off the window's thread (a
    // progress bar and Cancel in the buttons' place), a smaller one at once.
    void RunAnalysis();
    // The same on this thread, whatever the size.
    void RunAnalysisNow();
    bool isAnalysing() const;
    bool cancelAnalysis();
    bool lastAnalysisSucceeded() const { return m_lastAnalysis.ok(); }
    // Watches the file and the user's stop-word list of its language: a save analyses the
    // page again while it is shown and LiveResults is on.
    const FileChangeWatcher &liveWatcher() const { return *m_watcher; }

    // The phrase's counts per shown category and the analysis's details, in a message.
    void ShowDetails(int row = -1);
    void printReport(bool withGrid);
    PageReport report() const override;

    const PhraseResults &results() const { return *m_results; }
    CReportListCtrl *list() const { return m_list; }
    QSpinBox *lengthBox() const { return m_length; }
    QSpinBox *minCountBox() const { return m_minCount; }
    QCheckBox *stopWordEdgesBox() const { return m_edges; }

    static constexpr int kHelpContext = 9;
    int helpContext() const override { return kHelpContext; }
    void printPage() override
    {
        if (!isAnalysing())
            printReport(false);
    }

protected:
    QString reportedDocument() const override { return m_filePath; }
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    PhraseOptions options() const;
    // Takes the boxes' values into the settings; analyses again when they changed.
    void boxesChanged();
    // A live analysis (a watched file was saved) keeps the selected phrase and the place.
    void analyse(bool live);
    void analyseNow(bool live);
    void watchInputs();
    void reanalyseChangedFile();
    void showResults(std::unique_ptr<PhraseResults> results, AnalysisResult outcome, bool live);
    void setAnalysing(bool running);
    void onColumnClicked(int column);
    void updateControls();

    AnalysisSettings &m_settings;
    const AppContext &m_app;
    std::function<QString()> m_fileSource;
    std::unique_ptr<PhraseResults> m_results = std::make_unique<PhraseResults>();
    BackgroundRunner *m_run = nullptr;
    FileChangeWatcher *m_watcher = nullptr;
    CReportListCtrl *m_list = nullptr;
    PathLabel *m_fileLabel = nullptr;
    QLabel *m_totalLabel = nullptr;
    QSpinBox *m_length = nullptr;
    QSpinBox *m_minCount = nullptr;
    QCheckBox *m_edges = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QList<QPushButton *> m_buttons; // hidden while a run is under way
    QString m_filePath;
    QString m_fileText;
    int m_sortColumn = -1; // none chosen: the analysis's order (by Count)
    bool m_sortAscending = false;
    AnalysisResult m_lastAnalysis{AnalysisFailure::NoPath};
};

} // namespace zumvo
