#include "reports/statisticreport.h"

#include "engine/analysissettings.h"
#include "reports/filenames.h"
#include "reports/jsonreport.h"
#include "reports/reportfile.h"
#include "reports/reporttitle.h"
#include "results/bytestext.h"
#include "results/statisticresults.h"
#include "texts/texts.h"

#include <QFileInfo>

namespace zumvo {
namespace {

constexpr char kCrLf[] = "\r\n";

// Appends text as UTF-8 (document bytes restored); ASCII, the usual case, directly.
void appendText(QByteArray &out, QStringView text)
{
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

void appendPadded(QByteArray &line, const QString &text, qsizetype width)
{
    // One pass for the usual ASCII cell: copy and count together.
    const qsizetype n = text.size();
    const qsizetype at = line.size();
    line.resize(at + n);
    char *p = line.data() + at;
    const QChar *c = text.constData();
    qsizetype i = 0;
    for (; i < n && c[i].unicode() < 0x80; ++i)
        p[i] = static_cast<char>(c[i].unicode());
    qsizetype chars = n;
    if (i < n) {
        line.resize(at);
        line += bytesFromText(text);
        chars = charCount(text);
    }
    if (width > chars)
        line.append(width - chars, ' ');
    line += '|';
}

QString stripChars(QString text, QStringView chars)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && chars.contains(text[b]))
        ++b;
    while (e > b && chars.contains(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

// Blanks are ASCII white space only. Every byte from 0x80 up is a word character, so a
// no-break space or another Unicode space at either end belongs to the word.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

QString trimRight(const QString &text)
{
    qsizetype e = text.size();
    while (e > 0 && isBlank(text[e - 1]))
        --e;
    return text.left(e);
}

QString trimBlanks(const QString &text)
{
    qsizetype b = 0;
    const qsizetype e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    return trimRight(text.mid(b));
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
        m_chunk.reserve(kChunk + 4096);
    }
    QByteArray &buffer() { return m_chunk; }
    // Passes the buffer on once it is full (or always, at the end).
    bool flush(bool always = false)
    {
        if (!m_ok || (!always && m_chunk.size() < kChunk))
            return m_ok;
        if (!m_chunk.isEmpty())
            m_ok = m_sink(m_chunk);
        m_chunk.truncate(0);
        return m_ok;
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;
    const ReportSink &m_sink;
    QByteArray m_chunk;
    bool m_ok = true;
};

} // namespace

bool writeTableText(const ReportTable &table, const ReportSink &sink)
{
    const auto columns = static_cast<int>(table.columnSlots.size());
    std::vector<qsizetype> widths(table.columnSlots.size());
    for (int c = 0; c < columns; ++c)
        widths[static_cast<std::size_t>(c)] = charCount(table.headers.value(c));
    for (int r = 0; r < table.rowCount; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A text has at most as many characters as UTF-16 units, so only a text longer
            // than the width so far is counted: most cells are never read here.
            const QString &text = table.cell(r, c);
            qsizetype &w = widths[static_cast<std::size_t>(c)];
            if (text.size() > w)
                w = std::max(w, charCount(text));
        }
    }

    QByteArray header;
    QByteArray separator;
    qsizetype lineLength = 2;
    for (int c = 0; c < columns; ++c) {
        const qsizetype w = widths[static_cast<std::size_t>(c)];
        appendPadded(header, table.headers.value(c), w);
        separator.append(w, '-');
        separator += '|';
        lineLength += w + 1;
    }
    separator += ' ';
    separator += kCrLf;

    ChunkWriter out(sink);
    QByteArray &text = out.buffer();
    text += separator;
    text += header;
    text += kCrLf;
    text += separator;
    for (int r = 0; r < table.rowCount; ++r) {
        for (int c = 0; c < columns; ++c)
            appendPadded(text, table.cell(r, c), widths[static_cast<std::size_t>(c)]);
        text += kCrLf;
        if (!out.flush())
            return false;
    }
    text += separator;
    return out.flush(true);
}

namespace {

QString statisticTextHead(const QString &title, const QString &fileName, const QString &details)
{
    return title + QLatin1String("\r\n\r\n") + loadString(140) + QLatin1String(" = ") + fileName +
           QLatin1String("\r\n") + details + QLatin1String("\r\n");
}

bool writeTextTable(const QString &head, const ReportTable &table, const ReportSink &sink)
{
    QByteArray bytes;
    appendText(bytes, head);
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
    return [&out](const QByteArray &piece) {
        out += piece;
        return true;
    };
}

} // namespace

QByteArray buildTableText(const ReportTable &table)
{
    QByteArray text;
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

void appendCsvField(QString &line, const QString &field)
{
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'))) {
        QString quoted = field;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        line += QLatin1Char('"') + quoted + QLatin1Char('"');
    } else {
        line += field;
    }
    line += QLatin1Char(',');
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
    const auto isCategory = [&](int c) {
        const int slot = table.columnSlots[static_cast<std::size_t>(c)];
        return slot != Word && slot != Count && slot != Percent;
    };
    const QString zero = QStringLiteral("0");

    ChunkWriter out(sink);
    QByteArray &text = out.buffer();
    QString line;
    for (int c = 0; c < columns; ++c) {
        appendCsvField(line, table.headers.value(c));
        if (table.columnSlots[static_cast<std::size_t>(c)] == Count) {
            appendCsvField(line, QStringLiteral("total cnt"));
        } else if (isCategory(c) && columnShowAlso == 1) {
            appendCsvField(line, QStringLiteral("chars"));
        } else if (isCategory(c) && columnShowAlso == 2) {
            appendCsvField(line, QStringLiteral("cnt"));
            appendCsvField(line, QStringLiteral("total cnt"));
        }
    }
    appendText(text, line);
    text += kCrLf;

    for (int r = 0; r < table.rowCount; ++r) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            const QString cell = trimBlanks(table.cell(r, c));
            const int slot = table.columnSlots[static_cast<std::size_t>(c)];
            if (slot == Count) {
                const qsizetype slash = cell.indexOf(QLatin1Char('/'));
                appendCsvField(line, slash < 0 ? zero : trimBlanks(cell.left(slash)));
                appendCsvField(line, slash < 0 ? zero : trimBlanks(cell.mid(slash + 1)));
            } else if (isCategory(c) && columnShowAlso == 1) {
                const qsizetype open = cell.indexOf(QLatin1Char('('));
                appendCsvField(line, open < 0 ? zero : trimRight(cell.left(open)));
                appendCsvField(line, open < 0 ? zero : stripChars(cell.mid(open + 1), u" ()ch"));
            } else if (isCategory(c) && columnShowAlso == 2) {
                const qsizetype open = cell.indexOf(QLatin1Char('('));
                if (open < 0) {
                    appendCsvField(line, QStringLiteral("0.00%"));
                    appendCsvField(line, zero);
                    appendCsvField(line, zero);
                } else {
                    appendCsvField(line, trimRight(cell.left(open)));
                    const QString inner = stripChars(cell.mid(open + 1), u" ()");
                    const qsizetype slash = inner.indexOf(QLatin1Char('/'));
                    appendCsvField(line, trimBlanks(slash < 0 ? inner : inner.left(slash)));
                    appendCsvField(line, slash < 0 ? QString() : trimBlanks(inner.mid(slash + 1)));
                }
            } else {
                appendCsvField(line, cell);
            }
        }
        appendText(text, line);
        text += kCrLf;
        if (!out.flush())
            return false;
    }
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
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    if (extension == QLatin1String("txt"))
        return ReportFormat::Text;
    if (extension == QLatin1String("csv"))
        return ReportFormat::Csv;
    if (extension == QLatin1String("json"))
        return ReportFormat::Json;
    return ReportFormat::None;
}

bool writeReport(ReportFormat format, const PageReport &report, const ReportSink &sink)
{
    switch (format) {
    case ReportFormat::Text:
        return writeTextTable(report.textHead, report.table, sink);
    case ReportFormat::Csv:
        return writeCsvTable(report.table, report.columnShowAlso, report.csvTail, sink);
    case ReportFormat::Json:
        return !report.json || report.json(sink);
    case ReportFormat::None:
        break;
    }
    return true; // an unknown extension leaves the file empty
}

QByteArray buildReport(ReportFormat format, const PageReport &report)
{
    QByteArray text;
    writeReport(format, report, collectInto(text));
    return text;
}

PageReport statisticReport(const StatisticResults &results, const QString &fileText,
                           int columnShowAlso)
{
    const QString title = BuildReportTitle();
    return {statisticTextHead(title, fileText, textFromBytes(results.details())), title,
            reportTable(results), columnShowAlso,
            [&results, title, fileText](const ReportSink &sink) {
                return writeStatisticJson(results, title, fileText, sink);
            }};
}

bool saveReport(const QString &path, const QString &documentPath, const PageReport &report,
                QString *error)
{
    if (!documentPath.isEmpty() &&
        sameExistingFile(fileNameBytes(path), fileNameBytes(documentPath))) {
        if (error)
            *error = loadString(21032);
        return false;
    }
    const ReportFormat format = reportFormatForPath(path);
    return writeReportFile(
        path, [&](const ReportSink &sink) { return writeReport(format, report, sink); }, error);
}

} // namespace zumvo
