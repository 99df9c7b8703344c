// The language-module check on hostile modules of the largest size it takes: every one must
// be judged in well under 100 ms, as the check runs at every start.
#include "engine/translationfile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace std::string_literals;
using zumvo::kMaxTranslationFileBytes;

const std::string kMagic("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16);

void put32(std::string &to, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        to += static_cast<char>((v >> shift) & 0xFF);
}

std::string block(char tag, const std::string &body)
{
    std::string b(1, tag);
    put32(b, static_cast<std::uint32_t>(body.size()));
    return b + body;
}

// Half the file hash entries, half records of 63 obsolete fields and an end tag each; the
// entries point at every field of every record, so a check that walks each entry's record
// afresh reads the same fields over and over.
std::string entriesIntoSharedRecords()
{
    const std::size_t half = kMaxTranslationFileBytes / 2 - 64;
    constexpr std::size_t kFields = 64;
    constexpr std::size_t kRecord = 5 * (kFields - 1) + 1;
    std::string messages;
    while (messages.size() + kRecord <= half) {
        for (std::size_t i = 1; i < kFields; ++i)
            messages += std::string("\x05\0\0\0\0", 5);
        messages += '\x01';
    }
    const std::size_t records = messages.size() / kRecord;
    std::string hashes;
    for (std::size_t i = 0; i < half / 8; ++i) {
        put32(hashes, static_cast<std::uint32_t>(i + 1));
        put32(hashes,
              static_cast<std::uint32_t>((i % records) * kRecord + 5 * ((i / records) % kFields)));
    }
    return kMagic + block('\x42', hashes) + block('\x69', messages);
}

// Every bucket of the largest table points into chains of 63 names that fill the rest of
// the file.
std::string bucketsIntoChains()
{
    const std::size_t buckets = 0xFFFF;
    const std::size_t room = kMaxTranslationFileBytes - kMagic.size() - 5 - 2 - 2 * buckets;
    std::string chain;
    for (int i = 0; i < 63; ++i)
        chain += "\x01"
                 "c";
    chain += std::string(2, '\0'); // the end of the chain, kept even
    std::string names;
    while (names.size() + chain.size() <= room)
        names += chain;
    std::string table;
    table += static_cast<char>(buckets >> 8);
    table += static_cast<char>(buckets & 0xFF);
    // Offsets count 16-bit units from the names: they reach the first 128 KiB.
    for (std::size_t i = 0; i < buckets; ++i) {
        const std::size_t offset = 1 + i % 0xFFFE;
        table += static_cast<char>(offset >> 8);
        table += static_cast<char>(offset & 0xFF);
    }
    return kMagic + block('\x2f', table + names);
}

// The shapes of the slow starts: every entry points at one record of a million fields, and
// every bucket at one chain of millions of names.
std::string entriesIntoOneRecord()
{
    const std::size_t half = kMaxTranslationFileBytes / 2 - 64;
    std::string messages;
    while (messages.size() + 6 <= half)
        messages += std::string("\x05\0\0\0\0", 5);
    messages += '\x01';
    std::string hashes;
    for (std::size_t i = 0; i < half / 8; ++i) {
        put32(hashes, static_cast<std::uint32_t>(i + 1));
        put32(hashes, 0);
    }
    return kMagic + block('\x42', hashes) + block('\x69', messages);
}

std::string bucketsIntoOneChain()
{
    const std::size_t buckets = 0xFFFF;
    std::string table;
    table += static_cast<char>(buckets >> 8);
    table += static_cast<char>(buckets & 0xFF);
    for (std::size_t i = 0; i < buckets; ++i)
        table += "\0\1"s;
    std::string names;
    while (kMagic.size() + 5 + table.size() + 2 + names.size() + 2 + 1 <= kMaxTranslationFileBytes)
        names += "\x01"
                 "c";
    return kMagic + block('\x2f', table + "\0\0"s + names + "\0"s);
}

// Blocks of one byte each, 2.8 million of them.
std::string manySmallBlocks()
{
    std::string bytes = kMagic;
    while (bytes.size() + 6 <= kMaxTranslationFileBytes)
        bytes += block('\xa7', "d");
    return bytes;
}

void judge(benchmark::State &state, const std::string &module, bool expected)
{
    for (auto _ : state) {
        const bool safe = zumvo::isSafeTranslationFile(module);
        benchmark::DoNotOptimize(safe);
        if (safe != expected) {
            state.SkipWithError("judged the other way");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(module.size()));
    state.counters["MB"] = static_cast<double>(module.size()) / 1e6;
}

void BM_EntriesIntoSharedRecords(benchmark::State &state)
{
    static const std::string module = entriesIntoSharedRecords();
    judge(state, module, true);
}
BENCHMARK(BM_EntriesIntoSharedRecords)->Unit(benchmark::kMillisecond);

void BM_BucketsIntoChains(benchmark::State &state)
{
    static const std::string module = bucketsIntoChains();
    judge(state, module, true);
}
BENCHMARK(BM_BucketsIntoChains)->Unit(benchmark::kMillisecond);

void BM_EntriesIntoOneRecord(benchmark::State &state)
{
    static const std::string module = entriesIntoOneRecord();
    judge(state, module, false);
}
BENCHMARK(BM_EntriesIntoOneRecord)->Unit(benchmark::kMillisecond);

void BM_BucketsIntoOneChain(benchmark::State &state)
{
    static const std::string module = bucketsIntoOneChain();
    judge(state, module, false);
}
BENCHMARK(BM_BucketsIntoOneChain)->Unit(benchmark::kMillisecond);

void BM_ManySmallBlocks(benchmark::State &state)
{
    static const std::string module = manySmallBlocks();
    judge(state, module, true);
}
BENCHMARK(BM_ManySmallBlocks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
