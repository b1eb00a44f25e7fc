// Process-wide cache of loaded fonts, so every label, 3D text and overlay shares one FreeType
// face per file. The default font is WenQuanYi Micro Hei, which covers Latin and every CJK
// character the game shows.
#pragma once
#include <string>

#include "engine/render/Font.h"

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kDefaultFontPackage = "fonts-wqy-microhei";

class FontCache {
  public:
    // The default font; throws FontLoadError naming the file and the Debian package to install.
    static Font& Default();
    // The face of a file, loaded on first use; throws FontLoadError. Fonts live until exit.
    static Font& Get(const std::string& path, int faceIndex = 0);
};

}  // namespace engine
