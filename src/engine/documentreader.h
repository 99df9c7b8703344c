#pragma once

#include "engine/analysisresult.h"

#include <cstddef>
#include <functional>
#include <string>

namespace zumvo {

// NUL bytes after a document's text: fixed-text comparisons near the end read NUL,
// never past the buffer.
inline constexpr std::size_t kDocumentPadding = 64;
// Where reading starts for a file that gives no size (a pseudo-file in /proc).
inline constexpr std::size_t kUnsizedDocumentStart = std::size_t{64} << 10;

// Memory for a whole document, mapped and made present before the file is read into it:
// large or growing buffers ask for transparent huge pages. Both spare page faults.
// A large file may instead be mapped where its pages lie in the page cache (mapFile).
class DocumentBuffer
{
public:
    static constexpr std::size_t kPage = 4096;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;

    DocumentBuffer() = default;
    DocumentBuffer(const DocumentBuffer &) = delete;
    DocumentBuffer &operator=(const DocumentBuffer &) = delete;
    ~DocumentBuffer();

    // At least capacity bytes, present in memory; memory already held is kept when it is
    // large enough.
    bool allocate(std::size_t capacity);
    // At least capacity bytes, the first keep bytes of the memory held before kept.
    bool grow(std::size_t capacity, std::size_t keep);
    void release();
    char *data() const { return m_data; }
    std::size_t capacity() const { return m_capacity; }

    // The file's size bytes, read-only and followed by kDocumentPadding NUL bytes, without
    // copying them or clearing memory for them. False when they cannot be mapped or the file
    // no longer ends there; the buffer is then empty.
    bool mapFile(int fd, std::size_t size);
    bool holdsFile() const { return m_slot >= 0; }
    // Whether the file shrank under the mapping: the pages it lost read as NUL bytes instead
    // of ending the process with SIGBUS, and the text read is not the file's.
    bool lostPages() const;

private:
    void populate(std::size_t size);

    char *m_data = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_populated = 0; // bytes from the start known to be present
    bool m_mapped = false;
    int m_slot = -1; // the mapped file's place among those the SIGBUS handler knows
};

// Files from this size on are mapped rather than read: clearing and copying 100 MB took
// about a sixth of a report run's time. Smaller ones are read into a buffer kept between
// documents, which costs less than mapping and unmapping each.
inline constexpr std::size_t kMapDocumentFrom = std::size_t{8} << 20;

// Text mode: the first 0x1A ends the text, CR LF becomes LF. Returns the new length.
std::size_t applyTextMode(char *data, std::size_t size);

// Reads the whole file in text mode, to its end whatever size it gives, followed by
// kDocumentPadding NUL bytes, and sets size to the number of bytes. Fails when the file
// cannot be read or yields no byte.
// proceed, when given, hears after each piece read how many bytes are in and how many the
// file said it had; false stops the read, which then fails (ReadError, ECANCELED).
AnalysisResult readDocument(const std::string &path, DocumentBuffer &buffer, std::size_t &size,
                            const std::function<bool(std::size_t, std::size_t)> &proceed = {});

} // namespace zumvo
