/*
 * Implements the report actions shared by every result page. Each action asks the page's report()
 * for its data and passes it to buildReport or saveReport. Copy and save call readReportInput
 * first, so the report includes what the user typed. printList only sets the list's print options
 * and then hands over to the list's preview or print.
 */
#include "pages/reportpage.h"

#include "dialogs/filefilter.h"
#include "dialogs/messages.h"
#include "engine/analysissettings.h"
#include "reportlist/printpreviewwindow.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/waitcursor.h"
#include "results/bytestext.h"
#include "results/filenames.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zumvo {

QByteArray CReportPage::BuildTextReport() const
{
    return buildReport(ReportFormat::Text, report());
}

QByteArray CReportPage::BuildCsvReport() const
{
    return buildReport(ReportFormat::Csv, report());
}

void CReportPage::CopyReportToClipboard()
{
    // Must come before the report is built, or text typed but not yet taken would be missing from
    // the clipboard.
    readReportInput();
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(textFromUtf8(BuildTextReport()));
}

void CReportPage::SaveReportAs()
{
    readReportInput();
    const QString path = askReportFileName(window());
    // An empty name writes nothing.
    if (!path.isEmpty())
        WriteReportFile(path);
}

bool CReportPage::WriteReportFile(const QString &path)
{
    // The wait cursor is a scoped object, so it stays up through the whole write and goes on
    // either return.
    WaitCursor wait;
    QString error;
    if (!saveReport(path, reportedDocument(), report(), &error)) {
        // The error text that saveReport filled in is shown with the file's display name, and the
        // caller then gets false.
        reportMessage(fileErrorMessage(shownFileName(path), error), this);
        return false;
    }
    return true;
}

void CReportPage::printList(CReportListCtrl &list, const AnalysisSettings &settings,
                            const QStringList &headerLines, const QString &jobTitle,
                            const QString &previewTitle, bool withGrid)
{
    list.SetHeaderLines(headerLines);
    list.SetJobTitle(jobTitle);
    // One flag sets both the row lines and the column lines, so a grid print always has both.
    list.SetPrintRowLines(withGrid);
    list.SetPrintColumnLines(withGrid);
    list.SetPrintFont(textFromUtf8(settings.PrintFontName), settings.PrintFontHeight);
    if (settings.EnablePrintPreview)
        list.PrintPreview(kPreviewMenuId, previewTitle);
    else
        list.Print();
}

} // namespace zumvo
