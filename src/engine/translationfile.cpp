#include "engine/translationfile.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zumvo {
namespace {

constexpr std::array<unsigned char, 16> kMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                  0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// Block tags of the file.
enum : unsigned char {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};

// Field tags inside a message record.
enum : unsigned char {
    kTagEnd = 1,
    kTagTranslation = 3,
    kTagObsolete1 = 5,
    kTagSourceText = 6,
    kTagContext = 7,
    kTagComment = 8,
};

// Numerus rule byte code.
enum : unsigned char {
    kOpMask = 0x07,
    kOpEq = 0x01,
    kOpLt = 0x02,
    kOpLeq = 0x03,
    kOpBetween = 0x04,
    kAnd = 0xFD,
    kOr = 0xFE,
    kNewRule = 0xFF,
};

std::uint32_t read32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t read16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

unsigned char byteAt(std::string_view b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]);
}

// The rules are a list of conditions (opcode, operand, a second operand for "between")
// joined by and / or / new-rule bytes; QTranslator evaluates them without bounds checks.
bool numerusRulesValid(std::string_view rules)
{
    if (rules.empty())
        return true;
    std::size_t at = 0;
    for (;;) {
        const unsigned char opcode = byteAt(rules, at);
        if (opcode & 0x80)
            return false;
        std::size_t operands = 1;
        switch (opcode & kOpMask) {
        case kOpEq:
        case kOpLt:
        case kOpLeq:
            break;
        case kOpBetween:
            operands = 2;
            break;
        default:
            return false;
        }
        if (rules.size() - at - 1 < operands)
            return false;
        at += 1 + operands;
        if (at == rules.size())
            return true;
        const unsigned char join = byteAt(rules, at);
        if (join != kAnd && join != kOr && join != kNewRule)
            return false;
        if (++at == rules.size())
            return false;
    }
}

// One message record from its first field to its end tag (or to a field QTranslator stops
// at). Every length must stay inside the messages block.
bool messageValid(std::string_view messages, std::size_t at)
{
    const std::size_t end = messages.size();
    while (at < end) {
        const unsigned char tag = byteAt(messages, at++);
        switch (tag) {
        case kTagEnd:
            return true;
        case kTagObsolete1:
            if (end - at < 4)
                return false;
            at += 4;
            break;
        case kTagTranslation:
        case kTagSourceText:
        case kTagContext:
        case kTagComment: {
            if (end - at < 4)
                return false;
            const std::uint32_t length = read32(messages, at);
            at += 4;
            if (length > end - at)
                return false;
            // A comment's first byte is read even when it is empty.
            if (tag == kTagComment && at == end)
                return false;
            at += length;
            break;
        }
        default:
            return true; // QTranslator stops reading the record here
        }
    }
    return true; // past the end QTranslator reads no tag and stops
}

// A bucket table (a 16-bit size, then one 16-bit offset per bucket) followed by chains of
// length-prefixed context names, each chain ended by a zero length.
bool contextsValid(std::string_view contexts)
{
    if (contexts.empty())
        return true;
    if (contexts.size() < 2)
        return false;
    const std::uint32_t buckets = read16(contexts, 0);
    if (buckets == 0 || contexts.size() < 2 + 2 * std::size_t{buckets})
        return false;
    const std::size_t names = 2 + 2 * std::size_t{buckets};
    for (std::uint32_t i = 0; i < buckets; ++i) {
        const std::uint32_t offset = read16(contexts, 2 + 2 * std::size_t{i});
        if (offset == 0)
            continue;
        std::size_t at = names + 2 * std::size_t{offset};
        for (;;) {
            if (at >= contexts.size())
                return false;
            const unsigned char length = byteAt(contexts, at++);
            if (length == 0)
                break;
            if (length > contexts.size() - at)
                return false;
            at += length;
        }
    }
    return true;
}

} // namespace

bool isSafeTranslationFile(std::string_view bytes)
{
    if (bytes.size() < kMagic.size() || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()))
        return false;
    std::string_view contexts;
    std::string_view hashes;
    std::string_view messages;
    std::string_view rules;
    bool haveHashes = false;
    std::size_t at = kMagic.size();
    while (at < bytes.size()) {
        if (bytes.size() - at < 5)
            return false;
        const unsigned char tag = byteAt(bytes, at);
        const std::uint32_t length = read32(bytes, at + 1);
        at += 5;
        if (length > bytes.size() - at)
            return false;
        const std::string_view block = bytes.substr(at, length);
        at += length;
        // QTranslator keeps the last block of each kind.
        switch (tag) {
        case kContexts:
            contexts = block;
            break;
        case kHashes:
            hashes = block;
            haveHashes = true;
            break;
        case kMessages:
            messages = block;
            break;
        case kNumerusRules:
            rules = block;
            break;
        case kLanguage:
            break;
        default: // dependencies would load further files unchecked; anything else is unknown
            return false;
        }
    }
    if (!numerusRulesValid(rules) || !contextsValid(contexts))
        return false;
    if (!haveHashes)
        return true;
    // Each entry is a hash and the offset of its message record.
    if (hashes.size() % 8 != 0)
        return false;
    for (std::size_t entry = 0; entry < hashes.size(); entry += 8) {
        const std::uint32_t offset = read32(hashes, entry + 4);
        if (offset >= messages.size() || !messageValid(messages, offset))
            return false;
    }
    return true;
}

} // namespace zumvo
