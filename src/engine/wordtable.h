#pragma once

#include "engine/analysissettings.h"
#include "engine/zeroedmemory.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zumvo {

namespace wordtable_detail {
inline bool sameBytes(const char *a, const char *b, std::size_t n)
{
    // Words are short: a plain loop beats a call into the C library.
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// 16 bytes of 0xFF, then 16 of zero: a mask of the first n bytes of a word starts at 16 - n.
inline constexpr unsigned char kByteMask[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// A key of at most 16 bytes, readable for 16, against an inline key (zero after its end).
inline bool sameShortKey(const char *key, std::size_t n, const char *stored)
{
    std::uint64_t k0 = 0, k1 = 0, m0 = 0, m1 = 0, s0 = 0, s1 = 0;
    std::memcpy(&k0, key, 8);
    std::memcpy(&k1, key + 8, 8);
    std::memcpy(&m0, kByteMask + 16 - n, 8);
    std::memcpy(&m1, kByteMask + 24 - n, 8);
    std::memcpy(&s0, stored, 8);
    std::memcpy(&s1, stored + 8, 8);
    return (((k0 & m0) ^ s0) | ((k1 & m1) ^ s1)) == 0;
}
} // namespace wordtable_detail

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
    WordStats &findOrAdd(std::string_view key) { return findOrAdd(key, keyHash(key)); }
    // Same, with hash == keyHash(key) already known.
    WordStats &findOrAdd(std::string_view key, std::uint32_t hash);
    // Same, where kKeySlack bytes after the key can be read: a short key is then compared
    // in two loads, without a loop. A word met before is found in line.
    WordStats &findOrAddPadded(std::string_view key, std::uint32_t hash)
    {
        if ((m_count + 1) * 2 <= m_indexSize) {
            Slot &slot = indexSlots()[locate<true>(key, hash)];
            if (slot.entryPlusOne != 0)
                return entry(slot.entryPlusOne - 1).stats;
            return add(slot, key, hash);
        }
        return insert<true>(key, hash);
    }
    static constexpr std::size_t kKeySlack = 16;
    // Same, for a key of 1 to 16 bytes held in two 8-byte words (bytes past its end zero);
    // scratch, with kKeySlack bytes after 16, takes it when it is new.
    WordStats &findOrAddWord(std::uint64_t word0, std::uint64_t word1, std::uint32_t length,
                             std::uint32_t hash, char *scratch)
    {
        if ((m_count + 1) * 2 <= m_indexSize) {
            Slot *const index = indexSlots();
            const std::size_t mask = m_indexSize - 1;
            std::size_t slot = hash & mask;
            for (; index[slot].entryPlusOne != 0; slot = (slot + 1) & mask) {
                if (index[slot].hash != hash)
                    continue;
                Entry &e = entry(index[slot].entryPlusOne - 1);
                // A stored key of up to 16 bytes is zero after its end; a longer one differs
                // in length, whatever its first 16 bytes hold.
                std::uint64_t stored0 = 0;
                std::uint64_t stored1 = 0;
                std::memcpy(&stored0, e.key.bytes, 8);
                std::memcpy(&stored1, e.key.bytes + 8, 8);
                if (e.length == length && ((stored0 ^ word0) | (stored1 ^ word1)) == 0)
                    return e.stats;
            }
            std::memcpy(scratch, &word0, 8);
            std::memcpy(scratch + 8, &word1, 8);
            return add(index[slot], std::string_view(scratch, length), hash);
        }
        std::memcpy(scratch, &word0, 8);
        std::memcpy(scratch + 8, &word1, 8);
        return insert<true>(std::string_view(scratch, length), hash);
    }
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
    // The hash that picks a word's bucket, and so the enumeration order.
    static std::uint32_t bucketHash(std::string_view key);

    // The index's hash, taken over the key in 8-byte words (bytes past the end as zero):
    // a word read 8 bytes at a time hashes as it goes.
    struct KeyHasher
    {
        std::uint64_t h = 0x243F6A8885A308D3u;
        void add(std::uint64_t word)
        {
            h = (h ^ word) * 0x9E3779B97F4A7C15u;
            h ^= h >> 29;
        }
        std::uint32_t finish(std::size_t length) const
        {
            std::uint64_t x = h ^ length;
            x *= 0xFF51AFD7ED558CCDu;
            x ^= x >> 32;
            return static_cast<std::uint32_t>(x);
        }
    };
    // Of 8 bytes each below 0x80, the top bit of those from lo to hi: x + (0x80 - lo) sets a
    // byte's top bit when it is lo or above, and no byte carries into the next.
    static constexpr std::uint64_t asciiBytesIn(std::uint64_t x, unsigned lo, unsigned hi)
    {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        return (x + ones * (0x80 - lo)) & ~(x + ones * (0x80 - hi - 1)) & (ones * 0x80);
    }
    // The same 8 bytes with A to Z lowered where fold has the 0x20 bits set.
    static constexpr std::uint64_t lowerAscii(std::uint64_t x, std::uint64_t fold)
    {
        return x | ((asciiBytesIn(x, 'A', 'Z') >> 2) & fold);
    }
    // The first n bytes of an 8-byte word (n < 8), as read from memory.
    static std::uint64_t lowBytes(std::size_t n) { return (std::uint64_t{1} << (8 * n)) - 1; }
    static std::uint32_t keyHash(std::string_view key)
    {
        KeyHasher hasher;
        std::size_t i = 0;
        for (; i + 8 <= key.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, key.data() + i, 8);
            hasher.add(word);
        }
        if (i < key.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, key.data() + i, key.size() - i);
            hasher.add(word);
        }
        return hasher.finish(key.size());
    }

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
    static constexpr unsigned kUnitBits = kFirstChunkBits;
    Entry &entry(std::uint32_t i) const
    {
        return m_units[i >> kUnitBits][i & ((std::uint32_t{1} << kUnitBits) - 1)];
    }
    const char *storeKey(std::string_view key);
    void growIndex();
    Slot *indexSlots() const { return static_cast<Slot *>(m_index.data()); }
    template <bool Padded>
    std::size_t locate(std::string_view key, std::uint32_t hash) const;
    template <bool Padded>
    WordStats &insert(std::string_view key, std::uint32_t hash);
    // Adds key where a probe for it ended, at an empty slot.
    WordStats &add(Slot &slot, std::string_view key, std::uint32_t hash);

    std::array<std::uint32_t, kBuckets> m_buckets;
    std::vector<ZeroedMemory> m_chunks; // entries never move
    std::vector<Entry *> m_units;       // every 2^kUnitBits entries: where they start
    std::vector<std::unique_ptr<char[]>> m_keyBlocks;
    char *m_keyFree = nullptr;
    std::size_t m_keyLeft = 0;
    ZeroedMemory m_index; // open addressing; m_indexSize slots, a power of two
    std::size_t m_indexSize = 0;
    std::size_t m_count = 0;
};

template <bool Padded>
inline std::size_t WordTable::locate(std::string_view key, std::uint32_t h) const
{
    // The hash sits in the slot, so a probe reads an entry only when it is likely it.
    const Slot *index = indexSlots();
    const std::size_t mask = m_indexSize - 1;
    std::size_t slot = h & mask;
    for (; index[slot].entryPlusOne != 0; slot = (slot + 1) & mask) {
        if (index[slot].hash != h)
            continue;
        const Entry &e = entry(index[slot].entryPlusOne - 1);
        // The counts that follow sit in the record's second cache line: fetch it alongside.
        __builtin_prefetch(reinterpret_cast<const char *>(&e) + 64, 1);
        if (e.length != key.size())
            continue;
        if (Padded && key.size() <= kInlineKey) {
            if (wordtable_detail::sameShortKey(key.data(), key.size(), e.key.bytes))
                break;
        } else if (wordtable_detail::sameBytes(keyOf(e).data(), key.data(), key.size())) {
            break;
        }
    }
    return slot;
}

} // namespace zumvo
