// The skin's generic pieces, painted white so a widget's colour tints them: panels, buttons,
// bars, covers, glows, marks and the small icons of the HUD and the menus.
#pragma once
#include <string>
#include <vector>

namespace engine {
class UiAtlas;
}

class SkinShapes {
  public:
    static void AddTo(engine::UiAtlas& atlas);
    static std::vector<std::string> Names();
};
