// One physics step over a ride-sized set of volumes: the bike's trigger, crossroad detectors and
// traffic colliders, some of them moving so contacts begin and end while the bench runs. Then the
// pair search alone, sorted and swept along z against comparing every box with every other, over
// volumes spread along a stretch of road as in a ride.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

class ContactCounter : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider&) override { ++contacts; }
    void OnTriggerExit(engine::Collider&) override { --contacts; }
    int contacts = 0;
};

void BM_TriggerStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::SteppedFrameClock clock;
    engine::Engine engine(&clock);
    engine::PhysicsWorld world(engine);
    world.gravity = engine::kVec3Zero;
    std::vector<engine::GameObject*> movers;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = engine.CreateObject("Volume");
        o->transform().SetPosition({static_cast<float>(i % 4) * 3.0f, 0, static_cast<float>(i / 4) * 4.0f});
        o->transform().SetEulerAngles({0, static_cast<float>(i * 17 % 90), 0});
        if (i % 5 == 0) {
            o->AddComponent<engine::SphereCollider>()->isTrigger = true;
        } else {
            auto* box = o->AddComponent<engine::BoxCollider>();
            box->size = {2, 1.5f, 4};
            box->isTrigger = i % 4 == 0;
        }
        o->AddComponent<ContactCounter>();
        if (i % 3 == 0) movers.push_back(o);
    }
    float phase = 0;
    for (auto _ : state) {
        phase += 0.05f;
        for (size_t m = 0; m < movers.size(); ++m) {
            engine::Vec3 p = movers[m]->transform().position();
            p.x = std::sin(phase + static_cast<float>(m)) * 6.0f + 4.5f;
            movers[m]->transform().SetPosition(p);
        }
        world.Step(engine::Time::fixedDeltaTime);
    }
    state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_TriggerStep)->Arg(40)->Arg(80);

// Volumes in four lanes over 300 m of road (what a ride keeps around the bike).
std::vector<engine::Aabb> RideBoxes(int count) {
    engine::Random::Seed(3);
    std::vector<engine::Aabb> boxes;
    for (int i = 0; i < count; ++i)
        boxes.push_back(
            {{(engine::Random::Range(0, 4) - 1.5f) * 2.96184f, 0.75f, engine::Random::Range(0.0f, 300.0f)},
             {1, 0.75f, engine::Random::Range(1.0f, 6.0f)}});
    return boxes;
}

void BM_PairsSortAndSweep(benchmark::State& state) {
    const std::vector<engine::Aabb> boxes = RideBoxes(static_cast<int>(state.range(0)));
    engine::BroadPhase broadPhase;
    size_t pairs = 0;
    for (auto _ : state) {
        pairs = broadPhase.FindPairs(boxes).size();
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_PairsSortAndSweep)->Arg(40)->Arg(80);

void BM_PairsEveryBoxWithEvery(benchmark::State& state) {
    const std::vector<engine::Aabb> boxes = RideBoxes(static_cast<int>(state.range(0)));
    std::vector<engine::BoxPair> found;
    for (auto _ : state) {
        found.clear();
        for (uint32_t i = 0; i < boxes.size(); ++i)
            for (uint32_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].Intersects(boxes[j])) found.push_back({i, j});
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["pairs"] = static_cast<double>(found.size());
}
BENCHMARK(BM_PairsEveryBoxWithEvery)->Arg(40)->Arg(80);

}  // namespace
