// The bike templates against the garage roster: every bike's path resolves to a whole bike (the
// children and fields the ride looks up), sized for a lane, with the roster's engine sound, and
// a gearbox that reaches the fully upgraded top speed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "assets/models/BikeModels.h"
#include "assets/sounds/BikeEngineSounds.h"
#include "core/BikeTable.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "ride/bike/BikeRig.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"
#include "ride/camera/CameraMover.h"

using engine::GameObject;

namespace {
constexpr float kLaneWidth = 2.96184f;

// The checks here are EXPECT because a function that returns a value cannot use ASSERT. A failed
// read therefore marks the test as failed but still hands back the table, and the caller loops
// over whatever rows it holds. The file is read again on each call.
BikeTable Roster() {
    BikeTable table = ReadBikeTable(BikeTablePath());
    EXPECT_TRUE(table.ok()) << table.error;
    EXPECT_EQ(table.rows.size(), 26u);
    return table;
}

float FullyUpgradedTopKmh(const BikeTableRow& row) {
    return (row.powerBase + static_cast<float>(row.powerUpgradeMax * 5)) * 0.9f + 84;
}

// Returns null for an unknown prefab, so callers assert on the result before they use it. The
// pointer leads into the table itself and is not the caller's to free.
const BikeModel* ModelOf(const std::string& prefab) {
    for (const BikeModel& m : BikeModels())
        if (prefab == m.prefab) return &m;
    return nullptr;
}

// The template built on an inactive object: nothing wakes, so it can be looked at alone.
GameObject* Build(const std::string& prefab) {
    // Finds a template only after RegisterBikeTemplates has run on the current engine's resources.
    // An unknown name comes back as null before any object is created.
    auto t = engine::LoadTemplate(kBikeTemplatePath + prefab);
    if (!t) return nullptr;
    GameObject* root = engine::CreateObject(prefab);
    // Has to come before Build: components added to an object that is still active could wake
    // while the bike is half put together.
    root->SetActive(false);
    t->Build(*root);
    return root;
}
}  // namespace

TEST(BikeTemplates, EveryRosterBikeIsAWholeBikeAtItsPath) {
    testing_support::EngineFixture fx;
    RegisterBikeTemplates(fx.engine().resources());
    std::set<std::string> soundRows;
    for (const BikeSoundPair& row : BikeSoundRows()) soundRows.insert(row.eventName);
    const BikeTable roster = Roster();
    // An ASSERT, because the loop below indexes BikeModels() with the roster's row number and a
    // shorter model table would be read past its end.
    ASSERT_EQ(BikeModels().size(), roster.rows.size());
    for (size_t i = 0; i < roster.rows.size(); ++i) {
        const BikeTableRow& row = roster.rows[i];
        SCOPED_TRACE(row.prefabName);
        EXPECT_EQ(BikeModels()[i].prefab, row.prefabName) << "the table follows the garage order";
        GameObject* bike = Build(row.prefabName);
        ASSERT_NE(bike, nullptr);
        EXPECT_EQ(bike->tag, "Motor");
        for (const char* child : {"EyePoint", "WheeliePos", "ScrapePos", "Handlebar", "Headlight", "LeftHand",
                                  "RightHand", "LeftGlove", "RightGlove"})
            EXPECT_NE(bike->FindInChildren(child), nullptr) << child;

        auto* motor = bike->GetComponent<MotorMover>();
        ASSERT_NE(motor, nullptr);
        // The last index of GearRatio is the top gear, as the riding test below takes it, so four
        // entries mean a top gear of at least 3.
        EXPECT_GE(motor->GearRatio.size(), 4u);
        EXPECT_EQ(motor->handleWheelTrans.Get(), bike->FindInChildren("Handlebar"));
        EXPECT_EQ(motor->wheeliePos.Get(), bike->FindInChildren("WheeliePos"));
        EXPECT_EQ(motor->leftHandAnimator.Get(),
                  bike->FindInChildren("LeftHand")->GetComponent<engine::Animator>());
        // A bike leaves room in its lane; the trigger is the bike's own box.
        EXPECT_GT(motor->halfWidth, 0.3f);
        // A quarter of the lane is about 0.74 m, and halfWidth is measured from the middle, so the
        // whole bike stays narrower than 1.48 m, half the lane.
        EXPECT_LT(motor->halfWidth, kLaneWidth / 4);
        EXPECT_GT(motor->frontLength, 0.8f);
        EXPECT_LT(motor->frontLength, 1.5f);
        auto* trigger = bike->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        // The collider's size is the full extent while the mover keeps half extents: a halfWidth
        // of 0.4 needs a box 0.8 wide, and a frontLength of 1.2 one 2.4 long.
        EXPECT_FLOAT_EQ(trigger->size.x, 2 * motor->halfWidth);
        EXPECT_FLOAT_EQ(trigger->size.z, 2 * motor->frontLength);

        MotorMover* cockpit = motor;
        EXPECT_EQ(cockpit->eventName, row.soundEventName);
        EXPECT_TRUE(soundRows.count(row.soundEventName)) << "no engine-sound row for " << row.soundEventName;
        auto* rig = bike->GetComponent<CameraMover>();
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->parentTrans.Get(), bike->FindInChildren("EyePoint"));
        EXPECT_TRUE(cockpit->spotLight && !cockpit->spotLight->activeSelf()) << "the headlight starts off";
        EXPECT_TRUE(cockpit->leftHandMesh && cockpit->rightHandMesh && cockpit->rightHandAnimator);
        EXPECT_TRUE(cockpit->hasAnalogSpeedIndicator || cockpit->hasDigitalSpeedIndicator);
        if (cockpit->hasAnalogSpeedIndicator) {
            EXPECT_GT(cockpit->maxAnalogSpeedIndicatorValue, 0);
        }
        if (cockpit->hasAnalogRpmIndicator) {
            // The dial must reach at least the engine's highest rpm, or the needle would run out
            // of scale before the limiter.
            EXPECT_GE(cockpit->maxAnalogRpmIndicatorValue, motor->MaxEngineRPM);
        }
        bool mirror = false;
        // Gathers over the whole list, so one matching entry with an object to change is enough,
        // wherever it stands.
        for (const MaterialChange& change : cockpit->materialsToBeChangedOnlyAtNight)
            mirror |= change.objToBeChanged && change.oldMaterial->NameContains("_Mirror");
        EXPECT_TRUE(mirror) << "the mirror is found among the night swaps by its name";
        for (const auto* list : {&cockpit->materialsToBeChanged, &cockpit->materialsToBeChangedOnlyAtNight})
            for (const MaterialChange& change : *list)
                EXPECT_TRUE(change.objToBeChanged && change.oldMaterial && change.newMaterial &&
                            change.newMaterial->NameContains(change.oldMaterial->name))
                    << "a restore finds the swapped slot by the day material's name";

        // The ride sets the three hand parameters by name on either hand.
        for (auto* hand : {cockpit->leftHandAnimator.Get(), cockpit->rightHandAnimator.Get()}) {
            // Compared as a set, so the order of the parameters is free, but a missing, renamed or
            // additional one fails.
            std::set<std::string> names;
            for (const auto& p : hand->controller()->parameters) names.insert(p.name);
            EXPECT_EQ(names, (std::set<std::string>{"throttle", "brake", "activateClutch"}));
        }
    }
    EXPECT_EQ(engine::LoadTemplate(std::string(kBikeTemplatePath) + "NoSuchBike"), nullptr);
}

// Works from the tables alone, without a ride. The top gear must stay under the throttle cut at
// full speed while the gear below must not, which pins the top ratio from both sides. Changing a
// roster's power, a family's rpm limit or a gear ratio can break either side.
TEST(BikeTemplates, EveryBikesTopGearReachesItsFullyUpgradedTopSpeed) {
    // The loop's reference to rows keeps the whole temporary table alive until the loop ends.
    for (const BikeTableRow& row : Roster().rows) {
        SCOPED_TRACE(row.prefabName);
        const BikeModel* model = ModelOf(row.prefabName);
        ASSERT_NE(model, nullptr);
        const BikeFamilySpec& spec = FamilySpec(model->family);
        const std::vector<float> ratios = GearRatiosOf(*model);
        const float top = FullyUpgradedTopKmh(row);
        // rpm = 16.5 x km/h x ratio at the final ratio 5.5: under the throttle cut at top speed.
        const float rpm = 16.5f * top * ratios.back();
        EXPECT_FLOAT_EQ(TopGearRpm(*model, top), rpm);
        EXPECT_LT(rpm, spec.maxEngineRpm - 105) << "the top speed is out of reach";
        // The gear below turns too fast there, so the automatic box shifts into the top gear.
        EXPECT_GT(16.5f * top * ratios[ratios.size() - 2], spec.maxEngineRpm - 100);
        // Starts at 3, so the first pair compared is entries 3 and 2; the entries before that are
        // not checked for order here.
        for (size_t g = 3; g < ratios.size(); ++g) EXPECT_LT(ratios[g], ratios[g - 1]) << "gear " << g;
        EXPECT_GE(SpeedScaleOf(*model), top) << "the speedometer reads the top speed";
    }
}

// On the road: fully upgraded, the throttle held, shifting up under manual gears just before the
// limiter, every bike gets to its top speed in its top gear.
TEST(BikeTemplates, EveryBikeRidesToItsTopSpeedOnItsOwnGearbox) {
    for (const BikeTableRow& row : Roster().rows) {
        SCOPED_TRACE(row.prefabName);
        const BikeModel* model = ModelOf(row.prefabName);
        ASSERT_NE(model, nullptr);
        // With manual gears the rig does not shift by itself, so the loop below has to call
        // GearUp.
        bike_rig::RigOptions o = bike_rig::ManualGears();
        o.power = row.powerBase;
        o.powerSteps = row.powerUpgradeMax;
        o.gearRatio = GearRatiosOf(*model);
        bike_rig::BikeRig rig(o);
        // The rev limits are set on the bike itself, before the ride starts, so that the shifting
        // point below and the family's limiter agree.
        rig.bike->MaxEngineRPM = FamilySpec(model->family).maxEngineRpm;
        rig.bike->MinEngineRPM = FamilySpec(model->family).minEngineRpm;
        rig.fx.SetFrameSeconds(1.0 / 30);
        const float top = rig.bike->GetMaxSpeed();
        const int topGear = static_cast<int>(rig.bike->GearRatio.size()) - 1;
        // A loss of 3 km/h per second comes to 0.1 km/h in a frame of 1/30 s. The loop accepts a
        // speed that far below the top, since the bike may settle just under it. Change the frame
        // length and this value and the seconds counter must change with it.
        const float dragOfAFrame = 3 * bike_rig::kKmh / 30;
        rig.Ride(true);
        float seconds = 0;
        // The 150 second cap, about 4500 frames, ends the loop for a bike that can never reach its
        // speed; the check after the loop then reports where it got stuck.
        while (rig.bike->curSpeed < top - dragOfAFrame - 1e-3f && seconds < 150) {
            // Shifts 300 rpm before the limit, so with a limit of 9000 the change comes just above
            // 8700. The gear test stops it from shifting past the last ratio.
            if (rig.bike->curRpm > rig.bike->MaxEngineRPM - 300 && rig.bike->curGear < topGear)
                rig.bike->GearUp();
            rig.Step();
            seconds += 1.0f / 30;
        }
        EXPECT_LT(seconds, 150) << "stuck at " << rig.Kmh() << " km/h in gear " << rig.bike->curGear;
        // Reaching the speed is not enough: a bike that gets there in a lower gear fails, as its
        // last gear would be of no use.
        EXPECT_EQ(rig.bike->curGear, topGear);
    }
}
