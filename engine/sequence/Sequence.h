// Timed sequences: C++20 coroutines that wait across frames. A sequence runs synchronously up to
// its first wait when called; Component::StartSequence hands it to the scheduler, which resumes
// it once a frame (after Update) when its wait is over.
//
//   Sequence Countdown() {
//       co_await WaitSeconds(0.5f);      // scaled game time
//       co_await NextFrame();
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherSequence();        // waits until that one ends
//   }
//
// StartSequence returns a SequenceHandle: StopSequence(handle) ends that one sequence (it never
// resumes again) and leaves the owner's others running; StopAllSequences ends them all.
//
// Compiler caveat (g++ 12): a temporary with a non-trivial destructor written inside the co_await
// expression may be destroyed twice. Awaiters therefore have constructors, and a WaitUntil
// predicate that captures by value anything with a destructor (a shared_ptr, a string) must be
// a named local first:  auto done = [op] { return op->isDone; };  co_await WaitUntil(done);
// Capturing this, pointers or references directly is fine.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/sequence/FramePool.h"

namespace engine {

// Names one started sequence, so that it alone can be stopped (Component::StopSequence). Ids are
// never reused, so a handle kept after its sequence ended stops nothing else. Empty: id 0.
struct SequenceHandle {
    long id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

class Sequence {
  public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    // What a suspended sequence waits for.
    struct Wait {
        enum class Kind { None, Seconds, Summed, NextFrame, Until, Child } kind = Kind::None;
        float remaining = 0;
        float (*source)() = nullptr;  // per-frame time to sum for Kind::Summed
        std::function<bool()> predicate;
        std::unique_ptr<Sequence> child;
        long frameSuspended = 0;  // the frame of suspension never counts
    };

    struct promise_type {
        Wait wait;
        Sequence get_return_object() { return Sequence(HandleType::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from a pool: starting a sequence mid-ride allocates nothing.
        static void* operator new(std::size_t size) { return frame_pool::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { frame_pool::Give(frame, size); }
    };

    Sequence() = default;
    explicit Sequence(HandleType h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes when the wait is over; returns true when the sequence has ended.
    bool Step(long frame, float scaledDelta);

    // Awaiting a sequence waits until it ends.
    bool await_ready() const { return Done(); }
    void await_suspend(HandleType parent);
    void await_resume() const {}

  private:
    bool WaitOver(Wait& w, long frame, float scaledDelta);
    HandleType handle_{};
};

class WaitSeconds {
  public:
    explicit WaitSeconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const { return false; }
    void await_suspend(Sequence::HandleType h) const;
    void await_resume() const {}

  private:
    float seconds_;
};

// Waits until the per-frame values of source add up to seconds (e.g. a pause-proof frame time).
class WaitSummedSeconds {
  public:
    WaitSummedSeconds(float seconds, float (*source)()) : seconds_(seconds), source_(source) {}
    bool await_ready() const { return false; }
    void await_suspend(Sequence::HandleType h) const;
    void await_resume() const {}

  private:
    float seconds_;
    float (*source_)();
};

class NextFrame {
  public:
    NextFrame() {}
    bool await_ready() const { return false; }
    void await_suspend(Sequence::HandleType h) const;
    void await_resume() const {}
};

class WaitUntil {
  public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const { return predicate_(); }
    void await_suspend(Sequence::HandleType h);
    void await_resume() const {}

  private:
    std::function<bool()> predicate_;
};

}  // namespace engine
