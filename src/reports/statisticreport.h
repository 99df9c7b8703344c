#pragma once

#include "reports/reportfile.h"
#include "results/resulttable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

class StatisticResults;

// What a report reads of a result list: the shown columns (slot and header, in slot order)
// and the cells of its rows in displayed order, as the bytes they stand for (a word as the
// document has it) and as typed numbers. cell's view points into its scratch or into the
// results, so large lists are read without a text per cell.
struct ReportTable
{
    std::vector<int> columnSlots;
    QStringList headers;
    int rowCount = 0;
    std::function<std::string_view(int row, int column, std::string &scratch)> cell;
    // The numbers of a cell that has counts; the CSV report writes them in fields of their
    // own. None (read as zero counts) when unset.
    std::function<std::optional<CellNumber>(int row, int column)> number;
    // Rows that hold no counts at all (a cancelled comparison did not reach them): their CSV
    // fields after the first stay empty rather than read as zero counts. None when unset.
    std::function<bool(int row)> withoutCounts;
};

// A result (the Statistics, the Compare results, ...) as reports read it: its shown columns,
// with their header texts, and its rows in display order. results outlives the table.
ReportTable reportTable(const ResultTable &results);

// Receives a report in pieces; false stops the report (a failed write).
using ReportSink = std::function<bool(const QByteArray &piece)>;

// The fixed-width table: separator, header, separator, rows, separator (CR LF line ends).
// Column widths count characters and have no upper limit.
QByteArray buildTableText(const ReportTable &table);
bool writeTableText(const ReportTable &table, const ReportSink &sink);

// The text report (".txt" and the clipboard). title is BuildReportTitle's line, fileName
// the page's file text, details the analyzer's details block.
QByteArray buildTextReport(const QString &title, const QString &fileName, const QString &details,
                           const ReportTable &table);
bool writeTextReport(const QString &title, const QString &fileName, const QString &details,
                     const ReportTable &table, const ReportSink &sink);
// The comma-separated report (".csv"): cells split by columnShowAlso.
QByteArray buildCsvReport(const QString &title, const ReportTable &table, int columnShowAlso);
bool writeCsvReport(const QString &title, const ReportTable &table, int columnShowAlso,
                    const ReportSink &sink);

// One comma-separated field followed by ','; quoted only when it holds ',', '"', CR or LF.
void appendCsvField(QByteArray &line, std::string_view field);

enum class ReportFormat { Text, Csv, Json, None };
// By the extension after the last '.' of the file name, in either case: "txt", "csv" or
// "json"; anything else is None, for which no report is written.
ReportFormat reportFormatForPath(const QString &path);
// False, with the reason, when path's extension names no report format.
bool knownReportFormat(const QString &path, QString *error);

// A page's report: the lines the page puts around its table, and the table. The layout of
// the table, the splitting and quoting of CSV cells and the saving are the same for all.
struct PageReport
{
    QString textHead; // the text report's lines above the table (CR LF line ends)
    QString csvTail;  // the CSV report's last line, below an empty one
    ReportTable table;
    int columnShowAlso = 0; // how the CSV report splits category cells
    // Writes the JSON report (jsonreport.h) from the page's results, which outlive the report.
    std::function<bool(const ReportSink &)> json;
};
bool writeReport(ReportFormat format, const PageReport &report, const ReportSink &sink);
QByteArray buildReport(ReportFormat format, const PageReport &report);

// The Statistics page's report of results; fileText is the file line's name.
PageReport statisticReport(const StatisticResults &results, const QString &fileText,
                           int columnShowAlso);

// Saves report in the format the extension of path chooses, by writeReportFile's target
// rules. A name without a report format, and the document the report describes
// (documentPath, a slip such as -R page.html), are refused before anything is touched.
// False, with the reason, on failure.
bool saveReport(const QString &path, const QString &documentPath, const PageReport &report,
                QString *error);

// Writes what produce hands its sink to path (a name as fileNameText gives it): a file
// through a new file that takes the name when complete, so a failed write leaves any old
// file untouched; a device or FIFO directly (reportfile.h has the rules). False, with the
// system's reason, on failure.
bool writeReportFile(const QString &path, const std::function<bool(const ReportSink &)> &produce,
                     QString *error, NewReportFile how = NewReportFile::Unnamed);
bool writeReportBytes(const QString &path, const QByteArray &bytes, QString *error);

} // namespace zumvo
