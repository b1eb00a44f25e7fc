/*
 * Holds the garage's calculations as functions of their arguments alone. Numeric input is bounded
 * or rejected before use, so odd roster or profile values end in an empty bar, a zero or -1 rather
 * than a bad index.
 */
#include "garage/GarageRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/MotorProperties.h"

namespace garage_rules {

int BarWidth(float value, float trackWidth, int maxUpgrade) {
    // Keeps out a zero divisor and NaN, which a clamp would let through to the integer cast.
    if (maxUpgrade <= 0 || !std::isfinite(value)) return 0;
    // With the defaults, 165 gives 165 x 346 / 330 = 173, while 400 gives 419 and is held to 346.
    const double width = std::trunc(static_cast<double>(value) * trackWidth / maxUpgrade);
    return static_cast<int>(std::clamp(width, 0.0, static_cast<double>(trackWidth)));
}

int BoundedSteps(int steps, int maxSteps) {
    // Compared in this order, so a roster row with a negative maximum still gives 0, not a
    // clamp with its bounds crossed.
    if (steps < 0) return 0;
    return steps > maxSteps ? std::max(maxSteps, 0) : steps;
}

float StatValue(float base, int steps) {
    return base + static_cast<float>(steps) * static_cast<float>(MotorProperties::perUpgradeIncrement);
}

std::string StatText(float value) {
    if (!std::isfinite(value)) return "0";
    // The limit keeps the integer cast in range. Other values take the shortest text that reads
    // back as the same float, such as 12.5.
    if (value == std::trunc(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

int GloveIndexFromName(std::string_view name, int gloveCount) {
    constexpr size_t kPrefix = 8;
    if (name.size() <= kPrefix) return -1;
    const std::string_view digits = name.substr(kPrefix);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must use up the rest of the name: "3" after the prefix gives index 2, but "3a"
    // gives -1.
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    if (number < 1 || number > gloveCount) return -1;
    return number - 1;
}

ClockAngles ClockHandAngles(int hours, int minutes, int seconds, int milliseconds) {
    // In C++ the remainder of a negative number is negative, so m is added before the second one:
    // -1 with 12 becomes 11.
    const auto mod = [](int v, int m) { return ((v % m) + m) % m; };
    ClockAngles a;
    // The hour hand creeps with the minutes: 15:30 gives 3 x 30 + 30 x 0.5 = 105 degrees.
    a.hour = static_cast<float>(mod(hours, 12)) * 30.0f + static_cast<float>(mod(minutes, 60)) * 0.5f;
    a.minute = static_cast<float>(mod(minutes, 60)) * 6.0f + static_cast<float>(mod(seconds, 60)) * 0.1f;
    a.second =
        static_cast<float>(mod(seconds, 60)) * 6.0f + static_cast<float>(mod(milliseconds, 1000)) * 0.001f;
    return a;
}

LockPanel LockPanelFor(const MotorProperties& bike, int playerLevel, bool garageOpen) {
    LockPanel p;
    if (bike.isOwned || !garageOpen) return p;
    p.panel = true;
    // These bikes leave early with a disabled buy button, without price or icons, and whatever the
    // player's level.
    if (bike.isIAP) {
        p.buy = true;
        p.buyButton = LockPanel::BuyButton::Disabled;
        return p;
    }
    p.price = true;
    p.moneyIcon = !bike.isGold;
    p.goldIcon = bike.isGold;
    // Below the required level the price still shows, but unlock replaces buy and buyButton stays
    // Unchanged. A level equal to the requirement is enough to buy.
    if (playerLevel < bike.requiredLevel) {
        p.unlock = true;
        p.levelRequirement = true;
    } else {
        p.buy = true;
        p.buyButton = LockPanel::BuyButton::Enabled;
    }
    return p;
}

}  // namespace garage_rules
