// The full-screen pictures of a crash, painted in code: blood splatters thrown across the view
// and the cracked glass of the helmet visor. Transparent where the ride shows through; each
// variant is painted once and shared.
#pragma once
#include <memory>

#include "engine/ui/UiImage.h"

namespace crash_pictures {

inline constexpr int kBloodVariants = 3;
inline constexpr int kGlassVariants = 3;
// Painted at this size and stretched over the screen.
inline constexpr int kWidth = 640, kHeight = 360;

// variant is taken modulo the variant count.
std::shared_ptr<const engine::UiImage> BloodSplatter(int variant);
std::shared_ptr<const engine::UiImage> GlassBreak(int variant);

}  // namespace crash_pictures
