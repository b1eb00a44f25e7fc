// The painter on every garage bike stand: it colours the stand's paint materials (their "_Color",
// shared with the bike's ride template, so the next ride shows the same colour), shows the detail
// parts only above Low graphics quality, and switches the objects of the four decal slots. The
// lists are filled when the stand is built, from the bike model's own lists.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
}

class MenuMotorPainter : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::Material>> materialsToBeColored;
    std::vector<engine::Handle<engine::GameObject>> toBeDeactivatedOnLowGfx;
    std::vector<engine::Handle<engine::GameObject>> decal1Objects, decal2Objects, decal3Objects,
        decal4Objects;

    // "_Color" of every paint material.
    void SetColor(engine::Color c);
    // "_Color" of the first paint material, white when there is none.
    engine::Color GetColor() const;
    // The detail parts shown iff the graphics quality is not Low.
    void AdjustGraphics();
    void SetDecal1Activation(bool act) { SetActive(decal1Objects, act); }
    void SetDecal2Activation(bool act) { SetActive(decal2Objects, act); }
    void SetDecal3Activation(bool act) { SetActive(decal3Objects, act); }
    void SetDecal4Activation(bool act) { SetActive(decal4Objects, act); }
    // The list of decal slot 1..4 (slot 1 for anything out of range).
    std::vector<engine::Handle<engine::GameObject>>& DecalObjects(int slot);

  private:
    static void SetActive(std::vector<engine::Handle<engine::GameObject>>& objects, bool active);
};
