/*
 * Checks that a scene singleton is created on first use and then reused, and that a lookup after a
 * scene change returns the new scene's instance instead of the unloaded one.
 */
#include "core/SceneSingleton.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
// Empty on purpose; its class name is what the created object must be called.
class PanelManager : public SceneSingleton<PanelManager> {};
}  // namespace

TEST(SceneSingleton, CreatesAnObjectNamedAfterTheTypeOnceAndReusesIt) {
    testing_support::EngineFixture fx;
    EXPECT_TRUE(PanelManager::IsDestroyed());
    PanelManager* first = PanelManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "PanelManager");
    EXPECT_EQ(PanelManager::Instance(), first);
    EXPECT_FALSE(PanelManager::IsDestroyed());
}

TEST(SceneSingleton, AfterItsSceneUnloadsTheNewScenesInstanceIsFound) {
    testing_support::EngineFixture fx;
    // The two holders have different names, so the name alone tells which scene's instance was
    // returned.
    fx.engine().RegisterScene("a", [](Scene& s) { s.CreateObject("holder")->AddComponent<PanelManager>(); });
    fx.engine().RegisterScene("b", [](Scene& s) { s.CreateObject("other holder")->AddComponent<PanelManager>(); });
    fx.engine().LoadScene("a");
    fx.Step();
    PanelManager* inA = PanelManager::Instance();
    EXPECT_EQ(inA->gameObject().name, "holder");
    fx.engine().LoadScene("b");
    fx.Step();
    EXPECT_EQ(PanelManager::Instance()->gameObject().name, "other holder");
}
