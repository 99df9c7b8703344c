/*
 * Builds the phrase page: boxes for phrase length, minimum count and stop-word edges, a sortable
 * report list, and buttons that give way to a progress bar and Cancel while an analysis runs. An
 * analysis goes to the background through BackgroundRunner when analyseInBackground allows it, and
 * otherwise runs at once under a wait cursor; either way showResults swaps the new results into
 * the list. A FileChangeWatcher watches the file and the user stop-word list of the language last
 * found, and a change analyses a visible page again when live results are on, keeping its scroll
 * position and selected phrase.
 */
#include "pages/phrasepage.h"

#include "dialogs/appcontext.h"
#include "dialogs/messages.h"
#include "pages/filechangewatcher.h"
#include "pages/pathlabel.h"
#include "pages/statisticids.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/sortheaderctrl.h"
#include "reportlist/waitcursor.h"
#include "reports/phrasereport.h"
#include "reports/reporttitle.h"
#include "results/backgroundrunner.h"
#include "results/bytestext.h"
#include "results/filenames.h"
#include "results/statisticrun.h"
#include "results/stopwordfiles.h"
#include "texts/texts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace zumvo {
namespace {

// The bar's steps: a page's bytes may not fit in its int range.
constexpr int kProgressSteps = 1000;

// What a background run brings back: the results and how the analysis went.
struct PhraseRun
{
    // Filled in from the start, so a run always hands showResults results to own, even when the
    // analysis fails.
    std::unique_ptr<PhraseResults> results = std::make_unique<PhraseResults>();
    AnalysisResult outcome{AnalysisFailure::NoPath};
};

} // namespace

CPhrasePage::CPhrasePage(AnalysisSettings &settings, const AppContext &app, QWidget *parent)
    : CReportPage(parent)
    , m_settings(settings)
    , m_app(app)
    , m_watcher(new FileChangeWatcher(this))
{
    setObjectName(QStringLiteral("phrasePage"));
    // The changed path is not looked at: a change to the file or to its stop-word list analyses
    // the whole page again.
    connect(m_watcher, &FileChangeWatcher::fileChanged, this, [this] { reanalyseChangedFile(); });
    buildControls();
    // Comes after buildControls, since it writes to the labels and buttons made there.
    updateControls();
}

CPhrasePage::~CPhrasePage()
{
    // The list outlives the results (a child goes with the widget): it shows none as it goes.
    m_list->SetResults(nullptr);
}

void CPhrasePage::buildControls()
{
    // The page is laid out by Qt's layouts; the sheet's size comes from the other pages.
    setProperty("templateSize", QSize(1, 1));
    auto *top = new QVBoxLayout(this);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(loadString(21001), this));
    m_fileLabel = new PathLabel(this);
    m_fileLabel->setObjectName(QStringLiteral("fileName"));
    // Ignored lets the layout squeeze the label below its text's width; PathLabel then cuts the
    // path to fit.
    m_fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileRow->addWidget(m_fileLabel, 1);
    top->addLayout(fileRow);

    auto *boxRow = new QHBoxLayout;
    auto *lengthLabel = new QLabel(loadString(22131), this);
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("lengthBox"));
    m_length->setRange(2, 5);
    // A stored value outside 2 to 5 is clamped, e.g. a stored 7 shows as 5 and is written back as
    // 5 once any box changes.
    m_length->setValue(std::clamp(m_settings.PhraseLength, 2, 5));
    lengthLabel->setBuddy(m_length);
    auto *countLabel = new QLabel(loadString(22132), this);
    m_minCount = new QSpinBox(this);
    m_minCount->setObjectName(QStringLiteral("minCountBox"));
    m_minCount->setRange(1, kMaxPhraseCount);
    m_minCount->setValue(std::clamp(m_settings.PhraseMinCount, 1, kMaxPhraseCount));
    countLabel->setBuddy(m_minCount);
    m_edges = new QCheckBox(loadString(22133), this);
    m_edges->setObjectName(QStringLiteral("stopWordEdgesBox"));
    m_edges->setChecked(m_settings.PhraseStopWordEdges != 0);
    boxRow->addWidget(lengthLabel);
    boxRow->addWidget(m_length);
    boxRow->addSpacing(12);
    boxRow->addWidget(countLabel);
    boxRow->addWidget(m_minCount);
    boxRow->addSpacing(12);
    boxRow->addWidget(m_edges);
    boxRow->addStretch(1);
    m_totalLabel = new QLabel(this);
    m_totalLabel->setObjectName(QStringLiteral("totalWords"));
    m_totalLabel->setTextFormat(Qt::PlainText);
    boxRow->addWidget(m_totalLabel);
    top->addLayout(boxRow);

    m_list = new CReportListCtrl(this);
    m_list->setObjectName(QStringLiteral("phraseList"));
    m_list->SetResults(m_results.get());
    m_list->SetVerticalGrid(true);
    m_list->SetUseOwnFont(true);
    m_list->header()->setSectionsClickable(true);
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { onColumnClicked(column); });
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { ShowDetails(index.row()); });
    top->addWidget(m_list, 1);

    auto *buttonRow = new QHBoxLayout;
    const auto addButton = [&](int text, const char *name, auto slot) {
        auto *b = new QPushButton(loadString(text), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttonRow->addWidget(b);
        m_buttons.append(b);
    };
    // updateControls finds this button by the object name "refreshButton" to leave it enabled when
    // there is no file, so the name must stay as it is.
    addButton(21005, "refreshButton", [this] { RunAnalysis(); });
    addButton(StatisticIds::kShowDetailsCommand, "detailsButton", [this] { ShowDetails(); });
    addButton(StatisticIds::kCopyReportCommand, "copyButton", [this] { CopyReportToClipboard(); });
    addButton(StatisticIds::kSaveReportCommand, "saveButton", [this] { SaveReportAs(); });
    addButton(21008, "printButton", [this] { printReport(false); });
    // Hidden until setAnalysing(true) shows it in place of the buttons.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->hide();
    buttonRow->addWidget(m_progress, 1);
    m_cancel = new QPushButton(loadString(21206), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancelAnalysis(); });
    buttonRow->addWidget(m_cancel);
    buttonRow->addStretch(0);
    top->addLayout(buttonRow);
    // Laid out from now on, also while hidden behind another page.
    top->activate();

    // Connected last, so the setValue and setChecked calls above neither write the settings nor
    // start an analysis while the page is built.
    connect(m_length, &QSpinBox::valueChanged, this, [this] { boxesChanged(); });
    connect(m_minCount, &QSpinBox::valueChanged, this, [this] { boxesChanged(); });
    connect(m_edges, &QCheckBox::toggled, this, [this] { boxesChanged(); });
}

PhraseOptions CPhrasePage::options() const
{
    PhraseOptions options;
    // Read from the boxes, not from m_settings, so the options always match what the page shows.
    options.length = m_length->value();
    options.minCount = m_minCount->value();
    options.stopWordEdges = m_edges->isChecked();
    options.defaultLanguage = m_settings.DefaultLanguage;
    options.localeName = systemLocaleName();
    options.groupWordForms = m_settings.GroupWordForms != 0;
    options.shippedStopWords = shippedStopWordFolders();
    options.userStopWords = userStopWordFolder();
    return options;
}

void CPhrasePage::boxesChanged()
{
    m_settings.PhraseLength = m_length->value();
    m_settings.PhraseMinCount = m_minCount->value();
    m_settings.PhraseStopWordEdges = m_edges->isChecked() ? 1 : 0;
    // With no file, a change only goes to the settings; the next analysis picks it up.
    if (!m_filePath.isEmpty())
        RunAnalysis();
}

void CPhrasePage::showEvent(QShowEvent *event)
{
    CReportPage::showEvent(event);
    // The file, the options or the file's text may have changed since the page was last
    // shown: it is analysed again each time.
    if (m_fileSource)
        m_filePath = m_fileSource();
    if (!m_filePath.isEmpty())
        RunAnalysis();
}

bool CPhrasePage::isAnalysing() const
{
    // m_run is made on the first background run, so it stays null until then.
    return m_run && m_run->isRunning();
}

void CPhrasePage::RunAnalysisNow()
{
    analyseNow(false);
}

void CPhrasePage::analyseNow(bool live)
{
    // A background run still going is cancelled and the progress row put away before the direct
    // analysis, which holds the event loop under the wait cursor.
    if (isAnalysing())
        m_run->cancel();
    setAnalysing(false);
    watchInputs();
    WaitCursor wait;
    auto results = std::make_unique<PhraseResults>();
    // analyze gets a copy, so whatever it does to its settings argument leaves m_settings as it
    // was.
    AnalysisSettings settings = m_settings;
    const AnalysisResult outcome = results->analyze(fileNameBytes(m_filePath), settings, options());
    showResults(std::move(results), outcome, live);
}

void CPhrasePage::RunAnalysis()
{
    analyse(false);
}

void CPhrasePage::watchInputs()
{
    // Watched from before the read, so a save during the analysis is not missed; the list of
    // the language last found, which the next analysis most likely finds again.
    QStringList files;
    if (!m_filePath.isEmpty()) {
        files.append(m_filePath);
        // The language comes from the previous results, and only after a successful analysis; no
        // list is added when userStopWordFile finds none for it.
        if (const QString list = userStopWordFile(m_results->language().language);
            m_lastAnalysis && !list.isEmpty())
            files.append(list);
    }
    // With no file the list is empty, which stops all watching.
    m_watcher->setFiles(files);
}

void CPhrasePage::reanalyseChangedFile()
{
    // A hidden page analyses again when it is next shown.
    if (!m_settings.LiveResults || m_filePath.isEmpty() || !isVisible())
        return;
    analyse(true);
}

void CPhrasePage::analyse(bool live)
{
    const std::string path = fileNameBytes(m_filePath);
    // When the analysis may not go to the background it runs at once, and analyseNow sets the
    // watches itself.
    if (!analyseInBackground(path)) {
        analyseNow(live);
        return;
    }
    watchInputs();
    // One runner is made and kept for every later run, so its progress connection is made only
    // once.
    if (!m_run) {
        m_run = new BackgroundRunner(this);
        connect(m_run, &BackgroundRunner::progressed, this, [this](qint64 done, qint64 total) {
            // Bytes are scaled to the bar's 1000 steps in 64 bits, e.g. 3,000,000 done of
            // 12,000,000 gives 250; min caps a done count past the total at the full bar.
            m_progress->setValue(
                total > 0 ? static_cast<int>(std::min(done, total) * kProgressSteps / total) : 0);
        });
    }
    // The work owns its copies: the page may change while it runs.
    m_run->start<PhraseRun>(
        [path, settings = m_settings, options = options()](BackgroundRunner::Control &control) {
            PhraseRun run;
            AnalysisSettings own = settings;
            run.outcome = run.results->analyze(
                path, own, options, [&control](std::size_t done, std::size_t size) {
                    control.progress(static_cast<qint64>(done), static_cast<qint64>(size));
                    // Hands analyze, on each progress report, whether to go on; it turns false
                    // once cancel has been called.
                    return !control.cancelled();
                });
            return run;
        },
        [this, live](PhraseRun &run) {
            setAnalysing(false);
            showResults(std::move(run.results), run.outcome, live);
        });
    // Set after the run is started, so the bar is reset to 0 and shown from this call on.
    setAnalysing(true);
    emit longOperationStarted();
}

bool CPhrasePage::cancelAnalysis()
{
    if (!isAnalysing())
        return false;
    m_run->cancel();
    // Returns true only when a run was going and was told to cancel.
    setAnalysing(false);
    return true;
}

void CPhrasePage::setAnalysing(bool running)
{
    // All five buttons give way to the progress bar and Cancel while a run is going, and come back
    // after.
    for (QPushButton *b : std::as_const(m_buttons))
        b->setVisible(!running);
    m_progress->setVisible(running);
    m_cancel->setVisible(running);
    if (running) {
        // Each run starts the bar at 0 of kProgressSteps, whatever the run before left.
        m_progress->setRange(0, kProgressSteps);
        m_progress->setValue(0);
    }
}

void CPhrasePage::showResults(std::unique_ptr<PhraseResults> results, AnalysisResult outcome,
                              bool live)
{
    // Taken before the swap, since sorting and scrollToTop below move the list.
    const int scrolled = m_list->verticalScrollBar()->value();
    std::string selected;
    bool hadSelection = false;
    if (const std::vector<int> rows = m_list->GetSelectedItems();
        live && !rows.empty() && rows.front() < m_results->wordRowCount()) {
        selected = m_results->row(rows.front()).phrase;
        hadSelection = true;
    }
    // The list lets go of the old results before they go.
    m_list->SetResults(nullptr);
    m_results = std::move(results);
    m_list->SetResults(m_results.get());
    m_lastAnalysis = outcome;
    // A failed analysis shows the path with a text added to it instead of the results' own file
    // text.
    m_fileText = outcome ? phraseFileText(*m_results, m_filePath) : m_filePath + loadString(21012);
    // A sort the user chose stays for the next analysis.
    if (outcome && m_sortColumn >= 0 && m_sortColumn < m_results->columnCount() &&
        !m_settings.DisableSorting)
        m_list->SortByColumn(m_sortColumn, m_sortAscending);
    m_list->AutoSizeColumns(-1, m_settings.AutoSizeColumns);
    m_list->scrollToTop();
    updateControls();
    // The list of the language found now is watched too.
    watchInputs();
    if (live) {
        // The old scroll value comes back; on a shorter list the scroll bar holds it to its new
        // maximum.
        m_list->verticalScrollBar()->setValue(scrolled);
        // The first row with the same phrase is selected, focused and scrolled into view; when the
        // phrase is gone, nothing is selected.
        for (int row = 0; hadSelection && row < m_results->wordRowCount(); ++row)
            if (m_results->row(row).phrase == selected) {
                m_list->SetItemState(row, StateSelected | StateFocused,
                                     StateSelected | StateFocused);
                m_list->EnsureVisible(row);
                break;
            }
    }
    // Told over the list as it now is, not over one half made.
    for (const QString &problem : m_app.toldStopWordProblems.untold(m_results->problems()))
        reportMessage(errorMessage(problem), this);
}

void CPhrasePage::onColumnClicked(int column)
{
    if (m_settings.DisableSorting)
        return;
    WaitCursor wait;
    // The sorted column clicked again flips its order; any other column starts with ascending
    // false, e.g. column 2 clicked twice goes false, then true.
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : false;
    m_sortColumn = column;
    // m_sortColumn and m_sortAscending are kept so showResults sorts the next results the same
    // way.
    m_list->SortByColumn(m_sortColumn, m_sortAscending);
}

void CPhrasePage::ShowDetails(int row)
{
    QString text;
    // A row outside the word rows, e.g. a negative one, adds nothing before the overall details.
    if (row >= 0 && row < m_results->wordRowCount()) {
        // Each shown column of the row: its count, its density, its categories.
        for (int c = 0; c < m_results->columnCount(); ++c)
            text += m_results->column(c).header + QLatin1String(": ") + m_results->cell(row, c) +
                    QLatin1Char('\n');
        if (const QString forms = m_results->rowTip(row); !forms.isEmpty())
            text += forms + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    // The details arrive as bytes and are turned into text for the box.
    text += textFromBytes(m_results->details());
    reportMessage({UserMessage::Icon::Information, detailsCaption(), text}, this);
}

PageReport CPhrasePage::report() const
{
    // Uses m_fileText, so a failed analysis reports the path with the failure text.
    return phraseReport(*m_results, m_fileText, m_settings.ColumnShowAlso);
}

void CPhrasePage::printReport(bool withGrid)
{
    // Without a file there is nothing to print, and the call does nothing.
    if (m_filePath.isEmpty())
        return;
    printList(*m_list, m_settings, {BuildReportTitle(), loadString(22134)},
              loadString(22130) + QLatin1String(": ") + shownFileName(m_fileText) +
                  QLatin1Char(' '),
              loadString(22134) + QLatin1String(" - ") + loadString(1087), withGrid);
}

void CPhrasePage::updateControls()
{
    // m_fileText, not m_filePath, so the label shows the failure text after an analysis that
    // failed.
    m_fileLabel->setPath(shownFileName(m_fileText));
    // The word total is shown only after a successful analysis and is cleared after a failed one.
    m_totalLabel->setText(m_lastAnalysis
                              ? loadString(21002) + QString::number(m_results->documentWords())
                              : QString());
    // Every button but Refresh needs a file.
    for (QPushButton *b : std::as_const(m_buttons))
        if (b->objectName() != QLatin1String("refreshButton"))
            b->setEnabled(!m_filePath.isEmpty());
}

} // namespace zumvo
