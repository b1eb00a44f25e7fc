#include "engine/core/RectPacker.h"

#include <stb/stb_rect_pack.h>

namespace engine {

RectPacker::RectPacker(int width, int maxHeight) : context_(std::make_unique<stbrp_context>()) {
    // One node per column lets the skyline keep every step of a page as wide as this.
    nodes_.resize(static_cast<size_t>(width > 0 ? width : 1));
    stbrp_init_target(context_.get(), width, maxHeight, nodes_.data(), static_cast<int>(nodes_.size()));
}

RectPacker::~RectPacker() = default;
RectPacker::RectPacker(RectPacker&&) noexcept = default;
RectPacker& RectPacker::operator=(RectPacker&&) noexcept = default;

bool RectPacker::Pack(int width, int height, int& x, int& y) {
    if (width <= 0 || height <= 0) return false;
    stbrp_rect rect{};
    rect.w = width;
    rect.h = height;
    if (!stbrp_pack_rects(context_.get(), &rect, 1) || !rect.was_packed) return false;
    x = rect.x;
    y = rect.y;
    return true;
}

}  // namespace engine
