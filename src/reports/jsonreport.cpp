#include "reports/jsonreport.h"

#include "results/bytestext.h"
#include "results/compareresults.h"
#include "results/statisticresults.h"
#include "texts/texts.h"

#include <cmath>
#include <rapidjson/writer.h>
#include <string>

namespace zumvo {
namespace {

// rapidjson's output stream, handed on to the sink in pieces of about a megabyte.
class SinkStream
{
public:
    using Ch = char;
    explicit SinkStream(const ReportSink &sink)
        : m_sink(sink)
    {}
    void Put(char c) { m_buffer.push_back(c); }
    void Flush() {}
    bool pass(bool always = false)
    {
        if (m_ok && (always || m_buffer.size() >= kChunk) && !m_buffer.empty()) {
            m_ok = m_sink(
                QByteArray::fromRawData(m_buffer.data(), static_cast<qsizetype>(m_buffer.size())));
            m_buffer.clear();
        }
        return m_ok;
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;
    const ReportSink &m_sink;
    std::string m_buffer;
    bool m_ok = true;
};

using Writer = rapidjson::Writer<SinkStream>;

constexpr const char *kCategoryNames[kSlotCount] = {
    nullptr,       nullptr, nullptr,   "title",     "linkText", "header", "metaDadarav",
    "description", "body",  "comment", "alternate", "link",     "custom"};
constexpr const char *kSlotNames[kSlotCount] = {
    "word",        "count", "percent", "title",     "linkText", "header", "metaDadarav",
    "description", "body",  "comment", "alternate", "link",     "custom"};

void key(Writer &w, const char *name)
{
    w.Key(name);
}

void string(Writer &w, const QByteArray &utf8)
{
    w.String(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()), true);
}

// A text whose stand-ins for stray bytes become U+FFFD; with them, the bytes as hex too.
void text(Writer &w, const char *name, const QString &value)
{
    key(w, name);
    const QByteArray bytes = bytesFromText(value);
    const QByteArray clean = textFromUtf8(bytes).toUtf8();
    string(w, clean);
    if (clean != bytes) {
        key(w, (std::string(name) + "Bytes").c_str());
        string(w, bytes.toHex());
    }
}

void number(Writer &w, const char *name, std::int64_t value)
{
    key(w, name);
    w.Int64(value);
}

// A percentage as the list shows it, to two decimals.
void percent(Writer &w, const char *name, const QString &cell)
{
    key(w, name);
    w.Double(
        std::round(static_cast<double>(cell.section(QLatin1Char('%'), 0, 0).toFloat()) * 100.0) /
        100.0);
}

// Column 0 is the word on the Statistics page, the file on the Compare page.
void columns(Writer &w, const std::vector<ColumnInfo> &shown, const char *first)
{
    key(w, "columns");
    w.StartArray();
    for (const ColumnInfo &c : shown) {
        w.StartObject();
        key(w, "slot");
        w.String(c.slot == Word ? first : kSlotNames[c.slot]);
        text(w, "header", loadString(c.headerId));
        w.EndObject();
    }
    w.EndArray();
}

void cells(Writer &w, const QStringList &texts)
{
    key(w, "cells");
    w.StartArray();
    for (const QString &t : texts)
        string(w, textFromUtf8(bytesFromText(t)).toUtf8());
    w.EndArray();
}

} // namespace

bool writeStatisticJson(const StatisticResults &results, const QString &title,
                        const QString &fileText, const ReportSink &sink)
{
    SinkStream out(sink);
    Writer w(out);
    w.StartObject();
    key(w, "report");
    w.String("statistics");
    text(w, "title", title);
    text(w, "file", fileText);
    const DocumentDetails &d = results.detailCounts();
    key(w, "document");
    w.StartObject();
    number(w, "words", results.documentWords());
    number(w, "characters", results.documentCharacters());
    number(w, "titleWords", d.titleWords);
    number(w, "titleCharacters", d.titleCharacters);
    number(w, "metaDadaravWords", d.dadaravWords);
    number(w, "metaDadaravCharacters", d.dadaravCharacters);
    number(w, "descriptionWords", d.descriptionWords);
    number(w, "descriptionCharacters", d.descriptionCharacters);
    key(w, "categories");
    w.StartObject();
    for (int slot = Title; slot < kSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        key(w, kCategoryNames[slot]);
        w.StartObject();
        number(w, "words", results.categoryWords()[s]);
        number(w, "characters", results.categoryCharacters()[s]);
        w.EndObject();
    }
    w.EndObject();
    w.EndObject();
    columns(w, results.columns(), "word");

    int percentColumn = -1;
    for (int c = 0; c < results.columnCount(); ++c)
        if (results.columns()[static_cast<std::size_t>(c)].slot == Percent)
            percentColumn = c;
    key(w, "rows");
    w.StartArray();
    for (int r = 0; r < results.wordRowCount(); ++r) {
        const ResultRow &row = results.row(r);
        w.StartObject();
        text(w, "word", textFromBytes(row.word));
        number(w, "count", (*row.stats)[Count].count);
        percent(w, "percent", results.cell(r, percentColumn));
        key(w, "keyword");
        w.Bool(row.keyword);
        key(w, "categories");
        w.StartObject();
        for (int slot = Title; slot < kSlotCount; ++slot) {
            const CategoryCount &cell = (*row.stats)[static_cast<std::size_t>(slot)];
            key(w, kCategoryNames[slot]);
            w.StartObject();
            number(w, "count", cell.count);
            number(w, "characters", cell.chars);
            w.EndObject();
        }
        w.EndObject();
        cells(w, results.rowTexts(r));
        w.EndObject();
        if (!out.pass())
            return false;
    }
    w.EndArray();
    w.EndObject();
    out.Put('\n');
    return out.pass(true);
}

namespace {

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

} // namespace

bool writeCompareJson(const CompareResults &results, const QString &title,
                      const QString &dadaravText, const ReportSink &sink)
{
    SinkStream out(sink);
    Writer w(out);
    w.StartObject();
    key(w, "report");
    w.String("compare");
    text(w, "title", title);
    text(w, "keywords", dadaravText);
    if (results.cancelled()) {
        key(w, "cancelled");
        w.Bool(true);
    }
    columns(w, results.columns(), "file");
    key(w, "rows");
    w.StartArray();
    for (int r = 0; r < results.rowCount(); ++r) {
        const CompareRow &row = results.row(r);
        const CompareValues &v = row.values;
        w.StartObject();
        text(w, "file", row.fileName());
        key(w, "compared");
        w.Bool(row.filled);
        key(w, "failure");
        if (const char *name = row.filled ? failureName(v.analysis.failure) : nullptr)
            w.String(name);
        else
            w.Null();
        number(w, "count", v.dadaravCounts[Count]);
        number(w, "documentWords", v.documentWords);
        number(w, "documentCharacters", v.documentChars);
        number(w, "shownCategoryWords", row.shownWords);
        const QString percents =
            formatComparePercent(v.dadaravCounts[Count], v.documentWords, row.shownWords);
        percent(w, "percent", percents);
        percent(w, "shownPercent", percents.section(QLatin1Char('('), 1));
        key(w, "categories");
        w.StartObject();
        for (int slot = Title; slot < kSlotCount; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            key(w, kCategoryNames[slot]);
            w.StartObject();
            number(w, "count", v.dadaravCounts[s]);
            number(w, "characters", v.dadaravChars[s]);
            number(w, "words", v.categoryWords[s]);
            number(w, "wordCharacters", v.categoryChars[s]);
            w.EndObject();
        }
        w.EndObject();
        cells(w, row.texts);
        w.EndObject();
        if (!out.pass())
            return false;
    }
    w.EndArray();
    w.EndObject();
    out.Put('\n');
    return out.pass(true);
}

} // namespace zumvo
