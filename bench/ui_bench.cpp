// A menu-like screen of 500 widgets: 20 panels (one a clipped scroll strip) of sliced sprites,
// labels, buttons and bars, half of them tweening. Measures, per frame, the layout with the draw
// list, the tweens, hit testing, and a whole engine frame with a finger dragging on the screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "assets/ui/UiSkin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetDrawList.h"

using namespace engine;

// Counts heap allocations, to show a steady frame allocates nothing. GCC cannot tell that the
// replaced new and delete below pair malloc with free, hence the pragma.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static long g_allocations = 0;
// Only the single-object new is replaced, but the standard array new forwards to it, so arrays
// count too. The counter is a running total that frees never lower, so a caller takes the
// difference of two readings.
void* operator new(std::size_t n) {
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Name and number, built by appending (GCC 12 warns wrongly about literal + string at -O2).
std::string Numbered(const char* name, int n) {
    // Numbered("panel", 7) gives "panel7".
    std::string s = name;
    s += std::to_string(n);
    return s;
}

constexpr int kPanels = 20;
constexpr int kWidgetsPerPanel = 25;  // 20 x 25 = 500

// The engine keeps a pointer to clock, so clock is declared first and outlives it. counters holds
// plain pointers to the labels in creation order: 5 per panel, 100 in all.
struct Screen {
    SteppedFrameClock clock;
    std::unique_ptr<Engine> engine;
    UiRoot* root = nullptr;
    WidgetDrawList list;
    std::vector<Label*> counters;

    explicit Screen(bool withTweens) {
        UiInput::Reset();
        engine = std::make_unique<Engine>(&clock);
        engine->inputHook = [] { Input::BeginFrame(); };
        UiSkin::Install();
        GameObject* rootObject = CreateObject("UI Root");
        root = rootObject->AddComponent<UiRoot>();
        for (int p = 0; p < kPanels; ++p) {
            GameObject* panelObject = rootObject->AddChild(Numbered("panel", p));
            // Five columns by four rows, using integer division for the row. Panel 7 is in column
            // 2, row 1, so it sits at x = -500 + 500 = 0 and y = -240 + 160 = -80.
            panelObject->transform().localPosition = {-500.0f + (p % 5) * 250, -240.0f + (p / 5) * 160, 0};
            auto* panel = panelObject->AddComponent<Panel>();
            panel->depth = p;
            if (p == 0) {
                panel->clipping = true;
                panel->clipRegion = {0, 0, 240, 150};
                panelObject->AddComponent<ScrollView>();
            }
            for (int i = 0; i < kWidgetsPerPanel; ++i) {
                GameObject* o = panelObject->AddChild(Numbered("w", i));
                // A 5 x 5 grid around the panel's centre: widget 13 is in column 3, row 2, at (44,
                // 0). The steps of 44 and 28 leave gaps of 4 between widgets of 40 x 24.
                o->transform().localPosition = {(i % 5) * 44.0f - 88, (i / 5) * 28.0f - 56, 0};
                Widget* w = nullptr;
                // The column also picks the kind, so each kind appears 5 times in a panel and 100
                // times on the screen.
                switch (i % 5) {
                    case 0: {
                        auto* s = o->AddComponent<Sprite>();
                        s->spriteName = "panel";
                        s->type = SpriteType::Sliced;
                        w = s;
                        break;
                    }
                    case 1: {
                        auto* l = o->AddComponent<Label>();
                        l->text = "Score 12,345";
                        l->fontSize = 18;
                        counters.push_back(l);
                        w = l;
                        break;
                    }
                    case 2: {
                        auto* s = o->AddComponent<Sprite>();
                        s->spriteName = "button";
                        o->AddComponent<Button>();
                        w = s;
                        break;
                    }
                    case 3: {
                        auto* b = o->AddComponent<ProgressBar>();
                        b->SetValue(0.5f);
                        w = b;
                        break;
                    }
                    default: {
                        auto* s = o->AddComponent<Sprite>();
                        s->type = SpriteType::Filled;
                        s->fillAmount = 0.7f;
                        // Only panel 0 has a ScrollView, so only its five filled sprites get the
                        // drag component.
                        if (p == 0) o->AddComponent<DragScrollView>();
                        w = s;
                    }
                }
                w->size = {40, 24};
                w->depth = i;
                // Of the indices 0 to 24, 13 are even: the 7 divisible by 4 fade and the other 6
                // scale. That makes 260 tweens over the 20 panels.
                if (withTweens && i % 2 == 0) {
                    const TweenOptions loop{.duration = 1.5f, .loop = TweenLoop::PingPong};
                    if (i % 4 == 0)
                        Tween::Alpha(*o, 0.3f, loop);
                    else
                        Tween::Scale(*o, {1.2f, 1.2f, 1}, loop);
                }
            }
        }
        // Runs one frame here so that the first frame after the build stays out of the timed
        // loops.
        Frame();
    }
    ~Screen() {
        // The engine goes while the clock it points to still exists. Input is static state, so it
        // is reset as well: the drag benchmark never ends its touch, which would otherwise reach
        // the next screen.
        engine.reset();
        Input::Reset();
    }
    void Frame() {
        // The clock moves before the engine runs, so each frame sees exactly 1/60 s however long
        // it really took.
        clock.Advance(1.0 / 60);
        engine->Frame();
    }
};

void BM_LayoutAndDrawList500(benchmark::State& state) {
    Screen screen(false);
    long frame = 0;
    for (auto _ : state) {
        // The 100 matches the number of labels collected, so it must follow any change to the
        // panel or widget counts. Frame 237 writes "Score 237" into label 37.
        screen.counters[static_cast<size_t>(frame % 100)]->text =
            Numbered("Score ", static_cast<int>(frame));  // labels change
        ++frame;
        screen.root->BuildDrawList(screen.list);
        benchmark::DoNotOptimize(screen.list.commands.data());
        screen.list.Clear();
    }
    // The list has been cleared by now, so its size would say nothing. The capacity is reported
    // instead, which may exceed the number of commands in a frame.
    state.counters["commands"] = static_cast<double>(screen.list.commands.capacity());
}
BENCHMARK(BM_LayoutAndDrawList500)->Unit(benchmark::kMicrosecond);

void BM_Tweens250Of500(benchmark::State& state) {
    Screen screen(true);
    // Drives the tween runner directly, so neither the layout nor the rest of the engine frame is
    // in the figure.
    for (auto _ : state) screen.engine->tweens().Advance(1.0f / 60, 1.0f / 60);
    state.counters["tweens"] = static_cast<double>(screen.engine->tweens().count());
}
BENCHMARK(BM_Tweens250Of500)->Unit(benchmark::kMicrosecond);

void BM_HitTest10TouchesOf500(benchmark::State& state) {
    Screen screen(false);
    // Laid out once before the timing starts; the loop measures lookups in a finished layout.
    screen.root->Layout();
    int hits = 0;
    for (auto _ : state) {
        for (int t = 0; t < 10; ++t) {
            // Ten points along a diagonal of the canvas, from (-560, -300) for t = 0 to (457, 249)
            // for t = 9.
            const Vec2 p{-560.0f + t * 113, -300.0f + t * 61};
            hits += screen.root->layout().HitTest(p) != nullptr;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTest10TouchesOf500)->Unit(benchmark::kMicrosecond);

void BM_WholeFrameWithADrag500(benchmark::State& state) {
    Screen screen(true);
    screen.engine->renderHook = [&] {
        UiRoot::BuildDrawListForAll(screen.list);
        benchmark::DoNotOptimize(screen.list.commands.data());
    };
    // The canvas position of panel 0, the scrolling one.
    const Vec2 start = screen.root->CanvasToScreen({-500, -240});
    Input::FeedTouch(0, start, TouchPhase::Began);
    screen.Frame();
    float x = 0;
    // These frames let buffers grow to their working size before the allocation count is read, so
    // start-up allocations do not enter the average.
    for (int warm = 0; warm < 10; ++warm) screen.Frame();
    const long before = g_allocations;
    long frames = 0;
    for (auto _ : state) {
        // The offset runs 3, 6, up to 201, then jumps back to 0 and starts over, a cycle of 68
        // frames under one unbroken touch.
        x = x > 200 ? 0 : x + 3;
        Input::FeedTouch(0, start + Vec2(x, 0), TouchPhase::Moved);
        screen.Frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(frames);
}
BENCHMARK(BM_WholeFrameWithADrag500)->Unit(benchmark::kMicrosecond);

}  // namespace
