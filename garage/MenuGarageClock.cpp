// The wall clock: its hands follow the device's local time of day.
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "garage/GarageRules.h"
#include "garage/MenuGarageManager.h"

namespace {
// A hand at 0 points at twelve; in the engine's left-handed frame a positive turn about z is
// clockwise to the room the clock faces.
void Turn(const engine::Handle<engine::GameObject>& hand, float degrees) {
    if (hand) hand->transform().SetLocalEulerAngles({0, 0, degrees});
}
}  // namespace

void MenuGarageManager::SetClockHands() {
    const int64_t ticks = engine::DateTime::Now().Ticks();
    int64_t ofDay = ticks % engine::DateTime::kTicksPerDay;
    if (ofDay < 0) ofDay += engine::DateTime::kTicksPerDay;
    const int64_t ms = ofDay / 10'000;
    const auto a =
        garage_rules::ClockHandAngles(static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
                                      static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    Turn(clockAkrep, a.hour);
    Turn(clockYelkovan, a.minute);
    Turn(clockSaniye, a.second);
}
