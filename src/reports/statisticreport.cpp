/*
 * Turns a result table into text, CSV or JSON reports and writes them to a sink or a file. A
 * page's results become a PageReport whose ReportTable reads cells, numbers and dim flags from the
 * live results through callbacks, so it is valid only while those results exist. The text and CSV
 * writers send their output through a ChunkWriter that hands about a megabyte at a time to the
 * sink and stops at the first piece the sink refuses. The build functions collect the same output
 * in memory instead. saveReport picks the format by extension, refuses the document's own file and
 * passes the writer to writeReportFile.
 */
#include "reports/statisticreport.h"

#include "engine/analysissettings.h"
#include "reports/jsonreport.h"
#include "reports/reportfile.h"
#include "reports/reporttitle.h"
#include "results/bytestext.h"
#include "results/filenames.h"
#include "results/statisticresults.h"
#include "texts/texts.h"

#include <QFileInfo>

namespace zumvo {
namespace {

constexpr char kCrLf[] = "\r\n";

// Appends text as UTF-8 (document bytes restored); ASCII, the usual case, directly.
void appendText(QByteArray &out, QStringView text)
{
    // One character at or above 0x80 sends the whole text through bytesFromText. Otherwise each
    // UTF-16 unit is one byte, written straight into room made by resize.
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            out += bytesFromText(text);
            return;
        }
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *p = out.data() + at;
    for (QChar c : text)
        *p++ = static_cast<char>(c.unicode());
}

void append(QByteArray &out, std::string_view bytes)
{
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

void appendPadded(QByteArray &line, std::string_view cell, qsizetype width)
{
    append(line, cell);
    // Width counts characters, not bytes: the cell "né" (3 bytes, 2 characters) gets width minus 2
    // spaces. A wider cell gets no padding, and every cell ends in '|'.
    const qsizetype chars = isAscii(cell) ? static_cast<qsizetype>(cell.size()) : charCount(cell);
    if (width > chars)
        line.append(width - chars, ' ');
    line += '|';
}

// Blanks are ASCII white space only. Every byte from 0x80 up is a word character, so a
// no-break space or another Unicode space at either end belongs to the word.
bool isBlank(char c)
{
    // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimRight(std::string_view text)
{
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return trimRight(text);
}

} // namespace

namespace {

// Collects report text and hands it on in pieces of about a megabyte, so a large report
// never needs a buffer of its own size.
class ChunkWriter
{
public:
    explicit ChunkWriter(const ReportSink &sink)
        : m_sink(sink)
    {
        // The extra room holds the row that crosses the one-megabyte threshold before flush sends
        // the buffer.
        m_chunk.reserve(kChunk + 4096);
    }
    QByteArray &buffer() { return m_chunk; }
    // Passes the buffer on once it is full (or always, at the end).
    bool flush(bool always = false)
    {
        // Once the sink has refused a piece, m_ok stays false and nothing more is passed on, so
        // the caller learns of the failure from the return value.
        if (!m_ok || (!always && m_chunk.size() < kChunk))
            return m_ok;
        // An empty buffer is not sent, so the sink never gets an empty piece from here.
        if (!m_chunk.isEmpty())
            m_ok = m_sink(m_chunk);
        m_chunk.truncate(0);
        return m_ok;
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;
    // Held by reference: the sink must outlive the writer.
    const ReportSink &m_sink;
    QByteArray m_chunk;
    bool m_ok = true;
};

} // namespace

bool writeTableText(const ReportTable &table, const ReportSink &sink)
{
    const auto columns = static_cast<int>(table.columnSlots.size());
    // Widths start at the headers' character counts and only grow. This first pass over every cell
    // fixes them before any line is written, so all rows line up.
    std::vector<qsizetype> widths(table.columnSlots.size());
    std::vector<QByteArray> headers;
    for (int c = 0; c < columns; ++c) {
        headers.push_back(bytesFromText(table.headers.value(c)));
        widths[static_cast<std::size_t>(c)] = charCount(table.headers.value(c));
    }
    std::string scratch;
    for (int r = 0; r < table.rowCount; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A text has at most as many characters as bytes, so only a text longer than
            // the width so far is counted.
            const std::string_view text = table.cell(r, c, scratch);
            qsizetype &w = widths[static_cast<std::size_t>(c)];
            // Example: width 4 and the cell "café" of 5 bytes: charCount gives 4, so the width
            // stays 4.
            if (static_cast<qsizetype>(text.size()) > w)
                w = std::max(w, charCount(text));
        }
    }

    QByteArray header;
    QByteArray separator;
    qsizetype lineLength = 2;
    for (int c = 0; c < columns; ++c) {
        const qsizetype w = widths[static_cast<std::size_t>(c)];
        const QByteArray &name = headers[static_cast<std::size_t>(c)];
        appendPadded(header, std::string_view(name.constData(), std::size_t(name.size())), w);
        separator.append(w, '-');
        separator += '|';
        lineLength += w + 1;
    }
    // Every separator line, such as "-----|---|" for widths 5 and 3, ends in a space before CRLF.
    separator += ' ';
    separator += kCrLf;

    ChunkWriter out(sink);
    QByteArray &text = out.buffer();
    // Layout: separator, header, separator, one line per row, then a closing separator.
    text += separator;
    text += header;
    text += kCrLf;
    text += separator;
    for (int r = 0; r < table.rowCount; ++r) {
        for (int c = 0; c < columns; ++c)
            appendPadded(text, table.cell(r, c, scratch), widths[static_cast<std::size_t>(c)]);
        text += kCrLf;
        // The buffer goes to the sink whenever a row has filled it past a megabyte, and a refusal
        // ends the report at once.
        if (!out.flush())
            return false;
    }
    text += separator;
    // The last flush sends whatever is left, however small.
    return out.flush(true);
}

namespace {

QString statisticTextHead(const QString &title, const QString &fileName, const QString &details)
{
    // The head is the title, a blank line, the file line (a loaded text, " = " and the file text),
    // then the details line.
    return title + QLatin1String("\r\n\r\n") + loadString(140) + QLatin1String(" = ") + fileName +
           QLatin1String("\r\n") + details + QLatin1String("\r\n");
}

bool writeTextTable(const QString &head, const ReportTable &table, const ReportSink &sink)
{
    QByteArray bytes;
    appendText(bytes, head);
    // The head goes to the sink as a piece of its own. The table follows only if the sink took it.
    return sink(bytes) && writeTableText(table, sink);
}

bool writeCsvTable(const ReportTable &table, int columnShowAlso, const QString &tail,
                   const ReportSink &sink);

} // namespace

bool writeTextReport(const QString &title, const QString &fileName, const QString &details,
                     const ReportTable &table, const ReportSink &sink)
{
    return writeTextTable(statisticTextHead(title, fileName, details), table, sink);
}

namespace {

ReportSink collectInto(QByteArray &out)
{
    // The sink appends to out by reference and never refuses, so out must outlive it.
    return [&out](const QByteArray &piece) {
        out += piece;
        return true;
    };
}

} // namespace

QByteArray buildTableText(const ReportTable &table)
{
    QByteArray text;
    // The result is not checked because the collecting sink never refuses.
    writeTableText(table, collectInto(text));
    return text;
}

QByteArray buildTextReport(const QString &title, const QString &fileName, const QString &details,
                           const ReportTable &table)
{
    QByteArray text;
    writeTextReport(title, fileName, details, table, collectInto(text));
    return text;
}

void appendCsvField(QByteArray &line, std::string_view field)
{
    // A field is quoted only when it holds a comma, a quote, CR or LF, and inner quotes are
    // doubled: a"b becomes "a""b". Every field ends with a comma, the last one on a line too.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        append(line, field);
    } else {
        line += '"';
        for (char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    line += ',';
}

bool writeCsvReport(const QString &title, const ReportTable &table, int columnShowAlso,
                    const ReportSink &sink)
{
    return writeCsvTable(table, columnShowAlso, title, sink);
}

namespace {

bool writeCsvTable(const ReportTable &table, int columnShowAlso, const QString &tail,
                   const ReportSink &sink)
{
    const auto columns = static_cast<int>(table.columnSlots.size());
    // Any slot other than Word, Count and Percent is a category column. Mode 1 of columnShowAlso
    // adds a characters field to it; mode 2 adds count and total fields.
    const auto isCategory = [&](int c) {
        const int slot = table.columnSlots[static_cast<std::size_t>(c)];
        return slot != Word && slot != Count && slot != Percent;
    };
    constexpr std::string_view zero = "0";

    ChunkWriter out(sink);
    QByteArray &text = out.buffer();
    for (int c = 0; c < columns; ++c) {
        const QByteArray header = bytesFromText(table.headers.value(c));
        appendCsvField(text, std::string_view(header.constData(), std::size_t(header.size())));
        // The extra header fields match the extra fields each row writes below, so the two parts
        // must change together.
        if (table.columnSlots[static_cast<std::size_t>(c)] == Count) {
            appendCsvField(text, "total cnt");
        } else if (isCategory(c) && columnShowAlso == 1) {
            appendCsvField(text, "chars");
        } else if (isCategory(c) && columnShowAlso == 2) {
            appendCsvField(text, "cnt");
            appendCsvField(text, "total cnt");
        }
    }
    text += kCrLf;

    std::string scratch;
    std::string number;
    // A count as its field: the number's digits, made in number.
    const auto digits = [&number](std::int64_t value) -> std::string_view {
        // The returned view points into number, so it stays valid only until the next call. Each
        // result is appended before digits runs again.
        number = std::to_string(value);
        return number;
    };
    for (int r = 0; r < table.rowCount; ++r) {
        // A dimmed row keeps its first cell and fills every other column with as many empty fields
        // as the header gave it.
        const bool withoutCounts = table.withoutCounts && table.withoutCounts(r);
        for (int c = 0; c < columns; ++c) {
            const int slot = table.columnSlots[static_cast<std::size_t>(c)];
            if (withoutCounts && c > 0) {
                // Example: a Count column takes 2 empty fields, a category column in mode 2 takes
                // 3, and any other column takes 1.
                const int fields = slot == Count || (isCategory(c) && columnShowAlso == 1) ? 2
                                   : isCategory(c) && columnShowAlso == 2                  ? 3
                                                                                           : 1;
                for (int f = 0; f < fields; ++f)
                    appendCsvField(text, {});
                continue;
            }
            // A cell without counts (a file never compared) reads as zero counts.
            const std::optional<CellNumber> found =
                (slot == Word || !table.number) ? std::nullopt : table.number(r, c);
            const bool has = found.has_value();
            const CellNumber n = found.value_or(CellNumber{});
            if (slot == Count) {
                // The count is followed by the total, written as "120 (80)" when a shown total of
                // 80 is set. A cell without numbers writes two zeros.
                appendCsvField(text, has ? digits(n.count) : zero);
                if (!has)
                    appendCsvField(text, zero);
                else if (n.hasShownTotal)
                    appendCsvField(text, std::to_string(n.total) + " (" +
                                             std::to_string(n.shownTotal) + ")");
                else
                    appendCsvField(text, digits(n.total));
            } else if (isCategory(c) && columnShowAlso == 1) {
                // A cell without characters shows its count alone, and splits as none.
                const bool split = has && n.characters != 0;
                appendCsvField(text, split ? digits(n.count) : zero);
                appendCsvField(text, split ? digits(n.characters) : zero);
            } else if (isCategory(c) && columnShowAlso == 2) {
                // With no total, the percentage is written as 0.00% directly rather than computed.
                if (!has || n.total == 0) {
                    appendCsvField(text, "0.00%");
                    appendCsvField(text, zero);
                    appendCsvField(text, zero);
                } else {
                    std::string percent;
                    appendPercentCell(percent, n.count, n.total);
                    appendCsvField(text, percent);
                    appendCsvField(text, digits(n.count));
                    appendCsvField(text, digits(n.total));
                }
            } else {
                // Word and Percent columns, and category columns when columnShowAlso is neither 1
                // nor 2, write the cell's text with ASCII blanks trimmed from both ends.
                appendCsvField(text, trimBlanks(table.cell(r, c, scratch)));
            }
        }
        text += kCrLf;
        if (!out.flush())
            return false;
    }
    // After the rows come a blank line and then the tail text on its own line; writeCsvReport
    // passes the title as the tail.
    text += kCrLf;
    appendText(text, tail);
    text += kCrLf;
    return out.flush(true);
}

} // namespace

QByteArray buildCsvReport(const QString &title, const ReportTable &table, int columnShowAlso)
{
    QByteArray text;
    writeCsvReport(title, table, columnShowAlso, collectInto(text));
    return text;
}

ReportFormat reportFormatForPath(const QString &path)
{
    // Only the file name's last dot counts, so "a.b/report" has no extension and "x.tar.csv" is
    // CSV. No dot, or a trailing dot, gives an empty extension and None.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QStringView extension = dot < 0 ? QStringView() : QStringView(name).mid(dot + 1);
    // ASCII letters only: Unicode folding would take "c\u017Fv" (a long s) for "csv".
    const auto is = [extension](std::string_view wanted) {
        if (extension.size() != static_cast<qsizetype>(wanted.size()))
            return false;
        for (qsizetype i = 0; i < extension.size(); ++i) {
            char16_t c = extension[i].unicode();
            // Only A to Z are folded, so "REPORT.CSV" is CSV while any non-ASCII character fails
            // the match.
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c - u'A' + u'a');
            if (c != static_cast<unsigned char>(wanted[static_cast<std::size_t>(i)]))
                return false;
        }
        return true;
    };
    if (is("txt"))
        return ReportFormat::Text;
    if (is("csv"))
        return ReportFormat::Csv;
    if (is("json"))
        return ReportFormat::Json;
    return ReportFormat::None;
}

bool knownReportFormat(const QString &path, QString *error)
{
    if (reportFormatForPath(path) != ReportFormat::None)
        return true;
    if (error)
        *error = loadString(21600);
    return false;
}

bool writeReport(ReportFormat format, const PageReport &report, const ReportSink &sink)
{
    switch (format) {
    case ReportFormat::Text:
        return writeTextTable(report.textHead, report.table, sink);
    case ReportFormat::Csv:
        return writeCsvTable(report.table, report.columnShowAlso, report.csvTail, sink);
    case ReportFormat::Json:
        // A report without a JSON writer writes nothing and counts as done.
        return !report.json || report.json(sink);
    case ReportFormat::None:
        break;
    }
    return false; // no format, no report
}

QByteArray buildReport(ReportFormat format, const PageReport &report)
{
    QByteArray text;
    // Success is not checked: collectInto never refuses, and a None format leaves text empty.
    writeReport(format, report, collectInto(text));
    return text;
}

ReportTable reportTable(const ResultTable &results)
{
    ReportTable table;
    for (int c = 0; c < results.columnCount(); ++c) {
        const ResultColumn column = results.column(c);
        table.columnSlots.push_back(column.slot);
        table.headers.append(column.header);
    }
    table.rowCount = results.rowCount();
    // Every callback holds results by reference, so the table reads the live results and must not
    // outlive them.
    table.cell = [&results](int row, int column, std::string &scratch) {
        return results.cellBytes(row, column, scratch);
    };
    table.number = [&results](int row, int column) { return results.cellNumber(row, column); };
    // A dimmed row is written without counts in the CSV report.
    table.withoutCounts = [&results](int row) { return results.rowFlags(row).dimmed; };
    return table;
}

PageReport statisticReport(const StatisticResults &results, const QString &fileText,
                           int columnShowAlso)
{
    const QString title = BuildReportTitle();
    // The JSON writer holds results by reference but title and fileText by value. The PageReport
    // is therefore usable only while results lives.
    return {statisticTextHead(title, fileText, textFromBytes(results.details())), title,
            reportTable(results), columnShowAlso,
            [&results, title, fileText](const ReportSink &sink) {
                return writeStatisticJson(results, title, fileText, sink);
            }};
}

bool saveReport(const QString &path, const QString &documentPath, const PageReport &report,
                QString *error)
{
    // The format check comes first, so a name with an unknown extension is refused before any file
    // is looked at.
    if (!knownReportFormat(path, error))
        return false;
    // The report is refused when its name, with links followed, reaches the document's own file by
    // device and inode. An empty document path or a report name that does not exist yet skips this
    // check.
    if (!documentPath.isEmpty() &&
        sameExistingFile(fileNameBytes(path), fileNameBytes(documentPath))) {
        if (error)
            *error = loadString(21032);
        return false;
    }
    const ReportFormat format = reportFormatForPath(path);
    // writeReportFile decides how to reach the target: replace a file, write into a device or
    // FIFO, or refuse. It then calls the writer with a sink into it.
    return writeReportFile(
        path, [&](const ReportSink &sink) { return writeReport(format, report, sink); }, error);
}

} // namespace zumvo
