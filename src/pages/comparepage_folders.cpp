// The Compare page's folders and checks: Add Folder, a dropped folder, the Checks dialog.
#include "dialogs/appcontext.h"
#include "dialogs/folderpicker.h"
#include "dialogs/messages.h"
#include "pages/checksdialog.h"
#include "pages/compareids.h"
#include "pages/comparepage.h"
#include "reports/comparereport.h"
#include "results/backgroundrunner.h"
#include "results/filenames.h"
#include "results/pagefolder.h"
#include "results/sitechecks.h"
#include "results/usermessage.h"
#include "texts/texts.h"

#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <memory>

namespace zumvo {

using namespace CompareIds;

void CCompare::chooseFolder()
{
    CFolderPicker picker(window());
    // The folder added last, for a site's next folder; else the project folder.
    picker.SetInitialPath(m_lastFolder.isEmpty() ? fileNameText(m_settings.ProjectPath)
                                                 : m_lastFolder);
    if (picker.exec() != QDialog::Accepted || picker.GetSelectedPath().isEmpty())
        return;
    m_lastFolder = picker.GetSelectedPath();
    AddFolders({m_lastFolder});
}

void CCompare::AddFolders(const QStringList &folders, const QStringList &files)
{
    if (isComparing() || folders.isEmpty())
        return;
    std::vector<std::string> paths;
    for (const QString &folder : folders)
        paths.push_back(fileNameBytes(folder));
    const std::string patterns =
        m_app.store ? pagePatterns(*m_app.store) : std::string(kDefaultPagePatterns);
    if (!m_folderRun)
        m_folderRun = new BackgroundRunner(this);
    m_folderRun->start<std::vector<PageFolderScan>>(
        [paths, patterns](BackgroundRunner::Control &control) {
            std::vector<PageFolderScan> scans;
            for (const std::string &path : paths) {
                scans.push_back(scanPageFolder(path, patterns, [&](const PageFolderProgress &) {
                    return !control.cancelled();
                }));
                if (control.cancelled())
                    break;
            }
            return scans;
        },
        [this, folders, files, patterns](std::vector<PageFolderScan> &scans) {
            // A comparison started meanwhile (F5) would refuse the pages; adding them
            // compares the whole list again anyway.
            cancelComparison();
            setRunning(false);
            folderScanEnded(folders, files, QString::fromStdString(patterns), scans);
        });
    setRunning(true);
    // A busy bar: the scan knows no total.
    m_progress->setRange(0, 0);
}

void CCompare::cancelFolderScan()
{
    if (!isScanningFolder())
        return;
    // Nothing of the scan is added: a cancel leaves the list as it was.
    m_folderRun->cancel();
    setRunning(false);
}

void CCompare::folderScanEnded(const QStringList &folders, const QStringList &files,
                               const QString &patterns, const std::vector<PageFolderScan> &scans)
{
    QStringList pages = files;
    QStringList problems;
    QStringList unreadable;
    for (std::size_t i = 0; i < scans.size(); ++i) {
        const PageFolderScan &scan = scans[i];
        const QString shown = shownFileName(folders[static_cast<int>(i)]);
        if (scan.error != 0)
            problems.append(
                loadString(22024).arg(shown, QString::fromLocal8Bit(std::strerror(scan.error))));
        else if (scan.pages.empty())
            problems.append(loadString(22025).arg(shown, patterns));
        // Sorted as the pages are: the scan meets them in the disk's order.
        std::vector<std::string> skipped = scan.unreadable;
        std::sort(skipped.begin(), skipped.end());
        for (const std::string &folder : skipped)
            unreadable.append(shownFileName(fileNameText(folder)));
        for (const std::string &page : scan.pages)
            pages.append(fileNameText(page));
    }
    // A box that still fits on the screen when a whole file system was chosen.
    constexpr int kNamedFolders = 10;
    if (unreadable.size() > kNamedFolders) {
        const qsizetype more = unreadable.size() - kNamedFolders;
        unreadable.resize(kNamedFolders);
        unreadable.append(loadString(22027).arg(more));
    }
    if (!unreadable.isEmpty())
        problems.append(loadString(22026).arg(unreadable.join(u'\n')));
    // One box for all of it, before the pages join the list.
    if (!problems.isEmpty())
        reportMessage(errorMessage(problems.join(u"\n\n"), UserMessage::Icon::Warning), this);
    if (!pages.isEmpty())
        AddFiles(pages);
}

void CCompare::editChecks()
{
    if (m_app.store && editSiteChecks(*m_app.store, window()))
        checksChanged();
}

PageReport CCompare::checkedReport() const
{
    if (m_checks.empty())
        return compareReport(m_results, m_dadaravText, m_settings.ColumnShowAlso);
    auto checks = std::make_shared<SiteCheckReport>(
        SiteCheckReport{m_checks, evaluateSiteChecks(m_checks, m_results)});
    PageReport report =
        compareReport(m_results, m_dadaravText, m_settings.ColumnShowAlso, checks.get());
    // The JSON is written later, from the checks this report holds on to.
    report.json = [json = std::move(report.json), checks](const ReportSink &sink) {
        return json(sink);
    };
    return report;
}

} // namespace zumvo
