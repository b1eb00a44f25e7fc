// The first scene: applies the saved language, fades the maker's logo in and out, and loads
// "mainScene". The terms button may load it earlier; it is loaded once either way.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

class LogoManager : public engine::Component {
  public:
    engine::Handle<engine::Sprite> imgOmbrelux;
    engine::Handle<engine::GameObject> panelTerms;
    engine::Handle<engine::GameObject> panelTermsRelated;

    void Awake() override;
    void Start() override;

    void StartOmbreluxAnimation(float delay);
    void FadeUpdate(float value);
    void FadeComplete();
    void OnStartButtonClicked();

    // Logo alpha for a fade value in degrees.
    static float AlphaForFadeValue(float value);

  private:
    void LoadMainSceneOnce();
    bool mainSceneRequested_ = false;
};
