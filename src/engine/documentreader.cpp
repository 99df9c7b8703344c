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

// How much more than its size a file may give.
constexpr std::size_t kBeyondStatedSize = std::size_t{256} << 20;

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
    release();
}

void DocumentBuffer::release()
{
    if (m_mapped)
        ::munmap(m_data, m_capacity);
    else
        delete[] m_data;
    m_data = nullptr;
    m_capacity = 0;
    m_populated = 0;
    m_mapped = false;
}

bool DocumentBuffer::allocate(std::size_t capacity)
{
    if (!m_data || capacity > m_capacity) {
        // A buffer that has to grow serves a run of documents: it becomes whole huge pages,
        // at least one, as does any large one. Untouched parts cost nothing.
        const bool growing = m_data != nullptr;
        release();
        const bool huge = growing || capacity >= kHugePage;
        const std::size_t unit = huge ? kHugePage : kPage;
        const std::size_t rounded = std::max((capacity + unit - 1) / unit, std::size_t{1}) * unit;
        void *p =
            ::mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            m_data = new (std::nothrow) char[capacity];
            m_capacity = capacity;
            return m_data != nullptr;
        }
        if (huge)
            ::madvise(p, rounded, MADV_HUGEPAGE);
        m_data = static_cast<char *>(p);
        m_capacity = rounded;
        m_mapped = true;
    }
    populate(capacity);
    return true;
}

bool DocumentBuffer::grow(std::size_t capacity, std::size_t keep)
{
    if (capacity <= m_capacity) {
        populate(capacity);
        return true;
    }
    DocumentBuffer old;
    std::swap(old.m_data, m_data);
    std::swap(old.m_capacity, m_capacity);
    std::swap(old.m_populated, m_populated);
    std::swap(old.m_mapped, m_mapped);
    if (!allocate(capacity))
        return false;
    std::memcpy(m_data, old.m_data, std::min(keep, old.m_capacity));
    return true;
}

void DocumentBuffer::populate(std::size_t size)
{
    // The pages a document is read into are made present in one call: faulting them in one
    // at a time costs far more, most of all on a virtual machine (15 us a page against
    // under 1 us measured on one).
    if (!m_mapped || size <= m_populated)
        return;
    const std::size_t end = std::min((size + kPage - 1) / kPage * kPage, m_capacity);
    // A few calls of 8 MB: each holds the process's memory map while it works, and another
    // thread that maps memory (the window's, painting) waits for the call under way.
    constexpr std::size_t kPiece = std::size_t{8} << 20;
    for (std::size_t at = m_populated; at < end; at += kPiece) {
        // Before Linux 5.14 the call is unknown: pages then come as they are touched.
        if (::madvise(m_data + at, std::min(kPiece, end - at), MADV_POPULATE_WRITE) != 0) {
            m_populated = m_capacity;
            return;
        }
    }
    m_populated = end;
}

AnalysisResult readDocument(const std::string &path, DocumentBuffer &buffer, std::size_t &size,
                            const std::function<bool(std::size_t, std::size_t)> &proceed)
{
    size = 0;
    const auto failed = [](AnalysisFailure failure, int error = 0) {
        return AnalysisResult{failure, error};
    };
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        struct stat st
        {
        };
        switch (error) {
        case ENOENT:
        case ENOTDIR:
            return failed(AnalysisFailure::Missing, error);
        case EACCES:
        case EPERM:
            return failed(AnalysisFailure::NotReadable, error);
        case ENXIO: // a socket, or a device without its driver
            if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
                return failed(AnalysisFailure::NotRegularFile, error);
            break;
        default:
            break;
        }
        return failed(AnalysisFailure::ReadError, error);
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return failed(AnalysisFailure::ReadError, errno);
    if (S_ISDIR(st.st_mode))
        return failed(AnalysisFailure::Directory, EISDIR);
    if (!S_ISREG(st.st_mode))
        return failed(AnalysisFailure::NotRegularFile);
    // Pseudo-files (/proc/cpuinfo) give no size or a wrong one, and a file may grow while it
    // is read: the size is where reading starts, the end of the file where it stops.
    const auto stated = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    std::size_t capacity = stated > 0 ? stated : kUnsizedDocumentStart;
    if (!buffer.allocate(capacity + kDocumentPadding))
        return failed(AnalysisFailure::OutOfMemory, ENOMEM);
    char *data = buffer.data();
    std::size_t got = 0;
    bool readAny = false;
    constexpr std::size_t kNoCr = static_cast<std::size_t>(-1);
    std::size_t firstCr = kNoCr;
    // In pieces, so that the text-mode checks see each piece while it is still in cache.
    constexpr std::size_t piece = std::size_t{1} << 20;
    for (;;) {
        // A full buffer: its padding is room enough to see whether the file ends there.
        const bool full = got == capacity;
        const ssize_t n =
            ::read(fd, data + got, full ? kDocumentPadding : std::min(piece, capacity - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(AnalysisFailure::ReadError, errno);
        }
        if (n == 0)
            break;
        if (proceed && !proceed(got + static_cast<std::size_t>(n), capacity))
            return failed(AnalysisFailure::ReadError, ECANCELED);
        auto count = static_cast<std::size_t>(n);
        if (full) {
            // Only so far: /proc/self/pagemap, for one, would go on for hundreds of gigabytes.
            if (capacity - stated > kBeyondStatedSize)
                return failed(AnalysisFailure::ReadError, EFBIG);
            capacity += capacity / 2 + kUnsizedDocumentStart;
            if (!buffer.grow(capacity + kDocumentPadding, got + count))
                return failed(AnalysisFailure::OutOfMemory, ENOMEM);
            data = buffer.data();
        }
        readAny = true;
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
    if (firstCr != kNoCr)
        got = joinLineEnds(data, got, firstCr);
    std::memset(data + got, 0, kDocumentPadding);
    if (got == 0)
        return failed(readAny ? AnalysisFailure::NoText : AnalysisFailure::Empty);
    size = got;
    return {};
}

} // namespace zumvo
