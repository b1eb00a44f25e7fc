/*
 * Checks how resources are registered under a path, loaded by type and, for object templates,
 * turned into live objects. The fixture registers one bike template, and its Bike component
 * records what it sees on waking, which shows whether an instance was complete by then.
 * Instantiate builds from the template, lets the caller's function adjust the object, and only
 * then wakes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {
// What a freshly made bike sees of itself when it wakes.
class Bike : public Component {
  public:
    float topSpeed = 0;  // template data
    int laneId = -1;     // set by whoever places it
    struct Seen {
        float topSpeed = 0;
        int laneId = 0;
        Vec3 position{};
        bool hasHandlebar = false;
        bool active = false;
    };
    std::vector<Seen> awakes;
    int enables = 0;
    void Awake() override {
        // Copied at the moment of waking; reading the fields later could not tell values set in
        // time from those set too late.
        awakes.push_back({topSpeed, laneId, transform().position(),
                          gameObject().FindInChildren("handlebar") != nullptr,
                          gameObject().activeInHierarchy()});
    }
    void OnEnable() override { ++enables; }
};

struct Palette {
    std::string name;
};

struct ResourcesTest : ::testing::Test {
    testing_support::EngineFixture fx;
    std::vector<std::string> log;
    Log::Sink previous;
    void SetUp() override {
        // Catches log lines in this fixture, so the old sink must be put back before the fixture
        // goes.
        previous = Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
        CurrentResources().RegisterTemplate("_Bikes/Ingame/Sport", [](GameObject& root) {
            root.AddComponent<Bike>()->topSpeed = 88;
            root.AddChild("handlebar")->transform().localPosition = {0, 1, 0.5f};
        });
    }
    void TearDown() override { Log::SetSink(previous); }
};
}  // namespace

TEST_F(ResourcesTest, AnInstanceWakesWholeWithItsTemplateDataCallerFieldsAndPose) {
    auto bike = LoadTemplate("_Bikes/Ingame/Sport");
    ASSERT_NE(bike, nullptr);
    // The lane comes from the callback, 88 from the template and x from the pose: the single Awake
    // must already see all three.
    GameObject* made = Instantiate(bike, Vec3{1.48092f, 0, 0}, Quat{1, 0, 0, 0}, nullptr,
                                   [](GameObject& o) { o.GetComponent<Bike>()->laneId = 2; });
    ASSERT_NE(made, nullptr);
    // The instance is named after the last part of the template's path.
    EXPECT_EQ(made->name, "Sport");
    auto* b = made->GetComponent<Bike>();
    ASSERT_EQ(b->awakes.size(), 1u);
    EXPECT_EQ(b->awakes[0].topSpeed, 88);
    EXPECT_EQ(b->awakes[0].laneId, 2);
    EXPECT_FLOAT_EQ(b->awakes[0].position.x, 1.48092f);
    EXPECT_TRUE(b->awakes[0].hasHandlebar);
    EXPECT_TRUE(b->awakes[0].active);
    EXPECT_EQ(b->enables, 1);
    EXPECT_EQ(GameObject::Find("Sport"), made);
}

TEST_F(ResourcesTest, UnderAParentAPosedInstanceKeepsItsWorldPoseAnUnposedOneItsTemplatePose) {
    GameObject* camera = CreateObject("Main Camera");
    camera->transform().localPosition = {0, 2, -3};
    auto bike = LoadTemplate("_Bikes/Ingame/Sport");

    GameObject* posed = Instantiate(bike, Vec3{5, 0, 0}, Quat{1, 0, 0, 0}, camera);
    EXPECT_EQ(posed->parent(), camera);
    EXPECT_NEAR(posed->transform().position().x, 5, 1e-5);
    // World y stays 0 under a camera at y 2, so the local y must have become -2.
    EXPECT_NEAR(posed->transform().position().y, 0, 1e-5);

    // Without a pose the template's own is taken as local, so local y 0 under the camera is world
    // y 2.
    GameObject* attached = Instantiate(bike, camera);
    EXPECT_EQ(attached->parent(), camera);
    EXPECT_NEAR(attached->transform().localPosition.y, 0, 1e-5);
    EXPECT_NEAR(attached->transform().position().y, 2, 1e-5);
    EXPECT_EQ(attached->GetComponent<Bike>()->awakes.size(), 1u);
}

TEST_F(ResourcesTest, AnInstanceLeftInactiveSleepsUntilSwitchedOn) {
    // Switched off in the callback, before it would wake, so not even Awake runs.
    GameObject* parked = Instantiate(LoadTemplate("_Bikes/Ingame/Sport"), Vec3{}, Quat{1, 0, 0, 0}, nullptr,
                                     [](GameObject& o) { o.SetActive(false); });
    auto* b = parked->GetComponent<Bike>();
    fx.Step();
    EXPECT_TRUE(b->awakes.empty());
    parked->SetActive(true);
    // Waking happens inside SetActive itself, with no frame stepped in between.
    EXPECT_EQ(b->awakes.size(), 1u);
    EXPECT_EQ(b->enables, 1);
}

TEST_F(ResourcesTest, UnknownOrMistypedPathsLogOnceNameThePathAndGiveNothing) {
    CurrentResources().Register("_GloveMats/GloveMat1", std::make_shared<Palette>(Palette{"black"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LoadTemplate("_Bikes/Ingame/Nope"), nullptr);
        // A null template gives a null object, so a failed load can be passed straight on.
        EXPECT_EQ(Instantiate(LoadTemplate("_Bikes/Ingame/Nope"), Vec3{}, Quat{1, 0, 0, 0}), nullptr);
        EXPECT_EQ(LoadTemplate("_GloveMats/GloveMat1"), nullptr);
    }
    // Nine failed loads leave two lines, one for each path.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "Resources: nothing at '_Bikes/Ingame/Nope'",
                  "Resources: '_GloveMats/GloveMat1' holds a resource of type Palette, not ObjectTemplate",
              }));
    EXPECT_EQ(Load<Palette>("_GloveMats/GloveMat1")->name, "black");
}

TEST_F(ResourcesTest, AResourceIsMadeOnFirstLoadAndSharedAfterwards) {
    int made = 0;
    CurrentResources().Register<Palette>("_Skybox/SkyboxMat_Rain", [&] {
        ++made;
        return std::make_shared<Palette>(Palette{"rain"});
    });
    EXPECT_TRUE(CurrentResources().Contains("_Skybox/SkyboxMat_Rain"));
    EXPECT_EQ(made, 0);
    auto first = Load<Palette>("_Skybox/SkyboxMat_Rain");
    first->name = "changed";
    // Sees the name changed through first, since both loads give the same object.
    EXPECT_EQ(Load<Palette>("_Skybox/SkyboxMat_Rain")->name, "changed");
    EXPECT_EQ(made, 1);
}
