#include "engine/documentreader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {

namespace {

// CR LF becomes LF, from the first CR on. Returns the new length.
std::size_t joinLineEnds(char *data, std::size_t size, std::size_t firstCr)
{
    char *out = data + firstCr;
    const char *in = out;
    const char *const end = data + size;
    while (in < end) {
        if (in[0] == '\r' && in + 1 < end && in[1] == '\n')
            ++in;
        *out++ = *in++;
    }
    return static_cast<std::size_t>(out - data);
}

} // namespace

std::size_t applyTextMode(char *data, std::size_t size)
{
    if (const void *eof = std::memchr(data, 0x1A, size))
        size = static_cast<std::size_t>(static_cast<const char *>(eof) - data);
    const void *cr = std::memchr(data, '\r', size);
    return cr ? joinLineEnds(data, size,
                             static_cast<std::size_t>(static_cast<const char *>(cr) - data))
              : size;
}

DocumentBuffer::~DocumentBuffer()
{
    if (m_mapped)
        ::munmap(m_data, m_capacity);
    else
        delete[] m_data;
}

bool DocumentBuffer::allocate(std::size_t capacity)
{
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    if (capacity >= hugePage) {
        const std::size_t rounded = (capacity + hugePage - 1) / hugePage * hugePage;
        void *p =
            ::mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            ::madvise(p, rounded, MADV_HUGEPAGE);
            m_data = static_cast<char *>(p);
            m_capacity = rounded;
            m_mapped = true;
            return true;
        }
    }
    m_data = new (std::nothrow) char[capacity];
    m_capacity = capacity;
    return m_data != nullptr;
}

std::size_t readDocument(const std::string &path, DocumentBuffer &buffer)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return 0;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        !buffer.allocate(static_cast<std::size_t>(st.st_size) + kDocumentPadding)) {
        ::close(fd);
        return 0;
    }
    const auto length = static_cast<std::size_t>(st.st_size);
    char *const data = buffer.data();
    std::size_t got = 0;
    constexpr std::size_t kNoCr = static_cast<std::size_t>(-1);
    std::size_t firstCr = kNoCr;
    // In pieces, so that the text-mode checks see each piece while it is still in cache.
    constexpr std::size_t piece = std::size_t{1} << 20;
    while (got < length) {
        const ssize_t n = ::read(fd, data + got, std::min(piece, length - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return 0;
        }
        if (n == 0)
            break; // the file shrank
        auto count = static_cast<std::size_t>(n);
        const void *eof = std::memchr(data + got, 0x1A, count);
        if (eof)
            count = static_cast<std::size_t>(static_cast<const char *>(eof) - (data + got));
        if (firstCr == kNoCr)
            if (const void *cr = std::memchr(data + got, '\r', count))
                firstCr = static_cast<std::size_t>(static_cast<const char *>(cr) - data);
        got += count;
        if (eof)
            break;
    }
    ::close(fd);
    if (firstCr != kNoCr)
        got = joinLineEnds(data, got, firstCr);
    std::memset(data + got, 0, kDocumentPadding);
    return got;
}

} // namespace zumvo
