#pragma once

#include "engine/analysissettings.h"
#include "engine/zeroedmemory.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zumvo {

// One cell of a statistics record: occurrences and their summed length in characters.
struct CategoryCount
{
    std::int32_t chars = 0;
    std::int32_t count = 0;
};

using WordStats = std::array<CategoryCount, kSlotCount>;

// Word -> WordStats. Enumeration order is that of a chained hash table with 17 fixed
// buckets (h = h * 33 + signed byte; new words at the head of their chain), whatever the
// number of words; lookups go through a separate growing index, so they stay O(1).
class WordTable
{
public:
    WordTable();
    ~WordTable();
    WordTable(const WordTable &) = delete;
    WordTable &operator=(const WordTable &) = delete;

    // The record of key, added as all zero when missing. The reference stays valid
    // until clear(): records never move.
    WordStats &findOrAdd(std::string_view key) { return findOrAdd(key, bucketHash(key)); }
    // Same, with hash == bucketHash(key) already known.
    WordStats &findOrAdd(std::string_view key, std::uint32_t hash);
    const WordStats *find(std::string_view key) const;
    // Hints that a lookup of this hash follows soon: fetch its index slot, or the record
    // its slot points to (without reading the record).
    void prefetchSlot(std::uint32_t hash) const;
    void prefetchEntry(std::uint32_t hash) const;
    void clear();

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    // Calls f(std::string_view word, const WordStats &) in table order. The view
    // lives until clear().
    template <typename F>
    void forEach(F &&f) const
    {
        for (std::uint32_t head : m_buckets)
            for (std::uint32_t i = head; i != kNone; i = entry(i).next)
                f(keyOf(entry(i)), entry(i).stats);
    }

    static constexpr int kBuckets = 17;
    static std::uint32_t bucketHash(std::string_view key);

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr std::size_t kInlineKey = 16;
    // Entry chunks grow from 2^kFirstChunkBits entries, doubling up to 2^kLastChunkBits.
    static constexpr unsigned kFirstChunkBits = 8;
    static constexpr unsigned kLastChunkBits = 14;

    // 128 bytes; a short key lives in the entry, so a lookup reads one record only.
    struct Entry
    {
        union {
            char bytes[kInlineKey];
            const char *pointer;
        } key;
        std::uint32_t length;
        std::uint32_t next;
        WordStats stats;
    };
    // An index slot: entry number + 1 (0: empty) and the key's hash.
    struct Slot
    {
        std::uint32_t hash;
        std::uint32_t entryPlusOne;
    };

    static std::string_view keyOf(const Entry &e)
    {
        return {e.length <= kInlineKey ? e.key.bytes : e.key.pointer, e.length};
    }
    static void locateEntry(std::uint32_t i, std::size_t &chunk, std::size_t &offset)
    {
        // Chunk c < levels holds 2^(kFirstChunkBits + c) entries; later ones the largest size.
        constexpr unsigned levels = kLastChunkBits - kFirstChunkBits + 1;
        constexpr std::size_t growing = ((std::size_t{1} << levels) - 1) << kFirstChunkBits;
        if (i < growing) {
            const std::size_t units = (std::size_t{i} >> kFirstChunkBits) + 1;
            chunk = static_cast<std::size_t>(std::bit_width(units)) - 1;
            offset = i - (((std::size_t{1} << chunk) - 1) << kFirstChunkBits);
        } else {
            const std::size_t rest = i - growing;
            chunk = levels + (rest >> kLastChunkBits);
            offset = rest & ((std::size_t{1} << kLastChunkBits) - 1);
        }
    }
    Entry &entry(std::uint32_t i) const
    {
        std::size_t chunk = 0;
        std::size_t offset = 0;
        locateEntry(i, chunk, offset);
        return static_cast<Entry *>(m_chunks[chunk].data())[offset];
    }
    const char *storeKey(std::string_view key);
    void growIndex();
    Slot *indexSlots() const { return static_cast<Slot *>(m_index.data()); }
    std::size_t locate(std::string_view key, std::uint32_t hash) const;

    std::array<std::uint32_t, kBuckets> m_buckets;
    std::vector<ZeroedMemory> m_chunks; // entries never move
    std::vector<std::unique_ptr<char[]>> m_keyBlocks;
    char *m_keyFree = nullptr;
    std::size_t m_keyLeft = 0;
    ZeroedMemory m_index; // open addressing; m_indexSize slots, a power of two
    std::size_t m_indexSize = 0;
    std::size_t m_count = 0;
};

} // namespace zumvo
