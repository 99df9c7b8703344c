/*
 * Tests isSafeTranslationFile against corpus modules and against byte strings assembled here. The
 * helpers write big-endian 32-bit lengths and tagged, length-prefixed blocks and fields, so each
 * case spells out its layout after a 16-byte header copied from a corpus module. lengthFields
 * walks a well-formed module to find every length word, so one test can overwrite each in turn.
 * The remaining tests pair named layouts with the expected verdict: damage inside blocks, how
 * repeated blocks are read, lookups that would read beyond a block, and caps on the work of one
 * lookup.
 */
#include "engine/translationfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace zumvo;
using namespace std::string_literals;

namespace {

// Reads a corpus file whole in binary mode; a file that cannot be opened yields an empty string.
std::string readModule(const char *name)
{
    std::ifstream in(std::string(ZUMVO_QM_CORPUS) + '/' + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the most significant byte first, so be32(0x37) is three zero bytes followed by 0x37.
std::string be32(std::uint32_t v)
{
    std::string b;
    for (int shift = 24; shift >= 0; shift -= 8)
        b += static_cast<char>((v >> shift) & 0xFF);
    return b;
}

// Writes a tag byte, the body's length as four big-endian bytes, then the body; a two-byte body
// makes a 7-byte block.
std::string block(char tag, const std::string &body)
{
    return tag + be32(static_cast<std::uint32_t>(body.size())) + body;
}

// A field of a message record: a tag and a length-prefixed text.
std::string field(char tag, const std::string &text)
{
    return tag + be32(static_cast<std::uint32_t>(text.size())) + text;
}

// count hash entries of one hash, all pointing at offset.
std::string entries(std::size_t count, std::uint32_t hash, std::uint32_t offset)
{
    std::string table;
    for (std::size_t i = 0; i < count; ++i)
        table += be32(hash) + be32(offset);
    return table;
}

// The first 16 bytes of a corpus module are taken as they are and serve as the header of every
// assembled case.
const std::string kMagic = readModule("module_de.qm").substr(0, 16);

// Inverse of be32: reads four bytes at at as a big-endian value; the caller must keep at + 4
// within b.
std::uint32_t read32(const std::string &b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Where every 32-bit length of a well-formed module sits: each block's, and each field's
// in the message records.
std::vector<std::size_t> lengthFields(const std::string &qm)
{
    std::vector<std::size_t> fields;
    // Blocks start after the 16-byte header; each has a tag byte and a 32-bit length, so fewer
    // than 5 remaining bytes end the walk.
    std::size_t at = 16;
    while (at + 5 <= qm.size()) {
        const auto tag = static_cast<unsigned char>(qm[at]);
        const std::uint32_t length = read32(qm, at + 1);
        // Every block's length word is recorded, whatever its tag.
        fields.push_back(at + 1);
        // Only blocks tagged 0x69 are entered, and their bodies are read as message records made
        // of tagged fields.
        if (tag == 0x69) {
            std::size_t m = at + 5;
            const std::size_t end = m + length;
            while (m < end) {
                const auto field = static_cast<unsigned char>(qm[m++]);
                // Fields 1 and 5 carry no length word: field 1 is a lone tag and field 5 has four
                // fixed bytes. Neither offers a length to damage.
                if (field == 1)
                    continue;
                if (field == 5) {
                    m += 4;
                    continue;
                }
                fields.push_back(m);
                // Any other field has its length word at m, which is recorded before stepping over
                // the word and its text.
                m += 4 + read32(qm, m);
            }
        }
        // The walk trusts every length it reads, so it suits only well-formed input such as the
        // corpus modules.
        at += 5 + length;
    }
    return fields;
}

} // namespace

TEST(TranslationFile, AcceptsModulesBuiltByLrelease)
{
    for (const char *name : {"module_de.qm", "module_es.qm", "module_fr.qm", "strings_en.qm"}) {
        SCOPED_TRACE(name);
        const std::string qm = readModule(name);
        ASSERT_GT(qm.size(), 16u);
        EXPECT_TRUE(isSafeTranslationFile(qm));
    }
}

TEST(TranslationFile, RefusesEveryLengthThatLeavesTheFile)
{
    for (const char *name : {"module_de.qm", "strings_en.qm"}) {
        const std::string qm = readModule(name);
        const std::vector<std::size_t> fields = lengthFields(qm);
        ASSERT_GT(fields.size(), 5u) << name;
        for (const std::size_t at : fields) {
            SCOPED_TRACE(std::string(name) + " length at " + std::to_string(at));
            std::string damaged = qm;
            // Each length word in turn is set to 0x7ffffff0, which is far beyond any corpus file's
            // size, so the damaged length points past the end.
            damaged.replace(at, 4, "\x7f\xff\xff\xf0", 4);
            EXPECT_FALSE(isSafeTranslationFile(damaged));
        }
    }
    EXPECT_FALSE(isSafeTranslationFile(readModule("damaged_source_length.qm")));
}

TEST(TranslationFile, RefusesOtherDamage)
{
    const std::string de = readModule("module_de.qm");
    const std::string &magic = kMagic;
    struct Case
    {
        const char *name;
        std::string bytes;
        bool safe;
    };
    // A header with no blocks at all is accepted.
    const Case cases[] = {
        {"magic only", magic, true},
        {"wrong magic", "x" + de.substr(1), false},
        {"cut short", de.substr(0, de.size() - 1), false},
        {"bytes after the last block", de + "xx", false},
        {"a dependency on another file", magic + block('\x96', std::string("\0\0\0\2\0a", 6)),
         false},
        {"an unknown block", magic + block('\x11', "abc"), false},
        {"hash table not in whole entries", magic + block('\x42', "1234567"), false},
        {"hash entry past the messages",
         magic + block('\x42', std::string("\0\0\0\1\0\0\0\x09", 8)) +
             block('\x69', std::string("\x01", 1)),
         false},
        {"context table of no buckets", magic + block('\x2f', std::string("\0\0", 2)), false},
        {"context chain running off",
         magic + block('\x2f', std::string("\0\1\0\1\0\0\x05"
                                           "ab",
                                           9)),
         false},
        {"context chain ended",
         magic + block('\x2f', std::string("\0\1\0\1\0\0\x02"
                                           "ab\0",
                                           10)),
         true},
        {"numerus rule missing its operand", magic + block('\x88', "\x01"), false},
        {"numerus rules joined", magic + block('\x88', "\x01\x01\xfe\x04\x02\x04"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSafeTranslationFile(c.bytes), c.safe);
    }
}

TEST(TranslationFile, ReadsTheBlocksAsTheLoaderDoes)
{
    // The loader stops at a block of length zero (or tag zero) and keeps the last block of
    // each kind it read: a sound block after the stop must not vouch for a damaged one
    // before it, which every lookup of its message would then read beyond.
    const std::string de = readModule("module_de.qm");
    // One message record holds a field 3 text, a field 6 text and the ending tag 1. The single
    // hash entry below points at offset 0, which is where this record starts.
    const std::string record =
        field('\x03', std::string("\0W\0o", 4)) + field('\x06', "7") + '\x01';
    const std::string hashes = block('\x42', entries(1, 0x37, 0));
    const std::string sound = block('\x69', record);
    std::string longField = record;
    // Overwriting bytes 1 to 4, the first field's length word, gives a copy whose translation runs
    // far past its block.
    longField.replace(1, 4, be32(0x7ffffff0));
    const std::string damaged = block('\x69', longField);
    struct Case
    {
        const char *name;
        std::string bytes;
        bool safe;
    };
    // A block of length zero or a tag of zero stops the read, so a damaged block before it stays
    // in force and the sound block after it does not count. Without such a stop, the later block
    // of a kind replaces the earlier one. A trailing empty block is refused on its own.
    const Case cases[] = {
        {"a sound module", kMagic + hashes + sound, true},
        {"an empty block appended", de + block('\x69', ""), false},
        {"an empty block and a byte appended", de + block('\x69', "") + "x", false},
        {"a header without its body at the end", de + "\x69" + be32(1), false},
        {"a tail shorter than a header", de + "\x69\0\0"s, false},
        {"a damaged block, an empty one, then the sound one",
         kMagic + hashes + damaged + block('\x2f', "") + sound, false},
        {"a damaged block, a tag of zero, then the sound one",
         kMagic + hashes + damaged + block('\0', "ab") + sound, false},
        {"a damaged block replaced by a sound one", kMagic + hashes + damaged + sound, true},
        {"a sound block replaced by a damaged one", kMagic + hashes + sound + damaged, false},
        {"a sound table replaced by one past the messages",
         kMagic + hashes + sound + block('\x42', entries(1, 0x37, 99)), false},
        {"more than a module may be",
         kMagic + block('\xa7', std::string(kMaxTranslationFileBytes, 'd')), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSafeTranslationFile(c.bytes), c.safe);
    }
}

TEST(TranslationFile, RefusesWhatALookupWouldReadBeyond)
{
    const std::string hashes = block('\x42', entries(1, 0x37, 0));
    // Each case puts one record in a module whose single hash entry points at offset 0, so a
    // lookup reads that record from its start.
    const auto module = [&hashes](const std::string &record) {
        return kMagic + hashes + block('\x69', record);
    };
    const auto contexts = [](const std::string &table) { return kMagic + block('\x2f', table); };
    struct Case
    {
        const char *name;
        std::string bytes;
        bool safe;
    };
    // Lengths 0x80000000 and 0xfffffffb are refused. A length of 0xffffffff, a null translation,
    // is accepted with no text after it, and the next field follows at once. A field 2 is accepted
    // even when the bytes after it would be an impossible length.
    const Case cases[] = {
        {"a record ended by the block", module(field('\x06', "7")), true},
        {"an empty comment ending the block", module(field('\x08', "")), false},
        {"an empty comment before the end tag", module(field('\x08', "") + '\x01'), true},
        {"an obsolete field cut short", module("\x05\0\0"s), false},
        {"a translation of negative length", module('\x03' + be32(0x80000000) + "ab"), false},
        {"a translation stepping back onto itself", module('\x03' + be32(0xfffffffb) + "ab"),
         false},
        {"a null translation", module('\x03' + be32(0xffffffff) + field('\x06', "7")), true},
        {"a length cut short", module("\x06\0\0"s), false},
        {"a tag lookups stop at", module("\x02\xff\xff\xff\xff"s), true},
        {"a bucket past the table", contexts("\0\2\0\1"s), false},
        {"a chain starting past the table", contexts("\0\1\0\7\0\0"s), false},
        {"a context name ending the table", contexts("\0\1\0\1\0\0\2ab"s), false},
        {"a chain of one name", contexts("\0\1\0\1\0\0\2ab\0"s), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSafeTranslationFile(c.bytes), c.safe);
    }
}

TEST(TranslationFile, BoundsWhatOneLookupReads)
{
    // A lookup tries every entry of one hash, reads a record field by field and walks a
    // context chain name by name: modules built by lrelease hold a handful of each.
    const std::string record = field('\x03', std::string("\0W", 2)) + field('\x06', "7") + '\x01';
    // withEntries(n) gives n table entries of one hash, all naming the same record.
    const auto withEntries = [&record](std::size_t count) {
        return kMagic + block('\x42', entries(count, 0x37, 0)) + block('\x69', record);
    };
    // withFields(n) gives a record of n fields: n - 1 field 5s, four bytes each, and the ending
    // tag.
    const auto withFields = [](std::size_t count) {
        std::string many;
        for (std::size_t i = 1; i < count; ++i)
            many += "\x05\0\0\0\0"s;
        return kMagic + block('\x42', entries(1, 0x37, 0)) + block('\x69', many + '\x01');
    };
    // withNames(n) gives one chain that grows by one repeated entry for each count beyond one,
    // closed by a zero byte.
    const auto withNames = [](std::size_t count) {
        std::string chain;
        for (std::size_t i = 1; i < count; ++i)
            chain += "\1c";
        return kMagic + block('\x2f', "\0\1\0\1\0\0"s + chain + '\0');
    };
    // The accepted limits are 256 entries of one hash, a record of 64 fields and withNames(64);
    // one more of each is refused.
    EXPECT_TRUE(isSafeTranslationFile(withEntries(256)));
    EXPECT_FALSE(isSafeTranslationFile(withEntries(257)));
    EXPECT_TRUE(isSafeTranslationFile(withFields(64)));
    EXPECT_FALSE(isSafeTranslationFile(withFields(65)));
    EXPECT_TRUE(isSafeTranslationFile(withNames(64)));
    EXPECT_FALSE(isSafeTranslationFile(withNames(65)));
    // Many entries may share one record, and records may share their tails.
    std::string tails;
    std::string table;
    // Entry i + 1 points i * 5 bytes in, at its own field 5, so the sixty records share their
    // tails. The entry at offset 0 reads all 60 fields plus the end tag, 61 in all, within the 64
    // limit. The 200 entries of hash 99 stay within 256, so the module passes although the total
    // work across all lookups is far larger.
    for (std::uint32_t i = 0; i < 60; ++i) {
        table += be32(i + 1) + be32(i * 5);
        tails += "\x05\0\0\0\0"s;
    }
    EXPECT_TRUE(isSafeTranslationFile(kMagic + block('\x42', table + entries(200, 99, 0)) +
                                      block('\x69', tails + '\x01')));
}
