// Counts heap allocations, for tests and benchmarks that prove a loop allocates nothing (a ride
// frame, a label update). Linking CountingAllocator.cpp replaces the global operator new and
// delete of that program; so it is linked only into the programs that count (the test program
// lanesplit_alloc_tests, built from tests/allocation/, and the benchmarks that include this
// header), never into the game or the main test program, whose sanitizers keep their own.
//
// Counts are per thread: the audio mixer or a loader thread does not disturb a count taken on the
// main loop. Only operator new is seen; a library's direct malloc is not.
//
//   alloc_count::Scope scope;
//   engine.Frame();
//   EXPECT_EQ(scope.allocations(), 0);
#pragma once
#include <cstddef>

namespace alloc_count {

struct Counts {
    long allocations = 0;
    long bytes = 0;
};

// Everything operator new handed out on the calling thread since it started.
Counts ThisThread();

// The allocations on this thread since the scope was made.
class Scope {
  public:
    Scope() : start_(ThisThread()) {}
    long allocations() const { return ThisThread().allocations - start_.allocations; }
    long bytes() const { return ThisThread().bytes - start_.bytes; }
    void Restart() { start_ = ThisThread(); }

  private:
    Counts start_;
};

}  // namespace alloc_count
