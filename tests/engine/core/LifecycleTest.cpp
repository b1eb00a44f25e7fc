/*
 * Drives a whole engine frame by frame and checks when components hear their hooks, how scenes
 * replace one another and when destroyed objects go. Many tests add Recorder components, which
 * append their hook calls to one shared log, then step the fixture and compare the log or the
 * counters. Scene switches and destruction take effect at the end of a frame, so a test has to
 * step before it looks for their results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
// Shared by the recording components below, in call order; it outlives each test, so SetUp has to
// empty it.
std::vector<std::string> g_calls;

class Recorder : public Component {
  public:
    explicit Recorder(std::string id, int order = 0) : id_(std::move(id)) { SetExecutionOrder(order); }
    void Awake() override { g_calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(id_ + ".Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }
    int updates = 0, fixedUpdates = 0;

  private:
    std::string id_;
};

struct LifecycleTest : ::testing::Test {
    testing_support::EngineFixture fx;
    void SetUp() override { g_calls.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, NewSceneAwakesEveryObjectBeforeAnyStartInExecutionOrder) {
    fx.engine().RegisterScene("a", [](Scene& s) {
        // Created in the reverse of their execution order, so creation order alone would give
        // late.Awake first; -5 runs before 10.
        s.CreateObject("late")->AddComponent<Recorder>("late", 10);
        s.CreateObject("early")->AddComponent<Recorder>("early", -5);
    });
    fx.engine().LoadScene("a");
    fx.Step();  // the switch happens at the end of this frame
    fx.Step();
    // Each phase runs through both objects before the next begins; waking and enabling one object
    // at a time would put early.OnEnable second.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Awake", "late.Awake", "early.OnEnable",
                                                 "late.OnEnable", "early.Start", "late.Start"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesNoticeIt) {
    GameObject* o = CreateObject("victim");
    auto* r = o->AddComponent<Recorder>("v");
    Handle<GameObject> handle(o);
    Handle<Recorder> rh(r);
    fx.Step();
    Destroy(o);
    EXPECT_TRUE(handle);  // still there until the flush
    // Searches by name stop finding the object as soon as Destroy is called, while handles hold on
    // until the flush.
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
    fx.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rh);
    EXPECT_EQ(g_calls.back(), "v.OnDestroy");
}

TEST_F(LifecycleTest, DeactivatingStopsUpdatesAndCallsOnDisableOnce) {
    GameObject* o = CreateObject("o");
    auto* r = o->AddComponent<Recorder>("r");
    fx.Step(2);
    const int before = r->updates;
    o->SetActive(false);
    o->SetActive(false);
    fx.Step(3);
    EXPECT_EQ(r->updates, before);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.OnDisable"), 1);
    o->SetActive(true);
    fx.Step();
    EXPECT_EQ(r->updates, before + 1);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsOthersDoNot) {
    fx.engine().RegisterScene("first", [](Scene& s) {
        auto* keep = s.CreateObject("keeper");
        keep->AddComponent<Recorder>("keeper");
        keep->AddChild("child");
        s.CreateObject("goner")->AddComponent<Recorder>("goner");
    });
    fx.engine().RegisterScene("second", [](Scene& s) { s.CreateObject("new"); });
    fx.engine().LoadScene("first");
    fx.Step();
    DontDestroyOnLoad(GameObject::Find("child"));  // moves its whole root
    fx.engine().LoadScene("second");
    fx.Step();
    // The keeper itself was never passed to DontDestroyOnLoad; it stays because it is the root of
    // the child that was.
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("child"), nullptr);
    EXPECT_EQ(GameObject::Find("goner"), nullptr);
    EXPECT_NE(GameObject::Find("new"), nullptr);
    EXPECT_EQ(fx.engine().activeScene().name(), "second");
}

TEST_F(LifecycleTest, BackgroundLoadReportsProgressOverFramesThenSwitches) {
    fx.engine().RegisterScene("big", [](Scene& s) {
        for (int i = 0; i < 3; ++i)
            s.DeferLoadStep([i](Scene& sc) { sc.CreateObject("part" + std::to_string(i)); });
    });
    auto op = fx.engine().LoadSceneAsync("big");
    std::vector<float> progress;
    while (!op->isDone) {
        fx.Step();
        progress.push_back(op->progress);
        // A load that never finishes fails here after ten frames instead of hanging the run.
        ASSERT_LT(progress.size(), 10u);
    }
    // Three deferred steps take four frames in all: progress is read once after each frame, and
    // the last reading is 1.
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(fx.engine().activeScene().name(), "big");
    EXPECT_NE(GameObject::Find("part2"), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto* r = CreateObject("o")->AddComponent<Recorder>("r");
    fx.RunSeconds(1.0);
    EXPECT_NEAR(r->fixedUpdates, 50, 1);
    // One second now adds only 0.0000001 s of scaled time, far less than a fixed step, so none
    // falls due.
    Time::timeScale = 1e-7f;
    const int before = r->fixedUpdates;
    fx.RunSeconds(1.0);
    EXPECT_EQ(r->fixedUpdates, before);
}

TEST_F(LifecycleTest, FindsFirstActiveComponentAndObjectsByTag) {
    // Made first and given the same component type, so a search that overlooked activity would
    // return this one.
    auto* hidden = CreateObject("hidden");
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    auto* shown = CreateObject("shown");
    shown->tag = "Motor";
    auto* r = shown->AddChild("inner")->AddComponent<Recorder>("s");
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    EXPECT_EQ(GameObject::FindWithTag("Motor"), shown);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}

TEST_F(LifecycleTest, WorldPositionFollowsParentRotationLeftHanded) {
    auto* parent = CreateObject("p");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().SetLocalEulerAngles({0, 90, 0});  // turn right: forward becomes +x
    auto* child = parent->AddChild("c");
    child->transform().localPosition = {0, 0, 1};
    // The quarter turn takes the child's (0, 0, 1) to (1, 0, 0), and the parent's 10 makes x 11; a
    // turn the other way would give 9.
    const Vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 11, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);
    EXPECT_NEAR(parent->transform().eulerAngles().y, 90, 1e-3);
    child->SetParent(nullptr);
    EXPECT_NEAR(child->transform().localPosition.x, 11, 1e-5);
}

namespace {
// Asks for a background load, then, two frames later and in the middle of the update walk,
// gives it up for an immediate load.
class ChangesItsMind : public Component {
  public:
    int frame = 0;
    void Update() override {
        ++frame;
        if (frame == 1) Engine::Current().LoadSceneAsync("big");
        // Called from inside Update, while the engine is still walking its components and "big" is
        // partly built, so dropping the staged objects must not upset the walk.
        if (frame == 3) Engine::Current().LoadScene("small");
    }
};
}  // namespace

TEST_F(LifecycleTest, GivingUpAHalfBuiltSceneMidFrameIsSafe) {
    fx.engine().RegisterScene("big", [](Scene& s) {
        s.CreateObject("staged")->AddComponent<Recorder>("staged");
        s.DeferLoadStep([](Scene& sc) { sc.CreateObject("more")->AddComponent<Recorder>("more"); });
        s.DeferLoadStep([](Scene&) {});
    });
    fx.engine().RegisterScene("small",
                              [](Scene& s) { s.CreateObject("small")->AddComponent<Recorder>("small"); });
    auto* mind = CreateObject("mind")->AddComponent<ChangesItsMind>();
    // Starting at 100, its counter goes on to 101 and never meets 1 or 3, so it asks for no loads
    // of its own.
    CreateObject("keeper")->AddComponent<ChangesItsMind>()->frame = 100;  // updates after the staged scene's
    ASSERT_NE(mind, nullptr);
    fx.Step(5);
    EXPECT_EQ(fx.engine().activeScene().name(), "small");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "staged.Awake"), 0);
}

namespace {
// A hook of its own reached the ways a game's components have them: declared in a base between
// it and Component, declared private, or hidden beside an overload.
class TicksInItsBase : public Component {
  public:
    void Update() override { g_calls.push_back("base.Update"); }
};
// Declares no Update itself, so asking only whether this class overrides it would miss the hook.
class InheritsItsBasesUpdate : public TicksInItsBase {};
class PrivateHooks : public Component {
  private:
    // Access is checked against the type the call is made through, so a virtual call through
    // Component reaches these though they are private here.
    void FixedUpdate() override { g_calls.push_back("private.FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back("private.LateUpdate"); }
};
class OverloadedUpdate : public Component {
  public:
    void Update() override { g_calls.push_back("overloaded.Update"); }
    // With a second overload, a bare &OverloadedUpdate::Update is ambiguous, so a check for the
    // hook has to name the signature it wants.
    void Update(int) {}
    void OnGUI() override { g_calls.push_back("overloaded.OnGUI"); }
};
}  // namespace

TEST_F(LifecycleTest, EveryHookOfItsOwnIsCalledHoweverItIsDeclared) {
    GameObject* o = CreateObject("hooks");
    o->AddComponent<InheritsItsBasesUpdate>();
    o->AddComponent<PrivateHooks>();
    o->AddComponent<OverloadedUpdate>();
    o->AddComponent<Component>();  // no hook at all: skipped, and in nobody's way
    fx.Step();                     // Start
    g_calls.clear();
    fx.engine().Frame();  // no time passes: no fixed step
    fx.clock().Advance(Time::fixedDeltaTime);
    fx.engine().Frame();
    fx.engine().RunOnGUI();
    // The first three entries come from the frame without time, the next four from the one a fixed
    // step long, in which FixedUpdate runs ahead of Update, and the last from RunOnGUI.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"base.Update", "overloaded.Update", "private.LateUpdate",
                                                 "private.FixedUpdate", "base.Update", "overloaded.Update",
                                                 "private.LateUpdate", "overloaded.OnGUI"}));
}

// A pause of the application reaches every started, enabled component in the frame it arrives,
// before that frame's updates; a disabled one does not hear it.
TEST_F(LifecycleTest, AnApplicationPauseReachesTheEnabledComponentsBeforeTheFramesUpdates) {
    struct Listener : Component {
        std::vector<std::string>* log = nullptr;
        std::string id;
        void OnApplicationPause(bool paused) override {
            log->push_back(id + (paused ? ".paused" : ".resumed"));
        }
        void Update() override { log->push_back(id + ".Update"); }
    };
    fx.engine().inputHook = [] { Input::BeginFrame(); };  // as the game's session does
    std::vector<std::string> log;
    auto* on = CreateObject("on")->AddComponent<Listener>();
    on->log = &log;
    on->id = "on";
    auto* off = CreateObject("off")->AddComponent<Listener>();
    off->log = &log;
    off->id = "off";
    fx.Step();
    // Disabled only after a step, so it has started and being disabled is the one reason for its
    // silence.
    off->SetEnabled(false);
    log.clear();
    Input::FeedFocus(false);
    fx.Step();
    Input::FeedFocus(true);
    fx.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"on.paused", "on.Update", "on.resumed", "on.Update"}));
    // Puts back the shared input state, so the focus changes fed here do not reach a later test.
    Input::Reset();
}
