/*
 * Builds one flat list of name and text pairs, in a fixed order, from three sources: the global
 * holders, the engine's counts and the scene components. ProbeGameState owns the list and hands it
 * by reference to helpers that only append. Holder values become text through FieldToText,
 * component values through ProbeText on their way into a LineSink. Without a current engine the
 * last two sources add nothing, and the list ends after the holders.
 */
#include "core/StateProbe.h"

#include <map>

#include "core/ControllerStates.h"
#include "core/FieldText.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/StateProbeFields.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// The generic lambda is instantiated for each field type of the holder, so FieldToText must accept
// every one of them or the build fails.
template <class Holder>
void Add(ProbeLines& out, const char* holderName, const Holder& holder) {
    holder.ForEachField([&](const char* field, const auto& value) {
        out.emplace_back(std::string(holderName) + "." + field, FieldToText(value));
    });
}

// The component chosen so far for one class name. Both pointers refer to the same object and are
// borrowed from the scene, so they hold only while that object lives.
struct Candidate {
    const engine::Component* component = nullptr;
    const ProbedComponent* probed = nullptr;
    bool active = false;
};

// Every object of the loaded scenes, inactive ones too, in search order.
void Collect(const engine::GameObject& object, bool parentActive, std::map<std::string, Candidate>& byClass) {
    // Returning before the child loop leaves out the whole subtree, not just this object.
    if (object.isDestroyRequested()) return;
    // A child that is itself switched on still counts as inactive under a switched-off ancestor.
    const bool active = parentActive && object.activeSelf();
    for (const auto& component : object.components()) {
        auto* probed = dynamic_cast<const ProbedComponent*>(component.get());
        if (!probed) continue;
        Candidate& slot = byClass[component->TypeName()];
        // A null probed marks a slot just created by the lookup. Finds in the order inactive A,
        // active B, active C leave B.
        if (!slot.probed || (active && !slot.active)) slot = {component.get(), probed, active};
    }
    for (const auto& child : object.children()) Collect(*child, active, byClass);
}

// Keeps a reference to the caller's list, which must outlive it. The prefix already ends in its
// dot.
class LineSink final : public ProbeFieldSink {
  public:
    LineSink(ProbeLines& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}
    void Add(const char* field, std::string value) override {
        out_.emplace_back(prefix_ + field, std::move(value));
    }

  private:
    ProbeLines& out_;
    std::string prefix_;
};

// The engine's counts that a run repeats exactly (not the memory figures, nor the sequence frames
// kept for reuse, which outlive a session).
void AddEngineCensus(ProbeLines& out) {
    if (!engine::Engine::HasCurrent()) return;
    const engine::EngineCensus census = engine::Engine::Current().Census();
    out.emplace_back("Engine.gameObjects", ProbeText(census.gameObjects));
    out.emplace_back("Engine.components", ProbeText(census.components));
    out.emplace_back("Engine.registeredComponents", ProbeText(census.registeredComponents));
    out.emplace_back("Engine.sequences", ProbeText(census.sequences));
    out.emplace_back("Engine.tweens", ProbeText(census.tweens));
    out.emplace_back("Engine.audioSources", ProbeText(engine::Audio().SourceCount()));
    out.emplace_back("Engine.audioStreams", ProbeText(engine::Audio().StreamCount()));
    out.emplace_back("Engine.timeScale", ProbeText(engine::Time::timeScale));  // below 0.1 while paused
}

void AddComponents(ProbeLines& out) {
    if (!engine::Engine::HasCurrent()) return;
    std::map<std::string, Candidate> byClass;  // sorted by class name, so probes read the same every run
    engine::Engine::Current().ForEachLoadedScene([&](engine::Scene& scene) {
        if (!scene.isLoaded()) return;
        for (const auto& root : scene.roots()) Collect(*root, true, byClass);
    });
    for (const auto& [className, candidate] : byClass) {
        LineSink sink(out, className + ".");
        candidate.probed->ProbeFields(sink);
    }
}
}  // namespace

ProbeLines ProbeGameState(const std::string& currentScene) {
    ProbeLines out;
    out.emplace_back("scene", currentScene);
    Add(out, "PlayerStats", PlayerStats);
    Add(out, "Globals", Globals);
    Add(out, "GameStateManager", GameStateManager);
    Add(out, "ControllerStates", ControllerStates);
    Add(out, "MenuGlobals", MenuGlobals);
    Add(out, "LockInfo", LockInfo);
    AddEngineCensus(out);
    AddComponents(out);
    return out;
}
