#include "menu/RTSCam.h"

#include <algorithm>

#include "core/MenuGlobals.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiInput.h"

void RTSCam::OnEnable() {
    if (subscription_ == 0)
        subscription_ =
            engine::UiInput::SubscribeDrags([this](const engine::DragReport& d) { OnDragging(d); });
}

void RTSCam::OnDisable() {
    engine::UiInput::UnsubscribeDrags(subscription_);
    subscription_ = 0;
}

void RTSCam::ProbeFields(ProbeFieldSink& sink) const {
    sink("dragged", dragged);
    sink("orbitSpeedX", orbitSpeedX);
    sink("orbitSpeedY", orbitSpeedY);
    const engine::Vec3 euler = transform().eulerAngles();
    sink("yaw", euler.y);
    sink("pitch", SignedAngle(euler.x));
}

void RTSCam::Update() { Orbit(engine::Time::deltaTime); }

float RTSCam::SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

void RTSCam::Orbit(float t) {
    engine::Transform* pivot = transform().parent();
    if (!pivot) return;
    // Read in the order the pivot is written (yaw, then pitch in the turned frame), so a turn
    // about one axis never leaks into the other.
    const engine::Vec3 euler = transform().eulerAngles();
    const float yaw = euler.y + orbitSpeedY * t;
    const float pitch = std::clamp(SignedAngle(euler.x) + orbitSpeedX * t, minRotX, maxRotX);
    pivot->SetRotation(engine::EulerToQuat({0, yaw, 0}) * engine::EulerToQuat({pitch, 0, 0}));
    if (dragged) {
        // A frame longer than 1 / 1.8 s would turn the factor negative and spin the view back.
        const float keep = std::max(0.0f, 1 - 1.8f * t);
        orbitSpeedX *= keep;
        orbitSpeedY *= keep;
    }
}

bool RTSCam::AcceptsDragAt(engine::Vec2 p, engine::Vec2 screen) {
    // The bounds are inside; a thousandth of a pixel's slack keeps them inside whatever the
    // float rounding of W x 0.15 and the like.
    constexpr float kSlack = 1e-3f;
    const float right = screen.x * (MenuGlobals.isGarageActive ? 0.6f : 0.85f);
    if (p.x > right + kSlack || p.x < screen.x * 0.15f - kSlack) return false;
    if (p.y > screen.y * 0.8f + kSlack || p.y < screen.y * 0.2f - kSlack) return false;
    return !MenuGlobals.isOnStartingScreen;
}

void RTSCam::OnDragging(const engine::DragReport& drag) {
    const engine::Vec2 screen(static_cast<float>(engine::Screen::width),
                              static_cast<float>(engine::Screen::height));
    if (!AcceptsDragAt(drag.position, screen)) return;
    dragged = true;
    if (drag.kind == engine::PointerKind::SecondMouseButton || dfDragFlag) return;
    orbitSpeedX = -(drag.delta.y * rotXSpeedModifier);
    orbitSpeedY = drag.delta.x * rotYSpeedModifier;
}
