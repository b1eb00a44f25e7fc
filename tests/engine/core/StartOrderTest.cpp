// A component always has had Start before its first FixedUpdate, Update or LateUpdate: for the
// objects of a freshly loaded scene and for objects made in the middle of any pass of a frame.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

class Traced : public Component {
  public:
    explicit Traced(std::string id) : id_(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

  private:
    void Note(const char* what) { g_log.push_back(id_ + "." + what); }
    std::string id_;
};

// Makes one Traced object, once, from the named pass.
class Spawner : public Component {
  public:
    explicit Spawner(std::string pass) : pass_(std::move(pass)) {}
    void Start() override { SpawnIn("Start"); }
    void FixedUpdate() override { SpawnIn("FixedUpdate"); }
    void Update() override { SpawnIn("Update"); }
    void LateUpdate() override { SpawnIn("LateUpdate"); }

  private:
    void SpawnIn(const std::string& pass) {
        if (done_ || pass != pass_) return;
        done_ = true;
        CreateObject("made")->AddComponent<Traced>("made");
    }
    std::string pass_;
    bool done_ = false;
};

// The calls of one object, in order, with the object's name stripped.
std::vector<std::string> CallsOf(const std::string& id) {
    std::vector<std::string> calls;
    for (auto& line : g_log)
        if (line.rfind(id + ".", 0) == 0) calls.push_back(line.substr(id.size() + 1));
    return calls;
}

// Start comes right after Awake, before any update of any kind.
void ExpectStartedBeforeAnyUpdate(const std::string& id) {
    const auto calls = CallsOf(id);
    ASSERT_GE(calls.size(), 3u) << id << " was never updated";
    EXPECT_EQ(calls[0], "Awake");
    EXPECT_EQ(calls[1], "Start");
    for (size_t i = 2; i < calls.size(); ++i) EXPECT_NE(calls[i], "Start") << id << ": Start twice";
}

// 0.05 s frames: two or three fixed steps of 0.02 s in each frame.
constexpr double kFrame = 0.05;

struct StartOrderTest : ::testing::Test {
    void SetUp() override { g_log.clear(); }
};
}  // namespace

TEST_F(StartOrderTest, SceneObjectsStartBeforeTheFirstFixedStepOfTheirFirstFrame) {
    testing_support::EngineFixture fx{kFrame};
    fx.engine().RegisterScene("ride", [](Scene& s) {
        s.CreateObject("a")->AddComponent<Traced>("a");
        s.CreateObject("b")->AddComponent<Traced>("b");
    });
    fx.engine().LoadScene("ride");
    fx.Step();  // the switch
    fx.Step();  // 0.06 s owed: three fixed steps
    EXPECT_EQ(CallsOf("a"), (std::vector<std::string>{"Awake", "Start", "FixedUpdate", "FixedUpdate",
                                                      "FixedUpdate", "Update", "LateUpdate"}));
    // Both start before either one's first fixed step.
    EXPECT_EQ(g_log[2], "a.Start");
    EXPECT_EQ(g_log[3], "b.Start");
    EXPECT_EQ(g_log[4], "a.FixedUpdate");
}

TEST_F(StartOrderTest, ObjectsMadeDuringAFrameStartBeforeTheirFirstUpdateOfAnyKind) {
    struct Case {
        const char* pass;
        std::vector<std::string> firstCalls;  // of the made object, in the frame it was made
    };
    const std::vector<Case> cases = {
        // Made in the first fixed step: starts before the second one.
        {"FixedUpdate", {"Awake", "Start", "FixedUpdate", "Update", "LateUpdate"}},
        {"Update", {"Awake", "Start", "LateUpdate"}},
        {"LateUpdate", {"Awake"}},
        // Made in Start (before the fixed steps): starts before the second fixed step.
        {"Start", {"Awake", "Start", "FixedUpdate", "Update", "LateUpdate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pass);
        g_log.clear();
        testing_support::EngineFixture local{kFrame};
        CreateObject("spawner")->AddComponent<Spawner>(c.pass);
        local.Step();
        EXPECT_EQ(CallsOf("made"), c.firstCalls);
        local.Step(2);
        ExpectStartedBeforeAnyUpdate("made");
    }
}

TEST_F(StartOrderTest, AComponentDisabledBeforeItsTurnStartsWhenEnabledAgain) {
    testing_support::EngineFixture fx{kFrame};
    auto* o = CreateObject("late");
    auto* t = o->AddComponent<Traced>("late");
    t->SetEnabled(false);
    fx.Step(2);
    EXPECT_EQ(CallsOf("late"), std::vector<std::string>{"Awake"});
    t->SetEnabled(true);
    fx.Step();
    ExpectStartedBeforeAnyUpdate("late");
}
