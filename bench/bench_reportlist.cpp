// The report list against what a Qt developer would reach for: QStandardItemModel shown in a
// QTreeView, sorted with sortByColumn() and sized with resizeColumnToContents(). Both get the
// same 100,000 statistics-like rows of 13 columns, built once from a seeded generator.
#include "../tests/common/texttable.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace zumvo;

namespace {

constexpr int kColumns = 13;
constexpr int kCountColumn = 1;
constexpr int kOrderColumn = kColumns - 1; // its sort role holds the row's first position
constexpr int kSortRole = Qt::UserRole + 1;

struct Table
{
    QStringList captions;
    std::vector<QStringList> rows; // kColumns texts each
    std::vector<float> counts;     // the count column's value, for the reference's sort role
};

// Words, counts, percentages and "n (m ch)" cells, as the Statistics page fills them.
const Table &table(int rows)
{
    static std::map<int, Table> cache;
    auto it = cache.find(rows);
    if (it != cache.end())
        return it->second;
    Table t;
    t.captions = {
        QStringLiteral("Word"),     QStringLiteral("Count"),       QStringLiteral("Percent"),
        QStringLiteral("Title"),    QStringLiteral("Link text"),   QStringLiteral("Header"),
        QStringLiteral("Keywords"), QStringLiteral("Description"), QStringLiteral("Body"),
        QStringLiteral("Comment"),  QStringLiteral("Alternate"),   QStringLiteral("Link"),
        QStringLiteral("Custom")};
    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> len(3, 12);
    std::uniform_int_distribution<int> letter(0, 25);
    std::geometric_distribution<int> count(0.05);
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        QString word;
        for (int i = len(rng); i > 0; --i)
            word += QChar(u'a' + letter(rng));
        const int n = 1 + count(rng);
        row << word << QString::number(n)
            << QString::number(static_cast<double>(n) * 100.0 / rows, 'f', 2) + u'%';
        for (int c = 3; c < kColumns; ++c) {
            const int k = static_cast<int>(rng() % 4);
            row << (k == 0 ? QString() : QStringLiteral("%1 (%2 ch)").arg(k).arg(k * word.size()));
        }
        t.rows.push_back(row);
        t.counts.push_back(static_cast<float>(n));
    }
    return cache.emplace(rows, std::move(t)).first->second;
}

// The list with a result of texts: the rows a filled list shows.
struct TextList : CReportListCtrl
{
    TextList() { SetResults(&rows); }
    ~TextList() override { SetResults(nullptr); }
    TextTable rows;
};

std::unique_ptr<TextList> makeList(const Table &t)
{
    auto list = std::make_unique<TextList>();
    list->resize(900, 600);
    list->SetHighlightType(1);
    list->SetVerticalGrid(true);
    list->ColumnsChanged([&] {
        for (int c = 0; c < kColumns; ++c)
            list->rows.addColumn(t.captions[c], c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    });
    for (int c = 0; c < kColumns; ++c)
        list->SetColumnWidth(c, 60);
    list->show();
    return list;
}

void fill(TextList &list, const Table &t)
{
    list.reportModel()->insertRows(0, static_cast<int>(t.rows.size()), [&] {
        for (const QStringList &row : t.rows)
            list.rows.add(row);
    });
    QCoreApplication::processEvents(); // the view lays the rows out and paints
}

struct Reference
{
    QStandardItemModel model;
    QTreeView view;
};

std::unique_ptr<Reference> makeReference(const Table &t)
{
    auto ref = std::make_unique<Reference>();
    ref->model.setColumnCount(kColumns);
    ref->model.setHorizontalHeaderLabels(t.captions);
    ref->model.setSortRole(kSortRole);
    ref->view.setRootIsDecorated(false);
    ref->view.setUniformRowHeights(true);
    ref->view.setModel(&ref->model);
    ref->view.resize(900, 600);
    ref->view.show();
    return ref;
}

void fill(Reference &ref, const Table &t)
{
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        QList<QStandardItem *> items;
        items.reserve(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            auto *item = new QStandardItem(t.rows[r][c]);
            // Numbers sort by value through the sort role; the word by its text.
            if (c == kCountColumn)
                item->setData(t.counts[r], kSortRole);
            else if (c == kOrderColumn)
                item->setData(static_cast<int>(r), kSortRole);
            else
                item->setData(t.rows[r][c], kSortRole);
            items.append(item);
        }
        ref.model.appendRow(items);
    }
    QCoreApplication::processEvents();
}

// Freeing a sorted QStandardItemModel takes time quadratic in its rows (each item looks for
// its own row from a stale hint), many minutes for 100,000 rows: sorted references are
// never freed. This one serves every sort and autosize run; sortByColumn(kOrderColumn)
// brings back the first order between runs.
Reference &sharedReference(const Table &t)
{
    static std::map<const Table *, Reference *> shared;
    Reference *&ref = shared[&t];
    if (!ref) {
        ref = makeReference(t).release();
        fill(*ref, t);
    }
    return *ref;
}

int rowsArg(const benchmark::State &state)
{
    return static_cast<int>(state.range(0));
}

// ---- ours

void BM_List_Insert(benchmark::State &state)
{
    const Table &t = table(rowsArg(state));
    for (auto _ : state) {
        auto list = makeList(t);
        fill(*list, t);
        benchmark::DoNotOptimize(list->GetItemCount());
        state.PauseTiming();
        list.reset(); // tearing down is not part of filling
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

// Times one sort of a freshly filled list; filling and tearing down are not timed.
template <typename Sort>
void timeListSort(benchmark::State &state, Sort sort)
{
    const Table &t = table(rowsArg(state));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = makeList(t);
        fill(*list, t);
        state.ResumeTiming();
        benchmark::DoNotOptimize(sort(*list));
        QCoreApplication::processEvents();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

void BM_List_SortNumeric(benchmark::State &state)
{
    timeListSort(state,
                 [](CReportListCtrl &list) { return list.SortByColumn(kCountColumn, false); });
}

void BM_List_SortText(benchmark::State &state)
{
    timeListSort(state, [](CReportListCtrl &list) { return list.SortByColumn(0, true); });
}

void BM_List_AutoSize(benchmark::State &state)
{
    const Table &t = table(rowsArg(state));
    auto list = makeList(t);
    fill(*list, t);
    for (auto _ : state) {
        list->AutoSizeColumns(-1, 3);
        benchmark::DoNotOptimize(list->GetColumnWidth(0));
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

// A list as the Statistics page fills it from a large document: every word its own text, the
// number cells of small counts shared between rows (as the results hand them out).
std::unique_ptr<TextList> pageLikeList(int rows)
{
    const Table &t = table(1); // captions only
    auto list = makeList(t);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> len(2, 18);
    std::uniform_int_distribution<int> letter(0, 25);
    std::geometric_distribution<int> count(0.3);
    std::vector<QString> counts, percents, cells;
    for (int n = 0; n < 1024; ++n) {
        counts.push_back(QStringLiteral("%1 / %2").arg(n).arg(rows * 4));
        percents.push_back(QString::number(n * 100.0 / (rows * 4), 'f', 2) + u'%');
        cells.push_back(QString::number(n));
    }
    std::vector<TextTable::Row> filled(static_cast<std::size_t>(rows));
    for (TextTable::Row &row : filled) {
        QString word;
        for (int i = len(rng); i > 0; --i)
            word += QChar(u'a' + letter(rng));
        const int n = std::min(1 + count(rng) * count(rng), 1023);
        row.texts.reserve(kColumns);
        row.texts << word << counts[static_cast<std::size_t>(n)]
                  << percents[static_cast<std::size_t>(n)];
        for (int c = 3; c < kColumns; ++c)
            row.texts << cells[rng() % 3 == 0 ? static_cast<std::size_t>(n) : 0];
    }
    list->reportModel()->reset([&] { list->rows.rows = std::move(filled); });
    return list;
}

// Sizing every column of a list of a million rows "based on both": it must stay well under a
// tenth of a second, as it follows every analysis.
void BM_List_AutoSizePageRows(benchmark::State &state)
{
    auto list = pageLikeList(rowsArg(state));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        list->AutoSizeColumns(-1, 3);
        benchmark::DoNotOptimize(list->GetColumnWidth(0));
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

// Insert, sort by count, sort by word, size every column: one refill of the Statistics page.
void BM_List_Total(benchmark::State &state)
{
    const Table &t = table(rowsArg(state));
    for (auto _ : state) {
        auto list = makeList(t);
        fill(*list, t);
        list->SortByColumn(kCountColumn, false);
        list->SortByColumn(0, true);
        list->AutoSizeColumns(-1, 3);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(list->GetItemText(0, 0));
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

// ---- reference

void BM_Reference_Insert(benchmark::State &state)
{
    const Table &t = table(rowsArg(state));
    for (auto _ : state) {
        auto ref = makeReference(t);
        fill(*ref, t);
        benchmark::DoNotOptimize(ref->model.rowCount());
        state.PauseTiming();
        ref.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

// Times one sortByColumn, starting each time from the original row order.
void timeReferenceSort(benchmark::State &state, int column, Qt::SortOrder order)
{
    const Table &t = table(rowsArg(state));
    Reference &ref = sharedReference(t);
    for (auto _ : state) {
        state.PauseTiming();
        ref.view.sortByColumn(kOrderColumn, Qt::AscendingOrder);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ref.view.sortByColumn(column, order);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ref.model.item(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

void BM_Reference_SortNumeric(benchmark::State &state)
{
    timeReferenceSort(state, kCountColumn, Qt::DescendingOrder);
}

void BM_Reference_SortText(benchmark::State &state)
{
    timeReferenceSort(state, 0, Qt::AscendingOrder);
}

void BM_Reference_AutoSize(benchmark::State &state)
{
    Reference &ref = sharedReference(table(rowsArg(state)));
    for (auto _ : state) {
        for (int c = 0; c < kColumns; ++c)
            ref.view.resizeColumnToContents(c);
        benchmark::DoNotOptimize(ref.view.columnWidth(0));
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

void BM_Reference_Total(benchmark::State &state)
{
    const Table &t = table(rowsArg(state));
    for (auto _ : state) {
        auto ref = makeReference(t);
        fill(*ref, t);
        ref->view.sortByColumn(kCountColumn, Qt::DescendingOrder);
        ref->view.sortByColumn(0, Qt::AscendingOrder);
        for (int c = 0; c < kColumns; ++c)
            ref->view.resizeColumnToContents(c);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ref->model.item(0, 0));
        ref.release(); // sorted: see sharedReference()
    }
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

// Repainting the visible part must not depend on how many rows the list holds.
void BM_List_Repaint(benchmark::State &state)
{
    const Table &t = table(rowsArg(state));
    auto list = makeList(t);
    fill(*list, t);
    for (auto _ : state)
        list->viewport()->repaint();
    state.SetItemsProcessed(state.iterations());
}

// A 10,000-row report printed to PDF: geometry, heading, rows and footer of every page.
void BM_List_PrintPdf(benchmark::State &state)
{
    const Table &t = table(rowsArg(state));
    auto list = makeList(t);
    fill(*list, t);
    list->SetUseOwnFont(true);
    list->SetPrintRowLines(true);
    list->SetPrintColumnLines(true);
    list->SetJobTitle(QStringLiteral("Statistic results"));
    list->SetHeaderLines({QStringLiteral("Benchmark"), QStringLiteral("10,000 rows")});
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
        benchmark::DoNotOptimize(list->RunPrintJob(printer));
        pages = (list->GetItemCount() + list->RowsPerPage() - 1) / list->RowsPerPage();
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * rowsArg(state));
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // ZUMVO_BENCH_ROWS overrides the 100,000 rows, to look at how a case scales.
    const int rows = qEnvironmentVariableIsSet("ZUMVO_BENCH_ROWS")
                         ? qEnvironmentVariableIntValue("ZUMVO_BENCH_ROWS")
                         : 100000;
    const struct
    {
        const char *name;
        void (*fn)(benchmark::State &);
    } cases[] = {
        {"BM_List_Insert", BM_List_Insert},
        {"BM_Reference_Insert", BM_Reference_Insert},
        {"BM_List_SortNumeric", BM_List_SortNumeric},
        {"BM_Reference_SortNumeric", BM_Reference_SortNumeric},
        {"BM_List_SortText", BM_List_SortText},
        {"BM_Reference_SortText", BM_Reference_SortText},
        {"BM_List_AutoSize", BM_List_AutoSize},
        {"BM_Reference_AutoSize", BM_Reference_AutoSize},
        {"BM_List_Total", BM_List_Total},
        {"BM_Reference_Total", BM_Reference_Total},
    };
    for (const auto &c : cases)
        benchmark::RegisterBenchmark(c.name, c.fn)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(c.fn == BM_Reference_Total ? 1 : 3);
    benchmark::RegisterBenchmark("BM_List_Repaint", BM_List_Repaint)
        ->Arg(1000)
        ->Arg(rows)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_List_AutoSizePageRows", BM_List_AutoSizePageRows)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_List_PrintPdf", BM_List_PrintPdf)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
