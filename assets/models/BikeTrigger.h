// The bike's trigger box that touches traffic: 2 halfWidth wide, 1.2 high, 2 frontLength long,
// centred on the bike. Kept apart from the mesh headers, which cannot meet the physics ones.
#pragma once

namespace engine {
class GameObject;
}

namespace bike_parts {
void AddTrigger(engine::GameObject& root, float halfWidth, float frontLength);
}
