// How many decal pictures a bike's decal slot cycles through (index 0 is "no decal"). The garage's
// decal pictures and the cloud restore's range of a decal index both follow it.
#pragma once

inline constexpr int kDecalCount = 10;
