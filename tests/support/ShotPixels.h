// Reads a written screenshot back and answers what a player sees at a point of the menu's
// design canvas (1152 x 648, origin at the centre, y up), whatever size the shot was drawn at.
#pragma once
#include <stb/stb_image.h>

#include <memory>
#include <string>

namespace testing_support {

struct ShotPixel {
    int r = 0, g = 0, b = 0;
};

class ShotPixels {
  public:
    explicit ShotPixels(const std::string& path) {
        int channels = 0;
        pixels_.reset(stbi_load(path.c_str(), &w_, &h_, &channels, 4));
    }
    bool loaded() const { return pixels_ != nullptr; }
    // The pixel at canvas point (x, y); black when the shot did not load.
    ShotPixel AtCanvas(float x, float y) const {
        if (!pixels_) return {};
        const int px = static_cast<int>(static_cast<float>(w_) * (0.5f + x / 1152.0f));
        const int py = static_cast<int>(static_cast<float>(h_) * (0.5f - y / 648.0f));
        if (px < 0 || py < 0 || px >= w_ || py >= h_) return {};
        const unsigned char* p = pixels_.get() + (static_cast<size_t>(py) * w_ + px) * 4;
        return {p[0], p[1], p[2]};
    }

    // How many pixels of the canvas box centred on (x, y) pass the test, sampled every 2 units.
    template <class Pred>
    int CountIn(float x, float y, float w, float h, Pred pass) const {
        int n = 0;
        for (float dy = -h / 2; dy <= h / 2; dy += 2)
            for (float dx = -w / 2; dx <= w / 2; dx += 2) n += pass(AtCanvas(x + dx, y + dy)) ? 1 : 0;
        return n;
    }

  private:
    struct Free {
        void operator()(unsigned char* p) const { stbi_image_free(p); }
    };
    std::unique_ptr<unsigned char, Free> pixels_;
    int w_ = 0, h_ = 0;
};

}  // namespace testing_support
