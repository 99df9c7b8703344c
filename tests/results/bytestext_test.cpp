/*
 * Checks the conversions between raw bytes and QString. textFromBytes followed by bytesFromText
 * gives back any byte sequence. charCount counts the same for bytes and their text, one per byte
 * of a malformed sequence. textFromUtf8 keeps byte order marks and decodes invalid bytes as
 * QString::fromUtf8 does.
 */
#include "results/bytestext.h"

#include <gtest/gtest.h>

#include <string>

using namespace zumvo;

TEST(BytesText, EveryByteSequenceSurvivesTheRoundTrip)
{
    const std::string cases[] = {
        "plain",
        "caf\xC3\xA9",                  // well-formed two-byte character
        "caf\xE9",                      // a Latin-1 byte on its own
        "\xF0\x90\x90\x80x",            // a character outside the BMP
        "A\xC3",                        // truncated sequence
        "\xC0\xAF\xED\xA0\x80\xFF\x80", // overlong, surrogate, stray bytes
        std::string("nul\0inside", 10),
    };
    for (const std::string &bytes : cases) {
        SCOPED_TRACE(bytes);
        const QByteArray back = bytesFromText(textFromBytes(bytes));
        EXPECT_EQ(std::string(back.constData(), static_cast<std::size_t>(back.size())), bytes);
        EXPECT_EQ(charCount(std::string_view(bytes)), charCount(textFromBytes(bytes)))
            << "the bytes count as their text";
    }
}

TEST(BytesText, CountsCharactersNotUnits)
{
    EXPECT_EQ(charCount(textFromBytes("caf\xC3\xA9")), 4);
    EXPECT_EQ(charCount(textFromBytes("caf\xE9")), 4);
    EXPECT_EQ(charCount(textFromBytes("\xF0\x90\x90\x80")), 1);
    // The first two bytes of a three-byte sequence, with nothing after them, count as two
    // characters.
    EXPECT_EQ(charCount(textFromBytes("\xE2\x82")), 2) << "each byte of a broken sequence counts";
}

TEST(BytesText, Utf8TextKeepsAByteOrderMarkAndReplacesStrayBytesAsQtDoes)
{
    const QByteArray mark = "\xef\xbb\xbf";
    for (const QByteArray &text :
         {mark + "dog", "dog" + mark, mark, mark + mark, "a" + mark + "b"}) {
        SCOPED_TRACE(text.toHex().constData());
        // A mark at the start, at the end, doubled or in the middle comes back as the same bytes,
        // and textFromUtf8 equals textFromBytes on this valid UTF-8.
        EXPECT_EQ(textFromUtf8(text).toUtf8(), text);
        EXPECT_EQ(textFromUtf8(text), textFromBytes(text.toStdString()));
    }
    for (const QByteArray &bad : {QByteArray("caf\xe9"), QByteArray("\xe2\x82x\xff\xc0\xaf")}) {
        EXPECT_EQ(textFromUtf8(bad), QString::fromUtf8(bad));
        EXPECT_EQ(textFromUtf8(mark + bad), QChar(0xFEFF) + QString::fromUtf8(bad));
    }
}
