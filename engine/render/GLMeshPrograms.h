// The mesh programs, one per set of shading features a draw needs, compiled when first asked
// for. A draw on the software rasteriser pays for every instruction of its program, taken branch
// or not, and for every value passed from vertex to pixel, so an unlit, untextured or unfogged
// draw gets a program without that code or those values. Internal to
// the GL renderer. Opaque and transparent draws share a program (a uniform chooses whether the
// alpha comes from the colour): every program the driver keeps costs it half a megabyte or more,
// a choice of alpha one instruction a pixel.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/GLProgram.h"

namespace engine {

namespace mesh_feature {
constexpr uint32_t kMainTexture = 1u << 0;
constexpr uint32_t kMaskTexture = 1u << 1;
constexpr uint32_t kLit = 1u << 2;
constexpr uint32_t kSpot = 1u << 3;  // only with kLit
constexpr uint32_t kFresnel = 1u << 4;
constexpr uint32_t kFogShift = 5;  // two bits: 0 none, 1 linear, 2 exponential, 3 squared
constexpr uint32_t kCount = 1u << 7;
}  // namespace mesh_feature

class GLMeshPrograms {
  public:
    // The program for these features (mesh_feature bits), compiled on first use with its
    // samplers bound (main texture unit 0, mask unit 1). Throws std::runtime_error as GLProgram.
    GLProgram& Get(uint32_t features);
    // Deletes the programs not asked for since the last call (or since they were made).
    void DeleteUnused();

  private:
    std::array<std::unique_ptr<GLProgram>, mesh_feature::kCount> programs_;
    std::array<bool, mesh_feature::kCount> used_{};
};

}  // namespace engine
