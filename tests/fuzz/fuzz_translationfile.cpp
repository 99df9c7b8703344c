// Random language modules held against Qt's own loader: a module the check accepts must load
// into a QTranslator, and looking up every message and context it holds (and some it does
// not) must stay inside it. Qt's code is not instrumented, so the module is placed against
// inaccessible pages, once ending at one and once starting after one: a read past either
// end stops the run. A module the check accepts must also be refused once its last byte is
// gone, as every length is checked against the file's end.
#include "engine/translationfile.h"

#include <QTranslator>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// bytes copied into fresh pages with an inaccessible page on each side, touching one of them.
class Fenced
{
public:
    Fenced(std::string_view bytes, bool atEnd)
    {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        m_inner = (bytes.size() + page - 1) / page * page + page;
        m_size = m_inner + 2 * page;
        void *map = ::mmap(nullptr, m_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED)
            std::abort();
        m_map = static_cast<unsigned char *>(map);
        unsigned char *inner = m_map + page;
        if (::mprotect(inner, m_inner, PROT_READ | PROT_WRITE) != 0)
            std::abort();
        m_data = atEnd ? inner + m_inner - bytes.size() : inner;
        std::memcpy(m_data, bytes.data(), bytes.size());
        ::mprotect(inner, m_inner, PROT_READ);
    }
    ~Fenced() { ::munmap(m_map, m_size); }
    Fenced(const Fenced &) = delete;
    Fenced &operator=(const Fenced &) = delete;
    const unsigned char *data() const { return m_data; }

private:
    unsigned char *m_map = nullptr;
    unsigned char *m_data = nullptr;
    std::size_t m_inner = 0;
    std::size_t m_size = 0;
};

std::uint32_t read32(std::string_view b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

struct Key
{
    std::string context;
    std::string source;
    std::string comment;
};

// A source text whose hash (Qt's ELF hash) is hash, so that a lookup reaches the entries of
// that hash even where their records cannot be read for their own texts: chars of 1 to 16
// for the hex digits of what is left once the least such string of that length is taken
// away. Hashes of 0 or above 28 bits are never looked up.
std::string sourceOfHash(std::uint32_t hash)
{
    std::size_t length = 1;
    std::uint32_t least = 1;
    while (length < 7 && least * 16 + 1 <= hash) {
        least = least * 16 + 1;
        ++length;
    }
    std::uint32_t rest = hash - least;
    std::string source(length, '\1');
    for (std::size_t i = length; i-- > 0; rest >>= 4)
        source[i] = static_cast<char>(1 + (rest & 0xF));
    return source;
}

// The keys a module holds, read from its blocks without trusting any length (the last block
// of each kind, as the loader keeps it), and a source text for every hash of its table.
void heldKeys(std::string_view qm, std::vector<Key> &keys, std::vector<std::string> &contexts)
{
    std::string_view hashes, messages, table;
    for (std::size_t at = 16; qm.size() - at > 5;) {
        const auto tag = static_cast<unsigned char>(qm[at]);
        const std::uint32_t length = read32(qm, at + 1);
        at += 5;
        if (length > qm.size() - at)
            break;
        const std::string_view block = qm.substr(at, length);
        at += length;
        if (tag == 0x42)
            hashes = block;
        else if (tag == 0x69)
            messages = block;
        else if (tag == 0x2f)
            table = block;
    }
    for (std::size_t entry = 0; entry + 8 <= hashes.size() && keys.size() < 512; entry += 8) {
        Key key;
        for (std::size_t m = read32(hashes, entry + 4); m < messages.size();) {
            const auto tag = static_cast<unsigned char>(messages[m++]);
            if (tag != 3 && tag != 6 && tag != 7 && tag != 8)
                break;
            if (messages.size() - m < 4)
                break;
            const std::uint32_t length = read32(messages, m);
            m += 4;
            if (length > messages.size() - m)
                break;
            const std::string text(messages.substr(m, length));
            m += length;
            if (tag == 6)
                key.source = text;
            else if (tag == 7)
                key.context = text;
            else if (tag == 8)
                key.comment = text;
        }
        keys.push_back(key);
        const std::uint32_t hash = read32(hashes, entry);
        if (hash != 0 && hash < 0x10000000 && (entry == 0 || hash != read32(hashes, entry - 8)))
            keys.push_back({key.context, sourceOfHash(hash), std::string()});
    }
    // Context names: every chain of the bucket table.
    if (table.size() >= 2) {
        const std::size_t buckets = std::size_t{static_cast<unsigned char>(table[0])} << 8 |
                                    static_cast<unsigned char>(table[1]);
        const std::size_t names = 2 + 2 * buckets;
        for (std::size_t bucket = 0; bucket < buckets && 4 + 2 * bucket <= table.size(); ++bucket) {
            const std::size_t offset =
                std::size_t{static_cast<unsigned char>(table[2 + 2 * bucket])} << 8 |
                static_cast<unsigned char>(table[3 + 2 * bucket]);
            for (std::size_t at = names + 2 * offset;
                 offset != 0 && at < table.size() && contexts.size() < 256;) {
                const std::size_t length = static_cast<unsigned char>(table[at++]);
                if (length == 0 || length > table.size() - at)
                    break;
                contexts.emplace_back(table.substr(at, length));
                at += length;
            }
        }
    }
}

std::size_t lookUpEverything(const QTranslator &translator, const std::vector<Key> &held,
                             const std::vector<std::string> &contexts)
{
    static const int kCounts[] = {-1, 0, 1, 2, 11, 101, 1000000};
    std::size_t sum = 0;
    const auto ask = [&](const std::string &context, const std::string &source,
                         const char *comment) {
        for (const int n : kCounts)
            sum += static_cast<std::size_t>(
                translator.translate(context.c_str(), source.c_str(), comment, n).size());
    };
    for (const Key &key : held) {
        ask(key.context, key.source, key.comment.c_str());
        ask(key.context, key.source, nullptr);
        ask(std::string(), key.source, "not held");
        ask(key.context + "x", key.source, nullptr);
    }
    for (const std::string &context : contexts) {
        ask(context, std::string(), nullptr);
        ask(context, "0", nullptr);
    }
    for (const char *id : {"", "0", "1", "157", "1069", "Cancel", "not held"}) {
        ask(std::string(), id, nullptr);
        ask("QPlatformTheme", id, "");
    }
    return sum + static_cast<std::size_t>(translator.language().size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (!zumvo::isSafeTranslationFile(bytes))
        return 0;
    if (zumvo::isSafeTranslationFile(bytes.substr(0, size - 1)))
        std::abort();
    std::vector<Key> held;
    std::vector<std::string> contexts;
    heldKeys(bytes, held, contexts);
    for (const bool atEnd : {true, false}) {
        const Fenced module(bytes, atEnd);
        QTranslator translator;
        if (!translator.load(module.data(), static_cast<int>(size)))
            std::abort(); // the check accepted what the loader refuses: they read differently
        volatile std::size_t sink = lookUpEverything(translator, held, contexts);
        (void)sink;
    }
    return 0;
}
