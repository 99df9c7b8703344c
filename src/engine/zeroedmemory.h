#pragma once

#include <cstddef>

namespace zumvo {

// Zero-filled memory that owns itself. Blocks of 2 MiB and more come from mmap with
// transparent huge pages asked for: large tables are then read without a TLB miss per
// access, and the kernel's zeroing is free.
class ZeroedMemory
{
public:
    ZeroedMemory() = default;
    explicit ZeroedMemory(std::size_t bytes);
    ZeroedMemory(ZeroedMemory &&other) noexcept;
    ZeroedMemory &operator=(ZeroedMemory &&other) noexcept;
    ZeroedMemory(const ZeroedMemory &) = delete;
    ZeroedMemory &operator=(const ZeroedMemory &) = delete;
    ~ZeroedMemory();

    void *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    void release();

    void *m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
};

} // namespace zumvo
