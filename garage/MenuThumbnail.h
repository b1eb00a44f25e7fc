// One thumbnail of the garage's bike strip: the bike's picture and name, a lock mark while the
// bike is not owned and a glow while it is selected. A tap puts its bike on the stand.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

class MenuThumbnail : public engine::Component {
  public:
    engine::Handle<engine::GameObject> imgGlow;
    engine::Handle<engine::Sprite> imgBike;
    engine::Handle<engine::Label> lblText;
    engine::Handle<engine::GameObject> imgLock;
    int sIndex = 0;  // the bike's roster index

    // Bound to the thumbnail's button.
    void OnClick();
    // The glow's active state, touched only when it differs.
    void SetSelected(bool selected);
    void SetText(const std::string& text);
    void SetSpriteName(const std::string& name);
    void SetLocked(bool locked);
    void SetIndex(int index) { sIndex = index; }
    int GetIndex() const { return sIndex; }
};
