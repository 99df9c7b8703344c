/*
 * Hands out zero-filled memory: a request of 2 MiB or more is mapped anonymously, rounded up to
 * whole 2 MiB and marked for huge pages, while smaller requests, or a mapping that fails, go to
 * calloc. A move hands the block over and leaves the source empty; release frees it the way it was
 * obtained.
 */
#include "engine/zeroedmemory.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace zumvo {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
} // namespace

ZeroedMemory::ZeroedMemory(std::size_t bytes)
{
    if (bytes >= kHugePage) {
        // Example: 3 MiB is rounded up to 4 MiB; m_size keeps the rounded size for munmap.
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void *p =
            ::mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            ::madvise(p, rounded, MADV_HUGEPAGE);
            m_data = p;
            m_size = rounded;
            m_mapped = true;
            return;
        }
    }
    // A zero-byte request still asks for one byte, so a failure can be told apart from an empty
    // block; m_size stays 0.
    m_data = std::calloc(bytes ? bytes : 1, 1);
    if (!m_data)
        throw std::bad_alloc();
    m_size = bytes;
}

ZeroedMemory::ZeroedMemory(ZeroedMemory &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_mapped(std::exchange(other.m_mapped, false))
{}

ZeroedMemory &ZeroedMemory::operator=(ZeroedMemory &&other) noexcept
{
    // Moving into itself would otherwise free the block it is about to keep.
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, false);
    }
    return *this;
}

ZeroedMemory::~ZeroedMemory()
{
    release();
}

void ZeroedMemory::release()
{
    if (m_mapped)
        ::munmap(m_data, m_size);
    else
        std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_mapped = false;
}

} // namespace zumvo
