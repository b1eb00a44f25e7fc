// Which camera draws the frame: the enabled camera with the highest depth on an active object of
// a loaded scene; between cameras of one depth, the first met in scene order (the active scene
// before the persistent one, roots in order, parents before children).
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
// The order of these calls is the order in which cameras come into being, which the tie cases set
// against scene order.
Camera* AddCamera(GameObject& o, int depth) {
    auto* c = o.AddComponent<Camera>();
    c->depth = depth;
    return c;
}

// A case is a function and not plain data because its objects must be created inside the fixture
// that the test loop makes for it.
struct MainCameraCase {
    const char* label;
    // Builds the cameras and returns the one expected to draw (nullptr: none).
    std::function<Camera*(testing_support::EngineFixture&)> build;
};
}  // namespace

TEST(Camera, MainIsTheEnabledCameraOfHighestDepthFirstInSceneOrder) {
    const MainCameraCase cases[] = {
        {"no camera", [](auto&) -> Camera* { return nullptr; }},
        {"highest depth wins whatever the order",
         [](auto&) {
             // The winner is neither the first nor the last camera created, so picking by position
             // would fail.
             AddCamera(*CreateObject("low"), 0);
             Camera* high = AddCamera(*CreateObject("high"), 5);
             AddCamera(*CreateObject("middle"), 2);
             return high;
         }},
        {"a disabled camera is passed over",
         [](auto&) {
             Camera* shown = AddCamera(*CreateObject("shown"), 0);
             // Depth 9 would beat 0 if the camera were not disabled. The next cases use the same
             // pair of depths, so a missed exclusion shows up as the wrong camera.
             AddCamera(*CreateObject("off"), 9)->SetEnabled(false);
             return shown;
         }},
        {"a camera under an inactive parent is passed over",
         [](auto&) {
             Camera* shown = AddCamera(*CreateObject("shown"), 0);
             GameObject* hidden = CreateObject("hidden");
             // The camera sits on the child and is itself enabled; it is switched off solely
             // through its parent.
             AddCamera(*hidden->AddChild("eye"), 9);
             hidden->SetActive(false);
             return shown;
         }},
        {"a camera whose root is being destroyed is passed over",
         [](auto&) {
             Camera* shown = AddCamera(*CreateObject("shown"), 0);
             GameObject* going = CreateObject("going");
             AddCamera(*going, 9);
             // No frame is stepped after this, so main() has to pass over the object while its
             // destruction is still pending.
             Destroy(going);
             return shown;
         }},
        {"a destroyed camera is gone",
         [](testing_support::EngineFixture& fx) {
             Camera* shown = AddCamera(*CreateObject("shown"), 0);
             // Here the component is destroyed and not its object, and the step that follows lets
             // the destruction finish before main() is asked.
             Destroy(AddCamera(*CreateObject("gone"), 9));
             fx.Step();
             return shown;
         }},
        {"a tie goes to the earlier root, not the earlier camera",
         [](auto&) {
             GameObject* first = CreateObject("first");
             GameObject* second = CreateObject("second");
             // The second root gets its camera first, so creation order and scene order disagree
             // and the result shows which one counts.
             AddCamera(*second, 3);
             return AddCamera(*first, 3);
         }},
        {"a tie goes to the parent before its child",
         [](auto&) {
             GameObject* parent = CreateObject("parent");
             AddCamera(*parent->AddChild("child"), 3);
             return AddCamera(*parent, 3);
         }},
        {"a tie goes to the active scene before the persistent one",
         [](auto&) {
             GameObject* kept = CreateObject("kept");
             // Moves the object to the persistent scene. Its camera is also the older one, yet it
             // must lose the tie.
             DontDestroyOnLoad(kept);
             AddCamera(*kept, 3);
             return AddCamera(*CreateObject("local"), 3);
         }},
        {"a deeper persistent camera wins over the active scene's",
         [](auto&) {
             GameObject* kept = CreateObject("kept");
             DontDestroyOnLoad(kept);
             // Depth is compared before scene order: 4 beats 3 although the active scene comes
             // first.
             Camera* deep = AddCamera(*kept, 4);
             AddCamera(*CreateObject("local"), 3);
             return deep;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh engine for each case keeps one case's cameras out of the next. It must outlive
        // the comparison below, since expected points to a camera inside it.
        testing_support::EngineFixture fx;
        Camera* expected = c.build(fx);
        EXPECT_EQ(Camera::main(), expected);
    }
}
