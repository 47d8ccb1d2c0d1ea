// Runs, media resets and the reset command work in the storage allocated with
// the state; a heap allocation in them is a fault. Counted by replacing the
// global allocation functions of this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "EngineTestSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};

void* Allocate(std::size_t n)
{
    if (g_counting)
        ++g_allocations;
    if (void* p = std::malloc(n == 0 ? 1 : n))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace morvek2;

// Counts allocations while it lives.
struct Counting {
    Counting()
    {
        g_allocations = 0;
        g_counting = true;
    }
    ~Counting() { g_counting = false; }
};

TEST(NoAllocationTest, RunsMediaResetsAndTheResetAllocateNothing)
{
    auto st = ProcessorState::Create();
    std::mt19937 rng(3);
    test::SetFrame(*st, 200, 150);
    test::FillRandom(&st->m_frame[0][0], 200, 150, kFrameStore, rng);
    test::SetObject(*st, 6, 4);
    test::FillRandom(&st->m_object[0][0], 6, 4, kObjectStore, rng);
    test::Plant(*st, 50, 60);
    NullHost host;

    {
        Counting counting;
        void* volatile p = ::operator new(4);  // the counter sees an allocation
        ::operator delete(p);
        EXPECT_EQ(g_allocations, 1);
    }
    {
        Counting counting;
        InitMedia(*st, host);
        EXPECT_EQ(CheckSizes(*st, host), 0);
        RunParallel(*st, host);
        EXPECT_EQ(st->m_buffer[55][63], 1);  // the planted object
        InitMedia(*st, host);
        RunSequential(*st, host);
        EXPECT_EQ(st->m_buffer[55][63], 1);
        ClearBuffer(*st, host);
        ClearMedia(*st, host);
        ResetAll(*st, host);
        EXPECT_EQ(g_allocations, 0);
    }
}

}  // namespace
