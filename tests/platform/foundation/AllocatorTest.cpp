#include "platform/foundation/Allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define BREVAN_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVAN_TEST_ASAN 1
#endif
#endif

namespace {

// Called through volatile pointers, so that the compiler keeps each allocation.
void *(*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void *) = std::free;

TEST(AllocatorTest, BlocksOfAPictureStayMappedAfterALargerOneWasFreed) {
#if !defined(__GLIBC__) || defined(BREVAN_TEST_ASAN)
    GTEST_SKIP() << "glibc's own allocator only";
#else
    platform::Allocator::configure();
    // Left alone, glibc raises its threshold to the size of each mapped block freed, and the
    // next picture's buffer would come from the heap.
    release(allocate(8 << 20));
    const size_t mappedBefore = mallinfo2().hblkhd;
    void *picture = allocate(256 * 1024);
    const size_t mappedWhileHeld = mallinfo2().hblkhd;
    release(picture);
    EXPECT_GE(mappedWhileHeld - mappedBefore, size_t(256 * 1024));
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
#endif
}

} // namespace
