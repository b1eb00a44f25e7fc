// The engine's world: scenes, the objects in them, time, sequences, tweens and messages, and the
// frame that drives them all. One Engine is current at a time (the app's, or a test's).
//
// Frame order (Engine::Frame):
//   1. time: real time from the FrameClock; scaled time = real time x time scale, capped by
//      Time::maximumDeltaTime
//   2. input: the app fed this frame's events before calling Frame; Input turns them into
//      down/held/up states
//   3. messages sent by name since the last frame are delivered
//   4. 0..n fixed steps of Time::fixedDeltaTime scaled seconds: FixedUpdate, then the
//      physics hook (triggers)
//   5. the UI step (UiSystem): roots lay out again on a new screen size, then the frame's
//      touches become presses, drags, releases and clicks on widgets; then Update
//   6. timed sequences resume
//   7. tweens advance
//   8. LateUpdate (cameras follow here)
//   9. render hook: the app draws the frame (OnGUI runs inside it)
//  10. flush: destroyed objects go, the background load takes one step, and a requested scene
//      switch happens, all at this one point, never in the middle of a walk over objects.
//
// Start: before each FixedUpdate pass, before the UI step and the Update pass, and before the
// LateUpdate pass, every enabled component that has not started yet gets Start (in execution
// order). So a component always has had Start before its first FixedUpdate, Update or
// LateUpdate: a scene object starts before the first fixed step of its first frame, and an
// object made during a pass starts before the next pass it takes part in (made in a fixed step: before the
// next fixed step or Update; made in Update: before LateUpdate). A component made inside Start starts before
// the pass after that.
//
// Teardown: a scene switch, a flushed Destroy and the engine's end walk the dying tree calling
// OnDisable and OnDestroy. While such a walk runs (isTearingDown) the dying tree keeps its shape:
// a child or component asked for on an object being destroyed, and any object made for a scene
// being torn down, is refused: it is built on a held object that never wakes and is discarded
// when the walk ends (one log line each); a dying object does not move (SetParent,
// DontDestroyOnLoad). A flushed Destroy may still make new objects in the live scene.
//
// Lifecycle: Awake and OnEnable run for every object of a newly loaded scene before any Start;
// objects made later get Awake/OnEnable at once (when active). Object templates (Resources.h)
// build an instance inactive and switch it on once the caller has set its fields.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FramePass.h"
#include "engine/core/FrameStepTimes.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequence.h"

namespace engine {

class Component;
class GameObject;
class ObjectTemplate;
class Resources;
class TweenRunner;
class UiSystem;

// What the engine holds at one moment, so that a long run can compare one ride with the next.
struct EngineCensus {
    long gameObjects = 0;             // alive in the process (scenes, templates, staging)
    long components = 0;              // alive in the process
    size_t registeredComponents = 0;  // live in the frame's registry, started or waiting to
    size_t sequences = 0;             // running (not stopped or ended)
    size_t tweens = 0;                // running
    size_t freeSequenceFrames = 0;    // sequence frames kept for reuse
};

class Engine {
  public:
    // clock: real-time source (not owned); nullptr uses the machine's steady clock.
    explicit Engine(FrameClock* clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // The UI's state and frame step (roots, screen size, captured fingers).
    UiSystem& ui() { return *ui_; }

    void Frame();

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
    // Switches to the scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Builds the scene over the following frames (one deferred step a frame), then switches.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Called with the scene's name each time a scene starts (after the switch).
    std::function<void(const std::string&)> onSceneStarted;

    // --- objects
    GameObject* CreateObject(std::string name);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Moves the object's root to the scene that survives every load.
    void DontDestroyOnLoad(GameObject* object);
    // A teardown walk is running (see the banner).
    bool isTearingDown() const { return teardownWalks_ > 0; }
    // A refused object: held asleep until the running teardown walk ends, then discarded.
    GameObject* HoldRefused(std::string name);
    // Every loaded scene in search order: the active one, then the persistent one.
    template <class F>
    void ForEachLoadedScene(F&& f) {
        f(*active_);
        f(*persistent_);
    }

    // Builds an instance of the template asleep, poses it (when position and rotation are
    // given), lets configure set its fields and then switches it on; see Resources.h.
    GameObject* Instantiate(const ObjectTemplate& objectTemplate, const Vec3* position, const Quat* rotation,
                            GameObject* parent, const std::function<void(GameObject&)>& configure);

    // --- services
    Resources& resources() { return *resources_; }
    TweenRunner& tweens() { return *tweens_; }
    SequenceHandle StartSequence(Component* owner, Sequence sequence);
    // Stops one sequence (a no-op once it has ended or been stopped).
    void StopSequence(SequenceHandle handle);
    bool IsSequenceRunning(SequenceHandle handle) const;
    void StopSequences(const Component* owner);
    // Queues a call of method on the first active object named objectName.
    void SendMessage(const std::string& objectName, const std::string& method, const std::string& argument);

    // Hooks the app or other engine modules install: the input step, the physics step after
    // each FixedUpdate pass, and drawing.
    std::function<void()> inputHook;
    std::function<void()> physicsHook;
    std::function<void()> renderHook;
    // Calls OnGUI on every live component (the renderer calls it inside its immediate pass).
    void RunOnGUI();
    // Tells every live, started component that the application was paused or resumed.
    void SendApplicationPause(bool paused);
    EngineCensus Census() const;
    // When set, each frame adds the wall time of its steps here (benchmarks, profiling).
    FrameStepTimes* stepTimes = nullptr;

  private:
    friend class GameObject;
    friend class Component;

    void RegisterComponent(Component* c);
    // The component became enabled before it ever started: it starts before its next pass.
    void QueueStart(Component* c);
    void StartQueued();
    // A component's memory is going: its registry slot is cleared at the next purge.
    void ForgetComponent(Component* c);
    void PurgeFreedComponents();
    void MergePendingComponents();
    // Calls f on every live component that has a hook of its own in the pass (a FramePass bit).
    template <class F>
    void ForEachLive(FramePass pass, F&& f);
    void DeliverMessages();
    void RunFixedSteps();
    void RunSequences();
    // The frame's last step: DestroyRequested, then StepBackgroundLoad, then
    // SwitchToRequestedScene.
    void Flush();
    // Destroys what was asked for this frame (and whatever that destruction asks for).
    void DestroyRequested();
    // Runs one build step of the background load, switching to its scene after the last.
    void StepBackgroundLoad();
    // Builds and switches to the scene LoadScene asked for, if any.
    void SwitchToRequestedScene();
    // Execution order: lower executionOrder first, then creation order.
    static bool RunsBefore(const Component* a, const Component* b);
    void SwitchTo(std::unique_ptr<Scene> scene);
    // Counts a teardown walk for its lifetime; the last one to end discards the held objects.
    class TeardownWalk {
      public:
        explicit TeardownWalk(Engine& engine) : engine_(engine) { ++engine_.teardownWalks_; }
        ~TeardownWalk();
        TeardownWalk(const TeardownWalk&) = delete;
        TeardownWalk& operator=(const TeardownWalk&) = delete;

      private:
        Engine& engine_;
    };
    // Destroys every root of the scene, which takes no new objects meanwhile.
    void TearDown(Scene& scene);
    void AbandonStagedScene();
    std::unique_ptr<Scene> Build(const std::string& name, bool runAllSteps);
    // Runs a build step of a scene that is not shown yet against that scene's own render
    // settings: what it sets waits for the scene, and the scene on screen keeps its look.
    static void WithSceneRenderSettings(Scene& scene, const std::function<void()>& step);

    FrameClock* clock_;
    std::unique_ptr<FrameClock> ownedClock_;
    double startSeconds_ = 0;
    double lastSeconds_ = 0;
    double fixedAccumulator_ = 0;

    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> staging_;  // never loaded: instances are built here, asleep
    std::unique_ptr<Scene> held_;     // never loaded: what a teardown walk refused
    int teardownWalks_ = 0;
    std::unique_ptr<Resources> resources_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncOperation> asyncOp_;
    std::unique_ptr<Scene> asyncScene_;
    std::vector<std::unique_ptr<Scene>> abandoned_;  // staged scenes given up, freed at the flush
    size_t asyncStep_ = 0;
    bool asyncBuilt_ = false;

    std::vector<Component*> components_;  // sorted by (executionOrder, creation)
    std::vector<Component*> pending_;
    bool componentsDirty_ = false;
    // For each pass, the components that take part in it, in the order of components_; made
    // again from it whenever it changes.
    std::vector<Component*> passComponents_[kFramePassCount];
    bool passListsStale_ = true;
    long nextSequenceNumber_ = 0;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Component*> freed_;  // freed since the last purge of the registry
    std::vector<Handle<Component>> toStart_;
    std::vector<Handle<Component>> startBatch_;

    struct RunningSequence {
        Handle<Component> owner;
        const Component* ownerKey;  // nullptr once stopped or ended
        long id;
        Sequence sequence;
    };
    long nextSequenceId_ = 1;
    std::vector<RunningSequence> sequences_;
    std::vector<RunningSequence> newSequences_;
    bool runningSequences_ = false;

    struct Message {
        std::string objectName, method, argument;
    };
    std::vector<Message> messages_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<UiSystem> ui_;
};

// Short forms for game code.
inline GameObject* CreateObject(std::string name) { return Engine::Current().CreateObject(std::move(name)); }
inline void Destroy(GameObject* o) { Engine::Current().Destroy(o); }
inline void Destroy(Component* c) { Engine::Current().Destroy(c); }
inline void DontDestroyOnLoad(GameObject* o) { Engine::Current().DontDestroyOnLoad(o); }
inline void SendMessage(const std::string& objectName, const std::string& method,
                        const std::string& arg = {}) {
    Engine::Current().SendMessage(objectName, method, arg);
}

}  // namespace engine
