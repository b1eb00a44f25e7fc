// Rows of a save group: a logical key, the holder field it fills, its load default and, for a
// number, the values that mean something; loaded and saved together so a group's load and save
// cannot drift apart. Used by SaveManager only.
//
//     constexpr auto kFields = std::make_tuple(
//         SaveField{SaveConstants::detachBrakes, &ControllerStatesHolder::detachBrakes, true},
//         SaveField{SaveConstants::level, &PlayerStatsHolder::level, 1, AtLeast(1)});
//     LoadFields(ControllerStates, kFields);
//
// A stored number outside its range (a negative balance, a NaN setting) loads as the default, as
// an unknown enumeration value does; the holder then has the default, so the next save repairs
// the stored value. A float is never infinite or NaN after a load, whatever its range.
#pragma once
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/GameEnum.h"
#include "core/SaveHelper.h"

// The values a saved number may hold, both ends included. Flags and enumerations carry an unused
// one (an enumeration is checked against its names instead).
template <class T>
struct ValueRange {
    T min;
    T max;

    static constexpr ValueRange All() {
        if constexpr (std::is_floating_point_v<T>) {
            return {-std::numeric_limits<T>::max(), std::numeric_limits<T>::max()};
        } else if constexpr (std::is_integral_v<T>) {
            return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
        } else {
            return {T{}, T{}};
        }
    }
    // False for NaN too: every comparison with it is false.
    constexpr bool Contains(T value) const { return value >= min && value <= max; }
};

template <class T>
constexpr ValueRange<T> AtLeast(T min) {
    return {min, ValueRange<T>::All().max};
}
template <class T>
constexpr ValueRange<T> Within(T min, T max) {
    return {min, max};
}

template <class Holder, class T>
struct SaveField {
    std::string_view key;
    T Holder::*member;
    T defaultValue;
    ValueRange<T> range = ValueRange<T>::All();
};

namespace save_fields {

inline int LoadValue(std::string_view key, int defaultValue, ValueRange<int> range = ValueRange<int>::All()) {
    const int value = SaveHelper::LoadInt(key, defaultValue);
    if (range.Contains(value)) return value;
    SaveHelper::NoteRepair();
    return defaultValue;
}
inline float LoadValue(std::string_view key, float defaultValue,
                       ValueRange<float> range = ValueRange<float>::All()) {
    const float value = SaveHelper::LoadFloat(key, defaultValue);
    if (range.Contains(value)) return value;
    SaveHelper::NoteRepair();
    return defaultValue;
}
inline bool LoadValue(std::string_view key, bool defaultValue, ValueRange<bool> = {}) {
    return SaveHelper::LoadBool(key, defaultValue);
}
// An enumeration is stored as its integer; a number the enumeration does not name loads as the
// default, so no later lookup sees a value outside the enumeration.
template <NamedEnum E>
E LoadValue(std::string_view key, E defaultValue, ValueRange<E> = {}) {
    const E value = static_cast<E>(SaveHelper::LoadInt(key, static_cast<int>(defaultValue)));
    if (!EnumName(value).empty()) return value;
    SaveHelper::NoteRepair();
    return defaultValue;
}

inline void SaveValue(std::string_view key, int value) { SaveHelper::SaveInt(key, value); }
inline void SaveValue(std::string_view key, float value) { SaveHelper::SaveFloat(key, value); }
inline void SaveValue(std::string_view key, bool value) { SaveHelper::SaveBool(key, value); }
template <NamedEnum E>
void SaveValue(std::string_view key, E value) {
    SaveHelper::SaveInt(key, static_cast<int>(value));
}

}  // namespace save_fields

template <class Holder, class... T>
void LoadFields(Holder& holder, const std::tuple<SaveField<Holder, T>...>& fields) {
    std::apply(
        [&](const auto&... f) {
            ((holder.*f.member = save_fields::LoadValue(f.key, f.defaultValue, f.range)), ...);
        },
        fields);
}

template <class Holder, class... T>
void SaveFields(const Holder& holder, const std::tuple<SaveField<Holder, T>...>& fields) {
    std::apply([&](const auto&... f) { (save_fields::SaveValue(f.key, holder.*f.member), ...); }, fields);
}
