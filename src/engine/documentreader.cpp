#include "engine/documentreader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mutex>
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

// The mapped files' pages, [begin, end), for the SIGBUS handler; begin 0 is a free place.
struct MappedFile
{
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> lost{false};
};
constexpr int kMappedFiles = 16;
MappedFile g_mapped[kMappedFiles];
struct sigaction g_previousBusHandler;

// A file truncated while mapped takes its pages with it, and touching them raises SIGBUS.
// The pages from the one touched to the mapping's end become NUL bytes instead (mmap is a
// plain system call here), and the document is marked. Any other SIGBUS goes where it went
// before.
void onBusError(int signal, siginfo_t *info, void *context)
{
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (MappedFile &file : g_mapped) {
        const std::uintptr_t begin = file.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = file.end.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= end)
            continue;
        const std::uintptr_t page = at & ~(std::uintptr_t{DocumentBuffer::kPage} - 1);
        if (::mmap(reinterpret_cast<void *>(page), end - page, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            break;
        file.lost.store(true, std::memory_order_release);
        return;
    }
    if (g_previousBusHandler.sa_flags & SA_SIGINFO) {
        g_previousBusHandler.sa_sigaction(signal, info, context);
    } else if (g_previousBusHandler.sa_handler == SIG_DFL ||
               g_previousBusHandler.sa_handler == SIG_IGN) {
        // The fault comes again on return and ends the process as it would have.
        ::sigaction(SIGBUS, &g_previousBusHandler, nullptr);
    } else {
        g_previousBusHandler.sa_handler(signal);
    }
}

bool handleBusErrors()
{
    static const bool installed = [] {
        struct sigaction action = {};
        action.sa_sigaction = onBusError;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO;
        return ::sigaction(SIGBUS, &action, &g_previousBusHandler) == 0;
    }();
    return installed;
}

int takeMappedPlace(std::uintptr_t begin, std::uintptr_t end)
{
    static std::mutex places;
    const std::lock_guard<std::mutex> lock(places);
    for (int i = 0; i < kMappedFiles; ++i) {
        MappedFile &file = g_mapped[i];
        if (file.begin.load(std::memory_order_relaxed) != 0)
            continue;
        file.lost.store(false, std::memory_order_relaxed);
        file.end.store(end, std::memory_order_relaxed);
        file.begin.store(begin, std::memory_order_release);
        return i;
    }
    return -1;
}

// Whether the text holds a byte that text mode changes: 0x1A or CR. One pass over pieces
// that stay in cache for the second search.
bool needsTextMode(const char *data, std::size_t size)
{
    constexpr std::size_t piece = std::size_t{64} << 10;
    for (std::size_t at = 0; at < size; at += piece) {
        const std::size_t n = std::min(piece, size - at);
        if (std::memchr(data + at, 0x1A, n) || std::memchr(data + at, '\r', n))
            return true;
    }
    return false;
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
    if (m_slot >= 0) {
        g_mapped[m_slot].begin.store(0, std::memory_order_release);
        m_slot = -1;
    }
    if (m_mapped)
        ::munmap(m_data, m_capacity);
    else
        delete[] m_data;
    m_data = nullptr;
    m_capacity = 0;
    m_populated = 0;
    m_mapped = false;
}

bool DocumentBuffer::lostPages() const
{
    return m_slot >= 0 && g_mapped[m_slot].lost.load(std::memory_order_acquire);
}

bool DocumentBuffer::mapFile(int fd, std::size_t size)
{
    release();
    // The whole pages are the file's; the last piece is read into memory of our own with the
    // padding, so that a file growing meanwhile cannot take the place of the NUL bytes.
    const std::size_t whole = size / kPage * kPage;
    const std::size_t tail = size - whole;
    const std::size_t total = whole + (tail + kDocumentPadding + kPage - 1) / kPage * kPage;
    if (whole == 0 || !handleBusErrors())
        return false;
    void *p = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return false;
    m_data = static_cast<char *>(p);
    m_capacity = total;
    m_populated = total;
    m_mapped = true;
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    m_slot = takeMappedPlace(begin, begin + whole);
    if (m_slot < 0 ||
        ::mmap(p, whole, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) == MAP_FAILED) {
        release();
        return false;
    }
    std::size_t got = 0;
    char more = 0;
    while (got < tail) {
        const ssize_t n =
            ::pread(fd, m_data + whole + got, tail - got, static_cast<off_t>(whole + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ssize_t beyond = 0;
    do
        beyond = ::pread(fd, &more, 1, static_cast<off_t>(size));
    while (beyond < 0 && errno == EINTR);
    if (got != tail || beyond != 0 || lostPages()) {
        release();
        return false;
    }
    return true;
}

bool DocumentBuffer::allocate(std::size_t capacity)
{
    if (m_slot >= 0)
        release(); // a file's pages are not ours to read into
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
    if (stated >= kMapDocumentFrom && buffer.mapFile(fd, stated)) {
        // A file that text mode would change is read as any other.
        if (!needsTextMode(buffer.data(), stated)) {
            if (proceed && !proceed(stated, stated))
                return failed(AnalysisFailure::ReadError, ECANCELED);
            size = stated;
            return {};
        }
        buffer.release();
    }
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
