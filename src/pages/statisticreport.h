#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zumvo {

// What a report reads of a result list: the shown columns (slot and header, in slot order)
// and the cell texts of its rows in displayed order. cell returns a reference that stays
// valid while the report is built, so large lists are read without copying.
struct ReportTable
{
    std::vector<int> columnSlots;
    QStringList headers;
    int rowCount = 0;
    std::function<const QString &(int row, int column)> cell;
};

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
void appendCsvField(QString &line, const QString &field);

enum class ReportFormat { Text, Csv, None };
// By the exact extension after the last '.' of the file name: "txt" or "csv"; anything
// else (upper case included) writes an empty file.
ReportFormat reportFormatForPath(const QString &path);

// Writes what produce hands its sink to path (a name as fileNameText gives it): a file
// through a temporary file renamed into place, so a failed write leaves any old file
// untouched; a device or FIFO directly (reportfile.h has the rules). False, with the
// system's reason, on failure.
bool writeReportFile(const QString &path, const std::function<bool(const ReportSink &)> &produce,
                     QString *error);
bool writeReportBytes(const QString &path, const QByteArray &bytes, QString *error);

} // namespace zumvo
