#include "engine/translationfile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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

// What one lookup may cost: QTranslator tries every entry of a run of equal hashes, reads
// each record field by field, and walks a context chain name by name. Modules built by
// lrelease stay far below these.
constexpr std::size_t kMostEntriesOfOneHash = 256;
constexpr std::size_t kMostRecordFields = 64; // walks count in a byte
constexpr std::size_t kMostChainNames = 64;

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

struct Blocks
{
    std::string_view contexts;
    std::string_view hashes;
    std::string_view messages;
    std::string_view rules;
};

// The blocks as QTranslator's loader takes them: it reads a block while more than a block
// header is left, stops at a zero tag or length, fails on a block longer than the rest and
// keeps the last block of each kind. A file is taken only when the loader reads it to its
// last byte: anything it would skip is damage, and judging it would judge blocks Qt never
// uses in place of those it does.
bool readBlocks(std::string_view bytes, Blocks &blocks)
{
    std::size_t at = kMagic.size();
    while (bytes.size() - at > 5) {
        const unsigned char tag = byteAt(bytes, at);
        const std::uint32_t length = read32(bytes, at + 1);
        at += 5;
        if (tag == 0 || length == 0 || length > bytes.size() - at)
            return false;
        const std::string_view block = bytes.substr(at, length);
        at += length;
        switch (tag) {
        case kContexts:
            blocks.contexts = block;
            break;
        case kHashes:
            blocks.hashes = block;
            break;
        case kMessages:
            blocks.messages = block;
            break;
        case kNumerusRules:
            blocks.rules = block;
            break;
        case kLanguage:
            break;
        default: // dependencies would load further files unchecked; anything else is unknown
            return false;
        }
    }
    return at == bytes.size();
}

// The rules are a list of conditions (opcode, operand, a second operand for "between")
// joined by and / or / new-rule bytes; the loader refuses what this refuses, and lookups
// evaluate them without bounds checks.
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

// Where a walk goes after one step: a position, or one of these.
constexpr std::size_t kWalkEnds = SIZE_MAX;   // nothing further is read
constexpr std::size_t kLeaves = SIZE_MAX - 1; // the step reads outside the block

// Walks from `from` with step until the walk ends; false when it leaves the block or takes
// more than `most` steps. Every walk here moves forward only and always the same way from
// the same position, so steps[p] keeps, once known, how many steps a walk from p takes (0
// for not yet walked): a later walk stops where an earlier one passed, and all the walks of
// a file together take each step once. path is scratch space.
template <typename Step>
bool walkWithin(std::vector<std::uint8_t> &steps, std::vector<std::size_t> &path, std::size_t from,
                std::size_t most, Step step)
{
    path.clear();
    std::size_t count = 0;
    for (std::size_t at = from;;) {
        if (steps[at] != 0) {
            count = steps[at];
            break;
        }
        if (path.size() == most)
            return false;
        path.push_back(at);
        const std::size_t next = step(at);
        if (next == kLeaves)
            return false;
        if (next == kWalkEnds)
            break;
        at = next;
    }
    if (path.size() + count > most)
        return false;
    for (auto p = path.rbegin(); p != path.rend(); ++p)
        steps[*p] = static_cast<std::uint8_t>(++count);
    return true;
}

// One field of a message record, as a lookup reads it: a lookup stops at the end tag, at a
// tag it does not know and at the end of the block.
std::size_t nextField(std::string_view messages, std::size_t at)
{
    const std::size_t end = messages.size();
    const unsigned char tag = byteAt(messages, at++);
    std::size_t next = at;
    switch (tag) {
    case kTagObsolete1:
        if (end - at < 4)
            return kLeaves;
        next = at + 4;
        break;
    case kTagTranslation:
    case kTagSourceText:
    case kTagContext:
    case kTagComment: {
        if (end - at < 4)
            return kLeaves;
        const std::uint32_t length = read32(messages, at);
        at += 4;
        // A translation's length is read as a signed number: -1, which lrelease writes for
        // a null translation, steps back onto the length's last byte, 0xff, where the lookup
        // stops; other negative lengths would step further back, into a loop or out of the
        // block. A comment's first byte is read even when it is empty.
        if (tag == kTagTranslation && length == 0xFFFFFFFF)
            return kWalkEnds;
        if (length > end - at || (tag == kTagComment && at == end))
            return kLeaves;
        next = at + length;
        break;
    }
    default: // the end tag, or one QTranslator stops at
        return kWalkEnds;
    }
    return next == end ? kWalkEnds : next;
}

// Each entry is a hash and the offset of its message record. A lookup tries every entry of
// the run of equal hashes it lands in.
bool hashesValid(std::string_view hashes, std::string_view messages)
{
    if (hashes.size() % 8 != 0)
        return false;
    std::vector<std::uint8_t> fields(messages.size(), 0);
    std::vector<std::size_t> path;
    std::size_t run = 0;
    for (std::size_t entry = 0; entry < hashes.size(); entry += 8) {
        run = entry != 0 && read32(hashes, entry) == read32(hashes, entry - 8) ? run + 1 : 1;
        if (run > kMostEntriesOfOneHash)
            return false;
        const std::uint32_t offset = read32(hashes, entry + 4);
        if (offset >= messages.size() ||
            !walkWithin(fields, path, offset, kMostRecordFields,
                        [messages](std::size_t at) { return nextField(messages, at); }))
            return false;
    }
    return true;
}

// A bucket table (a 16-bit size, then one 16-bit offset per bucket) followed by chains of
// length-prefixed context names, each chain ended by a zero length. A lookup walks the
// chain of its context's bucket; any bucket can be reached.
bool contextsValid(std::string_view contexts)
{
    if (contexts.empty())
        return true;
    if (contexts.size() < 2)
        return false;
    const std::size_t buckets = read16(contexts, 0);
    const std::size_t names = 2 + 2 * buckets;
    if (buckets == 0 || contexts.size() < names)
        return false;
    std::vector<std::uint8_t> steps(contexts.size(), 0);
    std::vector<std::size_t> path;
    const auto nextName = [contexts](std::size_t at) {
        const std::size_t length = byteAt(contexts, at++);
        if (length == 0)
            return kWalkEnds;
        // The next length byte is read too, so the name may not end the block.
        return length >= contexts.size() - at ? kLeaves : at + length;
    };
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        const std::size_t offset = read16(contexts, 2 + 2 * bucket);
        if (offset == 0)
            continue;
        const std::size_t start = names + 2 * offset;
        if (start >= contexts.size() || !walkWithin(steps, path, start, kMostChainNames, nextName))
            return false;
    }
    return true;
}

} // namespace

bool isSafeTranslationFile(std::string_view bytes)
{
    if (bytes.size() < kMagic.size() || bytes.size() > kMaxTranslationFileBytes ||
        std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        return false;
    Blocks blocks;
    return readBlocks(bytes, blocks) && numerusRulesValid(blocks.rules) &&
           contextsValid(blocks.contexts) && hashesValid(blocks.hashes, blocks.messages);
}

} // namespace zumvo
