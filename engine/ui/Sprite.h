// A picture from the UI atlas, by sprite name.
#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Sprite : public Widget {
public:
    std::string spriteName;
};

}  // namespace engine
