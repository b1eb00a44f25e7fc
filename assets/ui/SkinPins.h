// The career map's mission pins, one sprite per MissionState value name: locked pins are grey
// with a padlock and a band in the grade's colour, ready pins take the grade's colour, completed
// pins are blue with a tick, and gold with a star once the star was earned.
#pragma once
#include <string>
#include <vector>

namespace engine {
class UiAtlas;
}

class SkinPins {
  public:
    static void AddTo(engine::UiAtlas& atlas);
    static std::vector<std::string> Names();
};
