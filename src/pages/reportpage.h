#pragma once

#include "dialogs/sheetpage.h"
#include "reports/statisticreport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zumvo {

struct AnalysisSettings;
class CReportListCtrl;

// A page that shows a result and reports it: copy, save, write and print are the same for
// every such page, which gives its report, the document it describes and its list.
class CReportPage : public CSheetPage
{
    Q_OBJECT
public:
    using CSheetPage::CSheetPage;

    // The page's report of its results, in the order the list shows them.
    virtual PageReport report() const = 0;
    QByteArray BuildTextReport() const;
    QByteArray BuildCsvReport() const;
    void CopyReportToClipboard();
    void SaveReportAs();
    // Writes the report chosen by the extension; false (after the file-error box) when the
    // file cannot be written.
    bool WriteReportFile(const QString &path);

protected:
    // The document the report describes, which a report may not overwrite; empty for none.
    virtual QString reportedDocument() const { return {}; }
    // Takes what the user typed on the page before a report of it is made.
    virtual void readReportInput() {}
    // Preview (as settings ask) or print list, with the header lines above its rows.
    void printList(CReportListCtrl &list, const AnalysisSettings &settings,
                   const QStringList &headerLines, const QString &jobTitle,
                   const QString &previewTitle, bool withGrid);
};

} // namespace zumvo
