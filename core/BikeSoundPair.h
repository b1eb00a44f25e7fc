// Which engine-sound template a bike uses: the ride finds the pair whose event name is the
// selected bike's and loads the template of that name under "_BikeSounds/".
#pragma once
#include <string>

struct BikeSoundPair {
    std::string eventName;
    std::string prefabName;
};
