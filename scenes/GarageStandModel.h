// The bike model on a garage stand, built when the stand is shown: the menu holds the meshes of
// the bike on the turntable, not of the whole roster. Showing a stand also drops the models of
// the stands hidden by then, so browsing the roster keeps one model (two for a moment when the
// newly shown stand comes before the hidden one in the list). The stand's painter gets the
// model's decal objects and Low-quality parts each time a model is built.
#pragma once
#include <memory>
#include <vector>

#include "assets/models/BikeModels.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class GarageStandModel : public engine::Component {
  public:
    using Group = std::vector<engine::Handle<GarageStandModel>>;

    const BikeModel* model = nullptr;
    // The Low-quality parts of the stand that are not the bike's (its shadow): kept in the
    // painter's list with the model's own.
    std::vector<engine::Handle<engine::GameObject>> standParts;
    // Every stand's model of the room, this one among them.
    std::shared_ptr<Group> group;

    void OnEnable() override;
    // The model's root ("Bike"), or nullptr while none is built.
    engine::GameObject* Built() const { return body_.Get(); }

  private:
    void Build();
    void Drop();

    engine::Handle<engine::GameObject> body_;
};
