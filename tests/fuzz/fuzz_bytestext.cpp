// Random bytes through the codec that carries document words and file names as text: bytes
// to text and back must give the same bytes, the character count over the bytes must match
// the one over the text, well-formed UTF-8 must decode as Qt decodes it, and the shown name
// must hold no stand-in. The same bytes read as UTF-16 text: well-formed text must encode as
// Qt encodes it and come back unchanged.
#include "results/bytestext.h"
#include "results/filenames.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace zumvo;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_bytestext: %s\n", what);
    std::abort();
}

bool isStandIn(QChar c)
{
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

void checkBytes(std::string_view bytes)
{
    const QByteArray original(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString text = textFromBytes(bytes);
    if (bytesFromText(text) != original)
        fail("bytes -> text -> bytes changed the bytes");
    if (charCount(bytes) != charCount(text))
        fail("the count over the bytes differs from the count over the text");
    if (fileNameBytes(fileNameText(bytes)) != bytes)
        fail("a file name did not keep its bytes");

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    const QString qt = decoder.decode(original);
    if (!decoder.hasError() && qt != text)
        fail("well-formed UTF-8 decoded otherwise than Qt decodes it");

    const QString shown = shownFileName(text);
    if (shown.size() != text.size())
        fail("the shown name has another length");
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isStandIn(shown[i]))
            fail("the shown name holds a stand-in");
        if (!isStandIn(text[i]) && shown[i] != text[i])
            fail("the shown name changed a character that was not a stand-in");
    }
}

void checkText(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size() / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(static_cast<char16_t>(
            static_cast<unsigned char>(bytes[static_cast<std::size_t>(2 * i)]) |
            static_cast<unsigned char>(bytes[static_cast<std::size_t>(2 * i + 1)]) << 8));
    // Any text gives bytes that then keep themselves.
    const QByteArray encoded = bytesFromText(text);
    if (bytesFromText(textFromBytes(encoded.toStdString())) != encoded)
        fail("text -> bytes was not stable");
    bool wellFormed = true;
    for (qsizetype i = 0; i < text.size() && wellFormed; ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            wellFormed = false;
    }
    if (!wellFormed)
        return;
    if (encoded != text.toUtf8())
        fail("well-formed text encoded otherwise than Qt encodes it");
    if (textFromBytes(std::string_view(encoded.constData(),
                                       static_cast<std::size_t>(encoded.size()))) != text)
        fail("text -> bytes -> text changed the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    checkBytes(bytes);
    checkText(bytes);
    return 0;
}
