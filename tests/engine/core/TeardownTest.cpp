// Tearing the object tree down while its hooks build more of it: a scene switch, a flushed
// Destroy and the engine's end each walk roots, children and components, and every OnDisable and
// OnDestroy here makes objects, children and components or moves objects about. Before the walks
// were made safe, growing a list mid-walk read freed memory (AddressSanitizer reports it).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
int g_madeAwake = 0;

// What a hook made; it counts the times it woke.
class Made : public Component {
  public:
    void Awake() override { ++g_madeAwake; }
};

enum class Build { Root, Child, OwnComponent, MoveUnderNewRoot, MoveToRoots, KeepAcrossLoads };

// Builds in both teardown hooks, as a manager's `X::Instance()` in an OnDestroy does.
class Builder : public Component {
  public:
    explicit Builder(Build what) : what_(what) {}
    void OnDisable() override { Act(); }
    void OnDestroy() override { Act(); }

  private:
    void Act() {
        GameObject& self = gameObject();
        switch (what_) {
            case Build::Root:
                CreateObject("made")->AddComponent<Made>();
                break;
            case Build::Child:
                self.AddChild("made child")->AddComponent<Made>();
                break;
            case Build::OwnComponent:
                self.AddComponent<Made>();
                break;
            case Build::MoveUnderNewRoot:
                self.SetParent(CreateObject("new parent"));
                break;
            case Build::MoveToRoots:
                self.SetParent(nullptr);
                break;
            case Build::KeepAcrossLoads:
                DontDestroyOnLoad(&self);
                break;
        }
    }
    Build what_;
};

enum class Teardown { SceneSwitch, Destroy, EngineEnd };

struct Case {
    const char* name;
    Build what;
};
const Case kBuilds[] = {{"a new root with a component", Build::Root},
                        {"a child of the dying object", Build::Child},
                        {"a component on the dying object", Build::OwnComponent},
                        {"moving itself under a new root", Build::MoveUnderNewRoot},
                        {"moving itself to the roots", Build::MoveToRoots},
                        {"keeping itself across loads", Build::KeepAcrossLoads}};

// Enough builders, roots and children that each list is full when a hook grows it.
void BuildTree(Scene& scene, Build what, std::vector<GameObject*>* roots = nullptr) {
    for (int r = 0; r < 5; ++r) {
        GameObject* root = scene.CreateObject("root" + std::to_string(r));
        if (roots) roots->push_back(root);
        root->AddComponent<Builder>(what);
        for (int c = 0; c < 3; ++c) {
            GameObject* child = root->AddChild("child" + std::to_string(c));
            child->AddComponent<Builder>(what);
            child->AddComponent<Builder>(what);
        }
    }
}
}  // namespace

TEST(Teardown, HooksThatBuildDuringASceneSwitchWakeNothingAndLeaveNothingBehind) {
    for (const Case& c : kBuilds) {
        SCOPED_TRACE(c.name);
        g_madeAwake = 0;
        const long before = GameObject::LiveCount();
        {
            SteppedFrameClock clock;
            Engine engine(&clock);
            engine.RegisterScene("old", [&](Scene& s) { BuildTree(s, c.what); });
            engine.RegisterScene("next", [](Scene& s) { s.CreateObject("next"); });
            engine.LoadScene("old");
            clock.Advance(1.0 / 60);
            engine.Frame();
            engine.LoadScene("next");
            clock.Advance(1.0 / 60);
            engine.Frame();
            // The old scene's objects are gone however they tried to stay; nothing a dying scene
            // made woke up in the next one.
            EXPECT_EQ(engine.activeScene().name(), "next");
            EXPECT_EQ(engine.activeScene().roots().size(), 1u);
            EXPECT_EQ(engine.persistentScene().roots().size(), 0u);
            EXPECT_EQ(GameObject::LiveCount() - before, 1);
            EXPECT_EQ(g_madeAwake, 0);
        }
        EXPECT_EQ(GameObject::LiveCount(), before);
    }
}

TEST(Teardown, HooksThatBuildAtTheEngineEndLeaveNothingBehind) {
    for (const Case& c : kBuilds) {
        SCOPED_TRACE(c.name);
        g_madeAwake = 0;
        const long before = GameObject::LiveCount();
        {
            SteppedFrameClock clock;
            Engine engine(&clock);
            BuildTree(engine.activeScene(), c.what);
            BuildTree(engine.persistentScene(), c.what);
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
        EXPECT_EQ(GameObject::LiveCount(), before);
        EXPECT_EQ(g_madeAwake, 0);
    }
}

TEST(Teardown, ADestroyedObjectsHooksMayMakeNewRootsButNotGrowTheDyingTree) {
    struct Expect {
        Build what;
        int madeAwake;  // the new roots live on in the scene, awake
    };
    // Five destroyed roots with three children of two builders each: 35 builders, two hooks.
    const Expect expectations[] = {{Build::Root, 70},        {Build::Child, 0},
                                   {Build::OwnComponent, 0}, {Build::MoveUnderNewRoot, 0},
                                   {Build::MoveToRoots, 0},  {Build::KeepAcrossLoads, 0}};
    for (const Case& c : kBuilds) {
        SCOPED_TRACE(c.name);
        int expectedAwake = 0;
        for (const Expect& e : expectations)
            if (e.what == c.what) expectedAwake = e.madeAwake;
        g_madeAwake = 0;
        const long before = GameObject::LiveCount();
        {
            SteppedFrameClock clock;
            Engine engine(&clock);
            std::vector<GameObject*> roots;
            BuildTree(engine.activeScene(), c.what, &roots);
            engine.activeScene().CreateObject("bystander");
            clock.Advance(1.0 / 60);
            engine.Frame();
            for (GameObject* root : roots) Destroy(root);
            clock.Advance(1.0 / 60);
            engine.Frame();
            EXPECT_EQ(g_madeAwake, expectedAwake);
            // The bystander, and whatever new roots the hooks made ("new parent" roots stay, empty).
            const long newParents = c.what == Build::MoveUnderNewRoot ? 70 : 0;
            EXPECT_EQ(GameObject::LiveCount() - before, 1 + expectedAwake + newParents);
            EXPECT_EQ(engine.persistentScene().roots().size(), 0u);
        }
        EXPECT_EQ(GameObject::LiveCount(), before);
    }
}
