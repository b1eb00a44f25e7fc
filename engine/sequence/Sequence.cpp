/*
 * Steps suspended coroutines. Each awaiter's await_suspend records in the promise's Wait what the
 * coroutine waits for and the frame it stopped in; Step later tests that record and resumes the
 * coroutine once the wait is over. A parent that awaits a child owns it through its Wait and steps
 * it from its own Step, so only the outermost sequence has to be stepped from outside.
 */
#include "engine/sequence/Sequence.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are floats: five frames of 0.1 s must finish a 0.5 s wait.
constexpr float kWaitEpsilon = 1e-5f;
}  // namespace

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// Not a pure test: it subtracts this frame's time or steps the child, so a second call in the same
// frame would count that time twice.
bool Sequence::WaitOver(Wait& w, long frame, float scaledDelta) {
    if (frame <= w.frameSuspended) return false;
    switch (w.kind) {
        case Wait::Kind::None:
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            w.remaining -= scaledDelta;
            return w.remaining <= kWaitEpsilon;
        case Wait::Kind::Summed:
            w.remaining -= w.source();
            return w.remaining <= kWaitEpsilon;
        case Wait::Kind::Until:
            return w.predicate();
        case Wait::Kind::Child:
            return !w.child || w.child->Step(frame, scaledDelta);
    }
    return true;
}

bool Sequence::Step(long frame, float scaledDelta) {
    if (Done()) return true;
    Wait& w = handle_.promise().wait;
    if (!WaitOver(w, frame, scaledDelta)) return false;
    // The old wait is cleared before resume() because the coroutine may reach its next co_await
    // inside that call and write a new wait into the same record; clearing afterwards would wipe
    // it.
    w.kind = Wait::Kind::None;
    w.predicate = nullptr;
    w.child.reset();
    handle_.resume();
    return Done();
}

void Sequence::await_suspend(HandleType parent) {
    Wait& w = parent.promise().wait;
    w.kind = Wait::Kind::Child;
    w.frameSuspended = Time::frameCount - 1;  // the child itself decides when to go on
    // Ownership moves into the parent's wait and leaves the awaited object empty, so destroying
    // the parent's coroutine destroys the child too.
    w.child = std::make_unique<Sequence>(std::move(*this));
    // The child already waits from this frame on; the parent resumes in the frame it ends.
    w.child->handle_.promise().wait.frameSuspended = Time::frameCount;
}

namespace {
void Suspend(Sequence::HandleType h, Sequence::Wait::Kind kind, float seconds) {
    Sequence::Wait& w = h.promise().wait;
    w.kind = kind;
    w.remaining = seconds;
    w.frameSuspended = Time::frameCount;
}
}  // namespace

void WaitSeconds::await_suspend(Sequence::HandleType h) const {
    Suspend(h, Sequence::Wait::Kind::Seconds, seconds_);
}

void WaitSummedSeconds::await_suspend(Sequence::HandleType h) const {
    Suspend(h, Sequence::Wait::Kind::Summed, seconds_);
    h.promise().wait.source = source_;
}

void NextFrame::await_suspend(Sequence::HandleType h) const {
    Suspend(h, Sequence::Wait::Kind::NextFrame, 0);
}

void WaitUntil::await_suspend(Sequence::HandleType h) {
    Suspend(h, Sequence::Wait::Kind::Until, 0);
    h.promise().wait.predicate = std::move(predicate_);
}

}  // namespace engine
