// The loading scene: shows the progress of the background load of the requested scene, moving
// dots after the loading label and, on the first loading screen of a run, a drive-safely label.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

class SceneLoader : public engine::Component {
  public:
    engine::Handle<engine::Label> lblLoading;
    engine::Handle<engine::Label> lblPoint;
    engine::Handle<engine::ProgressBar> sldProgress;
    engine::Handle<engine::GameObject> lblDrifeSafelyObj;

    int pointCount = 0;
    float elapsedPointTime = 0;
    std::shared_ptr<engine::AsyncOperation> async;
    engine::Transform* lblLoadingTrans = nullptr;
    engine::Transform* lblPointTrans = nullptr;

    void Start() override;
    void Update() override;

  private:
    engine::Sequence LoadRequestedScene();
};
