#include "engine/wordtable.h"

#include <cstring>

namespace zumvo {

namespace {
constexpr std::size_t kKeyBlock = std::size_t{1} << 14;

// Spreads the bucket hash over the index: h * 33 alone leaves similar words clustered.
std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

bool sameBytes(const char *a, const char *b, std::size_t n)
{
    // Words are short: a plain loop beats a call into the C library.
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
} // namespace

WordTable::WordTable()
{
    m_buckets.fill(kNone);
}

WordTable::~WordTable() = default;

std::uint32_t WordTable::bucketHash(std::string_view key)
{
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
    m_keyBlocks.clear();
    m_keyFree = nullptr;
    m_keyLeft = 0;
    m_index.clear();
    m_count = 0;
}

const char *WordTable::storeKey(std::string_view key)
{
    if (key.size() > m_keyLeft) {
        const std::size_t size = key.size() > kKeyBlock / 4 ? key.size() : kKeyBlock;
        auto block = std::make_unique<char[]>(size);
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
    char *out = m_keyFree;
    if (!key.empty())
        std::memcpy(out, key.data(), key.size());
    m_keyFree += key.size();
    m_keyLeft -= key.size();
    return out;
}

void WordTable::growIndex()
{
    const std::size_t size = m_index.empty() ? 64 : m_index.size() * 2;
    std::vector<Slot> index(size, Slot{0, kNone});
    const std::size_t mask = size - 1;
    for (const Slot &old : m_index) {
        if (old.entry == kNone)
            continue;
        std::size_t slot = mix(old.hash) & mask;
        while (index[slot].entry != kNone)
            slot = (slot + 1) & mask;
        index[slot] = old;
    }
    m_index.swap(index);
}

std::size_t WordTable::locate(std::string_view key, std::uint32_t h) const
{
    // The hash sits in the slot, so a probe touches an entry only when it is likely it.
    const std::size_t mask = m_index.size() - 1;
    std::size_t slot = mix(h) & mask;
    for (; m_index[slot].entry != kNone; slot = (slot + 1) & mask) {
        if (m_index[slot].hash != h)
            continue;
        const Entry &e = entry(m_index[slot].entry);
        if (e.length == key.size() && sameBytes(e.key, key.data(), key.size()))
            break;
    }
    return slot;
}

const WordStats *WordTable::find(std::string_view key) const
{
    if (m_index.empty())
        return nullptr;
    const Slot &slot = m_index[locate(key, bucketHash(key))];
    return slot.entry == kNone ? nullptr : &entry(slot.entry).stats;
}

WordStats &WordTable::findOrAdd(std::string_view key, std::uint32_t h)
{
    if ((m_count + 1) * 2 > m_index.size())
        growIndex();
    Slot &slot = m_index[locate(key, h)];
    if (slot.entry != kNone)
        return entry(slot.entry).stats;

    const auto n = static_cast<std::uint32_t>(m_count);
    constexpr std::size_t chunkSize = std::size_t{1} << kChunkBits;
    if ((m_count & (chunkSize - 1)) == 0)
        m_chunks.push_back(std::make_unique<Entry[]>(chunkSize));
    Entry &e = entry(n);
    e.key = storeKey(key);
    e.length = static_cast<std::uint32_t>(key.size());
    e.stats = WordStats{};
    const std::size_t bucket = h % kBuckets;
    e.next = m_buckets[bucket];
    m_buckets[bucket] = n;
    slot = Slot{h, n};
    ++m_count;
    return e.stats;
}

} // namespace zumvo
