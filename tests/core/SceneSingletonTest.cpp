/*
 * Checks a scene-bound singleton from creation on demand to teardown. Instance makes an object
 * when the scene has none and then keeps answering with it, while Find looks without making one.
 * The tests build separate engine fixtures, so each begins with no manager present.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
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
    fx.engine().RegisterScene("a", [](Scene& s) { s.CreateObject("holder")->AddComponent<PanelManager>(); });
    fx.engine().RegisterScene("b",
                              [](Scene& s) { s.CreateObject("other holder")->AddComponent<PanelManager>(); });
    fx.engine().LoadScene("a");
    fx.Step();
    PanelManager* inA = PanelManager::Instance();
    EXPECT_EQ(inA->gameObject().name, "holder");
    // Loading "b" ends the life of "holder", so a pointer remembered from "a" would be stale here.
    // The object's name shows which scene the answer came from.
    fx.engine().LoadScene("b");
    fx.Step();
    EXPECT_EQ(PanelManager::Instance()->gameObject().name, "other holder");
}

TEST(SceneSingleton, AQueryFindsTheManagerButNeverMakesOne) {
    testing_support::EngineFixture fx;
    // Taken once the fixture is up, so objects the fixture itself owns do not disturb the
    // comparison at the end.
    const long objectsBefore = GameObject::LiveCount();
    struct Case {
        const char* name;
        bool present;
    };
    for (const Case c : {Case{"none in the scene", false}, Case{"one in the scene", true}}) {
        SCOPED_TRACE(c.name);
        PanelManager* placed = nullptr;
        if (c.present) placed = CreateObject("panels")->AddComponent<PanelManager>();
        const long objects = GameObject::LiveCount();
        EXPECT_EQ(PanelManager::Find(), placed);
        EXPECT_EQ(PanelManager::Find(), placed);  // asked again, from the cache or the scene
        EXPECT_EQ(GameObject::LiveCount(), objects);
        if (placed) {
            // Destroy only marks the object; it leaves at the next Step. Find has to return null
            // in between, and the Step brings the live count back to objectsBefore.
            Destroy(&placed->gameObject());
            EXPECT_EQ(PanelManager::Find(), nullptr);  // on its way out: no longer handed out
            fx.Step();
        }
    }
    EXPECT_EQ(GameObject::LiveCount(), objectsBefore);
    EXPECT_TRUE(PanelManager::IsDestroyed());
}
