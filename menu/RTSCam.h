// The menu's orbit control over the bike on its stand. It sits on the menu camera, whose parent
// is the pivot at the stand; the camera has no rotation of its own, so turning the pivot turns
// the view around the bike. Until the player first drags across the middle of the screen the
// pivot turns slowly by itself (4 degrees a second); a drag sets pitch and yaw speeds (each
// report replaces them) that then die away by (1 - 1.8 t) a frame, so one report of m pixels
// turns the view about 3 m degrees in all at any frame rate. Pitch stays within minRotX..maxRotX.
//
// The hub enables it only on the home screen with no modal panel: enabled, it hears the drag
// reports and turns every frame; disabled, it hears nothing and holds still, keeping its speeds.
// It starts enabled, as the hub expects of it. Depends on engine/ui (drag reports), MenuGlobals.
#pragma once
#include "core/StateProbeFields.h"
#include "engine/core/Component.h"
#include "engine/ui/DragReports.h"

class RTSCam : public engine::Component, public ProbedComponent {
  public:
    bool dragged = false;               // set by the first accepted drag, never cleared
    float orbitSpeedX = 0;              // pitch speed, degrees a second
    float orbitSpeedY = 4;              // yaw speed, degrees a second; 4 is the turn before any drag
    float rotXSpeedModifier = 5.4f;     // pitch speed per pixel of vertical drag movement
    float rotYSpeedModifier = 5.4f;     // yaw speed per pixel of horizontal drag movement
    float minRotX = -20, maxRotX = 70;  // pitch limits, degrees
    bool dfDragFlag = false;            // drags mark the camera dragged but leave the speeds
    // The speeds, and the view's yaw and pitch as the player sees them turn.
    void ProbeFields(ProbeFieldSink& sink) const override;

    // One drag movement as the gesture facility reports it (screen pixels, y up).
    void OnDragging(const engine::DragReport& drag);
    // Whether a drag at this screen point counts (the bands of the screen, the start screen).
    static bool AcceptsDragAt(engine::Vec2 position, engine::Vec2 screenSize);
    // Pitch in degrees read from 0..360 into -180..180.
    static float SignedAngle(float degrees);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // One frame of the orbit over t seconds (Update runs it with the frame time).
    void Orbit(float t);

  private:
    int subscription_ = 0;
};
