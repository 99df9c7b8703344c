/*
 * Writes the Statistics, Phrases and Compare reports as JSON through rapidjson's Writer into
 * SinkStream, which buffers the output and hands it to a ReportSink in large pieces. JsonDocument
 * wraps the writer: its constructor opens the root object, its members write keyed values, rows()
 * hands the buffer on after each row, and finish() closes the root and hands on the rest. Each
 * write function keeps the order head members, "columns", "rows", finish, and returns false as
 * soon as the sink refuses a piece. Texts pass through byte/text conversion so stray bytes appear
 * as U+FFFD.
 */
#include "reports/jsonreport.h"

#include "results/bytestext.h"
#include "results/compareresults.h"
#include "results/phraseresults.h"
#include "results/sitechecks.h"
#include "results/statisticresults.h"
#include "texts/texts.h"

#include <rapidjson/writer.h>
#include <string>

namespace zumvo {
namespace {

// rapidjson's output stream, handed on to the sink in pieces of about a megabyte.
class SinkStream
{
public:
    using Ch = char;
    // Keeps a reference, so the sink must outlive the stream; here both live within one write
    // call.
    explicit SinkStream(const ReportSink &sink)
        : m_sink(sink)
    {}
    // Put only appends and Flush does nothing, so output reaches the sink only through pass.
    void Put(char c) { m_buffer.push_back(c); }
    void Flush() {}
    bool pass(bool always = false)
    {
        // The QByteArray is built with fromRawData and shares m_buffer's memory, so the sink must
        // copy what it keeps before returning. Once the sink returns false, m_ok stays false and
        // nothing more is handed on.
        if (m_ok && (always || m_buffer.size() >= kChunk) && !m_buffer.empty()) {
            m_ok = m_sink(
                QByteArray::fromRawData(m_buffer.data(), static_cast<qsizetype>(m_buffer.size())));
            m_buffer.clear();
        }
        return m_ok;
    }

private:
    // 1 << 20 = 1,048,576 bytes.
    static constexpr std::size_t kChunk = 1 << 20;
    const ReportSink &m_sink;
    std::string m_buffer;
    bool m_ok = true;
};

// Indexed by slot number; categories() reads only from Title upwards, while kSlotNames names the
// columns of every slot.
constexpr const char *kCategoryNames[kSlotCount] = {
    nullptr,       nullptr, nullptr,   "title",     "linkText", "header", "metaDadarav",
    "description", "body",  "comment", "alternate", "link",     "custom"};
constexpr const char *kSlotNames[kSlotCount] = {
    "word",        "count", "percent", "title",     "linkText", "header", "metaDadarav",
    "description", "body",  "comment", "alternate", "link",     "custom"};

// One JSON report as it is written: both reports write their head, columns, rows and
// cells through these, so they name and shape them alike.
class JsonDocument
{
public:
    // Opens the document with its report and title members.
    JsonDocument(const ReportSink &sink, const char *report, const QString &title)
        : m_out(sink)
        , m_w(m_out)
    {
        m_w.StartObject();
        // "report" is the kind of report: "statistics", "phrases" or "compare".
        name("report", report);
        text("title", title);
    }

    // A text whose stand-ins for stray bytes become U+FFFD; with them, the bytes as hex
    // in a second member.
    void text(const char *key, const QString &value)
    {
        m_w.Key(key);
        // Example: name bytes 61 FF decode to "a" plus U+FFFD, whose UTF-8 differs from the
        // original, so a "fileBytes" member with "61ff" follows.
        const QByteArray bytes = bytesFromText(value);
        const QByteArray clean = textFromUtf8(bytes).toUtf8();
        string(clean);
        if (clean != bytes) {
            m_w.Key((std::string(key) + "Bytes").c_str());
            string(bytes.toHex());
        }
    }
    // A fixed name, or null for none.
    void name(const char *key, const char *value)
    {
        m_w.Key(key);
        if (value != nullptr)
            m_w.String(value);
        else
            m_w.Null();
    }
    void number(const char *key, std::int64_t value)
    {
        m_w.Key(key);
        m_w.Int64(value);
    }
    void decimal(const char *key, double value)
    {
        m_w.Key(key);
        m_w.Double(value);
    }
    // A list of texts from a document.
    void texts(const char *key, const std::vector<std::string_view> &values)
    {
        m_w.Key(key);
        m_w.StartArray();
        for (std::string_view v : values)
            string(textFromUtf8(QByteArray(v.data(), static_cast<qsizetype>(v.size()))).toUtf8());
        m_w.EndArray();
    }
    void flag(const char *key, bool value)
    {
        m_w.Key(key);
        m_w.Bool(value);
    }
    void object(const char *key, const auto &members)
    {
        m_w.Key(key);
        m_w.StartObject();
        // members runs inside the object, so it may write only keyed values.
        members();
        m_w.EndObject();
    }
    // "categories": an object for every category, whose members members(slot) writes.
    void categories(const auto &members)
    {
        object("categories", [&] {
            // Every category gets its object, even with zero counts.
            for (int slot = Title; slot < kSlotCount; ++slot)
                object(kCategoryNames[slot], [&] { members(static_cast<std::size_t>(slot)); });
        });
    }
    // Column 0 is named first: the word on the Statistics page, the file on the Compare page.
    void columns(const ResultTable &results, const char *first)
    {
        m_w.Key("columns");
        m_w.StartArray();
        for (int c = 0; c < results.columnCount(); ++c) {
            const ResultColumn column = results.column(c);
            m_w.StartObject();
            // The word column takes the caller's name: "word", "phrase" or "file".
            name("slot", column.slot == Word ? first : kSlotNames[column.slot]);
            text("header", column.header);
            m_w.EndObject();
        }
        m_w.EndArray();
    }
    // An array whose elements items(writer) writes.
    void array(const char *key, const auto &items)
    {
        m_w.Key(key);
        m_w.StartArray();
        // items gets the raw writer inside an array, so it writes values without keys, as
        // writeCheckHead does.
        items(m_w);
        m_w.EndArray();
    }
    // The texts a row shows, stray bytes as U+FFFD.
    void cells(const ResultTable &results, int row)
    {
        m_w.Key("cells");
        m_w.StartArray();
        // One scratch buffer serves all columns; each view cellBytes returns is written before the
        // next call.
        std::string scratch;
        for (int c = 0; c < results.columnCount(); ++c) {
            const std::string_view bytes = results.cellBytes(row, c, scratch);
            string(textFromUtf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))
                       .toUtf8());
        }
        m_w.EndArray();
    }
    // "rows": an object a row, whose members row(r) writes, each handed on once written.
    // False when the sink took a piece no more.
    bool rows(int count, const auto &row)
    {
        m_w.Key("rows");
        m_w.StartArray();
        for (int r = 0; r < count; ++r) {
            m_w.StartObject();
            row(r);
            m_w.EndObject();
            // On false the array and root stay open; the callers' && then skips finish().
            if (!m_out.pass())
                return false;
        }
        m_w.EndArray();
        return true;
    }
    // Closes the document, a line feed after it.
    bool finish()
    {
        m_w.EndObject();
        // pass(true) hands on the final piece whatever its size; an empty buffer is skipped.
        m_out.Put('\n');
        return m_out.pass(true);
    }

private:
    void string(const QByteArray &utf8)
    {
        // The length is passed explicitly, so the byte array's size, not a terminating NUL, ends
        // the string.
        m_w.String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()), true);
    }

    SinkStream m_out;
    rapidjson::Writer<SinkStream> m_w;
};

// The JSON name of a failure kind; None gives null through name(), and the final return covers
// values outside the listed cases.
const char *failureName(AnalysisFailure failure)
{
    switch (failure) {
    case AnalysisFailure::None:
        return nullptr;
    case AnalysisFailure::NoDadaravs:
        return "noKeywords";
    case AnalysisFailure::NoPath:
        return "noFileName";
    case AnalysisFailure::Missing:
        return "missing";
    case AnalysisFailure::NotReadable:
        return "notReadable";
    case AnalysisFailure::Directory:
        return "directory";
    case AnalysisFailure::NotRegularFile:
        return "notRegularFile";
    case AnalysisFailure::Empty:
        return "empty";
    case AnalysisFailure::NoText:
        return "noText";
    case AnalysisFailure::OutOfMemory:
        return "outOfMemory";
    case AnalysisFailure::ReadError:
        return "readError";
    }
    return "readError";
}

void writeCheckHead(JsonDocument &doc, const SiteCheckReport &checks)
{
    // Rule names in check order, followed by the count of failed pages.
    doc.array("checks", [&](auto &w) {
        for (const SiteCheck &check : checks.checks)
            w.String(check.name().c_str());
    });
    doc.number("failedPages", checks.outcome.failedPages);
}

void writeRowChecks(JsonDocument &doc, const SiteCheckReport &checks, int row)
{
    // The outcome must hold one entry for each report row; within an entry, result c belongs to
    // checks.checks[c].
    const auto &results = checks.outcome.rows[static_cast<std::size_t>(row)];
    doc.array("checks", [&](auto &w) {
        for (std::size_t c = 0; c < results.size(); ++c) {
            const SiteCheckResult &result = results[c];
            w.StartObject();
            w.Key("rule");
            w.String(checks.checks[c].name().c_str());
            w.Key("passed");
            w.Bool(result.passed);
            w.Key("value");
            // Null when there is no value, a decimal for density rules, and otherwise the value
            // truncated to an integer (2.9 becomes 2).
            if (!result.hasValue)
                w.Null();
            else if (checks.checks[c].rule == SiteRule::Density)
                w.Double(result.value);
            else
                w.Int64(static_cast<std::int64_t>(result.value));
            w.EndObject();
        }
    });
}

} // namespace

bool writeStatisticJson(const StatisticResults &results, const QString &title,
                        const QString &fileText, const ReportSink &sink)
{
    // Head: the title, the file text and the document's word and character totals, overall, per
    // detail and per category; then columns and one object per word row.
    JsonDocument doc(sink, "statistics", title);
    doc.text("file", fileText);
    doc.object("document", [&] {
        const DocumentDetails &d = results.detailCounts();
        doc.number("words", results.documentWords());
        doc.number("characters", results.documentCharacters());
        doc.number("titleWords", d.titleWords);
        doc.number("titleCharacters", d.titleCharacters);
        doc.number("metaDadaravWords", d.dadaravWords);
        doc.number("metaDadaravCharacters", d.dadaravCharacters);
        doc.number("descriptionWords", d.descriptionWords);
        doc.number("descriptionCharacters", d.descriptionCharacters);
        doc.categories([&](std::size_t s) {
            doc.number("words", results.categoryWords()[s]);
            doc.number("characters", results.categoryCharacters()[s]);
        });
    });
    doc.columns(results, "word");
    // finish() runs only when every row was handed on.
    return doc.rows(results.wordRowCount(), [&](int r) {
        const ResultRow &row = results.row(r);
        doc.text("word", textFromBytes(row.word));
        doc.number("count", (*row.stats)[Count].count);
        doc.decimal("percent", results.percent(r));
        doc.flag("keyword", row.keyword);
        doc.categories([&](std::size_t s) {
            doc.number("count", (*row.stats)[s].count);
            doc.number("characters", (*row.stats)[s].chars);
        });
        // A grouped row with no recorded forms lists the word itself, so "forms" always has at
        // least one entry.
        if (results.grouped()) // Group word forms only: absent otherwise
            doc.texts("forms", results.formsOf(row).empty()
                                   ? std::vector<std::string_view>{row.word}
                                   : results.formsOf(row));
        doc.cells(results, r);
    }) && doc.finish();
}

bool writePhraseJson(const PhraseResults &results, const QString &title, const QString &fileText,
                     const ReportSink &sink)
{
    // Indexed by the language source's enum value, so the order must match that enum.
    static constexpr const char *kSources[] = {"commandLine", "page", "defaultSetting", "locale",
                                               "english"};
    JsonDocument doc(sink, "phrases", title);
    doc.text("file", fileText);
    // The language code goes through name(), with no byte check or hex member.
    doc.name("language", results.language().language.c_str());
    doc.name("languageSource", kSources[static_cast<int>(results.language().source)]);
    doc.number("length", results.length());
    doc.number("minCount", results.minCount());
    doc.flag("stopWordEdges", results.stopWordEdges());
    doc.number("stopWords", static_cast<std::int64_t>(results.stopWordCount()));
    doc.flag("groupedWordForms", results.grouped());
    doc.object("document", [&] {
        doc.number("words", results.documentWords());
        doc.number("distinctPhrases", results.distinctPhrases());
        doc.number("phrases", results.totals()[Count]);
        doc.categories([&](std::size_t s) { doc.number("phrases", results.totals()[s]); });
    });
    doc.columns(results, "phrase");
    return doc.rows(results.wordRowCount(), [&](int r) {
        const PhraseRow &row = results.row(r);
        doc.text("phrase", textFromBytes(row.phrase));
        doc.number("count", (*row.stats)[Count].count);
        doc.decimal("percent", results.percent(r));
        doc.categories([&](std::size_t s) {
            doc.number("count", (*row.stats)[s].count);
            doc.number("characters", (*row.stats)[s].chars);
        });
        if (results.grouped())
            doc.texts("forms", results.formsOf(row).empty()
                                   ? std::vector<std::string_view>{row.phrase}
                                   : results.formsOf(row));
        doc.cells(results, r);
    }) && doc.finish();
}

bool writeCompareJson(const CompareResults &results, const QString &title,
                      const QString &dadaravText, const ReportSink &sink,
                      const SiteCheckReport *checks)
{
    JsonDocument doc(sink, "compare", title);
    doc.text("keywords", dadaravText);
    // "cancelled" appears only when true; an uncancelled report has no such member.
    if (results.cancelled())
        doc.flag("cancelled", true);
    if (checks)
        writeCheckHead(doc, *checks);
    doc.columns(results, "file");
    return doc.rows(results.rowCount(), [&](int r) {
        const CompareRow &row = results.row(r);
        const CompareValues &v = row.values;
        doc.text("file", row.fileName());
        doc.flag("compared", row.filled);
        // Rows not yet compared get null, as does a successful analysis.
        doc.name("failure", row.filled ? failureName(v.analysis.failure) : nullptr);
        doc.number("count", v.dadaravCounts[Count]);
        doc.number("documentWords", v.documentWords);
        doc.number("documentCharacters", v.documentChars);
        doc.number("shownCategoryWords", row.shownWords);
        // Two shares: of the document's words and of the words in the shown categories.
        const ComparePercents percents = row.percents();
        doc.decimal("percent", percents.document);
        doc.decimal("shownPercent", percents.shown);
        doc.categories([&](std::size_t s) {
            doc.number("count", v.dadaravCounts[s]);
            doc.number("characters", v.dadaravChars[s]);
            doc.number("words", v.categoryWords[s]);
            doc.number("wordCharacters", v.categoryChars[s]);
        });
        doc.cells(results, r);
        // The row's checks follow its cells, pairing report row r with outcome row r.
        if (checks)
            writeRowChecks(doc, *checks, r);
    }) && doc.finish();
}

} // namespace zumvo
