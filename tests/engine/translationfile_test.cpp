#include "engine/translationfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace zumvo;

namespace {

std::string readModule(const char *name)
{
    std::ifstream in(std::string(ZUMVO_QM_CORPUS) + '/' + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    std::size_t at = 16;
    while (at + 5 <= qm.size()) {
        const auto tag = static_cast<unsigned char>(qm[at]);
        const std::uint32_t length = read32(qm, at + 1);
        fields.push_back(at + 1);
        if (tag == 0x69) {
            std::size_t m = at + 5;
            const std::size_t end = m + length;
            while (m < end) {
                const auto field = static_cast<unsigned char>(qm[m++]);
                if (field == 1)
                    continue;
                if (field == 5) {
                    m += 4;
                    continue;
                }
                fields.push_back(m);
                m += 4 + read32(qm, m);
            }
        }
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
            damaged.replace(at, 4, "\x7f\xff\xff\xf0", 4);
            EXPECT_FALSE(isSafeTranslationFile(damaged));
        }
    }
    EXPECT_FALSE(isSafeTranslationFile(readModule("damaged_source_length.qm")));
}

TEST(TranslationFile, RefusesOtherDamage)
{
    const std::string de = readModule("module_de.qm");
    const std::string magic = de.substr(0, 16);
    const auto block = [](char tag, const std::string &body) {
        std::string b(1, tag);
        for (int shift = 24; shift >= 0; shift -= 8)
            b += static_cast<char>((body.size() >> shift) & 0xFF);
        return b + body;
    };
    struct Case
    {
        const char *name;
        std::string bytes;
        bool safe;
    };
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
