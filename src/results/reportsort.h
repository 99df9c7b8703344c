#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace zumvo {

// Text order of the report list: the bytes a text stands for compared as unsigned values,
// a prefix first. Those are its UTF-8 bytes, except that a stand-in U+DC80..U+DCFF for a
// document byte outside well-formed UTF-8 is that byte again (so "\xB0ab" sorts before
// "\xC3\xA4bc", as the document's bytes do). Without caseSensitive only A-Z fold to a-z.
int compareReportText(QStringView a, QStringView b, bool caseSensitive);
// The same order over the bytes themselves (a word as the document has it).
int compareReportText(std::string_view a, std::string_view b, bool caseSensitive);

// The number at the start of a cell, as a 32-bit float: white space, sign, digits, decimal
// point, digits, exponent; reading stops at the first other character. "12 (34 ch)" is 12,
// "5.25%" is 5.25, "1,234" is 1. A cell that does not start with a number is 0.
float leadingNumber(QStringView text);
float leadingNumber(std::string_view text);

// The list's quicksort over keys[low..high], with the middle pivot read once and no swap of
// equal keys. It is not stable; equal keys end where this exact algorithm leaves them.
// order moves with keys, so order[i] tells which original row ends at position i.
// compare(a, b) returns <0, 0 or >0. Works without recursion: the two parts are disjoint,
// so the order in which they are sorted does not change the result.
template <typename Key, typename Compare>
void reportQuickSort(std::vector<Key> &keys, std::vector<int> &order, int low, int high,
                     bool ascending, Compare compare)
{
    std::vector<std::pair<int, int>> pending{{low, high}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        const Key pivot = keys[static_cast<std::size_t>((first + last) / 2)];
        const auto key = [&keys](int i) -> const Key & {
            return keys[static_cast<std::size_t>(i)];
        };
        int lo = first;
        int hi = last;
        while (lo <= hi) {
            if (ascending) {
                while (lo < last && compare(key(lo), pivot) < 0)
                    ++lo;
                while (hi > first && compare(key(hi), pivot) > 0)
                    --hi;
            } else {
                while (lo < last && compare(key(lo), pivot) > 0)
                    ++lo;
                while (hi > first && compare(key(hi), pivot) < 0)
                    --hi;
            }
            if (lo <= hi) {
                if (compare(key(lo), key(hi)) != 0) {
                    std::swap(keys[static_cast<std::size_t>(lo)],
                              keys[static_cast<std::size_t>(hi)]);
                    std::swap(order[static_cast<std::size_t>(lo)],
                              order[static_cast<std::size_t>(hi)]);
                }
                ++lo;
                --hi;
            }
        }
        if (first < hi)
            pending.emplace_back(first, hi);
        if (lo < last)
            pending.emplace_back(lo, last);
    }
}

// Puts the row at order[i] at place i for each i < order.size(), in place; rows past the
// end of order stay. A sorted copy would be fresh memory, and each 4 KB of fresh memory
// touched costs a page fault.
template <typename Row>
void applyOrder(std::vector<Row> &rows, const std::vector<int> &order)
{
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        Row held = std::move(rows[start]);
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            const auto from = static_cast<std::size_t>(order[at]);
            if (from == start)
                break;
            rows[at] = std::move(rows[from]);
            at = from;
        }
        rows[at] = std::move(held);
    }
}

// The list's two sorts of order (order[i] = the row at position i, moving with its text)
// over texts[0..n-1] (nullptr reads as an empty text): by compareReportText, or by the
// leading number of each text. Both use reportQuickSort, so equal keys end where it leaves
// them.
void reportTextSort(const std::vector<const QString *> &texts, std::vector<int> &order,
                    bool ascending, bool caseSensitive);
void reportNumberSort(const std::vector<const QString *> &texts, std::vector<int> &order,
                      bool ascending);
// The same sorts over texts given as their bytes, and over numbers already read.
void reportTextSort(const std::vector<std::string_view> &texts, std::vector<int> &order,
                    bool ascending, bool caseSensitive);
void reportNumberSort(std::vector<float> keys, std::vector<int> &order, bool ascending);

// The order the list's sort gives rows 0..rowCount-1 of a result: by the case-sensitive
// text of each row's word (textOf, a view that outlives the sort) when byText, else by the
// number its cell starts with (numberOf). order[i] is the row that ends at position i.
template <typename TextOf, typename NumberOf>
std::vector<int> resultSortOrder(int rowCount, bool byText, bool ascending, TextOf textOf,
                                 NumberOf numberOf)
{
    std::vector<int> order(static_cast<std::size_t>(rowCount));
    std::iota(order.begin(), order.end(), 0);
    if (byText) {
        std::vector<std::string_view> texts;
        texts.reserve(order.size());
        for (int r = 0; r < rowCount; ++r)
            texts.push_back(textOf(r));
        reportTextSort(texts, order, ascending, true);
    } else {
        std::vector<float> keys;
        keys.reserve(order.size());
        for (int r = 0; r < rowCount; ++r)
            keys.push_back(numberOf(r));
        reportNumberSort(std::move(keys), order, ascending);
    }
    return order;
}

// The order the list's sort gives rows 0..rowCount-1 by their cells of one column: as
// case-sensitive text (byText) or by the number each cell starts with. order[i] is the row
// that ends at position i; empty for fewer than two rows.
std::vector<int> reportSortOrder(int rowCount, bool byText, bool ascending,
                                 const std::function<const QString &(int row)> &cell);

} // namespace zumvo
