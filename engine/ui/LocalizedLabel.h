// A static label whose text is the localised text of a key: set when it is enabled, and again
// whenever the key or the localisation changes.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

class LocalizedLabel : public Component {
  public:
    LocalizedLabel() = default;
    explicit LocalizedLabel(std::string k) : key(std::move(k)) {}

    std::string key;

    // Writes the label's text now.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void Update() override;

  private:
    std::string shownKey_;
    long shownSerial_ = -1;
};

}  // namespace engine
