/*
 * Update flips the shared flag and OnGUI draws while it is set, having Lines refill four strings
 * from the bike on each call. Without a bike the strings stay empty and nothing is drawn.
 */
#include "ride/bike/DebugStreamer.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ImmediateGui.h"
#include "ride/bike/MotorMover.h"

void DebugStreamer::Lines(std::string (&lines)[4]) {
    // Retried on each call while the handle is empty, so a bike that appears later is still found.
    if (!motor)
        if (engine::GameObject* bike = engine::GameObject::FindWithTag("Motor"))
            motor = bike->GetComponent<MotorMover>();
    MotorMover* m = motor.Get();
    // Cleared before the bike check, so no old text survives in the caller's array.
    for (auto& line : lines) line.clear();
    if (!m) return;
    // Whole numbers: six decimals of a float say nothing here.
    auto whole = [](float v) { return std::to_string(std::lround(std::isfinite(v) ? v : 0)); };
    // Ride units times 2.5 give km/h: 100 shows as 250.
    lines[0] = "Max Speed: " + whole(m->GetMaxSpeed() * 2.5f);
    lines[1] = "Max Rpm: " + whole(m->MaxEngineRPM);
    lines[2] = "Rpm: " + whole(m->curRpm);
    lines[3] = "Gear: " + std::to_string(m->GetGear());
    for (auto& line : lines)
        if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
}

void DebugStreamer::Update() {
    if (engine::Input::GetKeyDown("f3")) shown = !shown;
}

void DebugStreamer::OnGUI() {
    if (!shown) return;
    std::string lines[4];
    Lines(lines);
    const float lineHeight = 24;
    // At a height of 720 the lines start at 360, 384, 408 and 432.
    float y = static_cast<float>(engine::Screen::height) * 0.5f;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        engine::ImmediateGui::DrawText({10, y, 400, lineHeight}, line, engine::Color::White());
        y += lineHeight;
    }
}
