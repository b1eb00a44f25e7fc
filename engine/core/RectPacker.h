// Rectangles packed one at a time into a page of fixed width, from the top down, with
// stb_rect_pack's skyline packer: a page that is shown as it fills (a glyph or UI atlas) grows
// only as far down as its lowest rectangle. A placed rectangle never moves.
#pragma once
#include <memory>
#include <vector>

struct stbrp_context;
struct stbrp_node;

namespace engine {

class RectPacker {
  public:
    // Rectangles fit within width x maxHeight.
    RectPacker(int width, int maxHeight);
    ~RectPacker();
    // Moving keeps the node buffer the packer points into.
    RectPacker(RectPacker&&) noexcept;
    RectPacker& operator=(RectPacker&&) noexcept;

    // Finds room for a width x height rectangle; false (and nothing placed) when it does not fit.
    bool Pack(int width, int height, int& x, int& y);

  private:
    std::unique_ptr<stbrp_context> context_;
    std::vector<stbrp_node> nodes_;
};

}  // namespace engine
