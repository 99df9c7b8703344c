/*
 * Keeps word records in chunks of entries that never move, finds them through an open-addressing
 * index of (hash, entry + 1) slots that is never more than half full and doubles as needed, and
 * threads each record onto one of 17 fixed bucket chains that fix the enumeration order. Keys
 * longer than the inline size are copied into pooled key blocks. Every lookup probes with locate;
 * every insert, from here or the header's fast paths, ends in add when the key is new. clear drops
 * records, keys and index together.
 */
#include "engine/wordtable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zumvo {

namespace {
// Size of a pooled key block; a key longer than a quarter of it (4096 bytes) gets a block of its
// own.
constexpr std::size_t kKeyBlock = std::size_t{1} << 14;

} // namespace

WordTable::WordTable()
{
    m_buckets.fill(kNone);
}

WordTable::~WordTable() = default;

std::uint32_t WordTable::bucketHash(std::string_view key)
{
    // Each byte is sign-extended before it is added: "ab" gives 97, then 97 * 33 + 98 = 3299,
    // bucket 3299 % 17 = 1.
    std::uint32_t h = 0;
    for (const char c : key)
        h = h * 33u +
            static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    return h;
}

void WordTable::clear()
{
    m_buckets.fill(kNone);
    m_chunks.clear();
    m_units.clear();
    m_keyBlocks.clear();
    m_keyFree = nullptr;
    m_keyLeft = 0;
    // An empty index with size 0: find then returns null and the next insert grows it to 64 slots.
    m_index = ZeroedMemory();
    m_indexSize = 0;
    m_count = 0;
}

const char *WordTable::storeKey(std::string_view key)
{
    if (key.size() > m_keyLeft) {
        // A 5000-byte key gets its own 5000-byte block; a 100-byte key with 50 bytes left opens a
        // fresh 16384-byte block, and the old block's tail stays unused.
        const std::size_t size = key.size() > kKeyBlock / 4 ? key.size() : kKeyBlock;
        std::unique_ptr<char[]> block(new char[size]);
        char *data = block.get();
        if (size == kKeyBlock) {
            m_keyFree = data;
            m_keyLeft = size;
            m_keyBlocks.push_back(std::move(block));
        } else {
            // A long key gets a block of its own; the current block stays in use.
            m_keyBlocks.push_back(std::move(block));
            if (!key.empty())
                std::memcpy(data, key.data(), key.size());
            return data;
        }
    }
    // Bump allocation inside the current block; keys are never freed one by one.
    char *out = m_keyFree;
    if (!key.empty())
        std::memcpy(out, key.data(), key.size());
    m_keyFree += key.size();
    m_keyLeft -= key.size();
    return out;
}

void WordTable::growIndex()
{
    // Sizes stay powers of two (64, 128, ...), so hash & mask picks a slot.
    const std::size_t size = m_indexSize == 0 ? 64 : m_indexSize * 2;
    ZeroedMemory memory(size * sizeof(Slot));
    auto *index = static_cast<Slot *>(memory.data());
    const std::size_t mask = size - 1;
    const Slot *old = indexSlots();
    for (std::size_t k = 0; k < m_indexSize; ++k) {
        // Keys in the old index are distinct, so each is moved by its stored hash with no key
        // compare.
        if (old[k].entryPlusOne == 0)
            continue;
        std::size_t slot = old[k].hash & mask;
        while (index[slot].entryPlusOne != 0)
            slot = (slot + 1) & mask;
        index[slot] = old[k];
    }
    m_index = std::move(memory);
    m_indexSize = size;
}

void WordTable::prefetchSlot(std::uint32_t hash) const
{
    // Without this check, m_indexSize - 1 would wrap to the largest size_t.
    if (m_indexSize != 0)
        __builtin_prefetch(&indexSlots()[hash & (m_indexSize - 1)]);
}

void WordTable::prefetchEntry(std::uint32_t hash) const
{
    if (m_indexSize == 0)
        return;
    const Slot *index = indexSlots();
    const std::size_t mask = m_indexSize - 1;
    // A prefetch only: the first slot whose hash matches is fetched even if its key differs.
    for (std::size_t slot = hash & mask; index[slot].entryPlusOne != 0; slot = (slot + 1) & mask) {
        if (index[slot].hash == hash) {
            const char *e = reinterpret_cast<const char *>(&entry(index[slot].entryPlusOne - 1));
            __builtin_prefetch(e);
            // The second cache line of the 128-byte entry, where the counts lie.
            __builtin_prefetch(e + 64);
            return;
        }
    }
}

const WordStats *WordTable::find(std::string_view key) const
{
    if (m_indexSize == 0)
        return nullptr;
    // locate ends either on the key's slot or on the empty slot that stopped the probe.
    const Slot &slot = indexSlots()[locate<false>(key, keyHash(key))];
    return slot.entryPlusOne == 0 ? nullptr : &entry(slot.entryPlusOne - 1).stats;
}

WordStats &WordTable::findOrAdd(std::string_view key, std::uint32_t h)
{
    return insert<false>(key, h);
}

template <bool Padded>
WordStats &WordTable::insert(std::string_view key, std::uint32_t h)
{
    // Grows before the table passes half full: with 64 slots, the 33rd word gives 33 * 2 = 66 > 64
    // and the index becomes 128 slots, so a probe always meets an empty slot.
    if ((m_count + 1) * 2 > m_indexSize)
        growIndex();
    Slot &slot = indexSlots()[locate<Padded>(key, h)];
    if (slot.entryPlusOne != 0)
        return entry(slot.entryPlusOne - 1).stats;
    return add(slot, key, h);
}

// Made here because the header's inline findOrAddPadded calls insert<true>, which is defined only
// in this file.
template WordStats &WordTable::insert<true>(std::string_view key, std::uint32_t h);

WordStats &WordTable::add(Slot &slot, std::string_view key, std::uint32_t h)
{
    const auto n = static_cast<std::uint32_t>(m_count);
    std::size_t chunk = 0;
    std::size_t offset = 0;
    locateEntry(n, chunk, offset);
    // A chunk made before a key's memory ran out is used, not made again.
    if ((std::size_t{n} >> kUnitBits) >= m_units.size()) {
        const unsigned bits =
            std::min<unsigned>(kFirstChunkBits + static_cast<unsigned>(chunk), kLastChunkBits);
        const std::size_t units = std::size_t{1} << (bits - kUnitBits);
        // Both may throw; reserved first, the table stays whole either way.
        m_units.reserve(m_units.size() + units);
        m_chunks.emplace_back((std::size_t{1} << bits) * sizeof(Entry));
        auto *first = static_cast<Entry *>(m_chunks.back().data());
        for (std::size_t k = 0; k < units; ++k)
            m_units.push_back(first + (k << kUnitBits));
    }
    // Zero bytes after a short key are what the two-load key compares depend on.
    Entry &e = entry(n); // zero-filled: an empty record
    if (key.size() <= kInlineKey)
        std::memcpy(e.key.bytes, key.data(), key.size());
    else
        e.key.pointer = storeKey(key);
    e.length = static_cast<std::uint32_t>(key.size());
    const std::size_t bucket = bucketHash(key) % kBuckets;
    // The new word goes to the head of its bucket chain, so it is listed before older words in
    // that bucket.
    e.next = m_buckets[bucket];
    m_buckets[bucket] = n;
    slot = Slot{h, n + 1};
    // Counted last, so a throw from storeKey leaves the word unadded.
    ++m_count;
    return e.stats;
}

} // namespace zumvo
