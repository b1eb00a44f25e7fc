// What a texture's mipmap chain costs now that the CPU makes it: the whole chain of a picture
// (the glow sprite, a garage thumbnail, the UI page at the logo and at its full size), and on a
// GL context the whole upload of the UI page against a repainted thumbnail's cell of it, which
// makes and uploads only what that cell reaches in each level.
//
//   SDL_VIDEODRIVER=offscreen build/release/bench/mipmap_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/render/GLResourceCache.h"
#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace {

std::vector<uint8_t> Noise(int width, int height) {
    std::mt19937 random(1);
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (uint8_t& b : rgba) b = uint8_t(random());
    return rgba;
}

// Args: width, height.
void BM_MipChainOnCpu(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const std::vector<uint8_t> picture = Noise(width, height);
    std::vector<uint8_t> a(size_t(engine::MipSize(width, 1)) * size_t(engine::MipSize(height, 1)) * 4),
        b(a.size());
    for (auto _ : state) {
        const uint8_t* above = picture.data();
        for (int level = 1; level < engine::MipLevelCount(width, height); ++level) {
            uint8_t* made = level % 2 ? a.data() : b.data();
            engine::HalveRgba(above, engine::MipSize(width, level - 1), engine::MipSize(height, level - 1),
                              made);
            above = made;
        }
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["MB"] = double(picture.size()) / 1e6;
}
BENCHMARK(BM_MipChainOnCpu)
    ->Args({64, 64})
    ->Args({144, 96})
    ->Args({300, 200})
    ->Args({1024, 1152})
    ->Args({1024, 1792})
    ->Unit(benchmark::kMicrosecond);

struct GlContext {
    GlContext() {
        engine::WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        options.width = options.height = 64;
        window = std::make_unique<engine::Window>(options);
    }
    std::unique_ptr<engine::Window> window;
};

// The UI page (1024 x 1792) uploaded whole, as at its first draw or after it grows.
void BM_UiPageWholeUpload(benchmark::State& state) {
    GlContext gl;
    engine::GLResourceCache cache;
    auto pixels = std::make_shared<const std::vector<uint8_t>>(Noise(1024, 1792));
    engine::Texture page(1024, 1792, pixels);
    for (auto _ : state) {
        page.SetPixels(1024, 1792, pixels);
        cache.Texture(&page);
        glFinish();
    }
}
BENCHMARK(BM_UiPageWholeUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

// A garage thumbnail (144 x 96 with its ring) painted again in the same page.
void BM_UiPageCellRepaint(benchmark::State& state) {
    GlContext gl;
    engine::GLResourceCache cache;
    auto pixels = std::make_shared<const std::vector<uint8_t>>(Noise(1024, 1792));
    engine::Texture page(1024, 1792, pixels);
    cache.Texture(&page);
    for (auto _ : state) {
        page.SetPixels(pixels, {{301, 805, 146, 98}});
        cache.Texture(&page);
        glFinish();
    }
}
BENCHMARK(BM_UiPageCellRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
