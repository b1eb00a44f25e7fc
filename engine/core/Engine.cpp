/*
 * Runs the game one frame at a time: time, input, messages, fixed steps, Start, UI, Update,
 * sequences, tweens, LateUpdate, render and flush. Hooks may ask for objects, destruction or scene
 * loads at any point, but the lists being walked stay put: new components, new sequences, messages
 * and destroy requests wait in queues of their own, and Flush frees objects and switches scenes
 * once the walks are over. Scenes own the objects; the engine's component lists hold raw pointers,
 * which PurgeFreedComponents clears after anything is freed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/sequence/FramePool.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Bounds the catching up after a slow frame, so that long fixed steps cannot make the next frame
// longer still without end.
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

Engine::Engine(FrameClock* clock)
    : clock_(clock),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      staging_(std::make_unique<Scene>("staging")),
      held_(std::make_unique<Scene>("held")),
      resources_(std::make_unique<Resources>()),
      tweens_(std::make_unique<TweenRunner>()),
      ui_(std::make_unique<UiSystem>(
          Vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)))) {
    if (!clock_) {
        ownedClock_ = std::make_unique<SteadyFrameClock>();
        clock_ = ownedClock_.get();
    }
    // This scene is for objects that a tree under destruction refused; see HoldRefused.
    held_->holdsRefused_ = true;
    assert(!g_current && "one Engine at a time");
    g_current = this;
    Time::ResetAll();
    // Both start at the same reading, so the first frame's delta counts from here and not from the
    // clock's own zero.
    startSeconds_ = lastSeconds_ = clock_->Seconds();
    active_->loaded_ = true;
    persistent_->loaded_ = true;
}

Engine::~Engine() {
    // Everything still in play gets OnDisable and OnDestroy, then goes.
    sequences_.clear();
    newSequences_.clear();
    {
        TeardownWalk walk(*this);
        // All the scenes are marked before the first is torn down, so a hook running in one of
        // them cannot plant new roots in another whose turn is past or still to come.
        for (Scene* s : {active_.get(), persistent_.get(), asyncScene_.get(), staging_.get()})
            if (s) s->tornDown_ = true;
        for (Scene* s : {active_.get(), persistent_.get(), asyncScene_.get(), staging_.get()})
            if (s) TearDown(*s);
    }
    asyncScene_.reset();
    abandoned_.clear();
    active_.reset();
    persistent_.reset();
    staging_.reset();
    freed_.clear();
    // Cleared last: freeing the scenes above runs ~Component, which calls back into this engine
    // through g_current.
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current);
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

Engine::TeardownWalk::~TeardownWalk() {
    // Walks can nest. Just the outermost one empties the held scene, so a pointer from HoldRefused
    // stays valid for the hook that got it, even after an inner walk ends.
    if (--engine_.teardownWalks_ > 0) return;
    // Nothing held ever woke, so freeing it runs no hook.
    auto held = std::move(engine_.held_->roots_);
    engine_.held_->roots_.clear();
    for (auto& o : held)
        Log::Write("engine: \"" + o->name + "\" was made while its tree was destroyed: discarded");
}

// Gives the caller a real object instead of null, though its tree can take no more. The held scene
// owns it until the outermost teardown walk ends.
GameObject* Engine::HoldRefused(std::string name) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = owned.get();
    held_->Adopt(std::move(owned));
    return raw;
}

void Engine::TearDown(Scene& scene) {
    scene.tornDown_ = true;
    // A snapshot, though the scene takes no new roots and none leaves it meanwhile.
    std::vector<GameObject*> roots;
    roots.reserve(scene.roots_.size());
    for (auto& root : scene.roots_) roots.push_back(root.get());
    // Runs the destruction on objects the scene still owns; their memory goes when the caller
    // resets the scene.
    for (GameObject* root : roots) root->DestroyNow();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    // Just noted here; the switch comes at the flush, and a second call before then replaces the
    // name. A background load under way is dropped, and its AsyncOperation is never marked done.
    pendingLoad_ = name;
    asyncOp_.reset();
    AbandonStagedScene();
}

void Engine::AbandonStagedScene() {
    // A half-built scene goes at the flush: its components may be in the middle of a walk.
    if (asyncScene_) abandoned_.push_back(std::move(asyncScene_));
}

// Replaces an earlier background load. A LoadScene already pending is not cancelled: it switches
// first, and this load starts building at a later flush.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    asyncOp_ = std::make_shared<AsyncOperation>();
    asyncOp_->sceneName = name;
    AbandonStagedScene();
    asyncBuilt_ = false;
    asyncStep_ = 0;
    return asyncOp_;
}

GameObject* Engine::CreateObject(std::string name) { return active_->CreateObject(std::move(name)); }

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    // The flag makes a repeated request harmless and hides the object from the passes at once,
    // while OnDisable and OnDestroy wait for the flush.
    object->destroyRequested_ = true;
    destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    // destroyed_ is set at the flush, so one component may be queued twice in a frame;
    // DestroyRequested skips the second entry. Until then it still gets its hooks.
    if (!component || component->destroyed_) return;
    destroyComponents_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    // Roots are what a scene owns, so the whole tree moves, even when a child was passed in.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene();
    if (!from || from == persistent_.get()) return;
    if (root->isInTornDownTree()) {
        Log::Write("engine: \"" + root->name + "\" is destroyed and cannot be kept across loads");
        return;
    }
    if (auto owned = from->Release(root)) persistent_->Adopt(std::move(owned));
}

bool Engine::RunsBefore(const Component* a, const Component* b) {
    // Order -10 runs before order 0; two components of order 0 run in the order they were
    // registered.
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->sequenceNumber_ < b->sequenceNumber_;
}

void Engine::RegisterComponent(Component* c) {
    c->sequenceNumber_ = nextSequenceNumber_++;
    // Kept out of components_ until the next merge, so adding a component in a hook does not
    // disturb the walk in progress.
    pending_.push_back(c);
}

void Engine::MergePendingComponents() {
    // Null slots left by PurgeFreedComponents are closed up here, before a pass starts, because
    // removing them during a walk would shift the indexes it uses.
    if (componentsDirty_) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        componentsDirty_ = false;
        passListsStale_ = true;
    }
    if (!pending_.empty()) {
        for (Component* c : pending_) components_.push_back(c);
        pending_.clear();
        std::stable_sort(components_.begin(), components_.end(), RunsBefore);
        passListsStale_ = true;
    }
    if (!passListsStale_) return;
    // Cleared lists keep their room: remaking them allocates nothing once they have been as long.
    for (auto& list : passComponents_) list.clear();
    // Walking the sorted list keeps each pass list in execution order with no sort of its own. A
    // component lands in one list for each hook bit it has set, and in none if it has no frame
    // hook.
    for (Component* c : components_)
        for (int pass = 0; pass < kFramePassCount; ++pass)
            if (c->framePasses_ & (1u << pass)) passComponents_[pass].push_back(c);
    passListsStale_ = false;
}

namespace {
// The index has to equal the position of the pass's bit, since MergePendingComponents fills list n
// from bit n. The default case serves kOnGUIPass.
int PassIndex(FramePass pass) {
    switch (pass) {
        case kFixedUpdatePass:
            return 0;
        case kUpdatePass:
            return 1;
        case kLateUpdatePass:
            return 2;
        default:
            return 3;
    }
}
}  // namespace

template <class F>
void Engine::ForEachLive(FramePass pass, F&& f) {
    MergePendingComponents();
    // Components added during the walk wait for the next phase; destruction waits for the
    // flush, so every pointer here stays valid for the whole walk.
    const std::vector<Component*>& list = passComponents_[PassIndex(pass)];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Checked at each component's turn, not when the list is made: one that an earlier hook in
        // this pass disabled or asked to destroy is skipped.
        if (c && c->liveEnabled_ && !c->gameObject_->destroyRequested_) f(*c);
    }
}

SequenceHandle Engine::StartSequence(Component* owner, Sequence sequence) {
    // A sequence that ended before its first wait has nothing to resume, so the handle is empty
    // and later calls with it do nothing.
    if (sequence.Done()) return {};
    auto& list = runningSequences_ ? newSequences_ : sequences_;
    const long id = nextSequenceId_++;
    // The handle tells whether the owner is still alive. The raw ownerKey is compared as a tag,
    // and null in it means stopped.
    list.push_back({Handle<Component>(owner), owner, id, std::move(sequence)});
    return {id};
}

void Engine::StopSequence(SequenceHandle handle) {
    if (!handle) return;
    // Marks the entry without erasing it, because a sequence may stop itself or a neighbour while
    // RunSequences is inside its Step. RunSequences removes it afterwards.
    for (auto* list : {&sequences_, &newSequences_})
        for (auto& s : *list)
            if (s.id == handle.id) s.ownerKey = nullptr;
}

bool Engine::IsSequenceRunning(SequenceHandle handle) const {
    if (!handle) return false;
    for (auto* list : {&sequences_, &newSequences_})
        for (auto& s : *list)
            if (s.id == handle.id) return s.ownerKey != nullptr && !s.sequence.Done();
    return false;
}

void Engine::StopSequences(const Component* owner) {
    // Compares the owner's address without reading through it, so ~Component can call this on an
    // object already half destroyed.
    for (auto* list : {&sequences_, &newSequences_})
        for (auto& s : *list)
            if (s.ownerKey == owner) s.ownerKey = nullptr;
}

void Engine::SendMessage(const std::string& objectName, const std::string& method,
                         const std::string& argument) {
    messages_.push_back({objectName, method, argument});
}

void Engine::DeliverMessages() {
    if (messages_.empty()) return;
    // Messages sent by a handler go into the emptied queue and are delivered next frame, so two
    // objects answering each other cannot hang this loop.
    auto batch = std::move(messages_);
    messages_.clear();
    for (auto& m : batch) {
        GameObject* target = GameObject::Find(m.objectName);
        bool handled = false;
        if (target) {
            // Snapshot the components: a handler may add or destroy some.
            std::vector<Handle<Component>> receivers;
            // Handles turn null when a component is freed, so one that an earlier handler
            // destroyed is passed over.
            for (auto& c : target->components_) receivers.emplace_back(c.get());
            for (auto& r : receivers)
                if (Component* c = r.Get(); c && !c->destroyed_)
                    handled |= c->HandleMessage(m.method, m.argument);
        }
        if (!handled) Log::Write("SendMessage " + m.method + " has no receiver on " + m.objectName);
    }
}

void Engine::RunFixedSteps() {
    // Time left over is carried to the next frame. With a step of 0.02 s and a frame of 0.05 s,
    // two steps run and about 0.01 s stays for later.
    fixedAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    int steps = 0;
    while (fixedAccumulator_ >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedTimeStep = true;
        // Code that reads Time::deltaTime inside a fixed step sees the step's length; the frame's
        // own delta is put back after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        // Run before each step, so a component made in one step gets its Start before its first
        // FixedUpdate in the next.
        StartQueued();
        ForEachLive(kFixedUpdatePass, [](Component& c) {
            if (c.started_) c.FixedUpdate();
        });
        if (physicsHook) physicsHook();
        Time::inFixedTimeStep = false;
    }
    // With a step of 0.02 s, a delta of 0.5 s would need 25 steps: 16 run and the remaining 0.18 s
    // is forgotten.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // a stall: drop the backlog
    Time::deltaTime = frameDelta;
}

void Engine::RunSequences() {
    runningSequences_ = true;
    const long frame = Time::frameCount;
    const float dt = Time::deltaTime;
    for (size_t i = 0; i < sequences_.size(); ++i) {
        auto& s = sequences_[i];
        Component* owner = s.ownerKey ? s.owner.Get() : nullptr;
        // An inactive object ends its sequences for good; activating it again does not resume
        // them. A merely disabled component keeps its own running.
        if (!owner || owner->destroyed_ || !owner->gameObject_->activeInHierarchy()) {
            s.ownerKey = nullptr;
            continue;
        }
        // Step may start new sequences (they go to newSequences_), never reallocating this list.
        if (sequences_[i].sequence.Step(frame, dt)) sequences_[i].ownerKey = nullptr;
    }
    runningSequences_ = false;
    sequences_.erase(
        std::remove_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s.ownerKey; }),
        sequences_.end());
    // Sequences started during the loop have already run to their first wait, so they join now and
    // get their first Step next frame. Those stopped in the meantime are left out.
    for (auto& s : newSequences_)
        if (s.ownerKey) sequences_.push_back(std::move(s));
    newSequences_.clear();
}

EngineCensus Engine::Census() const {
    EngineCensus census;
    // These two count the whole process, so they can exceed registeredComponents, which covers
    // just this engine's lists.
    census.gameObjects = GameObject::LiveCount();
    census.components = Component::LiveCount();
    // Slots of freed components and stopped sequences are cleared later in the frame: only the
    // live ones count.
    for (const auto* list : {&components_, &pending_})
        for (const Component* c : *list)
            if (c && std::find(freed_.begin(), freed_.end(), c) == freed_.end())
                census.registeredComponents += 1;
    for (const auto* list : {&sequences_, &newSequences_})
        for (const RunningSequence& s : *list)
            if (s.ownerKey) census.sequences += 1;
    census.tweens = tweens_->count();
    census.freeSequenceFrames = frame_pool::FreeFrames();
    return census;
}

void Engine::SendApplicationPause(bool paused) {
    // Walks the full list, since this hook has no pass bit and so no list of its own.
    MergePendingComponents();
    // By index over the length at the start: a handler may add components, never remove one here.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->liveEnabled_ && !c->gameObject_->destroyRequested_)
            c->OnApplicationPause(paused);
    }
}

void Engine::RunOnGUI() {
    ForEachLive(kOnGUIPass, [](Component& c) { c.OnGUI(); });
}

void Engine::Frame() {
    FrameStepTimes* const times = stepTimes;  // a hook may change it; this frame keeps its own
    FrameStepStopwatch watch(times);
    // 1. time
    const double now = clock_->Seconds();
    // A clock that steps back gives a delta of 0, never a negative one.
    const float realDelta = static_cast<float>(std::max(0.0, now - lastSeconds_));
    lastSeconds_ = now;
    ++Time::frameCount;
    Time::unscaledDeltaTime = realDelta;
    // The limit applies before the scale: a real delta of 0.5 s with a maximum of 0.1 and a scale
    // of 2 gives 0.2. The unscaled times still take the full 0.5.
    Time::deltaTime = std::min(realDelta, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += realDelta;
    Time::realtimeSinceStartup = static_cast<float>(now - startSeconds_);

    // 2-3. input, messages
    if (inputHook) inputHook();
    for (bool paused : Input::ApplicationPauses()) SendApplicationPause(paused);
    DeliverMessages();
    watch.Lap(&FrameStepTimes::input);

    // 4. fixed steps, each after Start for whatever is not started yet
    RunFixedSteps();
    watch.Lap(&FrameStepTimes::fixedSteps);

    // 5. Start for what is not started yet, the UI step, then Update
    StartQueued();
    ui_->Step();
    watch.Lap(&FrameStepTimes::ui);
    ForEachLive(kUpdatePass, [](Component& c) {
        if (c.started_) c.Update();
    });
    watch.Lap(&FrameStepTimes::update);

    // 6-8. sequences, tweens, Start for what Update made, LateUpdate
    RunSequences();
    watch.Lap(&FrameStepTimes::sequences);
    tweens_->Advance(Time::deltaTime, Time::unscaledDeltaTime);
    watch.Lap(&FrameStepTimes::tweens);
    // Lets components made by Update, sequences or tweens have their Start in time for this
    // frame's LateUpdate.
    StartQueued();
    ForEachLive(kLateUpdatePass, [](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    watch.Lap(&FrameStepTimes::lateUpdate);

    // 9. render
    if (renderHook) renderHook();
    watch.Lap(&FrameStepTimes::render);

    // 10. flush
    Flush();
    watch.Lap(&FrameStepTimes::flush);
    if (times) ++times->frames;
}

void Engine::QueueStart(Component* c) { toStart_.emplace_back(c); }

void Engine::StartQueued() {
    if (toStart_.empty()) return;
    // A batch: Start may enable or make more components; those start before the next pass.
    // The two lists swap so that a quiet ride allocates nothing here.
    std::swap(toStart_, startBatch_);
    // Dead handles go before the sort, because RunsBefore reads through both of its pointers.
    startBatch_.erase(std::remove_if(startBatch_.begin(), startBatch_.end(), [](auto& h) { return !h; }),
                      startBatch_.end());
    // Creation numbers are unique, so the order is total and a plain sort gives the stable
    // result without the scratch buffer stable_sort allocates (a lamp first shown mid-ride).
    std::sort(startBatch_.begin(), startBatch_.end(),
              [](auto& a, auto& b) { return RunsBefore(a.Get(), b.Get()); });
    for (auto& h : startBatch_) {
        Component* c = h.Get();
        // Disabled before its turn: it is queued again when it is enabled again.
        if (!c || c->started_ || !c->liveEnabled_ || c->gameObject_->destroyRequested_) continue;
        // Set before the call, so the component counts as started while its own Start runs, and a
        // second entry for it in the batch is skipped.
        c->started_ = true;
        c->Start();
    }
    startBatch_.clear();
}

// Called from ~Component, perhaps in the middle of a walk, so it records the address and leaves
// the lists alone until the purge.
void Engine::ForgetComponent(Component* c) { freed_.push_back(c); }

void Engine::PurgeFreedComponents() {
    if (freed_.empty()) return;
    // Sorted for the binary search. These addresses are compared but not followed, as the
    // components behind them are gone.
    std::sort(freed_.begin(), freed_.end());
    auto isFreed = [&](Component* c) { return c && std::binary_search(freed_.begin(), freed_.end(), c); };
    // Slots are set to null and not erased, which keeps the indexes steady; the next merge closes
    // the gaps.
    std::replace_if(components_.begin(), components_.end(), isFreed, static_cast<Component*>(nullptr));
    for (auto& list : passComponents_)
        std::replace_if(list.begin(), list.end(), isFreed, static_cast<Component*>(nullptr));
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), isFreed), pending_.end());
    componentsDirty_ = true;
    freed_.clear();
}

void Engine::DestroyRequested() {
    // Destruction may request more destruction (OnDestroy); loop until quiet.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Taken out first, so requests made by the hooks below collect in a fresh list for the
        // next round of the loop.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || c->destroyed_) continue;
            if (c->liveEnabled_) {
                c->liveEnabled_ = false;
                c->OnDisable();
            }
            c->destroyed_ = true;
            // A component that never had its Awake gets no OnDestroy either.
            if (c->awoken_) c->OnDestroy();
            auto& list = c->gameObject_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            // Erasing the owning pointer frees the component, whose destructor then reports it to
            // ForgetComponent.
            if (it != list.end()) list.erase(it);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects) {
            GameObject* o = h.Get();
            if (!o) continue;  // went with a parent destroyed before it
            {
                TeardownWalk walk(*this);
                o->DestroyNow();
            }
            // The hooks have run by now; taking the object from its owner and resetting the
            // pointer frees the whole tree.
            o->DetachFromParent().reset();
        }
    }
    // Freed before the purge, so that the pointers to their components are cleared in the same go.
    abandoned_.clear();
    PurgeFreedComponents();
}

void Engine::WithSceneRenderSettings(Scene& scene, const std::function<void()>& step) {
    // Building code writes to the global render settings. The scene's own values are put in place
    // for the step and saved after it, and the settings on show come back, so a background build
    // does not alter the picture.
    const RenderSettingsValues shown = RenderSettings::Capture();
    RenderSettings::Apply(scene.renderSettings_);
    step();
    scene.renderSettings_ = RenderSettings::Capture();
    RenderSettings::Apply(shown);
}

void Engine::StepBackgroundLoad() {
    // One build step a frame, then the switch; an immediate load asked for meanwhile wins.
    if (asyncOp_ && pendingLoad_.empty()) {
        if (!asyncBuilt_) {
            asyncScene_ = Build(asyncOp_->sceneName, false);
            asyncBuilt_ = true;
        } else if (asyncScene_ && asyncStep_ < asyncScene_->steps_.size()) {
            Scene& scene = *asyncScene_;
            WithSceneRenderSettings(scene, [&] { scene.steps_[asyncStep_++](scene); });
        }
        // The build counts as one step. A scene with three steps reports 1/4 after its build, then
        // 2/4, 3/4 and 4/4, one a frame, and switches in the flush of the last.
        const size_t total = asyncScene_ ? asyncScene_->steps_.size() + 1 : 1;
        const size_t done = asyncScene_ ? asyncStep_ + 1 : 1;
        asyncOp_->progress = static_cast<float>(done) / static_cast<float>(total);
        // An unregistered name has no scene: the operation still ends as done, and the active
        // scene stays.
        if (!asyncScene_ || asyncStep_ >= asyncScene_->steps_.size()) {
            // Moved to locals before the switch, because an Awake in the new scene may start
            // another background load and fill these members again.
            auto op = std::move(asyncOp_);
            asyncOp_.reset();
            auto scene = std::move(asyncScene_);
            op->progress = 1;
            op->isDone = true;
            if (scene) SwitchTo(std::move(scene));
        }
    }
}

void Engine::SwitchToRequestedScene() {
    if (pendingLoad_.empty()) return;
    const std::string name = std::move(pendingLoad_);
    // Emptied before the build and switch, so a LoadScene called from the new scene's Awake is
    // kept for the next flush.
    pendingLoad_.clear();
    if (auto scene = Build(name, true)) SwitchTo(std::move(scene));
}

void Engine::Flush() {
    // Destruction comes first, so requested objects are gone before any switch. The immediate load
    // comes last, so one asked for while a background scene wakes is carried out in the same
    // flush.
    DestroyRequested();
    StepBackgroundLoad();
    SwitchToRequestedScene();
}

std::unique_ptr<Scene> Engine::Build(const std::string& name, bool runAllSteps) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Write("Scene '" + name + "' is not registered; staying in " + active_->name());
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    WithSceneRenderSettings(*scene, [&] {
        it->second(*scene);
        if (runAllSteps) {
            for (size_t i = 0; i < scene->steps_.size(); ++i) scene->steps_[i](*scene);
            // All the steps have run; a background build keeps them, as StepBackgroundLoad works
            // through them frame by frame.
            scene->steps_.clear();
        }
    });
    return scene;
}

void Engine::SwitchTo(std::unique_ptr<Scene> scene) {
    // The old scene goes first: OnDisable/OnDestroy of its objects, then its memory.
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [&](auto& s) {
                                        Component* o = s.owner.Get();
                                        return !o || o->gameObject_->scene() == active_.get();
                                    }),
                     sequences_.end());
    {
        TeardownWalk walk(*this);
        TearDown(*active_);
    }
    active_.reset();
    // Purged before the new scene wakes: a component made in an Awake could be given a freed
    // address and be taken for the old one.
    PurgeFreedComponents();
    active_ = std::move(scene);
    active_->steps_.clear();
    // Applied before the first Awake, so hooks read and change the new scene's settings, not the
    // old one's.
    RenderSettings::Apply(active_->renderSettings_);

    // Awake and OnEnable for the whole scene in execution order, before any Start.
    active_->loaded_ = true;
    std::vector<Component*> all;
    for (size_t i = 0; i < active_->roots_.size(); ++i)
        active_->roots_[i]->GetComponentsInChildren(all, false);
    std::stable_sort(all.begin(), all.end(), RunsBefore);
    // Handles, because an Awake or OnEnable may lead to a component later in the list being freed.
    std::vector<Handle<Component>> handles(all.begin(), all.end());
    for (auto& h : handles) {
        Component* c = h.Get();
        if (!c || c->awoken_ || c->destroyed_) continue;
        c->awoken_ = true;
        c->Awake();
    }
    // A second loop, so an OnEnable can rely on the Awake of the other components gathered here
    // having run.
    for (auto& h : handles) {
        Component* c = h.Get();
        if (!c || c->destroyed_ || c->liveEnabled_ || !c->enabled_) continue;
        if (!c->gameObject_->activeInHierarchy() || c->gameObject_->destroyRequested_) continue;
        c->liveEnabled_ = true;
        // Start itself waits for the next StartQueued, in the following frame, since the switch
        // happens in the flush.
        if (!c->started_) QueueStart(c);
        c->OnEnable();
    }
    // Index loop: Awake or OnEnable may add root objects.
    for (size_t i = 0; i < active_->roots_.size(); ++i) active_->roots_[i]->RefreshLiveState();
    Log::Write("scene: " + active_->name());
    // By now the scene's Awake and OnEnable calls are done, but the Starts queued here are still
    // to come.
    if (onSceneStarted) onSceneStarted(active_->name());
}

}  // namespace engine
