/*
 * Counts heap allocations on the calling thread, through a sanitizer hook or a replaced operator
 * new, and checks that building, nesting, cloning and reading commands stops allocating after a
 * first pass.
 */
#include "Kobaltrix2/Common/Command.h"

#include <gtest/gtest.h>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define SANITIZER_OWNS_THE_HEAP
#endif

namespace
{

thread_local std::size_t allocations = 0;

} // namespace

#ifdef SANITIZER_OWNS_THE_HEAP
// The sanitizers bring their own allocator, so the count comes from their malloc hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocations;
}
#else
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}
#endif

TEST(Command, AllocatesNothingOnceThePoolIsWarm)
{
    const std::wstring text = L"a text too long to be kept inside its string, 中文";
    const auto churn = [&] {
        const std::size_t before = allocations;
        for (int i = 0; i < 1000; ++i)
        {
            const Kx2::Command inner(1, std::uint32_t{5}, text);
            Kx2::Command copy;
            copy = Kx2::Command(2, inner).Clone().ReadContent<Kx2::Command>();
        }
        return allocations - before;
    };
    // The first pass has to allocate, which also proves that the counter works.
    EXPECT_GT(churn(), 0U);
    EXPECT_EQ(churn(), 0U);
}
