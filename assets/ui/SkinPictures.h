// The skin's coloured pictures: the message box rewards, the feature and selection pictures,
// the language badge, the decal previews and bike pictures.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class UiAtlas;
}

class SkinPictures {
  public:
    static void AddTo(engine::UiAtlas& atlas);
    static std::vector<std::string> Names();
    static void AddBike(engine::UiAtlas& atlas, const std::string& name, engine::Color body);
};
