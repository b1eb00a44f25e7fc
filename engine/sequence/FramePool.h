// Recycles the memory of finished sequences' coroutine frames, so that a ride which starts a
// sequence mid-ride (a tunnel's shade ramp, a thunder flash) allocates nothing once each kind of
// sequence has run once. Frames are grouped by size in 64-byte steps; a frame above the largest
// class goes straight to the heap. Per thread: sequences are made and ended on the thread that
// runs the frame loop.
#pragma once
#include <cstddef>

namespace engine::frame_pool {

void* Take(std::size_t size);
void Give(void* frame, std::size_t size) noexcept;

// Frames waiting for reuse on this thread (for tests).
std::size_t FreeFrames();

}  // namespace engine::frame_pool
