// The ride world's scale, shared by every model of assets/models and the lane layouts.
//
// 1 unit is 1 metre; x runs to the right, y up, z along the road in the riding direction.
// A lane is 2.96184 wide and lane centres sit at odd multiples of 1.48092, so the bike's two
// spawn points (x = +-1.48092) are lane centres. Every road part is 90 long, modelled from z = 0
// to z = 90 and laid with its middle at its position (BuildRoadPart shifts it back by 45), so
// the part under the bike reaches 45 behind it; the camera sees 200 ahead, where the fog has closed. Vehicles
// are sized to fit a lane: a car is about 1.8 wide (0.58 of clearance each side), a bus or truck 2.5.
#pragma once

namespace world {

inline constexpr float kLaneWidth = 2.96184f;
inline constexpr float kLaneCentre = 1.48092f;  // x of the first lane right of the centre line
inline constexpr float kRoadPartLength = 90;
inline constexpr float kFarClip = 200;

// x of lane centre number n counted outward from the centre line (n = 0, 1, ...) on the right
// (+1) or the left (-1) side.
constexpr float LaneX(int n, int side) { return float(side) * kLaneCentre * float(2 * n + 1); }

}  // namespace world
