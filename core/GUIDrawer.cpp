/*
 * Start sets the first colour and the removal timer, Update moves the colour on by frame time, and
 * OnGUI draws it.
 */
#include "core/GUIDrawer.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/ImmediateGui.h"

void GUIDrawer::Start() {
    currentColor = startColor;
    StartSequence(DestroyLater());
}

engine::Sequence GUIDrawer::DestroyLater() {
    // The extra second outlasts the fade.
    co_await engine::WaitSeconds(duration + 1);
    engine::Destroy(&gameObject());
}

void GUIDrawer::Update() {
    t += engine::Time::deltaTime;
    // A zero duration goes straight to the end colour, avoiding a division by zero.
    currentColor = engine::Lerp(startColor, endColor, duration > 0 ? t / duration : 1);
}

void GUIDrawer::OnGUI() {
    engine::ImmediateGui::DrawTexture(
        {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)},
        texture, currentColor, -1);
}
