// The levels of an RGBA texture as the GL renderer uploads them: the picture, and for a filtered
// texture its whole mipmap chain made on the CPU (engine/render/MipChain.h; a driver's own
// mipmap pass can cost a software rasteriser tens of milliseconds to compile). When parts of the
// picture change, only the texels they reach in each level are made and uploaded again. Works on
// the texture bound to GL_TEXTURE_2D; internal to the GL renderer.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ChangedAreas.h"

namespace engine {

class GLTextureLevels {
  public:
    // Gives the bound texture storage for width x height texels (and every level below when
    // mipmapped) and uploads all of it.
    void UploadAll(int width, int height, const uint8_t* rgba, bool mipmapped);
    // The picture (the same size as UploadAll's) changed only inside `changed`.
    void UploadChanged(const uint8_t* rgba, const std::vector<PixelRect>& changed);

    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    void UploadBelow(int level, const uint8_t* rgba);
    void UploadBlockLevels(const uint8_t* rgba, PixelRect area);

    int width_ = 0, height_ = 0, levels_ = 1;
    // Levels down to this one halve both sizes exactly, so a changed block is made again from
    // the level above alone; this level is kept whole to make the ones below it from.
    int keptLevel_ = 0;
    std::vector<uint8_t> kept_;
};

}  // namespace engine
