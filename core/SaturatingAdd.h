// The one way a balance, score or lifetime counter grows: the sum stops at the type's maximum
// (and minimum) instead of wrapping, so a player near the top never sees a balance turn negative
// and then be repaired to 0 at the next start.
#pragma once
#include <concepts>
#include <limits>

template <std::integral T>
constexpr T SaturatingAdd(T value, T amount) {
    T sum{};
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Adds in place; the form the game's counters use (`AddSaturating(PlayerStats.totalCash, cash)`).
template <std::integral T>
constexpr void AddSaturating(T& value, T amount) {
    value = SaturatingAdd(value, amount);
}
