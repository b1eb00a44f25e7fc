/*
 * Puts up a panel that covers the screen, counts real frame time down on it, then takes it away
 * and reports the video as watched. Awake builds the panel before it starts the sequence, because
 * each step of the countdown writes to the label that BuildPanel leaves in countdown_. The
 * sequence runs once per object, and the object is destroyed at its end.
 */
#include "app/SimulatedVideoAd.h"

#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace {
float RealFrameSeconds() { return engine::Time::unscaledDeltaTime; }

engine::Label* AddText(engine::GameObject& parent, const char* name, const std::string& text, int size,
                       float y, engine::Color colour) {
    auto* object = parent.AddChild(name);
    object->transform().localPosition = {0, y, 0};
    auto* label = object->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAlignment::Center;
    label->color = colour;
    // Over the frame's depth of 1, so the text is not hidden behind it.
    label->depth = 2;
    return label;
}
}  // namespace

void SimulatedVideoAd::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    BuildPanel();
    StartSequence(Play());
}

void SimulatedVideoAd::BuildPanel() {
    auto* root = gameObject().AddChild("VideoStandIn");
    root->AddComponent<engine::UiRoot>()->sortingOrder = kSortingOrder;
    root->AddComponent<engine::Panel>();
    auto* cover = root->AddChild("VideoStandInCover")->AddComponent<engine::Sprite>();
    cover->spriteName = "white";
    cover->color = {0.02f, 0.02f, 0.03f, 0.96f};
    cover->catchesTouches = true;  // the video takes every press while it plays
    cover->StretchTo();
    auto* frame = root->AddChild("VideoStandInFrame")->AddComponent<engine::Sprite>();
    frame->spriteName = "panel";
    frame->type = engine::SpriteType::Sliced;
    frame->color = {0.12f, 0.14f, 0.18f, 1};
    frame->size = {520, 300};
    frame->depth = 1;
    AddText(*root, "lblVideoStandIn", engine::Localization::Get("VideoStandIn"), 44, 40, {1, 0.7f, 0.1f, 1});
    countdown_ = AddText(*root, "lblVideoStandInSeconds", "", 30, -50, engine::Color::White());
    ShowSecondsLeft(seconds_);
}

void SimulatedVideoAd::ShowSecondsLeft(float left) {
    engine::Label* label = countdown_.Get();
    if (!label) return;
    // Rounded up, so a started second still counts: 2.3 left reads 3, and the last part of a
    // second reads 1 rather than 0.
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, left)));
    const std::string seconds = std::to_string(whole);
    const std::string text = engine::Localization::Get("VideoStandInSeconds");
    const size_t at = text.find("%1");
    // The number takes the place of the two characters "%1"; a translation without that mark shows
    // the bare number.
    label->text = at == std::string::npos ? seconds : text.substr(0, at) + seconds + text.substr(at + 2);
}

engine::Sequence SimulatedVideoAd::Play() {
    engine::Log::Write("host: video ad playing");
    if (auto* audio = AudioManager::Find()) audio->OnVideoStarted();
    float elapsed = 0;
    while (elapsed < seconds_) {
        ShowSecondsLeft(seconds_ - elapsed);
        co_await engine::NextFrame();
        // Added after the wait, so it is the new frame's time that counts. With seconds_ at zero
        // or below the loop is skipped and the video counts as watched at once.
        elapsed += RealFrameSeconds();
    }
    if (auto* audio = AudioManager::Find()) audio->OnVideoEnded();
    engine::Log::Write("host: video ad watched");
    // The stand-in closes as the reward is paid.
    if (engine::GameObject* panel = gameObject().FindInChildren("VideoStandIn")) panel->SetActive(false);
    // The callback belongs to this component, so it is called before the object is given up.
    if (onWatched_) onWatched_();
    engine::Destroy(&gameObject());
}
