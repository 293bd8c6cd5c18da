#include "playtest/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace playtest {
namespace {

thread_local size_t allocationCount = 0;

} // namespace

size_t AllocationCount()
{
    return allocationCount;
}

} // namespace playtest

// The address sanitizer has to see every allocation as it was made, so under it none are counted.
#if !__has_feature(address_sanitizer)

void* operator new(size_t size)
{
    ++playtest::allocationCount;
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

#endif
