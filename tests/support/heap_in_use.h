#pragma once

#include <cstdint>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORBISK_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORBISK_SANITIZER_HEAP 1
#endif
#endif

namespace orbisk::test {

/// The bytes that the process's allocator has handed out and not had back: glibc's, or a sanitizer's own, which keeps
/// a heap that `mallinfo2` does not see. With `mappedOnTheirOwn`, glibc's large blocks count too.
inline std::int64_t HeapBytesInUse(bool mappedOnTheirOwn = false)
{
#ifdef ORBISK_SANITIZER_HEAP
    (void)mappedOnTheirOwn;
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + (mappedOnTheirOwn ? heap.hblkhd : 0));
#endif
}

} // namespace orbisk::test
