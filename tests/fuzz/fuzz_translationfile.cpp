// Random language modules: the structure check must not read outside its input, and a file
// it accepts must be refused once its last byte is gone (every length is checked against
// the file's end, so nothing may be missing).
#include "engine/translationfile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (zumvo::isSafeTranslationFile(bytes) &&
        zumvo::isSafeTranslationFile(bytes.substr(0, size - 1)))
        std::abort();
    return 0;
}
