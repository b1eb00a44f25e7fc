/*
 * Checks that alloc_count::Scope counts the allocations of its own thread since it was made or
 * restarted. The first test goes through the forms of new and a reserved vector, the second runs a
 * scope on each of two threads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "support/alloc/CountingAllocator.h"

namespace {
// An alignment of 64 exceeds what plain operator new usually guarantees, so new Wide goes through
// the aligned overload.
struct alignas(64) Wide {
    char bytes[64];
};
}  // namespace

TEST(CountingAllocator, CountsEveryFormOfNewOnThisThread) {
    alloc_count::Scope scope;
    delete new int(1);
    delete[] new char[10];
    delete new Wide;
    delete new (std::nothrow) double(2);
    auto shared = std::make_shared<long>(3);
    // make_shared takes one block for the value and its control data together, which makes five.
    // That block's size is up to the library, so the byte check is only a lower bound.
    EXPECT_EQ(scope.allocations(), 5);
    EXPECT_GE(scope.bytes(), static_cast<long>(sizeof(int) + 10 + sizeof(Wide) + sizeof(double)));

    scope.Restart();
    std::vector<int> reserved;
    reserved.reserve(16);
    for (int i = 0; i < 16; ++i) reserved.push_back(i);  // no growth past the reserve
    EXPECT_EQ(scope.allocations(), 1);
}

TEST(CountingAllocator, AnotherThreadsAllocationsAreItsOwn) {
    alloc_count::Scope scope;
    long inThread = 0;
    std::thread worker([&] {
        alloc_count::Scope mine;
        std::vector<std::string> v(8, std::string(100, 'x'));
        inThread = mine.allocations();
    });
    const long afterStart = scope.allocations();  // std::thread's own state, made here
    // The join must come before inThread is read, and it ensures all the worker's allocations are
    // done before the outer count is compared.
    worker.join();
    EXPECT_EQ(inThread, 10);  // the vector, the model string and its eight copies
    EXPECT_EQ(scope.allocations(), afterStart);
}
