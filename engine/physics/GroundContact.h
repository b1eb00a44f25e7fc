// Contact of a rigid body with the ground: an endless horizontal plane at road height. The body's
// first solid collider is its shape; wherever that shape reaches below the plane, the body is
// lifted back onto it, bounces a little on a hard landing and slides under Coulomb friction, which
// also sets it rolling. A body that has lain almost still for a moment is stopped, so a camera
// riding on it does not tremble.
#pragma once

namespace engine {

class Rigidbody;

struct GroundPlane {
    bool enabled = false;
    float height = 0;         // world y of the plane
    float friction = 0.6f;    // tangential impulse at most this times the normal impulse
    float bounciness = 0.2f;  // share of the approach speed given back on a landing
};

// Pushes the body out of the ground and corrects its velocities; the world calls it after moving
// the body each step. True when the body touched the ground.
bool ResolveGroundContact(Rigidbody& body, const GroundPlane& ground);

}  // namespace engine
