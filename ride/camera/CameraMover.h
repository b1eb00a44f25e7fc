// The rider's-eye camera rig on the bike: looking left and right, the wheelie lift and the head
// thrown forward on a crash. The bike calls Push when it crashes and Reset when it is put back
// on the road; both are safe at any time, also a Reset with no Push before it.
#pragma once
#include "engine/core/Component.h"

class CameraMover : public engine::Component {
public:
    // The rider's head is thrown by a crash.
    virtual void Push() {}
    // Back to the riding view.
    virtual void Reset() {}
};
