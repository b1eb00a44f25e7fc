// Rows of a save group: a logical key, the holder field it fills and its load default, loaded and
// saved together so a group's load and save cannot drift apart. Used by SaveManager only.
//
//     constexpr auto kFields = std::make_tuple(
//         SaveField{SaveConstants::detachBrakes, &ControllerStatesHolder::detachBrakes, true});
//     LoadFields(ControllerStates, kFields);
#pragma once
#include <string_view>
#include <tuple>

#include "core/GameEnum.h"
#include "core/SaveHelper.h"

template <class Holder, class T>
struct SaveField {
    std::string_view key;
    T Holder::*member;
    T defaultValue;
};

namespace save_fields {

inline int LoadValue(std::string_view key, int defaultValue) {
    return SaveHelper::LoadInt(key, defaultValue);
}
inline float LoadValue(std::string_view key, float defaultValue) {
    return SaveHelper::LoadFloat(key, defaultValue);
}
inline bool LoadValue(std::string_view key, bool defaultValue) {
    return SaveHelper::LoadBool(key, defaultValue);
}
// An enumeration is stored as its integer; a number the enumeration does not name loads as the
// default, so no later lookup sees a value outside the enumeration.
template <NamedEnum E>
E LoadValue(std::string_view key, E defaultValue) {
    const E value = static_cast<E>(SaveHelper::LoadInt(key, static_cast<int>(defaultValue)));
    return EnumName(value).empty() ? defaultValue : value;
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
        [&](const auto&... f) { ((holder.*f.member = save_fields::LoadValue(f.key, f.defaultValue)), ...); },
        fields);
}

template <class Holder, class... T>
void SaveFields(const Holder& holder, const std::tuple<SaveField<Holder, T>...>& fields) {
    std::apply([&](const auto&... f) { (save_fields::SaveValue(f.key, holder.*f.member), ...); }, fields);
}
