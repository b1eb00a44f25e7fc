// Counts the live instances of a class: a member of this type in each instance (copies and moves
// count as new instances). Long runs compare the counts between two moments to find what piles up.
#pragma once
#include <atomic>

namespace engine {

template <class Counted>
class LiveCounter {
  public:
    LiveCounter() { ++live_; }
    LiveCounter(const LiveCounter&) { ++live_; }
    LiveCounter& operator=(const LiveCounter&) { return *this; }
    ~LiveCounter() { --live_; }
    static long Live() { return live_.load(std::memory_order_relaxed); }

  private:
    static inline std::atomic<long> live_{0};
};

}  // namespace engine
