#include "app/batchreport.h"

#include "engine/wordrezidaro.h"
#include "reports/analysisfailure.h"
#include "reports/batchmessage.h"
#include "reports/filenames.h"
#include "reports/statisticreport.h"
#include "results/statisticresults.h"
#include "texts/texts.h"

namespace zumvo {

int runBatchReport(AnalysisSettings &settings)
{
    CWordRezidaro rezidaro;
    StatisticResults results;
    results.setColumns(settings);
    const AnalysisResult analysis =
        rezidaro.Analyze(settings.CommandLineFile, AnalysisMode::Statistics, settings);
    results.build(rezidaro, settings, analysis.ok(), loadString(159), loadString(158));
    if (!settings.DisableSorting)
        results.sort(0, true);

    const QString documentPath = fileNameText(settings.CommandLineFile);
    QString fileText = documentPath;
    if (!analysis) {
        // The report's file line says "Not found!"; standard error says why.
        fileText += loadString(21012);
        printAnalysisFailure(settings.CommandLineFile, analysis);
    }
    bool ok = analysis.ok();
    if (!settings.CommandLineReport.empty()) {
        const QString path = fileNameText(settings.CommandLineReport);
        QString error;
        if (!saveReport(path, documentPath,
                        statisticReport(results, fileText, settings.ColumnShowAlso), &error)) {
            printFileError(shownFileName(path), error);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace zumvo
